// The key pictures: every named picture exists, draws something at any
// size, and names outside the set give no picture; drawn pictures are kept
// and read back exactly.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <algorithm>

#include "Platform.PictureCache.h"
#include "Platform.Pictures.h"
#include "Platform.SvgIconEngine.h"
#include "PlatformTestApp.h"

class PlatformPictures : public PlatformAppTest {};

namespace {

// Pixels the picture actually covers.
int CoveredPixels(const QIcon& Icon, int Size) {
  const QImage Image =
      Icon.pixmap(QSize(Size, Size)).toImage().convertToFormat(QImage::Format_ARGB32);
  int Covered = 0;
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = 0; X < Image.width(); ++X)
      if (qAlpha(Image.pixel(X, Y)) > 128) ++Covered;
  return Covered;
}

}  // namespace

TEST_F(PlatformPictures, EveryNamedPictureDrawsAtSmallAndLargeSizes) {
  const QStringList& Names = KeyPictureNames();
  ASSERT_EQ(Names.size(), 72);
  EXPECT_EQ(QSet<QString>(Names.begin(), Names.end()).size(), 72) << "names must be unique";
  for (const QString& Name : Names) {
    SCOPED_TRACE(Name.toStdString());
    const QIcon Icon = KeyPicture(Name);
    ASSERT_FALSE(Icon.isNull());
    for (const int Size : {26, 104}) {
      const QPixmap Pixmap = Icon.pixmap(QSize(Size, Size));
      ASSERT_FALSE(Pixmap.isNull());
      EXPECT_EQ(Pixmap.size(), QSize(Size, Size));
      // Drawn, not an empty square, and not a filled one either.
      const int Covered = CoveredPixels(Icon, Size);
      EXPECT_GT(Covered, Size * Size / 40);
      EXPECT_LT(Covered, Size * Size);
    }
  }
}

TEST_F(PlatformPictures, LargePicturesAreSharp) {
  // Drawn at the size asked for, a large picture has edges about one pixel
  // wide; a small bitmap blown up would have wide, blurred or blocky edges.
  for (const char* Name : {"Add", "Equals-red", "printer"}) {
    const QImage Image = KeyPicture(QString::fromLatin1(Name))
                             .pixmap(QSize(104, 104))
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    int Solid = 0, Partial = 0;
    for (int Y = 0; Y < Image.height(); ++Y)
      for (int X = 0; X < Image.width(); ++X) {
        const int A = qAlpha(Image.pixel(X, Y));
        if (A >= 230)
          ++Solid;
        else if (A > 25)
          ++Partial;
      }
    EXPECT_GT(Solid, 0) << Name;
    EXPECT_LT(static_cast<double>(Partial) / Solid, 0.4) << Name;
  }
}

TEST_F(PlatformPictures, SpecialColourSetsDifferInColourOnly) {
  const QStringList Colours = {"black", "blue", "green", "red"};
  for (const char* Key : {"Equals", "AllClear", "Clear"}) {
    QSet<QRgb> Seen;
    for (const QString& Colour : Colours) {
      const QString Name = QString::fromLatin1(Key) + QLatin1Char('-') + Colour;
      const QImage Image = KeyPicture(Name).pixmap(QSize(52, 52)).toImage();
      // The colour of the most covered pixel of the picture.
      QRgb Ink = 0;
      for (int Y = 0; Y < Image.height() && !Ink; ++Y)
        for (int X = 0; X < Image.width(); ++X)
          if (qAlpha(Image.pixel(X, Y)) == 255) {
            Ink = Image.pixel(X, Y);
            break;
          }
      ASSERT_NE(Ink, 0u) << Name.toStdString();
      Seen.insert(Ink);
      const QColor C(Ink);
      if (Colour == QLatin1String("red")) {
        EXPECT_GT(C.red(), C.green() + 80);
      }
      if (Colour == QLatin1String("green")) {
        EXPECT_GT(C.green(), C.red() + 60);
      }
      if (Colour == QLatin1String("blue")) {
        EXPECT_GT(C.blue(), C.red() + 80);
      }
      if (Colour == QLatin1String("black")) {
        EXPECT_LT(C.lightness(), 60);
      }
    }
    EXPECT_EQ(Seen.size(), 4) << Key;
  }
}

TEST_F(PlatformPictures, IndexLookupAndUnknownNames) {
  EXPECT_EQ(KeyPictureName(0), QStringLiteral("button-help"));
  EXPECT_EQ(KeyPictureName(19), QStringLiteral("Equals-black"));
  EXPECT_EQ(KeyPictureName(31), QStringLiteral("Deg"));
  EXPECT_EQ(KeyPictureName(71), QStringLiteral("const"));
  EXPECT_TRUE(KeyPictureName(-1).isEmpty());
  EXPECT_TRUE(KeyPictureName(72).isEmpty());
  for (const char* Name : {"", "7", "nonsense", "../abacant", "keys/Add", "Add.svg"})
    EXPECT_TRUE(KeyPicture(QString::fromLatin1(Name)).isNull()) << Name;
  // Keys without a picture fall back to a caption.
  EXPECT_FALSE(KeyPictureCaption(QStringLiteral("Add")).isEmpty());
  EXPECT_FALSE(AppIcon().isNull());
  EXPECT_FALSE(AppIcon().pixmap(QSize(64, 64)).isNull());
}

