/*
 * Gives the program's key pictures and its icon as QIcons drawn by TSvgIconEngine from SVG files
 * in the program's resources. KeyPicture looks a name up under :/keys/ and keeps each icon it
 * finds in a static table. KeyPictureNames lists the picture names in index order, and
 * KeyPictureName maps an index to one of them. KeyPictureCaption gives the short text that stands
 * for a name. LogoPicture maps the message-box logo names to the current style's standard icons.
 */
#include "Platform.Pictures.h"

#include "Platform.Resources.h"
#include "Platform.SvgIconEngine.h"

#include <QApplication>
#include <QResource>
#include <QHash>
#include <QStyle>

namespace {

// An icon drawn from an SVG file of the resources; null when it is missing.
QIcon SvgIcon(const QString& Path) {
  InitPlatformResources();
  // The pictures are stored uncompressed: the icon refers to the program's
  // own copy instead of copying it to the heap.
  const QResource Resource(Path);
  // A path with no resource gives a null icon, which KeyPicture then does not keep.
  if (!Resource.isValid()) return QIcon();
  return QIcon(new TSvgIconEngine(Resource.uncompressedData()));
}

}  // namespace

QIcon KeyPicture(const QString& Name) {
  // Names come from code, but keep them from walking out of the folder.
  if (Name.isEmpty() || Name.contains(QLatin1Char('/'))) return QIcon();
  // Shared by every call and never emptied. Only found icons are stored, so a name without a
  // picture is looked up in the resources again on each call.
  static QHash<QString, QIcon> Cache;
  const auto Found = Cache.constFind(Name);
  if (Found != Cache.constEnd()) return *Found;
  // For example "Add" reads :/keys/Add.svg.
  const QIcon Icon = SvgIcon(QStringLiteral(":/keys/") + Name + QStringLiteral(".svg"));
  if (!Icon.isNull()) Cache.insert(Name, Icon);
  return Icon;
}

// The order here is the index order KeyPictureName uses, so moving an entry changes which picture
// an index gives.
const QStringList& KeyPictureNames() {
  static const QStringList Names = {
      QStringLiteral("button-help"),
      QStringLiteral("button-info"),
      QStringLiteral("printer"),
      QStringLiteral("settings-options"),
      QStringLiteral("clipboard-copy"),
      QStringLiteral("clipboard-copy-text"),
      QStringLiteral("clipboard-paste"),
      QStringLiteral("CopyAll"),
      QStringLiteral("CopyMemory"),
      QStringLiteral("Add"),
      QStringLiteral("Subtract"),
      QStringLiteral("Multiply"),
      QStringLiteral("Divide"),
      QStringLiteral("ChangeSign"),
      QStringLiteral("Exp"),
      QStringLiteral("eraser"),
      QStringLiteral("save"),
      QStringLiteral("comment-text"),
      QStringLiteral("export-text"),
      QStringLiteral("Equals-black"),
      QStringLiteral("Equals-blue"),
      QStringLiteral("Equals-green"),
      QStringLiteral("Equals-red"),
      QStringLiteral("AllClear-black"),
      QStringLiteral("AllClear-blue"),
      QStringLiteral("AllClear-green"),
      QStringLiteral("AllClear-red"),
      QStringLiteral("Clear-black"),
      QStringLiteral("Clear-blue"),
      QStringLiteral("Clear-green"),
      QStringLiteral("Clear-red"),
      QStringLiteral("Deg"),
      QStringLiteral("Rad"),
      QStringLiteral("Grad"),
      QStringLiteral("Inv"),
      QStringLiteral("Hyp"),
      QStringLiteral("MemoryClear"),
      QStringLiteral("MemoryAdd"),
      QStringLiteral("MemorySubtract"),
      QStringLiteral("MemoryRecall"),
      QStringLiteral("create-new"),
      QStringLiteral("history"),
      QStringLiteral("Backspace"),
      QStringLiteral("Functions"),
      QStringLiteral("DMS"),
      QStringLiteral("Percent"),
      QStringLiteral("Pi"),
      QStringLiteral("Inverse"),
      QStringLiteral("Log"),
      QStringLiteral("Ln"),
      QStringLiteral("Log2"),
      QStringLiteral("Square"),
      QStringLiteral("Root"),
      QStringLiteral("Power"),
      QStringLiteral("PowerInv"),
      QStringLiteral("Sin"),
      QStringLiteral("SinInv"),
      QStringLiteral("Cos"),
      QStringLiteral("CosInv"),
      QStringLiteral("Tan"),
      QStringLiteral("TanInv"),
      QStringLiteral("10tox"),
      QStringLiteral("etox"),
      QStringLiteral("2tox"),
      QStringLiteral("e"),
      QStringLiteral("Sinh"),
      QStringLiteral("SinhInv"),
      QStringLiteral("Cosh"),
      QStringLiteral("CoshInv"),
      QStringLiteral("Tanh"),
      QStringLiteral("TanhInv"),
      QStringLiteral("const"),
  };
  return Names;
}

