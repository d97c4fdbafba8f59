// The result history drop-down, copy, copy memory and paste.

#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>

#include "AppTest.h"
#include "General.DS.h"
#include "Main.KeyButton.h"
#include "NVX.Calculator.h"

namespace {

class HistoryAndClipboard : public AppTest {
 protected:
  // Captions of the history menu in order, with each separator shown as "-".
  QStringList MenuCaptions() const {
    QStringList Captions;
    for (QAction* Item : FForm->HistoryPM()->actions())
      Captions << (Item->isSeparator() ? QStringLiteral("-") : Item->text());
    return Captions;
  }
};

TEST_F(HistoryAndClipboard, KeepsTheLastTenNewestFirst) {
  // Eleven results 1000 to 11000, each preceded by the A key, leave ten entries: 1000, the oldest,
  // is dropped and the newest comes first.
  for (int I = 1; I <= 11; ++I) Type(QStringLiteral("A%1+0=").arg(I * 1000));
  const std::vector<Extended>& H = GeneralData().ResultHistory;
  ASSERT_EQ(H.size(), 10u);
  EXPECT_EQ(H.front(), 11000.0L);
  EXPECT_EQ(H.back(), 2000.0L);
  Press(Qt::Key_H, Qt::AltModifier);
  EXPECT_EQ(Form().LastDropDown(), Form().HistoryPM());
  Form().HistoryPM()->close();
  const QStringList Captions = MenuCaptions();
  // Ten numbered entries "&0)" to "&9)", a separator and Clear List make twelve.
  ASSERT_EQ(Captions.size(), 12);
  EXPECT_EQ(Captions.at(0), QStringLiteral("&0) 11,000"));
  EXPECT_EQ(Captions.at(9), QStringLiteral("&9) 2,000"));
  EXPECT_EQ(Captions.at(10), QStringLiteral("-"));
  EXPECT_EQ(Captions.at(11), QStringLiteral("&Clear List"));
}

TEST_F(HistoryAndClipboard, EqualResultsAreAllKept) {
  Type(QStringLiteral("2+2=A4="));
  // Two equal results of 4 are both stored, with no merging of duplicates.
  EXPECT_EQ(GeneralData().ResultHistory, (std::vector<Extended>{4.0L, 4.0L}));
}

TEST_F(HistoryAndClipboard, OnlyResultsEnterTheHistory) {
  const struct {
    const char* Keys;
    std::vector<Extended> History;
  } Cases[] = {
      {"1/0=", {}},
      {"A2+3=", {5.0L}},
      {"A0l=", {5.0L}},  // log of zero
      {"A1-1=", {0.0L, 5.0L}},
  };
  // Cases run in order on the same history: the division by zero and the log of zero add nothing,
  // while 1-1 puts 0 in front of 5.
  for (const auto& C : Cases) {
    Type(QString::fromLatin1(C.Keys));
    EXPECT_EQ(GeneralData().ResultHistory, C.History) << C.Keys;
  }
}

TEST_F(HistoryAndClipboard, ChoosingAnEntryEntersIt) {
  Type(QStringLiteral("1/8=A5="));
  Form().BuildHistoryMenu();
  Type(QStringLiteral("A"));
  // The history is {5, 0.125}, newest first, so the second action enters 0.125.
  Form().HistoryPM()->actions().at(1)->trigger();
  EXPECT_EQ(Engine().AsFloat(), 0.125L);
  EXPECT_EQ(Form().Equation(), QStringLiteral("0.1250"));
}

TEST_F(HistoryAndClipboard, ClearListAsksFirst) {
  Type(QStringLiteral("3="));
  Form().BuildHistoryMenu();
  QAction* Clear = Form().findChild<QAction*>(QStringLiteral("MRUClearItem"));
  ASSERT_NE(Clear, nullptr);
  QString Body;
  OnNextModal([&](QWidget* Box) {
    Body = Box->findChild<QLabel*>(QStringLiteral("BodyLbl"))->text();
    Box->findChild<QPushButton*>(QStringLiteral("CancelBtn"))->click();
  });
  // The first confirmation is cancelled and the single entry stays; the second is answered with
  // Return and the list is emptied.
  Clear->trigger();
  EXPECT_TRUE(Body.contains(QStringLiteral("Do you wish to CLEAR the History List?")));
  EXPECT_EQ(GeneralData().ResultHistory.size(), 1u);
  OnNextModal([](QWidget* Box) { QTest::keyClick(Box, Qt::Key_Return); });
  Clear->trigger();
  EXPECT_TRUE(GeneralData().ResultHistory.empty());
}

TEST_F(HistoryAndClipboard, CopyPutsTheDisplayWithoutItsPadding) {
  Type(QStringLiteral("1234.5"));
  // The display carries a trailing blank of padding, which Copy leaves out of the clipboard.
  ASSERT_EQ(Display(), QStringLiteral("1,234.5 "));
  Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1,234.5"));
  EXPECT_EQ(LastLine(), QStringLiteral("Copy to Clipboard"));
  // Copy then paste enters the displayed value.
  Type(QStringLiteral("A"));
  Press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Engine().AsFloat(), 1234.5L);

  Type(QStringLiteral("A7"));
  // F7 stores 7 in memory and F5 copies the memory, so the clipboard holds "7".
  Press(Qt::Key_F7);
  Press(Qt::Key_F5);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("7"));
  Press(Qt::Key_Insert, Qt::ControlModifier);
  // Ctrl+Insert copies the display, so adding the padding blank back gives the display text.
  EXPECT_EQ(QGuiApplication::clipboard()->text() + ' ', Display());
}

