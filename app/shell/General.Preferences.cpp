/*
 * Reads and writes the user's preferences through one table. Each row names a key of the Defaults
 * section, its type and rule, and a getter and setter that move the value between the file and
 * either TPreferences or the data module's formatter, colour settings and calculator.
 * LoadPreferences reads every row marked Loaded and then handles the values with rules of their
 * own: the window position, memory, header font, result history and custom colours.
 * SavePreferences writes every row, the history and the colours, then updates the file.
 * SetFactoryPreferences applies each row's Factory value. Passwords are stored scrambled and dates
 * as YYYYMMDD text.
 */
#include "General.Preferences.h"

#include <QDate>
#include <QLocale>
#include <cmath>
#include <optional>
#include <type_traits>
#include <variant>

#include "General.DM.h"
#include "General.DS.h"
#include "NVX.Calculator.h"
#include "NVX.Formatters.Numeric.h"
#include "NVX.VCL.StoreCtrls.h"

namespace {

// Each entry point selects this section before reading or writing.
const QString SectionName = QStringLiteral("Defaults");
// The scrambling key: ten printable ASCII characters.
// Digits and signs: letters combined with them stay printable letters.
const QString ScrambleKey = QStringLiteral("7#4!9%2&8*");
// Starts the hexadecimal form of a scrambled password. It lies above 255, so
// a password scrambled into plain characters never starts with it.
constexpr char16_t HexMarker = 0xE000;
// Extended values are written with this many decimals.
constexpr int ExtendedDecimals = 18;

// Key names are ASCII, so reading them as Latin-1 gives the same text.
QString Key(const char* Name) {
  return QString::fromLatin1(Name);
}

// Each text preference is one line of the file.
QString OneLine(QString Text) {
  // For example "a\r\nb" is written as "a  b" with two spaces, so the line count of the file never
  // changes.
  for (QChar& C : Text)
    if (C == QLatin1Char('\r') || C == QLatin1Char('\n')) C = QLatin1Char(' ');
  return Text;
}

bool Plain(char16_t C) {
  // Printable ASCII and the printable upper half of Latin-1; control characters and anything above
  // 0xFF are not plain.
  return (C >= 0x20 && C <= 0x7E) || (C >= 0xA0 && C <= 0xFF);
}

// Each UTF-16 unit is XORed with the key character at the same index modulo the key length, so
// applying this twice restores the text.
QString XorWithKey(const QString& Text) {
  QString Out = Text;
  for (qsizetype i = 0; i < Out.size(); ++i)
    Out[i] =
        QChar(char16_t(Out.at(i).unicode() ^ ScrambleKey.at(i % ScrambleKey.size()).unicode()));
  return Out;
}

// Day 0 of the numeric dates: 1.0 is the day after it, and -1.0 the day before.
const QDate DateBase(1899, 12, 30);

// A double as the extended value of its shortest decimal text, so 1E-7 is
// stored as 0.0000001 and not with the binary noise of the double.
Extended DoubleAsExtended(double Value) {
  // Infinities and NaN are returned unchanged, without a trip through text.
  if (!std::isfinite(Value)) return Value;
  TFormatSettings Plain;
  Plain.DecimalSeparator = QLatin1Char('.');
  Plain.ThousandSeparator = QLatin1Char(',');
  // The shortest text that reads back to the same double is parsed with '.' as the decimal
  // separator, so the result does not depend on the locale.
  return TextToExtendedDef(QString::number(Value, 'g', QLocale::FloatingPointShortest), Value,
                           Plain);
}

}  // namespace

TPreferences& Preferences() {
  static TPreferences Prefs;
  return Prefs;
}

