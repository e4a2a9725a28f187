/*
 * Builds a scripted create-unit action and puts a scripted action into words, choosing the wording
 * by the class of its parameters.
 */
#include "model/state/player/PlayerPreDefinedBehaviour.h"

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::CoreGame {

std::shared_ptr<PlayerPreDefinedBehaviour> PlayerPreDefinedBehaviour::CreateUnit(std::int32_t round,
                                                                                 CoreGameEnums::UnitTypeEnum type,
                                                                                 const Tile& tile) {
  auto params = std::make_shared<PlayerPreDefinedBehaviourCreateUnitParams>();
  params->Position = tile;
  params->UnitType = type;
  auto behaviour = std::make_shared<PlayerPreDefinedBehaviour>();
  // The action type and the parameter class have to be set as a pair, since nothing else ties them
  // together.
  behaviour->actionType = PlayerPreDefinedBehaviourActionType::CreateUnit;
  behaviour->actionParameter = std::move(params);
  behaviour->Round = round;
  return behaviour;
}

std::string PlayerPreDefinedBehaviour::Description() const {
  using Common::IO::Serialize::EnumName;
  // Casting a null pointer gives null, so an action without parameters takes the general wording
  // below: round 3 with type CreateUnit reads "Round 3 Action CreateUnit".
  if (auto* p = dynamic_cast<const PlayerPreDefinedBehaviourCreateUnitParams*>(actionParameter.get())) {
    return "Round " + std::to_string(Round) + " CreateUnit \"" + EnumName(p->UnitType) + "\" on \"" +
           p->Position.ToString() + "\"";
  }
  return "Round " + std::to_string(Round) + " Action " + EnumName(actionType);
}

}  // namespace Torvane::CommonsEntity::CoreGame
