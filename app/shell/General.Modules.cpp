/*
 * Looks for the module first beside the program, then under ABACANT_MODULE_DIR relative to the
 * program's folder, and resolves Symbol from the first file that exists.
 */
#include "General.Modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QStringList>

void* LoadModuleFunction(const QString& FileName, const char* Symbol, const QString& Part,
                         QString& Error) {
  const QDir Program(QCoreApplication::applicationDirPath());
  QStringList Tried;
  for (const QString& Folder : {QStringLiteral("."), QStringLiteral(ABACANT_MODULE_DIR)}) {
    const QString Path = QDir::cleanPath(Program.filePath(Folder + QLatin1Char('/') + FileName));
    if (!QFile::exists(Path)) {
      Tried << Path;
      continue;
    }
    QLibrary Module(Path);
    // A file that exists but yields no symbol ends the search with the loader's error; the other
    // folder is not tried.
    if (auto Function = reinterpret_cast<void*>(Module.resolve(Symbol))) return Function;
    Error = QStringLiteral("The %1 of the program could not be loaded: %2")
                .arg(Part, Module.errorString());
    return nullptr;
  }
  Error = QStringLiteral("The %1 of the program is missing (%2).")
              .arg(Part, Tried.join(QStringLiteral(", ")));
  return nullptr;
}
