/*
 * Collects the log lines of a running AI phase in a list chosen per thread. A Scope sets that
 * list, SetPlayer then names the player whose coins are stamped on the lines, and both Log
 * overloads end in Append. Outside a scope, lines are dropped.
 */
#include "ai/core/AiLogger.h"

#include <optional>
#include <utility>

#include "model/state/player/Player.h"

namespace Torvane::CoreGameLogic::AILogic::Core {
namespace {

struct Current {
  AiLogger::AiLogList* list = nullptr;
  std::shared_ptr<const AiLogger::Player> player;
};

// One record per thread, so phases running on different threads do not mix their lines.
Current& ThisThread() {
  thread_local Current current;
  return current;
}

void Append(std::optional<std::string> source, std::string log) {
  auto& current = ThisThread();
  if (current.list == nullptr) return;
  // Coins are read when the line is written, so successive lines can show the balance changing;
  // without a player the value is 0.
  auto line = std::make_shared<CommonsEntity::AiLogsEntities::AiLog>(
      std::move(log), current.player ? current.player->Coins.GetValue() : 0);
  line->Source = std::move(source);
  current.list->push_back(std::move(line));
}

}  // namespace

// Saves the outer list and player and starts with no player. Nested scopes must end in reverse
// order on the same thread to restore them correctly.
AiLogger::Scope::Scope(AiLogList& onLog) noexcept
    : previousList_(ThisThread().list), previousPlayer_(std::move(ThisThread().player)) {
  ThisThread().list = &onLog;
  ThisThread().player = nullptr;
}

AiLogger::Scope::~Scope() {
  ThisThread().list = previousList_;
  ThisThread().player = std::move(previousPlayer_);
}

void AiLogger::SetPlayer(std::shared_ptr<const Player> player) { ThisThread().player = std::move(player); }

void AiLogger::Log(std::string source, std::string log) { Append(std::move(source), std::move(log)); }

void AiLogger::Log(std::string log) { Append(std::nullopt, std::move(log)); }

std::string AiLogger::TileText(std::int32_t x, std::int32_t y) {
  return "Tile " + std::to_string(x) + "," + std::to_string(y);
}

}  // namespace Torvane::CoreGameLogic::AILogic::Core
