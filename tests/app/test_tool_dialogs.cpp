// The fractions, hexadecimal, angle and rounding dialogs through their
// entry operations, driven from the keyboard, and the main window's
// commands that open them.

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

#include "AppTest.h"
#include "Dlg.DMS.h"
#include "Dlg.Fractions.h"
#include "Dlg.Hexadecimal.h"
#include "Dlg.Round.h"
#include "General.Preferences.h"
#include "NVX.Calculator.Engine.h"
#include "NVX.Formatters.Numeric.h"
#include "Platform.Help.h"
#include "Platform.HelpWindow.h"

namespace {

// The tool-dialog tests share this fixture. Each test scripts a modal dialog through Drive and
// then opens it with the matching Show*Dialog call.
class ToolDialogTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // Four places, untrimmed: the texts below are written for these.
    FDM->DefFormatter().FloatSettings().SetDecimalPlaces(4);
    FDM->DefFormatter().FloatSettings().SetTrimTrailingZeroes(false);
  }
  // Runs Script on the dialog of type T once it is in front; a script that
  // leaves it open has it cancelled.
  template <class T>
  void Drive(std::function<void(T&)> Script) {
    // Script is captured by value because the handler runs later, when Show*Dialog opens the
    // modal, after Drive has returned.
    OnNextModal([Script](QWidget* Modal) {
      auto* Form = qobject_cast<T*>(Modal);
      ASSERT_NE(Form, nullptr);
      // The script runs only once the dialog is active, so keystrokes go to it.
      EXPECT_TRUE(WaitUntil([Form] { return Form->isActiveWindow(); }));
      Script(*Form);
      // A dialog left open is rejected so the Show* call returns.
      if (Form->isVisible()) Form->reject();
    });
  }
  // Replaces the field's text by typing, as after Tab.
  static void TypeInto(QLineEdit* Edit, const QString& Text) {
    Edit->setFocus(Qt::TabFocusReason);
    Edit->selectAll();
    QTest::keyClicks(Edit, Text);
  }
  static void Key(QWidget* Form, Qt::Key K, Qt::KeyboardModifiers M = Qt::NoModifier) {
    // Keys go to the focused widget, as a real keystroke would; the form itself is the fallback
    // when nothing has focus.
    QTest::keyClick(Form->focusWidget() ? Form->focusWidget() : Form, K, M);
  }
  // Qt's own QTRY macros report to Qt Test, not to the test framework here.
  static bool WaitUntil(const std::function<bool()>& Condition) {
    return QTest::qWaitFor(Condition, 3000);
  }
  // Answers the next error box, keeping its text.
  void CatchErrorBox(QString& Text) {
    // The texts of all labels are concatenated. Text is held by reference and must outlive the
    // box.
    OnNextModal([&Text](QWidget* Box) {
      for (QLabel* L : Box->findChildren<QLabel*>()) Text += L->text();
      Box->close();
    });
  }
};

// --- Fractions ------------------------------------------------------------------

TEST_F(ToolDialogTest, FractionsOpenWithTheValueInAllThreeForms) {
  const struct {
    Extended Value;
    const char* Improper;
    const char* Mixed;
  } Cases[] = {{0.75L, "3/4", "3/4"}, {1.75L, "7/4", "1 3/4"}, {-0.5L, "-1/2", "-1/2"}};
  for (const auto& C : Cases) {
    QString Improper, Mixed, Decimal;
    Drive<TFractionsForm>([&](TFractionsForm& F) {
      Improper = F.ImproperFraction()->text();
      Mixed = F.MixedFraction()->text();
      Decimal = F.DecimalValue()->text();
      EXPECT_EQ(F.windowTitle(), QStringLiteral("Fractions Entry/Edit"));
      EXPECT_EQ(F.focusWidget(), F.DecimalValue());
      EXPECT_EQ(F.DecimalValue()->selectedText(), Decimal);
    });
    Extended V = C.Value;
    QString Text;
    // Drive's script leaves the dialog open, so it is rejected: the call returns false, V is
    // untouched and Text is empty.
    EXPECT_FALSE(ShowFractionsDialog(*FDM, FForm.get(), V, Text));
    EXPECT_EQ(Improper, QString::fromLatin1(C.Improper));
    EXPECT_EQ(Mixed, QString::fromLatin1(C.Mixed));
    EXPECT_EQ(V, C.Value);
    EXPECT_TRUE(Text.isEmpty());
  }
}

