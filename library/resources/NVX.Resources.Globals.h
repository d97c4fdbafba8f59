/*
 * Names every general text with an id and declares the dictionary that maps ids to texts in each
 * language. An id is both the index into the English table and the offset inside a language's key
 * block, where key = language * 1000 + id. Callers use GlobalStrings() or the two free functions
 * rather than building their own instance.
 */
#pragma once
// The global text dictionary: small words, date words and general messages.

#include <QString>
#include <functional>
#include <unordered_map>

#include "NVX.Classes.h"
#include "NVX.Globals.h"

// Values are numbered from 0 in declaration order and must stay below 1000, because lookup rejects
// larger ids. Reordering them breaks the link to the English list and to the translated entries.
enum TNVXResGlobal : int {
  egtColor,
  egtColors,
  egtEmpty,
  egtField,
  egtFieldIsNull,
  egtPointerMustBeNil,
  egtReason,
  egtTAB,
  egtAbort,
  egtCancel,
  egtFalse,
  egtNo,
  egtOff,
  egtOK,
  egtOn,
  egtTrue,
  egtYes,
  egtError,
  egtFileNotFound,
  egtFolderNotFound,
  egtInfo,
  egtNA,
  egtUnaccept,
  egtUnknownError,
  egtWarning,
  egtDays,
  egtHours,
  egtInvalidDate,
  egtInvalidDateTime,
  egtInvalidDOW,
  egtInvalidMonth,
  egtInvalidTime,
  egtInvalidWeek,
  egtMidnight,
  egtMins,
  egtMonths,
  egtMSecs,
  egtNoon,
  egtNow,
  egtSecs,
  egtToday,
  egtTomorrow,
  egtWeeks,
  egtYears,
  egtYesterday,
  egtGST,
  egtGSTStr,
  egtLST,
  egtLSTStr,
  egtPlanet,
  egtPlanets,
  egtStar,
  egtStars,
  egtUT,
  egtUTStr,
  egtAquarius,
  egtAries,
  egtCancer,
  egtCapricorn,
  egtGemini,
  egtLeo,
  egtLibra,
  egtPisces,
  egtSagittarius,
  egtScorpio,
  egtTaurus,
  egtVirgo,
  egtEarth,
  egtJupiter,
  egtMars,
  egtMercury,
  egtMoon,
  egtNeptune,
  egtPluto,
  egtSaturn,
  egtSun,
  egtUranus,
  egtVenus,
  // Must stay last: the English table is sized as egtCustomFormat + 1.
  egtCustomFormat
};

class TNVXGlobalStrings : public TNVXBaseClass {
 public:
  using TGetNameEvent = std::function<void(TNVXGlobalStrings* Sender, TNVXLanguage Language,
                                           TNVXResGlobal Id, QString& Value)>;

  TNVXGlobalStrings();
  // The text in Language; a missing translation falls back to English, and
  // OnGetName (when assigned) has the last word.
  QString GetName(TNVXLanguage Language, TNVXResGlobal Id) const;
  // Looks the text up in NVXDefaultLanguage.
  QString GetName(TNVXResGlobal Id) const { return GetName(NVXDefaultLanguage, Id); }

  // Empty by default. When set, it runs on every lookup after the fallback has been applied.
  TGetNameEvent OnGetName;

 private:
  // English texts are kept under the bare id, and a translation under NVXTextKey(language, id).
  std::unordered_map<int, QString> FStrings;
};

// Process-wide dictionary, created on first use.
TNVXGlobalStrings& GlobalStrings();
QString GetGlobalTextIn(TNVXLanguage Language, TNVXResGlobal Id);
QString GetGlobalText(TNVXResGlobal Id);
