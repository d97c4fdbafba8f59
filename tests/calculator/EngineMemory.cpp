/*
 * Tests the memory register and variables. M+ and M- evaluate what is pending first, MR supplies
 * an operand and MC clears. Each SetMemory or add notifies OnMemoryChange. Memory and variables
 * survive AC and errors, and an overflowing add leaves the register unchanged.
 */
#include <gtest/gtest.h>

#include "EngineTestKit.h"

namespace {

TEST(EngineMemory, AddEvaluatesWhatIsPending) {
  TEngineKit K;
  K.UseDefaultFormatter();
  int Events = 0;
  K.E.OnMemoryChange = [&](TNVXBaseClass*) { ++Events; };
  K.Play("2 + 3 M+");
  EXPECT_EQ(K.E.Memory(), 5);
  EXPECT_EQ(K.Display(), "5");
  EXPECT_EQ(K.Lines, (QStringList{"2", "+", "3", "M+"}));
  EXPECT_EQ(Events, 1);
  K.Play("4 M-");
  EXPECT_EQ(K.E.Memory(), 1);
  EXPECT_EQ(K.E.GetMemoryContents(), "1");
}

TEST(EngineMemory, AfterAnOperatorThePendingOperationStays) {
  TEngineKit K;
  K.Play("5 + M+");
  EXPECT_EQ(K.E.Memory(), 5);
  K.Play("3 =");
  EXPECT_EQ(K.Value(), 8);
}

// The "-" after + is an entry that reads as 0. M+ adds 0 but keeps "-", so 3 completes -3, and the
// next M+ adds 5 + -3 = 2.
TEST(EngineMemory, AnEntryStillBeingTypedIsAddedAndKept) {
  TEngineKit K;
  K.Play("5 + - M+");  // the entry "-" reads as 0
  EXPECT_EQ(K.E.Memory(), 0);
  EXPECT_EQ(K.E.Entry(), "-");
  EXPECT_EQ(K.Lines, (QStringList{"5.0000", "+", "0.0000", "M+"}));
  K.Play("3 M+");  // now evaluated first
  EXPECT_EQ(K.E.Memory(), 2);
}

TEST(EngineMemory, RecallGivesAnOperand) {
  TEngineKit K;
  K.E.SetMemory(10);
  K.Play("2 + MR =");
  EXPECT_EQ(K.Value(), 12);
  K.Play("7 MR");  // a number being typed is dropped
  EXPECT_EQ(K.Value(), 10);
  EXPECT_EQ(K.Lines.back(), "MR");
}

TEST(EngineMemory, MemoryLines) {
  TEngineKit K;
  K.UseDefaultFormatter();
  K.E.SetMemoryHistory(true);
  K.Play("5 M+");
  EXPECT_EQ(K.Lines, (QStringList{"5", "M+", "[M: 5 ]"}));
  K.Play("MC");
  EXPECT_EQ(K.Lines.mid(3), (QStringList{"MC", "[M: 0 ]"}));
  K.E.SetMemory(2.5L);
  K.Play("MR");
  EXPECT_EQ(K.Lines.mid(5), (QStringList{"MR", "[M: 2.5 ]"}));
}

TEST(EngineMemory, WritingMemoryAlwaysNotifies) {
  TEngineKit K;
  int Events = 0;
  K.E.OnMemoryChange = [&](TNVXBaseClass*) { ++Events; };
  K.E.SetMemory(0);
  K.E.SetMemory(0);
  EXPECT_EQ(Events, 2);
  K.Play("MR");
  EXPECT_EQ(Events, 2);
  EXPECT_TRUE(K.Lines.size() == 1);
}

TEST(EngineMemory, SurvivesAllClearAndErrors) {
  TEngineKit K;
  K.E.SetMemory(3);
  K.E.SetVariable(2, 4);
  K.Play("1 / 0 = AC");
  EXPECT_EQ(K.E.Memory(), 3);
  EXPECT_EQ(K.E.GetVariable(2), 4);
}

TEST(EngineMemory, OverflowOfTheRegisterIsAnError) {
  TEngineKit K;
  // Adding the same huge value to itself must overflow; the register keeps its old value instead
  // of taking a bad result.
  K.E.SetMemory(1E4932L);
  K.E.InputValue(1E4932L);
  K.Play("M+");
  EXPECT_EQ(K.Display(), "Error!");
  EXPECT_EQ(K.E.Memory(), 1E4932L);
}

// Only indices 0 to 9 hold values. Writes at -1 and 10 change nothing that can be read, and reads
// there give 0.
TEST(EngineMemory, Variables) {
  TEngineKit K;
  K.E.SetVariable(10, 5);
  K.E.SetVariable(-1, 5);
  K.E.SetVariable(9, 7);
  EXPECT_EQ(K.E.GetVariable(-1), 0);
  EXPECT_EQ(K.E.GetVariable(10), 0);
  EXPECT_EQ(K.E.GetVariable(9), 7);
  for (int I = 0; I < 9; ++I) EXPECT_EQ(K.E.Variable(I), 0);
}

}  // namespace
