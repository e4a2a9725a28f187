/*
 * Works out what a menu for the selected city can offer: units, champions and tile developments,
 * with one lock reason for each group. Update clears the previous result, builds entries from the
 * player's decks, keeps those fit for display and then reduces each displayed list to its reason,
 * so the lists must be filled before the reasons are taken. The free functions judge single
 * entries and keep no state between calls. The two research queries read the player directly and
 * do not depend on Update.
 */
#include "match_client/CityMenuController.h"

#include <algorithm>
#include <stdexcept>

#include "app/Log.h"
#include "match_client/Selection.h"
#include "match_client/UserInteraction.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/TechnologyEnum.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/city/CityRoundData.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "rules/technologies/ActionBlockReasonResearchTechnology.h"
#include "rules/technologies/ResearchTechnologyRules.h"
#include "rules/tiles/TileActionAvailableChecker.h"
#include "rules/tiles/TileActionFactory.h"
#include "rules/units/CreateUnitRules.h"

namespace Torvane::MatchClient {

using namespace CommonsEntity::CoreGame;
using namespace CoreGameLogic::CoreRules;
using CoreGameEnums::BuildingTypeEnum;
using CoreGameEnums::TechnologyEnum;
using CoreGameEnums::UnitTypeEnum;

namespace {

// Returns a reference, so the fallback is a static object that outlives the call. It stands in
// when the start data or its unit levels are absent.
const CommonsEntity::MetaGame::UnitsLevelEntity& UserLevels(const CorePlay& play) {
  static const CommonsEntity::MetaGame::UnitsLevelEntity none;
  const auto& start = play.UserPlayer().PlayerStartData;
  return start && start->UnitsLevels ? *start->UnitsLevels : none;
}

// The block reasons an entry may have and still be displayed. None is among them, so a reason list
// that holds None is not rejected for it.
bool Shown(ActionBlockReasonCreateUnit reason) {
  using R = ActionBlockReasonCreateUnit;
  for (const R r : {R::TileBlockedByOtherUnit, R::NotEnoughCoin, R::NoSummonToken, R::CityPopulationLimit, R::None}) {
    if (reason == r) return true;
  }
  return false;
}

}  // namespace

// Gives the first port in the collection's order. A city without one yields an empty id, which
// MakeUnitCreateAction then passes on for water units.
std::optional<Common::Guid> PortOf(const City& city) {
  for (const auto& [id, building] : city.Buildings) {
    if (building->TypeBuilding == BuildingTypeEnum::Port) return building->Id;
  }
  return std::nullopt;
}

std::shared_ptr<UnitAttribute> UserUnitAttribute(const CorePlay& play, UnitTypeEnum type) {
  return play.Settings().Units->GetUnitAttribute(type, UserLevels(play));
}

UnitCreateAction MakeUnitCreateAction(const CorePlay& play, const City& city, UnitTypeEnum type,
                                      const std::optional<Common::Guid>& port) {
  const auto attribute = UserUnitAttribute(play, type);
  // Just water units are tied to the port. A land unit gets no building even when the city has a
  // port, so it is validated as made in the city itself.
  const std::optional<Common::Guid> building = attribute->IsWaterUnit() ? port : std::nullopt;
  const Player& player = play.UserPlayer();
  // The entry carries two views of the same question: the full list of reasons, which decides
  // display and the lock reason, and the single reason filled in by Validate, where None marks the
  // entry as free to use.
  auto reasons = std::make_shared<std::vector<ActionBlockReasonCreateUnit>>(
      CreateUnitRules::ValidateAllBlockReasons(*play.GameState, player, city, building, type));
  ActionBlockReasonCreateUnit reason{};
  CreateUnitRules::Validate(*play.GameState, player, city, building, type, reason);
  return UnitCreateAction(type, building, reason, std::move(reasons), attribute->Cost, attribute->SummonCost);
}

// The unit's technology must be researched, and every reason in the list must be a displayable
// one. An entry blocked by NotEnoughCoin alone stays visible; one blocked by NotEnoughCoin and
// WrongTribe is dropped. An empty list passes.
bool IsUnitActionAvailableToDisplay(const CorePlay& play, const UnitCreateAction& action) {
  const auto attribute = UserUnitAttribute(play, action.Type);
  if (!play.UserPlayer().Technologies.Contains(attribute->TechnologyType)) return false;
  return std::all_of(action.BlockReasonsList->begin(), action.BlockReasonsList->end(), Shown);
}

bool OneOf(ActionBlockReason reason, std::initializer_list<ActionBlockReason> reasons) {
  return std::find(reasons.begin(), reasons.end(), reason) != reasons.end();
}

void AppendTileDevelopments(const CorePlay& play, const Tile& tile, const ShownDevelopment& shown,
                            std::vector<CityCreateAction>& out) {
  const auto actions = TileActionFactory::GetPossibleActionsOnTile(*play.GameState, play.PlayerId, tile);
  if (actions.empty()) return;
  // One look-up of the tile's city, building and units for all of its actions.
  TileActionAvailableChecker::OnTile check(*play.GameState, play.PlayerId, tile, true);
  for (const auto& action : actions) {
    ActionBlockReason reason{};
    const bool available = check.IsAvailable(*action, reason);
    // The callback is asked just about blocked actions. Available ones are always added, with None
    // as the reason whatever the check left in the variable.
    if (available || shown(*action, reason)) {
      out.emplace_back(action, available ? ActionBlockReason::None : reason);
    }
  }
}

void CityMenuController::Update() {
  ++updates_;
  // Everything is emptied before the selection is looked at, so with no city the menu ends up
  // blank and not with the previous city's entries. The update counter has moved on in that case
  // too.
  allCommonUnitsCreateActions_.clear();
  allChampionsCreateActions_.clear();
  displayingCommonUnitsCreateActions_.clear();
  displayingChampionsCreateActions_.clear();
  tileActions_.clear();
  deployBlockReason_ = summonBlockReason_ = ActionBlockReasonCreateUnit::None;
  developBlockReason_ = ActionBlockReason::None;
  const auto city = corePlay.Selection->City_();
  if (!city) return;
  const auto& start = corePlay.UserPlayer().PlayerStartData;
  std::vector<UnitTypeEnum> deck, champions;
  if (start) {
    for (const auto& [cell, type] : start->DeckUnits) {
      // Empty cells are skipped and repeats dropped, keeping the first occurrence. Cells holding
      // A, None, B, A give a deck of A, B.
      if (type != UnitTypeEnum::None && std::find(deck.begin(), deck.end(), type) == deck.end()) deck.push_back(type);
    }
    if (start->ChampionsDeck) champions = start->ChampionsDeck->Deck;
  }
  allCommonUnitsCreateActions_ = EntriesFor(*city, deck);
  allChampionsCreateActions_ = EntriesFor(*city, champions);
  for (const auto& a : allCommonUnitsCreateActions_) {
    if (IsUnitActionAvailableToDisplay(corePlay, a)) displayingCommonUnitsCreateActions_.push_back(a);
  }
  for (const auto& a : allChampionsCreateActions_) {
    if (IsUnitActionAvailableToDisplay(corePlay, a)) displayingChampionsCreateActions_.push_back(a);
  }
  deployBlockReason_ = UnitsLockReason(displayingCommonUnitsCreateActions_);
  summonBlockReason_ = UnitsLockReason(displayingChampionsCreateActions_);
  UpdateDevelopment(*city);
  developBlockReason_ = DevelopLockReason(tileActions_);
}

std::vector<UnitCreateAction> CityMenuController::EntriesFor(const City& city, const std::vector<UnitTypeEnum>& types) const {
  std::vector<UnitCreateAction> out;
  const auto port = PortOf(city);
  for (const UnitTypeEnum type : types) {
    // Each type has its own try block, so a type whose attribute or validation throws loses its
    // own entry and the rest are still built. The failure is logged if a logger exists.
    try {
      if (!UserUnitAttribute(corePlay, type)->IsAvailablePlayer) continue;
      out.push_back(MakeUnitCreateAction(corePlay, city, type, port));
    } catch (const std::exception& e) {
      if (Core::Log::Logger() != nullptr) Core::Log::Error(std::string("city menu: unit entry failed: ") + e.what());
    }
  }
  return out;
}

void CityMenuController::UpdateDevelopment(const City& city) {
  using R = ActionBlockReason;
  bool first = true;
  for (const Tile& tile : city.Territory) {
    AppendTileDevelopments(
        corePlay, tile, [](const TileAction&, R r) { return OneOf(r, {R::NotEnoughCoin, R::MinCityLevel, R::EnemyUnitBlock}); },
        tileActions_);
    // Disassemble actions belong to the whole city, so they are added once, right after the first
    // tile's developments. Repeating them for each tile would list them many times. A city with no
    // territory gets none.
    if (!first) continue;
    first = false;
    for (const auto& action : TileActionFactory::GetAvailableDisassembleActions(*corePlay.GameState, corePlay.PlayerId, city)) {
      R reason{};
      const bool available = TileActionAvailableChecker::IsAvailableAction(*action, *corePlay.GameState, corePlay.PlayerId, reason, true);
      // Stricter than for developments: the one block that still shows a disassemble action is a
      // lack of coins.
      if (available || reason == R::NotEnoughCoin) tileActions_.emplace_back(action, available ? R::None : reason);
    }
  }
}

// One usable entry, or an empty list, means no lock. Otherwise the order of the reasons decides,
// not the order of the entries: if the first unit lacks coins and the second meets the population
// limit, the result is CityPopulationLimit. The full reason lists are searched, so a reason counts
// even if it is not an entry's single one.
ActionBlockReasonCreateUnit CityMenuController::UnitsLockReason(const std::vector<UnitCreateAction>& shown) {
  using R = ActionBlockReasonCreateUnit;
  if (shown.empty()) return R::None;
  if (std::any_of(shown.begin(), shown.end(), [](const UnitCreateAction& a) { return a.BlockReasonCreateUnit == R::None; })) return R::None;
  for (const R r : {R::CityPopulationLimit, R::TileBlockedByOtherUnit, R::NotEnoughCoin, R::NoSummonToken, R::WrongUnitPath,
                    R::HaveNotTechnology, R::BuildingNotPort, R::WrongTypeUnitForTile, R::NotBuildingInTile,
                    R::OnlyOneTypeChampionAllowed, R::NoAvailableTribe, R::WrongTribe, R::ChamptionAlreadySummoned,
                    R::NotAllowedTypes, R::NoConfigDataForUnit}) {
    for (const auto& a : shown) {
      if (std::find(a.BlockReasonsList->begin(), a.BlockReasonsList->end(), r) != a.BlockReasonsList->end()) return r;
    }
  }
  throw std::logic_error("No lock reason while action available");
}

// Works like UnitsLockReason but compares each entry's single reason, and lack of coins ranks
// first. With one action blocked by MinCityLevel and a later one by NotEnoughCoin, the answer is
// NotEnoughCoin. A blocked list matching none of the reasons throws.
ActionBlockReason CityMenuController::DevelopLockReason(const std::vector<CityCreateAction>& shown) {
  using R = ActionBlockReason;
  if (shown.empty()) return R::None;
  if (std::any_of(shown.begin(), shown.end(), [](const CityCreateAction& a) { return a.ActionBlockReason == R::None; })) return R::None;
  for (const R r : {R::NotEnoughCoin, R::MinCityLevel, R::EnemyUnitBlock, R::HaveNotTechnology, R::LimitPerCity,
                    R::HaveNotAdjacentRequredBuilding, R::NoFitAction, R::NoCity, R::BlockFromBuilding}) {
    for (const auto& a : shown) {
      if (a.ActionBlockReason == r) return r;
    }
  }
  throw std::logic_error("no action block reason found for develop");
}

// Compares against the technologies in the player's start data, not the whole enum. Without start
// data, or with an empty list there, the answer is true.
bool CityMenuController::IsAllAvailableTechnologiesResearched() const {
  const auto& start = corePlay.UserPlayer().PlayerStartData;
  if (!start) return true;
  const auto& researched = corePlay.UserPlayer().Technologies;
  return std::all_of(start->Technologies.begin(), start->Technologies.end(),
                     [&](TechnologyEnum t) { return researched.Contains(t); });
}

bool CityMenuController::IsResearchLockedByNotEnoughCoins() const {
  bool coins = false;
  const Player& player = corePlay.UserPlayer();
  for (const auto& entry : Common::IO::Serialize::EnumTypeOf<TechnologyEnum>().Entries) {
    Technology::ActionBlockReasonResearchTechnology reason{};
    // A single technology that can be researched now settles the answer as false. True therefore
    // needs both: nothing can be researched, and at least one technology is held back by coins. If
    // all are blocked for other reasons the result is false.
    if (Technology::ResearchTechnologyRules::Validate(*corePlay.GameState, player, entry.Value, reason)) return false;
    coins = coins || reason == Technology::ActionBlockReasonResearchTechnology::NotEnoughCoin;
  }
  return coins;
}

void CityMenuController::FetchTaxes() {
  const auto city = corePlay.Selection->City_();
  if (!city) return;
  // The flag is set before the call, so anything that reacts to the coins or the tax event already
  // sees the city as taxed.
  city->RoundData->TaxReceived.Set(true);
  corePlay.Interaction->FetchTaxes(city);
}

}  // namespace Torvane::MatchClient
