#include "ai/core/AiLogger.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "data_keepers/serialize/DateTime.h"
#include "model/state/player/Player.h"

namespace Torvane::CoreGameLogic::AILogic::Core {
namespace {

struct Current {
  AiLogger::AiLogList* list = nullptr;
  std::shared_ptr<const AiLogger::Player> player;
};

Current& ThisThread() {
  thread_local Current current;
  return current;
}

// DateTime::UtcNow().ToLocalTime(), the zone's offset looked up once per second of this thread: a
// zone's offset changes only on whole seconds, and the C library reads the zone's rules once, so
// the same second always has the same offset. A planning call writes thousands of notes.
Common::DateTime NoteTime() {
  thread_local std::int64_t second = std::numeric_limits<std::int64_t>::min();
  thread_local std::int64_t offset = 0;
  const Common::DateTime utc = Common::DateTime::UtcNow();
  const std::int64_t now = utc.Ticks() / Common::TimeSpan::TicksPerSecond;
  if (now != second) {
    const Common::DateTime local = utc.ToLocalTime();
    offset = local.Ticks() - utc.Ticks();
    second = now;
    return local;
  }
  return Common::DateTime(utc.Ticks() + offset, Common::DateTimeKind::Local);
}

void Append(std::optional<std::string> source, std::string log) {
  auto& current = ThisThread();
  if (current.list == nullptr) return;
  auto line = std::make_shared<CommonsEntity::AiLogsEntities::AiLog>();
  line->Message = std::move(log);
  line->Coins = current.player ? current.player->Coins.GetValue() : 0;
  line->DateTime = NoteTime();
  line->Source = std::move(source);
  current.list->push_back(std::move(line));
}

}  // namespace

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
