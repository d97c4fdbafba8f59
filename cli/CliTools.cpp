#include "CliCommon.h"

int RunToolCommand(const QString& Command, const QStringList& Options, const QStringList& Args) {
  (void)Options;
  (void)Args;
  UsageError("command not available yet: " + (Command.isEmpty() ? QString("(standard input)") : Command));
}
