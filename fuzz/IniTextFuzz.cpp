// The ini text reader and writer: no crash, the written text is a fixed
// point of reading and writing, and what is written is read back.

#include "FuzzCommon.h"
#include "NVX.Exceptions.h"
#include "NVX.VCL.IniFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  // A file that never exists: the text comes from the input.
  static const QString Name = QStringLiteral("/nonexistent/abacant-fuzz/none.ini");
  const QString Text = FuzzText(Data, Size);
  TNVXIniFile Ini(Name);
  Ini.SetText(Text);
  const QString Once = Ini.Text();
  TNVXIniFile Again(Name);
  Again.SetText(Once);
  FUZZ_CHECK(Again.Text() == Once, Once);

  // The input split in three as section, key and value.
  const qsizetype A = Text.size() / 3, B = 2 * Text.size() / 3;
  const QString Section = Text.left(A), Key = Text.mid(A, B - A), Value = Text.mid(B);
  try {
    Again.WriteString(Section, Key, Value);
  } catch (const Exception&) {
    return 0;  // refused: it would not fit on its line
  }
  FUZZ_CHECK(Again.ReadString(Section, Key, QString()) == Value, Key);
  TNVXIniFile Reread(Name);
  Reread.SetText(Again.Text());
  FUZZ_CHECK(Reread.ReadString(Section, Key, QStringLiteral("(none)")) == Value,
             Section + " / " + Key + " = " + Value);
  return 0;
}
