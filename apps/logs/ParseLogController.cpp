/*
 * Turns a room's log folder into a BattleDescription. ParseRoomFolder reads the start data, then
 * walks the server's phase folders from step 0, adding one entry to Steps for each, and last hangs
 * the players' rounds on those entries by number, an order that must stay. Intents, events and
 * logs are read at once. Game states are kept as paths and read by the accessors through Lazy on
 * first use, so the folder must still be there then.
 */
#include "logs/ParseLogController.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "battle_log/BattleLogLayout.h"
#include "data_keepers/serialize/JsonSerialization.h"
#include "meta_wire/LobbyRecords.h"
#include "model/intents/IntentContainer.h"
#include "model/phase_events/BasePhaseEvent.h"
#include "model/settings/CoreGameSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/map/MapGeneratorParameters.h"
#include "room_wire/RoomRecords.h"

namespace Torvane::GameLogServerApi {

namespace fs = std::filesystem;
using Json = Utils::Serializable::JsonSerialization;
using namespace ToolkitEntity;
using CommonsEntity::CoreGame::GameState;
using CommonsEntity::CoreGame::PlayerId;
using CommonsEntity::CoreGame::ServerGameState;
using CommonsEntity::CoreGame::StepIntents;

namespace {

// A record comes back held (none for a missing or empty file); a list as a value.
template <class T>
auto ParseFile(const fs::path& file) {
  using R = std::conditional_t<Common::IO::Serialize::IsRecordV<T>, std::shared_ptr<T>, T>;
  const auto text = ParseLogs::ReadTxtFile(file);
  // For a record this is a null pointer, which callers must test before use; for a list it is an
  // empty one.
  if (!text) return R{};
  return Json::Deserialization<R>(*text);
}

// A state file read on first use; a missing file is the file system's error.
template <class T>
const std::shared_ptr<T>& Lazy(std::shared_ptr<T>& slot, const std::string& path) {
  if (slot) return slot;
  // An empty path stands for a state that was not logged and gives a fresh record, kept in the
  // slot like a read one. Only a path that names a missing file throws.
  if (path.empty()) return slot = Common::IO::Serialize::MakeRecord<T>();
  if (!fs::exists(path)) throw fs::filesystem_error("no state file", path, std::make_error_code(std::errc::no_such_file_or_directory));
  slot = ParseFile<T>(path);
  // A file that holds no record falls back the same way as an empty path.
  if (!slot) slot = Common::IO::Serialize::MakeRecord<T>();
  return slot;
}

// The entries directly in a folder, in name order.
std::vector<fs::path> Listing(const fs::path& folder, bool folders) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(folder))
    if (folders ? e.is_directory() : e.is_regular_file()) out.push_back(e.path());
  // directory_iterator promises no order, so sorting makes the result repeatable. Names compare as
  // text: "10" comes before "2".
  std::sort(out.begin(), out.end());
  return out;
}

bool StartsWith(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }
bool EndsWith(const std::string& s, const std::string& e) {
  return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
}

// Empty parts are kept, so positions stay fixed: "a..b" gives "a", "" and "b". A text without the
// separator gives one part, itself.
std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = text.find(sep, from);
    parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return parts;
    from = at + 1;
  }
}

std::string PathOf(const fs::path& p) { return p.string(); }

// The map's key is the player's id as text, as cut from the marker's file name. Player and intent
// must both match, so a marker under another player does not cancel this intent.
bool IsCanceledIntent(const std::map<std::string, std::vector<Common::Guid>>& list, const CommonsEntity::Intents::IIntent& intent) {
  const auto it = list.find(intent.PlayerId.ToString());
  return it != list.end() && std::find(it->second.begin(), it->second.end(), intent.Id) != it->second.end();
}

// Intents the player took back stay in the list and carry the cancel flag as their third value.
void AddIntents(std::vector<ServerIntentData>& out, const ParseLogs::SourceLogServerPhaseData& phase, PhaseType type) {
  if (!phase.Intents) return;
  for (const auto& [player, list] : phase.Intents->Items)
    for (const auto& intent : list)
      if (intent) out.push_back({type, intent, IsCanceledIntent(phase.CancelIntentsList, *intent)});
}

std::vector<EventPtr> GetPhaseEvents(const fs::path& round, const std::string& phase) {
  auto events = ParseFile<std::vector<EventPtr>>(round / (phase + ".PhaseEvents.json"));
  return events;
}

