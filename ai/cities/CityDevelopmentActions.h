#pragma once
// One development step of a city: of every tile action its territory offers now (gathering,
// building, terraforming), the cheapest, applied to the working copy and sent as its intent.
#include <cstdint>
#include <memory>

#include "ai/cities/CityActions.h"

namespace Torvane::CoreGameLogic::CoreRules {
class TileAction;
}

namespace Torvane::CoreGameLogic::AILogic::CityActions {

class CityDevelopmentActions : public CityActions {
 public:
  using CityActions::CityActions;

  // False when the territory offers no action the bot can take now.
  bool DoAction(CommonsEntity::CoreGame::City& city) override;
  // The cost of a gathering, building or terraforming action; any other kind fails with
  // "not supported tileAction".
  static std::int32_t GetTileActionCost(const CoreRules::TileAction& action);

 private:
  void AddIntent(const CoreRules::TileAction& action);
};

}  // namespace Torvane::CoreGameLogic::AILogic::CityActions
