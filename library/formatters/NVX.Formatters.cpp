/*
 * Builds format-settings records from Qt locale data and keeps two holders of such a record in
 * step with their options. ConvertQtPattern, PatternSeparator and CurrencyLayout take the date,
 * time and currency parts of a record from a QLocale, SettingsFromLocale puts them together, and
 * FormatSettings() caches the record for the system locale on first use. TNVXFormatSettings and
 * TNVXFormatSettingsSection follow the same rules: while UseRegional is on, single-field setters
 * do nothing, and a whole record that differs turns UseRegional off. The section also calls
 * Changed() after each change that takes effect. One set of macros writes the field accessors of
 * both.
 */
#include "NVX.Formatters.h"

#include <QLocale>

namespace {

// Qt date/time pattern -> the library's pattern letters. Runs of the same
// letter are converted as a whole; quoted text is kept as a quoted literal.
QString ConvertQtPattern(const QString& Qt) {
  QString Out;
  const qsizetype N = Qt.size();
  qsizetype I = 0;
  while (I < N) {
    const QChar C = Qt.at(I);
    if (C == QLatin1Char('\'')) {
      // '' is a literal quote; 'text' is literal text.
      if (I + 1 < N && Qt.at(I + 1) == QLatin1Char('\'')) {
        Out += QStringLiteral("\"'\"");
        I += 2;
        continue;
      }
      // Scans up to the closing quote, reading a doubled quote inside as one quote, so 'o''clock'
      // gives the literal o'clock. An unclosed quote takes the rest of the pattern.
      qsizetype J = I + 1;
      QString Lit;
      while (J < N) {
        if (Qt.at(J) == QLatin1Char('\'')) {
          if (J + 1 < N && Qt.at(J + 1) == QLatin1Char('\'')) {
            Lit += QLatin1Char('\'');
            J += 2;
            continue;
          }
          break;
        }
        Lit += Qt.at(J);
        ++J;
      }
      if (!Lit.isEmpty()) Out += QLatin1Char('"') + Lit + QLatin1Char('"');
      I = J + 1;
      continue;
    }
    // A run of equal letters is converted as one unit, so "yyy" (Run 3) becomes "yyyy" and a
    // single "y" becomes "yy".
    qsizetype Run = 1;
    while (I + Run < N && Qt.at(I + Run) == C) ++Run;
    switch (C.unicode()) {
      case 'd':
        // Day letters are capped at four: "ddddd" gives "dddd".
        Out += QString(qMin<qsizetype>(Run, 4), QLatin1Char('d'));
        break;
      case 'M':
      case 'L':
        // Both month letters, including the standalone one, become 'm', capped at four.
        Out += QString(qMin<qsizetype>(Run, 4), QLatin1Char('m'));
        break;
      case 'y':
        Out += Run <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
        break;
      case 'h':
      case 'H':
        // Both hour letters become 'h', capped at two.
        Out += QString(qMin<qsizetype>(Run, 2), QLatin1Char('h'));
        break;
      case 'm':
        // Qt's minute letter becomes 'n', because 'm' in the output already means month.
        Out += QString(qMin<qsizetype>(Run, 2), QLatin1Char('n'));
        break;
      case 's':
        Out += QString(qMin<qsizetype>(Run, 2), QLatin1Char('s'));
        break;
      case 'z':
        // One or two z give "z"; three or more give "zzz".
        Out += Run >= 3 ? QStringLiteral("zzz") : QStringLiteral("z");
        break;
      case 'A':
      case 'a':
        // Example: "h:mm AP" becomes "h:nn AM/PM". Run grows by one so the P is not copied a
        // second time.
        Out += QStringLiteral("AM/PM");
        // "AP"/"ap": the P belongs to the marker.
        if (I + Run < N &&
            (Qt.at(I + Run) == QLatin1Char('P') || Qt.at(I + Run) == QLatin1Char('p')))
          ++Run;
        break;
      case 't':
        // Time zones have no pattern letter here; drop them with a blank before.
        while (Out.endsWith(QLatin1Char(' '))) Out.chop(1);
        break;
      default:
        // Every other character, such as '.', ':' or '/', is copied as many times as it occurs.
        Out += QString(Run, C);
        break;
    }
    I += Run;
  }
  // Removes the blanks left at either end, for example when a pattern starts with a time zone.
  return Out.trimmed();
}

// The first character of a pattern that is neither a letter, a quote nor a
// blank: the separator the pattern uses.
QChar PatternSeparator(const QString& Pattern, QChar Fallback) {
  // Reads the raw Qt pattern: "dd/MM/yyyy" gives '/' and "yyyy-MM-dd" gives '-'.
  for (const QChar C : Pattern) {
    if (!C.isLetter() && C != QLatin1Char('\'') && C != QLatin1Char('"') && !C.isSpace()) return C;
  }
  return Fallback;
}

QChar FirstChar(const QString& S, QChar Fallback) {
  // Keeps only the first character of a locale string that may be longer, and uses Fallback when
  // the string is empty.
  return S.isEmpty() ? Fallback : S.at(0);
}

// Where the symbol stands relative to the amount in a sample currency text.
void CurrencyLayout(const QLocale& L, TFormatSettings& R) {
  const QString Sym = R.CurrencyString;
  // Formats 1.0 and finds the symbol and the digit '1'. "$1.00" gives cfSymbolValue; "1,00 €" has
  // a blank before the symbol and gives cfValueSpaceSymbol. When the symbol is empty or not found,
  // CurrencyFormat keeps its earlier value.
  const QString Pos = L.toCurrencyString(1.0);
  const qsizetype SymAt = Sym.isEmpty() ? -1 : Pos.indexOf(Sym);
  const qsizetype DigitAt = Pos.indexOf(QLatin1Char('1'));
  if (SymAt >= 0 && DigitAt >= 0) {
    const bool Before = SymAt < DigitAt;
    bool Space = false;
    if (Before) {
      const qsizetype After = SymAt + Sym.size();
      Space = After < Pos.size() && Pos.at(After).isSpace();
    } else {
      Space = SymAt > 0 && Pos.at(SymAt - 1).isSpace();
    }
    R.CurrencyFormat = Before ? (Space ? cfSymbolSpaceValue : cfSymbolValue)
                              : (Space ? cfValueSpaceSymbol : cfValueSymbol);
  }
  // Counts the digits after the decimal point: "$1.00" gives 2. With no point in the text,
  // CurrencyDecimals is 0.
  const qsizetype Dec = Pos.indexOf(L.decimalPoint());
  if (Dec >= 0) {
    std::uint8_t Places = 0;
    for (qsizetype I = Dec + L.decimalPoint().size(); I < Pos.size() && Pos.at(I).isDigit(); ++I)
      ++Places;
    R.CurrencyDecimals = Places;
  } else {
    R.CurrencyDecimals = 0;
  }

  const QString Neg = L.toCurrencyString(-1.0);
  const qsizetype NSym = Sym.isEmpty() ? -1 : Neg.indexOf(Sym);
  const qsizetype NDig = Neg.indexOf(QLatin1Char('1'));
  // Without both the symbol and the digit in the negative sample, NegCurrFormat keeps its earlier
  // value.
  if (NSym < 0 || NDig < 0) return;
  const bool Brackets = Neg.contains(QLatin1Char('('));
  qsizetype Minus = Neg.indexOf(L.negativeSign());
  if (Minus < 0) Minus = Neg.indexOf(QLatin1Char('-'));
  const bool SymFirst = NSym < NDig;
  // True when any blank lies from the lower index up to, but not including, the higher index.
  auto SpaceBetween = [&](qsizetype A, qsizetype B) {
    for (qsizetype I = qMin(A, B); I < qMax(A, B) && I < Neg.size(); ++I)
      if (Neg.at(I).isSpace()) return true;
    return false;
  };
  const bool Space = SpaceBetween(NSym, NDig);
  // Brackets, or no minus sign found, select one of the bracketed forms.
  if (Brackets || Minus < 0) {
    R.NegCurrFormat = SymFirst ? (Space ? ncfBracketsSymbolSpaceValue : ncfBracketsSymbolValue)
                               : (Space ? ncfBracketsValueSpaceSymbol : ncfBracketsValueSymbol);
    return;
  }
  // The minus sign's place among the symbol and the digit picks the form: "-$1.00" (minus at 0,
  // symbol at 1) gives ncfNegativeSymbolValue, and "$-1.00" gives ncfSymbolNegativeValue. "-1,00
  // €" gives ncfNegativeValueSpaceSymbol.
  if (SymFirst) {
    if (Minus < NSym)
      R.NegCurrFormat = Space ? ncfNegativeSymbolSpaceValue : ncfNegativeSymbolValue;
    else if (Minus < NDig)
      R.NegCurrFormat = Space ? ncfSymbolSpaceNegativeValue : ncfSymbolNegativeValue;
    else
      R.NegCurrFormat = Space ? ncfSymbolSpaceValueNegative : ncfSymbolValueNegative;
  } else {
    if (Minus < NDig)
      R.NegCurrFormat = Space ? ncfNegativeValueSpaceSymbol : ncfNegativeValueSymbol;
    else if (Minus < NSym)
      R.NegCurrFormat = Space ? ncfValueNegativeSpaceSymbol : ncfValueNegativeSymbol;
    else
      R.NegCurrFormat = Space ? ncfValueSpaceSymbolNegative : ncfValueSymbolNegative;
  }
}

TFormatSettings SettingsFromLocale(const QLocale& L) {
  TFormatSettings R;
  R.DecimalSeparator = FirstChar(L.decimalPoint(), QLatin1Char('.'));
  R.ThousandSeparator = FirstChar(L.groupSeparator(), QLatin1Char(','));
  // A locale without grouping must still not reuse the decimal separator.
  if (R.ThousandSeparator == R.DecimalSeparator)
    R.ThousandSeparator =
        R.DecimalSeparator == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
  // With a decimal comma, lists use ';' so that they do not clash with the decimal separator.
  R.ListSeparator = R.DecimalSeparator == QLatin1Char(',') ? QLatin1Char(';') : QLatin1Char(',');

  R.ShortDateFormat = ConvertQtPattern(L.dateFormat(QLocale::ShortFormat));
  R.LongDateFormat = ConvertQtPattern(L.dateFormat(QLocale::LongFormat));
  R.ShortTimeFormat = ConvertQtPattern(L.timeFormat(QLocale::ShortFormat));
  R.LongTimeFormat = ConvertQtPattern(L.timeFormat(QLocale::LongFormat));
  // Taken from the raw Qt short patterns, before conversion, with '/' and ':' as fallbacks.
  R.DateSeparator = PatternSeparator(L.dateFormat(QLocale::ShortFormat), QLatin1Char('/'));
  R.TimeSeparator = PatternSeparator(L.timeFormat(QLocale::ShortFormat), QLatin1Char(':'));
  R.TimeAMString = L.amText();
  R.TimePMString = L.pmText();

  // Qt numbers months from 1 to 12; the arrays use 0 to 11.
  for (int M = 1; M <= 12; ++M) {
    R.ShortMonthNames[M - 1] = L.monthName(M, QLocale::ShortFormat);
    R.LongMonthNames[M - 1] = L.monthName(M, QLocale::LongFormat);
  }
  // Qt counts Monday as 1 and Sunday as 7; the record starts with Sunday.
  for (int D = 0; D < 7; ++D) {
    // D 0 maps to Qt's 7 (Sunday), and D 1 to 6 map to Monday through Saturday.
    const int QtDay = D == 0 ? 7 : D;
    R.ShortDayNames[D] = L.dayName(QtDay, QLocale::ShortFormat);
    R.LongDayNames[D] = L.dayName(QtDay, QLocale::LongFormat);
  }

  // Must be set before CurrencyLayout, which looks for this symbol in the sample texts.
  R.CurrencyString = L.currencySymbol(QLocale::CurrencySymbol);
  CurrencyLayout(L, R);
  // Fixed at 50 whatever the locale.
  R.TwoDigitYearCenturyWindow = 50;
  return R;
}

}  // namespace

