#pragma once
// The players' side of a PvP room's battle log: what a client reports of its match (its
// SendBattleLogData entries) as files of the room's log folder, Players/<id>/<round>/, in the
// folder the room servers write their battle logs to (their --battle-log-dir), from which the
// developer log requests download a room. Internal to meta_server.
//
// An entry comes from a client and is trusted for nothing: its kind and phase must be members of
// their enumerations, its data must read as its kind's record, and the path is made only of the
// server's own ids and the round's number.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Torvane::MetaServer {

struct PlayerLogFile {
  std::string Name;  // the file's name in the round folder
  std::string Text;  // its JSON, written with record type names
};

// The file an entry becomes (kind and phase as the wire numbers them, data the packed object-graph
// text the client sends): "<Phase>.state.json", "<Phase>.PhaseEvents.json",
// "<Phase>.Intent.Send.<intent id>.json" or "<Phase>.Intent.OkResult.<intent id>.json". None for
// any other kind, an unknown phase or data that does not read as the kind's record.
std::optional<PlayerLogFile> PlayerLogFileOf(std::int32_t kind, std::int32_t phase, const std::string& data);

// The rounds a client's entry may name: -1 (before the first round) to this.
inline constexpr std::int32_t kMaxLoggedRound = 10000;

// Writes the file into <logs>/<room>/Players/<player>/<round>/, replacing one of the same name;
// only into a room folder that is there already (its room server made it). False when it is not
// there, the round is out of bounds or the write failed.
bool WritePlayerLogFile(const std::filesystem::path& logs, const std::string& room, const std::string& player,
                        std::int32_t round, const PlayerLogFile& file);

}  // namespace Torvane::MetaServer
