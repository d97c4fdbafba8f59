/*
 * Implements the numeric edit base and its integer (32- and 64-bit), float, hexadecimal and spin
 * kinds. Each kind keeps its own value and converts it in ValueToText and TextToValue, using the
 * formatter's integer or float settings when they are active and the format settings otherwise.
 * When negatives are not allowed, negative values are folded to positive as they arrive. Integer
 * kinds turn the type's minimum into its maximum, since its negation overflows. Public setters
 * compare, store, and then either take the edit out of null or redraw. Bounds are checked on a
 * copy that is stored only when the check changed it.
 */
#include "NVX.VCL.Edits.Numeric.h"

#include <QKeyEvent>
#include <QStyle>
#include <QWheelEvent>
#include <cmath>

#include "NVX.Formatters.Numeric.h"
#include "NVX.Formatters.h"
#include "NVX.Strings.Tools.h"

// --- Numeric base ---------------------------------------------------------------

TNVXNumericEdit::TNVXNumericEdit(QWidget* Parent) : TNVXBaseEdit(Parent) {
  // Switches the base into numeric mode and refuses characters that IsValidChar does not accept.
  SetNumeric(true);
  SetAllowAllChars(false);
}

void TNVXNumericEdit::SetAllowNegatives(bool Value) {
  if (FAllowNegatives == Value) return;
  FAllowNegatives = Value;
  // Turning negatives off folds the current value to positive and redraws; turning them on leaves
  // the value as it is.
  if (!Value) {
    DropNegative();
    DisplayText();
  }
}

void TNVXNumericEdit::SetBlankOverride(bool Value) {
  if (FBlankOverride == Value) return;
  FBlankOverride = Value;
  DisplayText();
}

bool TNVXNumericEdit::IsValidChar(QChar Ch) const {
  if (Ch.isDigit() && Ch.unicode() < 128) return true;
  if (Ch == QLatin1Char('+')) return true;
  if (Ch == QLatin1Char('-')) return FAllowNegatives;
  // Thousand separators are accepted only when the input settings allow them.
  return Input().AllowThousandsSeparators() && Ch == ThousandSeparator();
}

// Sets the sign first, then brings the edit's null state in line with the section, or just redraws
// when they already match.
void TNVXNumericEdit::FollowSection(bool SectionNull, int Sign) {
  SetSign(Sign);
  if (SectionNull != IsNull())
    SetNull(SectionNull);
  else
    DisplayText();
}

// Any write from a setter takes the edit out of null.
void TNVXNumericEdit::ShowWritten(int Sign) {
  SetSign(Sign);
  if (IsNull())
    SetNull(false);
  else
    DisplayText();
}

const TNVXIntegerFormatter* TNVXNumericEdit::IntegerFormatter() const {
  if (Formatter() && Formatter()->IntegerSettings().Active())
    return &Formatter()->IntegerSettings().IntegerFormatter();
  return nullptr;
}

const TNVXFloatFormatter* TNVXNumericEdit::FloatFormatter() const {
  if (Formatter() && Formatter()->FloatSettings().Active())
    return &Formatter()->FloatSettings().FloatFormatter();
  return nullptr;
}

// --- Integers ---------------------------------------------------------------------

template <class T>
void TNVXIntegerKindEdit<T>::SetValue(T Value) {
  // The minimum has no positive counterpart, so it becomes the maximum: for 32 bits, -2147483648
  // becomes 2147483647.
  if (!AllowNegatives() && Value < 0)
    Value = Value == std::numeric_limits<T>::min() ? std::numeric_limits<T>::max() : -Value;
  // While null an equal value still passes, so setting 0 on a null edit makes it show 0.
  if (!IsNull() && Value == FValue) return;
  const bool WasNull = IsNull();
  Store(Value);
  if (WasNull)
    SetNull(false);  // redisplays
  else
    DisplayText();
}

template <class T>
QString TNVXIntegerKindEdit<T>::ValueToText() const {
  // With BlankOverride a zero value shows as empty text.
  if (BlankOverride() && FValue == 0) return QString();
  if (const TNVXIntegerFormatter* F = IntegerFormatter()) {
    // The check on sizeof picks the 32- or 64-bit formatter call at compile time.
    if constexpr (sizeof(T) == 4)
      return F->IntToStr(FValue);
    else
      return F->Int64ToStr(FValue);
  }
  return QString::number(FValue);
}