// The static local is built once, from the system locale, on the first call. Callers get a mutable
// reference, so an edit to it is seen by every later caller, including the header's default
// arguments and the Reset and UseRegional paths below.
TFormatSettings& FormatSettings() {
  static TFormatSettings Settings = SettingsFromLocale(QLocale::system());
  return Settings;
}

TFormatSettings FormatSettingsForLocale(const QString& LocaleName) {
  // An empty name builds a new record from the system locale; it does not return the cached
  // record, so edits made to that record are not included.
  if (LocaleName.isEmpty()) return SettingsFromLocale(QLocale::system());
  return SettingsFromLocale(QLocale(LocaleName));
}

bool SameFormatSettings(const TFormatSettings& A, const TFormatSettings& B) {
  // Compares field by field; the setters below use it to skip assignments that change nothing, so
  // no Changed() is raised.
  return A.CurrencyString == B.CurrencyString && A.CurrencyFormat == B.CurrencyFormat &&
         A.CurrencyDecimals == B.CurrencyDecimals && A.DateSeparator == B.DateSeparator &&
         A.TimeSeparator == B.TimeSeparator && A.ListSeparator == B.ListSeparator &&
         A.ShortDateFormat == B.ShortDateFormat && A.LongDateFormat == B.LongDateFormat &&
         A.TimeAMString == B.TimeAMString && A.TimePMString == B.TimePMString &&
         A.ShortTimeFormat == B.ShortTimeFormat && A.LongTimeFormat == B.LongTimeFormat &&
         A.ThousandSeparator == B.ThousandSeparator && A.DecimalSeparator == B.DecimalSeparator &&
         A.TwoDigitYearCenturyWindow == B.TwoDigitYearCenturyWindow &&
         A.NegCurrFormat == B.NegCurrFormat && A.ShortMonthNames == B.ShortMonthNames &&
         A.LongMonthNames == B.LongMonthNames && A.ShortDayNames == B.ShortDayNames &&
         A.LongDayNames == B.LongDayNames;
}

