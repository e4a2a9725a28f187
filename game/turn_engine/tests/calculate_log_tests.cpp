/*
 * Pins the exact text of the calculation log, from the header line to the appended entries and
 * error blocks. Other tests search for pieces of this text, so tabs and newlines count.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "rules/utils/CalculateLog.h"

namespace {
using ::Common::Guid;
using Torvane::CoreGameLogic::CoreRules::CalculateLog;

const Guid kBattle = Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");

TEST(CalculateLog, HeaderAndGetLogFrameTheBuffer) {
  CalculateLog log(kBattle, 4, "Core-7 DateUpd - x");
  EXPECT_EQ(log.GetLog(),
            "Calculator log = Calculate log: battle 0f8fad5b-d9cb-469f-a165-70867728950e turn 4 gameSettings "
            "Core-7 DateUpd - x\n\n");
}

TEST(CalculateLog, IndentsBlocksAndErrorsAppendExactText) {
  CalculateLog log(kBattle, 0, "S");
  log.AddEventWithCountIndent(0, "zero");
  log.AddEventWithCountIndent(2, "two");
  log.AddEventWithIndent3("three");
  log.StartEventBlock("Title");
  log.AddError("boom", "");
  log.AddError(std::runtime_error("bang"));
  const std::string header = "Calculator log = Calculate log: battle 0f8fad5b-d9cb-469f-a165-70867728950e turn 0 gameSettings S\n";
  // Both AddError overloads put the same frame around their message, so an exception reads like a
  // plain error. The newline at the very end comes from GetLog, which also ends the otherwise
  // empty log above with one.
  const std::string error = "Exception\n\n--------\n\n\nboom\n\n\n\n\n\n--------\n\n";
  EXPECT_EQ(log.GetLog(), header + "zero\n\t\ttwo\n\t\t\tthree\n--------------------------------[StartBlock]\n#Title\n" +
                              error + "Exception\n\n--------\n\n\nbang\n\n\n\n\n\n--------\n\n" + "\n");
}

}  // namespace
