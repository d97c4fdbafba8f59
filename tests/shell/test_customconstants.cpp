/*
 * Checks the custom constant helpers on "name=value" lines. CustomConstantsMenuItems turns the
 * lines into menu items, each tagged with its line index. CustomConstantValue reads a value back
 * by tag and name, LoadCustomConstants reads a file into lines, and CustomConstantsProblem returns
 * a rich-text message that refuses a list of names. The fixture, built on TempHomeTest, supplies
 * Path and WriteBytes for files under a temporary home.
 */
#include <gtest/gtest.h>

#include "General.CustomConstants.h"
#include "TempHome.h"

namespace {

class CustomConstantsTest : public TempHomeTest {};

QStringList Captions(const std::vector<TCustomConstantItem>& Items) {
  QStringList Out;
  for (const auto& I : Items) Out << I.Caption;
  return Out;
}

// Traced by index: 0 "Speed" is listed. 1 has value 0, and 2, 3 and 7 have no readable value, so
// none of them is listed. 4 "Neg" is listed, since its parentheses read as -2.5. 5 "Tiny" is not
// listed. 6 "Speed" is listed again. 8 is listed with an empty caption. That gives tags 0, 4, 6
// and 8.
TEST_F(CustomConstantsTest, OnlyNonZeroReadableValuesAreListedInFileOrder) {
  const QStringList List = {
      QStringLiteral("Speed=1,000.5"),
      QStringLiteral("Constant 2=0"),
      QStringLiteral("no equals sign"),
      QStringLiteral("Junk=abc"),
      QStringLiteral("Neg=(2.5)"),
      QStringLiteral("Tiny=1E-3300"),
      QStringLiteral("Speed=7"),
      QStringLiteral("a=b=3"),
      QStringLiteral("=4"),
  };
  const auto Items = CustomConstantsMenuItems(List);
  EXPECT_EQ(Captions(Items), (QStringList{QStringLiteral("Speed"), QStringLiteral("Neg"),
                                          QStringLiteral("Speed"), QString()}));
  EXPECT_EQ(Items[1].Tag, 4);
  EXPECT_EQ(Items[2].Tag, 6);

  // Both "Speed" entries enter the value of the first line of that name.
  Extended V = 0;
  ASSERT_TRUE(CustomConstantValue(List, 6, QStringLiteral("Speed"), V));
  EXPECT_EQ(V, 1000.5L);
  ASSERT_TRUE(CustomConstantValue(List, 4, QStringLiteral("Neg"), V));
  EXPECT_EQ(V, -2.5L);
  // A tag beyond the list does nothing.
  V = 42;
  // Both size() and -1 lie outside the list. The call returns false and V keeps 42, so a failed
  // lookup leaves its output alone.
  EXPECT_FALSE(CustomConstantValue(List, int(List.size()), QStringLiteral("Speed"), V));
  EXPECT_FALSE(CustomConstantValue(List, -1, QStringLiteral("Speed"), V));
  EXPECT_EQ(V, 42);
  // The name ends at the first '=' and the value text is everything after it. A line without '='
  // gives empty value text.
  EXPECT_EQ(CustomConstantName(QStringLiteral("a=b=3")), QStringLiteral("a"));
  EXPECT_EQ(CustomConstantValueText(QStringLiteral("a=b=3")), QStringLiteral("b=3"));
  EXPECT_EQ(CustomConstantValueText(QStringLiteral("none")), QString());
}

// The placeholders are the zero-valued "Constant N=0" lines the data module test expects, so none
// is listed.
TEST_F(CustomConstantsTest, PlaceholdersAreNeverListed) {
  QStringList List;
  PadCustomConstants(List);
  EXPECT_TRUE(CustomConstantsMenuItems(List).empty());
}

// A missing file gives an empty list. The 5000 bytes from (i*131+7)%256 only need to load and list
// without failing; the result is not checked. The large file has 100000 CRLF lines plus one line
// with a 1 MiB name, 100001 lines in all. Of these, 100000 items are listed: 99999 non-zero C
// lines plus the long name.
TEST_F(CustomConstantsTest, BadFilesLoadWithoutHarm) {
  const QString File = Path(QStringLiteral("customconsts.cfg"));
  EXPECT_TRUE(LoadCustomConstants(File).isEmpty());  // missing

  QByteArray Junk;
  for (int i = 0; i < 5000; ++i) Junk += char((i * 131 + 7) % 256);
  WriteBytes(File, Junk);
  const QStringList J = LoadCustomConstants(File);
  (void)CustomConstantsMenuItems(J);

  QByteArray Big;
  for (int i = 0; i < 100000; ++i)
    Big += "C" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\r\n";
  Big += QByteArray(1 << 20, 'n') + "=5\n";
  WriteBytes(File, "\xEF\xBB\xBF" + Big);
  const QStringList L = LoadCustomConstants(File);
  ASSERT_EQ(L.size(), 100001);
  EXPECT_EQ(L.first(), QStringLiteral("C0=0"));  // the byte-order mark is not part of the name
  const auto Items = CustomConstantsMenuItems(L);
  EXPECT_EQ(Items.size(), 100000u);  // all but C0=0
  EXPECT_EQ(Items.back().Caption.size(), 1 << 20);
}

}  // namespace

namespace {

// What the constants dialog refuses before it saves anything.
TEST(CustomConstantsProblem, RefusesMissingNamesEqualsSignsAndDuplicates) {
  const struct {
    QStringList Names;
    bool Refused;
  } Cases[] = {
      {{QStringLiteral("Constant 1"), QStringLiteral("Constant 2")}, false},
      {{}, false},
      {{QStringLiteral("Speed"), QStringLiteral("Speed")}, true},
      // Names that look the same to the user count as the same name.
      {{QStringLiteral("Speed"), QStringLiteral(" speed ")}, true},
      {{QString()}, true},
      {{QStringLiteral("   ")}, true},
      {{QStringLiteral("a=b")}, true},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(!CustomConstantsProblem(Case.Names).isEmpty(), Case.Refused)
        << Case.Names.join('|').toStdString();
  EXPECT_TRUE(CustomConstantsProblem({QStringLiteral("Speed"), QStringLiteral("Speed")})
                  .contains(QStringLiteral("Speed")));
}

TEST(CustomConstantsProblem, ANameIsShownAsTypedNotReadAsMarkup) {
  // The message is rich text: a name with markup characters must not
  // turn into markup (or vanish) there.
  const QString Problem = CustomConstantsProblem({QStringLiteral("<b>x & y</b>=1")});
  // '<', '>' and '&' must come back as &lt;, &gt; and &amp;.
  EXPECT_TRUE(Problem.contains(QStringLiteral("&lt;b&gt;x &amp; y&lt;/b&gt;")))
      << Problem.toStdString();
  EXPECT_FALSE(Problem.contains(QStringLiteral("<b>x")));
}

}  // namespace