QString ScramblePassword(const QString& Password) {
  // If every scrambled unit is plain, the scrambled text is stored as it is.
  const QString Scrambled = XorWithKey(Password);
  bool AllPlain = true;
  for (const QChar C : Scrambled) AllPlain = AllPlain && Plain(C.unicode());
  if (AllPlain) return Scrambled;
  // Otherwise the stored text is the marker followed by four upper-case hex digits per UTF-16
  // unit; for example, a unit 0x000A is written "000A".
  QString Hex{QChar(HexMarker)};
  for (const QChar C : Scrambled)
    Hex += QStringLiteral("%1").arg(uint(C.unicode()), 4, 16, QLatin1Char('0')).toUpper();
  return Hex;
}

QString UnscramblePassword(const QString& Stored) {
  // Only text that starts with the marker and has a multiple of four characters after it is read
  // as hex. If any group fails to parse, the whole stored text, marker included, goes through the
  // plain path below.
  if (Stored.startsWith(QChar(HexMarker)) && (Stored.size() - 1) % 4 == 0) {
    QString Scrambled;
    bool Ok = true;
    for (qsizetype i = 1; Ok && i < Stored.size(); i += 4) {
      const uint Unit = Stored.mid(i, 4).toUInt(&Ok, 16);
      Scrambled += QChar(char16_t(Unit));
    }
    if (Ok) return XorWithKey(Scrambled);
  }
  // Plain stored text is unscrambled directly, since the XOR is its own inverse.
  return XorWithKey(Stored);
}

QString DateToYYYYMMDD(double Date) {
  QDate D = DateBase;
  // Only finite values within three million days of the base are converted; anything else gives
  // the base date.
  if (std::isfinite(Date) && std::fabs(Date) < 3.0e6) {
    // Whole days, rounded down. Worked out here rather than with floor(),
    // which, run at every start, mapped a page of the maths library for it.
    qint64 Days = qint64(Date);
    // The cast truncates towards zero, so negative fractions step down one: -1.5 truncates to -1,
    // which is above -1.5, so Days becomes -2.
    if (double(Days) > Date) --Days;
    D = DateBase.addDays(Days);
  }
  // Years outside 1..9999 do not fit four digits, so they fall back to the base date.
  if (!D.isValid() || D.year() < 1 || D.year() > 9999) D = DateBase;
  return QStringLiteral("%1%2%3")
      .arg(D.year(), 4, 10, QLatin1Char('0'))
      .arg(D.month(), 2, 10, QLatin1Char('0'))
      .arg(D.day(), 2, 10, QLatin1Char('0'));
}

double YYYYMMDDToDate(const QString& Text) {
  const QString T = Text.trimmed();
  // A text that is not exactly eight digits after trimming, such as a seven-digit one, reads as 0,
  // which is the base date.
  if (T.size() != 8) return 0;
  for (const QChar C : T)
    if (C < QLatin1Char('0') || C > QLatin1Char('9')) return 0;
  // QDate rejects an impossible month or day, for example month 13, and then this also returns 0.
  const QDate D(T.left(4).toInt(), T.mid(4, 2).toInt(), T.mid(6, 2).toInt());
  if (!D.isValid() || D.year() < 1) return 0;
  // Days from the base date; the day after the base gives 1.0.
  return double(DateBase.daysTo(D));
}

const QStringList& WindowStyleCaptions() {
  // The size of this list sets the upper bound of the Window Style choice, so a stored index
  // refers to a position in this order.
  static const QStringList Captions = {QStringLiteral("Light Blue (Default)"),
                                       QStringLiteral("Blue"),
                                       QStringLiteral("Medium Blue"),
                                       QStringLiteral("Blue Grey"),
                                       QStringLiteral("Luna"),
                                       QStringLiteral("Olive"),
                                       QStringLiteral("White"),
                                       QStringLiteral("White 2"),
                                       QStringLiteral("White 3"),
                                       QStringLiteral("Light Grey"),
                                       QStringLiteral("Silver"),
                                       QStringLiteral("Obsidian"),
                                       QStringLiteral("Black"),
                                       QStringLiteral("Plain")};
  return Captions;
}

