#include "Platform.Hints.h"

#include <QWidget>

QString HintToolTip(const QString& Hint) {
  if (Hint.trimmed().isEmpty()) return QString();
  // "<qt>" makes Qt take the text as rich text whatever it starts with.
  return QStringLiteral("<qt>") + Hint + QStringLiteral("</qt>");
}

void ApplyHint(QWidget* Widget, const QString& Hint) {
  if (!Widget) return;
  Widget->setToolTip(HintToolTip(Hint));
  Widget->setToolTipDuration(HintDuration);
}
