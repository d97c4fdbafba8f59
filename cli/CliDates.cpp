// date / time / between: the lenient date and time readers in a terminal.
//
//   date TEXT       date: YYYY-MM-DD  (or date: invalid)
//   time TEXT       time: HH:MM:SS.mmm  (or time: invalid)
//   between FROM TO difference: VALUE  (FROM and TO: a date, optionally
//                   followed by a time)
//
// Options: --date-format=PATTERN (the short date pattern, default the
// locale's), --year-rule=cutoff|historic|future|asis, --today=YYYY-MM-DD and
// --now=HH:MM:SS (fix the clock of the relative words), and for between
// --unit=days|hours|minutes|seconds.

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>

#include "CliCommon.h"
#include "NVX.Calendar.Convert.h"
#include "NVX.Calendar.HMS.h"
#include "NVX.Calendar.Tools.h"
#include "NVX.Calendar.YMD.h"
#include "NVX.Formatters.h"

namespace {

struct TDateOptions {
  TFormatSettings Settings;
  TNVXYearImplied YearRule = yiCutOff;
  std::optional<double> Today;
  std::optional<double> Now;  // time of day
  std::optional<TNVXTimeUnit> Unit;
};

std::optional<TNVXYearImplied> ParseYearRule(const QString& Value) {
  if (Value == QLatin1String("cutoff")) return yiCutOff;
  if (Value == QLatin1String("historic")) return yiHistoric;
  if (Value == QLatin1String("future")) return yiFuture;
  if (Value == QLatin1String("asis")) return yiAsIs;
  return std::nullopt;
}

std::optional<TNVXTimeUnit> ParseUnit(const QString& Value) {
  if (Value == QLatin1String("days")) return tuDays;
  if (Value == QLatin1String("hours")) return tuHours;
  if (Value == QLatin1String("minutes")) return tuMinutes;
  if (Value == QLatin1String("seconds")) return tuSeconds;
  return std::nullopt;
}

std::optional<double> ParseToday(const QString& Value) {
  static const QRegularExpression Pattern(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
  const QRegularExpressionMatch m = Pattern.match(Value);
  double day;
  if (!m.hasMatch() ||
      !TryEncodeDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), day))
    return std::nullopt;
  return day;
}

std::optional<double> ParseNow(const QString& Value) {
  static const QRegularExpression Pattern(QStringLiteral("^(\\d{2}):(\\d{2}):(\\d{2})$"));
  const QRegularExpressionMatch m = Pattern.match(Value);
  double time;
  if (!m.hasMatch() ||
      !TNVXHMS{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), 0}.ToTime(time))
    return std::nullopt;
  return time;
}

// Options may stand before the command word or among its arguments; "--"
// ends the options.
TDateOptions ParseOptions(const QString& Command, const QStringList& Options,
                          const QStringList& Args, QStringList& Positional) {
  QStringList all = Options;
  bool optionsEnded = false;
  for (const QString& arg : Args) {
    if (!optionsEnded && arg == QLatin1String("--"))
      optionsEnded = true;
    else if (!optionsEnded && arg.startsWith(QLatin1String("--")))
      all << arg;
    else
      Positional << arg;
  }

  TDateOptions o;
  o.Settings = FormatSettings();
  for (const QString& arg : all) {
    QString name, value;
    if (!SplitOption(arg, name, value) || !arg.contains(QLatin1Char('=')))
      UsageError("malformed option: " + arg);
    if (name == QLatin1String("date-format")) {
      if (value.isEmpty()) UsageError("--date-format needs a pattern");
      o.Settings.ShortDateFormat = value;
    } else if (name == QLatin1String("year-rule")) {
      const auto rule = ParseYearRule(value);
      if (!rule) UsageError("--year-rule must be cutoff, historic, future or asis: " + value);
      o.YearRule = *rule;
    } else if (name == QLatin1String("today")) {
      o.Today = ParseToday(value);
      if (!o.Today) UsageError("--today needs a date as YYYY-MM-DD: " + value);
    } else if (name == QLatin1String("now")) {
      o.Now = ParseNow(value);
      if (!o.Now) UsageError("--now needs a time as HH:MM:SS: " + value);
    } else if (name == QLatin1String("unit") && Command == QLatin1String("between")) {
      o.Unit = ParseUnit(value);
      if (!o.Unit) UsageError("--unit must be days, hours, minutes or seconds: " + value);
    } else {
      UsageError("unknown option for " + Command + ": " + arg);
    }
  }
  return o;
}

