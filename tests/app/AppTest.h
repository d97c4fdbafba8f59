#pragma once
// The main window under test: a real window on the offscreen platform, a
// data module whose folders live in a temporary directory, and helpers to
// type, click and answer modal boxes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "General.DM.h"
#include "Main.h"
#include "NVX.Formatters.h"

class TKeyButton;

// The folders of one simulated user; kept across a restart.
struct TUserFolders {
  QTemporaryDir Root;
  QString AppFolder() const { return Root.path() + QStringLiteral("/app/"); }
  QString ConfigFolder() const { return Root.path() + QStringLiteral("/config/"); }
  QString DataFolder() const { return ConfigFolder() + QStringLiteral("Abacants/"); }
  QString PreferenceFile() const { return DataFolder() + QStringLiteral("tester-calc.cfg"); }
};

// Separators of the test, whatever the machine's locale.
TFormatSettings TestSettings(QChar Decimal = QLatin1Char('.'), QChar Thousands = QLatin1Char(','));

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the program's state as a new process would: fresh preferences
  // and shared lists, the data module, the window shown and restored.
  void Start();
  // Closes the window and ends the data module as the program does.
  void Stop();
  void Restart() {
    Stop();
    Start();
  }

  TMainForm& Form() { return *FForm; }
  TNVXCalcEngine& Engine() { return FForm->Engine(); }
  TKeyButton* Key(const char* Name);
  QAction* Item(const char* Name);
  QStringList Lines() const;
  QString LastLine() const;
  QString Display() const;

  // Types the characters one by one at the window.
  void Type(const QString& Text);
  void Press(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier);
  void Click(const char* KeyName);

  // Runs Answer on the next modal box as soon as it is open.
  void OnNextModal(std::function<void(QWidget*)> Answer);

  TUserFolders FFolders;
  std::unique_ptr<TGeneralDM> FDM;
  std::unique_ptr<TMainForm> FForm;
};
