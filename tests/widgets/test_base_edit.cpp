// The behaviour every edit shares: null, commit on leaving, the exit
// handler, keys, colours and the links to formatter and UI settings.

#include <QApplication>
#include <QClipboard>

#include "NVX.Formatters.h"
#include "NVX.VCL.Edits.Labeled.h"
#include "NVX.VCL.Edits.h"
#include "WidgetTest.h"

namespace {

// Each test gets one base edit tied to a settings object that the fixture owns, so a change to the
// input or colour settings reaches the control at once.
class BaseEditTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    FEdit = new TNVXBaseEdit(&Window());
    FEdit->SetUICtrl(&FUI);
    FEdit->show();
  }
  TNVXUICtrl FUI;
  TNVXBaseEdit* FEdit = nullptr;
};

TEST_F(BaseEditTest, CtrlNMakesTheControlNullAndTypingStartsANewValue) {
  FEdit->SetText(QStringLiteral("abc"));
  Enter(FEdit);
  QTest::keyClick(FEdit, Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(FEdit->IsNull());
  // While the edit is null it shows the placeholder, but Text() reports an empty string. The first
  // typed character replaces the placeholder instead of being appended to it.
  EXPECT_EQ(FEdit->text(), QStringLiteral("<empty>"));
  EXPECT_EQ(FEdit->Text(), QString());
  Type(FEdit, QStringLiteral("x"));
  EXPECT_FALSE(FEdit->IsNull());
  EXPECT_EQ(FEdit->text(), QStringLiteral("x"));
}

TEST_F(BaseEditTest, CtrlNIsRefusedOnAReadOnlyControlOrWhenSwitchedOff) {
  FEdit->SetText(QStringLiteral("abc"));
  FEdit->SetReadOnly(true);
  Enter(FEdit);
  QTest::keyClick(FEdit, Qt::Key_N, Qt::ControlModifier);
  EXPECT_FALSE(FEdit->IsNull());
  FEdit->SetReadOnly(false);
  // The edit keeps the focus from Enter, so this second key click tests only the switched-off
  // setting.
  FUI.InputSettings().SetAllowKbdNull(false);
  QTest::keyClick(FEdit, Qt::Key_N, Qt::ControlModifier);
  EXPECT_FALSE(FEdit->IsNull());
}

// DoExit runs the handler. The later loss of focus must not run it again, and the typed change
// still marks the edit as modified.
TEST_F(BaseEditTest, LeavingRunsTheExitHandlerOnceAfterTheCommit) {
  int Exits = 0;
  FEdit->OnExit = [&](TNVXBaseEdit*) { ++Exits; };
  Enter(FEdit);
  Type(FEdit, QStringLiteral("q"));
  FEdit->DoExit();  // what a dialog does before it closes
  Leave();          // the focus then moves: no second exit
  EXPECT_EQ(Exits, 1);
  EXPECT_TRUE(FEdit->isModified());
}

TEST_F(BaseEditTest, EscAsUndoTakesBackTheLastEdit) {
  FUI.InputSettings().SetEscAsUndo(true);
  Enter(FEdit);
  Type(FEdit, QStringLiteral("ab"));
  QTest::keyClick(FEdit, Qt::Key_Escape);
  // This checks only that the text is no longer "ab", not which earlier text came back.
  EXPECT_NE(FEdit->text(), QStringLiteral("ab"));
}

TEST_F(BaseEditTest, EnterAsTabMovesTheFocus) {
  FUI.InputSettings().SetEnterAsTab(true);
  Enter(FEdit);
  QTest::keyClick(FEdit, Qt::Key_Return);
  EXPECT_FALSE(FEdit->hasFocus());
}

TEST_F(BaseEditTest, BackgroundFollowsTheStateInTheSettingsOrder) {
  TNVXColorSettings& C = FUI.ColorSettings();
  // The test expects 0x0000FF to give QColor(255, 0, 0), so the setting holds red in its low byte.
  C.SetNormalColor(0x0000FF);  // red
  FEdit->UpdateColors();
  EXPECT_EQ(FEdit->palette().color(QPalette::Base), QColor(255, 0, 0));
  Enter(FEdit);
  ASSERT_TRUE(FEdit->hasFocus());
  // Once the edit has the focus, the focus colour wins over the normal red.
  EXPECT_EQ(FEdit->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xE0));
  FEdit->SetReadOnly(true);
  // When the edit is both read-only and focused, the read-only colour wins.
  EXPECT_EQ(FEdit->palette().color(QPalette::Base), QColor(0xF0, 0xFF, 0xFF));
  C.SetReadOnlyColor(clNone);  // the rule is skipped: the focus colour shows
  EXPECT_EQ(FEdit->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xE0));
}

