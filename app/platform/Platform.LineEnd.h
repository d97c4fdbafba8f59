#pragma once
// The line end of this platform's text files and clipboard text: what other
// programs here expect when they read a saved or copied paper trail.

#include <QString>

inline QString PlatformLineEnd() {
#ifdef Q_OS_WIN
  return QStringLiteral("\r\n");
#else
  return QStringLiteral("\n");
#endif
}
