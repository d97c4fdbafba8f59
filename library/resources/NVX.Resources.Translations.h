#pragma once
// The translated texts of the global, math and colour dictionaries, kept apart from
// the English tables they fall back to.

#include <span>

#include "NVX.Resources.Tables.h"

std::span<const TNVXLanguageTexts> NVXGlobalTranslations();
std::span<const TNVXLanguageTexts> NVXMathTranslations();
std::span<const TNVXLanguageTexts> NVXColorTranslations();
