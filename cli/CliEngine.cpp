// keys / eval / standard input: the calculator engine in a terminal.
//
// Every option and token is checked before anything is played, so a typing
// mistake never leaves half a calculation on the screen.

#include <QHash>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CliCommon.h"
#include "NVX.Calculator.Keys.h"
#include "NVX.Calculator.h"
#include "NVX.Formatters.Numeric.h"

namespace {

using TKey = std::function<void(TNVXCalcEngine&)>;

struct TEngineOptions {
  bool Precedence = true;
  bool Prefix = true;
  bool BinaryPercent = false;
  bool SameLine = false;
  bool MemoryPaper = false;
  bool IgnoreError = false;
  TNVXAngleMode Angle = amRadians;
  bool Grads = true;
  int Decimals = 4;
  QString Grouping = QStringLiteral("standard");
  bool Trim = true;
  bool Sci = true;
  double SciMax = 1E9;
  double SciMin = 1E-7;
  Extended Memory = 0;
  bool UseFormatter = true;
  std::vector<std::pair<int, Extended>> Vars;
};

bool ParseSwitch(const QString& Value, bool& Out) {
  if (Value == QLatin1String("on") || Value == QLatin1String("off")) {
    Out = Value == QLatin1String("on");
    return true;
  }
  return false;
}

// A number in an option or token, read as the calculator reads text.
bool ReadNumber(const QString& Text, Extended& Value) {
  return !Text.trimmed().isEmpty() && TryTextToExtended(Text, Value) && std::isfinite(Value);
}

// "I=X" with I a single digit 0 to 9 and X a number.
bool ReadVariable(const QString& Text, int& Index, Extended& Value) {
  if (Text.size() < 3 || Text[1] != QLatin1Char('=') || Text[0].unicode() < u'0' ||
      Text[0].unicode() > u'9')
    return false;
  Index = Text[0].unicode() - u'0';
  return ReadNumber(Text.mid(2), Value);
}

// Separators and currency go first: they steer how the numbers of the other
// options are read.
void ApplySeparatorOptions(const QStringList& Options) {
  for (const QString& Arg : Options) {
    QString Name, Value;
    if (!SplitOption(Arg, Name, Value)) continue;
    if (Name == "decimal-sep" || Name == "thousands-sep") {
      if (Value.size() != 1) UsageError("malformed option: " + Arg);
      SetSeparatorOption(Arg, Name, Value);
    } else if (Name == "currency") {
      FormatSettings().CurrencyString = Value;
    }
  }
  CheckSeparators();
}

TEngineOptions ParseOptions(const QStringList& Options) {
  ApplySeparatorOptions(Options);
  TEngineOptions O;
  for (const QString& Arg : Options) {
    QString Name, Value;
    if (!SplitOption(Arg, Name, Value)) UsageError("malformed option: " + Arg);
    // An option without a value is malformed, unless its name is unknown:
    // that is the better message for a mistyped option.
    const bool HasValue = Arg.contains(QLatin1Char('='));
    bool Ok = true;
    Extended X = 0;
    if (Name == "precedence")
      Ok = ParseSwitch(Value, O.Precedence);
    else if (Name == "prefix")
      Ok = ParseSwitch(Value, O.Prefix);
    else if (Name == "binary-percent")
      Ok = ParseSwitch(Value, O.BinaryPercent);
    else if (Name == "same-line")
      Ok = ParseSwitch(Value, O.SameLine);
    else if (Name == "memory-paper")
      Ok = ParseSwitch(Value, O.MemoryPaper);
    else if (Name == "ignore-error")
      Ok = ParseSwitch(Value, O.IgnoreError);
    else if (Name == "grads")
      Ok = ParseSwitch(Value, O.Grads);
    else if (Name == "trim")
      Ok = ParseSwitch(Value, O.Trim);
    else if (Name == "sci")
      Ok = ParseSwitch(Value, O.Sci);
    else if (Name == "formatter")
      Ok = ParseSwitch(Value, O.UseFormatter);
    else if (Name == "angle") {
      if (Value == "deg")
        O.Angle = amDegrees;
      else if (Value == "rad")
        O.Angle = amRadians;
      else if (Value == "grad")
        O.Angle = amGradiants;
      else
        Ok = false;
    } else if (Name == "decimals") {
      O.Decimals = Value.toInt(&Ok);
      Ok = Ok && O.Decimals >= 0 && O.Decimals <= 255;
    } else if (Name == "grouping") {
      O.Grouping = Value;
      Ok = Value == "none" || Value == "standard" || Value == "lakh";
    } else if (Name == "sci-max") {
      Ok = ReadNumber(Value, X) && std::isfinite(static_cast<double>(X));
      O.SciMax = static_cast<double>(X);
    } else if (Name == "sci-min") {
      // A zero limit would send every value to the fixed form.
      Ok = ReadNumber(Value, X) && std::isfinite(static_cast<double>(X)) &&
           static_cast<double>(X) != 0;
      O.SciMin = static_cast<double>(X);
    } else if (Name == "memory") {
      Ok = ReadNumber(Value, O.Memory);
    } else if (Name == "var") {
      int Index = 0;
      Ok = ReadVariable(Value, Index, X);
      O.Vars.emplace_back(Index, X);
    } else if (Name != "decimal-sep" && Name != "thousands-sep" && Name != "currency") {
      UsageError("unknown option: " + Arg);
    }
    if (!Ok || !HasValue) UsageError("malformed option: " + Arg);
  }
  return O;
}

// --- Tokens ------------------------------------------------------------------

bool IsNumberToken(const QString& Token) {
  if (Token.isEmpty()) return false;
  for (const QChar C : Token)
    if (!(C.unicode() >= u'0' && C.unicode() <= u'9') && C != QLatin1Char('.') &&
        C != QLatin1Char(','))
      return false;
  return true;
}

// Turns one token into the keys it plays; exits on a token it does not know.
void ParseToken(const QString& Token, std::vector<TKey>& Keys) {
  if (const TNVXKeyDef* Key = KeyOfToken(Token)) {
    Keys.emplace_back(Key->Play);
    return;
  }
  if (IsNumberToken(Token)) {
    for (const QChar C : Token) {
      if (C == QLatin1Char('.'))
        Keys.emplace_back([](TNVXCalcEngine& E) { E.InputDecimalSeparator(); });
      else if (C == QLatin1Char(','))
        Keys.emplace_back([](TNVXCalcEngine& E) { E.InputThousandsSeparator(); });
      else {
        const auto Digit = static_cast<TNVXZeroToNine>(C.unicode() - u'0');
        Keys.emplace_back([Digit](TNVXCalcEngine& E) { E.InputDigit(Digit); });
      }
    }
    return;
  }
  if (Token.startsWith(QLatin1String("round:"))) {
    bool Ok = false;
    const int Places = Token.mid(6).toInt(&Ok);
    if (!Ok) UsageError("malformed token: " + Token);
    Keys.emplace_back([Places](TNVXCalcEngine& E) { E.DoRound(Places); });
    return;
  }
  if (Token.startsWith(QLatin1String("value:"))) {
    Extended X = 0;
    if (!ReadNumber(Token.mid(6), X)) UsageError("malformed token: " + Token);
    Keys.emplace_back([X](TNVXCalcEngine& E) { E.InputValue(X); });
    return;
  }
  if (Token.startsWith(QLatin1String("string:"))) {
    const QString Text = Token.mid(7);
    Keys.emplace_back([Text](TNVXCalcEngine& E) { E.InputString(Text); });
    return;
  }
  if (Token.startsWith(QLatin1String("var:"))) {
    int Index = 0;
    Extended X = 0;
    if (!ReadVariable(Token.mid(4), Index, X)) UsageError("malformed token: " + Token);
    Keys.emplace_back([Index, X](TNVXCalcEngine& E) { E.SetVariable(Index, X); });
    return;
  }
  UsageError("unknown token: " + Token);
}

// --- Running -----------------------------------------------------------------

// A calculator set up as the options say, with its trail lines collected.
class TCliCalculator {
 public:
  explicit TCliCalculator(const TEngineOptions& O) {
    if (O.UseFormatter) {
      FFormatter = std::make_unique<TNVXFormatter>();
      SetupDefaultFormatter(*FFormatter);
      TNVXFloatSection& F = FFormatter->FloatSettings();
      F.SetShowThousands(O.Grouping != "none");
      F.SetLakhFormatting(O.Grouping == "lakh");
      F.SetTrimTrailingZeroes(O.Trim);
      F.SetSciRange(O.Sci);
      F.SetSciMax(O.SciMax);
      F.SetSciMin(O.SciMin);
      FCalculator.SetFormatter(FFormatter.get());
    }
    TNVXCalcEngine& E = Engine();
    E.SetPrecedence(O.Precedence);
    E.SetPrefixFunctions(O.Prefix);
    E.SetBinaryPercent(O.BinaryPercent);
    E.SetOperatorSameLine(O.SameLine);
    E.SetMemoryHistory(O.MemoryPaper);
    E.SetIgnoreError(O.IgnoreError);
    E.SetAngleMode(O.Angle);
    E.SetGradMode(O.Grads);
    E.SetDecimalPlaces(static_cast<std::uint8_t>(O.Decimals));
    E.SetMemory(O.Memory);
    for (const auto& [Index, X] : O.Vars) E.SetVariable(Index, X);
    // The starting 0 was shown before the formatter and the places were set.
    E.SetDecimalPlaces(O.Decimals == 0 ? 1 : 0);
    E.SetDecimalPlaces(static_cast<std::uint8_t>(O.Decimals));
    // Trail lines are printed as they come and not kept: a long expression
    // writes millions of them.
    FCalculator.OnHistoryChange = [this](TNVXBaseClass*) {
      PrintField("trail", Engine().GetLastHistoryEntry());
      Engine().ClearHistory();
    };
  }
  ~TCliCalculator() { FCalculator.SetFormatter(nullptr); }

