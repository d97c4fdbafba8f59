// Expression evaluation: the text becomes a string of one-character key
// codes, which are then played on the engine as if they had been keyed.
//
// Every step is linear in the length of the text: the scan keeps no state
// but the word being collected, and long runs of digits are typed without
// re-reading the entry at every digit.

#include <QHash>
#include <cmath>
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
  return C.unicode() <= 32 || C.category() == QChar::Other_Control;
}

bool IsAsciiDigit(QChar C) {
  return C.unicode() >= u'0' && C.unicode() <= u'9';
}

bool IsEntryRunCode(QChar C, QChar DecimalSep) {
  return IsAsciiDigit(C) || C == DecimalSep || C == QLatin1Char('e') || C == QLatin1Char('K');
}

const QHash<QString, QChar>& WordCodes() {
  static const QHash<QString, QChar> Table = [] {
    QHash<QString, QChar> T;
    const auto Add = [&T](const char* Word, char16_t Code) {
      T.insert(QString::fromLatin1(Word), QChar(Code));
    };
    Add("x", u'*');
    Add("pi", u'P');
    Add("e", u'e');
    Add("exp", u'E');
    Add("sqrt", u'Q');
    Add("log", u'L');
    Add("ln", u'N');
    Add("lg2", u'W');
    Add("sin", u'S');
    Add("cos", u'C');
    Add("tan", u'T');
    Add("arcsin", u's');
    Add("invsin", u's');
    Add("arccos", u'c');
    Add("invcos", u'c');
    Add("arctan", u't');
    Add("invtan", u't');
    Add("sinh", u'R');
    Add("hypsin", u'R');
    Add("cosh", u'D');
    Add("hypcos", u'D');
    Add("tanh", u'U');
    Add("hyptan", u'U');
    Add("arsinh", u'r');
    Add("invhypsin", u'r');
    Add("hypinvsin", u'r');
    Add("arcosh", u'd');
    Add("invhypcos", u'd');
    Add("hypinvcos", u'd');
    Add("artanh", u'u');
    Add("invhyptan", u'u');
    Add("hypinvtan", u'u');
    Add("abs", u'a');
    Add("rem", u'&');
    Add("mod", u'#');
    Add("div", u'\\');
    Add("intdiv", u'|');
    Add("floor", u'f');
    Add("ceil", u'i');
    Add("ceiling", u'i');
    Add("sgn", u'g');
    Add("sign", u'g');
    Add("gamma", u'G');
    Add("lngamma", u'A');
    Add("mc", u'K');
    Add("mr", u'k');
    Add("madd", u'M');
    Add("msub", u'm');
    Add("rnd", u'Z');
    return T;
  }();
  return Table;
}

}  // namespace

QChar TNVXCalcEngine::WordToCode(const QString& Word, QString& UnknownWord) {
  const auto& Table = WordCodes();
  const auto It = Table.constFind(Word);
  if (It != Table.constEnd()) return It.value();
  UnknownWord = Word;
  return NVXBlank;
}

void TNVXCalcEngine::FlushWord(QString& Word, QString& Codes, QString& UnknownWord) const {
  if (Word.isEmpty()) return;
  QChar Code = WordToCode(Word, UnknownWord);
  if (!UnknownWord.isEmpty() && IsAsciiDigit(Word.back())) {
    // One trailing digit is split off: sin3 is sin then 3, x2 is times 2.
    UnknownWord.clear();
    const QString Rest = Word.left(Word.size() - 1);
    if (!Rest.isEmpty()) Codes += WordToCode(Rest, UnknownWord);
    Codes += Word.back();
  } else if (!UnknownWord.isEmpty() && Word.front() == QLatin1Char('x')) {
    // A leading x is a multiplication: xpi is times pi.
    UnknownWord.clear();
    Codes += QLatin1Char('*');
    const QString Rest = Word.mid(1);
    if (!Rest.isEmpty()) Codes += WordToCode(Rest, UnknownWord);
  } else {
    Codes += Code;
  }
  Word.clear();
}

