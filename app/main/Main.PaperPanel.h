#pragma once
// The paper trail panel of the main window: the trail list and a column of
// its keys beside it. A key click is reported as the key's id, a double click
// on a line as a request to transfer it.

#include <QFrame>
#include <array>

#include "NVX.Calculator.Keys.h"

class TKeyButton;
class TPaperTrailList;

class TPaperPanel : public QFrame {
  Q_OBJECT
 public:
  explicit TPaperPanel(QWidget* Parent = nullptr);

  TPaperTrailList* List() const { return FList; }
  // The button of a key; null for keys that are not on this panel.
  TKeyButton* Key(TNVXKey Id) const;

  // Places the list (at most ListHeight high) and the keys in a panel of the
  // given size.
  void Arrange(int Width, int Height, int ListHeight);

 signals:
  void KeyClicked(TNVXKey Id);
  // Any mouse press on a key (the keypad takes the focus back).
  void KeyTouched();
  void LineDoubleClicked();

 private:
  TPaperTrailList* FList = nullptr;
  std::array<TKeyButton*, 5> FKeys{};
};
