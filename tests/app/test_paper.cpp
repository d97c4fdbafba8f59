// The paper trail panel: fillers, clearing, copying, transfer and saving.

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>

#include "AppTest.h"
#include "General.DS.h"
#include "General.Preferences.h"
#include "Main.KeyButton.h"
#include "Main.PaperTrail.h"
#include "NVX.Calculator.h"
#include "NVX.Exceptions.h"

namespace {

class Paper : public AppTest {
 protected:
  // What a user does in the dialog: go to the folder and type the name.
  static void ChooseFile(QFileDialog* Dialog, const QString& Path) {
    // This helper relies on the widget-based file dialog, whose file name field is a QLineEdit
    // named fileNameEdit.
    const QFileInfo Info(Path);
    Dialog->setDirectory(Info.absolutePath());
    Dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(Info.fileName());
  }
  // An unused tape line is an empty string, and N of them make an untouched tape.
  QStringList Fillers(int N) const { return QStringList(N, QString()); }
};

TEST_F(Paper, StartsWithFillersStatusLinesAndDivider) {
  const QStringList L = Lines();
  // For example, with PaperLines 12 the tape is 9 fillers, the two status lines and the divider.
  const int N = Preferences().PaperLines;
  ASSERT_EQ(L.size(), N);
  // Three real lines took the place of three fillers.
  EXPECT_EQ(L.mid(0, N - 3), Fillers(N - 3));
  EXPECT_EQ(L.at(N - 3), QStringLiteral("Precedence is ON"));
  EXPECT_EQ(L.at(N - 2), QStringLiteral("Prefix Functions are ON"));
  EXPECT_FALSE(L.at(N - 1).isEmpty());
  // Copy All gives the same, each line ended as text lines end here.
  Press(Qt::Key_F4);
  // Copy All ends every line, fillers included, with '\n', so the text copied also ends with one.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), L.join(QLatin1Char('\n')) + '\n');
}

TEST_F(Paper, FillersScrollAwayThenTheListGrows) {
  Press(Qt::Key_F2);
  const int N = Preferences().PaperLines;
  // F2 resets the tape to exactly PaperLines fillers.
  ASSERT_EQ(Lines(), Fillers(N));
  Form().AddPaperLine(QStringLiteral("first"));
  // Adding a line to a full tape scrolls one filler off the top, so the size stays N and the
  // selection moves to the new last line, N - 1.
  EXPECT_EQ(Lines().size(), N);
  EXPECT_EQ(LastLine(), QStringLiteral("first"));
  EXPECT_EQ(Form().PaperTrailLB()->ItemIndex(), N - 1);
  // Together with "first", these N - 1 lines replace every filler. With N 12, the lines are
  // "first" and then 1 to 11.
  for (int I = 1; I < N; ++I) Form().AddPaperLine(QString::number(I));
  EXPECT_FALSE(Lines().contains(QString()));
  Form().AddPaperLine(QStringLiteral("more"));
  // Once no filler is left, each new line makes the list longer instead of scrolling.
  EXPECT_EQ(Lines().size(), N + 1);
  EXPECT_EQ(Lines().constFirst(), QStringLiteral("first"));
}

TEST_F(Paper, AnEmptyLineAtTheTopIsRemovedByTheNextLine) {
  Press(Qt::Key_F2);
  const int N = Preferences().PaperLines;
  for (int I = 0; I < N; ++I) Form().AddPaperLine(QStringLiteral("x"));
  // An empty comment line that reaches the top goes with the next line.
  Form().PaperTrailLB()->ClearLines(0);
  Form().AddPaperLine(QString());
  Form().AddPaperLine(QStringLiteral("after"));
  EXPECT_EQ(Lines(), QStringList{QStringLiteral("after")});
}

TEST_F(Paper, ClearPaperAllClearsButKeepsTheExpression) {
  Type(QStringLiteral("5+6"));
  Engine().SetMemory(3);
  Click("ClearPaperBtn");
  // The clear refills the tape and zeroes the display, but the equation and the memory stay.
  EXPECT_EQ(Lines(), Fillers(Preferences().PaperLines));
  EXPECT_EQ(Display(), QStringLiteral("0 "));
  EXPECT_EQ(Form().Equation(), QStringLiteral("5+6"));
  EXPECT_EQ(Engine().Memory(), 3.0L);
  // With "AC Memory" the memory goes too.
  Preferences().ACMemory = true;
  // F2 performs the same clear; with ACMemory on, it also zeroes the memory.
  Press(Qt::Key_F2);
  EXPECT_EQ(Engine().Memory(), 0.0L);
}

TEST_F(Paper, EngineLinesArriveUnlessPaused) {
  Press(Qt::Key_F2);
  Type(QStringLiteral("7+8="));
  EXPECT_EQ(LastLine(), QStringLiteral("15"));
  const QStringList Before = Lines();
  Form().SetPauseTrail(true);
  Type(QStringLiteral("1+1="));
  Form().SetPauseTrail(false);
  // Nothing typed while the trail was paused reaches the tape, not even the 2.
  EXPECT_EQ(Lines(), Before);
}

TEST_F(Paper, CopyLineOnlyWithASelection) {
  QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
  // An index of -1 means no line is selected, so F3 must leave the clipboard untouched.
  Form().PaperTrailLB()->SetItemIndex(-1);
  Press(Qt::Key_F3);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
  Form().AddPaperLine(QStringLiteral("12.5 +"));
  Click("CopySelBtn");
  // The line just added is selected, because adding moves the selection to the last line.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("12.5 +"));
}

TEST_F(Paper, TransferReadsTheSelectedLine) {
  // Each case gives a tape line and the value expected from reading it. Thousands separators and a
  // trailing operator are ignored, parentheses make the number negative, and a line with no number
  // gives 0. The equation shows the value with four decimals, so 1234.5 becomes "1234.5000".
  const struct {
    const char* Line;
    Extended Value;
    const char* Fixed;
  } Cases[] = {{"1,234.5 +", 1234.5L, "1234.5000"},
               {"(12)", -12.0L, "-12.0000"},
               {"Precedence is ON", 0.0L, "0.0000"},
               {"", 0.0L, "0.0000"}};
  for (const auto& C : Cases) {
    Type(QStringLiteral("A"));
    // The tape becomes just the case line followed by "other", and index 0 selects the case line.
    Form().PaperTrailLB()->ClearLines(0);
    Form().AddPaperLine(QString::fromLatin1(C.Line));
    Form().AddPaperLine(QStringLiteral("other"));
    Form().PaperTrailLB()->SetItemIndex(0);
    if (!*C.Line) {
      // A filler line: the selected line is blank.
      Form().PaperTrailLB()->ClearLines(3);
      Form().PaperTrailLB()->SetItemIndex(1);
    }
    Press(Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(Engine().AsFloat(), C.Value) << C.Line;
    EXPECT_EQ(Form().Equation(), QString::fromLatin1(C.Fixed)) << C.Line;
    // Every transfer, including one that reads 0, writes the "Transfer from Paper Trail" note to
    // the tape.
    EXPECT_TRUE(Lines().contains(QStringLiteral("Transfer from Paper Trail"))) << C.Line;
  }
}

TEST_F(Paper, TransferWithoutSelectionDoesNothingAndDoubleClickTransfers) {
  Form().PaperTrailLB()->SetItemIndex(-1);
  const QStringList Before = Lines();
  Click("TransferBtn");
  // With no selection, the Transfer button neither writes to the tape nor starts an equation.
  EXPECT_EQ(Lines(), Before);
  EXPECT_EQ(Form().Equation(), QString());

  Form().AddPaperLine(QStringLiteral("42"));
  TPaperTrailList* List = Form().PaperTrailLB();
  // The row's rectangle must be valid so that the clicks below land on the "42" line.
  const QRect Box = List->ItemRect(List->Count() - 1);
  ASSERT_TRUE(Box.isValid());
  // The first click selects the row, and the double click on the same point transfers it.
  QTest::mouseClick(List->viewport(), Qt::LeftButton, Qt::NoModifier, Box.center());
  QTest::mouseDClick(List->viewport(), Qt::LeftButton, Qt::NoModifier, Box.center());
  EXPECT_EQ(Engine().AsFloat(), 42.0L);
  EXPECT_EQ(Form().Equation(), QStringLiteral("42.0000"));
}

TEST_F(Paper, SaveOffersTheDefaultNameAndFolderAndWritesPlainLines) {
  Form().AddPaperLine(QStringLiteral("1 +"));
  Form().AddPaperLine(QStringLiteral("2"));
  const QString Target = FFolders.Root.path() + QStringLiteral("/saved.txt");
  QString OfferedDir, OfferedName;
  OnNextModal([&](QWidget* Modal) {
    auto* Dialog = qobject_cast<QFileDialog*>(Modal);
    ASSERT_NE(Dialog, nullptr);
    OfferedDir = Dialog->directory().absolutePath();
    OfferedName = Dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
    ChooseFile(Dialog, Target);
    // Enter in the dialog saves; it does not click Equals.
    QTest::keyClick(Dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), Qt::Key_Return);
  });
  Press(Qt::Key_S, Qt::ControlModifier);
  // An empty result history shows that the Enter pressed in the dialog did not reach the
  // calculator's Equals.
  EXPECT_TRUE(GeneralData().ResultHistory.empty());
  EXPECT_EQ(OfferedName, QStringLiteral("abacant-papertrail.txt"));
  EXPECT_EQ(
      QDir(OfferedDir).absolutePath(),
      QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).absolutePath());
  QFile File(Target);
  ASSERT_TRUE(File.open(QIODevice::ReadOnly));
  QByteArray Expected;
  // The file must hold every tape line, fillers included, each as UTF-8 followed by '\n'.
  for (const QString& Line : Lines()) Expected += Line.toUtf8() + '\n';
  EXPECT_EQ(File.readAll(), Expected);
}

