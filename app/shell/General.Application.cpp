#include "General.Application.h"

#include <QPointer>
#include <QWidget>
#include <exception>
#include <new>

#include "General.Dlg.Msg.h"
#include "NVX.Exceptions.h"

TAbacantApplication::TAbacantApplication(int& Argc, char** Argv) : QApplication(Argc, Argv) {}

bool TAbacantApplication::notify(QObject* Receiver, QEvent* Event) {
  try {
    return QApplication::notify(Receiver, Event);
  } catch (...) {
    ShowCurrentException();
    return false;
  }
}

namespace {
// Only one error box at a time: an error raised while the box is shown must
// not open boxes without end.
bool ShowingError = false;
}  // namespace

void ShowCurrentException() noexcept {
  QString Message;
  try {
    throw;
  } catch (const Exception& E) {
    Message = E.Message();
  } catch (const std::bad_alloc&) {
    Message = QStringLiteral("Out of memory.");
  } catch (const std::exception& E) {
    Message = QString::fromUtf8(E.what());
  } catch (...) {
    Message = QStringLiteral("An unexpected error occurred.");
  }
  if (ShowingError) return;
  ShowingError = true;
  // The window the error came from gets the keyboard back afterwards (a
  // dialog stays usable after a refused value).
  const QPointer<QWidget> Was = QApplication::activeWindow();
  try {
    WarningMsgHeader(QStringLiteral("Error"),
                     Message.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
  } catch (...) {
  }
  if (Was && Was->isVisible() && !Was->isActiveWindow()) Was->activateWindow();
  ShowingError = false;
}
