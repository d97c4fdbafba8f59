// Hints become rich-text tool tips that render their markup.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "Platform.Hints.h"
#include "PlatformTestApp.h"

class PlatformHints : public PlatformAppTest {};

TEST_F(PlatformHints, MarkupIsRenderedNotShown) {
  const QString Hint = QStringLiteral("Toggle <b>Angle Type</b><br>Radians, <em>Degrees</em>");
  const QString Tip = HintToolTip(Hint);
  ASSERT_TRUE(Qt::mightBeRichText(Tip));
  QTextDocument Doc;
  Doc.setHtml(Tip);
  EXPECT_EQ(Doc.toPlainText().toStdString(), "Toggle Angle Type\nRadians, Degrees");
  // The bold part is bold.
  QTextCursor Cursor = Doc.find(QStringLiteral("Angle"));
  ASSERT_FALSE(Cursor.isNull());
  EXPECT_EQ(Cursor.charFormat().fontWeight(), QFont::Bold);
}

TEST_F(PlatformHints, PlainAndEmptyHints) {
  // A hint without markup is still taken as rich text (so "<br>" later in
  // a hint is never shown as text) and reads as itself.
  QTextDocument Doc;
  Doc.setHtml(HintToolTip(QStringLiteral("Decimal Places")));
  EXPECT_EQ(Doc.toPlainText().toStdString(), "Decimal Places");
  EXPECT_TRUE(HintToolTip(QString()).isEmpty());
  EXPECT_TRUE(HintToolTip(QStringLiteral("  ")).isEmpty());
}

TEST_F(PlatformHints, ApplyHintSetsTipAndDuration) {
  QLabel Label;
  ApplyHint(&Label, QStringLiteral("<b>Copy</b> Value"));
  EXPECT_EQ(Label.toolTip(), HintToolTip(QStringLiteral("<b>Copy</b> Value")));
  EXPECT_EQ(Label.toolTipDuration(), HintDuration);
  ApplyHint(&Label, QString());
  EXPECT_TRUE(Label.toolTip().isEmpty());
  ApplyHint(nullptr, QStringLiteral("x"));  // nothing to do, no crash
}
