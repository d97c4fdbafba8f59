#include "NVX.VCL.Edits.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QRegularExpression>

#include "NVX.Classes.h"
#include "NVX.Formatters.Numeric.h"
#include "NVX.Formatters.h"
#include "NVX.Resources.Globals.h"
#include "NVX.VCL.Contrast.h"

QColor NVXColorToQColor(TColor Color) {
  if (Color == clNone || Color == clDefault) return {};
  const auto U = static_cast<std::uint32_t>(Color);
  if ((U & 0xFF000000u) == 0xFF000000u) {
    const QPalette P = QApplication::palette();
    switch (U & 0xFFu) {
      case 5:
        return P.color(QPalette::Base);
      case 8:
        return P.color(QPalette::Text);
      case 15:
        return P.color(QPalette::Button);
      case 17:
        return P.color(QPalette::Disabled, QPalette::Text);
      case 23:
        return P.color(QPalette::ToolTipText);
      case 24:
        return P.color(QPalette::ToolTipBase);
      default:
        return {};
    }
  }
  return QColor(int(U & 0xFF), int((U >> 8) & 0xFF), int((U >> 16) & 0xFF));
}

// Listens to the linked formatter and UI settings: a change redisplays or
// recolours, their destruction drops the reference.
class TNVXBaseEdit::TLink : public TNVXBaseClass {
 public:
  explicit TLink(TNVXBaseEdit& Edit) : FEdit(Edit) {}
  void ObjectFreed(TNVXBaseClass* Sender) override {
    if (Sender == FEdit.FFormatter) {
      FEdit.FFormatter = nullptr;
      FEdit.DisplayText();
    }
    if (Sender == FEdit.FUICtrl) {
      FEdit.FUICtrl = nullptr;
      FEdit.UpdateColors();
    }
  }
  void ObjectChanged(TNVXBaseClass* Sender) override {
    if (Sender == FEdit.FFormatter) FEdit.FormatterChanged();
    if (Sender == FEdit.FUICtrl) FEdit.UICtrlChanged();
  }

 private:
  TNVXBaseEdit& FEdit;
};

TNVXBaseEdit::TNVXBaseEdit(QWidget* Parent)
    : QLineEdit(Parent), FLink(std::make_unique<TLink>(*this)) {
  // Only the user's own edits: texts the program sets do not count.
  connect(this, &QLineEdit::textEdited, this, [this] { FTyped = true; });
}

TNVXBaseEdit::~TNVXBaseEdit() = default;

void TNVXBaseEdit::SetFormatter(TNVXFormatter* Value) {
  if (FFormatter == Value) return;
  if (FFormatter) FFormatter->UnregisterForNotification(FLink.get());
  FFormatter = Value;
  if (FFormatter) FFormatter->RegisterForNotification(FLink.get());
  FormatterChanged();
}

void TNVXBaseEdit::SetUICtrl(TNVXUICtrl* Value) {
  if (FUICtrl == Value) return;
  if (FUICtrl) FUICtrl->UnregisterForNotification(FLink.get());
  FUICtrl = Value;
  if (FUICtrl) FUICtrl->RegisterForNotification(FLink.get());
  UICtrlChanged();
}

void TNVXBaseEdit::SetNull(bool Value) {
  if (FNull == Value) return;
  FNull = Value;
  if (FNull) SetSign(0);
  DisplayText();
  if (OnNullChange) OnNullChange(this);
}

void TNVXBaseEdit::Clear() {
  SetNull(true);
  QLineEdit::clear();
  FStrValue.clear();
}

QString TNVXBaseEdit::Text() const {
  return FNull ? QString() : text();
}

void TNVXBaseEdit::SetText(const QString& Value) {
  const bool WasNull = FNull;
  FNull = false;
  setText(Value);
  FStrValue = Value;
  TextToValue(Value);
  if (WasNull && OnNullChange) OnNullChange(this);
}

