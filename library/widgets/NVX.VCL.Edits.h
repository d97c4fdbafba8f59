#pragma once
// The base of the library's single-line edits. An edit holds a typed value
// or is null, shows the value as text through an optional formatter, reads
// its text back when the user leaves it (commit), filters the characters
// that may be typed, and colours itself by its state through optional UI
// settings. The kinds (numeric, fraction, angle, date, time) say how a value
// becomes text and back and which characters they take.
//
// Events are plain callbacks, called only when assigned. OnExit runs after
// the commit, once per stay in the control, so a form's exit handler always
// sees the committed value.

#include <QColor>
#include <QLineEdit>
#include <QString>
#include <functional>
#include <memory>

#include "NVX.VCL.UICtrls.h"

class TNVXFormatter;
class TNVXInputSettings;
class TNVXColorSettings;

// A settings colour as a Qt colour: $00BBGGRR, or a system colour by index
// (window, window text, button face and the like). clNone and clDefault
// give an invalid colour.
QColor NVXColorToQColor(TColor Color);

class TNVXBaseEdit : public QLineEdit {
  Q_OBJECT
 public:
  using TNotifyEvent = std::function<void(TNVXBaseEdit* Sender)>;

  explicit TNVXBaseEdit(QWidget* Parent = nullptr);
  ~TNVXBaseEdit() override;

  // Shared objects, not owned; released when they go away.
  TNVXFormatter* Formatter() const { return FFormatter; }
  void SetFormatter(TNVXFormatter* Value);
  TNVXUICtrl* UICtrl() const { return FUICtrl; }
  void SetUICtrl(TNVXUICtrl* Value);

  bool IsNull() const { return FNull; }
  void SetNull(bool Value);
  // Null and empty text.
  void Clear();
  // Empty while null. Writing sets the text, clears null and converts.
  QString Text() const;
  void SetText(const QString& Value);
  const QString& StrValue() const { return FStrValue; }
  const QString& EnterText() const { return FEnterText; }
  // The text shown while null: the formatter's null text when its null
  // settings are active, else "<empty>".
  QString NullText() const;

  bool AllowAllChars() const { return FAllowAllChars; }
  void SetAllowAllChars(bool Value) { FAllowAllChars = Value; }
  bool WantEnter() const { return FWantEnter; }
  void SetWantEnter(bool Value) { FWantEnter = Value; }
  bool WantEsc() const { return FWantEsc; }
  void SetWantEsc(bool Value) { FWantEsc = Value; }
  bool StoreValue() const { return FStoreValue; }
  void SetStoreValue(bool Value) { FStoreValue = Value; }
  bool ReadOnly() const { return isReadOnly(); }
  void SetReadOnly(bool Value);
  bool Numeric() const { return FNumeric; }
  // -1, 0 or 1 as the value's sign (for the font colour).
  int Sign() const { return FSign; }

  // Shows the value's text (or the null text) and keeps StrValue in step.
  void DisplayText();
  // Takes the shown text into the value (nothing while null).
  void UpdateValue();
  // What leaving the control does before the form hears of it: bounds
  // first, then the text read and shown again in its canonical form. A
  // bounds error escapes from here.
  void Commit();
  // Leaving: Commit, then OnExit. Runs once per stay in the control, so a
  // form may call it before the focus actually moves.
  void DoExit();
  // What leaving does (DoExit) while the focus stays: a button that takes no
  // focus acts on what was typed, and leaving later commits again.
  void CommitInPlace();
  // Colours for the current state.
  void UpdateColors();

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TNotifyEvent OnNullChange;
  TNotifyEvent OnReadOnlyChange;
  TNotifyEvent OnSignChange;

 protected:
  // --- What a kind overrides ---------------------------------------------
  // The value as text (not called while null).
  virtual QString ValueToText() const { return FStrValue; }
  // Reads the text into the value.
  virtual void TextToValue(const QString& Value) { (void)Value; }
  // Whether a typed character is taken (AllowAllChars skips this).
  virtual bool IsValidChar(QChar Ch) const {
    (void)Ch;
    return true;
  }
  // Applies active bounds to the value; true when the value was changed.
  virtual bool BoundsActive() const { return false; }
  virtual bool ApplyBounds() { return false; }
  // The negative-toggle key: negate a non-zero value; false when the kind
  // has no sign.
  virtual bool NegateValue() { return false; }
  virtual bool AllowsNegatives() const { return true; }
  // A linked formatter or UI settings changed.
  virtual void FormatterChanged() { DisplayText(); }
  virtual void UICtrlChanged() { UpdateColors(); }

  void SetNumeric(bool Value) { FNumeric = Value; }
  void SetSign(int Value);
  // The input settings in force (the defaults without UI settings).
  const TNVXInputSettings& Input() const;
  // The colour settings when linked and active, else null.
  const TNVXColorSettings* Colors() const;
  // Runs Fn with the value type's "not null any more" step: typed text
  // into a null control starts a new value.
  void LeaveNull();
  QChar DecimalSeparator() const;
  QChar ThousandSeparator() const;

  void keyPressEvent(QKeyEvent* Event) override;
  void keyReleaseEvent(QKeyEvent* Event) override;
  void focusInEvent(QFocusEvent* Event) override;
  void focusOutEvent(QFocusEvent* Event) override;
  void enterEvent(QEnterEvent* Event) override;
  void leaveEvent(QEvent* Event) override;
  void changeEvent(QEvent* Event) override;

 private:
  class TLink;
  bool FilterKey(QKeyEvent* Event);
  void PasteFiltered();
  void ReformatThousands();

  std::unique_ptr<TLink> FLink;
  TNVXFormatter* FFormatter = nullptr;
  TNVXUICtrl* FUICtrl = nullptr;
  bool FNull = false;
  QString FStrValue;
  QString FEnterText;
  bool FStoreValue = true;
  bool FAllowAllChars = true;
  bool FWantEnter = false;
  bool FWantEsc = false;
  bool FNumeric = false;
  int FSign = 0;
  int FPrevSign = 0;
  bool FMouseOver = false;
  bool FInside = false;  // focused and not yet left
  bool FTyped = false;   // typed into since the last commit in place
};
