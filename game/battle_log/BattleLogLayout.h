#pragma once
// The names of a match's battle-log folder. One folder per room (its id's text):
//
//   GenerateRoom/   the start files (settings, maps, RoomProperty.json, RoomLog.txt,
//                   CreateRoomGameState.json, StartGameState.json, AddPlayersToState/*.json)
//   Step<d>PhasePlanning/, Step<d>PhaseGap/
//                   one computed phase of turn d: StepIntents.json, PhaseEvents.json,
//                   ResultGameState.json, CalculateLog.txt, the cancel markers, and what a
//                   recomputation starts from (BeforeGameState.bin, Random.txt)
//   Players/<id>/<round>/
//                   what one player's client reported of the round
//
// Paths are built with '/' (std::filesystem); the toolkit reads the same layout.
#include <cstdint>
#include <filesystem>
#include <string>

#include "model/enums/PhaseBattleEnum.h"

namespace Torvane::GameLogServerApi::Layout {

inline constexpr const char* GenerateRoom = "GenerateRoom";
inline constexpr const char* AddPlayersToState = "AddPlayersToState";
inline constexpr const char* Players = "Players";
inline constexpr const char* CreateRoomGameState = "CreateRoomGameState.json";
inline constexpr const char* CreateRoomMap = "CreateRoomMap.json";
inline constexpr const char* GameSettings = "GameSettings.json";
inline constexpr const char* MapParameters = "MapParameters.json";
inline constexpr const char* RoomLog = "RoomLog.txt";
inline constexpr const char* RoomProperty = "RoomProperty.json";
inline constexpr const char* StartGameMap = "StartGameMap.json";
inline constexpr const char* StartGameState = "StartGameState.json";
inline constexpr const char* StepIntents = "StepIntents.json";
inline constexpr const char* PhaseEvents = "PhaseEvents.json";
inline constexpr const char* ResultGameState = "ResultGameState.json";
inline constexpr const char* CalculateLog = "CalculateLog.txt";
inline constexpr const char* CancelIntent = "CancelIntent";
// The state the phase's computation started from (after the bots queued their intents) and the
// position of the match's random stream at that moment: with them the computation is repeated.
// The state is in the packed binary form that keeps every table's freed slots: a new unit or
// city takes a freed slot, so the order the rules walk a table in depends on them, and the
// JSON form does not hold them.
inline constexpr const char* BeforeGameState = "BeforeGameState.bin";
inline constexpr const char* Random = "Random.txt";

// "Step<d>Phase<name>": the phase is Planning or Gap, the two phases the engine computes.
inline std::string StepFolderName(std::int32_t step, CommonsEntity::CoreGame::PhaseBattleEnum phase) {
  const bool gap = phase != CommonsEntity::CoreGame::PhaseBattleEnum::Planning;
  return "Step" + std::to_string(step) + "Phase" + (gap ? "Gap" : "Planning");
}

}  // namespace Torvane::GameLogServerApi::Layout
