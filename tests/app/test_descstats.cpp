// The statistics dialog's value list and the dialog itself.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "AppTest.h"
#include "Dlg.DescStats.h"
#include "General.Dlg.Msg.h"
#include "NVX.Calculator.Engine.h"
#include "Dlg.DescStats.List.h"
#include "NVX.Formatters.Numeric.h"
#include "NVX.Math.DescStats.h"

namespace {

// A plain gtest fixture with no application; the formatter uses four decimal places for reading
// and writing.
class StatsList : public ::testing::Test {
 protected:
  StatsList() { Formatter.SetDecimalPlaces(4); }
  TNVXFloatFormatter Formatter;
  TNVXDescStats Stats;
};

TEST_F(StatsList, LinesThatAreNotNumbersCountAsZeroAndAreCounted) {
  // Five lines are read: "3", "1,000", "abc", an empty line and "1.5E1".
  const QStringList Lines = StatsListLines(QStringLiteral("3\n1,000\nabc\n\n1.5E1\n"));
  EXPECT_EQ(Lines.size(), 5);  // the final line break adds no line
  // The return value is the count of unreadable lines, here "abc" and the empty one. Both still
  // count as values of zero.
  EXPECT_EQ(ReadStatsList(Lines, Formatter, Stats), 2);
  EXPECT_EQ(Stats.NoValues(), 5);
  EXPECT_TRUE(Stats.Sorted());
  // 3 + 1000 + 0 + 0 + 15 = 1018, and the zeros make the minimum 0.
  EXPECT_EQ(Stats.Sum(), 1018.0L);
  EXPECT_EQ(Stats.Minimum(), 0.0L);
}

TEST_F(StatsList, ReadingAgainReplacesTheValues) {
  ReadStatsList({QStringLiteral("1"), QStringLiteral("2")}, Formatter, Stats);
  // A second read replaces the earlier values instead of adding to them: the count is 1, the mean
  // is 7, and there are no bad lines.
  EXPECT_EQ(ReadStatsList({QStringLiteral("7")}, Formatter, Stats), 0);
  EXPECT_EQ(Stats.NoValues(), 1);
  EXPECT_EQ(Stats.Mean(), 7.0L);
  // An empty list leaves no values at all.
  ReadStatsList({}, Formatter, Stats);
  EXPECT_EQ(Stats.NoValues(), 0);
}

TEST_F(StatsList, WrittenValuesReadBackUnrounded) {
  ReadStatsList({QStringLiteral("2"), QStringLiteral("1.23456789"), QStringLiteral("-0.1")},
                Formatter, Stats);
  const QStringList Written = WriteStatsList(Stats, Formatter);
  // In the object's (sorted) order, with the formatter's places where those
  // suffice.
  ASSERT_EQ(Written.size(), 3);
  // Sorted, the values are -0.1, 1.23456789 and 2, so the last line written is 2 with four places.
  EXPECT_EQ(Written.at(2), QStringLiteral("2.0000"));
  TNVXDescStats Again;
  EXPECT_EQ(ReadStatsList(Written, Formatter, Again), 0);
  EXPECT_EQ(Again.Sum(), Stats.Sum());
  EXPECT_EQ(Again.Maximum(), 2.0L);
  // The middle of the three sorted values comes back exactly, so the writer kept all its digits
  // instead of rounding to four places.
  EXPECT_EQ(Again.Median(), 1.23456789L);
}

}  // namespace

