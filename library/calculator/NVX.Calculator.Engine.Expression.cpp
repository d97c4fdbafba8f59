// Expression evaluation: the text becomes a string of one-character key
// codes, which are then played on the engine as if they had been keyed.
//
// Every step is linear in the length of the text: the scan keeps no state
// but the word being collected, and long runs of digits are typed without
// re-reading the entry at every digit.

#include <QHash>
#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <new>

#include "NVX.Calculator.Engine.Private.h"
#include "NVX.Formatters.Numeric.h"

namespace {

// Beyond this many characters after putting in the variables, a text is
// refused rather than grown without bound (a variable may stand for
// thousands of digits).
constexpr qsizetype MaxExpandedLength = qsizetype(1) << 25;

// Entries longer than this are typed without checking for a zero value at
// every digit: such an entry already has a separator or a non-zero digit.
constexpr qsizetype ShortEntryLength = 64;

bool IsBlankOrControl(QChar C) {
  // The ASCII controls are 0 to 31 and 127; only other text asks the tables.
  if (C.unicode() < 0x80) return C.unicode() <= 32 || C.unicode() == 0x7F;
  return C.category() == QChar::Other_Control;
}

// The operators and brackets an expression may hold, each its own code.
bool IsExpressionOperator(QChar C) {
  switch (C.unicode()) {
    case u'+':
    case u'-':
    case u'/':
    case u'*':
    case u'^':
    case u'%':
    case u'@':
    case u'&':
    case u'#':
    case u'\\':
    case u'|':
    case u'(':
    case u')':
    case u'=':
      return true;
    default:
      return false;
  }
}

bool IsAsciiDigit(QChar C) {
  return C.unicode() >= u'0' && C.unicode() <= u'9';
}

bool IsEntryRunCode(QChar C, QChar DecimalSep) {
  return IsAsciiDigit(C) || C == DecimalSep || C == NVXCode::Exponent || C == NVXCode::MemoryClear;
}

const QHash<QString, QChar>& WordCodes() {
  static const QHash<QString, QChar> Table = [] {
    QHash<QString, QChar> T;
    const auto Add = [&T](const char* Word, char16_t Code) {
      T.insert(QString::fromLatin1(Word), QChar(Code));
    };
    Add("x", NVXCode::Multiply);
    Add("pi", NVXCode::Pi);
    Add("e", NVXCode::Exponent);
    Add("exp", NVXCode::Exp);
    Add("sqrt", NVXCode::SqRoot);
    Add("log", NVXCode::Log);
    Add("ln", NVXCode::Ln);
    Add("lg2", NVXCode::Lg2);
    Add("sin", NVXCode::Sin);
    Add("cos", NVXCode::Cos);
    Add("tan", NVXCode::Tan);
    Add("arcsin", NVXCode::ArcSin);
    Add("invsin", NVXCode::ArcSin);
    Add("arccos", NVXCode::ArcCos);
    Add("invcos", NVXCode::ArcCos);
    Add("arctan", NVXCode::ArcTan);
    Add("invtan", NVXCode::ArcTan);
    Add("sinh", NVXCode::Sinh);
    Add("hypsin", NVXCode::Sinh);
    Add("cosh", NVXCode::Cosh);
    Add("hypcos", NVXCode::Cosh);
    Add("tanh", NVXCode::Tanh);
    Add("hyptan", NVXCode::Tanh);
    Add("arsinh", NVXCode::ArSinh);
    Add("invhypsin", NVXCode::ArSinh);
    Add("hypinvsin", NVXCode::ArSinh);
    Add("arcosh", NVXCode::ArCosh);
    Add("invhypcos", NVXCode::ArCosh);
    Add("hypinvcos", NVXCode::ArCosh);
    Add("artanh", NVXCode::ArTanh);
    Add("invhyptan", NVXCode::ArTanh);
    Add("hypinvtan", NVXCode::ArTanh);
    Add("abs", NVXCode::Abs);
    Add("rem", NVXCode::Remainder);
    Add("mod", NVXCode::Modulus);
    Add("div", NVXCode::Div);
    Add("intdiv", NVXCode::IntDiv);
    Add("floor", NVXCode::Floor);
    Add("ceil", NVXCode::Ceiling);
    Add("ceiling", NVXCode::Ceiling);
    Add("sgn", NVXCode::Sign);
    Add("sign", NVXCode::Sign);
    Add("gamma", NVXCode::Gamma);
    Add("lngamma", NVXCode::LnGamma);
    Add("mc", NVXCode::MemoryClear);
    Add("mr", NVXCode::MemoryRecall);
    Add("madd", NVXCode::MemoryAdd);
    Add("msub", NVXCode::MemorySubtract);
    Add("rnd", NVXCode::Random);
    return T;
  }();
  return Table;
}

// The shortest text that reads back as exactly X (at most 21 significant
// digits, which any Extended needs), in exponent form where the exponent is
// not 0: a fixed form with 18 decimals would make 1E-30 a zero.
QString VariableText(Extended X, QChar DecimalSep) {
  static locale_t C = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  char Buf[64];
  for (int Digits = 1; Digits <= 21; ++Digits) {
    std::snprintf(Buf, sizeof Buf, "%.*Le", Digits - 1, X);
    if (strtold_l(Buf, nullptr, C) == X) break;
  }
  QString Text = QString::fromLatin1(Buf);
  const qsizetype E = Text.indexOf(QLatin1Char('e'));
  if (E >= 0) {
    // "e+00" is dropped, "e+05" becomes "e5" and "e-05" "e-5".
    const int Exponent = Text.mid(E + 1).toInt();
    Text.truncate(E);
    if (Exponent != 0) Text += QLatin1Char('e') + QString::number(Exponent);
  }
  Text.replace(QLatin1Char('.'), DecimalSep);
  return Text;
}

}  // namespace