QString TNVXCalcEngine::SubstituteVariables(const QString& S) const {
  const QLatin1String Var("var");
  if (!S.contains(Var)) return S;
  // Written with the separators the scan below expects.
  const TFormatSettings Fmt = Settings();
  std::array<QString, VariableCount> Texts;
  for (std::size_t I = 0; I < Texts.size(); ++I)
    Texts[I] = ExtendedToFixedStr(FVariables[I], 19, false, false, false, false, Fmt).toLower();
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

bool TNVXCalcEngine::ExpressionToCodes(const QString& S, QString& Codes,
                                       QString& UnknownWord) const {
  // Only the two separators are needed: the whole record is not copied.
  const QChar DecimalSep = Settings().DecimalSeparator;
  const QChar ThousandSep = Settings().ThousandSeparator;

  qsizetype Begin = 0, End = S.size();
  while (Begin < End && IsBlankOrControl(S[Begin])) ++Begin;
  while (End > Begin && IsBlankOrControl(S[End - 1])) --End;
  QString Text = S.mid(Begin, End - Begin).toLower();
  // A dangling operator or a trailing x is dropped.
  const QStringView Trailing(u"+-*/&#\\|^@x");
  qsizetype Keep = Text.size();
  while (Keep > 0 && Trailing.contains(Text[Keep - 1])) --Keep;
  Text.truncate(Keep);
  Text = SubstituteVariables(Text);

  const QStringView Operators(u"+-/*^%@&#\\|()=");
  Codes.clear();
  Codes.reserve(Text.size());
  UnknownWord.clear();
  QString Word;
  for (const QChar C : std::as_const(Text)) {
    if (IsBlankOrControl(C)) {
      FlushWord(Word, Codes, UnknownWord);
    } else if (C == ThousandSep) {
      // Dropped; does not end a word.
    } else if (Operators.contains(C) || C == DecimalSep) {
      if (Word == QLatin1String("e") && (C == QLatin1Char('+') || C == QLatin1Char('-'))) {
        Codes += QLatin1Char('e');
        Word.clear();
      } else {
        FlushWord(Word, Codes, UnknownWord);
      }
      Codes += C;
    } else if (IsAsciiDigit(C) && Word.isEmpty()) {
      Codes += C;
    } else if (IsAsciiDigit(C) && Word == QLatin1String("e")) {
      Codes += QLatin1Char('e');
      Codes += C;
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
void TNVXCalcEngine::PlayNumberRun(const QString& Codes, qsizetype& Pos, QChar DecimalSep) {
  bool Fast = false;
  bool HasSep = false;
  bool HasE = false;
  for (; Pos < Codes.size(); ++Pos) {
    const QChar C = Codes[Pos];
    if (!IsEntryRunCode(C, DecimalSep)) break;
    if (C == QLatin1Char('K')) {
      MemoryClear();
      continue;
    }
    if (!Fast && FValue.size() >= ShortEntryLength && FLastCh != QLatin1Char('=')) {
      Fast = true;
      HasSep = FValue.contains(DecimalSep);
      HasE = FValue.contains(QLatin1Char('E'));
    }
    const bool Digit = IsAsciiDigit(C);
    if (!Fast) {
      if (Digit)
        InputDigit(static_cast<TNVXZeroToNine>(C.unicode() - u'0'));
      else if (C == QLatin1Char('e'))
        DoExp();
      else
        InputDecimalSeparator();
      continue;
    }
    if (Digit) {
      FValue.append(C);
      FLastCh = C;
    } else if (C == QLatin1Char('e')) {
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

void TNVXCalcEngine::PlayCode(QChar Code) {
  switch (Code.unicode()) {
    case u'+':
      DoAdd();
      break;
    case u'-':
      DoSubtract();
      break;
    case u'*':
      DoMultiply();
      break;
    case u'/':
      DoDivide();
      break;
    case u'^':
      DoPower();
      break;
    case u'@':
      DoInv();
      DoPower();
      break;
    case u'%':
      DoPercent();
      break;
    case u'&':
      DoRemainder();
      break;
    case u'#':
      DoModulus();
      break;
    case u'\\':
      DoDiv();
      break;
    case u'|':
      DoIntDiv();
      break;
    case u'(':
      InputLeftBracket();
      break;
    case u')':
      InputRightBracket();
      break;
    case u'=':
      DoEquals();
      break;
    case u'P':
      InputPi();
      break;
    case u'e':
      DoExp();
      break;
    case u'E':
      DoInv();
      DoLN();
      break;
    case u'Q':
      DoSqRoot();
      break;
    case u'L':
      DoLog();
      break;
    case u'N':
      DoLN();
      break;
    case u'W':
      DoLg2();
      break;
    case u'l':
      DoInv();
      DoLog();
      break;
    case u'n':
      DoInv();
      DoLN();
      break;
    case u'w':
      DoInv();
      DoLg2();
      break;
    case u'S':
      DoSin();
      break;
    case u'C':
      DoCos();
      break;
    case u'T':
      DoTan();
      break;
    case u's':
      DoInv();
      DoSin();
      break;
    case u'c':
      DoInv();
      DoCos();
      break;
    case u't':
      DoInv();
      DoTan();
      break;
    case u'R':
      DoHyp();
      DoSin();
      break;
    case u'D':
      DoHyp();
      DoCos();
      break;
    case u'U':
      DoHyp();
      DoTan();
      break;
    case u'r':
      DoInv();
      DoHyp();
      DoSin();
      break;
    case u'd':
      DoInv();
      DoHyp();
      DoCos();
      break;
    case u'u':
      DoInv();
      DoHyp();
      DoTan();
      break;
    case u'a':
      DoAbs();
      break;
    case u'f':
      DoFloor();
      break;
    case u'i':
      DoCeiling();
      break;
    case u'g':
      DoSign();
      break;
    case u'G':
      DoGamma();
      break;
    case u'A':
      DoLnGamma();
      break;
    case u'K':
      MemoryClear();
      break;
    case u'k':
      MemoryRecall();
      break;
    case u'M':
      MemoryAdd();
      break;
    case u'm':
      MemorySubtract();
      break;
    case u'Z':
      InputRandom();
      break;
    default:
      break;
  }
}

Extended TNVXCalcEngine::EvaluateStr(const QString& S) {
  try {
    const TSettingsScope Scope(*this);
    FLastError.clear();
    const QString Currency = Settings().CurrencyString;
    const QChar DecimalSep = Settings().DecimalSeparator;
    QString Text = S;
    if (!Currency.isEmpty()) Text.remove(Currency, Qt::CaseInsensitive);

    QString Codes, UnknownWord;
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
    for (qsizetype I = 0; I < Codes.size(); ++I) {
      const QChar C = Codes[I];
      if (IsEntryRunCode(C, DecimalSep))
        PlayNumberRun(Codes, I, DecimalSep);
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
