#pragma once
// The text trace of one phase calculation: which intents were applied or refused and why, what
// each rule step did, and any failure. Appended to one buffer, turned into text once.
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "data_keepers/Guid.h"

namespace Torvane::CoreGameLogic::CoreRules {

class CalculateLog {
 public:
  // Heads the log: "Calculate log: battle {id} turn {turn} gameSettings {settings}".
  CalculateLog(const Common::Guid& battleId, std::int32_t turnNumber, std::string_view settingsName);

  void AddEvent(std::string_view text);
  // `count` tabs, then the text; no tab for a count of 0 or less.
  void AddEventWithCountIndent(std::int32_t count, std::string_view text);
  void AddEventWithIndent(std::string_view text) { AddEventWithCountIndent(1, text); }
  void AddEventWithIndent2(std::string_view text) { AddEventWithCountIndent(2, text); }
  void AddEventWithIndent3(std::string_view text) { AddEventWithCountIndent(3, text); }
  void AddEventWithIndent4(std::string_view text) { AddEventWithCountIndent(4, text); }
  void AddEventWithIndent5(std::string_view text) { AddEventWithCountIndent(5, text); }
  // The block rule line, then "#" and the title.
  void StartEventBlock(std::string_view title);
  // The failure block: "Exception", the rule, the message, the stack trace, the rule, each piece
  // followed by a line break and the pieces joined by line breaks.
  void AddError(std::string_view message, std::string_view stackTrace);
  void AddError(const std::exception& exception) { AddError(exception.what(), std::string_view()); }

  // "Calculator log = ", the whole buffer, then one LF.
  std::string GetLog() const;

  // The platform's line terminator.
  static constexpr std::string_view NewLine = "\n";

 private:
  std::string sb_;
};

}  // namespace Torvane::CoreGameLogic::CoreRules