template <class T>
void TNVXIntegerKindEdit<T>::TextToValue(const QString& Text) {
  T V = 0;
  if (const TNVXIntegerFormatter* F = IntegerFormatter()) {
    if constexpr (sizeof(T) == 4)
      V = F->StrToInt(Text);
    else
      V = F->StrToInt64(Text);
  } else {
    // The fallback strips thousand separators before parsing. The Try result is not checked; R
    // starts at 0 and is stored as the call leaves it.
    TFormatSettings S = FormatSettings();
    if constexpr (sizeof(T) == 4) {
      std::int32_t R = 0;
      TryTextToInt(StripThousands(Text, S), S, R);
      V = R;
    } else {
      std::int64_t R = 0;
      TryTextToInt64(StripThousands(Text, S), S, R);
      V = R;
    }
  }
  // Text read while negatives are off is folded the same way the setter folds it.
  if (!AllowNegatives() && V < 0)
    V = V == std::numeric_limits<T>::min() ? std::numeric_limits<T>::max() : -V;
  Store(V);
}

template <class T>
bool TNVXIntegerKindEdit<T>::ApplyBounds() {
  T V = FValue;
  // Bound text in messages uses the same formatter choice as the displayed value.
  const bool Changed = FBounds.Check(V, [this](T Bound) {
    if (const TNVXIntegerFormatter* F = IntegerFormatter()) {
      if constexpr (sizeof(T) == 4)
        return F->IntToStr(Bound);
      else
        return F->Int64ToStr(Bound);
    }
    return QString::number(Bound);
  });
  if (Changed) Store(V);
  return Changed;
}

template <class T>
bool TNVXIntegerKindEdit<T>::NegateValue() {
  if (FValue == 0) return false;
  // Negating the minimum gives the maximum instead of overflowing back to itself.
  Store(FValue == std::numeric_limits<T>::min() ? std::numeric_limits<T>::max() : -FValue);
  return true;
}

template <class T>
void TNVXIntegerKindEdit<T>::DropNegative() {
  if (FValue < 0)
    Store(FValue == std::numeric_limits<T>::min() ? std::numeric_limits<T>::max() : -FValue);
}

// The template members are defined in this file, so both widths are instantiated here for other
// files to link against.
template class TNVXIntegerKindEdit<std::int32_t>;
template class TNVXIntegerKindEdit<std::int64_t>;

// --- Float ------------------------------------------------------------------------

TNVXFloatEdit::TNVXFloatEdit(QWidget* Parent) : TNVXNumericEdit(Parent) {
  resize(100, sizeHint().height());
  DisplayText();
}

void TNVXFloatEdit::Store(Extended Value) {
  FValue = Value;
  // Store keeps the shown sign in step with every stored value.
  SetSign(Value < 0 ? -1 : Value > 0 ? 1 : 0);
}

void TNVXFloatEdit::SetAsFloat(Extended Value) {
  // Non-finite values become 0 before the sign fold and the comparison.
  if (!std::isfinite(Value)) Value = 0;
  if (!AllowNegatives() && Value < 0) Value = -Value;
  if (!IsNull() && Value == FValue) return;
  const bool WasNull = IsNull();
  Store(Value);
  if (WasNull)
    SetNull(false);
  else
    DisplayText();
}

void TNVXFloatEdit::SetAsVariant(const QVariant& Value) {
  if (Value.isNull() || !Value.isValid())
    SetNull(true);
  else
    SetAsFloat(Value.toDouble());
}

void TNVXFloatEdit::SetAsNullable(const Nullable<Extended>& Value) {
  if (Value.IsNull())
    SetNull(true);
  else
    SetAsFloat(Value.FValue);
}

void TNVXFloatEdit::SetDecimalOverride(bool Value) {
  if (FDecimalOverride == Value) return;
  FDecimalOverride = Value;
  DisplayText();
}

void TNVXFloatEdit::SetDecimalPlaces(int Value) {
  // Out-of-range counts are clamped, not refused: 25 becomes 18, and -3 becomes 0.
  Value = std::clamp(Value, 0, 18);
  if (FDecimalPlaces == Value) return;
  FDecimalPlaces = Value;
  DisplayText();
}

void TNVXFloatEdit::SetAllowSciNotation(bool Value) {
  if (FAllowSciNotation == Value) return;
  FAllowSciNotation = Value;
  DisplayText();
}

void TNVXFloatEdit::SetScaleFactor(Extended Value) {
  // Zero is refused because TextToValue divides by the factor; non-finite factors are refused too.
  if (Value == 0 || !std::isfinite(Value) || Value == FScaleFactor) return;
  FScaleFactor = Value;
  DisplayText();
}

void TNVXFloatEdit::SetDisplayScaled(bool Value) {
  if (FDisplayScaled == Value) return;
  FDisplayScaled = Value;
  DisplayText();
}

bool TNVXFloatEdit::Scaled() const {
  return FDisplayScaled && FScaleFactor != 1;
}

