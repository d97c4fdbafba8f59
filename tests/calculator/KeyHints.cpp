// Every shortcut a key's hint names presses that key: hints are read by
// people learning the keyboard, so a wrong one teaches a key that does
// something else or nothing.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "NVX.Calculator.Keys.h"

namespace {

// The window's own fixed rules, outside the key table's map.
bool WindowRule(const QString& Name, TNVXKey Id) {
  return (Name == QLatin1String("Enter") && Id == TNVXKey::Equals) ||
         (Name == QLatin1String("Delete") && Id == TNVXKey::Clear);
}

TNVXKey Inverse(TNVXKey Id) {
  switch (Id) {
    case TNVXKey::InversePower:
      return TNVXKey::Power;
    case TNVXKey::Square:
      return TNVXKey::SqRoot;
    case TNVXKey::SqRoot:
      return TNVXKey::Square;
    default:
      return Id;
  }
}

// The key a hint's "[Ctrl-E]", "[Alt-2]", "[F10]", "[Backspace]" or "[S]"
// names; null when it names none.
const TNVXKeyDef* KeyNamed(QString Name) {
  Qt::KeyboardModifiers Mods;
  for (const auto& [Prefix, Mod] :
       {std::pair{"Ctrl-", Qt::ControlModifier}, std::pair{"Alt-", Qt::AltModifier},
        std::pair{"Shift-", Qt::ShiftModifier}})
    if (Name.size() > 1 && Name.startsWith(QLatin1String(Prefix))) {
      Mods |= Mod;
      Name.remove(0, int(qstrlen(Prefix)));
    }
  int Key = 0;
  if (Name.size() == 1) {
    if (!Mods) return KeyOfChar(Name.at(0).toUpper());
    Key = Name.at(0).toUpper().unicode();
  } else if (Name.startsWith(QLatin1Char('F')) && Name.mid(1).toInt() > 0) {
    Key = Qt::Key_F1 + Name.mid(1).toInt() - 1;
  } else if (Name == QLatin1String("Backspace")) {
    if (!Mods) return KeyOfChar(QLatin1Char('\b'));
    Key = Qt::Key_Backspace;
  } else if (Name == QLatin1String("Ins")) {
    Key = Qt::Key_Insert;
  } else {
    return nullptr;
  }
  return KeyOfStroke(Key, Mods);
}

TEST(KeyHints, EveryNamedShortcutPressesItsKey) {
  static const QRegularExpression Bracketed(QStringLiteral("\\[([^\\]]+)\\]"));
  for (const TNVXKeyDef& Def : CalculatorKeys())
    for (const auto State : {tsPlain, tsInv, tsHyp, tsHypInv}) {
      const QString Hint = Def.Hint(State);
      const qsizetype From = Hint.indexOf(QLatin1String("shortcut"), 0, Qt::CaseInsensitive);
      if (From < 0) continue;
      for (const auto& Match : Bracketed.globalMatch(Hint.mid(From))) {
        const QString Name = Match.captured(1);
        if (WindowRule(Name, Def.Id)) continue;
        const TNVXKeyDef* Pressed = KeyNamed(Name);
        // With Inv on, a key shows its inverse's picture and hint, whose
        // shortcut is the inverse key's.
        const bool Same = Pressed && (Pressed->Id == Def.Id ||
                                      ((State & tsInv) && Inverse(Pressed->Id) == Def.Id));
        EXPECT_TRUE(Same) << Def.Name << ": the hint names [" << Name.toStdString()
                          << "], which presses "
                          << (Pressed && Pressed->Name ? Pressed->Name : "nothing");
      }
    }
}

}  // namespace
