/*
 * Builds the paper panel: the trail list beside a column of five keys made from the key table in
 * PaperKeys order. Key clicks pass on as key ids, any press as KeyTouched, and a double click on a
 * line as LineDoubleClicked; Arrange places it all once the window knows the panel's size.
 */
#include "Main.PaperPanel.h"

#include "Main.KeyButton.h"
#include "Main.PaperTrail.h"
#include "Platform.Help.h"
#include "Platform.Hints.h"

namespace {
// The order is the column's order, top down, and the position in FKeys that Key looks up.
constexpr std::array<TNVXKey, 5> PaperKeys = {TNVXKey::ClearPaper, TNVXKey::CopySel,
                                              TNVXKey::CopyAll, TNVXKey::Transfer, TNVXKey::Save};
}  // namespace

TPaperPanel::TPaperPanel(QWidget* Parent) : QFrame(Parent) {
  setObjectName(QStringLiteral("PaperPanel"));
  SetHelpTopic(this, htPaperTrail);
  FList = new TPaperTrailList(this);
  FList->setObjectName(QStringLiteral("PaperTrailLB"));
  ApplyHint(FList, QStringLiteral("<b>Paper Trail</b>."));
  FList->setFocusPolicy(Qt::ClickFocus);
  connect(FList, &TPaperTrailList::DoubleClicked, this, [this](int) { emit LineDoubleClicked(); });

  for (std::size_t I = 0; I < PaperKeys.size(); ++I) {
    const TNVXKey Id = PaperKeys[I];
    const TNVXKeyDef& Def = KeyDef(Id);
    auto* Button = new TKeyButton(this);
    Button->setObjectName(QString::fromLatin1(Def.Name));
    Button->SetPicture(Def.Picture(tsPlain));
    Button->SetHint(Def.Hint(tsPlain));
    connect(Button, &TKeyButton::Pressed, this, &TPaperPanel::KeyTouched);
    connect(Button, &QToolButton::clicked, this, [this, Id] { emit KeyClicked(Id); });
    FKeys[I] = Button;
  }
}

TKeyButton* TPaperPanel::Key(TNVXKey Id) const {
  for (std::size_t I = 0; I < PaperKeys.size(); ++I)
    if (PaperKeys[I] == Id) return FKeys[I];
  return nullptr;
}

void TPaperPanel::Arrange(int Width, int Height, int ListHeight) {
  // Leaves room for the key column with 4 pixels left of the list, 2 between and 4 at the right:
  // the keys start at Width - PaperW - 4 and end 4 pixels short of Width.
  const int ListWidth = Width - (KeySize::PaperW + 10);
  FList->setGeometry(4, 4, ListWidth, qMin(ListHeight, qMax(0, Height - 6)));
  const int ButtonsLeft = 4 + ListWidth + 2;
  int Top = 4;
  for (TKeyButton* Button : FKeys) {
    Button->setGeometry(ButtonsLeft, Top, KeySize::PaperW, KeySize::H);
    Top += KeySize::H;
  }
}