QString TNVXFloatEdit::ValueToText() const {
  if (BlankOverride() && FValue == 0) return QString();
  Extended V = FValue;
  if (Scaled()) {
    // Display multiplies by the factor: 0.25 with factor 100 shows as 25. If the product
    // overflows, the unscaled value is shown instead.
    V = V * FScaleFactor;
    if (!std::isfinite(V)) V = FValue;
  }
  if (const TNVXFloatFormatter* F = FloatFormatter()) {
    if (FAllowSciNotation)
      return FDecimalOverride ? F->ExtendedToSciStr(V, FDecimalPlaces) : F->ExtendedToSciStr(V);
    return FDecimalOverride ? F->ExtendedToStr(V, FDecimalPlaces) : F->ExtendedToStr(V);
  }
  return FAllowSciNotation ? ExtendedToExpStr(V, FDecimalPlaces)
                           : ExtendedToFixedStr(V, FDecimalPlaces);
}

void TNVXFloatEdit::TextToValue(const QString& Text) {
  // An unedited text stands for the value it came from, with all its digits.
  if (FFullAccuracy && Text == ValueToText()) return;
  Extended V = 0;
  if (const TNVXFloatFormatter* F = FloatFormatter())
    V = F->StrToExtended(Text);
  else
    V = TextToExtendedDef(Text, 0);
  if (!std::isfinite(V)) V = 0;
  if (Scaled()) {
    // Reading divides by the factor, so typed 25 with factor 100 stores 0.25; a non-finite
    // quotient stores 0.
    const Extended Unscaled = V / FScaleFactor;
    V = std::isfinite(Unscaled) ? Unscaled : 0;
  }
  if (!AllowNegatives() && V < 0) V = -V;
  Store(V);
}

bool TNVXFloatEdit::IsValidChar(QChar Ch) const {
  if (TNVXNumericEdit::IsValidChar(Ch)) return true;
  if (Ch == DecimalSeparator()) return true;
  // E and e are accepted only when scientific notation is on.
  return FAllowSciNotation && (Ch == QLatin1Char('E') || Ch == QLatin1Char('e'));
}

bool TNVXFloatEdit::ApplyBounds() {
  Extended V = FValue;
  const bool Changed = FBounds.Check(V, [this](Extended Bound) {
    if (const TNVXFloatFormatter* F = FloatFormatter()) return F->ExtendedToStr(Bound);
    // Without a formatter, bound text drops trailing zeros after the decimal places.
    return ExtendedToFixedStr(Bound, FDecimalPlaces, {.TrimTrailingZeroes = true});
  });
  if (Changed) Store(V);
  return Changed;
}

bool TNVXFloatEdit::NegateValue() {
  if (FValue == 0) return false;
  Store(-FValue);
  return true;
}

void TNVXFloatEdit::DropNegative() {
  if (FValue < 0) Store(-FValue);
}

// --- Hexadecimal --------------------------------------------------------------------

TNVXHexEdit::TNVXHexEdit(QWidget* Parent) : TNVXNumericEdit(Parent) {
  // Caps typed text at 20 characters.
  setMaxLength(20);
  resize(80, sizeHint().height());
  DisplayText();
}

void TNVXHexEdit::SetAsFixedUInt(std::uint32_t Value) {
  if (!IsNull() && Value == FValue) return;
  const bool WasNull = IsNull();
  FValue = Value;
  // The value is unsigned, so the sign is only ever 1 or 0.
  SetSign(Value ? 1 : 0);
  if (WasNull)
    SetNull(false);
  else
    DisplayText();
}

void TNVXHexEdit::SetZeroPad(bool Value) {
  if (FZeroPad == Value) return;
  FZeroPad = Value;
  DisplayText();
}

QString TNVXHexEdit::ValueToText() const {
  if (BlankOverride() && FValue == 0) return QString();
  if (const TNVXIntegerFormatter* F = IntegerFormatter())
    return FZeroPad ? F->FixedUIntToZeroHex(FValue, 8) : F->FixedUIntToHex(FValue);
  return FZeroPad ? FixedUIntToZeroHexStr(FValue, 8, false, egNone)
                  : FixedUIntToHexStr(FValue, false, egNone);
}

void TNVXHexEdit::TextToValue(const QString& Text) {
  if (const TNVXIntegerFormatter* F = IntegerFormatter())
    FValue = F->HexToFixedUInt(Text);
  else
    FValue = HexToFixedUIntValue(Text);
  SetSign(FValue ? 1 : 0);
}

bool TNVXHexEdit::IsValidChar(QChar Ch) const {
  const char16_t C = Ch.unicode();
  // Only ASCII hex digits pass; there are no sign keys, so negation depends on NegateValue.
  return (C >= '0' && C <= '9') || (C >= 'A' && C <= 'F') || (C >= 'a' && C <= 'f');
}