QString TNVXBaseEdit::NullText() const {
  if (FFormatter && FFormatter->NullSettings().Active())
    return FFormatter->NullSettings().NullStr();
  return GetGlobalText(egtEmpty);
}

void TNVXBaseEdit::SetReadOnly(bool Value) {
  if (isReadOnly() == Value) return;
  setReadOnly(Value);
  UpdateColors();
  if (OnReadOnlyChange) OnReadOnlyChange(this);
}

void TNVXBaseEdit::DisplayText() {
  const QString Shown = FNull ? NullText() : ValueToText();
  if (Shown != text()) setText(Shown);
  FStrValue = FNull ? QString() : Shown;
}

void TNVXBaseEdit::UpdateValue() {
  if (FNull) return;
  FStrValue = text();
  TextToValue(FStrValue);
}

void TNVXBaseEdit::Commit() {
  if (!FNull && BoundsActive()) {
    // Bounds first: the text as typed is read, then forced or refused.
    TextToValue(text());
    if (ApplyBounds()) DisplayText();
  }
  if (!isReadOnly()) {
    UpdateValue();
    DisplayText();
    if (text() != FEnterText) setModified(true);
  }
  UpdateColors();
}

void TNVXBaseEdit::DoExit() {
  if (!FInside) return;
  FTyped = false;
  // A refused commit (a bounds error) leaves the control still to be left.
  Commit();
  FInside = false;
  if (!OnExit) return;
  try {
    OnExit(this);
  } catch (...) {
    // The handler refused: the user is still in the control, and leaving
    // it again runs the handler again.
    FInside = hasFocus() || window()->focusWidget() == this;
    throw;
  }
}

void TNVXBaseEdit::CommitInPlace() {
  // Only typing needs it: a text the program put there (a result, or a
  // value already refused once) is left to the button.
  if (!FInside || !FTyped) return;
  DoExit();
  FInside = true;
}

void TNVXBaseEdit::SetSign(int Value) {
  FPrevSign = FSign;
  FSign = Value;
  if (FSign == FPrevSign) return;
  UpdateColors();
  if (OnSignChange) OnSignChange(this);
}

const TNVXInputSettings& TNVXBaseEdit::Input() const {
  static const TNVXInputSettings Defaults;
  if (FUICtrl && FUICtrl->InputSettings().Active()) return FUICtrl->InputSettings();
  return Defaults;
}

const TNVXColorSettings* TNVXBaseEdit::Colors() const {
  if (FUICtrl && FUICtrl->ColorSettings().Active()) return &FUICtrl->ColorSettings();
  return nullptr;
}

void TNVXBaseEdit::LeaveNull() {
  if (!FNull) return;
  FNull = false;
  QLineEdit::clear();
  FStrValue.clear();
  if (OnNullChange) OnNullChange(this);
}

QChar TNVXBaseEdit::DecimalSeparator() const {
  if (FFormatter && FFormatter->FormatSettings().Active())
    return FFormatter->FormatSettingsRecord().DecimalSeparator;
  return FormatSettings().DecimalSeparator;
}

QChar TNVXBaseEdit::ThousandSeparator() const {
  if (FFormatter && FFormatter->FormatSettings().Active())
    return FFormatter->FormatSettingsRecord().ThousandSeparator;
  return FormatSettings().ThousandSeparator;
}

