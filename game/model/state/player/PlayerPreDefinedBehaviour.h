#pragma once
// A scripted action that a tutorial or campaign level gives a bot for a given round.
#include <cstdint>
#include <memory>
#include <string>

#include "data_keepers/serialize/Record.h"
#include "model/enums/PlayerPreDefinedBehaviourActionType.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::CoreGame {

// The parameters of a scripted action; the base carries none.
class PlayerPreDefinedBehaviourParams {
 public:
  virtual ~PlayerPreDefinedBehaviourParams() = default;
  template <class V>
  static void Reflect(V&) {}
};

TORVANE_RECORD(PlayerPreDefinedBehaviourParams, void, "Torvane.CommonsEntity.CoreGame.PlayerPreDefinedBehaviourParams",
               "Torvane.CommonsEntity");

class PlayerPreDefinedBehaviourCreateUnitParams : public PlayerPreDefinedBehaviourParams {
 public:
  Tile Position;
  CoreGameEnums::UnitTypeEnum UnitType = CoreGameEnums::UnitTypeEnum::None;

  template <class V>
  static void Reflect(V& v) {
    PlayerPreDefinedBehaviourParams::Reflect(v);
    v.Field("Position", &PlayerPreDefinedBehaviourCreateUnitParams::Position);
    v.Field("UnitType", &PlayerPreDefinedBehaviourCreateUnitParams::UnitType);
  }
};

TORVANE_RECORD(PlayerPreDefinedBehaviourCreateUnitParams, PlayerPreDefinedBehaviourParams,
               "Torvane.CommonsEntity.CoreGame.PlayerPreDefinedBehaviourCreateUnitParams", "Torvane.CommonsEntity");

class PlayerPreDefinedBehaviour {
 public:
  PlayerPreDefinedBehaviourActionType actionType = PlayerPreDefinedBehaviourActionType::CreateUnit;
  std::shared_ptr<PlayerPreDefinedBehaviourParams> actionParameter;
  // The round in which the action is due.
  std::int32_t Round = 0;

  // A CreateUnit action with create-unit parameters, due in `round`.
  static std::shared_ptr<PlayerPreDefinedBehaviour> CreateUnit(std::int32_t round, CoreGameEnums::UnitTypeEnum type,
                                                               const Tile& tile);
  // "Round 3 CreateUnit \"Archer\" on \"Tile 4,5\"" for create-unit parameters, otherwise
  // "Round {0} Action {1}".
  std::string Description() const;

  template <class V>
  static void Reflect(V& v) {
    v.Field("actionType", &PlayerPreDefinedBehaviour::actionType);
    v.Field("actionParameter", &PlayerPreDefinedBehaviour::actionParameter);
    v.Field("Round", &PlayerPreDefinedBehaviour::Round);
  }
};

TORVANE_RECORD(PlayerPreDefinedBehaviour, void, "Torvane.CommonsEntity.CoreGame.PlayerPreDefinedBehaviour",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::CoreGame