bool TNVXHexEdit::ApplyBounds() {
  std::uint32_t V = FValue;
  const bool Changed = FBounds.Check(
      V, [](std::uint32_t Bound) { return FixedUIntToZeroHexStr(Bound, 8, false, egNone); });
  if (Changed) {
    FValue = V;
    SetSign(V ? 1 : 0);
  }
  return Changed;
}

// --- Spin edit ------------------------------------------------------------------------

TNVXSpinEdit::TNVXSpinEdit(QWidget* Parent) : TNVXIntEdit(Parent) {
  FUp = new QToolButton(this);
  FUp->setArrowType(Qt::UpArrow);
  FDown = new QToolButton(this);
  FDown->setArrowType(Qt::DownArrow);
  // The buttons never take focus, so clicking them leaves the caret in the text; holding a button
  // repeats its click.
  for (QToolButton* B : {FUp, FDown}) {
    B->setFocusPolicy(Qt::NoFocus);
    B->setAutoRepeat(true);
    B->setCursor(Qt::ArrowCursor);
  }
  connect(FUp, &QToolButton::clicked, this, [this] { StepBy(FIncrement); });
  connect(FDown, &QToolButton::clicked, this, [this] { StepBy(-FIncrement); });
  // The right margin keeps text clear of the 16-pixel-wide buttons placed in resizeEvent.
  setTextMargins(0, 0, 16, 0);
}

void TNVXSpinEdit::SetMinValue(int Value) {
  FMinValue = Value;
  Store(Limit(AsInteger()));
  DisplayText();
}

void TNVXSpinEdit::SetMaxValue(int Value) {
  FMaxValue = Value;
  Store(Limit(AsInteger()));
  DisplayText();
}

std::int32_t TNVXSpinEdit::Limit(std::int32_t Value) const {
  // Min and max both 0 means no limit. Reversed limits still work: min 10 and max 5 clamp to the
  // range 5..10.
  if (FMinValue == 0 && FMaxValue == 0) return Value;
  return std::clamp(Value, std::min(FMinValue, FMaxValue), std::max(FMinValue, FMaxValue));
}

void TNVXSpinEdit::Step(int Steps) {
  StepBy(Steps * FIncrement);
}

void TNVXSpinEdit::StepBy(int Delta) {
  if (isReadOnly()) return;
  // Commit runs first so text typed but not yet read becomes the value that is stepped.
  Commit();
  // The sum is taken in 64 bits and clamped: 2147483600 + 100 gives 2147483647, not a wrapped
  // negative. This path does not apply Limit.
  const std::int64_t Next = std::int64_t(AsInteger()) + Delta;
  SetAsInteger(std::int32_t(std::clamp<std::int64_t>(Next, std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max())));
  if (OnArrowClick) OnArrowClick(this);
}

void TNVXSpinEdit::keyPressEvent(QKeyEvent* Event) {
  // Keys pressed with Ctrl or Alt go on to the base handler.
  const bool Plain = (Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
  // Up and Down step only when the input settings do not use arrows as Tab.
  if (Plain && !Input().ArrowsAsTab() &&
      (Event->key() == Qt::Key_Up || Event->key() == Qt::Key_Down)) {
    StepBy(Event->key() == Qt::Key_Up ? FIncrement : -FIncrement);
    Event->accept();
    return;
  }
  if (Plain && (Event->key() == Qt::Key_PageUp || Event->key() == Qt::Key_PageDown)) {
    StepBy(Event->key() == Qt::Key_PageUp ? FPageIncrement : -FPageIncrement);
    Event->accept();
    return;
  }
  TNVXIntEdit::keyPressEvent(Event);
}

void TNVXSpinEdit::wheelEvent(QWheelEvent* Event) {
  // The wheel steps only while the edit has focus, one increment per event whatever the delta
  // size; otherwise the event goes to the base.
  if (hasFocus() && Event->angleDelta().y() != 0) {
    StepBy(Event->angleDelta().y() > 0 ? FIncrement : -FIncrement);
    Event->accept();
    return;
  }
  TNVXIntEdit::wheelEvent(Event);
}

void TNVXSpinEdit::resizeEvent(QResizeEvent* Event) {
  TNVXIntEdit::resizeEvent(Event);
  // The up button takes the top half; the down button takes the rest, so an odd height still fills
  // the edit.
  const int W = 16, H = height() / 2;
  FUp->setGeometry(width() - W - 1, 1, W, H - 1);
  FDown->setGeometry(width() - W - 1, H, W, height() - H - 1);
}
