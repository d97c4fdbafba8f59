// The Expression dialog and the main window's Expression key.

#include <QToolButton>

#include "AppTest.h"
#include "Dlg.Expressions.h"
#include "NVX.Calculator.Engine.h"
#include "NVX.VCL.Edits.h"

namespace {

TEST(TrimExpressionText, DropsDanglingOperatorsAndBlanks) {
  const struct {
    const char* Text;
    const char* Trimmed;
  } Cases[] = {
      {"12+3+ ", "12+3"}, {"12+3", "12+3"},    {"  2*3 - ", "2*3"},   {"2^", "2"},
      {"2@", "2"},        {"2x", "2"},         {"4 sqrt ", "4 sqrt"}, {"+-*/", ""},
      {"", ""},           {"(1+2) ", "(1+2)"}, {"5 MC  ", "5 MC"},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(TrimExpressionText(QString::fromLatin1(C.Text)), QString::fromLatin1(C.Trimmed))
        << C.Text;
}

// Opens the Expression dialog from the main window and runs a script against it.
class Expression : public AppTest {
 protected:
  // Opens the dialog with the Q key; Script runs on it while it is open.
  void OpenWithQ(const std::function<void(TExpressionForm&)>& Script) {
    bool Opened = false;
    // Opened is captured by reference; it is read only after Type returns, which happens once the
    // modal dialog has closed.
    OnNextModal([&](QWidget* Modal) {
      auto* Form = qobject_cast<TExpressionForm*>(Modal);
      ASSERT_NE(Form, nullptr);
      Opened = true;
      QTRY_VERIFY(Form->isActiveWindow());
      Script(*Form);
      if (Form->isVisible()) Form->reject();
    });
    Type(QStringLiteral("q"));
    EXPECT_TRUE(Opened);
  }
};

TEST_F(Expression, OpensWithoutTheDanglingOperatorAndEvaluatesOnEnter) {
  Type(QStringLiteral("12+3+"));
  // The added blank puts "12+3+ " into the equation, checking that the dialog opens with both the
  // blank and the dangling "+" trimmed to "12+3".
  Form().SetEquation(Form().Equation() + QLatin1Char(' '));
  OpenWithQ([](TExpressionForm& F) {
    EXPECT_EQ(F.windowTitle(), QStringLiteral("Expression Entry/Edit"));
    EXPECT_EQ(F.Expression()->Text(), QStringLiteral("12+3"));
    // The text has the focus, selected, so typing replaces it.
    EXPECT_EQ(F.focusWidget(), F.Expression());
    EXPECT_EQ(F.Expression()->selectedText(), QStringLiteral("12+3"));
    // Typing replaces the selected text; the trailing blank is trimmed again, so Return evaluates
    // "2*(3+4)" to 14 and makes that the equation.
    QTest::keyClicks(F.Expression(), QStringLiteral("2*(3+4) "));
    QTest::keyClick(F.Expression(), Qt::Key_Return);
  });
  EXPECT_EQ(Engine().AsFloat(), 14.0L);
  EXPECT_EQ(Form().Equation(), QStringLiteral("2*(3+4)"));
  // The expression is one trail line, the evaluation's steps are not.
  const QStringList L = Lines();
  EXPECT_TRUE(L.contains(QStringLiteral("2*(3+4)")));
  // The last six trail lines are the typed 12 + 3 + entries, then the expression as one line, then
  // its result 14.
  EXPECT_EQ(L.mid(L.size() - 6),
            (QStringList{QStringLiteral("12"), QStringLiteral("+"), QStringLiteral("3"),
                         QStringLiteral("+"), QStringLiteral("2*(3+4)"), QStringLiteral("14")}));
}

// Escape must leave the trail, the engine value and the equation "7*6=" exactly as they were
// before the dialog opened.
TEST_F(Expression, CancelLeavesValueTrailAndTextAsTheyWere) {
  Type(QStringLiteral("7*6="));
  const QStringList Before = Lines();
  const Extended Value = Engine().AsFloat();
  OpenWithQ([](TExpressionForm& F) {
    QTest::keyClicks(F.Expression(), QStringLiteral("1+1"));
    QTest::keyClick(F.Expression(), Qt::Key_Escape);
  });
  EXPECT_EQ(Lines(), Before);
  EXPECT_EQ(Engine().AsFloat(), Value);
  EXPECT_EQ(Form().Equation(), QStringLiteral("7*6="));
}

TEST_F(Expression, ClearEmptiesTheTextAndAnEmptyTextStillEvaluates) {
  Type(QStringLiteral("5+5"));
  OpenWithQ([](TExpressionForm& F) {
    QTest::keyClick(&F, Qt::Key_L, Qt::AltModifier);
    EXPECT_TRUE(F.Expression()->Text().isEmpty());
    EXPECT_EQ(F.focusWidget(), F.Expression());
    F.ExitBtn()->click();
  });
  EXPECT_TRUE(Form().Equation().isEmpty());
  // The (empty) expression line is still written, followed by the value.
  const QStringList L = Lines();
  // The second-last line is the empty expression and the last is the value.
  EXPECT_TRUE(L.at(L.size() - 2).isEmpty());
}

}  // namespace
