#include "Platform.FileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

TFileLock::TFileLock(QByteArray Path) : FPath(std::move(Path)) {}

TFileLock::~TFileLock() {
  Unlock();
}

TFileLock::TResult TFileLock::TryLock() {
  if (FFd >= 0) return lrLocked;
  // A few rounds at most: each one that loses is a holder ending just now.
  for (int Round = 0; Round < 8; ++Round) {
    const int Fd = ::open(FPath.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (Fd < 0) return lrFailed;
    if (::flock(Fd, LOCK_EX | LOCK_NB) != 0) {
      const int Error = errno;
      ::close(Fd);
      return Error == EWOULDBLOCK ? lrHeld : lrFailed;
    }
    // A holder that ended between our open and our lock removed the file:
    // a lock on a file no longer at the path would guard nothing.
    struct stat Held, AtPath;
    if (::fstat(Fd, &Held) == 0 && ::stat(FPath.constData(), &AtPath) == 0 &&
        Held.st_dev == AtPath.st_dev && Held.st_ino == AtPath.st_ino) {
      FFd = Fd;
      return lrLocked;
    }
    ::close(Fd);
  }
  return lrFailed;
}

void TFileLock::Unlock() {
  if (FFd < 0) return;
  // Removed while still held, so that a start that has just opened it sees
  // it gone and makes a new one.
  ::unlink(FPath.constData());
  ::close(FFd);
  FFd = -1;
}