TEST_F(BaseEditTest, TextStaysReadableOnTheStateColoursUnderADarkPalette) {
  // A dark desktop: light text on dark fields, while the focus, read-only
  // and hot colours of the settings are light.
  const QPalette Saved = QApplication::palette();
  QPalette Dark = Saved;
  Dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
  Dark.setColor(QPalette::Text, QColor(0xF2, 0xF2, 0xF2));
  QApplication::setPalette(Dark);
  // Text counts as readable when the lightness of the background and the text, each on a 0 to 255
  // scale, differ by more than 128.
  auto Readable = [this] {
    const QColor Back = FEdit->palette().color(QPalette::Base);
    const QColor Text = FEdit->palette().color(QPalette::Text);
    return std::abs(Back.lightness() - Text.lightness()) > 128;
  };
  FEdit->UpdateColors();
  EXPECT_TRUE(Readable()) << "normal";
  Enter(FEdit);
  EXPECT_TRUE(Readable()) << "focused";
  FEdit->SetReadOnly(true);
  EXPECT_TRUE(Readable()) << "read-only";
  // A colour the user chose for the text is theirs.
  FUI.ColorSettings().SetNormalFontColor(0x0000FF);  // red
  FEdit->SetReadOnly(false);
  EXPECT_EQ(FEdit->palette().color(QPalette::Text), QColor(255, 0, 0));
  // EXPECT failures do not return early, so this line always runs and puts the palette back before
  // later tests.
  QApplication::setPalette(Saved);
}

TEST_F(BaseEditTest, ReleasedSettingsLeaveTheControlWithItsOwnColours) {
  auto UI = std::make_unique<TNVXUICtrl>();
  UI->ColorSettings().SetNormalColor(0x0000FF);
  FEdit->SetUICtrl(UI.get());
  // Destroying the settings object must clear the edit's pointer to it and restore the default
  // palette.
  UI.reset();
  EXPECT_EQ(FEdit->UICtrl(), nullptr);
  EXPECT_EQ(FEdit->palette().color(QPalette::Base), QPalette().color(QPalette::Base));
}

TEST_F(BaseEditTest, PastingAMegabyteOfTextDoesNotHang) {
  QApplication::clipboard()->setText(QString(1 << 20, QLatin1Char('7')));
  Enter(FEdit);
  QTest::keyClick(FEdit, Qt::Key_V, Qt::ControlModifier);
  // The pasted text is cut to maxLength. The Leave after it commits what was pasted.
  EXPECT_LE(FEdit->text().size(), FEdit->maxLength());
  Leave();
}

TEST_F(BaseEditTest, LabelFollowsTheEdit) {
  auto* L = new TNVXLabeled<TNVXBaseEdit>(&Window());
  L->SetCaption(QStringLiteral("Value:"));
  L->move(100, 40);
  L->show();
  EXPECT_EQ(L->EditLabel()->parentWidget(), &Window());
  // With the label on the left, its right edge plus the spacing lands on the edit's x of 100.
  EXPECT_EQ(L->EditLabel()->x() + L->EditLabel()->width() + L->LabelSpacing(), 100);
  EXPECT_EQ(L->LeftIncl(), L->EditLabel()->x());
  L->SetLabelPosition(elpAbove);
  // With the label above, its bottom edge plus a 3-pixel gap lands on the edit's y of 40.
  EXPECT_EQ(L->EditLabel()->y() + L->EditLabel()->height() + 3, 40);
  delete L;
}

}  // namespace