// A missing file gives the empty path, which Lazy turns into an empty record. The server's paths
// are stored without this test, so a missing server state throws when it is first asked for.
std::string GetPathState(const fs::path& round, const std::string& state) {
  const fs::path file = round / (state + ".json");
  return fs::exists(file) ? PathOf(file) : std::string();
}

std::vector<PlayerIntentData> GetIntents(const fs::path& round, const std::string& phase) {
  std::vector<PlayerIntentData> out;
  const auto files = Listing(round, false);
  const std::string sendPrefix = phase + ".Intent.Send.";
  for (const auto& file : files) {
    const std::string name = file.filename().string();
    if (!StartsWith(name, sendPrefix) || !EndsWith(name, ".json")) continue;
    // Cuts the key out between the prefix and ".json" (5 characters). Example:
    // "Planning.Intent.Send.abc.json" has 29 characters and its prefix 21, so 3 are taken from
    // position 21: "abc".
    const std::string key = name.substr(sendPrefix.size(), name.size() - sendPrefix.size() - 5);
    PlayerIntentData data;
    if (const auto container = ParseFile<CommonsEntity::Intents::IntentContainer>(file)) data.Intent = container->Intent;
    // The answer files are matched by their literal ends: a key is text from a file name, never a pattern.
    const std::string ok = ".Intent.OkResult." + key + ".json", error = ".Intent.ErrorResult." + key + ".json";
    const auto okFile = std::find_if(files.begin(), files.end(), [&](const fs::path& f) { return EndsWith(f.filename().string(), ok); });
    if (okFile != files.end()) {
      const auto response = ParseFile<CommonsEntity::NetworkCommunication::RoomEntities::SendIntentResponse>(*okFile);
      // An answer file that holds no record counts as accepted. The error file is looked for only
      // when there is no Ok file, so an Ok answer wins over it.
      data.IsSuccess = response ? response->Result : true;
      data.Error = data.IsSuccess ? "" : "Not accept";
    } else if (const auto errorFile = std::find_if(files.begin(), files.end(),
                                                   [&](const fs::path& f) { return EndsWith(f.filename().string(), error); });
               errorFile != files.end()) {
      data.Error = ParseLogs::GetTxtFile(*errorFile);
    }
    out.push_back(std::move(data));
  }
  return out;
}

std::int32_t RoundNumber(const std::string& name) {
  std::int32_t n = 0;
  // from_chars takes "-1" but no leading plus or blank. Comparing end with the name's end refuses
  // "3a", where the parse stops after the 3.
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
  if (ec != std::errc() || end != name.data() + name.size() || name.empty())
    throw std::runtime_error("a player's round folder is not named by a number: " + name);
  return n;
}

void ParseRoundPlayerData(BattleDescription& result, const PlayerId& player, const fs::path& round, std::int32_t n) {
  PlayerRoundBattleToolkitDescription d;
  // A round starts from the state the round before it ended with, so round 0 looks into the folder
  // "-1". The 64-bit subtraction keeps the smallest 32-bit number from overflowing.
  d.StateStartPath = GetPathState(round.parent_path() / std::to_string(static_cast<std::int64_t>(n) - 1), "GapReceiveAndMeleeAndUpkeep.state");
  d.PlanningStatePath = GetPathState(round, "Planning.state");
  d.GapStatePath = GetPathState(round, "Gap.state");
  d.GapReceiveAndMeleeAndUpkeepStatePath = GetPathState(round, "GapReceiveAndMeleeAndUpkeep.state");
  d.MoveAndSyncPath = GetPathState(round, "MoveAndSync.state");
  d.PlanningPhaseEvents = GetPhaseEvents(round, "Planning");
  d.GapPhaseEvents = GetPhaseEvents(round, "Gap");
  d.PlanningIntents = GetIntents(round, "Planning");
  d.GapIntents = GetIntents(round, "Gap");
  // Round -1 has no step to join and is not stored; its state file still serves round 0 as the
  // start state. Its files were read above, so a malformed one throws all the same.
  if (n == -1) return;
  if (n >= 0 && static_cast<std::size_t>(n) < result.Steps.size()) {
    // The folder's number is the index in Steps, while NameRound counts from 1: folder "0" joins
    // the step named "1". With a step 3 present, folders "3" and "03" of one player both give 3,
    // and the second throws.
    if (!result.Steps[static_cast<std::size_t>(n)].PlayersLogs.emplace(player, std::move(d)).second)
      throw std::runtime_error("a player's round is given twice: " + player.ToString() + " " + std::to_string(n));
    return;
  }
  // With 5 server steps, the first player's folder "5" adds Steps[5] here, and the next player's
  // "5" then joins it above. Server is not set on such a step, so readers must test it.
  RoundBattleToolkitDescription added;
  added.PlayersLogs.emplace(player, std::move(d));
  result.Steps.push_back(std::move(added));
}

