// The keyboard map: the form sees every key of its window before the
// controls do; key-down rules first, then the character.

#include <QApplication>
#include <QKeyEvent>
#include <QSpinBox>

#include "General.Application.h"
#include "General.Preferences.h"
#include "Main.KeyButton.h"
#include "Main.PaperTrail.h"
#include "Main.KeypadPanel.h"
#include "Main.PaperPanel.h"
#include "Main.h"
#include "NVX.Calculator.Engine.h"
#include "NVX.Calculator.Keys.h"
#include "NVX.Formatters.h"
#include "Platform.Help.h"

namespace {

bool IsEnter(int Key) {
  return Key == Qt::Key_Return || Key == Qt::Key_Enter;
}

// Ctrl, Shift and Alt as held; the keypad flag and the rest do not count.
Qt::KeyboardModifiers Held(const QKeyEvent* Event) {
  return Event->modifiers() &
         (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
}

}  // namespace

bool TMainForm::KeyFromThisWindow(QObject* Watched, QEvent* Event) {
  if (!Watched->isWidgetType()) return false;
  auto* Widget = static_cast<QWidget*>(Watched);
  if (Widget->window() != this) return false;
  // The application hands an unhandled key to the parents of its receiver
  // one by one; each of those deliveries passes here again.
  if (Event == FLastKeyEvent && FLastKeyReceiver) {
    auto* Last = qobject_cast<QWidget*>(FLastKeyReceiver.data());
    if (Last && Last != Widget && Widget->isAncestorOf(Last)) return false;
  }
  FLastKeyEvent = Event;
  FLastKeyReceiver = Watched;
  return true;
}

bool TMainForm::eventFilter(QObject* Watched, QEvent* Event) {
  const QEvent::Type Type = Event->type();
  if (Type == QEvent::ToolTip && Watched->isWidgetType() &&
      static_cast<QWidget*>(Watched)->window() == this && Preferences().HintState == 0)
    return true;
  if (Type != QEvent::KeyPress) return false;
  if (!KeyFromThisWindow(Watched, Event)) return false;
  auto* Key = static_cast<QKeyEvent*>(Event);
  bool Consumed = false;
  Guard([&] {
    if (FormKeyDown(Key)) {
      Consumed = true;
      return;
    }
    FormKeyPress(Key);
  });
  return Consumed;
}

bool TMainForm::AppMessage(QKeyEvent* Event) {
  if (!IsEnter(Event->key())) return false;
  // A modal dialog or an open menu of the toolkit's own (file dialog,
  // drop-down) keeps its Enter: the hook is for the keypad.
  if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;
  Guard([this] { PressKey(TNVXKey::Equals); });
  return true;
}

bool TMainForm::FormKeyDown(QKeyEvent* Event) {
  FSkipThousands = false;
  const int Key = Event->key();
  bool Consumed = true;
  if ((Event->modifiers() & Qt::KeypadModifier) &&
      (Key == Qt::Key_Period || Key == Qt::Key_Comma)) {
    // The keypad's decimal key enters the separator whatever it types; it
    // deliberately leaves the expression text alone.
    Engine().InputDecimalSeparator();
    FSkipThousands = true;
  } else if (Key == Qt::Key_Delete) {
    // Delete clears the entry like C but deliberately leaves the expression
    // text alone.
    Engine().ClearDisplay();
  } else if (IsEnter(Key)) {
    PressKey(TNVXKey::Equals);
  } else if (const TNVXKeyDef* Def = KeyOfStroke(Key, Held(Event))) {
    PressKey(Def->Id);
  } else {
    Consumed = false;
  }
  return Consumed;
}

void TMainForm::FormKeyPress(QKeyEvent* Event) {
  // A character typed with Ctrl or Alt is a shortcut, not a character.
  if (Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return;
  QString Text = Event->text();
  const int Key = Event->key();
  if (Key == Qt::Key_Backspace)
    Text = QStringLiteral("\b");
  else if (IsEnter(Key))
    Text = QStringLiteral("\r");
  else if (Key == Qt::Key_Escape)
    Text = QStringLiteral("\x1b");
  if (Text.size() != 1) return;
  // Nothing can be typed into the decimal-places box, so every character is
  // the calculator's, also while the box has the focus after a click.
  QChar Ch = Text.at(0);
  if (Ch >= QLatin1Char('a') && Ch <= QLatin1Char('z')) Ch = Ch.toUpper();

  if (const TNVXKeyDef* Def = KeyOfChar(Ch)) PressKey(Def->Id);

  if (Ch == FormatSettings().DecimalSeparator)
    PressKey(TNVXKey::Point);
  else if (!FSkipThousands && Ch == FormatSettings().ThousandSeparator)
    EnterThousandsSeparator();
}