TEST_F(HistoryAndClipboard, PasteEntersANumberAsTheLenientReaderReadsIt) {
  const struct {
    QString Text;
    Extended Value;
  } Cases[] = {
      {QStringLiteral("(1,234.50)"), -1234.5L},
      {QStringLiteral("12%"), 12.0L},
      {QStringLiteral("3e"), 3.0L},
      {QStringLiteral("  42  "), 42.0L},
      {QStringLiteral("0"), 0.0L},
      // Groups of three digits set apart by blanks or thin spaces.
      {QStringLiteral("1 234"), 1234.0L},
      {QStringLiteral("-1\u2009234\u2009567.25"), -1234567.25L},
      {QStringLiteral("12\u202F345"), 12345.0L},
  };
  // Each paste writes "Paste from Clipboard" and then the value; parentheses make (1,234.50)
  // negative, a trailing % or e is ignored and surrounding blanks are trimmed.
  for (const auto& C : Cases) {
    Type(QStringLiteral("A"));
    QGuiApplication::clipboard()->setText(C.Text);
    Press(Qt::Key_Insert, Qt::ShiftModifier);
    const QStringList L = Lines();
    ASSERT_GE(L.size(), 2);
    EXPECT_EQ(L.at(L.size() - 2), QStringLiteral("Paste from Clipboard")) << C.Text.toStdString();
    EXPECT_EQ(Engine().AsFloat(), C.Value) << C.Text.toStdString();
    // The equation holds the pasted value in the form's fixed format, not the clipboard text.
    EXPECT_EQ(Form().Equation(), Form().FixedText(Engine().AsFloat()));
  }
  // A number beyond the range is the overflow error, not 0.
  for (const QString& Text : {QStringLiteral("1e5000"), QStringLiteral("-2 000e4930")}) {
    // 1e5000 and -2000e4930 are both beyond the range of Extended, so the paste ends in the
    // overflow error.
    Type(QStringLiteral("A"));
    QGuiApplication::clipboard()->setText(Text);
    Press(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(Engine().GetLastError(), QStringLiteral("Floating point overflow"));
    EXPECT_EQ(Engine().GetDisplayStr(), QStringLiteral("Error!"));
  }
}

TEST_F(HistoryAndClipboard, PasteEvaluatesAnExpressionWithoutDisturbingThePendingSum) {
  const struct {
    QString Text;
    Extended Value;
  } Cases[] = {
      {QStringLiteral("2+3"), 5.0L},
      {QStringLiteral("2 + 3 * 4"), 14.0L},
      {QStringLiteral("(1+1)^3"), 8.0L},
      {QStringLiteral("1 234 + 1"), 1235.0L},
  };
  for (const auto& C : Cases) {
    // "A100+" leaves a sum pending; the pasted expression is evaluated on its own, and "=" then
    // adds its value to 100.
    Type(QStringLiteral("A100+"));
    QGuiApplication::clipboard()->setText(C.Text);
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Engine().AsFloat(), C.Value) << C.Text.toStdString();
    const QStringList L = Lines();
    // An expression paste writes three lines: the marker, the expression text and its result.
    EXPECT_EQ(L.at(L.size() - 3), QStringLiteral("Paste from Clipboard"));
    EXPECT_EQ(L.at(L.size() - 2), C.Text);
    Type(QStringLiteral("="));
    EXPECT_EQ(Engine().AsFloat(), 100 + C.Value) << C.Text.toStdString();
    EXPECT_EQ(Engine().GetLastError(), QString());
  }
}

TEST_F(HistoryAndClipboard, PasteOfNeitherNumberNorExpressionEntersNothing) {
  const QString Cases[] = {
      QStringLiteral("abc"),
      QStringLiteral("   "),
      QString::fromLatin1("\x01\x02\xff\xfe garbage \x7f", 16),
      QString(1 << 20, QLatin1Char('9')),
      QString(1 << 20, QLatin1Char('x')),
  };
  for (const QString& Text : Cases) {
    Type(QStringLiteral("A7+"));
    const QStringList Before = Lines();
    const QString Equation = Form().Equation();
    // The error is cleared first so that the prefix check sees the message from this paste only.
    Engine().SetLastError(QString());
    QGuiApplication::clipboard()->setText(Text);
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Lines(), Before) << Text.left(20).toStdString();
    EXPECT_EQ(Form().Equation(), Equation);
    EXPECT_TRUE(Engine().GetLastError().startsWith(QStringLiteral("Paste from Clipboard: ")))
        << Engine().GetLastError().toStdString();
    // The pending sum goes on.
    Type(QStringLiteral("2="));
    // The pending 7+ is unaffected, so 2= gives 9.
    EXPECT_EQ(Engine().AsFloat(), 9.0L);
  }
}

TEST_F(HistoryAndClipboard, PasteWithoutTextDoesNothing) {
  auto* Data = new QMimeData;
  Data->setData(QStringLiteral("application/octet-stream"), QByteArray("\x00\x01\x02", 3));
  // Clipboard data with no text, and then an empty clipboard, must leave both the trail and the
  // equation untouched.
  QGuiApplication::clipboard()->setMimeData(Data);
  const QStringList Before = Lines();
  Click("PasteBtn");
  EXPECT_EQ(Lines(), Before);
  EXPECT_EQ(Form().Equation(), QString());
  QGuiApplication::clipboard()->clear();
  Press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Lines(), Before);
}

}  // namespace