namespace {
TNVXCurrencyFormat ReadCurrencyFormat(std::uint8_t V) {
  // Stored values are plain bytes; any byte beyond the last known enumerator reads as the Unknown
  // value.
  return V > cfValueSpaceSymbol ? cfUnknown : static_cast<TNVXCurrencyFormat>(V);
}
TNegativeCurrencyFormat ReadNegCurrFormat(std::uint8_t V) {
  return V > ncfBracketsValueSpaceSymbol ? ncfUnknown : static_cast<TNegativeCurrencyFormat>(V);
}
}  // namespace

// ---------------------------------------------------------------------------
// TNVXFormatSettings

TNVXFormatSettings::TNVXFormatSettings() {
  TNVXFormatSettings::Reset();
}

// Each Reset copies the process-wide record. Later edits to that record do not reach this copy
// until Reset runs again or UseRegional is switched back on.
void TNVXFormatSettings::Reset() {
  FUseRegional = true;
  FFormatSettings = ::FormatSettings();
}

void TNVXFormatSettings::SetFormatSettings(const TFormatSettings& Value) {
  // An identical record returns early and leaves UseRegional as it is; only a differing record
  // turns it off.
  if (SameFormatSettings(Value, FFormatSettings)) return;
  FFormatSettings = Value;
  FUseRegional = false;
}