TEST_F(Paper, SaveToAnUnwritableFolderShowsAnErrorAndKeepsTheTape) {
  // A folder nobody may create files in, whatever rights the tests run with.
  const QString Target = QStringLiteral("/sys/trail.txt");
  Form().AddPaperLine(QStringLiteral("keep me"));
  const QStringList Before = Lines();
  QString Header, Body;
  OnNextModal([&](QWidget* Modal) {
    auto* Dialog = qobject_cast<QFileDialog*>(Modal);
    ASSERT_NE(Dialog, nullptr);
    ChooseFile(Dialog, Target);
    // The handler for the error box is queued inside the dialog handler, before accept, because
    // accepting starts the save that opens that box.
    OnNextModal([&](QWidget* Box) {
      Header = Box->findChild<QLabel*>(QStringLiteral("HeaderLbl"))->text();
      Body = Box->findChild<QLabel*>(QStringLiteral("BodyLbl"))->text();
      Box->close();
    });
    static_cast<QDialog*>(Dialog)->accept();
  });
  Click("SaveBtn");
  EXPECT_EQ(Header, QStringLiteral("Error"));
  EXPECT_TRUE(Body.contains(QStringLiteral("could not be saved"))) << Body.toStdString();
  EXPECT_TRUE(Body.contains(QStringLiteral("trail.txt")));
  // The failed save leaves the tape exactly as it was.
  EXPECT_EQ(Lines(), Before);
  // The program goes on.
  Type(QStringLiteral("2+2="));
  EXPECT_EQ(Display(), QStringLiteral("4 "));
}

