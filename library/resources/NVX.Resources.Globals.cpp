/*
 * Builds the process-wide dictionary of general texts and answers lookups from it. The English
 * table below is listed in enum order, and the constructor stores each entry under its id, then
 * the translations under each language's key, all through NVXFillTexts into FStrings. GetName asks
 * NVXLookupText, which falls back to English, and then passes the result to OnGetName, which may
 * replace it. The free functions reach one instance that is built on first call.
 */
#include "NVX.Resources.Globals.h"

#include <algorithm>
#include <array>

#include "NVX.Resources.Translations.h"

namespace {

// Entry i is the English text of enum value i, so this list must follow the enum's order exactly.
// A shifted entry still compiles and returns the wrong word for every id after it.
constexpr std::array<const char16_t*, egtCustomFormat + 1> English = {
    u"colour",
    u"colours",
    u"<empty>",
    u"Field",
    u"Field is Null",
    u"Pointer must be nil",
    u"Reason",
    u"<TAB>",
    u"Abort",
    u"Cancel",
    u"False",
    u"No",
    u"Off",
    u"OK",
    u"On",
    u"True",
    u"Yes",
    u"Error!",
    u"File Not Found!",
    u"Folder Not Found!",
    u"Information!",
    u"N/A",
    u"Your entered Value is not acceptable!",
    u"Unknown Error",
    u"Warning!",
    u"days",
    u"hours",
    u"Invalid Date",
    u"Invalid Date/Time",
    u"Invalid Day of the Week",
    u"Invalid Month",
    u"Invalid Time",
    u"Invalid Week",
    u"Midnight",
    u"mins",
    u"months",
    u"msecs",
    u"Noon",
    u"Now",
    u"secs",
    u"Today",
    u"Tomorrow",
    u"weeks",
    u"years",
    u"Yesterday",
    u"GST",
    u"Greenwich Sidereal Time",
    u"LST",
    u"Local Sidereal Time",
    u"planet",
    u"planets",
    u"star",
    u"stars",
    u"UT",
    u"Universal Time",
    u"Aquarius",
    u"Aries",
    u"Cancer",
    u"Capricorn",
    u"Gemini",
    u"Leo",
    u"Libra",
    u"Pisces",
    u"Sagittarius",
    u"Scorpio",
    u"Taurus",
    u"Virgo",
    u"Earth",
    u"Jupiter",
    u"Mars",
    u"Mercury",
    u"Moon",
    u"Neptune",
    u"Pluto",
    u"Saturn",
    u"Sun",
    u"Uranus",
    u"Venus",
    u"Format can only be changed for FormatType = edfCustom",
};

// A list shorter than the enum leaves the trailing slots as nullptr, which this check rejects at
// compile time. A longer list does not compile at all.
static_assert(std::ranges::none_of(English, [](const char16_t* t) { return t == nullptr; }),
              "every global text needs its English text");

}  // namespace

TNVXGlobalStrings::TNVXGlobalStrings() {
  // Texts from NVXGlobalTranslations are stored after the English ones, so a translated entry
  // never overwrites an English key.
  NVXFillTexts(FStrings, English, NVXGlobalTranslations());
}

QString TNVXGlobalStrings::GetName(TNVXLanguage Language, TNVXResGlobal Id) const {
  QString value = NVXLookupText(FStrings, Language, Id);
  // The handler takes a non-const Sender and receives the value by reference, so whatever it
  // writes is the value returned.
  if (OnGetName) OnGetName(const_cast<TNVXGlobalStrings*>(this), Language, Id, value);
  return value;
}

TNVXGlobalStrings& GlobalStrings() {
  // A function-local static is built once, on the first call, even when several threads call at
  // the same time.
  static TNVXGlobalStrings instance;
  return instance;
}

QString GetGlobalTextIn(TNVXLanguage Language, TNVXResGlobal Id) {
  return GlobalStrings().GetName(Language, Id);
}

QString GetGlobalText(TNVXResGlobal Id) {
  // Uses NVXDefaultLanguage through the one-argument GetName overload.
  return GlobalStrings().GetName(Id);
}
