/*
 * Tests for the settings wrapper TNVXFormatSettings and its section TNVXFormatSettingsSection.
 * They check how UseRegional blocks the single-field setters, and that only a whole record unlike
 * the process one switches UseRegional off. They also check which setters raise OnChange, that
 * SameFormatSettings looks at every field, and how records built from locale names read. Order
 * matters throughout: a field setter takes effect only after UseRegional has gone off.
 */
#include <gtest/gtest.h>

#include "FormattersTestSettings.h"
#include "NVX.Formatters.h"

namespace {

// The Euro record with a changed list separator, used wherever a written record must differ from
// the process record so the write takes effect.
TFormatSettings Distinct() {
  TFormatSettings S = EuroSettings();
  S.ListSeparator = QChar(0x2063);
  return S;
}

// While regional, SetDecimalSeparator is silently ignored. After a distinct record turns
// UseRegional off, the same call applies. Switching UseRegional back on restores the process
// record.
TEST(FormatSettingsTest, FieldSettersWaitForUseRegionalOff) {
  TNVXFormatSettings F;
  EXPECT_TRUE(F.UseRegional());
  const QChar Before = F.DecimalSeparator();
  F.SetDecimalSeparator(QChar(0x2062));
  EXPECT_EQ(F.DecimalSeparator(), Before);
  F.SetFormatSettings(Distinct());
  EXPECT_FALSE(F.UseRegional());
  F.SetDecimalSeparator(QChar(0x2062));
  EXPECT_EQ(F.DecimalSeparator(), QChar(0x2062));
  F.SetUseRegional(true);
  EXPECT_TRUE(SameFormatSettings(F.FormatSettings(), FormatSettings()));
}

// Writing a record equal to the process record is not enough to leave regional mode; only a
// differing record turns it off.
TEST(FormatSettingsTest, EqualRecordLeavesUseRegional) {
  TNVXFormatSettings F;
  F.SetFormatSettings(FormatSettings());
  EXPECT_TRUE(F.UseRegional());
}

// Counts OnChange signals step by step. The equal record and the ignored field write give none.
// The first distinct record gives one, and writing it again gives none. The thousand separator
// gives one, and returning to regional gives one.
TEST(FormatSettingsTest, SectionSignalsOnlyRealChanges) {
  TNVXFormatSettingsSection S;
  int Signals = 0;
  S.OnChange = [&](TNVXBaseSection*) { ++Signals; };
  EXPECT_TRUE(S.GetAllDefaults());
  S.SetFormatSettings(FormatSettings());
  S.SetDecimalSeparator(QChar(0x2062));  // ignored while regional
  EXPECT_EQ(Signals, 0);
  S.SetFormatSettings(Distinct());
  EXPECT_EQ(Signals, 1);
  EXPECT_FALSE(S.GetAllDefaults());
  S.SetFormatSettings(Distinct());
  EXPECT_EQ(Signals, 1);
  S.SetThousandSeparator(QLatin1Char(' '));
  EXPECT_EQ(Signals, 2);
  S.SetUseRegional(true);
  EXPECT_EQ(Signals, 3);
  EXPECT_TRUE(SameFormatSettings(S.FormatSettings(), FormatSettings()));
  // While the section is inactive, the UseRegional change raises no signal, so the count goes from
  // 3 to 4 through the SetActive call alone.
  S.SetActive(false);
  S.SetUseRegional(false);
  EXPECT_EQ(Signals, 4);  // only the Active switch
  S.SetActive(true);
  // Restoring all defaults also brings UseRegional back on.
  S.SetAllDefaults(true);
  EXPECT_TRUE(S.UseRegional());
}

// Each lambda changes exactly one field of its own kind (a name array entry, a string, an integer,
// a character), and the comparison must see each change.
TEST(FormatSettingsTest, ComparisonCoversEveryField) {
  const TFormatSettings A = UsSettings();
  EXPECT_TRUE(SameFormatSettings(A, A));
  std::vector<std::function<void(TFormatSettings&)>> Changes = {
      [](TFormatSettings& S) { S.LongDayNames[6] = QStringLiteral("saturday"); },
      [](TFormatSettings& S) { S.ShortMonthNames[11] = QStringLiteral("Dez"); },
      [](TFormatSettings& S) { S.CurrencyString = QStringLiteral("EUR"); },
      [](TFormatSettings& S) { S.NegCurrFormat = 5; },
      [](TFormatSettings& S) { S.TwoDigitYearCenturyWindow = 0; },
      [](TFormatSettings& S) { S.ListSeparator = QLatin1Char(';'); },
      [](TFormatSettings& S) { S.LongTimeFormat = QStringLiteral("hh:nn"); },
      [](TFormatSettings& S) { S.DecimalSeparator = QLatin1Char(','); },
  };
  // A fresh copy per change, so the records differ in that one field only.
  for (const auto& Change : Changes) {
    TFormatSettings B = A;
    Change(B);
    EXPECT_FALSE(SameFormatSettings(A, B));
  }
}

// Layout numbers outside what the getters know (7 and 20 here) are stored, but they read back as
// the unknown value. A valid layout written through the setter reads back unchanged.
TEST(FormatSettingsTest, OutOfRangeLayoutsReadAsUnknown) {
  TNVXFormatSettings F;
  TFormatSettings S = Distinct();
  S.CurrencyFormat = 7;
  S.NegCurrFormat = 20;
  F.SetFormatSettings(S);
  EXPECT_EQ(F.CurrencyFormat(), cfUnknown);
  EXPECT_EQ(F.NegCurrencyFormat(), ncfUnknown);
  F.SetCurrencyFormat(cfValueSpaceSymbol);
  EXPECT_EQ(F.CurrencyFormat(), cfValueSpaceSymbol);
}

TEST(FormatSettingsTest, LocaleRecords) {
  const TFormatSettings De = FormatSettingsForLocale(QStringLiteral("de_DE"));
  EXPECT_EQ(De.DecimalSeparator, QChar(','));
  EXPECT_EQ(De.ThousandSeparator, QChar('.'));
  EXPECT_EQ(De.DateSeparator, QChar('.'));
  EXPECT_EQ(De.LongMonthNames[0], QStringLiteral("Januar"));
  EXPECT_EQ(De.LongDayNames[0], QStringLiteral("Sonntag"));
  EXPECT_EQ(De.ShortDateFormat, QStringLiteral("dd.mm.yy"));
  EXPECT_EQ(De.ShortTimeFormat, QStringLiteral("hh:nn"));
  EXPECT_EQ(De.LongDateFormat, QStringLiteral("dddd, d. mmmm yyyy"));
  EXPECT_EQ(De.CurrencyString, QStringLiteral("€"));
  EXPECT_EQ(De.CurrencyDecimals, 2);
  EXPECT_EQ(De.TwoDigitYearCenturyWindow, 50);

  const TFormatSettings Us = FormatSettingsForLocale(QStringLiteral("en_US"));
  EXPECT_EQ(Us.DecimalSeparator, QChar('.'));
  EXPECT_EQ(Us.ThousandSeparator, QChar(','));
  EXPECT_EQ(Us.ShortDateFormat, QStringLiteral("m/d/yy"));
  EXPECT_EQ(Us.ShortTimeFormat, QStringLiteral("h:nn AM/PM"));
  EXPECT_EQ(Us.LongTimeFormat, QStringLiteral("h:nn:ss AM/PM"));  // the time zone is dropped
  EXPECT_EQ(Us.LongDateFormat, QStringLiteral("dddd, mmmm d, yyyy"));
  EXPECT_EQ(Us.LongDayNames[0], QStringLiteral("Sunday"));
  EXPECT_EQ(Us.ShortMonthNames[11], QStringLiteral("Dec"));
  EXPECT_EQ(Us.TimeAMString, QStringLiteral("AM"));
  EXPECT_EQ(Us.CurrencyString, QStringLiteral("$"));
  EXPECT_EQ(Us.CurrencyFormat, cfSymbolValue);
  EXPECT_EQ(Us.NegCurrFormat, ncfBracketsSymbolValue);  // accounting style "($1.00)"
  EXPECT_EQ(De.CurrencyFormat, cfValueSpaceSymbol);
  EXPECT_EQ(De.NegCurrFormat, ncfNegativeValueSpaceSymbol);

  // SetLocaleName applies that locale's record and leaves regional mode. An empty name returns to
  // regional mode.
  TNVXFormatSettings F;
  F.SetLocaleName(QStringLiteral("de_DE"));
  EXPECT_FALSE(F.UseRegional());
  EXPECT_EQ(F.DecimalSeparator(), QChar(','));
  F.SetLocaleName(QString());
  EXPECT_TRUE(F.UseRegional());
  // Writing the same locale again applies it again.
  F.SetLocaleName(QStringLiteral("de_DE"));
  EXPECT_FALSE(F.UseRegional());
  EXPECT_EQ(F.DecimalSeparator(), QChar(','));

  // On a section, the locale's fields are applied, but LocaleName reads back empty.
  TNVXFormatSettingsSection S;
  S.SetLocaleName(QStringLiteral("de_DE"));
  EXPECT_EQ(S.LocaleName(), QString());
  EXPECT_EQ(S.DecimalSeparator(), QChar(','));
}

}  // namespace