// The fixed clock: the machine's date and time unless given.
TNVXFixedClock MakeClock(const TDateOptions& O) {
  const double machine = SystemClock().Now();
  const double today = O.Today ? *O.Today : std::floor(machine);
  const double now = O.Now ? *O.Now : machine - std::floor(machine);
  return TNVXFixedClock(today + now);
}

QString DateText(double Value) {
  int year, month, day;
  TryDecodeDate(Value, year, month, day);
  return QStringLiteral("%1-%2-%3")
      .arg(year, 4, 10, QLatin1Char('0'))
      .arg(month, 2, 10, QLatin1Char('0'))
      .arg(day, 2, 10, QLatin1Char('0'));
}

QString TimeText(double Value) {
  const TNVXHMS t = TNVXHMS::FromTime(Value);
  const auto pad = [](int v, int width) {
    return QStringLiteral("%1").arg(v, width, 10, QLatin1Char('0'));
  };
  return pad(t.Hour, 2) + ':' + pad(t.Minute, 2) + ':' + pad(t.Second, 2) + '.' +
         pad(t.Millisecond, 3);
}

// Whether a text can only be meant as a time: it has a time separator, a
// morning or afternoon marker, or is a time word.
bool LooksLikeTime(const QString& Text, const TFormatSettings& Settings,
                   const TNVXTimeStrings& Words) {
  if (Text.contains(QLatin1Char(':')) || Text.contains(Settings.TimeSeparator)) return true;
  for (const QString& marker :
       {QStringLiteral("am"), QStringLiteral("pm"), QStringLiteral("a.m"), QStringLiteral("p.m"),
        Settings.TimeAMString, Settings.TimePMString})
    if (!marker.isEmpty() && Text.contains(marker, Qt::CaseInsensitive)) return true;
  for (const QString& word : {Words.StrNow, Words.StrNoon, Words.StrMidnight})
    if (!word.isEmpty() && Text.trimmed().compare(word, Qt::CaseInsensitive) == 0) return true;
  return false;
}

// A date, optionally followed by a time, as one count of days. The time is
// the shortest tail of words that looks like and reads as a time while the
// words before it read as a date.
std::optional<double> ReadDateTime(const QString& Text, const TDateOptions& O,
                                   const TNVXClock& Clock) {
  const TNVXDateStrings dateWords = TNVXDateStrings::Defaults();
  const TNVXTimeStrings timeWords = TNVXTimeStrings::Defaults();
  const QStringList words =
      Text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  // A time is a few words at most ("12:30:15 pm", "noon"): only the last
  // few splits are tried, so a long text costs linear time, not quadratic.
  constexpr qsizetype MaxTimeWords = 4;
  for (qsizetype i = std::max<qsizetype>(1, words.size() - MaxTimeWords); i < words.size(); ++i) {
    const QString datePart = words.mid(0, i).join(QLatin1Char(' '));
    const QString timePart = words.mid(i).join(QLatin1Char(' '));
    double date, time;
    if (LooksLikeTime(timePart, O.Settings, timeWords) &&
        TryTextToDate(datePart, O.Settings, dateWords, O.YearRule, date, Clock) &&
        TryTextToTime(timePart, O.Settings, timeWords, false, time, Clock))
      return date + time;
  }
  double date;
  if (TryTextToDate(Text, O.Settings, dateWords, O.YearRule, date, Clock)) return date;
  return std::nullopt;
}

}  // namespace

int RunDateCommand(const QString& Command, const QStringList& Options, const QStringList& Args) {
  QStringList positional;
  const TDateOptions o = ParseOptions(Command, Options, Args, positional);
  const TNVXFixedClock clock = MakeClock(o);

  if (Command == QLatin1String("date") || Command == QLatin1String("time")) {
    if (positional.size() != 1) UsageError(Command + " needs exactly one TEXT argument");
    double value;
    if (Command == QLatin1String("date")) {
      const bool ok = TryTextToDate(positional[0], o.Settings, TNVXDateStrings::Defaults(),
                                    o.YearRule, value, clock);
      PrintField("date", ok ? DateText(value) : QStringLiteral("invalid"));
    } else {
      const bool ok = TryTextToTime(positional[0], o.Settings, TNVXTimeStrings::Defaults(), false,
                                    value, clock);
      PrintField("time", ok ? TimeText(value) : QStringLiteral("invalid"));
    }
    return 0;
  }

  if (positional.size() != 2) UsageError("between needs FROM and TO");
  const auto from = ReadDateTime(positional[0], o, clock);
  const auto to = ReadDateTime(positional[1], o, clock);
  if (!from || !to) {
    PrintField("difference", QStringLiteral("invalid"));
    return 0;
  }
  PrintField("difference", FormatValue(DateTimeDifference(*from, *to, o.Unit.value_or(tuDays))));
  return 0;
}