TEST_F(ToolDialogTest, MixedFractionTypedAndLeftUpdatesTheOthers) {
  Drive<TFractionsForm>([](TFractionsForm& F) {
    TypeInto(F.MixedFraction(), QStringLiteral("2 1/3"));
    Key(&F, Qt::Key_Tab);
    EXPECT_EQ(F.ImproperFraction()->text(), QStringLiteral("7/3"));
    // 2 1/3 is 7/3, and at four places 2.3333.
    EXPECT_EQ(F.DecimalValue()->text(), QStringLiteral("2.3333"));
  });
  Extended V = 0;
  QString Text;
  // Only the script's checks matter here; the dialog's result is not looked at.
  ShowFractionsDialog(*FDM, FForm.get(), V, Text);
}

TEST_F(ToolDialogTest, ImproperFractionTypedAndConfirmedWithEnterIsReturned) {
  Drive<TFractionsForm>([](TFractionsForm& F) {
    TypeInto(F.ImproperFraction(), QStringLiteral("7/3"));
    Key(&F, Qt::Key_Return);
  });
  Extended V = 0;
  QString Text;
  EXPECT_TRUE(ShowFractionsDialog(*FDM, FForm.get(), V, Text));
  // The returned value is exactly 7/3, and the improper text is handed back too.
  EXPECT_EQ(V, 7.0L / 3.0L);
  EXPECT_EQ(Text, QStringLiteral("7/3"));
}

TEST_F(ToolDialogTest, EveryWayOfCancellingReturnsFalseWithAnEmptyText) {
  const std::function<void(TFractionsForm&)> Ways[] = {
      [](TFractionsForm& F) { Key(&F, Qt::Key_Escape); },
      [](TFractionsForm& F) { F.CancelBtn()->click(); }, [](TFractionsForm& F) { F.close(); }};
  for (const auto& Way : Ways) {
    Drive<TFractionsForm>([&Way](TFractionsForm& F) {
      TypeInto(F.ImproperFraction(), QStringLiteral("9/2"));
      Way(F);
    });
    Extended V = 0.25;
    QString Text = QStringLiteral("old");
    // Every way out returns false and leaves V at 0.25. Text is cleared even though it held "old".
    EXPECT_FALSE(ShowFractionsDialog(*FDM, FForm.get(), V, Text));
    EXPECT_EQ(V, 0.25L);
    EXPECT_TRUE(Text.isEmpty());
  }
}