void ParsePlayersData(BattleDescription& result, const fs::path& root) {
  const fs::path players = root / Layout::Players;
  // A room without players' logs is accepted and keeps the server's steps alone.
  if (!fs::is_directory(players)) return;
  for (const auto& folder : Listing(players, true)) {
    const PlayerId player(folder.filename().string());
    for (const auto& round : Listing(folder, true)) ParseRoundPlayerData(result, player, round, RoundNumber(round.filename().string()));
  }
}

}  // namespace

namespace ToolkitEntity {

// A missing intent counts as tick 0. The ticks are compared, not subtracted, so their difference
// need not fit an int.
int PlayerIntentData::IntentTimeComparer(const PlayerIntentData& x, const PlayerIntentData& y) {
  const auto a = x.Intent ? x.Intent->TimeCreateIntent.Ticks() : 0;
  const auto b = y.Intent ? y.Intent->TimeCreateIntent.Ticks() : 0;
  return a < b ? -1 : (a > b ? 1 : 0);
}

const std::shared_ptr<ServerGameState>& ServerRoundBattleToolkitDescription::StartGameState() const {
  // Here an empty path is an error, tested before Lazy would answer it with an empty record as it
  // does for the other states.
  if (StartGameStatePath.empty()) throw fs::filesystem_error("no state file", std::make_error_code(std::errc::no_such_file_or_directory));
  return Lazy(start_, StartGameStatePath);
}
const std::shared_ptr<ServerGameState>& ServerRoundBattleToolkitDescription::GameStateAfterPlanning() const {
  return Lazy(afterPlanning_, GameStateAfterPlanningPath);
}
const std::shared_ptr<ServerGameState>& ServerRoundBattleToolkitDescription::GameStateResult() const {
  return Lazy(result_, GameStateResultPath);
}
const std::shared_ptr<GameState>& PlayerRoundBattleToolkitDescription::StateStart() const { return Lazy(start_, StateStartPath); }
const std::shared_ptr<GameState>& PlayerRoundBattleToolkitDescription::PlanningState() const {
  return Lazy(planning_, PlanningStatePath);
}
const std::shared_ptr<GameState>& PlayerRoundBattleToolkitDescription::GapState() const { return Lazy(gap_, GapStatePath); }
const std::shared_ptr<GameState>& PlayerRoundBattleToolkitDescription::GapReceiveAndMeleeAndUpkeepState() const {
  return Lazy(upkeep_, GapReceiveAndMeleeAndUpkeepStatePath);
}
const std::shared_ptr<GameState>& PlayerRoundBattleToolkitDescription::MoveAndSync() const { return Lazy(move_, MoveAndSyncPath); }

}  // namespace ToolkitEntity

namespace ParseLogs {

std::optional<std::string> ReadTxtFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  // An empty file makes this insertion set the fail bit on s, but s.str() still gives the empty
  // text, so an empty file stays apart from a missing one.
  s << in.rdbuf();
  std::string text = s.str();
  if (StartsWith(text, "\xEF\xBB\xBF")) text.erase(0, 3);
  return text;
}

std::string GetTxtFile(const fs::path& file) { return ReadTxtFile(file).value_or(std::string()); }

std::map<std::string, std::vector<Common::Guid>> ParseLogController::GetListCanceledIntents(const fs::path& folder) {
  std::map<std::string, std::vector<Common::Guid>> out;
  if (!fs::is_directory(folder)) return out;
  for (const auto& file : Listing(folder, false)) {
    // The marker's own name is cut at its dots ("CancelIntent.<player>.<intent>[...]"): the
    // folders above it may hold dots of their own.
    const std::string name = file.filename().string();
    if (!StartsWith(name, Layout::CancelIntent)) continue;
    const auto parts = Split(name, '.');
    // Whatever follows the id after a further dot lands in later parts and is ignored. The size
    // test also covers parts[1], used as the key below.
    const auto id = parts.size() > 2 ? Common::Guid::TryParse(parts[2]) : std::nullopt;
    if (!id) throw std::runtime_error("a cancel marker without an intent id: " + name);
    out[parts[1]].push_back(*id);
  }
  return out;
}

