/*
 * Builds the help's table of keyboard shortcuts from CalculatorKeys(). There is one row for all
 * ten digits and one for each other key definition that has characters or keystrokes, with its
 * keys joined by "or" and a plain description. CharName names the control characters, StrokeName
 * writes a stroke in portable text, and Description turns the key's hint into words. Every piece
 * is HTML-escaped, because each is put into markup.
 */
#include "Main.HelpKeys.h"

#include <QKeySequence>
#include <QRegularExpression>
#include <QStringList>

#include "NVX.Calculator.Keys.h"

namespace {

QString CharName(char Ch) {
  switch (Ch) {
    case '\b':
      return QStringLiteral("Backspace");
    case '\r':
      return QStringLiteral("Enter");
    case '\x1b':
      return QStringLiteral("Esc");
    case ' ':
      return QStringLiteral("Space");
    default:
      return QString(QLatin1Char(Ch)).toHtmlEscaped();
  }
}

QString StrokeName(const TNVXKeyStroke& Stroke) {
  // A stroke whose modifiers are the whole mask takes any modifier. It is written with none, and
  // KeyboardShortcutsHtml adds the "(also with Shift, Ctrl or Alt)" note.
  const bool AnyModifiers = Stroke.Modifiers == Qt::KeyboardModifierMask;
  const QKeyCombination Combination(AnyModifiers ? Qt::NoModifier : Stroke.Modifiers,
                                    Qt::Key(Stroke.Key));
  return QKeySequence(Combination).toString(QKeySequence::PortableText).toHtmlEscaped();
}

// What a key does, in words: its hint without markup and without the
// shortcut it names; keys without a hint say it here.
QString Description(const TNVXKeyDef& Def) {
  switch (Def.Id) {
    case TNVXKey::InversePower:
      return QStringLiteral("Raise to the inverse Power");
    case TNVXKey::LeftBracket:
      return QStringLiteral("open a bracket");
    case TNVXKey::RightBracket:
      return QStringLiteral("close a bracket");
    case TNVXKey::Paper:
      return QStringLiteral("show or hide the paper trail");
    case TNVXKey::Exit:
      return QStringLiteral("close the calculator");
    case TNVXKey::Escape:
      return QStringLiteral("close the calculator, when &ldquo;Esc as Exit&rdquo; is on");
    default:
      break;
  }
  // A key without a hint falls back to its caption without access-key marks. "<br>" becomes a
  // blank before the tags are stripped so that words do not run together. Everything from
  // "shortcut" or "short cut" to the end goes, and trailing dots and colons are chopped. For
  // example, "Clear entry. Shortcut: Del" gives "Clear entry".
  QString Text = Def.Hint(tsPlain);
  if (Text.isEmpty()) Text = QString::fromLatin1(Def.Caption).remove(QLatin1Char('&'));
  static const QRegularExpression Shortcut(QStringLiteral("short ?cut.*$"),
                                           QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression Tag(QStringLiteral("<[^>]*>"));
  Text.replace(QStringLiteral("<br>"), QStringLiteral(" "));
  Text.remove(Shortcut).remove(Tag);
  Text = Text.simplified();
  while (Text.endsWith(QLatin1Char('.')) || Text.endsWith(QLatin1Char(':'))) Text.chop(1);
  return Text.toHtmlEscaped();
}

QString Row(const QStringList& Keys, const QString& What) {
  return QStringLiteral("<tr><td><b>") + Keys.join(QStringLiteral("</b> or <b>")) +
         QStringLiteral("</b></td><td>") + What + QStringLiteral("</td></tr>\n");
}

}  // namespace

QString KeyboardShortcutsHtml() {
  QString Html = QStringLiteral("<table>\n");
  // The markup closes and reopens bold around the ellipsis, so the row reads "0 … 9" with only the
  // digits bold.
  Html += Row({QStringLiteral("0</b> &hellip; <b>9")}, QStringLiteral("digits"));
  for (const TNVXKeyDef& Def : CalculatorKeys()) {
    // The digits are covered by the row above.
    if (Def.Id >= TNVXKey::Digit0 && Def.Id <= TNVXKey::Digit9) continue;
    QStringList Keys;
    for (const char* C = Def.Chars; C && *C; ++C) Keys << CharName(*C);
    bool AnyModifiers = false;
    for (const TNVXKeyStroke& Stroke : Def.Strokes)
      if (Stroke.Key != 0) {
        Keys << StrokeName(Stroke);
        AnyModifiers = AnyModifiers || Stroke.Modifiers == Qt::KeyboardModifierMask;
      }
    // A character and a stroke can name the same key, so duplicates are dropped. A key that
    // nothing on the keyboard presses gets no row.
    Keys.removeDuplicates();
    if (Keys.isEmpty()) continue;
    QString What = Description(Def);
    if (AnyModifiers) What += QStringLiteral(" (also with Shift, Ctrl or Alt)");
    Html += Row(Keys, What);
  }
  return Html + QStringLiteral("</table>\n");
}
