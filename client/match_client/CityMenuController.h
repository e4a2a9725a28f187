#pragma once
// What the city menu offers for the selected city: the common units of the player's deck it can
// deploy, the champions it can summon, the developments on its land and the disassembly of its
// buildings, each with the reason it cannot be taken now, and why each of the menu's three
// buttons is locked. The lists are rebuilt at each Update (the menu calls it as it opens for a
// city), never per frame; the two research queries read the match when asked.
//
// The player's deck, champions deck and the technologies the meta game has opened are those the
// player brought into the match (the local player's start data).
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "data_keepers/Guid.h"
#include "match_client/CorePlay.h"
#include "match_client/CreateActions.h"
#include "model/enums/UnitTypeEnum.h"
#include "rules/tiles/ActionBlockReason.h"
#include "rules/units/ActionBlockReasonCreateUnit.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
class UnitAttribute;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::MatchClient {

using CoreGameLogic::CoreRules::ActionBlockReason;
using CoreGameLogic::CoreRules::ActionBlockReasonCreateUnit;

// The city's first port, if it has one.
std::optional<Common::Guid> PortOf(const CommonsEntity::CoreGame::City& city);
// The local player's attribute of the unit kind at their unit levels.
std::shared_ptr<CommonsEntity::CoreGame::UnitAttribute> UserUnitAttribute(const CorePlay& play,
                                                                          CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum type);
// The entry of one unit kind for the city: a water kind is launched from `port`, the others from
// the city; every reason the rules find and the one they refuse with, and the kind's prices.
UnitCreateAction MakeUnitCreateAction(const CorePlay& play, const CommonsEntity::CoreGame::City& city,
                                      CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum type,
                                      const std::optional<Common::Guid>& port);
// Whether the player may see a unit entry at all: the kind's technology is researched and every
// reason it is refused with is one that goes away within the match (coins, tokens, room, a unit
// on the spawn tile).
bool IsUnitActionAvailableToDisplay(const CorePlay& play, const UnitCreateAction& action);

class CityMenuController final : public CorePlayImplementer {
 public:
  using UnitTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;

  explicit CityMenuController(CorePlay& corePlay) : CorePlayImplementer(corePlay) {}

  // Rebuilds every list and reason for the selected city (none: everything empty).
  void Update();

  const std::vector<UnitCreateAction>& GetDisplayingCommonUnitsCreateActions() const { return displayingCommonUnitsCreateActions_; }
  const std::vector<UnitCreateAction>& GetDisplayingChampionsCreateActions() const { return displayingChampionsCreateActions_; }
  const std::vector<UnitCreateAction>& AllCommonUnitsCreateActions() const { return allCommonUnitsCreateActions_; }
  const std::vector<UnitCreateAction>& AllChampionsCreateActions() const { return allChampionsCreateActions_; }
  const std::vector<CityCreateAction>& GetTileActions() const { return tileActions_; }
  ActionBlockReasonCreateUnit GetDeployBlockReason() const { return deployBlockReason_; }
  ActionBlockReasonCreateUnit GetSummonBlockReason() const { return summonBlockReason_; }
  ActionBlockReason GetDevelopBlockReason() const { return developBlockReason_; }
  bool IsAvailableToDisplayCommonUnitsActionsExist() const { return !displayingCommonUnitsCreateActions_.empty(); }
  bool IsAvailableToDisplayChampionsActionsExist() const { return !displayingChampionsCreateActions_.empty(); }
  bool IsAvailableToDisplayDevelopActionsExist() const { return !tileActions_.empty(); }

  // Every technology the meta game opened to the player is researched in the match.
  bool IsAllAvailableTechnologiesResearched() const;
  // Nothing can be researched now, and coins are among the reasons.
  bool IsResearchLockedByNotEnoughCoins() const;
  // Marks the selected city's taxes as taken and sends them.
  void FetchTaxes();

  // The lock reason of a shown unit list: None when one entry is free (or the list is empty),
  // else the first of a fixed order among all their reasons; std::logic_error when none is in
  // that order.
  static ActionBlockReasonCreateUnit UnitsLockReason(const std::vector<UnitCreateAction>& shown);
  static ActionBlockReason DevelopLockReason(const std::vector<CityCreateAction>& shown);
  // How many times Update ran (a figure for the HUD's tests).
  int Updates() const { return updates_; }

 private:
  std::vector<UnitCreateAction> EntriesFor(const CommonsEntity::CoreGame::City& city, const std::vector<UnitTypeEnum>& types) const;
  void UpdateDevelopment(const CommonsEntity::CoreGame::City& city);

  std::vector<UnitCreateAction> allCommonUnitsCreateActions_, allChampionsCreateActions_;
  std::vector<UnitCreateAction> displayingCommonUnitsCreateActions_, displayingChampionsCreateActions_;
  ActionBlockReasonCreateUnit deployBlockReason_ = ActionBlockReasonCreateUnit::None;
  ActionBlockReasonCreateUnit summonBlockReason_ = ActionBlockReasonCreateUnit::None;
  std::vector<CityCreateAction> tileActions_;
  ActionBlockReason developBlockReason_ = ActionBlockReason::None;
  int updates_ = 0;
};

// The development entries of one tile: the rules' possible actions there that are allowed, or
// refused for a reason `shown` accepts for the action.
using ShownDevelopment = std::function<bool(const CoreGameLogic::CoreRules::TileAction&, ActionBlockReason)>;
void AppendTileDevelopments(const CorePlay& play, const CommonsEntity::CoreGame::Tile& tile, const ShownDevelopment& shown,
                            std::vector<CityCreateAction>& out);
// Whether the reason is one of `reasons`.
bool OneOf(ActionBlockReason reason, std::initializer_list<ActionBlockReason> reasons);

}  // namespace Torvane::MatchClient
