// The date, time and between commands of abacant-cli, run as a program.
// The locale is fixed to English (United States) and the clock by --today
// and --now, so that nothing depends on the machine or the day.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace {

// The result of one run. Status stays -1 when the program did not finish within the wait or ended
// abnormally, so such a run fails every status check; Out and Err are then empty.
struct TRun {
  int Status = -1;
  QString Out;
  QString Err;
};

// Starts the program named by ABACANT_CLI_PATH with Args and waits up to 30 seconds for it to
// exit. Only then are both streams read whole as UTF-8.
TRun RunCli(const QStringList& Args) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // LC_ALL overrides every other LC_ variable the machine may have set, so all date and time names
  // are read as in English (United States).
  env.insert("LC_ALL", "en_US.UTF-8");
  env.insert("LANG", "en_US.UTF-8");
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(ABACANT_CLI_PATH), Args);
  TRun r;
  if (!p.waitForFinished(30000)) return r;
  // After a crash the exit code means nothing, so an abnormal exit is reported as -1 rather than
  // as a status a test might expect.
  r.Status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.Out = QString::fromUtf8(p.readAllStandardOutput());
  r.Err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

// Sets day-first dates, today as 10 March 2021 and now as 10:30:00. So "+7" gives 17 March and
// "+2" in the time cases gives 12:30.
const QStringList Day = {"--date-format=dd/mm/yyyy", "--today=2021-03-10", "--now=10:30:00"};

// Expected holds one line without its newline; CheckOutputs adds the newline before comparing.
struct TCase {
  QStringList Args;
  const char* Expected;
};

// Each case starts a separate process. The checks are non-fatal, so every case is run and
// reported, with the arguments and, on a bad status, standard error in the message.
void CheckOutputs(const std::vector<TCase>& Cases) {
  for (const TCase& c : Cases) {
    const TRun r = RunCli(c.Args);
    EXPECT_EQ(r.Status, 0) << c.Args.join(' ').toStdString() << "\n" << r.Err.toStdString();
    // Standard output must be exactly the expected line and one newline, with nothing else
    // printed.
    EXPECT_EQ(r.Out, QString::fromUtf8(c.Expected) + "\n") << c.Args.join(' ').toStdString();
  }
}

// Under dd/mm, "3/4/21" is 3 April. "-1.5" from 10 March lands on the 8th, so half a day more
// moves back to the day before. "31/2/2021" and a BC year give invalid rather than an error.
TEST(DatesCli, DatesReadLeniently) {
  // A bare day keeps today's month and year, so "15" is 15 March 2021. The historic rule moves it
  // to 2020, since that day is after today, and the future rule moves "5" to 2022, since 5 March
  // is before it. Two-digit years give 1980 for "80", 1922 for "22" under historic, and year 20
  // itself under asis.
  CheckOutputs({
      {Day + QStringList{"date", "3/4/21"}, "date: 2021-04-03"},
      {Day + QStringList{"date", "3 April"}, "date: 2021-04-03"},
      {Day + QStringList{"date", "Today"}, "date: 2021-03-10"},
      {Day + QStringList{"date", "+7"}, "date: 2021-03-17"},
      {Day + QStringList{"date", "-1.5"}, "date: 2021-03-08"},
      {Day + QStringList{"date", "31/2/2021"}, "date: invalid"},
      {Day + QStringList{"date", "1/1/44 BC"}, "date: invalid"},
      {Day + QStringList{"date", "1/1/44 AD"}, "date: 0044-01-01"},
      {Day + QStringList{"date", "1 December 2021"}, "date: 2021-12-01"},
      {Day + QStringList{"date", "15"}, "date: 2021-03-15"},
      {Day + QStringList{"--year-rule=historic", "date", "15"}, "date: 2020-03-15"},
      {Day + QStringList{"date", "--year-rule=future", "5"}, "date: 2022-03-05"},
      {Day + QStringList{"date", "1/1/80"}, "date: 1980-01-01"},
      {Day + QStringList{"date", "1/1/22", "--year-rule=historic"}, "date: 1922-01-01"},
      {Day + QStringList{"date", "1/1/20", "--year-rule=asis"}, "date: 0020-01-01"},
      {{"--date-format=m/d/yyyy", "--today=2021-03-10", "date", "4/3/2021"}, "date: 2021-04-03"},
      {{"--date-format=yyyy-mm-dd", "--today=2021-03-10", "date", "20210403"}, "date: 2021-04-03"},
      // Options after the text, and "--" before a text that starts like one.
      {{"date", "-1", "--today=2021-03-10"}, "date: 2021-03-09"},
      {{"--today=2021-03-10", "date", "--", "-1"}, "date: 2021-03-09"},
  });
}

// Four digits read as hours and minutes ("0930" is 09:30) but three do not, and "12 am" is
// midnight. "+2" adds hours to --now, and from 23:30 it wraps to 01:30 with no day shown. Seconds
// print with three decimals, so ".25" shows as .250.
TEST(DatesCli, TimesReadLeniently) {
  CheckOutputs({
      {Day + QStringList{"time", "15:00"}, "time: 15:00:00.000"},
      {Day + QStringList{"time", "15 00"}, "time: 15:00:00.000"},
      {Day + QStringList{"time", "1500"}, "time: 15:00:00.000"},
      {Day + QStringList{"time", "3 pm"}, "time: 15:00:00.000"},
      {Day + QStringList{"time", "12 am"}, "time: 00:00:00.000"},
      {Day + QStringList{"time", "0930"}, "time: 09:30:00.000"},
      {Day + QStringList{"time", "930"}, "time: invalid"},
      {Day + QStringList{"time", "25:00"}, "time: invalid"},
      {Day + QStringList{"time", "10:60"}, "time: invalid"},
      {Day + QStringList{"time", "10:20:30.25"}, "time: 10:20:30.250"},
      {Day + QStringList{"time", "+2"}, "time: 12:30:00.000"},
      {Day + QStringList{"time", "now"}, "time: 10:30:00.000"},
      {Day + QStringList{"time", "Noon"}, "time: 12:00:00.000"},
      {{"--now=23:30:00", "time", "+2"}, "time: 01:30:00.000"},
  });
}

