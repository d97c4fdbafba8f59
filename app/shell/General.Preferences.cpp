#include "General.Preferences.h"

#include <QDate>
#include <QLocale>
#include <cmath>

#include "General.DM.h"
#include "General.DS.h"
#include "NVX.Calculator.h"
#include "NVX.Formatters.Numeric.h"
#include "NVX.VCL.StoreCtrls.h"

namespace {

const QString SectionName = QStringLiteral("Defaults");
// The scrambling key: ten printable ASCII characters.
// Digits and signs: letters combined with them stay printable letters.
const QString ScrambleKey = QStringLiteral("7#4!9%2&8*");
// Starts the hexadecimal form of a scrambled password. It lies above 255, so
// a password scrambled into plain characters never starts with it.
constexpr char16_t HexMarker = 0xE000;
// Extended values are written with this many decimals.
constexpr int ExtendedDecimals = 18;

QString Key(const char* Name) {
  return QString::fromLatin1(Name);
}

// A whole value out of [Lo, Hi] would be unusable: bring it to the bound.
int ReadBounded(TNVXStoreCtrl& S, const char* Name, int Current, int Lo, int Hi) {
  return qBound(Lo, int(S.ReadInteger(Key(Name), Current)), Hi);
}

// A choice out of [Lo, Hi] means nothing: keep the current one.
int ReadChoice(TNVXStoreCtrl& S, const char* Name, int Current, int Lo, int Hi) {
  const int Value = S.ReadInteger(Key(Name), Current);
  return Value >= Lo && Value <= Hi ? Value : Current;
}

// A font needs a name.
QString ReadFontName(TNVXStoreCtrl& S, const char* Name, const QString& Current) {
  const QString Value = S.ReadString(Key(Name), Current);
  return Value.trimmed().isEmpty() ? Current : Value;
}

// Each text preference is one line of the file.
QString OneLine(QString Text) {
  for (QChar& C : Text)
    if (C == QLatin1Char('\r') || C == QLatin1Char('\n')) C = QLatin1Char(' ');
  return Text;
}

bool Plain(char16_t C) {
  return (C >= 0x20 && C <= 0x7E) || (C >= 0xA0 && C <= 0xFF);
}

QString XorWithKey(const QString& Text) {
  QString Out = Text;
  for (qsizetype i = 0; i < Out.size(); ++i)
    Out[i] =
        QChar(char16_t(Out.at(i).unicode() ^ ScrambleKey.at(i % ScrambleKey.size()).unicode()));
  return Out;
}

const QDate DateBase(1899, 12, 30);

// A double as the extended value of its shortest decimal text, so 1E-7 is
// stored as 0.0000001 and not with the binary noise of the double.
Extended DoubleAsExtended(double Value) {
  if (!std::isfinite(Value)) return Value;
  TFormatSettings Plain;
  Plain.DecimalSeparator = QLatin1Char('.');
  Plain.ThousandSeparator = QLatin1Char(',');
  return TextToExtendedDef(QString::number(Value, 'g', QLocale::FloatingPointShortest), Value,
                           Plain);
}

}  // namespace

TPreferences& Preferences() {
  static TPreferences Prefs;
  return Prefs;
}

QString ScramblePassword(const QString& Password) {
  const QString Scrambled = XorWithKey(Password);
  bool AllPlain = true;
  for (const QChar C : Scrambled) AllPlain = AllPlain && Plain(C.unicode());
  if (AllPlain) return Scrambled;
  QString Hex{QChar(HexMarker)};
  for (const QChar C : Scrambled)
    Hex += QStringLiteral("%1").arg(uint(C.unicode()), 4, 16, QLatin1Char('0')).toUpper();
  return Hex;
}

QString UnscramblePassword(const QString& Stored) {
  if (Stored.startsWith(QChar(HexMarker)) && (Stored.size() - 1) % 4 == 0) {
    QString Scrambled;
    bool Ok = true;
    for (qsizetype i = 1; Ok && i < Stored.size(); i += 4) {
      const uint Unit = Stored.mid(i, 4).toUInt(&Ok, 16);
      Scrambled += QChar(char16_t(Unit));
    }
    if (Ok) return XorWithKey(Scrambled);
  }
  return XorWithKey(Stored);
}

