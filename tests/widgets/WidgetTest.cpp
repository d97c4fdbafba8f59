/*
 * Creates one Qt application for the whole test run and gives each widget test a new shown window.
 * The application catches any exception that escapes event dispatch and stores its message in
 * LastEventError, so a test can check what a key click raised. Each SetUp fixes the number
 * separators, clears that message and builds the window with a second line edit to take the focus.
 * It then waits until the window is active before any key is sent.
 */
#include "WidgetTest.h"

#include <QLineEdit>
#include <cstdlib>

#include "NVX.Exceptions.h"

namespace {

class TTestApplication : public QApplication {
 public:
  using QApplication::QApplication;
  // Exception is caught before std::exception. In either case the event returns false, and the
  // message stays until SetUp clears it or a later error replaces it.
  bool notify(QObject* Receiver, QEvent* Event) override {
    try {
      return QApplication::notify(Receiver, Event);
    } catch (const Exception& E) {
      LastEventError() = E.Message();
    } catch (const std::exception& E) {
      LastEventError() = QString::fromUtf8(E.what());
    }
    return false;
  }
};

class TApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // A platform already set in the environment is kept.
    if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // QApplication keeps references to argc and argv, so they are static and outlive the
    // application object.
    static int Argc = 1;
    static char Name[] = "test_widgets";
    static char* Argv[] = {Name, nullptr};
    FApp = std::make_unique<TTestApplication>(Argc, Argv);
  }
  void TearDown() override { FApp.reset(); }

 private:
  std::unique_ptr<TTestApplication> FApp;
};

// Registered during static initialization, before the tests run. gtest takes ownership of the
// environment.
[[maybe_unused]] auto* const Registered =
    ::testing::AddGlobalTestEnvironment(new TApplicationEnvironment);

}  // namespace

QString& LastEventError() {
  static QString Message;
  return Message;
}

void WidgetTest::SetUp() {
  TFormatSettings S;
  S.DecimalSeparator = QLatin1Char('.');
  S.ThousandSeparator = QLatin1Char(',');
  // With fixed separators, formatted text such as 1,234.5 is the same on every machine.
  FormatSettings() = S;
  LastEventError().clear();
  FWindow = std::make_unique<QWidget>();
  FWindow->resize(400, 300);
  // The window owns this line edit and every control a test parents to it, so TearDown deletes
  // them all.
  FOther = new QLineEdit(FWindow.get());
  FOther->setObjectName(QStringLiteral("Other"));
  FOther->move(0, 250);
  FWindow->show();
  FWindow->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(FWindow.get()));
}

void WidgetTest::TearDown() {
  FWindow.reset();
}

void WidgetTest::Type(QWidget* Widget, const QString& Text) {
  for (const QChar Ch : Text) QTest::keyClick(Widget, Ch.toLatin1());
}

void WidgetTest::Enter(QWidget* Widget) {
  Widget->setFocus(Qt::TabFocusReason);
  // Selecting all makes the first typed character replace the whole text.
  if (auto* Edit = qobject_cast<QLineEdit*>(Widget)) Edit->selectAll();
}

void WidgetTest::Leave() {
  FOther->setFocus(Qt::TabFocusReason);
}
