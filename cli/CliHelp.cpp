// The texts of --help and --version. The manual page abacant-cli.1 says the
// same at length; keep the two in step.

#include "CliCommon.h"

// Returns one fixed text built at compile time, so the separator and currency options never change
// how the help reads. The options and tokens it lists have to match what the engine, date and tool
// option readers and ParseToken accept, because any other spelling ends in a usage error with
// status 2.
QString HelpText() {
  // The exit statuses at the end match the code: Failure exits with 1, UsageError with 2, and the
  // standard-input loop also returns 1 after it skips a line that is too long.
  return QStringLiteral(
      "Usage: abacant-cli [OPTION...] keys TOKEN...   play keys on a new calculator\n"
      "       abacant-cli [OPTION...] eval TEXT       evaluate an expression\n"
      "       abacant-cli [OPTION...]                 evaluate each line of standard input\n"
      "       abacant-cli fraction VALUE              a value as a fraction\n"
      "       abacant-cli hex VALUE                   a value in hexadecimal\n"
      "       abacant-cli dms TEXT                    an angle in degrees, minutes, seconds\n"
      "       abacant-cli stats [--population] [--quartiles=default|inc|exc] VALUE...\n"
      "       abacant-cli date TEXT | time TEXT       read a date or a time leniently\n"
      "       abacant-cli between FROM TO [--unit=days|hours|minutes|seconds]\n"
      "\n"
      "The calculator engine of Abacant in a terminal.\n"
      "\n"
      "Calculator options (keys, eval, standard input):\n"
      "  --precedence=on|off  --prefix=on|off  --binary-percent=on|off\n"
      "  --same-line=on|off  --memory-paper=on|off  --ignore-error=on|off\n"
      "  --angle=deg|rad|grad  --grads=on|off  --decimals=N (0-255)\n"
      "  --grouping=none|standard|lakh  --trim=on|off  --sci=on|off\n"
      "  --sci-max=X  --sci-min=X  --memory=X  --var=I=X  --formatter=on|off\n"
      "Number options (every command): --decimal-sep=C  --thousands-sep=C  --currency=TEXT\n"
      "Date options (date, time, between): --date-format=PATTERN\n"
      "  --year-rule=cutoff|historic|future|asis  --today=YYYY-MM-DD  --now=HH:MM:SS\n"
      "\n"
      "Tokens: digits, + - * / ^ % ( ) = E +/- BS C AC mod rem div intdiv inv hyp\n"
      "  sin cos tan log ln lg2 sqrt sqr 1/x abs floor ceil sign gamma lngamma\n"
      "  pi e euler phi catalan lightspeed gravity rnd M+ M- MC MR angle line\n"
      "  round:N value:X string:TEXT var:I=X\n"
      "\n"
      "Output: one \"name: value\" line per result; the calculator prints its trail\n"
      "lines, then display, memory, error and value.\n"
      "\n"
      "  -h, --help     show this help and exit\n"
      "      --version  show the version and exit\n"
      "\n"
      "Exit status: 0 done, 1 a tool could not compute its result, 2 bad usage.\n"
      "See abacant-cli(1) for the details.\n");
}

// ABACANT_VERSION has to expand to a string literal, because the compiler joins it to the literals
// around it. The trailing newline is part of the returned text.
QString VersionText() {
  return QStringLiteral("abacant-cli " ABACANT_VERSION "\n");
}