TEST_F(Paper, SavePaperTrailReportsAMissingFolder) {
  // SavePaperTrail is called directly here, so the failure reaches the test as an Exception and
  // shows no box.
  EXPECT_THROW(TMainForm::SavePaperTrail(FFolders.Root.path() + QStringLiteral("/no/such/x.txt"),
                                         {QStringLiteral("a")}),
               Exception);
}

TEST_F(Paper, LayoutFollowsPaperLinesAndFont) {
  Preferences().PaperFontSize = 9;
  Preferences().PaperLines = 12;
  Form().UpdatePreferences();
  const int Item = Form().PaperTrailLB()->ItemHeight();
  const int Pixels = QFontInfo(Form().PaperTrailLB()->font()).pixelSize();
  // The row height is one and a half times the font's pixel size, rounded down: 13 pixels give 13
  // + 6 = 19.
  EXPECT_EQ(Item, Pixels + Pixels / 2);
  // The panel fits twelve rows, half a row and 6 pixels. With 19-pixel rows that is 228 + 9 + 6 =
  // 243.
  EXPECT_EQ(Form().PaperPanel()->height(), Item * 12 + Item / 2 + 6);
  EXPECT_EQ(Form().width(), 35 * 8 + 8);
  // The window is at least the paper panel plus 310 pixels: 240 + 56 + 14.
  EXPECT_GE(Form().height(), Form().PaperPanel()->height() + 30 * 8 + 28 * 2 + 14);
  EXPECT_EQ(Form().height(), Form().PaperPanel()->height() + Form().MainPanel()->height());
  // Far too many lines for the screen: the window stays within it.
  Preferences().PaperLines = 100;
  Form().UpdatePreferences();
  // With 100 lines the computed height would overflow the screen, so the window's frame must fit
  // the screen's available height.
  EXPECT_LE(Form().frameGeometry().height(), Form().screen()->availableGeometry().height());
}

}  // namespace

