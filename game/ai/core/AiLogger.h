#pragma once
// The bots' decision trace. An AI call opens an AiLogger::Scope with the caller's list and, once
// its working copy exists, names the bot; every Log on that thread then appends one line stamped
// with the bot's coins at that moment. Outside every scope, or before a list is set, lines are
// dropped. The scope ends with the call, so no line ever lands in a list the caller has dropped.
#include <memory>
#include <string>

#include "model/logs/AiLogs.h"

namespace Torvane::CommonsEntity::CoreGame {
class Player;
}

namespace Torvane::CoreGameLogic::AILogic::Core {

class AiLogger {
 public:
  using AiLogList = CommonsEntity::AiLogsEntities::AiLogList;
  using Player = CommonsEntity::CoreGame::Player;

  // Makes `onLog` the receiving list of this thread until the scope ends; scopes nest.
  class Scope {
   public:
    explicit Scope(AiLogList& onLog) noexcept;
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    AiLogList* previousList_;
    std::shared_ptr<const Player> previousPlayer_;
  };

  AiLogger() = delete;

  // The bot whose coins stamp the lines of the current scope.
  static void SetPlayer(std::shared_ptr<const Player> player);
  static void Log(std::string source, std::string log);
  // A line without a source.
  static void Log(std::string log);

  // The texts the lines build on.
  static std::string TileText(std::int32_t x, std::int32_t y);
  static const char* BoolText(bool value) { return value ? "True" : "False"; }
  static constexpr const char* Separator = "======================================";
};

}  // namespace Torvane::CoreGameLogic::AILogic::Core
