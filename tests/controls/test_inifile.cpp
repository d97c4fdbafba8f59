/*
 * Exercises TNVXIniFile parsing, decoding and editing, and the NVXSplitLines helper. Each fixture
 * test runs inside the temporary home given by TempHomeTest, whose Path helper places files there.
 * Files are either written as raw bytes with WriteBytes and loaded through the constructor, or
 * given as text through SetText. The assertions fix the lookup rules: section and key names match
 * case-insensitively with surrounding blanks ignored, the first occurrence of a key wins, and Text
 * rebuilds the file with a repeated section header merged into the first one.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "NVX.Exceptions.h"
#include "NVX.VCL.IniFiles.h"
#include "NVX.VCL.TextFiles.h"
#include "TempHome.h"

namespace {

class IniFileTest : public TempHomeTest {};

// Each line of the text shows one parsing rule. A key before any section is dropped. Lines
// starting with ';', lines without '=' and a line with an empty key are ignored. Only the first
// '=' splits, so Eq keeps 'a=b'. The later '[defaults]' header reopens the first section, which is
// why Late is found under Defaults.
TEST_F(IniFileTest, ReadsWhatCanBeReadFromMessyText) {
  TNVXIniFile Ini(Path(QStringLiteral("none.ini")));
  Ini.SetText(
      QStringLiteral("orphan=outside any section\n"
                     "; comment\n"
                     "  [ Defaults ]  \n"
                     "Font=Segoe UI\n"
                     "  Hint State  =0\n"
                     "no equals sign here\n"
                     "=no key\n"
                     "font=second wins not\n"
                     "Empty=\n"
                     "Eq=a=b\n"
                     "[Other]\n"
                     "Font=other\n"
                     "[defaults]\n"
                     "Late=1\n"));
  const QString D = QStringLiteral("Defaults");
  EXPECT_EQ(Ini.ReadString(D, QStringLiteral("FONT"), QString()), QStringLiteral("Segoe UI"));
  EXPECT_EQ(Ini.ReadString(D, QStringLiteral("Hint State"), QString()), QStringLiteral("0"));
  EXPECT_TRUE(Ini.ValueExists(D, QStringLiteral("Empty")));
  EXPECT_EQ(Ini.ReadString(D, QStringLiteral("Empty"), QStringLiteral("d")), QString());
  EXPECT_EQ(Ini.ReadString(D, QStringLiteral("Eq"), QString()), QStringLiteral("a=b"));
  EXPECT_EQ(Ini.ReadString(D, QStringLiteral("Late"), QString()), QStringLiteral("1"));
  EXPECT_FALSE(Ini.ValueExists(D, QStringLiteral("orphan")));
  EXPECT_EQ(Ini.ReadString(QStringLiteral("Other"), QStringLiteral("Font"), QString()),
            QStringLiteral("other"));
  // Text is rebuilt, not echoed. The header loses its blanks, dropped lines vanish, and Late
  // follows Eq inside the merged Defaults section. Sections are separated by one blank line.
  EXPECT_EQ(Ini.Text(), QStringLiteral("[Defaults]\nFont=Segoe UI\nHint State=0\nEmpty=\n"
                                       "Eq=a=b\nLate=1\n\n[Other]\nFont=other\n"));
}

// Three inputs must decode to the same value: plain UTF-8, UTF-8 after its byte order mark, and
// UTF-16 after the FF FE mark. The UTF-16 case also uses CRLF line ends.
TEST_F(IniFileTest, DecodesByteOrderMarksAndOtherEncodings) {
  const QString Expected = QStringLiteral("Grüße €");
  struct Case {
    const char* Name;
    QByteArray Bytes;
  };
  QByteArray Utf16Le("\xFF\xFE", 2);
  const QString Text16 = QStringLiteral("[S]\r\nK=") + Expected + QStringLiteral("\r\n");
  // Copies the string's 16-bit code units byte for byte, Text16.size() * 2 bytes in all, after the
  // two mark bytes.
  Utf16Le += QByteArray(reinterpret_cast<const char*>(Text16.utf16()), Text16.size() * 2);
  const Case Cases[] = {
      {"utf8", QByteArray("[S]\nK=") + Expected.toUtf8() + "\n"},
      {"utf8 bom", QByteArray("\xEF\xBB\xBF[S]\nK=") + Expected.toUtf8()},
      {"utf16le bom", Utf16Le},
  };
  for (const Case& C : Cases) {
    WriteBytes(Path(QStringLiteral("enc.ini")), C.Bytes);
    TNVXIniFile Ini(Path(QStringLiteral("enc.ini")));
    EXPECT_EQ(Ini.ReadString(QStringLiteral("S"), QStringLiteral("K"), QString()), Expected)
        << C.Name;
  }
  // Not UTF-8: each byte still gives a character.
  WriteBytes(Path(QStringLiteral("latin1.ini")), QByteArray("[S]\nK=Gr\xFC\xDF"
                                                            "e\n"));
  // The bytes FC and DF do not form valid UTF-8 here, so each becomes one character, ü and ß.
  TNVXIniFile Latin(Path(QStringLiteral("latin1.ini")));
  EXPECT_EQ(Latin.ReadString(QStringLiteral("S"), QStringLiteral("K"), QString()),
            QStringLiteral("Grüße"));
}

// The fixed seed 12345 makes every run feed the same 200000 random bytes. Loading must finish and
// must not invent a Defaults/Font value.
TEST_F(IniFileTest, JunkAndHugeInputLoadWithoutHarm) {
  QByteArray Junk(200000, '\0');
  QRandomGenerator Rng(12345);
  for (char& C : Junk) C = char(Rng.bounded(256));
  WriteBytes(Path(QStringLiteral("junk.ini")), Junk);
  TNVXIniFile A(Path(QStringLiteral("junk.ini")));
  EXPECT_FALSE(A.ValueExists(QStringLiteral("Defaults"), QStringLiteral("Font")));

  // A 1 MiB value is followed by a short key and then a 1 MiB line without '='. Big must come back
  // whole, and the long value must not swallow the line after it.
  QByteArray Long = "[Defaults]\nBig=" + QByteArray(1 << 20, 'x') + "\nAfter=1\n" +
                    QByteArray(1 << 20, 'y') + "\n";
  WriteBytes(Path(QStringLiteral("long.ini")), Long);
  TNVXIniFile B(Path(QStringLiteral("long.ini")));
  EXPECT_EQ(B.ReadString(QStringLiteral("Defaults"), QStringLiteral("Big"), QString()).size(),
            1 << 20);
  EXPECT_EQ(B.ReadString(QStringLiteral("Defaults"), QStringLiteral("After"), QString()),
            QStringLiteral("1"));

  QByteArray Many = "[Defaults]\n";
  // There are 100000 lines but only 50000 distinct names, so every key appears twice. Looking up
  // key49999 also relies on case-insensitive matching.
  for (int i = 0; i < 100000; ++i) Many += "Key" + QByteArray::number(i % 50000) + "=v\n";
  WriteBytes(Path(QStringLiteral("many.ini")), Many);
  TNVXIniFile C(Path(QStringLiteral("many.ini")));
  EXPECT_TRUE(C.ValueExists(QStringLiteral("Defaults"), QStringLiteral("key49999")));
}

// DeleteKey finds 'b' in 's' case-insensitively and the remaining keys keep their order. Rewriting
// C afterwards is read back through the lower-case key 'c'.
TEST_F(IniFileTest, DeleteKeyKeepsTheOrderOfTheRest) {
  TNVXIniFile Ini(Path(QStringLiteral("d.ini")));
  for (const char* K : {"A", "B", "C"})
    Ini.WriteString(QStringLiteral("S"), QString::fromLatin1(K), QStringLiteral("1"));
  Ini.DeleteKey(QStringLiteral("s"), QStringLiteral("b"));
  EXPECT_EQ(Ini.Text(), QStringLiteral("[S]\nA=1\nC=1\n"));
  Ini.WriteString(QStringLiteral("S"), QStringLiteral("C"), QStringLiteral("2"));
  EXPECT_EQ(Ini.ReadString(QStringLiteral("S"), QStringLiteral("c"), QString()),
            QStringLiteral("2"));
}

// CRLF, LF and a lone CR each count as one line end. A trailing line end adds no empty last entry,
// while an empty line between two ends does. An empty string yields no lines at all.
TEST(TextFiles, SplitLinesAcceptsEveryLineEnd) {
  EXPECT_EQ(NVXSplitLines(QStringLiteral("a\r\nb\nc\rd")),
            (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                         QStringLiteral("d")}));
  EXPECT_EQ(NVXSplitLines(QStringLiteral("a\n\nb\n")),
            (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")}));
  EXPECT_TRUE(NVXSplitLines(QString()).isEmpty());
}

}  // namespace