namespace {

class KeptPaper : public AppTest {
 protected:
  // The lines of the tape a new start writes itself.
  static int StartLines() { return 3; }
};

TEST_F(KeptPaper, TheTapeComesBackAboveTheStartupLines) {
  Type(QStringLiteral("2+3="));
  Form().AddPaperLine(QStringLiteral("a note"));
  const QStringList Before = Lines();
  QStringList Real = Before;
  // The fillers are dropped; Real keeps the old start's lines, the calculation's lines and the
  // note, in order.
  Real.removeAll(QString());
  Restart();
  const QStringList After = Lines();
  // The old tape's real lines, then this start's status lines and divider.
  ASSERT_EQ(After.size(), Real.size() + StartLines());
  EXPECT_EQ(After.mid(0, Real.size()), Real);
  // The new start's three lines must equal the old start's lines, which come first among Before's
  // real lines.
  EXPECT_EQ(After.mid(Real.size()), Before.mid(Before.size() - Real.size(), StartLines()));
  EXPECT_EQ(Form().PaperTrailLB()->ItemIndex(), After.size() - 1);
  // A second restart keeps both starts.
  Restart();
  // After the second restart, the whole first restored tape stays as a prefix, followed by this
  // start's lines.
  EXPECT_EQ(Lines().mid(0, After.size()), After);
}

TEST_F(KeptPaper, ClearPaperEmptiesTheKeptTape) {
  Type(QStringLiteral("7*6="));
  Press(Qt::Key_F2);
  Form().AddPaperLine(QStringLiteral("after the clear"));
  Restart();
  QStringList Real = Lines();
  Real.removeAll(QString());
  // F2 also clears the kept copy, so the 42 computed before it is not restored, and the later note
  // becomes the first real line.
  EXPECT_FALSE(Real.contains(QStringLiteral("42")));
  EXPECT_EQ(Real.indexOf(QStringLiteral("after the clear")), 0);
}

TEST_F(KeptPaper, SwitchedOffEveryStartIsANewTape) {
  Preferences().KeepPaperTrail = false;
  Type(QStringLiteral("7*6="));
  Restart();
  EXPECT_FALSE(Preferences().KeepPaperTrail);
  // With keeping off, the tape is back to PaperLines lines: fillers first, then the three start
  // lines.
  EXPECT_EQ(Lines().size(), Preferences().PaperLines);
  EXPECT_EQ(Lines().mid(0, Preferences().PaperLines - StartLines()),
            QStringList(Preferences().PaperLines - StartLines(), QString()));
}

}  // namespace

namespace {

// Adding many lines at once gives the tape that adding them one by one gives.
TEST(PaperTrailList, AddLinesIsAddLineRepeated) {
  const QStringList Empty2 = {QString(), QString()};
  const struct {
    QStringList Start, Added;
  } Cases[] = {
      {QStringList(5, QString()), {QStringLiteral("a"), QStringLiteral("b")}},
      {QStringList(2, QString()),
       {QStringLiteral("a"), QString(), QStringLiteral("b"), QStringLiteral("c")}},
      {{QStringLiteral("x")}, Empty2},
      {{}, {QString(), QString(), QStringLiteral("z")}},
      {Empty2, {}},
  };
  // Each case builds two equal tapes, then adds the same lines one at a time to the first and all
  // at once to the second.
  for (const auto& C : Cases) {
    TPaperTrailList One, Many;
    for (TPaperTrailList* L : {&One, &Many}) {
      L->ClearLines(0);
      for (const QString& S : C.Start) L->AddLine(S);
      // A start that begins with an empty line is rebuilt as that many fillers by ClearLines.
      // Otherwise the start lines stay as they were added.
      if (C.Start.size() && C.Start.constFirst().isEmpty()) L->ClearLines(int(C.Start.size()));
    }
    for (const QString& S : C.Added) One.AddLine(S);
    Many.AddLines(C.Added);
    EXPECT_EQ(Many.Lines(), One.Lines()) << C.Added.join('|').toStdString();
    // The selected row must match as well as the lines.
    EXPECT_EQ(Many.ItemIndex(), One.ItemIndex());
  }
}

}  // namespace
