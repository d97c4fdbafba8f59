// Parts of the program loaded on first use: a missing module or a file that
// is no module is told plainly, naming the part, and nothing is loaded.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <unistd.h>

#include "CoreApplication.h"
#include "General.Modules.h"

namespace {

TEST(Modules, AMissingModuleIsToldNamingThePartAndWhereItWasLookedFor) {
  EnsureCoreApplication();
  QString Error;
  EXPECT_EQ(LoadModuleFunction(QStringLiteral("libabacant-nothing.so"), "Entry",
                               QStringLiteral("printing part"), Error),
            nullptr);
  EXPECT_TRUE(Error.startsWith(QStringLiteral("The printing part of the program is missing")))
      << Error.toStdString();
  EXPECT_TRUE(Error.contains(QStringLiteral("libabacant-nothing.so"))) << Error.toStdString();
}

TEST(Modules, AFileThatIsNoModuleIsToldAndNotUsed) {
  EnsureCoreApplication();
  // Beside the program, where the build tree keeps its modules.
  const QString Name = QStringLiteral("libabacant-not-a-module-%1.so").arg(getpid());
  const QString Path = QDir(QCoreApplication::applicationDirPath()).filePath(Name);
  {
    QFile F(Path);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write("not an ELF file");
  }
  QString Error;
  EXPECT_EQ(LoadModuleFunction(Name, "Entry", QStringLiteral("network part"), Error), nullptr);
  QFile::remove(Path);
  EXPECT_TRUE(
      Error.startsWith(QStringLiteral("The network part of the program could not be loaded")))
      << Error.toStdString();
}

}  // namespace
