// The keyboard map: the form sees every key of its window before the
// controls do; key-down rules first, then the character.

#include <QApplication>
#include <QKeyEvent>
#include <QSpinBox>

#include "General.Application.h"
#include "General.Preferences.h"
#include "Main.KeyButton.h"
#include "Main.PaperTrail.h"
#include "Main.h"
#include "NVX.Calculator.Engine.h"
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
  if (Type != QEvent::KeyPress && Type != QEvent::KeyRelease) return false;
  if (!KeyFromThisWindow(Watched, Event)) return false;
  auto* Key = static_cast<QKeyEvent*>(Event);
  bool Consumed = false;
  Guard([&] {
    if (Type == QEvent::KeyRelease) {
      FormKeyUp(Key);
      return;
    }
    if (FormKeyDown(Key)) {
      Consumed = true;
      return;
    }
    FormKeyPress(Key);
    // Plain F1 asks for the help of the focused control.
    if (Key->key() == Qt::Key_F1 && Held(Key) == Qt::NoModifier) {
      HelpBtnClick();
      Consumed = true;
    }
  });
  return Consumed;
}

bool TMainForm::AppMessage(QKeyEvent* Event) {
  if (!IsEnter(Event->key())) return false;
  // A modal dialog or an open menu of the toolkit's own (file dialog,
  // drop-down) keeps its Enter: the hook is for the keypad.
  if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;
  Guard([this] { FEqualsBtn->click(); });
  return true;
}

bool TMainForm::FormKeyDown(QKeyEvent* Event) {
  FSkipThousands = false;
  const int Key = Event->key();
  const Qt::KeyboardModifiers Mods = Held(Event);
  bool Consumed = true;
  if ((Event->modifiers() & Qt::KeypadModifier) &&
      (Key == Qt::Key_Period || Key == Qt::Key_Comma)) {
    // The keypad's decimal key enters the separator whatever it types.
    Engine().InputDecimalSeparator();
    FSkipThousands = true;
  } else if (Key == Qt::Key_Delete) {
    Engine().ClearDisplay();
  } else if (IsEnter(Key)) {
    FEqualsBtn->click();
  } else if (Mods == Qt::ControlModifier &&
             (Key == Qt::Key_Insert || Key == Qt::Key_C || Key == Qt::Key_E || Key == Qt::Key_P ||
              Key == Qt::Key_S || Key == Qt::Key_T || Key == Qt::Key_V || Key == Qt::Key_X)) {
    switch (Key) {
      case Qt::Key_Insert:
      case Qt::Key_C:
        CopyBtnClick();
        break;
      case Qt::Key_E:
        EBtnClick();
        break;
      case Qt::Key_P:
        PrintBtnClick();
        break;
      case Qt::Key_S:
        SaveBtnClick();
        break;
      case Qt::Key_T:
        TransferBtnClick();
        break;
      case Qt::Key_V:
        PasteBtnClick();
        break;
      default:
        close();
        break;
    }
  } else if (Mods == Qt::ShiftModifier && Key == Qt::Key_Insert) {
    PasteBtnClick();
  } else if (Mods == Qt::ShiftModifier && Key == Qt::Key_F1) {
    HelpBtnClick();
  } else if (Mods == Qt::AltModifier && Key == Qt::Key_D) {
    FDMSBtn->click();
  } else if (Mods == Qt::AltModifier && (Key == Qt::Key_2 || Key == Qt::Key_H || Key == Qt::Key_I ||
                                         Key == Qt::Key_K || Key == Qt::Key_P)) {
    switch (Key) {
      case Qt::Key_2:
        SquareBtnClick();
        break;
      case Qt::Key_H:
        HistoryBtnClick();
        break;
      case Qt::Key_I:
        AboutBtnClick();
        break;
      case Qt::Key_K:
        ConstantsBtnClick();
        break;
      default:
        PaperBtnClick();
        break;
    }
  } else if (Key >= Qt::Key_F2 && Key <= Qt::Key_F9) {
    switch (Key) {
      case Qt::Key_F2:
        ClearPaperBtnClick();
        break;
      case Qt::Key_F3:
        CopySelBtnClick();
        break;
      case Qt::Key_F4:
        CopyAllBtnClick();
        break;
      case Qt::Key_F5:
        CopyMemoryBtnClick();
        break;
      case Qt::Key_F6:
        MemoryClearBtnClick();
        break;
      case Qt::Key_F7:
        MemoryAddBtnClick();
        break;
      case Qt::Key_F8:
        MemorySubtractBtnClick();
        break;
      default:
        MemoryRecallBtnClick();
        break;
    }
  } else {
    Consumed = false;
  }
  // Nothing on this desktop beeps for a handled key; the flag only records
  // that the key-up ends the quiet spell.
  if (Consumed) FSoundOff = true;
  return Consumed;
}

void TMainForm::FormKeyUp(QKeyEvent* Event) {
  (void)Event;
  FSoundOff = false;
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
  QChar Ch = Text.at(0);
  if (QApplication::focusWidget() &&
      (QApplication::focusWidget() == FDPSpin ||
       FDPSpin->isAncestorOf(QApplication::focusWidget())) &&
      Ch.isDigit())
    return;
  if (Ch >= QLatin1Char('a') && Ch <= QLatin1Char('z')) Ch = Ch.toUpper();

  switch (Ch.unicode()) {
    case '\b':
      BackSpaceBtnClick();
      break;
    case '\r':
    case '=':
      FEqualsBtn->click();
      break;
    case 0x1b:
      if (Preferences().EscAsExit) close();
      break;
    case '%':
      PercentBtnClick();
      break;
    case '(':
      LeftBracketBtnClick();
      break;
    case ')':
      RightBracketBtnClick();
      break;
    case '*':
    case 'X':
      MultiplyBtnClick();
      break;
    case '+':
      AddBtnClick();
      break;
    case '-':
      SubtractBtnClick();
      break;
    case '/':
      DivideBtnClick();
      break;
    case '@':
      if (!Engine().IsInv()) InvBtnClick();
      PowerBtnClick();
      break;
    case 'A':
      AllClearBtnClick();
      break;
    case 'B':
      CosBtnClick();
      break;
    case 'C':
      ClearBtnClick();
      break;
    case 'D':
      RandomItemClick();
      break;
    case 'E':
      ExpBtnClick();
      break;
    case 'F':
      FunctionBtnClick();
      break;
    case 'G':
      Log2BtnClick();
      break;
    case 'H':
      HypBtnClick();
      break;
    case 'I':
      InverseBtnClick();
      break;
    case 'L':
      LogBtnClick();
      break;
    case 'M':
      RadBtnClick();
      break;
    case 'N':
      LNBtnClick();
      break;
    case 'P':
      PiBtnClick();
      break;
    case 'Q':
      ExpressionBtnClick();
      break;
    case 'R':
      SqRootBtnClick();
      break;
    case 'S':
      SinBtnClick();
      break;
    case 'T':
      TanBtnClick();
      break;
    case 'V':
      InvBtnClick();
      break;
    case 'Y':
      PaperCommentsBtnClick();
      break;
    case '^':
      PowerBtnClick();
      break;
    case '_':
      ChangeSignBtnClick();
      break;
    default:
      if (Ch >= QLatin1Char('0') && Ch <= QLatin1Char('9')) DigitBtnClick(Ch.digitValue());
      break;
  }

  if (Ch == FormatSettings().DecimalSeparator)
    FPointBtn->click();
  else if (!FSkipThousands && Ch == FormatSettings().ThousandSeparator)
    EnterThousandsSeparator();
}
