#pragma once
// Carries out the recruiting plan: on a turn the bot recruits at all, every city (safe cities
// first) that may recruit gets a warship in one of its ports when that validates, then its
// planned unit; each recruit is an intent and is made in the working copy at once, so the next
// city sees the coins and population already used.
#include "ai/core/AiModule.h"
#include "model/enums/UnitTypeEnum.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
}

namespace Torvane::CoreGameLogic::AILogic::CreatingUnits {

class AiRecrutingAgenda;

class AiRecrutingUnits : public Core::AiModule {
 public:
  using City = CommonsEntity::CoreGame::City;
  using GameState = CommonsEntity::CoreGame::GameState;
  using Player = CommonsEntity::CoreGame::Player;
  using UnitTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;

  AiRecrutingUnits(GameState& gameState, AiPlayer& player, Core::IntentList& intents)
      : AiModule(gameState, player), intents(intents) {}

  void RecruteUnitsWithPlan(const AiRecrutingAgenda& aiRecrutingAgenta);

  // True when the bot recruits nothing this turn: in a land raid one turn in every
  // SkipCreateUnitsOnRaids pauses; easy and medium bots recruit only one turn in every
  // SkipCreateUnitsTurnsOn...Mode.
  static bool IsNeedSkipTurn(const GameState& gameState, const Player& player);
  static bool IsNeedSkipTurn(const GameState& gameState, const AiPlayer& player) {
    return IsNeedSkipTurn(gameState, *player.Player);
  }

  // In a land raid: whether the city still waits (the raid's first turns, or the pause after its
  // last recruit, which this call advances by one turn).
  bool IsNeedSkip(const City& city);
  bool IsAllowCreateUnitInCity(const City& city);

 private:
  void RecruteUnitInCityPort(City& city);
  void RecruteUnitInCity(City& city, UnitTypeEnum unitType);

  Core::IntentList& intents;
};

}  // namespace Torvane::CoreGameLogic::AILogic::CreatingUnits
