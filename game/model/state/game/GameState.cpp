/*
 * Turns a match state into a server state, reads the top city level from the settings, and
 * compiles the two player-keyed tables that the header declares extern.
 */
#include "model/state/game/GameState.h"

#include "model/settings/CoreGameSettings.h"

namespace Torvane::CommonsEntity::CoreGame {

// Members are assigned one by one, so a member added to GameState needs a line here or the server
// state keeps its default.
std::shared_ptr<ServerGameState> ServerGameStateExtension::ToServerState(const GameState& state) {
  auto server = std::make_shared<ServerGameState>();
  server->IdBattle = state.IdBattle;
  server->Players = state.Players;
  server->Map = state.Map;
  server->GameSettings = state.GameSettings;
  server->PhaseData = state.PhaseData;
  server->TurnInfo = state.TurnInfo;
  server->GameInfo = state.GameInfo;
  server->CompleteStatus = state.CompleteStatus;
  return server;
}

std::int32_t SettingsExtension::MaxLevelCity(const GameSettings::GameStateSettings& settings) {
  if (!settings.Core || !settings.Core->Cities || !settings.Core->Cities->Levels) return -1;
  // Levels count from 0: five rows give 4, and an empty table gives -1, as a missing one does.
  return static_cast<std::int32_t>(settings.Core->Cities->Levels->size()) - 1;
}

ServerGameState::ServerGameState() = default;
}  // namespace Torvane::CommonsEntity::CoreGame

// Without these two instantiations, sources including the header would fail to link.
template class Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::CoreGame::PlayerId, std::shared_ptr<Torvane::CommonsEntity::CoreGame::Player>>;
template class Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::CoreGame::PlayerId, std::vector<std::shared_ptr<Torvane::CommonsEntity::Intents::IIntent>>>;
