#pragma once
// Parts of the program that are loaded when first used (the network half of
// the update check, the printer, the SVG drawing of pictures), so that the libraries they need are not
// loaded, and take no memory, at start.

#include <QString>

// The function Symbol of the module FileName: beside the program in the
// build tree, in the program's library folder once installed. Null, with
// Error saying why (Part names the module to the user: "network part"),
// when it is missing or cannot be loaded. The module stays loaded.
void* LoadModuleFunction(const QString& FileName, const char* Symbol, const QString& Part,
                         QString& Error);

// Linked when the program has the module's objects built in (the tests and
// benchmarks link them; the name is then a weak symbol that is not null),
// else the function Symbol loaded from the module FileName as above.
template <class TFunction>
TFunction* ModuleFunction(TFunction* Linked, const QString& FileName, const char* Symbol,
                          const QString& Part, QString& Error) {
  if (Linked) return Linked;
  return reinterpret_cast<TFunction*>(LoadModuleFunction(FileName, Symbol, Part, Error));
}
