#pragma once
// An edit with a bound caption label: the label lives beside the edit in
// the same parent, follows it when it moves, shows, hides or is enabled,
// and its mnemonic (an "&" in the caption) focuses the edit.

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QString>

enum TNVXLabelPosition { elpAbove, elpBelow, elpLeft, elpRight };

template <class TEdit>
class TNVXLabeled : public TEdit {
 public:
  explicit TNVXLabeled(QWidget* Parent = nullptr) : TEdit(Parent) {
    FLabel = new QLabel(Parent);
    FLabel->setBuddy(this);
    Place();
  }
  ~TNVXLabeled() override { delete FLabel.data(); }

  QLabel* EditLabel() const { return FLabel; }
  void SetCaption(const QString& Caption) {
    FLabel->setText(Caption);
    FLabel->adjustSize();
    Place();
  }
  TNVXLabelPosition LabelPosition() const { return FPosition; }
  void SetLabelPosition(TNVXLabelPosition Value) {
    FPosition = Value;
    Place();
  }
  int LabelSpacing() const { return FSpacing; }
  void SetLabelSpacing(int Value) {
    FSpacing = Value;
    Place();
  }

  // The extent including the label, in the parent's coordinates.
  int LeftIncl() const { return std::min(this->x(), FLabel->x()); }
  int TopIncl() const { return std::min(this->y(), FLabel->y()); }
  int RightIncl() const {
    return std::max(this->x() + this->width(), FLabel->x() + FLabel->width());
  }
  int BottomIncl() const {
    return std::max(this->y() + this->height(), FLabel->y() + FLabel->height());
  }

  // Puts the label where LabelPosition says, next to the edit.
  void Place() {
    if (!FLabel) return;
    FLabel->adjustSize();
    const int LW = FLabel->width(), LH = FLabel->height();
    const int X = this->x(), Y = this->y(), W = this->width(), H = this->height();
    switch (FPosition) {
      case elpAbove:
        FLabel->move(X, Y - LH - FSpacing);
        break;
      case elpBelow:
        FLabel->move(X, Y + H + FSpacing);
        break;
      case elpLeft:
        FLabel->move(X - LW - FSpacing, Y + (H - LH) / 2);
        break;
      case elpRight:
        FLabel->move(X + W + FSpacing, Y + (H - LH) / 2);
        break;
    }
  }

 protected:
  bool event(QEvent* Event) override {
    const bool Result = TEdit::event(Event);
    if (!FLabel) return Result;
    switch (Event->type()) {
      case QEvent::ParentChange:
        FLabel->setParent(this->parentWidget());
        FLabel->setVisible(!this->isHidden());
        Place();
        break;
      case QEvent::Move:
      case QEvent::Resize:
        Place();
        break;
      case QEvent::Show:
      case QEvent::Hide:
        // A hidden widget's moves arrive only when it is shown.
        FLabel->setVisible(!this->isHidden());
        Place();
        break;
      case QEvent::EnabledChange:
        FLabel->setEnabled(this->isEnabled());
        break;
      case QEvent::FontChange:
        FLabel->setFont(this->font());
        Place();
        break;
      default:
        break;
    }
    return Result;
  }

 private:
  QPointer<QLabel> FLabel;
  TNVXLabelPosition FPosition = elpLeft;
  int FSpacing = 3;
};
