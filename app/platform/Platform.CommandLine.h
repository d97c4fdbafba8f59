#pragma once
// The window program's command line. It is read before the application
// object exists, so that --help, --version and a mistyped option answer at
// once, without a display and without a window.

#include <optional>

// Returns the exit status when the program should end now: --help and
// --version print to standard output and give 0; an unknown option or an
// argument prints the mistake and the usage to standard error and gives 2.
// Returns nothing when the program should start. Qt's own options (such as
// -platform or -style) are accepted and left for the application object.
std::optional<int> HandleCommandLine(int Argc, char** Argv);
