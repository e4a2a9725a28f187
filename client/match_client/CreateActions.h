#pragma once
// What a city can do in the planning phase, with the reason it cannot be done now: one
// development on a tile of its land (CityCreateAction) or one unit kind it can deploy or summon
// (UnitCreateAction). The city menu and the actions bar compute them; their views only read.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "model/enums/UnitTypeEnum.h"
#include "rules/tiles/ActionBlockReason.h"
#include "rules/tiles/UserAction.h"
#include "rules/units/ActionBlockReasonCreateUnit.h"

namespace Torvane::MatchClient {

// A special action a selected unit may take.
enum class UnitAllowedActionType : std::int32_t {
  None = 0,
  CaptureCity = 1,
  DestroyBuilding = 2,
  ExploreRuins = 3,
  DestroyCity = 4,
  Rest = 5,
};
TORVANE_ENUM(UnitAllowedActionType, "Torvane.Core.CorePlay.UnitAllowedActionType", "Torvane.Client",
             {UnitAllowedActionType::None, "None"}, {UnitAllowedActionType::CaptureCity, "CaptureCity"},
             {UnitAllowedActionType::DestroyBuilding, "DestroyBuilding"},
             {UnitAllowedActionType::ExploreRuins, "ExploreRuins"}, {UnitAllowedActionType::DestroyCity, "DestroyCity"},
             {UnitAllowedActionType::Rest, "Rest"});

struct CityCreateAction {
  using Reason = CoreGameLogic::CoreRules::ActionBlockReason;
  CityCreateAction() = default;
  explicit CityCreateAction(std::shared_ptr<CoreGameLogic::CoreRules::TileAction> tileAction, Reason reason = Reason::None)
      : TileAction(std::move(tileAction)), ActionBlockReason(reason) {}
  std::shared_ptr<CoreGameLogic::CoreRules::TileAction> TileAction;
  Reason ActionBlockReason = Reason::None;
  bool operator==(const CityCreateAction&) const = default;
};

struct UnitCreateAction {
  using Reason = CoreGameLogic::CoreRules::ActionBlockReasonCreateUnit;
  using UnitTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
  // The reasons list is shared with the maker: a change it makes later shows here too.
  UnitCreateAction(UnitTypeEnum type, std::optional<Common::Guid> buildingId, Reason blockReasonCreateUnit,
                   std::shared_ptr<std::vector<Reason>> reasonsList, std::int32_t costInCoins, std::int32_t costInTokens)
      : Type(type),
        BuildingId(buildingId),
        BlockReasonCreateUnit(blockReasonCreateUnit),
        BlockReasonsList(reasonsList ? std::move(reasonsList) : std::make_shared<std::vector<Reason>>()),
        CostInCoins(costInCoins),
        CostInTokens(costInTokens) {}
  UnitTypeEnum Type;
  std::optional<Common::Guid> BuildingId;
  Reason BlockReasonCreateUnit;
  std::shared_ptr<std::vector<Reason>> BlockReasonsList;
  std::int32_t CostInCoins;
  std::int32_t CostInTokens;
};

}  // namespace Torvane::MatchClient