QChar TNVXCalcEngine::WordToCode(const QString& Word, QString& UnknownWord) {
  const auto& Table = WordCodes();
  const auto It = Table.constFind(Word);
  if (It != Table.constEnd()) return It.value();
  UnknownWord = Word;
  return NVXBlank;
}

void TNVXCalcEngine::FlushWord(QString& Word, TCodes& Codes, QString& UnknownWord) const {
  if (Word.isEmpty()) return;
  QChar Code = WordToCode(Word, UnknownWord);
  if (!UnknownWord.isEmpty() && IsAsciiDigit(Word.back())) {
    // One trailing digit is split off: sin3 is sin then 3, x2 is times 2.
    UnknownWord.clear();
    const QString Rest = Word.left(Word.size() - 1);
    if (!Rest.isEmpty()) Codes.append(WordToCode(Rest, UnknownWord).unicode());
    Codes.append(Word.back().unicode());
  } else if (!UnknownWord.isEmpty() && Word.front() == QLatin1Char('x')) {
    // A leading x is a multiplication: xpi is times pi.
    UnknownWord.clear();
    Codes.append(NVXCode::Multiply);
    const QString Rest = Word.mid(1);
    if (!Rest.isEmpty()) Codes.append(WordToCode(Rest, UnknownWord).unicode());
  } else {
    Codes.append(Code.unicode());
  }
  Word.clear();
}

QString TNVXCalcEngine::SubstituteVariables(const QString& S) const {
  const QLatin1String Var("var");
  // The one-character search is much the cheaper: most lines have no "v".
  if (!S.contains(QLatin1Char('v')) || !S.contains(Var)) return S;
  // Written with the separators the scan below expects.
  const TFormatSettings Fmt = Settings();
  std::array<QString, VariableCount> Texts;
  for (std::size_t I = 0; I < Texts.size(); ++I)
    Texts[I] = VariableText(FVariables[I], Fmt.DecimalSeparator);
  // One pass, left to right: the text put in for a variable is never searched again.
  QString Out;
  qsizetype From = 0;
  for (qsizetype P = S.indexOf(Var); P >= 0 && P + 3 < S.size(); P = S.indexOf(Var, P)) {
    const QChar D = S[P + 3];
    if (!IsAsciiDigit(D)) {
      ++P;
      continue;
    }
    Out += QStringView(S).mid(From, P - From);
    Out += Texts[static_cast<std::size_t>(D.unicode() - u'0')];
    if (Out.size() > MaxExpandedLength)
      throw EMathError(GetMathTextIn(Language(), emtInvalidEquation));
    P += 4;
    From = P;
  }
  Out += QStringView(S).mid(From);
  return Out;
}

