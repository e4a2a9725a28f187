#pragma once
// One decision note of a bot, stamped with the local time and the bot's coins at that moment.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "data_keepers/serialize/DateTime.h"
#include "data_keepers/serialize/Record.h"

namespace Torvane::CommonsEntity::AiLogsEntities {

class AiLog {
 public:
  std::string Message;
  // Where the note comes from (a unit or behaviour label); absent when not given.
  std::optional<std::string> Source;
  // The bot's coins when the note was written.
  std::int32_t Coins = 0;
  // The local time when the note was written.
  Common::DateTime DateTime;

  AiLog() = default;
  AiLog(std::string message, std::int32_t coins)
      : Message(std::move(message)), Coins(coins), DateTime(Common::DateTime::UtcNow().ToLocalTime()) {}
  AiLog(std::string source, std::string message, std::int32_t coins)
      : Message(std::move(message)),
        Source(std::move(source)),
        Coins(coins),
        DateTime(Common::DateTime::UtcNow().ToLocalTime()) {}

  template <class V>
  static void Reflect(V& v) {
    v.Field("Message", &AiLog::Message);
    v.Field("Source", &AiLog::Source);
    v.Field("Coins", &AiLog::Coins);
    v.Field("DateTime", &AiLog::DateTime);
  }
};

TORVANE_RECORD(AiLog, void, "Torvane.CommonsEntity.AiLogsEntities.AiLog", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::AiLogsEntities
