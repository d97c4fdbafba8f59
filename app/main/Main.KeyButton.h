#pragma once
// A keypad key: a flat button that shows a named picture (or the picture's
// caption when the picture set has none) or a text caption, never takes the
// keyboard focus, and may latch or carry a drop-down menu.

#include <QLabel>
#include <QToolButton>

// Key sizes in pixels; the window's size follows from them.
namespace KeySize {
inline constexpr int FunctionW = 35;      // function and memory keys
inline constexpr int WideFunctionW = 37;  // Hyp and Log2
inline constexpr int DigitW = 40;         // digits, operators, brackets
inline constexpr int LargeW = 47;         // All Clear, Clear, Backspace, Functions
inline constexpr int PaperW = 32;         // the paper trail's keys
inline constexpr int H = 30;
inline constexpr int DisplayH = 28;
inline constexpr int SpinH = 25;
}  // namespace KeySize

class TKeyButton : public QToolButton {
  Q_OBJECT
 public:
  explicit TKeyButton(QWidget* Parent = nullptr);

  const QString& PictureName() const { return FPictureName; }
  // Shows the named picture; an empty name shows the text caption.
  void SetPicture(const QString& Name);
  void SetCaption(const QString& Caption);
  void SetHint(const QString& Hint);
  // Shows a drop-down arrow that opens the menu; null removes it.
  void SetDropDown(QMenu* Menu);

 signals:
  // Any mouse press on the key (the main window takes the focus back).
  void Pressed();

 protected:
  void mousePressEvent(QMouseEvent* Event) override;

 private:
  QString FPictureName;
  QString FCaption;
};

// The value and memory displays: right-aligned, vertically centred, lowered
// bevel, opaque background.
class TDisplayLabel : public QLabel {
  Q_OBJECT
 public:
  explicit TDisplayLabel(QWidget* Parent = nullptr);
  void SetBackground(const QColor& Colour);
  // The font the text is drawn in: the label's own, made smaller when the
  // text would not fit otherwise, so that no digit is ever cut off.
  QFont ShownFont() const;

 signals:
  void Pressed();

 protected:
  void mousePressEvent(QMouseEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;

 private:
  QRect TextRect() const;
};