TEST_F(ToolDialogTest, InvertingZeroReportsTheErrorAndKeepsTheDialog) {
  QString Error;
  Drive<TFractionsForm>([&](TFractionsForm& F) {
    // In the improper field (leaving the decimal field writes its value).
    Key(&F, Qt::Key_Tab);
    EXPECT_EQ(F.focusWidget(), F.ImproperFraction());
    CatchErrorBox(Error);
    Key(&F, Qt::Key_I, Qt::AltModifier);
    EXPECT_TRUE(WaitUntil([&] { return !Error.isEmpty(); }));
    EXPECT_TRUE(WaitUntil([&] { return F.isActiveWindow(); }));
    EXPECT_EQ(F.ImproperFraction()->text(), QStringLiteral("1/0"));
    // Transfer cannot hand 1/0 back: the dialog says so and stays.
    QString Again;
    CatchErrorBox(Again);
    Key(&F, Qt::Key_Return);
    EXPECT_TRUE(WaitUntil([&] { return !Again.isEmpty(); }));
    EXPECT_TRUE(WaitUntil([&] { return F.isActiveWindow(); }));
    // Still usable.
    Key(&F, Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(F.ImproperFraction()->text(), QStringLiteral("0"));
    TypeInto(F.ImproperFraction(), QStringLiteral("6/4"));
    Key(&F, Qt::Key_Tab);
    Key(&F, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(F.ImproperFraction()->text(), QStringLiteral("3/2"));
    Key(&F, Qt::Key_Return);
  });
  Extended V = 0;
  QString Text;
  EXPECT_TRUE(ShowFractionsDialog(*FDM, FForm.get(), V, Text));
  EXPECT_TRUE(Error.contains(QStringLiteral("Division by Zero")));
  EXPECT_EQ(V, 1.5L);
}

TEST_F(ToolDialogTest, ToolbarKeysActOnWhatWasJustTypedIntoTheField) {
  Drive<TFractionsForm>([](TFractionsForm& F) {
    // No Tab between typing and the button: the typing must not be lost.
    TypeInto(F.ImproperFraction(), QStringLiteral("6/4"));
    // The reduce key must use the typed 6/4 even though the field was never left.
    Key(&F, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(F.ImproperFraction()->text(), QStringLiteral("3/2"));
    EXPECT_EQ(F.DecimalValue()->text(), QStringLiteral("1.5000"));
    TypeInto(F.ImproperFraction(), QStringLiteral("2/5"));
    F.findChild<QToolButton*>(QStringLiteral("InvertBtn"))->click();
    EXPECT_EQ(F.ImproperFraction()->text(), QStringLiteral("5/2"));
    // Typing after the button is committed when the field is left.
    TypeInto(F.ImproperFraction(), QStringLiteral("9/4"));
    // 9/4 is typed after the last button, so Return has to commit it: 2.25.
    Key(&F, Qt::Key_Return);
  });
  Extended V = 0;
  QString Text;
  EXPECT_TRUE(ShowFractionsDialog(*FDM, FForm.get(), V, Text));
  EXPECT_EQ(V, 2.25L);
}

TEST_F(ToolDialogTest, ClearZeroesTheNumeratorAndFocusesTheImproperField) {
  Drive<TFractionsForm>([](TFractionsForm& F) {
    Key(&F, Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(F.ImproperFraction()->text(), QStringLiteral("0"));
    // Starting from 0.75, shown as 3/4, Clear keeps the denominator 4 and sets only the numerator
    // to 0.
    EXPECT_EQ(F.ImproperFraction()->AsFraction().Denominator(), 4);
    EXPECT_EQ(F.focusWidget(), F.ImproperFraction());
  });
  Extended V = 0.75;
  QString Text;
  ShowFractionsDialog(*FDM, FForm.get(), V, Text);
}

TEST_F(ToolDialogTest, AValueTooLargeForAFractionIsReportedAndTheDialogIsFreed) {
  Extended V = 1e15L;
  QString Text;
  // A value of 1e15 makes opening the dialog throw EMathError, and no TFractionsForm may be left
  // as a child of the window.
  EXPECT_THROW(ShowFractionsDialog(*FDM, FForm.get(), V, Text), EMathError);
  EXPECT_EQ(FForm->findChild<TFractionsForm*>(), nullptr);
}

// --- Hexadecimal ---------------------------------------------------------------------

TEST_F(ToolDialogTest, HexadecimalOpensWithThePatternInAllThreeForms) {
  const struct {
    Extended Value;
    const char *Hex, *LWord, *Int;
  } Cases[] = {{255.9L, "000000FF", "255", "255"},
               {-1, "FFFFFFFF", "4294967295", "-1"},
               {5e9L, "00000000", "0", "0"},
               {-2147483648.0L, "80000000", "2147483648", "-2147483648"}};
  for (const auto& C : Cases) {
    QStringList Shown;
    Drive<THexadecimalForm>([&](THexadecimalForm& F) {
      EXPECT_EQ(F.windowTitle(), QStringLiteral("Hexadecimal Entry"));
      // Thousands separators of the preferences may group the numbers.
      Shown << F.HexEdit()->text() << QString::number(F.LWordEdit()->AsInt64())
            << QString::number(F.IntEdit()->AsInteger());
    });
    Extended V = C.Value;
    QString Text;
    ShowHexadecimalDialog(*FDM, FForm.get(), V, Text);
    EXPECT_EQ(Shown, QStringList({C.Hex, C.LWord, C.Int}));
  }
}

TEST_F(ToolDialogTest, HexadecimalReturnsTheChosenReading) {
  for (const auto Choice : {THexadecimalForm::rLongWord, THexadecimalForm::rInteger}) {
    Drive<THexadecimalForm>([Choice](THexadecimalForm& F) {
      F.SetReturnValue(Choice);
      Key(&F, Qt::Key_Return);
    });
    Extended V = -1;
    QString Text;
    EXPECT_TRUE(ShowHexadecimalDialog(*FDM, FForm.get(), V, Text));
    EXPECT_EQ(Text, QStringLiteral("FFFFFFFF"));
    // The same FFFFFFFF pattern returns -1 as Integer or 4294967295 as LongWord.
    EXPECT_EQ(V, Choice == THexadecimalForm::rInteger ? -1.0L : 4294967295.0L);
  }
}

TEST_F(ToolDialogTest, HexadecimalFieldsUpdateEachOther) {
  Drive<THexadecimalForm>([](THexadecimalForm& F) {
    TypeInto(F.LWordEdit(), QStringLiteral("4294967296"));
    Key(&F, Qt::Key_Tab);
    // 4294967296 is one more than the largest long word, 2^32 - 1, and is taken as 4294967295.
    EXPECT_EQ(F.LWordEdit()->AsInt64(), 4294967295LL);
    EXPECT_EQ(F.HexEdit()->text(), QStringLiteral("FFFFFFFF"));
    TypeInto(F.HexEdit(), QStringLiteral("ff"));
    Key(&F, Qt::Key_Tab);
    // Hex input is shown upper-case and padded to eight digits.
    EXPECT_EQ(F.HexEdit()->text(), QStringLiteral("000000FF"));
    EXPECT_EQ(F.IntEdit()->AsInteger(), 255);
    TypeInto(F.IntEdit(), QStringLiteral("-2"));
    Key(&F, Qt::Key_Return);
  });
  Extended V = 0;
  QString Text;
  EXPECT_TRUE(ShowHexadecimalDialog(*FDM, FForm.get(), V, Text));
  EXPECT_EQ(Text, QStringLiteral("FFFFFFFE"));
  // -2 is the pattern FFFFFFFE; no reading was chosen, and the value returned is the unsigned
  // 4294967294.
  EXPECT_EQ(V, 4294967294.0L);
}

TEST_F(ToolDialogTest, TabRunsThroughTheFieldsThenTheChoiceThenTheToolbar) {
  QStringList Order;
  Drive<THexadecimalForm>([&](THexadecimalForm& F) {
    for (int I = 0; I < 5; ++I) {
      QWidget* W = F.focusWidget();
      // A control without an object name, such as the reading choice, is recorded by its class
      // name.
      Order << (W->objectName().isEmpty() ? QString::fromLatin1(W->metaObject()->className())
                                          : W->objectName());
      Key(&F, Qt::Key_Tab);
    }
  });
  Extended V = 0;
  QString Text;
  ShowHexadecimalDialog(*FDM, FForm.get(), V, Text);
  ASSERT_EQ(Order.size(), 5);
  EXPECT_EQ(Order.mid(0, 3), QStringList({"HexEdit", "LWordEdit", "IntEdit"}));
  EXPECT_EQ(Order[3], QStringLiteral("QRadioButton"));
  EXPECT_EQ(Order[4], QStringLiteral("ClearBtn"));
}

// --- DMS ---------------------------------------------------------------------------------

TEST_F(ToolDialogTest, DMSOpensWithTheAngleInFourForms) {
  QStringList Shown;
  Drive<TDMSForm>([&](TDMSForm& F) {
    EXPECT_EQ(F.windowTitle(), QStringLiteral("Degree / Minute / Second Entry"));
    Shown << F.DMSEdit()->text() << F.DMEdit()->text() << F.Degrees()->text()
          << F.Radians()->text();
  });
  Extended V = 12.5;
  QString Text;
  ShowDMSDialog(*FDM, FForm.get(), V, Text);
  // 12.5° is 12°30', and 12.5 × π / 180 ≈ 0.2182 rad.
  EXPECT_EQ(Shown, QStringList({QString::fromUtf8("12\u00B0 30' 0.0000\""),
                                QString::fromUtf8("12\u00B0 30.0000'"),
                                QString::fromUtf8("12.5000\u00B0"), QStringLiteral("0.2182")}));
}

TEST_F(ToolDialogTest, DMSTypedAndConfirmedReturnsDegreesOrRadians) {
  for (const auto Choice : {TDMSForm::rDegrees, TDMSForm::rRadians}) {
    Drive<TDMSForm>([Choice](TDMSForm& F) {
      F.SetReturnValue(Choice);
      TypeInto(F.DMSEdit(), QStringLiteral("12 30 15"));
      Key(&F, Qt::Key_Return);
    });
    Extended V = 0;
    QString Text;
    EXPECT_TRUE(ShowDMSDialog(*FDM, FForm.get(), V, Text));
    if (Choice == TDMSForm::rDegrees) {
      // 12 + 30/60 + 15/3600 = 12.504166…°, which is 0.218238 rad when Radians is chosen. The text
      // is then marked "(R)".
      EXPECT_NEAR(double(V), 12.50416666666, 1e-10);
      EXPECT_FALSE(Text.endsWith(QStringLiteral("(R)")));
    } else {
      EXPECT_NEAR(double(V), 0.218238, 1e-6);
      EXPECT_TRUE(Text.endsWith(QStringLiteral("(R)")));
    }
  }
}

TEST_F(ToolDialogTest, RadiansTypedIntoTheirFieldMoveTheAngle) {
  QString Shown;
  Drive<TDMSForm>([&](TDMSForm& F) {
    TypeInto(F.Radians(), QStringLiteral("1"));
    Key(&F, Qt::Key_Tab);
    Shown = F.DMSEdit()->text();
  });
  Extended V = 0;
  QString Text;
  ShowDMSDialog(*FDM, FForm.get(), V, Text);
  // 1 rad is 57.2957795°, which is 57°17'44.8062".
  EXPECT_EQ(Shown, QString::fromUtf8("57\u00B0 17' 44.8062\""));
}

TEST_F(ToolDialogTest, DMSShowsANegativeAngleUnderOneDegreeWithItsSign) {
  FDM->DefFormatter().FloatSettings().SetTrimTrailingZeroes(true);
  QString Shown;
  Drive<TDMSForm>([&](TDMSForm& F) { Shown = F.DMSEdit()->text(); });
  Extended V = -0.5;
  QString Text;
  ShowDMSDialog(*FDM, FForm.get(), V, Text);
  // The degree part of -0.5 is 0, yet the minus sign is still shown; with trimming on, the seconds
  // read 0.
  EXPECT_EQ(Shown, QString::fromUtf8("-0\u00B0 30' 0\""));
}

// --- Round ---------------------------------------------------------------------------------

TEST_F(ToolDialogTest, RoundPreviewsAndReturnsThePlaces) {
  const struct {
    const char* Places;
    const char* Preview;
    int Returned;
  } Cases[] = {{"2", "123.46", 2},
               {"-2", "100", -2},
               {"99", "123.456000000000000000", 18},
               {"-99", "0", -18}};
  for (const auto& C : Cases) {
    QString Preview;
    Drive<TRoundForm>([&](TRoundForm& F) {
      EXPECT_EQ(F.windowTitle(), QStringLiteral("Round Entry"));
      EXPECT_EQ(F.focusWidget(), F.FloatEdit());
      TypeInto(F.RoundSE(), QString::fromLatin1(C.Places));
      Key(&F, Qt::Key_Tab);
      Preview = F.RoundEdit()->text();
      Key(&F, Qt::Key_Return);
    });
    Extended V = 123.456L;
    // Places starts at 77 so the test sees that it is overwritten.
    int Places = 77;
    EXPECT_TRUE(ShowRoundDialog(*FDM, FForm.get(), V, Places));
    EXPECT_EQ(Places, C.Returned);
    EXPECT_EQ(Preview, QString::fromLatin1(C.Preview)) << C.Places;
    if (C.Returned >= 0) {
      EXPECT_EQ(V, 123.456L);
    }
  }
}

TEST_F(ToolDialogTest, RoundArrowsUpdateThePreviewAndCancelGivesNoPlaces) {
  Drive<TRoundForm>([](TRoundForm& F) {
    EXPECT_EQ(F.RoundSE()->AsInteger(), 4);
    // The box opens at 4 places, and two clicks down give 2, so -150.456 previews as -150.46.
    F.RoundSE()->DownButton()->click();
    F.RoundSE()->DownButton()->click();
    EXPECT_EQ(F.RoundEdit()->text(), QStringLiteral("-150.46"));
    Key(&F, Qt::Key_Escape);
  });
  Extended V = -150.456L;
  int Places = 5;
  EXPECT_FALSE(ShowRoundDialog(*FDM, FForm.get(), V, Places));
  // Cancel returns false and sets Places to 0 instead of leaving the 5 that was passed in.
  EXPECT_EQ(Places, 0);
}

// --- Help -----------------------------------------------------------------------------------

QUrl ShownHelpPage() {
  // The page of the first visible help window, or an empty URL when none is open.
  for (QWidget* W : QApplication::topLevelWidgets())
    if (auto* Help = qobject_cast<THelpWindow*>(W); Help && Help->isVisible())
      return Help->CurrentPage();
  return {};
}

TEST_F(ToolDialogTest, F1AndTheHelpButtonOpenEachDialogsOwnTopic) {
  for (const int Topic : {htFractions, htHexadecimal, htDMS, htRound}) {
    EXPECT_TRUE(HasHelpTopic(Topic)) << Topic;
    // Each topic's page is ProgramDataFolder()/help/<topic number>.html.
    EXPECT_EQ(HelpTopicUrl(Topic), QUrl::fromLocalFile(ProgramDataFolder() +
                                                       QStringLiteral("/help/%1.html").arg(Topic)));
  }
  auto Check = [this](int Topic) {
    // One script serves all four forms because each is passed in as a TToolDialog.
    return [this, Topic](TToolDialog& D) {
      Key(&D, Qt::Key_F1);
      EXPECT_EQ(ShownHelpPage(), HelpTopicUrl(Topic));
      // The help windows opened by F1 are closed before the button is tried, so the second check
      // sees a page the button opened and not one left over.
      for (QWidget* W : QApplication::topLevelWidgets())
        if (qobject_cast<THelpWindow*>(W)) W->close();
      D.HelpBtn()->click();
      EXPECT_EQ(ShownHelpPage(), HelpTopicUrl(Topic));
    };
  };
  Extended V = 1;
  QString Text;
  int Places = 0;
  Drive<TFractionsForm>(Check(htFractions));
  ShowFractionsDialog(*FDM, FForm.get(), V, Text);
  Drive<THexadecimalForm>(Check(htHexadecimal));
  ShowHexadecimalDialog(*FDM, FForm.get(), V, Text);
  Drive<TDMSForm>(Check(htDMS));
  ShowDMSDialog(*FDM, FForm.get(), V, Text);
  Drive<TRoundForm>(Check(htRound));
  ShowRoundDialog(*FDM, FForm.get(), V, Places);
}

// --- Main window commands --------------------------------------------------------------------

TEST_F(ToolDialogTest, FractionsCommandWritesTheTrailAndEntersTheValue) {
  Type(QStringLiteral("0.75"));
  Drive<TFractionsForm>([](TFractionsForm& F) { Key(&F, Qt::Key_Return); });
  Item("FractionsItem")->trigger();
  // The command writes a "Fraction:" line to the tape, enters 0.75 into the engine and appends it
  // in the equation's four-place format.
  EXPECT_TRUE(Lines().contains(QStringLiteral("Fraction: 3/4")));
  EXPECT_EQ(Engine().AsFloat(), 0.75L);
  EXPECT_TRUE(Form().Equation().endsWith(QStringLiteral("0.7500")));
}

TEST_F(ToolDialogTest, CancelledCommandChangesNothing) {
  Type(QStringLiteral("5"));
  const QStringList Before = Lines();
  const QString Equation = Form().Equation();
  // Cancelling through the menu command must leave the tape lines and the equation exactly as they
  // were.
  Drive<THexadecimalForm>([](THexadecimalForm& F) { Key(&F, Qt::Key_Escape); });
  Item("HexadecimalItem")->trigger();
  EXPECT_EQ(Lines(), Before);
  EXPECT_EQ(Form().Equation(), Equation);
}

TEST_F(ToolDialogTest, AltDOpensTheAngleDialog) {
  Type(QStringLiteral("12.5"));
  Drive<TDMSForm>([](TDMSForm& F) { Key(&F, Qt::Key_Return); });
  // Alt+D opens the angle dialog, and Return hands 12.5 back with a "DMS:" tape line.
  Press(Qt::Key_D, Qt::AltModifier);
  EXPECT_TRUE(Lines().contains(QString::fromUtf8("DMS: 12\u00B0 30' 0.0000\"")));
  EXPECT_EQ(Engine().AsFloat(), 12.5L);
}

TEST_F(ToolDialogTest, HexadecimalCommandWritesItsLine) {
  Type(QStringLiteral("255"));
  Drive<THexadecimalForm>([](THexadecimalForm& F) { Key(&F, Qt::Key_Return); });
  Item("HexadecimalItem")->trigger();
  // 255 is entered as a hex line padded to eight digits.
  EXPECT_TRUE(Lines().contains(QStringLiteral("Hex: 000000FF")));
  EXPECT_EQ(Engine().AsFloat(), 255);
}

TEST_F(ToolDialogTest, RoundCommandRoundsInTheEngineAndKeepsThePlaces) {
  Type(QStringLiteral("123.456"));
  Drive<TRoundForm>([](TRoundForm& F) {
    TypeInto(F.RoundSE(), QStringLiteral("-2"));
    Key(&F, Qt::Key_Return);
  });
  Item("RoundItem")->trigger();
  // -2 places round 123.456 to 100 in the engine, and the window keeps -2 for the next use.
  EXPECT_EQ(Engine().AsFloat(), 100);
  EXPECT_EQ(Form().RoundDP(), -2);
}

TEST_F(ToolDialogTest, FunctionsMenuListsTheEntriesAfterASeparator) {
  QStringList Captions;
  // Separators are recorded as "-" so the position of the first one can be found.
  for (QAction* A : Form().FnsPM()->actions()) Captions << (A->isSeparator() ? "-" : A->text());
  const qsizetype At = Captions.indexOf(QStringLiteral("-"));
  ASSERT_GE(At, 0);
  // The captions keep their '&' accelerator marks.
  EXPECT_EQ(Captions.mid(At, 4),
            QStringList({"-", "Fract&ions", "&Hexadecimal", "&Round to N Places..."}));
}

}  // namespace
