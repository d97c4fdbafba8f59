// abacant-cli: the calculator engine and its tools in a terminal.
//
//   abacant-cli [options] keys TOKEN...   play keys on a new calculator
//   abacant-cli [options] eval TEXT       evaluate an expression
//   abacant-cli [options]                 evaluate expression lines from standard input
//   abacant-cli fraction|hex|dms|stats|date|time|between ...   value tools

#include <QStringList>
#include <cstdio>
#include <unistd.h>

#include "CliCommon.h"

int main(int argc, char** argv) {
  // Into a file or a pipe, output goes out in large blocks: thousands of
  // result lines then cost a few writes instead of hundreds.
  if (!isatty(STDOUT_FILENO)) std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
  QStringList options, args;
  QString command;
  int i = 1;
  for (; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (!arg.startsWith(QLatin1String("--")) && arg != QLatin1String("-h")) {
      command = arg;
      ++i;
      break;
    }
    // --help and --version among the leading options answer at once.
    if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
      std::fputs(HelpText().toUtf8().constData(), stdout);
      return 0;
    }
    if (arg == QLatin1String("--version")) {
      std::fputs(VersionText().toUtf8().constData(), stdout);
      return 0;
    }
    options << arg;
  }
  for (; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);

  int status;
  if (command.isEmpty() || command == "keys" || command == "eval")
    status = RunEngineCommand(command, options, args);
  else if (command == "fraction" || command == "hex" || command == "dms" || command == "stats")
    status = RunToolCommand(command, options, args);
  else if (command == "date" || command == "time" || command == "between")
    status = RunDateCommand(command, options, args);
  else
    UsageError("unknown command: " + command);
  std::fflush(stdout);
  return status;
}
