// What the statistics, time-between, expression, custom-constants and
// comments dialogs share: each opens its own help page, and each lays its
// controls out inside its panel whatever the font size.

#include <QFrame>
#include <QLabel>

#include "AppTest.h"
#include "Dlg.BetweenDates.h"
#include "Dlg.Comments.h"
#include "Dlg.CustomConstants.h"
#include "Dlg.DMS.h"
#include "Dlg.DescStats.h"
#include "Dlg.Expressions.h"
#include "Dlg.Fractions.h"
#include "Dlg.Hexadecimal.h"
#include "Dlg.Preferences.h"
#include "Dlg.Round.h"
#include "General.Preferences.h"
#include "NVX.Math.DescStats.h"
#include "Platform.Help.h"

namespace {

// Builds the dialogs on AppTest's data module and main form, so each test gets fresh dialogs.
class ToolDialogs : public AppTest {
 protected:
  // One of each, as the main window creates them.
  std::vector<std::unique_ptr<TToolDialog>> Dialogs() {
    // The order here must match the order of the Expected help topics, since both are compared by
    // index.
    std::vector<std::unique_ptr<TToolDialog>> Out;
    Out.push_back(std::make_unique<TDescStatsForm>(*FDM, FStats, FForm.get()));
    Out.push_back(std::make_unique<TBetweenDatesForm>(*FDM, FForm.get()));
    Out.push_back(std::make_unique<TExpressionForm>(*FDM, FForm.get()));
    Out.push_back(std::make_unique<TCustomConstantsForm>(*FDM, FForm.get()));
    Out.push_back(std::make_unique<TCommentForm>(*FDM, FForm.get()));
    return Out;
  }
  // Kept in the fixture so it lives as long as any statistics dialog that Dialogs builds from it
  // within a test.
  TNVXDescStats FStats;
};

TEST_F(ToolDialogs, EachHasAHelpPageOfItsOwn) {
  const int Expected[] = {htDescStats, htTimeBetween, htExpression, htCustomConstants,
                          htPaperComments};
  const auto All = Dialogs();
  for (std::size_t I = 0; I < All.size(); ++I) {
    EXPECT_EQ(All[I]->HelpTopic(), Expected[I]) << All[I]->windowTitle().toStdString();
    // The topic must also be one that HasHelpTopic knows, not just equal to the expected constant.
    EXPECT_TRUE(HasHelpTopic(All[I]->HelpTopic())) << All[I]->HelpTopic();
  }
}

TEST_F(ToolDialogs, ControlsStayInsideTheirPanelAtAnyFontSize) {
  // Dialogs are rebuilt for each size so that every dialog is created with that font size already
  // set.
  for (const int Size : {6, 9, 16}) {
    Preferences().FontSize = Size;
    for (const auto& Dialog : Dialogs()) {
      Dialog->UpdateForm();
      const QRect Panel = Dialog->MainPanel()->rect();
      for (QWidget* W : Dialog->MainPanel()->findChildren<QWidget*>()) {
        // Only direct children are checked, because geometry() is relative to the parent and Panel
        // is in the panel's own coordinates. Hidden widgets are skipped.
        if (W->parentWidget() != Dialog->MainPanel() || W->isHidden()) continue;
        // Empty labels show nothing, so their size is not checked.
        if (auto* Label = qobject_cast<QLabel*>(W); Label && Label->text().isEmpty()) continue;
        EXPECT_TRUE(Panel.contains(W->geometry()))
            << Dialog->windowTitle().toStdString() << " " << W->objectName().toStdString()
            << " at font size " << Size << " " << W->metaObject()->className() << " "
            << W->geometry().x() << "," << W->geometry().y() << " " << W->width() << "x"
            << W->height() << " in " << Panel.width() << "x" << Panel.height();
      }
    }
  }
}

// Qt's warnings while a dialog opens (a tab order across windows, say)
// point at faults of the dialog.
QStringList& QtWarnings() {
  // A function-local static, because the handler is a plain function pointer and cannot capture
  // state.
  static QStringList Messages;
  return Messages;
}

void CollectWarning(QtMsgType Type, const QMessageLogContext&, const QString& Text) {
  // The offscreen platform says what it cannot do; that is no fault here.
  if (Text.startsWith(QStringLiteral("This plugin does not support"))) return;
  // Debug and info messages are ignored; every other message type is collected.
  if (Type != QtDebugMsg && Type != QtInfoMsg) QtWarnings().append(Text);
}

TEST_F(ToolDialogs, EachOpensWithoutAQtWarning) {
  // The five tool dialogs plus five more that are checked only for warnings.
  std::vector<std::unique_ptr<TToolDialog>> All = Dialogs();
  All.push_back(std::make_unique<TFractionsForm>(*FDM, FForm.get()));
  All.push_back(std::make_unique<THexadecimalForm>(*FDM, FForm.get()));
  All.push_back(std::make_unique<TDMSForm>(*FDM, FForm.get()));
  All.push_back(std::make_unique<TRoundForm>(*FDM, FForm.get()));
  All.push_back(std::make_unique<TPrefForm>(*FDM, FForm.get()));
  for (const auto& Dialog : All) {
    QtWarnings().clear();
    // The list is cleared and the handler installed anew for each dialog, so each failure names
    // only its own warnings. The previous handler is restored before the check.
    const QtMessageHandler Previous = qInstallMessageHandler(CollectWarning);
    Dialog->show();
    // Lets the events from showing the dialog run, so their warnings arrive while the handler is
    // still installed.
    QApplication::processEvents();
    Dialog->hide();
    qInstallMessageHandler(Previous);
    EXPECT_TRUE(QtWarnings().isEmpty()) << Dialog->windowTitle().toStdString() << ": "
                                        << QtWarnings().join(QLatin1Char('\n')).toStdString();
  }
}

}  // namespace