namespace {

// A preference's value as the table moves it: colours are integers, dates
// and limits are numbers.
using TValue = std::variant<bool, std::int32_t, QString, Extended>;

// How a preference is read from and written to the file.
enum class TType {
  Bool,
  Int,
  Bounded,   // a whole number brought into [Lo, Hi]
  Choice,    // a whole number; one outside [Lo, Hi] keeps the current value
  Bits,      // the four low bits of a whole number
  Font,      // a font name; an empty one keeps the current value
  Text,      // one line
  Password,  // stored scrambled
  Color,
  Date,    // YYYYMMDD
  Number,  // an Extended with ExtendedDecimals
  Limit,   // a double, stored as its shortest decimal; one not finite keeps the current value
};

// Lo and Hi are used only by Bounded and Choice rows.
struct TRule {
  int Lo = 0, Hi = 0;
  // The Factory button's value; none leaves the preference as it is.
  std::optional<TValue> Factory = std::nullopt;
  // What a missing key reads as; none keeps the current value.
  std::optional<TValue> ReadDefault = std::nullopt;
  // False for the preferences read by a rule of their own (window position,
  // memory, paper panel).
  bool Loaded = true;
};

struct TPreference {
  const char* Key;
  TType Type;
  // Plain function pointers, so every lambda in the table must be captureless.
  TValue (*Get)(TGeneralDM&, const TPreferences&);
  void (*Set)(TGeneralDM&, TPreferences&, const TValue&);
  TRule Rule;
};

TValue Wrap(bool V) {
  return V;
}
TValue Wrap(std::int32_t V) {
  return V;
}
TValue Wrap(const QString& V) {
  return V;
}
// Doubles travel in the Extended alternative, which Limit and Date rows share with Number rows;
// Unwrap<double> converts them back.
TValue Wrap(double V) {
  return Extended(V);
}

template <class T>
T Unwrap(const TValue& V) {
  // A double member is read out of the Extended alternative; every other type must be stored as
  // exactly that alternative, or std::get throws.
  if constexpr (std::is_same_v<T, double>)
    return double(std::get<Extended>(V));
  else
    return std::get<T>(V);
}

// A variable of TPreferences.
template <auto Member>
TPreference Field(const char* Key, TType Type, TRule Rule = {}) {
  using T = std::remove_cvref_t<decltype(std::declval<TPreferences&>().*Member)>;
  // The member pointer is a template argument, so these lambdas need no capture and decay to the
  // function pointers of TPreference.
  return {Key, Type, [](TGeneralDM&, const TPreferences& P) { return Wrap(P.*Member); },
          [](TGeneralDM&, TPreferences& P, const TValue& V) { P.*Member = Unwrap<T>(V); }, Rule};
}

TNVXFloatSection& Float(TGeneralDM& DM) {
  return DM.DefFormatter().FloatSettings();
}
TNVXColorSettings& Colors(TGeneralDM& DM) {
  return DM.DefUICtrl().ColorSettings();
}

using T = TType;
using P = TPreferences;
constexpr int FontMin = TPreferenceBounds::FontSizeMin, FontMax = TPreferenceBounds::FontSizeMax;
constexpr int MarginMin = TPreferenceBounds::MarginMin, MarginMax = TPreferenceBounds::MarginMax;

// Every preference in the order of the file. The settings of the data
// module's formatter, UI settings and calculator stand beside the variables.
const std::vector<TPreference>& Table() {
  // Initial always saves false and reads true when missing, so FirstRun is true only when the file
  // lacks the key. Rows with Loaded false are still written by SavePreferences; LoadPreferences or
  // LoadPaperVisible read them by their own rules.
  static const std::vector<TPreference> Rows = {
      // A saved file is no first run.
      {"Initial",
       T::Bool,
       [](TGeneralDM&, const P&) { return TValue(false); },
       [](TGeneralDM&, P& Prefs, const TValue& V) { Prefs.FirstRun = std::get<bool>(V); },
       {.ReadDefault = true}},
      Field<&P::HintState>("Hint State", T::Int, {.Factory = 1}),
      Field<&P::StayOnTop>("StayOnTop", T::Bool, {.Factory = false}),
      Field<&P::WindowLeft>("Window Left", T::Int, {.Loaded = false}),
      Field<&P::WindowTop>("Window Top", T::Int, {.Loaded = false}),
      Field<&P::WindowStyle>("Window Style", T::Choice,
                             {.Lo = 0, .Hi = int(WindowStyleCaptions().size()) - 1, .Factory = 0}),
      Field<&P::Font>("Font", T::Font, {.Factory = QStringLiteral("Segoe UI")}),
      Field<&P::FontSize>("FontSize", T::Bounded, {.Lo = FontMin, .Hi = FontMax, .Factory = 9}),
      {"Read Only Color",
       T::Color,
       [](TGeneralDM& DM, const P&) { return TValue(Colors(DM).ReadOnlyColor()); },
       [](TGeneralDM& DM, P&, const TValue& V) {
         // Colour rows have no bounds: any integer read from the file is passed to the colour
         // settings.
         Colors(DM).SetReadOnlyColor(std::get<TColor>(V));
       },
       {.Factory = TColor(0xFFFFF0)}},
      {"On Focus Color",
       T::Color,
       [](TGeneralDM& DM, const P&) { return TValue(Colors(DM).FocusColor()); },
       [](TGeneralDM& DM, P&, const TValue& V) { Colors(DM).SetFocusColor(std::get<TColor>(V)); },
       {.Factory = TColor(0xE0FFFF)}},
      {"Hot Color",
       T::Color,
       [](TGeneralDM& DM, const P&) { return TValue(Colors(DM).HotColor()); },
       [](TGeneralDM& DM, P&, const TValue& V) { Colors(DM).SetHotColor(std::get<TColor>(V)); },
       {.Factory = TColor(0xD4FF7F)}},
      {"Show HotTracking",
       T::Bool,
       [](TGeneralDM& DM, const P&) { return TValue(Colors(DM).ShowHotTracking()); },
       [](TGeneralDM& DM, P&, const TValue& V) {
         Colors(DM).SetShowHotTracking(std::get<bool>(V));
       },
       {.Factory = true}},
      // The calculator shows as many places as the formatter.
      {"Decimal Places",
       T::Bounded,
       [](TGeneralDM& DM, const P&) { return TValue(std::int32_t(Float(DM).DecimalPlaces())); },
       [](TGeneralDM& DM, P&, const TValue& V) {
         // On load the value has already been clamped to 0..DecimalPlacesMax, so it fits the byte;
         // the calculator then takes the formatter's value back, so the two agree.
         Float(DM).SetDecimalPlaces(std::uint8_t(std::get<std::int32_t>(V)));
         DM.NVXCalculator().SetDecimalPlaces(Float(DM).DecimalPlaces());
       },
       {.Lo = 0, .Hi = TPreferenceBounds::DecimalPlacesMax}},
      {"Trim Trailing Zeroes",
       T::Bool,
       [](TGeneralDM& DM, const P&) { return TValue(Float(DM).TrimTrailingZeroes()); },
       [](TGeneralDM& DM, P&, const TValue& V) {
         Float(DM).SetTrimTrailingZeroes(std::get<bool>(V));
       },
       {.Factory = true}},
      {"Leading Zeroes",
       T::Bool,
       [](TGeneralDM& DM, const P&) { return TValue(Float(DM).LeadingZeroes()); },
       [](TGeneralDM& DM, P&, const TValue& V) { Float(DM).SetLeadingZeroes(std::get<bool>(V)); },
       {.Factory = false}},
      {"Show Thousands",
       T::Bool,
       [](TGeneralDM& DM, const P&) { return TValue(Float(DM).ShowThousands()); },
       [](TGeneralDM& DM, P&, const TValue& V) { Float(DM).SetShowThousands(std::get<bool>(V)); },
       {.Factory = true}},
      {"Lakh Formatting",
       T::Bool,
       [](TGeneralDM& DM, const P&) { return TValue(Float(DM).LakhFormatting()); },
       [](TGeneralDM& DM, P&, const TValue& V) { Float(DM).SetLakhFormatting(std::get<bool>(V)); },
       {.Factory = false}},
      // The four calculator switches start from their own values, not the ones in memory.
      {"Prefix Functions",
       T::Bool,
       [](TGeneralDM& DM, const P&) { return TValue(DM.NVXCalculator().PrefixFunctions()); },
       [](TGeneralDM& DM, P&, const TValue& V) {
         // With ReadDefault set, a missing key gives the fixed default rather than the value the
         // calculator already holds.
         DM.NVXCalculator().SetPrefixFunctions(std::get<bool>(V));
       },
       {.Factory = true, .ReadDefault = true}},
      {"Precedence",
       T::Bool,
       [](TGeneralDM& DM, const P&) { return TValue(DM.NVXCalculator().Precedence()); },
       [](TGeneralDM& DM, P&, const TValue& V) {
         DM.NVXCalculator().SetPrecedence(std::get<bool>(V));
       },
       {.Factory = true, .ReadDefault = true}},
      {"Binary Percent",
       T::Bool,
       [](TGeneralDM& DM, const P&) { return TValue(DM.NVXCalculator().BinaryPercent()); },
       [](TGeneralDM& DM, P&, const TValue& V) {
         // Binary Percent reads as off when the key is missing, and the Factory button also turns
         // it off.
         DM.NVXCalculator().SetBinaryPercent(std::get<bool>(V));
       },
       {.Factory = false, .ReadDefault = false}},
      {"Radians",
       T::Bool,
       [](TGeneralDM& DM, const P&) { return TValue(DM.NVXCalculator().Radians()); },
       [](TGeneralDM& DM, P&, const TValue& V) {
         // There is no Factory value, so the Factory button leaves the angle mode as it is; a
         // missing key reads as true.
         DM.NVXCalculator().SetRadians(std::get<bool>(V));
       },
       {.ReadDefault = true}},
      {"Memory",
       T::Number,
       [](TGeneralDM& DM, const P&) { return TValue(DM.NVXCalculator().Memory()); },
       [](TGeneralDM& DM, P&, const TValue& V) {
         // LoadPreferences reads the memory itself, and only when ReloadMemory is set, but every
         // save writes the current memory.
         DM.NVXCalculator().SetMemory(std::get<Extended>(V));
       },
       {.Loaded = false}},
      {"Operator Same Line",
       T::Bool,
       [](TGeneralDM& DM, const P&) { return TValue(DM.NVXCalculator().OperatorSameLine()); },
       [](TGeneralDM& DM, P&, const TValue& V) {
         DM.NVXCalculator().SetOperatorSameLine(std::get<bool>(V));
       },
       {.Factory = false}},
      {"Memory Paper",
       T::Bool,
       [](TGeneralDM& DM, const P&) {
         // The memory-paper switch lives in the calculator's engine, not in the calculator's own
         // settings.
         return TValue(DM.NVXCalculator().CalcEngine()->MemoryHistory());
       },
       [](TGeneralDM& DM, P&, const TValue& V) {
         // Both limits are stored as Limit values; the factory values 1E9 and 1E-7 are written
         // with their shortest decimals.
         DM.NVXCalculator().CalcEngine()->SetMemoryHistory(std::get<bool>(V));
       },
       {.Factory = false}},
      {"SciMax",
       T::Limit,
       [](TGeneralDM& DM, const P&) { return Wrap(Float(DM).SciMax()); },
       [](TGeneralDM& DM, P&, const TValue& V) { Float(DM).SetSciMax(Unwrap<double>(V)); },
       {.Factory = Wrap(1E9)}},
      {"SciMin",
       T::Limit,
       [](TGeneralDM& DM, const P&) { return Wrap(Float(DM).SciMin()); },
       [](TGeneralDM& DM, P&, const TValue& V) { Float(DM).SetSciMin(Unwrap<double>(V)); },
       {.Factory = Wrap(1E-7)}},
      Field<&P::SpecialColours>("Special Colours", T::Choice, {.Lo = 0, .Hi = 3, .Factory = 0}),
      Field<&P::DivisionOptions>("Division Options", T::Bool, {.Factory = false}),
      Field<&P::PrinterFont>("Printer Font", T::Font, {.Factory = QStringLiteral("Courier New")}),
      Field<&P::PrinterFontSize>("Printer FontSize", T::Bounded,
                                 {.Lo = FontMin, .Hi = FontMax, .Factory = 10}),
      Field<&P::UpdateCheck>("Update Check", T::Bool, {.Factory = false}),
      Field<&P::LastUpdate>("Last Update", T::Date),
      Field<&P::BrowserDefault>("Browser Default", T::Bool, {.Factory = true}),
      Field<&P::UseProxy>("UseProxy", T::Bool),
      Field<&P::ProxyName>("Proxy Name", T::Text),
      Field<&P::ProxyUser>("Proxy User", T::Text),
      Field<&P::ProxyPassword>("Proxy Password", T::Password),
      Field<&P::ProxyPort>("Proxy Port", T::Choice, {.Lo = 1, .Hi = 65535, .Factory = 8080}),
      Field<&P::ReloadMemory>("Reload Memory", T::Bool, {.Factory = false}),
      Field<&P::PaperVisible>("Paper Visible", T::Bool, {.Factory = true, .Loaded = false}),
      Field<&P::PaperColour>("PaperColour", T::Color, {.Factory = clInfoBk}),
      Field<&P::PaperFontColour>("PaperFontColour", T::Color, {.Factory = clInfoText}),
      Field<&P::PaperFont>("PaperFont", T::Font, {.Factory = QStringLiteral("Segoe UI")}),
      Field<&P::PaperFontSize>("PaperFontSize", T::Bounded,
                               {.Lo = FontMin, .Hi = FontMax, .Factory = 9}),
      Field<&P::PaperLines>("PaperLines", T::Bounded,
                            {.Lo = TPreferenceBounds::PaperLinesMin,
                             .Hi = TPreferenceBounds::PaperLinesMax,
                             .Factory = 12}),
      Field<&P::MarginTop>("Margin Top", T::Bounded,
                           {.Lo = MarginMin, .Hi = MarginMax, .Factory = 50}),
      Field<&P::MarginBottom>("Margin Bottom", T::Bounded,
                              {.Lo = MarginMin, .Hi = MarginMax, .Factory = 50}),
      Field<&P::MarginLeft>("Margin Left", T::Bounded,
                            {.Lo = MarginMin, .Hi = MarginMax, .Factory = 50}),
      Field<&P::StartDisplay>("Start Display", T::Bits, {.Factory = 3}),
      Field<&P::UseTrayIcon>("Use Tray Icon", T::Bool, {.Factory = false}),
      Field<&P::EscAsExit>("Esc as Exit", T::Bool, {.Factory = true}),
      Field<&P::ACMemory>("AC Memory", T::Bool, {.Factory = false}),
      Field<&P::ShowCalcKey>("Show Calc Key", T::Choice, {.Lo = 0, .Hi = 3, .Factory = 0}),
      Field<&P::KeepPaperTrail>("Keep Paper Trail", T::Bool, {.Factory = true}),
  };
  // Rows without a Factory value, such as Last Update and the proxy name, user and password, keep
  // their values when factory settings are applied.
  return Rows;
}

// Turns one file entry into a TValue, applying the row's type and rule.
TValue ReadValue(TNVXStoreCtrl& S, const TPreference& Pref, const TValue& Current) {
  const QString Name = Key(Pref.Key);
  // For a missing key the row's ReadDefault is used, or else the current value from the getter.
  const TValue Default = Pref.Rule.ReadDefault.value_or(Current);
  const TRule& R = Pref.Rule;
  switch (Pref.Type) {
    case TType::Bool:
      return S.ReadBoolean(Name, std::get<bool>(Default));
    case TType::Int:
    case TType::Color:
      return S.ReadInteger(Name, std::get<std::int32_t>(Default));
    case TType::Bounded:
      // Out-of-range values are clamped: a font size above FontMax reads as FontMax.
      return qBound(R.Lo, int(S.ReadInteger(Name, std::get<std::int32_t>(Default))), R.Hi);
    case TType::Choice: {
      const int Value = S.ReadInteger(Name, std::get<std::int32_t>(Default));
      // Out-of-range values are dropped: a proxy port of 0 keeps the port already held, not the
      // factory 8080.
      return Value >= R.Lo && Value <= R.Hi ? TValue(Value) : Current;
    }
    case TType::Bits:
      // Only four bits mean something.
      return S.ReadInteger(Name, std::get<std::int32_t>(Default)) & 0xF;
    case TType::Font: {
      // A font needs a name.
      const QString Value = S.ReadString(Name, std::get<QString>(Default));
      // A name of only blanks keeps the current font.
      return Value.trimmed().isEmpty() ? Current : TValue(Value);
    }
    case TType::Text:
      return S.ReadString(Name, std::get<QString>(Default));
    case TType::Password:
      // The default is scrambled before the read, so a missing key unscrambles back to the current
      // password.
      return UnscramblePassword(S.ReadString(Name, ScramblePassword(std::get<QString>(Default))));
    case TType::Date:
      // The default goes through YYYYMMDD text as well, so a missing key keeps the current date,
      // cut to whole days.
      return Wrap(YYYYMMDDToDate(S.ReadString(Name, DateToYYYYMMDD(Unwrap<double>(Default)))));
    case TType::Number:
      return S.ReadExtended(Name, std::get<Extended>(Default));
    case TType::Limit: {
      // Limits are kept as doubles: one beyond that range keeps its value.
      const double Value = double(S.ReadExtended(Name, std::get<Extended>(Default)));
      // An Extended beyond double's range converts to infinity, and such a value keeps the current
      // limit.
      return std::isfinite(Value) ? Wrap(Value) : Current;
    }
  }
  // Reached only if Type holds a value outside the enum.
  return Current;
}

void WriteValue(TNVXStoreCtrl& S, const TPreference& Pref, const TValue& V) {
  const QString Name = Key(Pref.Key);
  switch (Pref.Type) {
    case TType::Bool:
      return S.WriteBoolean(Name, std::get<bool>(V));
    case TType::Int:
    case TType::Bounded:
    case TType::Choice:
    case TType::Bits:
    case TType::Color:
      return S.WriteInteger(Name, std::get<std::int32_t>(V));
    case TType::Font:
    case TType::Text:
      // Passwords are not flattened: a scrambled text containing a line break is not plain, so it
      // is written in its hex form.
      return S.WriteString(Name, OneLine(std::get<QString>(V)));
    case TType::Password:
      return S.WriteString(Name, ScramblePassword(std::get<QString>(V)));
    case TType::Date:
      return S.WriteString(Name, DateToYYYYMMDD(Unwrap<double>(V)));
    case TType::Number:
      return S.WriteExtended(Name, ExtendedDecimals, std::get<Extended>(V));
    case TType::Limit:
      return S.WriteExtended(Name, ExtendedDecimals, DoubleAsExtended(Unwrap<double>(V)));
  }
}

}  // namespace