TEST_F(PlatformPictures, DisabledPictureIsFaded) {
  const QIcon Icon = KeyPicture(QStringLiteral("Sin"));
  const QImage Normal = Icon.pixmap(QSize(52, 52), QIcon::Normal).toImage();
  const QImage Disabled = Icon.pixmap(QSize(52, 52), QIcon::Disabled).toImage();
  int MaxNormal = 0, MaxDisabled = 0;
  for (int Y = 0; Y < 52; ++Y)
    for (int X = 0; X < 52; ++X) {
      MaxNormal = std::max(MaxNormal, qAlpha(Normal.pixel(X, Y)));
      MaxDisabled = std::max(MaxDisabled, qAlpha(Disabled.pixel(X, Y)));
    }
  EXPECT_EQ(MaxNormal, 255);
  EXPECT_GT(MaxDisabled, 0);
  EXPECT_LT(MaxDisabled, 160);
}

TEST_F(PlatformPictures, HighResolutionPicturesHaveTheDevicePixelsAskedFor) {
  // On a screen with two device pixels per point a 26-point key picture is
  // 52 pixels wide, not 104.
  const QIcon Icon = KeyPicture(QStringLiteral("Sin"));
  for (const qreal Ratio : {1.0, 1.5, 2.0}) {
    const QPixmap Pixmap = Icon.pixmap(QSize(26, 26), Ratio);
    EXPECT_EQ(Pixmap.size(), QSize(26, 26) * Ratio) << Ratio;
    EXPECT_EQ(Pixmap.deviceIndependentSize(), QSizeF(26, 26)) << Ratio;
  }
  // Drawn straight onto a high-resolution surface, the picture fills its place.
  QImage Surface(QSize(52, 52), QImage::Format_ARGB32_Premultiplied);
  Surface.setDevicePixelRatio(2.0);
  Surface.fill(Qt::transparent);
  {
    QPainter Painter(&Surface);
    Icon.paint(&Painter, QRect(0, 0, 26, 26));
  }
  EXPECT_EQ(Surface, Icon.pixmap(QSize(26, 26), 2.0)
                         .toImage()
                         .convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST_F(PlatformPictures, DrawnPicturesAreKeptAndReadBackBitForBit) {
  QTemporaryDir Cache;
  const QByteArray Saved = qgetenv("XDG_CACHE_HOME");
  qputenv("XDG_CACHE_HOME", QFile::encodeName(Cache.path()));
  const QByteArray Svg =
      "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'>"
      "<circle cx='10' cy='10' r='7' fill='#336699' stroke='#000' stroke-width='1.5'/></svg>";
  auto Draw = [&Svg] {
    return TSvgIconEngine(Svg)
        .pixmap(QSize(23, 23), QIcon::Normal, QIcon::Off)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  };
  const QImage Drawn = Draw();
  FlushPictureCache();
  QDirIterator Files(Cache.path(), QDir::Files, QDirIterator::Subdirectories);
  ASSERT_TRUE(Files.hasNext());
  const QString Kept = Files.next();
  EXPECT_FALSE(Files.hasNext()) << "one picture, one file";
  // Read back exactly, edges (partly transparent pixels) included.
  EXPECT_EQ(Draw(), Drawn);
  // It is really read: a kept file with other pixels shows them.
  QFile File(Kept);
  ASSERT_TRUE(File.open(QIODevice::ReadWrite));
  const QByteArray Content = File.readAll();
  const qsizetype HeaderSize = Content.indexOf('\n') + 1;
  File.seek(HeaderSize);
  File.write(QByteArray(Content.size() - HeaderSize, '\x7f'));
  File.close();
  EXPECT_EQ(Draw().pixel(0, 0), qRgba(0x7f, 0x7f, 0x7f, 0x7f));
  // A damaged file is drawn again and replaced.
  ASSERT_TRUE(File.resize(HeaderSize + 10));
  EXPECT_EQ(Draw(), Drawn);
  FlushPictureCache();
  EXPECT_EQ(QFileInfo(Kept).size(), Content.size());
  EXPECT_EQ(Draw(), Drawn);
  // So is a file longer than its picture, whatever its pixels.
  ASSERT_TRUE(File.open(QIODevice::ReadWrite));
  File.seek(HeaderSize);
  File.write(QByteArray(Content.size() - HeaderSize + 1, '\x7f'));
  File.close();
  EXPECT_EQ(Draw(), Drawn);
  qputenv("XDG_CACHE_HOME", Saved);
  if (Saved.isEmpty()) qunsetenv("XDG_CACHE_HOME");
}