TEST(DatesCli, Differences) {
  // Month-first dates. No --now is given, so these cases use only times written in the texts or
  // words such as noon.
  const QStringList us = {"--date-format=m/d/yyyy", "--today=2021-03-10"};
  // Without --unit the result is in days: 1 January to noon on 2 January is 1.5 days, which is 36
  // hours, 2160 minutes or 129600 seconds. March 2021 gives 31 days or 744 hours. Reversed texts
  // give a negative result, as 22:00 back to 06:00 is -16 hours. "yesterday" is taken at midnight
  // of 9 March, 36 hours before noon on the 10th.
  CheckOutputs({
      {us + QStringList{"between", "1/1/2021", "1/2/2021 12:00"}, "difference: 1.5"},
      {us + QStringList{"between", "1/1/2021", "1/2/2021 12:00", "--unit=days"}, "difference: 1.5"},
      {us + QStringList{"between", "1/1/2021", "1/2/2021 12:00", "--unit=hours"}, "difference: 36"},
      {us + QStringList{"between", "1/1/2021", "1/2/2021 12:00", "--unit=minutes"},
       "difference: 2160"},
      {us + QStringList{"between", "1/1/2021", "1/2/2021 12:00", "--unit=seconds"},
       "difference: 129600"},
      {us + QStringList{"between", "3/1/2021", "4/1/2021"}, "difference: 31"},
      {us + QStringList{"between", "--unit=hours", "3/1/2021", "4/1/2021"}, "difference: 744"},
      {us + QStringList{"between", "12/31/2020 10 pm", "1/1/2021 6:00 am", "--unit=hours"},
       "difference: 8"},
      {us + QStringList{"between", "1/1/2021 22:00", "1/1/2021 06:00", "--unit=hours"},
       "difference: -16"},
      // A date of several words, with and without a time after it.
      {us + QStringList{"between", "2 January 2021", "January 3, 2021 3 pm", "--unit=hours"},
       "difference: 39"},
      {us + QStringList{"between", "yesterday", "today noon", "--unit=hours"}, "difference: 36"},
      // Before 30 December 1899 the time of day still counts forward.
      {us + QStringList{"between", "1/1/1800 18:00", "1/2/1800 06:00", "--unit=hours"},
       "difference: 12"},
      {us + QStringList{"between", "1/1/2021", "junk"}, "difference: invalid"},
  });
}

// Each list is a usage mistake: a missing or extra text, an unknown or valueless option, an empty
// format, an impossible or wrongly written --today or --now, or an option the command does not
// take.
TEST(DatesCli, BadUsageGivesOneLineAndStatusTwo) {
  const std::vector<QStringList> bad = {
      {"date"},
      {"date", "1/1/2021", "2/2/2021"},
      {"time"},
      {"between", "1/1/2021"},
      {"between", "1/1/2021", "2/1/2021", "3/1/2021"},
      {"--year-rule=sometimes", "date", "15"},
      {"--year-rule", "date", "15"},
      {"--date-format=", "date", "15"},
      {"--today=2021-02-30", "date", "15"},
      {"--today=10/3/2021", "date", "15"},
      {"--now=24:00:00", "time", "now"},
      {"--now=9:30", "time", "now"},
      {"date", "15", "--unit=days"},
      {"between", "1/1/2021", "2/1/2021", "--unit=weeks"},
      {"date", "15", "--colour=red"},
  };
  for (const QStringList& args : bad) {
    const TRun r = RunCli(args);
    EXPECT_EQ(r.Status, 2) << args.join(' ').toStdString();
    EXPECT_TRUE(r.Out.isEmpty()) << args.join(' ').toStdString();
    // One newline means one complete line; a message without its newline, or spread over two
    // lines, fails.
    EXPECT_EQ(r.Err.count('\n'), 1) << r.Err.toStdString();
    EXPECT_TRUE(r.Err.startsWith("abacant-cli: ")) << r.Err.toStdString();
  }
}

// A text that reads as no date or time is still a proper use of the command. So each run must exit
// with 0 and print the invalid answer.
TEST(DatesCli, JunkTextIsInvalidNotAFailure) {
  const QString huge(100000, QLatin1Char('9'));
  const QString binary = QString::fromUtf8("\x01\x02\xc3\xbf\xef\xbf\xbd//::");
  // The empty and blank texts are included. Each text is tried with date, time and between, three
  // processes per text.
  for (const QString& text : {huge, binary, QString("////"), QString(" "), QString("")}) {
    const TRun date = RunCli(Day + QStringList{"date", text});
    EXPECT_EQ(date.Status, 0);
    EXPECT_EQ(date.Out, "date: invalid\n");
    const TRun time = RunCli(Day + QStringList{"time", text});
    EXPECT_EQ(time.Status, 0);
    EXPECT_EQ(time.Out, "time: invalid\n");
    // The second text is a valid date, so the invalid answer comes from the junk in the first.
    const TRun between = RunCli(Day + QStringList{"between", text, "1/1/2021"});
    EXPECT_EQ(between.Status, 0);
    EXPECT_EQ(between.Out, "difference: invalid\n");
  }
}

}  // namespace