  TNVXCalcEngine& Engine() { return *FCalculator.CalcEngine(); }

  void PrintBlock() {
    TNVXCalcEngine& E = Engine();
    PrintField("display", E.GetDisplayStr());
    PrintField("memory", MemoryText());
    PrintField("error", E.GetLastError());
    PrintValueField("value", E.AsFloat());
  }

 private:
  // The memory text changes only with the register or the places: lines
  // that leave both alone reuse it instead of formatting it again.
  const QString& MemoryText() {
    TNVXCalcEngine& E = Engine();
    const Extended M = E.Memory();
    if (!FMemoryText || FMemoryText->Value != M ||
        std::signbit(FMemoryText->Value) != std::signbit(M) ||
        FMemoryText->Places != E.DecimalPlaces())
      FMemoryText = {M, E.DecimalPlaces(), E.GetMemoryContents()};
    return FMemoryText->Text;
  }
  struct TMemoryText {
    Extended Value;
    std::uint8_t Places;
    QString Text;
  };
  std::optional<TMemoryText> FMemoryText;
  std::unique_ptr<TNVXFormatter> FFormatter;
  TNVXCalculator FCalculator;
};

}  // namespace

// The longest line read from standard input.
constexpr std::size_t MaxLineBytes = std::size_t(16) << 20;

