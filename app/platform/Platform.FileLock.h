#pragma once
// An advisory lock on a file, held for the life of the process. The kernel
// lets go of it when the process ends, however it ends, so a crash never
// leaves a lock behind (only a file, which the next start takes). Taking it
// writes nothing and waits for no disk sync.

#include <QByteArray>

class TFileLock {
 public:
  enum TResult {
    lrLocked,  // this process holds the lock now
    lrHeld,    // another live process holds it
    lrFailed,  // no lock can be made here (a read-only folder, say)
  };

  explicit TFileLock(QByteArray Path);
  ~TFileLock();
  TFileLock(const TFileLock&) = delete;
  TFileLock& operator=(const TFileLock&) = delete;

  // Makes the file if needed and takes the lock without waiting.
  TResult TryLock();
  bool IsLocked() const { return FFd >= 0; }
  // Removes the file and lets go of the lock.
  void Unlock();

 private:
  QByteArray FPath;
  int FFd = -1;
};