void TNVXBaseEdit::UpdateColors() {
  const TNVXColorSettings* C = Colors();
  if (!C) {
    setPalette(QPalette());
    return;
  }
  QPalette P = palette();
  const QPalette Default = QApplication::palette(this);
  // Background: the first rule that applies and has a colour.
  auto Pick = [](TColor Color, QColor Fallback) {
    if (Color == clNone) return QColor();
    if (Color == clDefault) return Fallback;
    return NVXColorToQColor(Color);
  };
  // Background: the first rule that applies and is not switched off.
  const struct {
    bool Applies;
    TColor Color;
    QColor Fallback;
  } Rules[] = {
      {!isEnabled(), C->DisabledColor(), NVXColorToQColor(clBtnFace)},
      {isReadOnly(), C->ReadOnlyColor(), NVXColorToQColor(0xFFFFF0)},
      {hasFocus(), C->FocusColor(), NVXColorToQColor(0xE0FFFF)},
      {FMouseOver && C->ShowHotTracking(), C->HotColor(), NVXColorToQColor(0xD4FF7F)},
      {true, C->NormalColor(), Default.color(QPalette::Base)},
  };
  QColor Back;
  for (const auto& Rule : Rules)
    if (Rule.Applies && Rule.Color != clNone) {
      Back = Pick(Rule.Color, Rule.Fallback);
      break;
    }
  if (!Back.isValid()) Back = Default.color(QPalette::Base);
  QColor Font;
  if (FNumeric && C->ShowSignDifference() && FSign != 0)
    Font = FSign < 0 ? Pick(C->NegFontColor(), NVXColorToQColor(0x0000FF))
                     : Pick(C->PosFontColor(), NVXColorToQColor(0x800000));
  if (!Font.isValid()) {
    Font = Pick(C->NormalFontColor(), Default.color(QPalette::Text));
    if (!Font.isValid()) Font = Default.color(QPalette::Text);
    // The state backgrounds are fixed light colours while the normal text
    // follows the desktop's palette: under a dark style that is light text
    // on a light field. The normal text gives way to black or white there;
    // sign colours are the user's own choice and stay.
    const bool FromPalette =
        C->NormalFontColor() == clWindowText || C->NormalFontColor() == clDefault;
    if (FromPalette && NVXContrastRatio(Font, Back) < 3.0) Font = NVXContrastingText(Back);
  }
  P.setColor(QPalette::Base, Back);
  P.setColor(QPalette::Text, Font);
  setPalette(P);
}

bool TNVXBaseEdit::FilterKey(QKeyEvent* Event) {
  const int Key = Event->key();
  const Qt::KeyboardModifiers Mods =
      Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  const TNVXInputSettings& In = Input();
  // 1. Enter.
  if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
    if (FWantEnter) return false;
    if (In.EnterAsTab()) {
      focusNextChild();
    } else if (In.EnterDoesExit()) {
      Commit();
      selectAll();
    }
    Event->accept();
    return true;
  }
  // 2. Esc as undo.
  if (Key == Qt::Key_Escape) {
    if (!In.EscAsUndo() || FWantEsc) return false;
    undo();
    Event->accept();
    return true;
  }
  // 3. Ctrl+N makes the control null.
  if (Key == Qt::Key_N && Mods == Qt::ControlModifier) {
    if (In.AllowKbdNull() && !isReadOnly()) {
      SetNull(true);
      selectAll();
      Event->accept();
      return true;
    }
    return false;
  }
  if (Event->matches(QKeySequence::Paste)) {
    if (!isReadOnly()) PasteFiltered();
    Event->accept();
    return true;
  }
  // A letter with Alt alone is a shortcut of the form, never text.
  if (Mods == Qt::AltModifier) {
    Event->ignore();
    return true;
  }
  // 4. Other control keys and anything on a read-only control pass.
  const QString Typed = Event->text();
  if (isReadOnly() || Typed.isEmpty() || (Mods & (Qt::ControlModifier | Qt::AltModifier)) ||
      Typed.at(0).category() == QChar::Other_Control)
    return false;
  // 5. Characters the kind does not take.
  if (!FAllowAllChars)
    for (const QChar Ch : Typed)
      if (!IsValidChar(Ch)) {
        Event->accept();
        return true;
      }
  // 7. "-" negates the value in place.
  if (FNumeric && In.NegativeToggle() && Typed == QStringLiteral("-") && !FNull &&
      !text().isEmpty() && AllowsNegatives()) {
    Commit();
    if (NegateValue()) DisplayText();
    Event->accept();
    return true;
  }
  // 6. Typing into a null control starts a new value.
  LeaveNull();
  return false;
}