// Reads one line of standard input without its line break; false at the
// end. A line longer than MaxLineBytes is skipped to its end and TooLong set,
// so a huge input never grows memory without bound.
bool ReadLine(std::string& Line, bool& TooLong) {
  // A line far longer than usual gives its block back before the next one.
  if (Line.capacity() > (std::size_t(1) << 20)) {
    Line.clear();
    Line.shrink_to_fit();
  }
  Line.clear();
  TooLong = false;
  int C;
  bool Any = false;
  // One reader only, so the stream's lock is not taken per character.
  while ((C = getc_unlocked(stdin)) != EOF) {
    Any = true;
    if (C == '\n') return true;
    if (Line.size() >= MaxLineBytes) {
      TooLong = true;
      Line.clear();
      Line.shrink_to_fit();
      continue;
    }
    Line.push_back(static_cast<char>(C));
  }
  return Any;
}

// Options stand before the command word; after it they would be read as
// part of the expression or as keys.
void RefuseLateOptions(const QStringList& Args) {
  for (const QString& Arg : Args)
    if (Arg.size() > 2 && Arg.startsWith(QLatin1String("--")) && Arg[2].isLetter())
      UsageError("options go before the command word: " + Arg);
}

int RunEngineCommand(const QString& Command, const QStringList& Options, const QStringList& Args) {
  const TEngineOptions O = ParseOptions(Options);
  RefuseLateOptions(Args);
  if (Command == "keys") {
    std::vector<TKey> Keys;
    for (const QString& Token : Args) ParseToken(Token, Keys);
    TCliCalculator Calc(O);
    for (const TKey& Key : Keys) Key(Calc.Engine());
    Calc.PrintBlock();
    return 0;
  }
  if (Command == "eval") {
    if (Args.isEmpty()) UsageError("eval needs an expression");
    TCliCalculator Calc(O);
    Calc.Engine().EvaluateStr(Args.join(QLatin1Char(' ')));
    Calc.PrintBlock();
    return 0;
  }
  if (!Args.isEmpty()) UsageError("unexpected argument: " + Args.first());
  TCliCalculator Calc(O);
  std::string Line;
  bool TooLong = false;
  int Status = 0;
  while (ReadLine(Line, TooLong)) {
    if (TooLong) {
      // Said where it belongs, and the other lines still count.
      std::fflush(stdout);
      std::fprintf(stderr, "abacant-cli: a line longer than %zu MiB was skipped\n",
                   MaxLineBytes >> 20);
      Status = 1;
      continue;
    }
    Calc.Engine().EvaluateStr(QString::fromStdString(Line));
    Calc.PrintBlock();
  }
  return Status;
}
