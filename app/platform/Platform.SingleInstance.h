#pragma once
// One running program per user and display. The first process takes a lock
// beside the preference file and keeps it for its whole life, so it is the
// only one that ever writes that file; it also listens on a local socket
// named after the user and the display. A later start on the same display
// asks the running one, through the socket, to come to the front and ends.

#include <QString>
#include <functional>
#include <memory>

class QWidget;

class TSingleInstance {
 public:
  enum TClaim {
    icFirst,             // this process is the program: go on starting
    icActivated,         // the running program was asked to come to the front
    icRunningElsewhere,  // the user's program runs but does not answer here
  };

  // LockFile: the file whose lock makes this process the only writer of the
  // preferences. ServerName: the local socket (a full path or a plain name).
  TSingleInstance(const QString& LockFile, const QString& ServerName);
  ~TSingleInstance();
  TSingleInstance(const TSingleInstance&) = delete;
  TSingleInstance& operator=(const TSingleInstance&) = delete;

  // Decides whether this process goes on. WaitMs bounds the time spent
  // waiting for a program that holds the lock but does not listen yet.
  TClaim Claim(int WaitMs = 3000);
  // Whether this process holds the lock (false also when the lock could not
  // be made at all, for example in a read-only folder).
  bool HoldsLock() const;

  // Called on the user-interface thread when a later start asks for the
  // window; only in the first process.
  std::function<void()> OnActivate;

  // The socket for this user on the display of the running application, in
  // the user's runtime folder.
  static QString ServerNameFor(const QString& UserName);

  struct TImpl;

 private:
  std::unique_ptr<TImpl> FImpl;
};

// Shows a window that may be minimised or hidden in the notification area,
// raises it and gives it the focus.
void BringToFront(QWidget& Window);