QString KeyPictureName(int Index) {
  const QStringList& Names = KeyPictureNames();
  // Index 0 gives "button-help" and 71 gives "const"; -1 or 72 give an empty string.
  return Index >= 0 && Index < Names.size() ? Names.at(Index) : QString();
}

QIcon AppIcon() {
  // Made once on the first call; a missing resource leaves it a null icon for the rest of the run.
  static const QIcon Icon = SvgIcon(QStringLiteral(":/abacant.svg"));
  return Icon;
}

QString KeyPictureCaption(const QString& Name) {
  // Keyed by the names of KeyPictureNames; the four colour variants of Equals, AllClear and Clear
  // share one caption each.
  static const QHash<QString, QString> Captions = {
      {QStringLiteral("button-help"), QStringLiteral("?")},
      {QStringLiteral("button-info"), QStringLiteral("i")},
      {QStringLiteral("printer"), QStringLiteral("Prn")},
      {QStringLiteral("settings-options"), QStringLiteral("Opt")},
      {QStringLiteral("clipboard-copy"), QStringLiteral("Copy")},
      {QStringLiteral("clipboard-copy-text"), QStringLiteral("Line")},
      {QStringLiteral("clipboard-paste"), QStringLiteral("Paste")},
      {QStringLiteral("CopyAll"), QStringLiteral("All")},
      {QStringLiteral("CopyMemory"), QStringLiteral("CM")},
      {QStringLiteral("Add"), QStringLiteral("+")},
      {QStringLiteral("Subtract"), QStringLiteral("\u2212")},
      {QStringLiteral("Multiply"), QStringLiteral("\u00D7")},
      {QStringLiteral("Divide"), QStringLiteral("\u00F7")},
      {QStringLiteral("ChangeSign"), QStringLiteral("\u00B1")},
      {QStringLiteral("Exp"), QStringLiteral("Exp")},
      {QStringLiteral("eraser"), QStringLiteral("Clr")},
      {QStringLiteral("save"), QStringLiteral("Save")},
      {QStringLiteral("comment-text"), QStringLiteral("Cmt")},
      {QStringLiteral("export-text"), QStringLiteral("Xfer")},
      {QStringLiteral("Equals-black"), QStringLiteral("=")},
      {QStringLiteral("Equals-blue"), QStringLiteral("=")},
      {QStringLiteral("Equals-green"), QStringLiteral("=")},
      {QStringLiteral("Equals-red"), QStringLiteral("=")},
      {QStringLiteral("AllClear-black"), QStringLiteral("AC")},
      {QStringLiteral("AllClear-blue"), QStringLiteral("AC")},
      {QStringLiteral("AllClear-green"), QStringLiteral("AC")},
      {QStringLiteral("AllClear-red"), QStringLiteral("AC")},
      {QStringLiteral("Clear-black"), QStringLiteral("C")},
      {QStringLiteral("Clear-blue"), QStringLiteral("C")},
      {QStringLiteral("Clear-green"), QStringLiteral("C")},
      {QStringLiteral("Clear-red"), QStringLiteral("C")},
      {QStringLiteral("Deg"), QStringLiteral("Deg")},
      {QStringLiteral("Rad"), QStringLiteral("Rad")},
      {QStringLiteral("Grad"), QStringLiteral("Grad")},
      {QStringLiteral("Inv"), QStringLiteral("Inv")},
      {QStringLiteral("Hyp"), QStringLiteral("Hyp")},
      {QStringLiteral("MemoryClear"), QStringLiteral("MC")},
      {QStringLiteral("MemoryAdd"), QStringLiteral("M+")},
      {QStringLiteral("MemorySubtract"), QStringLiteral("M\u2212")},
      {QStringLiteral("MemoryRecall"), QStringLiteral("MR")},
      {QStringLiteral("create-new"), QStringLiteral("Expr")},
      {QStringLiteral("history"), QStringLiteral("Hist")},
      {QStringLiteral("Backspace"), QStringLiteral("\u2190")},
      {QStringLiteral("Functions"), QStringLiteral("Fn")},
      {QStringLiteral("DMS"), QStringLiteral("DMS")},
      {QStringLiteral("Percent"), QStringLiteral("%")},
      {QStringLiteral("Pi"), QStringLiteral("\u03C0")},
      {QStringLiteral("Inverse"), QStringLiteral("1/x")},
      {QStringLiteral("Log"), QStringLiteral("log")},
      {QStringLiteral("Ln"), QStringLiteral("ln")},
      {QStringLiteral("Log2"), QStringLiteral("lg2")},
      {QStringLiteral("Square"), QStringLiteral("x\u00B2")},
      {QStringLiteral("Root"), QStringLiteral("\u221Ax")},
      {QStringLiteral("Power"), QStringLiteral("x^y")},
      {QStringLiteral("PowerInv"), QStringLiteral("x^1/y")},
      {QStringLiteral("Sin"), QStringLiteral("sin")},
      {QStringLiteral("SinInv"), QStringLiteral("asin")},
      {QStringLiteral("Cos"), QStringLiteral("cos")},
      {QStringLiteral("CosInv"), QStringLiteral("acos")},
      {QStringLiteral("Tan"), QStringLiteral("tan")},
      {QStringLiteral("TanInv"), QStringLiteral("atan")},
      {QStringLiteral("10tox"), QStringLiteral("10^x")},
      {QStringLiteral("etox"), QStringLiteral("e^x")},
      {QStringLiteral("2tox"), QStringLiteral("2^x")},
      {QStringLiteral("e"), QStringLiteral("e")},
      {QStringLiteral("Sinh"), QStringLiteral("sinh")},
      {QStringLiteral("SinhInv"), QStringLiteral("asnh")},
      {QStringLiteral("Cosh"), QStringLiteral("cosh")},
      {QStringLiteral("CoshInv"), QStringLiteral("acsh")},
      {QStringLiteral("Tanh"), QStringLiteral("tanh")},
      {QStringLiteral("TanhInv"), QStringLiteral("atnh")},
      {QStringLiteral("const"), QStringLiteral("K")},
  };
  // An unknown name is its own caption, so "Mod" gives "Mod".
  return Captions.value(Name, Name);
}

QIcon LogoPicture(const QString& Name) {
  QStyle* Style = QApplication::style();
  // Without a style there are no standard icons to take, so a null icon comes back.
  if (!Style) return QIcon();
  if (Name == QLatin1String("Warning48")) return Style->standardIcon(QStyle::SP_MessageBoxWarning);
  if (Name == QLatin1String("Help48")) return Style->standardIcon(QStyle::SP_MessageBoxQuestion);
  // Every other name, "Info48" among them, gets the information icon.
  return Style->standardIcon(QStyle::SP_MessageBoxInformation);
}