namespace {

class DescStatsDialog : public AppTest {
 protected:
  void Open(const std::function<void(TDescStatsForm&)>& Script) {
    bool Opened = false;
    // The same pattern as the other dialog fixtures: checks in the modal handler, then a reject if
    // the dialog is still open.
    OnNextModal([&](QWidget* Modal) {
      auto* Form = qobject_cast<TDescStatsForm*>(Modal);
      ASSERT_NE(Form, nullptr);
      Opened = true;
      QTRY_VERIFY(Form->isActiveWindow());
      Script(*Form);
      if (Form->isVisible()) Form->reject();
    });
    Item("DescStatsItem")->trigger();
    EXPECT_TRUE(Opened);
  }
  // Types into the list as the user does, Enter starting each new line.
  static void TypeList(TDescStatsForm& F, const QStringList& Values) {
    // Focus goes to the list first, so the Return after each value reaches the list rather than
    // the dialog.
    F.ValueList()->setFocus();
    for (const QString& V : Values) {
      QTest::keyClicks(F.ValueList(), V);
      QTest::keyClick(F.ValueList(), Qt::Key_Return);
    }
  }
  static const TNVXLabeledFloatEdit* Edit(TDescStatsForm& F, const char* Caption) {
    // Fields are looked up by caption text, so the caption must match exactly, colon included.
    return F.Field(QString::fromLatin1(Caption))->Edit;
  }
  static QRadioButton* Button(TDescStatsForm& F, const char* Caption) {
    return F.Field(QString::fromLatin1(Caption))->Button;
  }
};

TEST_F(DescStatsDialog, EnterInTheListStartsNewLinesAndUpdateComputes) {
  Open([](TDescStatsForm& F) {
    EXPECT_EQ(F.windowTitle(), QStringLiteral("Descriptive Statistics"));
    EXPECT_EQ(F.focusWidget(), F.ValueList());
    TypeList(F,
             {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("3")});
    // Enter stayed in the list.
    EXPECT_TRUE(F.isVisible());
    // The text ends in a line break because Return followed the last value.
    EXPECT_EQ(F.ValueList()->toPlainText(), QStringLiteral("1\n2\n2\n3\n"));
    QTest::keyClick(&F, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(F.NoValues()->AsInteger(), 4);
    EXPECT_EQ(Edit(F, "Mean:")->AsFloat(), 2.0L);
    EXPECT_EQ(Edit(F, "Median:")->AsFloat(), 2.0L);
    EXPECT_EQ(Edit(F, "Mode:")->AsFloat(), 2.0L);
    // Sample variance of 1, 2, 2, 3: the squared deviations 1 + 0 + 0 + 1 = 2, divided by n - 1 =
    // 3, give 0.6667.
    EXPECT_EQ(Edit(F, "Variance:")->text(), QStringLiteral("0.6667"));
    EXPECT_TRUE(F.BadLinesLbl()->text().isEmpty());
    EXPECT_TRUE(Button(F, "Mode:")->isVisible());
  });
}

TEST_F(DescStatsDialog, OpensFromTheKeyboardThroughTheFunctionsMenu) {
  QString Title;
  OnNextModal([&Title](QWidget* Modal) {
    Title = Modal->windowTitle();
    QTest::keyClick(Modal, Qt::Key_Escape);
  });
  // The f key opens the Functions drop-down, and D then chooses the statistics dialog.
  Type(QStringLiteral("f"));
  ASSERT_EQ(Form().LastDropDown(), Form().FnsPM());
  QTRY_VERIFY(Form().FnsPM()->isVisible());
  QTest::keyClick(Form().FnsPM(), Qt::Key_D);
  QTRY_COMPARE(Title, QStringLiteral("Descriptive Statistics"));
}

TEST_F(DescStatsDialog, AStatisticThatDoesNotExistLosesItsButton) {
  Open([](TDescStatsForm& F) {
    TypeList(F, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2")});
    F.ComputeBtn()->click();
    Button(F, "Mode:")->setChecked(true);
    // 1, 2, 3: no value repeats, so there is no mode.
    F.ValueList()->setPlainText(QStringLiteral("1\n2\n3"));
    F.ComputeBtn()->click();
    EXPECT_TRUE(Edit(F, "Mode:")->IsNull());
    EXPECT_FALSE(Button(F, "Mode:")->isVisible());
    // Mode's button vanished while it was checked, so the selection moved to Mean.
    EXPECT_TRUE(Button(F, "Mean:")->isChecked());
    // A single value: no sample variance, but a population one.
    F.ValueList()->setPlainText(QStringLiteral("5"));
    F.ComputeBtn()->click();
    EXPECT_FALSE(Button(F, "Variance:")->isVisible());
    EXPECT_FALSE(Button(F, "Std Dev:")->isVisible());
    // The second data-type option is the population one, where a single value has a variance of 0.
    QTest::mouseClick(F.DataTypeRG()->findChildren<QRadioButton*>().at(1), Qt::LeftButton);
    EXPECT_TRUE(Button(F, "Variance:")->isVisible());
    EXPECT_EQ(Edit(F, "Variance:")->AsFloat(), 0.0L);
  });
}

TEST_F(DescStatsDialog, UnreadableLinesCountAsZeroAndAreShown) {
  Open([](TDescStatsForm& F) {
    F.ValueList()->setPlainText(QStringLiteral("4\nfour\n\n8"));
    F.ComputeBtn()->click();
    EXPECT_EQ(F.NoValues()->AsInteger(), 4);
    // The two unreadable lines count as zeros: (4 + 0 + 0 + 8) / 4 = 3.
    EXPECT_EQ(Edit(F, "Mean:")->AsFloat(), 3.0L);
    EXPECT_TRUE(F.BadLinesLbl()->text().contains(QStringLiteral("2 lines")));
  });
}

TEST_F(DescStatsDialog, TransferReturnsTheSelectedStatisticAndTheListIsKept) {
  // The value typed before opening makes it possible to check that the transferred statistic is
  // appended to the equation.
  Type(QStringLiteral("10+"));
  Open([](TDescStatsForm& F) {
    TypeList(F, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                 QStringLiteral("4.125")});
    F.ComputeBtn()->click();
    // Tab leaves the list, so Enter is Transfer again.
    QTest::keyClick(F.ValueList(), Qt::Key_Tab);
    // With focus out of the list, Return triggers Transfer instead of adding a line.
    EXPECT_NE(F.focusWidget(), F.ValueList());
    QTest::mouseClick(Button(F, "3rd Quartile:"), Qt::LeftButton);
    QTest::keyClick(F.focusWidget(), Qt::Key_Return);
  });
  const QStringList L = Lines();
  EXPECT_EQ(L.at(L.size() - 2), QStringLiteral("3rd Quartile: 3.5625"));
  // The third quartile of 1, 2, 3, 4.125 is 3.5625, the mean of 3 and 4.125.
  EXPECT_EQ(Engine().AsFloat(), 3.5625L);
  EXPECT_EQ(Form().Equation(), QStringLiteral("10+3.5625"));

  // The next opening shows the same values, unrounded, and their results.
  Open([](TDescStatsForm& F) {
    // The list is shown as stored, with no trailing line break and 4.125 unrounded.
    EXPECT_EQ(F.ValueList()->toPlainText(), QStringLiteral("1\n2\n3\n4.125"));
    EXPECT_EQ(F.NoValues()->AsInteger(), 4);
    // Mean of the kept values: (1 + 2 + 3 + 4.125) / 4 = 2.53125.
    EXPECT_EQ(Edit(F, "Mean:")->AsFloat(), 2.53125L);
    QTest::keyClick(F.ValueList(), Qt::Key_Escape);
  });
}

TEST_F(DescStatsDialog, ValuesTooLargeToSquareAreReportedAndTheDialogStaysOpen) {
  Open([this](TDescStatsForm& F) {
    F.ValueList()->setPlainText(QStringLiteral("1\n3"));
    // A first successful compute leaves results behind, which the failed compute must then clear.
    F.ComputeBtn()->click();
    // Squaring 1E4900 would give 1E9800, beyond what the engine's floating type holds.
    F.ValueList()->setPlainText(QStringLiteral("1E4900\n1E4900"));
    QString Told;
    OnNextModal([&Told](QWidget* Modal) {
      if (auto* Box = qobject_cast<TMsgFormBase*>(Modal)) {
        Told = Box->BodyLbl()->text();
        Box->OkBtn()->click();
      }
    });
    F.ComputeBtn()->click();
    QTRY_VERIFY(!Told.isEmpty());
    EXPECT_TRUE(F.isVisible());
    // No result of the earlier values is left to be returned.
    EXPECT_TRUE(Edit(F, "Mean:")->IsNull());
    F.ExitBtn()->click();
  });
  // Exit after the failure enters nothing into the equation.
  EXPECT_TRUE(Form().Equation().isEmpty());
  // The kept values fail again at the next opening, which still opens.
  OnNextModal([](QWidget* Modal) {
    if (auto* Box = qobject_cast<TMsgFormBase*>(Modal)) Box->OkBtn()->click();
  });
  Open([](TDescStatsForm& F) {
    // Both kept values were read back even though computing with them failed.
    EXPECT_EQ(F.NoValues()->AsInteger(), 2);
    // Smaller values compute again.
    F.ValueList()->setPlainText(QStringLiteral("1\n3"));
    F.ComputeBtn()->click();
    EXPECT_EQ(Edit(F, "Mean:")->AsFloat(), 2.0L);
  });
}

TEST_F(DescStatsDialog, ClearEmptiesTheStatisticsAtOnceAndTransferThenEntersNothing) {
  Open([](TDescStatsForm& F) {
    F.ValueList()->setPlainText(QStringLiteral("1\n2"));
    F.ComputeBtn()->click();
    // Alt+L clears at once: the count drops to 0, Mean is empty, and focus returns to the list.
    QTest::keyClick(&F, Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(F.NoValues()->AsInteger(), 0);
    EXPECT_TRUE(Edit(F, "Mean:")->IsNull());
    EXPECT_EQ(F.focusWidget(), F.ValueList());
    // Nothing to return: Transfer enters nothing.
    F.ExitBtn()->click();
  });
  // The cleared state is also what the main form keeps for the next opening.
  EXPECT_EQ(Form().DescStats().NoValues(), 0);
  EXPECT_TRUE(Form().Equation().isEmpty());
}

}  // namespace