bool TNVXCalcEngine::ExpressionToCodes(const QString& S, TCodes& Codes,
                                       QString& UnknownWord) const {
  // Only the two separators are needed: the whole record is not copied.
  const QChar DecimalSep = Settings().DecimalSeparator;
  const QChar ThousandSep = Settings().ThousandSeparator;

  qsizetype Begin = 0, End = S.size();
  while (Begin < End && IsBlankOrControl(S[Begin])) ++Begin;
  while (End > Begin && IsBlankOrControl(S[End - 1])) --End;
  // Most lines are already lower-case ASCII: they are taken as they are.
  const QStringView Trimmed = QStringView(S).mid(Begin, End - Begin);
  const bool Lower = std::none_of(Trimmed.begin(), Trimmed.end(), [](QChar C) {
    return C.unicode() >= 0x80 || (C.unicode() >= u'A' && C.unicode() <= u'Z');
  });
  QString Text = Lower ? S.mid(Begin, End - Begin) : Trimmed.toString().toLower();
  // A dangling operator or a trailing x is dropped.
  // (at(), not [], so the text shared with the caller is not copied.)
  const auto Dangling = [](QChar C) {
    return C.unicode() != 0 && C.unicode() < 0x80 &&
           std::strchr("+-*/&#\\|^@x", static_cast<char>(C.unicode()));
  };
  qsizetype Keep = Text.size();
  while (Keep > 0 && Dangling(Text.at(Keep - 1))) --Keep;
  Text.truncate(Keep);
  Text = SubstituteVariables(Text);

  Codes.clear();
  Codes.reserve(Text.size());
  UnknownWord.clear();
  QString Word;
  for (const QChar C : std::as_const(Text)) {
    if (IsBlankOrControl(C)) {
      FlushWord(Word, Codes, UnknownWord);
    } else if (C == ThousandSep) {
      // Dropped; does not end a word.
    } else if (IsExpressionOperator(C) || C == DecimalSep) {
      if (Word == QLatin1String("e") && (C == QLatin1Char('+') || C == QLatin1Char('-'))) {
        Codes.append(NVXCode::Exponent);
        Word.clear();
      } else {
        FlushWord(Word, Codes, UnknownWord);
      }
      Codes.append(C.unicode());
    } else if (IsAsciiDigit(C) && Word.isEmpty()) {
      Codes.append(C.unicode());
    } else if (IsAsciiDigit(C) && Word == QLatin1String("e")) {
      Codes.append(NVXCode::Exponent);
      Codes.append(C.unicode());
      Word.clear();
    } else {
      Word += C;
    }
    if (!UnknownWord.isEmpty()) {
      Codes.clear();
      return false;
    }
  }
  FlushWord(Word, Codes, UnknownWord);
  if (!UnknownWord.isEmpty()) {
    Codes.clear();
    return false;
  }
  return true;
}

// Plays a run of codes that build one entry: digits, the decimal separator,
// the exponent mark and memory clear (which leaves the entry alone). Once the
// entry is long, the rest of the run is typed without looking at the whole
// entry at every key, and the display is refreshed once at the end.
void TNVXCalcEngine::PlayNumberRun(QStringView Codes, qsizetype& Pos, QChar DecimalSep) {
  bool Fast = false;
  bool HasSep = false;
  bool HasE = false;
  for (; Pos < Codes.size(); ++Pos) {
    const QChar C = Codes[Pos];
    if (!IsEntryRunCode(C, DecimalSep)) break;
    if (C == NVXCode::MemoryClear) {
      MemoryClear();
      continue;
    }
    if (!Fast && FValue.size() >= ShortEntryLength && FLastCh != NVXCode::Equals) {
      Fast = true;
      HasSep = FValue.contains(DecimalSep);
      HasE = FValue.contains(QLatin1Char('E'));
    }
    const bool Digit = IsAsciiDigit(C);
    if (!Fast) {
      if (Digit)
        InputDigit(static_cast<TNVXZeroToNine>(C.unicode() - u'0'));
      else if (C == NVXCode::Exponent)
        DoExp();
      else
        InputDecimalSeparator();
      continue;
    }
    if (Digit) {
      FValue.append(C);
      FLastCh = C;
    } else if (C == NVXCode::Exponent) {
      if (!HasE) {
        FValue.append(QLatin1Char('E'));
        FLastCh = QLatin1Char('E');
      }
      HasE = true;
    } else {
      if (!HasSep) FValue.append(DecimalSep);
      HasSep = true;
      FLastCh = QLatin1Char('.');
    }
  }
  --Pos;
  if (Fast) SetDisplay(FValue);
}