void TNVXFormatSettings::SetUseRegional(bool Value) {
  if (Value == FUseRegional) return;
  FUseRegional = Value;
  // Switching on reloads the process-wide record; switching off keeps the current values as the
  // start for field edits.
  if (Value) FFormatSettings = ::FormatSettings();
}

void TNVXFormatSettings::SetLocaleName(const QString& Value) {
  if (Value == FLocaleName) return;
  if (Value.isEmpty()) {
    // Forget the name too, so that writing the same locale again applies it.
    FLocaleName.clear();
    SetUseRegional(true);
    return;
  }
  // UseRegional is turned off first, so it stays off even when the locale's record equals the
  // current one and SetFormatSettings returns early.
  FUseRegional = false;
  FLocaleName = Value;
  SetFormatSettings(FormatSettingsForLocale(Value));
}

template <class T>
void TNVXFormatSettings::SetField(T TFormatSettings::*Field, const T& Value) {
  // Field edits are ignored while UseRegional is on, so callers must turn it off first. Setting a
  // value equal to the current one is also a no-op.
  if (FUseRegional || FFormatSettings.*Field == Value) return;
  FFormatSettings.*Field = Value;
}

// The plain variant passes the value by const reference (for QString); the _V variant passes it by
// value (for QChar and the integers).
#define NVX_FIELD_ACCESSORS(Class, Name, Type) \
  Type Class::Name() const {                   \
    return FFormatSettings.Name;               \
  }                                            \
  void Class::Set##Name(const Type& Value) {   \
    SetField(&TFormatSettings::Name, Value);   \
  }

