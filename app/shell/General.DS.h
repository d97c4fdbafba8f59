#pragma once
// The application's shared data: folders, the user's name, the custom
// constants, the result history and the paper comments settings. One
// instance lives from first use to the end of the program; the data module
// fills it at start-up.

#include <QString>
#include <QStringList>
#include <vector>

#include "NVX.Globals.h"

// The last settings of the Paper Comments dialog.
struct TPaperComments {
  bool UseTitle = false;
  QString Title;
  bool UseAuthor = false;
  QString Author;
  int TimeStampType = 0;  // 0 none, 1 date only, 2 full
  bool UseDivider = false;
};

struct TGeneralData {
  QString AppFolder;   // with a trailing separator
  QString DataFolder;  // with a trailing separator
  QString UserName;
  QStringList CustomConstants;          // "name=value" lines
  std::vector<Extended> ResultHistory;  // most recent first
  TPaperComments PaperComments;
  QString WebVersion;
};

TGeneralData& GeneralData();

// The result history keeps this many values.
constexpr int ResultHistoryMax = 10;
// The custom constants list is padded to this many lines.
constexpr int CustomConstantsMin = 10;

// The name used when the user's name cannot be had.
QString UserNameOrDefault(const QString& UserName);
// The per-user data folder "Abacants" under AppDataFolder (the application
// folder when AppDataFolder is empty), with a trailing separator.
QString DataFolderFor(const QString& AppDataFolder, const QString& AppFolder);
// DataFolder + UserName + "-calc.cfg". A separator in the name would lead
// out of the data folder, so it is replaced by "_".
QString PreferenceFileNameFor(const QString& DataFolder, const QString& UserName);
QString CustomConstantsFileNameFor(const QString& DataFolder);
