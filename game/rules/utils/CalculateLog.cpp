/*
 * Collects the trace in one growing string that starts with the header line; GetLog returns a
 * copy, so it can be called midway and logging can go on.
 */
#include "rules/utils/CalculateLog.h"

namespace Torvane::CoreGameLogic::CoreRules {

CalculateLog::CalculateLog(const Common::Guid& battleId, std::int32_t turnNumber, std::string_view settingsName) {
  sb_.reserve(4096);
  sb_ += "Calculate log: battle ";
  sb_ += battleId.ToString();
  sb_ += " turn ";
  sb_ += std::to_string(turnNumber);
  sb_ += " gameSettings ";
  sb_ += settingsName;
  sb_ += NewLine;
}

void CalculateLog::AddEvent(std::string_view text) {
  sb_ += text;
  sb_ += NewLine;
}

void CalculateLog::AddEventWithCountIndent(std::int32_t count, std::string_view text) {
  // The test also guards the cast: a count of -1 would turn into a huge unsigned length.
  if (count > 0) sb_.append(static_cast<std::size_t>(count), '\t');
  AddEvent(text);
}

void CalculateLog::StartEventBlock(std::string_view title) {
  sb_ += "--------------------------------[StartBlock]";
  sb_ += NewLine;
  sb_ += '#';
  AddEvent(title);
}

void CalculateLog::AddError(std::string_view message, std::string_view stackTrace) {
  const std::string head = "Exception" + std::string(NewLine);
  const std::string_view nl = NewLine;
  // The loop puts a break between pieces that are themselves breaks, so they add up: three between
  // the first rule and the message, and six between the message and the closing rule when the
  // stack trace is empty.
  const std::string_view pieces[] = {head, "--------", nl, message, nl, stackTrace, nl, "--------", nl};
  for (std::size_t i = 0; i < std::size(pieces); ++i) {
    if (i > 0) sb_ += NewLine;
    sb_ += pieces[i];
  }
}

std::string CalculateLog::GetLog() const { return "Calculator log = " + sb_ + "\n"; }

}  // namespace Torvane::CoreGameLogic::CoreRules
