#include "Platform.Printing.h"

#include "General.Modules.h"
#include "NVX.Exceptions.h"

// A program that has the printer half built in (the tests) uses it; the
// desktop program loads it from its module, so the print support library
// is not loaded, and takes no memory, until the first Print.
extern "C" bool AbacantPrintPaperTrail(const QStringList& Lines, const TPrintSettings& Settings,
                                       QWidget* Parent, QString& Error) __attribute__((weak));

bool PrintPaperTrail(const QStringList& Lines, const TPrintSettings& Settings, QWidget* Parent) {
  QString Error;
  const auto Print =
      ModuleFunction(AbacantPrintPaperTrail, QStringLiteral("libabacant-print.so"),
                     "AbacantPrintPaperTrail", QStringLiteral("printing part"), Error);
  if (!Print) throw Exception(Error);
  const bool Printed = Print(Lines, Settings, Parent, Error);
  if (!Error.isEmpty()) throw Exception(Error);
  return Printed;
}
