#pragma once
// Bringing the program's window to the front when another process asked for
// it, and ending the launcher's "starting" feedback of a start that handed
// over to the running program. Window managers refuse focus to a program the
// user is not working with, unless the request says it comes on the user's
// behalf (as a task bar's does); both are X11 conventions and do nothing on
// other platforms.

#include <QByteArray>

class QWidget;

// Asks the window manager to activate the window (raising it, and switching
// to its desktop). Call after the window is shown.
void RequestDesktopActivation(QWidget& Window);

// Tells the desktop that the start with this startup id is over (the value
// of DESKTOP_STARTUP_ID, which must be read before the application object
// takes it). Nothing happens for an empty id.
void EndStartupFeedback(const QByteArray& StartupId);