void LoadPreferences(TGeneralDM& DM, TPreferences& P, std::vector<Extended>& History) {
  TNVXStoreCtrl& S = DM.StoreCtrl();
  S.SetIniSection(SectionName);
  // Each row is read with its own current value as the fallback and applied at once, so later rows
  // see the earlier ones already set.
  for (const TPreference& Pref : Table())
    if (Pref.Rule.Loaded) Pref.Set(DM, P, ReadValue(S, Pref, Pref.Get(DM, P)));

  // The position only when one was saved.
  if (S.ValueExists(Key("Window Left"))) {
    P.WindowPosStored = true;
    P.WindowLeft = S.ReadInteger(Key("Window Left"), P.WindowLeft);
    P.WindowTop = S.ReadInteger(Key("Window Top"), P.WindowTop);
  }
  // The memory only when it is to be reloaded.
  DM.NVXCalculator().SetMemory(P.ReloadMemory ? S.ReadExtended(Key("Memory"), 0) : 0);
  // Dialog headers are set in the window's font.
  TNVXFontSpec Header = DM.DefUICtrl().HeaderFont();
  // Runs after the table loop, so it uses the font and size just read; the size is given in
  // points, not pixels.
  Header.Name = P.Font;
  Header.Size = P.FontSize;
  Header.SizeInPixels = false;
  DM.DefUICtrl().SetHeaderFont(Header);

  History.clear();
  // A negative count reads as 0, and one above HistoryMax reads only HistoryMax entries.
  const int Count =
      qBound(0, int(S.ReadInteger(Key("History Count"), 0)), TPreferenceBounds::HistoryMax);
  // Entries come from "History 0" upward, so the first entry saved becomes the first in the
  // vector.
  for (int i = 0; i < Count; ++i)
    History.push_back(S.ReadExtended(QStringLiteral("History %1").arg(i), 0));

  S.ReadCustomColors();
}

