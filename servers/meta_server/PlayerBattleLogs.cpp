/*
 * Turns one logged match entry, given as a kind, a phase and binary data, into a named JSON text
 * and stores it in the room's log folder. PlayerLogFileOf does the decoding and naming without
 * touching the disk, and its result is what WritePlayerLogFile puts under Players, the player and
 * the round. An entry that cannot be decoded gives no file, and a failed write answers false.
 */
#include "meta_server/PlayerBattleLogs.h"

#include <fstream>
#include <system_error>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "data_keepers/serialize/JsonSerialization.h"
#include "meta_wire/AccountRecords.h"
#include "model/enums/PhaseBattleEnum.h"
#include "model/intents/IntentContainer.h"
#include "model/phase_events/PhaseEventContainer.h"
#include "model/state/game/GameState.h"
#include "room_wire/RoomRecords.h"

namespace Torvane::MetaServer {

namespace {

namespace fs = std::filesystem;
using Kind = CommonsEntity::NetworkCommunication::ServerClientDataEntities::TypeClientLogEnum;
using Utils::Serializable::BinarySerialization;
using Utils::Serializable::JsonSerialization;

template <class T>
std::string Json(const T& value) {
  return JsonSerialization::Serialization(value, true, false, true);
}

// Looked up among the enum's own entries, so a number outside the enum gives none and never
// becomes part of a file name.
std::optional<std::string> PhaseName(std::int32_t phase) {
  using Phase = CommonsEntity::CoreGame::PhaseBattleEnum;
  for (const auto& e : Common::IO::Serialize::EnumTypeOf<Phase>().Entries)
    if (static_cast<std::int32_t>(e.Value) == phase) return std::string(e.Name);
  return std::nullopt;
}

// The record an entry's data reads as; none (never an exception) when it does not.
template <class T>
std::optional<T> Read(const std::string& data) {
  try {
    return BinarySerialization::Deserialization<T>(data, true);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<PlayerLogFile> PlayerLogFileOf(std::int32_t kind, std::int32_t phase, const std::string& data) {
  const auto p = PhaseName(phase);
  if (!p) return std::nullopt;
  switch (static_cast<Kind>(kind)) {
    case Kind::State: {
      auto state = Read<std::shared_ptr<CommonsEntity::CoreGame::GameState>>(data);
      // Two tests: the optional is empty when the data does not decode, the pointer inside is null
      // when it decodes to no object.
      if (!state || !*state) return std::nullopt;
      return PlayerLogFile{*p + ".state.json", Json(*state)};
    }
    case Kind::PhaseEvents: {
      auto events = Read<std::shared_ptr<CommonsEntity::PhaseEvents::PhaseEventContainer>>(data);
      if (!events || !*events) return std::nullopt;
      return PlayerLogFile{*p + ".PhaseEvents.json", Json((*events)->ListPhaseEvents)};
    }
    case Kind::Intent: {
      auto sent = Read<std::shared_ptr<CommonsEntity::Intents::IntentContainer>>(data);
      if (!sent || !*sent || !(*sent)->Intent) return std::nullopt;
      // The intent's id keeps several intents of one phase apart; an OkResult file with the same
      // id pairs with this one.
      return PlayerLogFile{*p + ".Intent.Send." + (*sent)->Intent->Id.ToString() + ".json", Json(*sent)};
    }
    case Kind::OkSendIntent: {
      auto id = Read<Common::Guid>(data);
      if (!id) return std::nullopt;
      // The entry holds only the intent's id, so the accepting answer is rebuilt here.
      const CommonsEntity::NetworkCommunication::RoomEntities::SendIntentResponse accepted(true, std::nullopt);
      return PlayerLogFile{*p + ".Intent.OkResult." + id->ToString() + ".json", Json(accepted)};
    }
    default:
      return std::nullopt;
  }
}

bool WritePlayerLogFile(const fs::path& logs, const std::string& room, const std::string& player, std::int32_t round,
                        const PlayerLogFile& file) {
  // Round -1 is accepted and gets a folder "-1". An empty room would make the path below the logs
  // folder itself, which passes the directory test.
  if (round < -1 || round > kMaxLoggedRound || room.empty() || player.empty()) return false;
  std::error_code error;
  const fs::path roomFolder = logs / room;
  // Only folders below an existing room folder are created; an unknown room leaves nothing on
  // disk.
  if (!fs::is_directory(roomFolder, error)) return false;
  const fs::path folder = roomFolder / "Players" / player / std::to_string(round);
  fs::create_directories(folder, error);
  if (error) return false;
  // Written beside and renamed: a reader never sees half a file.
  const fs::path target = folder / file.Name;
  const fs::path partial = folder / (file.Name + ".part");
  {
    // The inner block closes the stream before the rename. A failed open also ends at the flush
    // test.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << file.Text;
    if (!out.flush()) return false;
  }
  // Replaces a file of the same name: a second state of one phase and round overwrites the first.
  fs::rename(partial, target, error);
  return !error;
}

}  // namespace Torvane::MetaServer
