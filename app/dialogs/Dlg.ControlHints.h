#pragma once
// Hints of a dialog's own controls, shown or hidden with the "Hint State"
// preference like those of the toolbar.

#include <QString>
#include <QWidget>
#include <utility>
#include <vector>

#include "General.Preferences.h"
#include "Platform.Hints.h"

using TControlHints = std::vector<std::pair<QWidget*, QString>>;

inline void ApplyControlHints(const TControlHints& Hints) {
  const bool Show = Preferences().HintState != 0;
  for (const auto& [Widget, Hint] : Hints) Widget->setToolTip(Show ? HintToolTip(Hint) : QString());
}
