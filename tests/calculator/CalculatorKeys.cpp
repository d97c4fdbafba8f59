// The key table: every key at its own place, and no character, chord, token
// or name that two keys would both claim.

#include <gtest/gtest.h>

#include <QSet>

#include "EngineTestKit.h"
#include "NVX.Calculator.Keys.h"

TEST(CalculatorKeys, EachKeyIsFoundUnderItsOwnIdAndClaimsNothingTwice) {
  QSet<QString> Names, Tokens;
  QSet<QChar> Chars;
  // Index is the key's position in the table. It must equal the key's Id, and KeyDef must return
  // that same table element, as the address comparison checks.
  std::size_t Index = 0;
  for (const TNVXKeyDef& Key : CalculatorKeys()) {
    EXPECT_EQ(static_cast<std::size_t>(Key.Id), Index++);
    EXPECT_EQ(&KeyDef(Key.Id), &Key);
    // Name, Token and Chars may be null. Only the keys that have them take part in the duplicate
    // checks.
    if (Key.Name) {
      EXPECT_FALSE(Names.contains(QString::fromLatin1(Key.Name))) << Key.Name;
      Names.insert(QString::fromLatin1(Key.Name));
    }
    if (Key.Token) {
      EXPECT_FALSE(Tokens.contains(QString::fromLatin1(Key.Token))) << Key.Token;
      Tokens.insert(QString::fromLatin1(Key.Token));
    }
    // Chars is a zero-terminated run of characters. Each character may belong to only one key in
    // the whole table.
    for (const char* C = Key.Chars; C && *C; ++C) {
      EXPECT_FALSE(Chars.contains(QLatin1Char(*C))) << *C;
      Chars.insert(QLatin1Char(*C));
    }
    for (const TNVXKeyStroke& S : Key.Strokes) {
      // A stroke with Key 0 is an empty slot. Every other stroke must lead back to the key that
      // lists it.
      if (S.Key != 0) {
        EXPECT_EQ(KeyOfStroke(S.Key, S.Modifiers), &Key) << Key.Name;
      }
    }
  }
}

TEST(CalculatorKeys, ColumnsFallBackToTheStateWithoutHypThenToPlain) {
  const TNVXKeyDef& Log = KeyDef(TNVXKey::Log);
  // Log has no Hyp text, so tsHyp gives the plain " log " and tsHypInv gives the Inv text " 10^ ".
  // Sin shows that a key's own HypInv picture is used when it has one.
  EXPECT_EQ(Log.ExpressionText(tsHyp), QStringLiteral(" log "));
  EXPECT_EQ(Log.ExpressionText(tsHypInv), QStringLiteral(" 10^ "));
  EXPECT_EQ(KeyDef(TNVXKey::Sin).Picture(tsHypInv), QStringLiteral("SinhInv"));
  EXPECT_EQ(KeyDef(TNVXKey::Add).Hint(tsInv), KeyDef(TNVXKey::Add).Hint(tsPlain));
}

TEST(CalculatorKeys, ChordsMatchTheirModifiersExactlyUnlessAnyWillDo) {
  EXPECT_EQ(KeyOfStroke(Qt::Key_C, Qt::ControlModifier), &KeyDef(TNVXKey::Copy));
  // Ctrl+Shift+C finds nothing, because Copy's modifiers must match exactly. Shift+F7 still
  // reaches MemoryAdd.
  EXPECT_EQ(KeyOfStroke(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier), nullptr);
  EXPECT_EQ(KeyOfStroke(Qt::Key_F7, Qt::ShiftModifier), &KeyDef(TNVXKey::MemoryAdd));
}

TEST(CalculatorKeys, TheAtSignRaisesToTheInversePowerWhateverInvShows) {
  // 8 @ 3 = gives 2, the cube root, with or without Inv pressed first. So @ always raises to the
  // inverse power and does not flip with Inv.
  for (const bool InvFirst : {false, true}) {
    TEngineKit Kit;
    Kit.Play(QStringLiteral("8"));
    if (InvFirst) Kit.PlayKey(QStringLiteral("inv"));
    KeyOfChar(QLatin1Char('@'))->Play(Kit.E);
    Kit.Play(QStringLiteral("3 ="));
    EXPECT_DOUBLE_EQ(static_cast<double>(Kit.Value()), 2.0) << InvFirst;
  }
}