// Works for a missing folder too: exists turns false and the data stays empty, except
// ResultStatePath, which is filled in without a look at the disk. ParseRoomFolder ends its walk by
// exists, not by the data.
SourceLogServerPhaseData ParseLogController::ParseStep(const fs::path& folder, bool& exists) {
  SourceLogServerPhaseData data;
  exists = fs::is_directory(folder);
  data.Intents = ParseFile<StepIntents>(folder / Layout::StepIntents);
  // The test keeps a missing file (no value) apart from a file with an empty list; ParseFile alone
  // gives an empty list for both.
  if (fs::exists(folder / Layout::PhaseEvents)) data.PhaseEvents = ParseFile<std::vector<EventPtr>>(folder / Layout::PhaseEvents);
  data.ResultStatePath = PathOf(folder / Layout::ResultGameState);
  data.CalculateLog = GetTxtFile(folder / Layout::CalculateLog);
  data.CancelIntentsList = GetListCanceledIntents(folder);
  return data;
}

BattleDescription ParseLogController::GetBattleDescription(const Common::Guid& idBattle) const {
  return ParseRoomFolder(downloads_ / idBattle.ToString());
}

BattleDescription ParseLogController::ParseRoomFolder(const fs::path& root) {
  BattleDescription result;
  if (!fs::is_directory(root)) return result;
  const fs::path g = root / Layout::GenerateRoom;
  auto& start = result.StartData;
  start.CreateRoomGameState = PathOf(g / Layout::CreateRoomGameState);
  start.CreateRoomMap = ParseFile<CommonsEntity::Map::MapData>(g / Layout::CreateRoomMap);
  start.GameSettings = ParseFile<CommonsEntity::GameSettings::Core::CoreGameSettings>(g / Layout::GameSettings);
  start.MapParameters = ParseFile<CommonsEntity::Map::MapGeneratorParameters>(g / Layout::MapParameters);
  start.RoomLog = ReadTxtFile(g / Layout::RoomLog);
  start.RoomProperty = ParseFile<CommonsEntity::NetworkCommunication::RoomEntities::RoomProperty>(g / Layout::RoomProperty);
  start.StartGameMap = ParseFile<CommonsEntity::Map::MapData>(g / Layout::StartGameMap);
  start.StartGameState = PathOf(g / Layout::StartGameState);
  // A missing folder is the file system's error, as the listing of it fails.
  for (const auto& file : Listing(g / Layout::AddPlayersToState, false))
    if (EndsWith(file.filename().string(), ".json")) start.AddPlayers.push_back(PathOf(file));
  std::sort(start.AddPlayers.begin(), start.AddPlayers.end());

  // Chains the steps: Steps[0] starts from StartGameState, Steps[1] from the gap result of
  // Steps[0], and so on.
  std::string previous = start.StartGameState;
  for (std::int32_t d = 0;; ++d) {
    bool planningExists = false, gapExists = false;
    const auto p = ParseStep(root / Layout::StepFolderName(d, CommonsEntity::CoreGame::PhaseBattleEnum::Planning), planningExists);
    const auto q = ParseStep(root / Layout::StepFolderName(d, CommonsEntity::CoreGame::PhaseBattleEnum::Gap), gapExists);
    // One of the two folders is enough to make a step. The walk ends at the first number that has
    // neither.
    if (!planningExists && !gapExists) break;
    RoundBattleToolkitDescription round;
    round.NameRound = std::to_string(d + 1);
    auto server = std::make_shared<ServerRoundBattleToolkitDescription>();
    AddIntents(server->Intents, p, PhaseType::Planning);
    AddIntents(server->Intents, q, PhaseType::Gap);
    // Every event is told as a gap event; the list's order tells the planning's (first) apart.
    for (const auto* events : {&p.PhaseEvents, &q.PhaseEvents})
      if (*events)
        for (const auto& e : **events) server->PhaseEvents.push_back({PhaseType::Gap, e});
    server->PlanningCalculateLog = p.CalculateLog;
    server->GapCalculateLog = q.CalculateLog;
    server->StartGameStatePath = previous;
    server->GameStateAfterPlanningPath = p.ResultStatePath;
    server->GameStateResultPath = q.ResultStatePath;
    previous = server->GameStateResultPath;
    round.Server = std::move(server);
    result.Steps.push_back(std::move(round));
  }
  // Must follow the loop: players' rounds are matched by index in Steps, and with Steps still
  // empty they would be added as steps without a Server.
  ParsePlayersData(result, root);
  return result;
}

}  // namespace ParseLogs

}  // namespace Torvane::GameLogServerApi