#define NVX_FIELD_ACCESSORS_V(Class, Name, Type) \
  Type Class::Name() const {                     \
    return FFormatSettings.Name;                 \
  }                                              \
  void Class::Set##Name(Type Value) {            \
    SetField(&TFormatSettings::Name, Value);     \
  }

// Currency format and negative currency format are stored as bytes: getters map them through the
// Read* helpers, and setters cast the enum to a byte.
#define NVX_ALL_FIELDS(Class)                                                     \
  NVX_FIELD_ACCESSORS(Class, CurrencyString, QString)                             \
  NVX_FIELD_ACCESSORS_V(Class, CurrencyDecimals, std::uint8_t)                    \
  NVX_FIELD_ACCESSORS(Class, TimeAMString, QString)                               \
  NVX_FIELD_ACCESSORS(Class, TimePMString, QString)                               \
  NVX_FIELD_ACCESSORS(Class, ShortDateFormat, QString)                            \
  NVX_FIELD_ACCESSORS(Class, LongDateFormat, QString)                             \
  NVX_FIELD_ACCESSORS(Class, ShortTimeFormat, QString)                            \
  NVX_FIELD_ACCESSORS(Class, LongTimeFormat, QString)                             \
  NVX_FIELD_ACCESSORS_V(Class, ThousandSeparator, QChar)                          \
  NVX_FIELD_ACCESSORS_V(Class, DecimalSeparator, QChar)                           \
  NVX_FIELD_ACCESSORS_V(Class, DateSeparator, QChar)                              \
  NVX_FIELD_ACCESSORS_V(Class, TimeSeparator, QChar)                              \
  NVX_FIELD_ACCESSORS_V(Class, ListSeparator, QChar)                              \
  NVX_FIELD_ACCESSORS_V(Class, TwoDigitYearCenturyWindow, std::uint16_t)          \
  TNVXCurrencyFormat Class::CurrencyFormat() const {                              \
    return ReadCurrencyFormat(FFormatSettings.CurrencyFormat);                    \
  }                                                                               \
  void Class::SetCurrencyFormat(TNVXCurrencyFormat Value) {                       \
    SetField(&TFormatSettings::CurrencyFormat, static_cast<std::uint8_t>(Value)); \
  }                                                                               \
  TNegativeCurrencyFormat Class::NegCurrencyFormat() const {                      \
    return ReadNegCurrFormat(FFormatSettings.NegCurrFormat);                      \
  }                                                                               \
  void Class::SetNegCurrencyFormat(TNegativeCurrencyFormat Value) {               \
    SetField(&TFormatSettings::NegCurrFormat, static_cast<std::uint8_t>(Value));  \
  }

NVX_ALL_FIELDS(TNVXFormatSettings)

// ---------------------------------------------------------------------------
// TNVXFormatSettingsSection

TNVXFormatSettingsSection::TNVXFormatSettingsSection() {
  FFormatSettings = ::FormatSettings();
}

void TNVXFormatSettingsSection::Reset() {
  FUseRegional = true;
  FFormatSettings = ::FormatSettings();
  // Calls Changed() even when the record was already the regional one.
  Changed();
}

void TNVXFormatSettingsSection::SetFormatSettings(const TFormatSettings& Value) {
  if (SameFormatSettings(Value, FFormatSettings)) return;
  FFormatSettings = Value;
  FUseRegional = false;
  Changed();
}

void TNVXFormatSettingsSection::SetUseRegional(bool Value) {
  if (Value == FUseRegional) return;
  FUseRegional = Value;
  if (Value) FFormatSettings = ::FormatSettings();
  // Notifies on either switch, including when turning off leaves the record unchanged.
  Changed();
}

void TNVXFormatSettingsSection::SetLocaleName(const QString& Value) {
  // Keeps no locale name. UseRegional turns off only when the locale's record differs from the
  // current one, and an empty name applies the system locale's record.
  SetFormatSettings(FormatSettingsForLocale(Value));
}

template <class T>
void TNVXFormatSettingsSection::SetField(T TFormatSettings::*Field, const T& Value) {
  if (FUseRegional || FFormatSettings.*Field == Value) return;
  FFormatSettings.*Field = Value;
  // Only an edit that takes effect raises Changed().
  Changed();
}

NVX_ALL_FIELDS(TNVXFormatSettingsSection)