namespace {

// The engine keys each code of an expression plays, in order.
struct TCodePlay {
  char16_t Code;
  std::array<void (TNVXCalcEngine::*)(), 3> Keys;
};

const std::array<const TCodePlay*, 128>& CodePlays() {
  using E = TNVXCalcEngine;
  namespace Code = NVXCode;
  static const TCodePlay Table[] = {
      {Code::Add, {&E::DoAdd}},
      {Code::Subtract, {&E::DoSubtract}},
      {Code::Multiply, {&E::DoMultiply}},
      {Code::Divide, {&E::DoDivide}},
      {Code::Power, {&E::DoPower}},
      {Code::InversePower, {&E::DoInv, &E::DoPower}},
      {Code::Percent, {&E::DoPercent}},
      {Code::Remainder, {&E::DoRemainder}},
      {Code::Modulus, {&E::DoModulus}},
      {Code::Div, {&E::DoDiv}},
      {Code::IntDiv, {&E::DoIntDiv}},
      {Code::LeftBracket, {&E::InputLeftBracket}},
      {Code::RightBracket, {&E::InputRightBracket}},
      {Code::Equals, {&E::DoEquals}},
      {Code::Pi, {&E::InputPi}},
      {Code::Exponent, {&E::DoExp}},
      {Code::Exp, {&E::DoInv, &E::DoLN}},
      {Code::SqRoot, {&E::DoSqRoot}},
      {Code::Log, {&E::DoLog}},
      {Code::Ln, {&E::DoLN}},
      {Code::Lg2, {&E::DoLg2}},
      {Code::TenToX, {&E::DoInv, &E::DoLog}},
      {Code::EToX, {&E::DoInv, &E::DoLN}},
      {Code::TwoToX, {&E::DoInv, &E::DoLg2}},
      {Code::Sin, {&E::DoSin}},
      {Code::Cos, {&E::DoCos}},
      {Code::Tan, {&E::DoTan}},
      {Code::ArcSin, {&E::DoInv, &E::DoSin}},
      {Code::ArcCos, {&E::DoInv, &E::DoCos}},
      {Code::ArcTan, {&E::DoInv, &E::DoTan}},
      {Code::Sinh, {&E::DoHyp, &E::DoSin}},
      {Code::Cosh, {&E::DoHyp, &E::DoCos}},
      {Code::Tanh, {&E::DoHyp, &E::DoTan}},
      {Code::ArSinh, {&E::DoInv, &E::DoHyp, &E::DoSin}},
      {Code::ArCosh, {&E::DoInv, &E::DoHyp, &E::DoCos}},
      {Code::ArTanh, {&E::DoInv, &E::DoHyp, &E::DoTan}},
      {Code::Abs, {&E::DoAbs}},
      {Code::Floor, {&E::DoFloor}},
      {Code::Ceiling, {&E::DoCeiling}},
      {Code::Sign, {&E::DoSign}},
      {Code::Gamma, {&E::DoGamma}},
      {Code::LnGamma, {&E::DoLnGamma}},
      {Code::MemoryClear, {&E::MemoryClear}},
      {Code::MemoryRecall, {&E::MemoryRecall}},
      {Code::MemoryAdd, {&E::MemoryAdd}},
      {Code::MemorySubtract, {&E::MemorySubtract}},
      {Code::Random, {&E::InputRandom}},
  };
  static const std::array<const TCodePlay*, 128> Index = [] {
    std::array<const TCodePlay*, 128> I{};
    for (const TCodePlay& P : Table) I[P.Code] = &P;
    return I;
  }();
  return Index;
}

}  // namespace

void TNVXCalcEngine::PlayCode(QChar Code) {
  if (Code.unicode() >= CodePlays().size()) return;
  const TCodePlay* Play = CodePlays()[Code.unicode()];
  if (!Play) return;
  for (const auto Key : Play->Keys)
    if (Key) (this->*Key)();
}

Extended TNVXCalcEngine::EvaluateStr(const QString& S) {
  try {
    const TSettingsScope Scope(*this);
    FLastError.clear();
    const QString Currency = Settings().CurrencyString;
    const QChar DecimalSep = Settings().DecimalSeparator;
    QString Text = S;
    if (!Currency.isEmpty()) Text.remove(Currency, Qt::CaseInsensitive);

    TCodes Codes;
    QString UnknownWord;
    if (!ExpressionToCodes(Text, Codes, UnknownWord)) {
      AllClear();
      if (FIgnoreError) return 0;
      SetDisplay(GetName(ectErrorMsg));
      FLastError = GetName(ectUnknownFunction) + GetName(ectErrorSeparator) + UnknownWord;
      AddHistory(GetName(ectPaperErrLine), false);
      if (OnError) OnError(this);
      return 0;
    }

    AllClear();
    const QStringView Played(Codes.constData(), Codes.size());
    for (qsizetype I = 0; I < Played.size(); ++I) {
      const QChar C = Played[I];
      if (IsEntryRunCode(C, DecimalSep))
        PlayNumberRun(Played, I, DecimalSep);
      else
        PlayCode(C);
    }
    DoEquals();
    return AsFloat();
  } catch (const Exception& E) {
    ReportError(E.Message());
  } catch (const std::bad_alloc&) {
    ReportError(GetMathTextIn(Language(), emtInvalidEquation));
  }
  return 0;
}
