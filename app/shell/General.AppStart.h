#pragma once
// The whole life of the process: the application object, the data module,
// the main window and the message loop, then the orderly end.

class TAppStartup {
 public:
  // Returns the process's exit code.
  int Run(int& Argc, char** Argv);
};
