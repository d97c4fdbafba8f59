// The value tools in a terminal: fraction, hex, dms and stats. Each prints
// what the matching dialog would show, as "name: value" lines.

#include <QByteArray>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "CliCommon.h"
#include "NVX.Formatters.Numeric.h"
#include "NVX.Math.DMS.h"
#include "NVX.Math.DescStats.h"
#include "NVX.Math.Fractions.h"
#include "NVX.Resources.Math.h"

namespace {

// Only stats reads these. TakeOptions accepts population and quartiles only when the command is
// stats, so the other tools always see the defaults.
struct TToolOptions {
  bool Population = false;
  TNVXQuartileType Quartiles = qtDefault;
};

// A failure of the computation itself (not of the usage): message and status 1.
[[noreturn]] void Failure(const QString& Message) {
  // Standard output is flushed first, so lines already printed come before the message when both
  // streams share a terminal. Status 1 keeps a failed computation apart from bad usage, which
  // exits with status 2.
  std::fflush(stdout);
  const QByteArray utf8 = ("abacant-cli: " + Message + "\n").toUtf8();
  std::fwrite(utf8.constData(), 1, utf8.size(), stderr);
  std::exit(1);
}

// The length is checked here so the message names the option. SetSeparatorOption then checks which
// character it is.
QChar OneCharacter(const QString& Name, const QString& Value) {
  if (Value.size() != 1) UsageError("--" + Name + " needs exactly one character");
  return Value[0];
}

// "--name=value" options, before or after the command word; everything else
// is an argument. "-5" and "--5" are values, and so is everything after "--".
QStringList TakeOptions(const QString& Command, const QStringList& Options, const QStringList& Args,
                        TToolOptions& Result) {
  QStringList values;
  QStringList options = Options;
  bool onlyValues = false;
  // "--" alone switches every later argument to a value. Otherwise an argument is an option only
  // if its third character is a letter: "-5" and "--5" stay values, while "--hex" is an option.
  for (const QString& arg : Args) {
    if (!onlyValues && arg == QLatin1String("--"))
      onlyValues = true;
    else if (!onlyValues && arg.size() > 2 && arg.startsWith(QLatin1String("--")) &&
             arg[2].isLetter())
      options << arg;
    else
      values << arg;
  }
  for (const QString& opt : options) {
    QString name, value;
    if (!SplitOption(opt, name, value)) UsageError("malformed option: " + opt);
    if (name == "decimal-sep" || name == "thousands-sep") {
      SetSeparatorOption(opt, name, QString(OneCharacter(name, value)));
    } else if (Command == "stats" && name == "population" && !opt.contains('=')) {
      Result.Population = true;
    } else if (Command == "stats" && name == "quartiles") {
      if (value == "default")
        Result.Quartiles = qtDefault;
      else if (value == "inc")
        Result.Quartiles = qtExcelInc;
      else if (value == "exc")
        Result.Quartiles = qtExcelExc;
      else
        UsageError("bad value for --quartiles (default, inc or exc): " + value);
    } else {
      UsageError("unknown option for " + Command + ": " + opt);
    }
  }
  // The two separators are compared only after every option is applied, so both are in their final
  // state. For example, setting both to ',' is refused here.
  CheckSeparators();
  return values;
}

QString OneArgument(const QString& Command, const QString& What, const QStringList& Values) {
  if (Values.size() != 1)
    UsageError(QStringLiteral("usage: abacant-cli %1 %2 (exactly one)").arg(Command, What));
  return Values[0];
}

// Unreadable text is shown in the message cut to 40 characters followed by "...".
Extended OneNumber(const QString& Command, const QStringList& Values) {
  const QString text = OneArgument(Command, "VALUE", Values);
  Extended value = 0;
  if (!TryTextToExtended(text, value))
    UsageError("not a number: " + (text.size() > 40 ? text.left(40) + "..." : text));
  return value;
}

// The application's default formatter, built after the options have set the
// process-wide settings.
std::unique_ptr<TNVXFormatter> DefaultFormatter() {
  auto f = std::make_unique<TNVXFormatter>();
  SetupDefaultFormatter(*f);
  return f;
}

int RunFraction(const QStringList& Values) {
  const Extended value = OneNumber("fraction", Values);
  const auto fmt = DefaultFormatter();
  TNVXFraction improper;
  improper.SetAsFloat(value);
  // mixed is a copy of the same fraction, so both lines print one value in two forms.
  const TNVXFraction mixed = improper;
  PrintField("decimal", fmt->FloatFormatter().ExtendedToStr(improper.AsFloat()));
  PrintField("improper", improper.ToString(&fmt->IntegerFormatter(), ftImproperFraction));
  PrintField("mixed", mixed.ToString(&fmt->IntegerFormatter(), ftMixedFraction));
  return 0;
}

int RunHex(const QStringList& Values) {
  const Extended value = OneNumber("hex", Values);
  const auto fmt = DefaultFormatter();
  // The 32-bit two's-complement pattern of the value; outside the range of
  // a signed or unsigned 32-bit number the dialog opens at zero.
  std::uint32_t pattern = 0;
  // For example, -1 gives pattern 0xFFFFFFFF, which prints as unsigned 4294967295 and signed -1. A
  // value of 3.9 is truncated to 3. A value of 5E9 or NaN fails the range test and leaves 0.
  if (value >= -2147483648.0L && value <= 4294967295.0L)
    pattern = static_cast<std::uint32_t>(static_cast<std::int64_t>(std::trunc(value)));
  const TNVXIntegerFormatter& ints = fmt->IntegerFormatter();
  PrintField("hex", ints.FixedUIntToZeroHex(pattern, 8));
  // The pattern is widened, so values above 2147483647 print without a sign. The int32 cast on the
  // next line reads the top bit as the sign.
  PrintField("unsigned", ints.Int64ToStr(pattern));
  PrintField("signed", ints.IntToStr(static_cast<std::int32_t>(pattern)));
  return 0;
}

int RunDMS(const QStringList& Values) {
  TNVXDMSAngle angle;
  angle.Parse(OneArgument("dms", "TEXT", Values), atDMS);
  // A null angle after Parse counts as a computation failure (status 1) and is reported with the
  // angle-too-large text.
  if (angle.IsNull()) Failure(GetMathText(emtAngleTooLarge));
  PrintField("dms", angle.ToString(atDMS));
  PrintField("dm", angle.ToString(atDM));
  PrintField("degrees", angle.ToString(atDegrees));
  PrintField("radians", angle.ToString(atRadians));
  return 0;
}

QString NullableText(const Nullable<Extended>& Value) {
  return Value.IsNull() ? QStringLiteral("null") : FormatValue(Value.FValue);
}

int RunStats(const QStringList& Values, const TToolOptions& Options) {
  if (Values.isEmpty())
    UsageError(
        "usage: abacant-cli stats [--population] "
        "[--quartiles=default|inc|exc] V...");
  TNVXDescStats stats;
  stats.SetStatsType(Options.Population ? stPopulation : stSample);
  stats.SetQuartileType(Options.Quartiles);
  for (const QString& v : Values) {
    // "null" in any letter case, even with surrounding spaces, adds an empty entry instead of a
    // number.
    if (v.trimmed().compare(QLatin1String("null"), Qt::CaseInsensitive) == 0)
      stats.Add(nullptr);
    else {
      // A word that is not a number is a mistake, not a value of 0.
      Extended x = 0;
      if (!TryTextToExtended(v, x)) {
        // A number too large for Extended is a computation failure with status 1. Any other
        // unreadable word is bad usage with status 2.
        if (TextExceedsExtended(v, FormatSettings())) Failure(EOverflow().Message());
        UsageError("not a number: " + (v.size() > 40 ? v.left(40) + "..." : v));
      }
      stats.Add(x);
    }
  }
  // Everything is computed before the first line, so an overflow leaves no
  // half-printed block.
  const Extended sum = stats.Sum();
  // The count and the modal frequency print as plain integers rather than through FormatValue.
  PrintField("count", QString::number(stats.Count()));
  PrintField("sum", FormatValue(sum));
  PrintField("mean", FormatValue(stats.Mean()));
  PrintField("median", FormatValue(stats.Median()));
  PrintField("mode", NullableText(stats.Mode()));
  PrintField("modal-freq", QString::number(stats.ModalFreq()));
  PrintField("range", FormatValue(stats.Range()));
  PrintField("variance", NullableText(stats.Variance()));
  PrintField("stddev", NullableText(stats.StdDev()));
  PrintField("skew", NullableText(stats.Skew()));
  PrintField("kurtosis", NullableText(stats.Kurtosis()));
  PrintField("q1", FormatValue(stats.Quartile1()));
  PrintField("q3", FormatValue(stats.Quartile3()));
  PrintField("iqr", FormatValue(stats.IQR()));
  PrintField("fence-lower", FormatValue(stats.FenceLower()));
  PrintField("fence-upper", FormatValue(stats.FenceUpper()));
  return 0;
}

}  // namespace

int RunToolCommand(const QString& Command, const QStringList& Options, const QStringList& Args) {
  TToolOptions options;
  const QStringList values = TakeOptions(Command, Options, Args, options);
  // The options are applied before any tool runs, so the formatters built inside see the final
  // separators. Any Exception or std::exception thrown by a tool becomes a status-1 message rather
  // than an abnormal end.
  try {
    if (Command == "fraction") return RunFraction(values);
    if (Command == "hex") return RunHex(values);
    if (Command == "dms") return RunDMS(values);
    if (Command == "stats") return RunStats(values, options);
  } catch (const Exception& e) {
    Failure(e.Message());
  } catch (const std::exception& e) {
    Failure(QString::fromUtf8(e.what()));
  }
  // Reached only when no tool name matched. UsageError never returns, so no return statement
  // follows.
  UsageError("unknown command: " + Command);
}