void TNVXBaseEdit::PasteFiltered() {
  QString Pasted = QApplication::clipboard()->text();
  // One line only, and no more than the control holds.
  const qsizetype Eol = Pasted.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
  if (Eol >= 0) Pasted.truncate(Eol);
  if (Pasted.size() > maxLength()) Pasted.truncate(maxLength());
  if (!FAllowAllChars) {
    QString Kept;
    for (const QChar Ch : Pasted)
      if (IsValidChar(Ch)) Kept += Ch;
    Pasted = Kept;
  }
  if (Pasted.isEmpty()) return;
  LeaveNull();
  insert(Pasted);
}

void TNVXBaseEdit::keyPressEvent(QKeyEvent* Event) {
  const TNVXInputSettings& In = Input();
  const Qt::KeyboardModifiers Mods =
      Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
  if (In.ArrowsAsTab() && Mods == Qt::NoModifier &&
      (Event->key() == Qt::Key_Up || Event->key() == Qt::Key_Down)) {
    focusNextPrevChild(Event->key() == Qt::Key_Down);
    Event->accept();
    return;
  }
  if (In.NumPadDecimal() && (Event->modifiers() & Qt::KeypadModifier) &&
      (Event->key() == Qt::Key_Period || Event->key() == Qt::Key_Comma) && !isReadOnly()) {
    // The keypad's decimal key types the separator of the process settings.
    const QString Sep(FormatSettings().DecimalSeparator);
    QKeyEvent Typed(QEvent::KeyPress, Event->key(), Event->modifiers(), Sep);
    if (!FilterKey(&Typed)) insert(Sep);
    Event->accept();
    return;
  }
  if (FilterKey(Event)) return;
  QLineEdit::keyPressEvent(Event);
}

void TNVXBaseEdit::keyReleaseEvent(QKeyEvent* Event) {
  QLineEdit::keyReleaseEvent(Event);
  if (Input().AutoThousands() && Event->key() >= Qt::Key_0 && Event->key() <= Qt::Key_9)
    ReformatThousands();
}

void TNVXBaseEdit::ReformatThousands() {
  if (!FNumeric || FNull || isReadOnly() || !FFormatter ||
      !FFormatter->FloatSettings().ShowThousands())
    return;
  const QString Old = text();
  const int FromEnd = int(Old.size()) - cursorPosition();
  const QChar Sep = ThousandSeparator();
  QString Bare = Old;
  Bare.remove(Sep);
  TFormatSettings S = FormatSettings();
  S.ThousandSeparator = Sep;
  S.DecimalSeparator = DecimalSeparator();
  const QString New = InsertThousands(Bare, FFormatter->FloatSettings().LakhFormatting(), S);
  if (New == Old) return;
  setText(New);
  setCursorPosition(std::max(0, int(New.size()) - FromEnd));
}

void TNVXBaseEdit::focusInEvent(QFocusEvent* Event) {
  QLineEdit::focusInEvent(Event);
  if (Event->reason() == Qt::ActiveWindowFocusReason && FInside) return;
  FInside = true;
  FEnterText = text();
  UpdateColors();
  if (OnEnter) OnEnter(this);
}

void TNVXBaseEdit::focusOutEvent(QFocusEvent* Event) {
  QLineEdit::focusOutEvent(Event);
  // A window that loses activation (a message box, another program) keeps
  // its focused control: that is no leaving.
  if (Event->reason() == Qt::ActiveWindowFocusReason || Event->reason() == Qt::PopupFocusReason) {
    UpdateColors();
    return;
  }
  DoExit();
}

void TNVXBaseEdit::enterEvent(QEnterEvent* Event) {
  QLineEdit::enterEvent(Event);
  FMouseOver = true;
  UpdateColors();
}

void TNVXBaseEdit::leaveEvent(QEvent* Event) {
  QLineEdit::leaveEvent(Event);
  FMouseOver = false;
  UpdateColors();
}

void TNVXBaseEdit::changeEvent(QEvent* Event) {
  QLineEdit::changeEvent(Event);
  if (Event->type() == QEvent::EnabledChange) UpdateColors();
}