QString DateToYYYYMMDD(double Date) {
  QDate D = DateBase;
  if (std::isfinite(Date) && std::fabs(Date) < 3.0e6)
    D = DateBase.addDays(qint64(std::floor(Date)));
  if (!D.isValid() || D.year() < 1 || D.year() > 9999) D = DateBase;
  return QStringLiteral("%1%2%3")
      .arg(D.year(), 4, 10, QLatin1Char('0'))
      .arg(D.month(), 2, 10, QLatin1Char('0'))
      .arg(D.day(), 2, 10, QLatin1Char('0'));
}

double YYYYMMDDToDate(const QString& Text) {
  const QString T = Text.trimmed();
  if (T.size() != 8) return 0;
  for (const QChar C : T)
    if (C < QLatin1Char('0') || C > QLatin1Char('9')) return 0;
  const QDate D(T.left(4).toInt(), T.mid(4, 2).toInt(), T.mid(6, 2).toInt());
  if (!D.isValid() || D.year() < 1) return 0;
  return double(DateBase.daysTo(D));
}

const QStringList& WindowStyleCaptions() {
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

void LoadPreferences(TGeneralDM& DM, TPreferences& P, std::vector<Extended>& History) {
  using B = TPreferenceBounds;
  TNVXStoreCtrl& S = DM.StoreCtrl();
  TNVXCalculator& Calc = DM.NVXCalculator();
  TNVXFloatSection& Float = DM.DefFormatter().FloatSettings();
  TNVXColorSettings& Colors = DM.DefUICtrl().ColorSettings();

  S.SetIniSection(SectionName);
  P.FirstRun = S.ReadBoolean(Key("Initial"), true);
  P.HintState = S.ReadInteger(Key("Hint State"), P.HintState);
  P.StayOnTop = S.ReadBoolean(Key("StayOnTop"), P.StayOnTop);
  if (S.ValueExists(Key("Window Left"))) {
    P.WindowPosStored = true;
    P.WindowLeft = S.ReadInteger(Key("Window Left"), P.WindowLeft);
    P.WindowTop = S.ReadInteger(Key("Window Top"), P.WindowTop);
  }
  P.WindowStyle = ReadChoice(S, "Window Style", P.WindowStyle, 0, 13);
  P.Font = ReadFontName(S, "Font", P.Font);
  P.FontSize = ReadBounded(S, "FontSize", P.FontSize, B::FontSizeMin, B::FontSizeMax);

  Colors.SetReadOnlyColor(S.ReadColor(Key("Read Only Color"), Colors.ReadOnlyColor()));
  Colors.SetFocusColor(S.ReadColor(Key("On Focus Color"), Colors.FocusColor()));
  Colors.SetHotColor(S.ReadColor(Key("Hot Color"), Colors.HotColor()));
  Colors.SetShowHotTracking(S.ReadBoolean(Key("Show HotTracking"), Colors.ShowHotTracking()));
  TNVXFontSpec Header = DM.DefUICtrl().HeaderFont();
  Header.Name = P.Font;
  Header.Size = P.FontSize;
  Header.SizeInPixels = false;
  DM.DefUICtrl().SetHeaderFont(Header);

  Float.SetTrimTrailingZeroes(
      S.ReadBoolean(Key("Trim Trailing Zeroes"), Float.TrimTrailingZeroes()));
  Float.SetLeadingZeroes(S.ReadBoolean(Key("Leading Zeroes"), Float.LeadingZeroes()));
  Float.SetShowThousands(S.ReadBoolean(Key("Show Thousands"), Float.ShowThousands()));
  Float.SetLakhFormatting(S.ReadBoolean(Key("Lakh Formatting"), Float.LakhFormatting()));
  Float.SetDecimalPlaces(std::uint8_t(
      ReadBounded(S, "Decimal Places", Float.DecimalPlaces(), 0, B::DecimalPlacesMax)));
  Calc.SetDecimalPlaces(Float.DecimalPlaces());

  Calc.SetPrefixFunctions(S.ReadBoolean(Key("Prefix Functions"), true));
  Calc.SetPrecedence(S.ReadBoolean(Key("Precedence"), true));
  Calc.SetBinaryPercent(S.ReadBoolean(Key("Binary Percent"), false));
  Calc.SetRadians(S.ReadBoolean(Key("Radians"), true));
  Calc.SetOperatorSameLine(S.ReadBoolean(Key("Operator Same Line"), Calc.OperatorSameLine()));
  TNVXCalcEngine& Engine = *Calc.CalcEngine();
  Engine.SetMemoryHistory(S.ReadBoolean(Key("Memory Paper"), Engine.MemoryHistory()));

  // Limits are kept as doubles: one beyond that range keeps its value.
  const double SciMax = double(S.ReadExtended(Key("SciMax"), Float.SciMax()));
  if (std::isfinite(SciMax)) Float.SetSciMax(SciMax);
  const double SciMin = double(S.ReadExtended(Key("SciMin"), Float.SciMin()));
  if (std::isfinite(SciMin)) Float.SetSciMin(SciMin);

  P.SpecialColours = ReadChoice(S, "Special Colours", P.SpecialColours, 0, 3);
  P.DivisionOptions = S.ReadBoolean(Key("Division Options"), P.DivisionOptions);
  P.PrinterFont = ReadFontName(S, "Printer Font", P.PrinterFont);
  P.PrinterFontSize =
      ReadBounded(S, "Printer FontSize", P.PrinterFontSize, B::FontSizeMin, B::FontSizeMax);
  P.UpdateCheck = S.ReadBoolean(Key("Update Check"), P.UpdateCheck);
  P.LastUpdate = YYYYMMDDToDate(S.ReadString(Key("Last Update"), DateToYYYYMMDD(P.LastUpdate)));

  P.BrowserDefault = S.ReadBoolean(Key("Browser Default"), P.BrowserDefault);
  P.UseProxy = S.ReadBoolean(Key("UseProxy"), P.UseProxy);
  P.ProxyName = S.ReadString(Key("Proxy Name"), P.ProxyName);
  P.ProxyUser = S.ReadString(Key("Proxy User"), P.ProxyUser);
  P.ProxyPassword =
      UnscramblePassword(S.ReadString(Key("Proxy Password"), ScramblePassword(P.ProxyPassword)));
  P.ProxyPort = ReadChoice(S, "Proxy Port", P.ProxyPort, 1, 65535);

  P.ReloadMemory = S.ReadBoolean(Key("Reload Memory"), P.ReloadMemory);
  Calc.SetMemory(P.ReloadMemory ? S.ReadExtended(Key("Memory"), 0) : 0);

  P.PaperColour = S.ReadColor(Key("PaperColour"), P.PaperColour);
  P.PaperFontColour = S.ReadColor(Key("PaperFontColour"), P.PaperFontColour);
  P.PaperFont = ReadFontName(S, "PaperFont", P.PaperFont);
  P.PaperFontSize =
      ReadBounded(S, "PaperFontSize", P.PaperFontSize, B::FontSizeMin, B::FontSizeMax);
  P.PaperLines = ReadBounded(S, "PaperLines", P.PaperLines, B::PaperLinesMin, B::PaperLinesMax);
  P.MarginTop = ReadBounded(S, "Margin Top", P.MarginTop, B::MarginMin, B::MarginMax);
  P.MarginBottom = ReadBounded(S, "Margin Bottom", P.MarginBottom, B::MarginMin, B::MarginMax);
  P.MarginLeft = ReadBounded(S, "Margin Left", P.MarginLeft, B::MarginMin, B::MarginMax);
  // Only four bits mean something.
  P.StartDisplay = S.ReadInteger(Key("Start Display"), P.StartDisplay) & 0xF;
  P.UseTrayIcon = S.ReadBoolean(Key("Use Tray Icon"), P.UseTrayIcon);
  P.EscAsExit = S.ReadBoolean(Key("Esc as Exit"), P.EscAsExit);
  P.ACMemory = S.ReadBoolean(Key("AC Memory"), P.ACMemory);
  P.ShowCalcKey = ReadChoice(S, "Show Calc Key", P.ShowCalcKey, 0, 3);
  P.KeepPaperTrail = S.ReadBoolean(Key("Keep Paper Trail"), P.KeepPaperTrail);

  History.clear();
  const int Count = ReadBounded(S, "History Count", 0, 0, B::HistoryMax);
  for (int i = 0; i < Count; ++i)
    History.push_back(S.ReadExtended(QStringLiteral("History %1").arg(i), 0));

  S.ReadCustomColors();
}

void LoadPreferences(TGeneralDM& DM) {
  LoadPreferences(DM, Preferences(), GeneralData().ResultHistory);
}

void LoadPaperVisible(TGeneralDM& DM, TPreferences& P, int ScreenHeight) {
  if (P.FirstRun) {
    P.FirstRun = false;
    P.PaperVisible = ScreenHeight >= 500;
    return;
  }
  TNVXStoreCtrl& S = DM.StoreCtrl();
  S.SetIniSection(SectionName);
  P.PaperVisible = S.ReadBoolean(Key("Paper Visible"), P.PaperVisible);
}

void SavePreferences(TGeneralDM& DM, const TPreferences& P, const std::vector<Extended>& History) {
  TNVXStoreCtrl& S = DM.StoreCtrl();
  TNVXCalculator& Calc = DM.NVXCalculator();
  const TNVXFloatSection& Float = DM.DefFormatter().FloatSettings();
  const TNVXColorSettings& Colors = DM.DefUICtrl().ColorSettings();

  S.SetIniSection(SectionName);
  S.WriteBoolean(Key("Initial"), false);
  S.WriteInteger(Key("Hint State"), P.HintState);
  S.WriteBoolean(Key("StayOnTop"), P.StayOnTop);
  S.WriteInteger(Key("Window Left"), P.WindowLeft);
  S.WriteInteger(Key("Window Top"), P.WindowTop);
  S.WriteInteger(Key("Window Style"), P.WindowStyle);
  S.WriteString(Key("Font"), OneLine(P.Font));
  S.WriteInteger(Key("FontSize"), P.FontSize);
  S.WriteColor(Key("Read Only Color"), Colors.ReadOnlyColor());
  S.WriteColor(Key("On Focus Color"), Colors.FocusColor());
  S.WriteColor(Key("Hot Color"), Colors.HotColor());
  S.WriteBoolean(Key("Show HotTracking"), Colors.ShowHotTracking());
  S.WriteInteger(Key("Decimal Places"), Float.DecimalPlaces());
  S.WriteBoolean(Key("Trim Trailing Zeroes"), Float.TrimTrailingZeroes());
  S.WriteBoolean(Key("Leading Zeroes"), Float.LeadingZeroes());
  S.WriteBoolean(Key("Show Thousands"), Float.ShowThousands());
  S.WriteBoolean(Key("Lakh Formatting"), Float.LakhFormatting());
  S.WriteBoolean(Key("Prefix Functions"), Calc.PrefixFunctions());
  S.WriteBoolean(Key("Precedence"), Calc.Precedence());
  S.WriteBoolean(Key("Binary Percent"), Calc.BinaryPercent());
  S.WriteBoolean(Key("Radians"), Calc.Radians());
  S.WriteExtended(Key("Memory"), ExtendedDecimals, Calc.Memory());
  S.WriteBoolean(Key("Operator Same Line"), Calc.OperatorSameLine());
  S.WriteBoolean(Key("Memory Paper"), Calc.CalcEngine()->MemoryHistory());
  S.WriteExtended(Key("SciMax"), ExtendedDecimals, DoubleAsExtended(Float.SciMax()));
  S.WriteExtended(Key("SciMin"), ExtendedDecimals, DoubleAsExtended(Float.SciMin()));
  S.WriteInteger(Key("Special Colours"), P.SpecialColours);
  S.WriteBoolean(Key("Division Options"), P.DivisionOptions);
  S.WriteString(Key("Printer Font"), OneLine(P.PrinterFont));
  S.WriteInteger(Key("Printer FontSize"), P.PrinterFontSize);
  S.WriteBoolean(Key("Update Check"), P.UpdateCheck);
  S.WriteString(Key("Last Update"), DateToYYYYMMDD(P.LastUpdate));
  S.WriteBoolean(Key("Browser Default"), P.BrowserDefault);
  S.WriteBoolean(Key("UseProxy"), P.UseProxy);
  S.WriteString(Key("Proxy Name"), OneLine(P.ProxyName));
  S.WriteString(Key("Proxy User"), OneLine(P.ProxyUser));
  S.WriteString(Key("Proxy Password"), ScramblePassword(P.ProxyPassword));
  S.WriteInteger(Key("Proxy Port"), P.ProxyPort);
  S.WriteBoolean(Key("Reload Memory"), P.ReloadMemory);
  S.WriteBoolean(Key("Paper Visible"), P.PaperVisible);
  S.WriteColor(Key("PaperColour"), P.PaperColour);
  S.WriteColor(Key("PaperFontColour"), P.PaperFontColour);
  S.WriteString(Key("PaperFont"), OneLine(P.PaperFont));
  S.WriteInteger(Key("PaperFontSize"), P.PaperFontSize);
  S.WriteInteger(Key("PaperLines"), P.PaperLines);
  S.WriteInteger(Key("Margin Top"), P.MarginTop);
  S.WriteInteger(Key("Margin Bottom"), P.MarginBottom);
  S.WriteInteger(Key("Margin Left"), P.MarginLeft);
  S.WriteInteger(Key("Start Display"), P.StartDisplay);
  S.WriteBoolean(Key("Use Tray Icon"), P.UseTrayIcon);
  S.WriteBoolean(Key("Esc as Exit"), P.EscAsExit);
  S.WriteBoolean(Key("AC Memory"), P.ACMemory);
  S.WriteInteger(Key("Show Calc Key"), P.ShowCalcKey);
  S.WriteBoolean(Key("Keep Paper Trail"), P.KeepPaperTrail);
  const int Count = int(qMin<std::size_t>(History.size(), TPreferenceBounds::HistoryMax));
  S.WriteInteger(Key("History Count"), Count);
  for (int i = 0; i < Count; ++i)
    S.WriteExtended(QStringLiteral("History %1").arg(i), ExtendedDecimals, History[std::size_t(i)]);
  S.WriteCustomColors();
  S.UpdateFile();
}

void SavePreferences(TGeneralDM& DM) {
  SavePreferences(DM, Preferences(), GeneralData().ResultHistory);
}

void SetFactoryPreferences(TGeneralDM& DM, TPreferences& P) {
  TNVXUICtrl& UI = DM.DefUICtrl();
  UI.BeginUpdate();
  UI.ColorSettings().SetShowHotTracking(true);
  UI.ColorSettings().SetReadOnlyColor(0xFFFFF0);
  UI.ColorSettings().SetFocusColor(0xE0FFFF);
  UI.ColorSettings().SetHotColor(0xD4FF7F);
  UI.EndUpdate();

  TNVXFloatSection& Float = DM.DefFormatter().FloatSettings();
  Float.SetTrimTrailingZeroes(true);
  Float.SetLeadingZeroes(false);
  Float.SetShowThousands(true);
  Float.SetLakhFormatting(false);
  Float.SetSciMax(1E9);
  Float.SetSciMin(1E-7);

  TNVXCalculator& Calc = DM.NVXCalculator();
  Calc.SetPrecedence(true);
  Calc.SetPrefixFunctions(true);
  Calc.SetOperatorSameLine(false);
  Calc.SetBinaryPercent(false);
  Calc.CalcEngine()->SetMemoryHistory(false);

  P.WindowStyle = 0;
  P.Font = QStringLiteral("Segoe UI");
  P.FontSize = 9;
  P.HintState = 1;
  P.PaperColour = clInfoBk;
  P.PaperFontColour = clInfoText;
  P.PaperFont = QStringLiteral("Segoe UI");
  P.PaperFontSize = 9;
  P.PaperLines = 12;
  P.PaperVisible = true;
  P.StartDisplay = 3;
  P.PrinterFont = QStringLiteral("Courier New");
  P.PrinterFontSize = 10;
  P.MarginTop = 50;
  P.MarginLeft = 50;
  P.MarginBottom = 50;
  P.ReloadMemory = false;
  P.ACMemory = false;
  P.DivisionOptions = false;
  P.UseTrayIcon = false;
  P.EscAsExit = true;
  P.StayOnTop = false;
  P.ShowCalcKey = 0;
  P.KeepPaperTrail = true;
  P.SpecialColours = 0;
  P.BrowserDefault = true;
  P.UpdateCheck = false;
  P.ProxyPort = 8080;
}