void LoadPreferences(TGeneralDM& DM) {
  LoadPreferences(DM, Preferences(), GeneralData().ResultHistory);
}

void LoadPaperVisible(TGeneralDM& DM, TPreferences& P, int ScreenHeight) {
  // FirstRun comes from LoadPreferences, so this must run after it. On a first run the panel shows
  // only for a screen height of at least 500; for example, 480 hides it. FirstRun is then cleared.
  if (P.FirstRun) {
    P.FirstRun = false;
    P.PaperVisible = ScreenHeight >= 500;
    return;
  }
  TNVXStoreCtrl& S = DM.StoreCtrl();
  // Selects the section itself, so this call does not rely on the store's current section.
  S.SetIniSection(SectionName);
  P.PaperVisible = S.ReadBoolean(Key("Paper Visible"), P.PaperVisible);
}

void SavePreferences(TGeneralDM& DM, const TPreferences& P, const std::vector<Extended>& History) {
  TNVXStoreCtrl& S = DM.StoreCtrl();
  S.SetIniSection(SectionName);
  // Every row is written, including those the load loop skips, such as the window position, memory
  // and paper visibility.
  for (const TPreference& Pref : Table()) WriteValue(S, Pref, Pref.Get(DM, P));
  // History beyond HistoryMax is not written, and the count saved always matches the entries
  // written.
  const int Count = int(qMin<std::size_t>(History.size(), TPreferenceBounds::HistoryMax));
  S.WriteInteger(Key("History Count"), Count);
  for (int i = 0; i < Count; ++i)
    S.WriteExtended(QStringLiteral("History %1").arg(i), ExtendedDecimals, History[std::size_t(i)]);
  S.WriteCustomColors();
  // Called last, after every value and the custom colours have been written to the store.
  S.UpdateFile();
}

void SavePreferences(TGeneralDM& DM) {
  SavePreferences(DM, Preferences(), GeneralData().ResultHistory);
}

void SetFactoryPreferences(TGeneralDM& DM, TPreferences& P) {
  TNVXUICtrl& UI = DM.DefUICtrl();
  // Factory values reach the UI settings between BeginUpdate and EndUpdate, so they are applied as
  // one batch.
  UI.BeginUpdate();
  for (const TPreference& Pref : Table())
    if (Pref.Rule.Factory) Pref.Set(DM, P, *Pref.Rule.Factory);
  UI.EndUpdate();
}
