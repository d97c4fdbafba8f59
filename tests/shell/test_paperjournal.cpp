// The paper trail journal: what is appended comes back at the next start,
// a crash's torn line is dropped, the journal stays bounded, and clearing or
// switching it off leaves nothing behind.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "General.PaperJournal.h"

namespace {

class PaperJournalTest : public ::testing::Test {
 protected:
  // Each test gets its own temporary folder, removed when the fixture ends.
  QTemporaryDir Dir;
  QString File() const { return Dir.path() + QStringLiteral("/papertrail.journal"); }
  // An unreadable or missing file gives an empty array, so a folder at the path reads as empty.
  QByteArray Content() const {
    QFile F(File());
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
  }
  void Write(const QByteArray& Data) const {
    QFile F(File());
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(Data);
  }
};

TEST_F(PaperJournalTest, LinesComeBackInOrderWhateverTheyHold) {
  // The list holds an empty line, backslashes, embedded LF and CRLF, and non-ASCII text. All six
  // must come back unchanged, each as exactly one '\n'-ended record in the file.
  const QStringList Lines = {QStringLiteral("2 +"),
                             QString(),
                             QStringLiteral("1,234.5 ="),
                             QStringLiteral("back\\slash \\n not a break"),
                             QStringLiteral("two\nlines\r\nand more"),
                             QStringLiteral("Grüße, π ≈ 3.14")};
  {
    TPaperJournal J(File());
    EXPECT_TRUE(J.Load().isEmpty());
    for (const QString& L : Lines) J.Append(L);
    // Each line is in the file at once, so a crash keeps it.
    EXPECT_EQ(Content().count('\n'), Lines.size());
  }
  TPaperJournal Next(File());
  EXPECT_EQ(Next.Load(), Lines);
}

TEST_F(PaperJournalTest, ATornLastLineIsDroppedAndTheNextLineStandsAlone) {
  // "3 hal" has no '\n' and is dropped. The appended "4" must not join onto that fragment.
  Write("1 +\n2 =\n3 hal");
  TPaperJournal J(File());
  EXPECT_EQ(J.Load(), (QStringList{QStringLiteral("1 +"), QStringLiteral("2 =")}));
  J.Append(QStringLiteral("4"));
  TPaperJournal Next(File());
  EXPECT_EQ(Next.Load(),
            (QStringList{QStringLiteral("1 +"), QStringLiteral("2 ="), QStringLiteral("4")}));
}

TEST_F(PaperJournalTest, BadContentNeverStopsTheStart) {
  // The expected count is the number of '\n' bytes: 0, 0, 1 and 2. A lone backslash and an unknown
  // escape still give one line each, and invalid UTF-8 does not stop the load.
  const QByteArray Cases[] = {QByteArray(), QByteArray("no line end"),
                              QByteArray("\xff\xfe\x00\x80\n", 5), QByteArray("\\\n\\q\n")};
  for (const QByteArray& Data : Cases) {
    Write(Data);
    TPaperJournal J(File());
    const QStringList Lines = J.Load();
    EXPECT_EQ(Lines.size(), Data.count('\n')) << Data.toHex().constData();
  }
}

// MaxLines+5 lines are written, and the first 5 are dropped. The first kept line is "5" and the
// last is MaxLines+4.
TEST_F(PaperJournalTest, KeepsTheNewestLinesOnly) {
  const int Extra = 5;
  QByteArray Data;
  for (int i = 0; i < TPaperJournal::MaxLines + Extra; ++i) Data += QByteArray::number(i) + '\n';
  Write(Data);
  TPaperJournal J(File());
  const QStringList Lines = J.Load();
  ASSERT_EQ(Lines.size(), TPaperJournal::MaxLines);
  EXPECT_EQ(Lines.constFirst(), QString::number(Extra));
  EXPECT_EQ(Lines.constLast(), QString::number(TPaperJournal::MaxLines + Extra - 1));
  // The file itself was cut down, and appending goes on after the kept lines.
  EXPECT_EQ(Content().count('\n'), TPaperJournal::MaxLines);
  J.Append(QStringLiteral("next"));
  EXPECT_TRUE(Content().endsWith("\n" + QByteArray::number(TPaperJournal::MaxLines + Extra - 1) +
                                 "\nnext\n"));
}

TEST_F(PaperJournalTest, TheTapeIsReadableByItsOwnerOnly) {
  const auto OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  const auto Others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                      QFileDevice::WriteOther;
  {
    TPaperJournal J(File());
    J.Load();
    J.Append(QStringLiteral("salary 1234 ="));
    // Owner read and write must be set, and no group or other read or write bit.
    EXPECT_EQ(QFileInfo(File()).permissions() & (OwnerOnly | Others), OwnerOnly);
  }
  // Cut down at the next start: the rewritten file stays private too.
  QByteArray Data;
  // MaxLines+1 lines, one more than is kept, so the load must rewrite the file.
  for (int i = 0; i <= TPaperJournal::MaxLines; ++i) Data += QByteArray::number(i) + '\n';
  Write(Data);
  TPaperJournal J(File());
  J.Load();
  EXPECT_EQ(Content().count('\n'), TPaperJournal::MaxLines);
  EXPECT_EQ(QFileInfo(File()).permissions() & (OwnerOnly | Others), OwnerOnly);
}

// Clear empties the file, and later appends start from nothing. Switching off empties the file,
// and while off, appends are ignored and Load returns nothing. After switching back on, the
// journal starts empty.
TEST_F(PaperJournalTest, ClearAndSwitchingOffLeaveNothingToRestore) {
  TPaperJournal J(File());
  J.Load();
  J.Append(QStringLiteral("secret"));
  J.Clear();
  EXPECT_TRUE(Content().isEmpty());
  J.Append(QStringLiteral("after"));
  EXPECT_EQ(Content(), QByteArray("after\n"));

  J.SetEnabled(false);
  EXPECT_TRUE(Content().isEmpty());
  J.Append(QStringLiteral("not kept"));
  EXPECT_TRUE(Content().isEmpty());
  EXPECT_TRUE(J.Load().isEmpty());
  J.SetEnabled(true);
  J.Append(QStringLiteral("kept again"));
  EXPECT_EQ(Content(), QByteArray("kept again\n"));
}

TEST_F(PaperJournalTest, AnUnusableFileIsIgnored) {
  // A folder where the file should be: nothing can be read or written.
  ASSERT_TRUE(QDir().mkpath(File()));
  // Every call must return without failing, and the folder must be left in place.
  TPaperJournal J(File());
  EXPECT_TRUE(J.Load().isEmpty());
  J.Append(QStringLiteral("line"));
  J.Clear();
  EXPECT_TRUE(QFileInfo(File()).isDir());
}

}  // namespace
