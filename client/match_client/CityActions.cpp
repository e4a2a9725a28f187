// The player's city, economy, research and reward actions.
#include <stdexcept>

#include "match_client/PhaseSequencer.h"
#include "match_client/RuleFamilies.h"
#include "match_client/Selection.h"
#include "match_client/UserInteraction.h"
#include "model/intents/items/BuildIntent.h"
#include "model/intents/items/CityTaxesIntent.h"
#include "model/intents/items/CreateRoadIntent.h"
#include "model/intents/items/CreateUnitIntent.h"
#include "model/intents/items/DisassembleBuildingIntent.h"
#include "model/intents/items/InspirationIntent.h"
#include "model/intents/items/ResearchTechnologyIntent.h"
#include "model/intents/items/ResourceGatheringIntent.h"
#include "model/intents/items/RewardPerDestroyCityIntent.h"
#include "model/intents/items/RewardPerUpCityIntent.h"
#include "model/intents/items/SelectFirstUnitIntent.h"
#include "model/intents/items/TerraformingIntent.h"
#include "model/queries/GameStateExtention.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/end_game/Reward.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStatisticsManager.h"
#include "model/state/unit/Unit.h"
#include "rules/buildings/CreateBuildingRules.h"
#include "rules/buildings/DisassembleBuildingRules.h"
#include "rules/cities/CityLevelUpRules.h"
#include "rules/cities/CityRewardPerDestroyRules.h"
#include "rules/economy/CoinRules.h"
#include "rules/roads/RoadsRules.h"
#include "rules/technologies/InspirationBlockReason.h"
#include "rules/technologies/InspirationRules.h"
#include "rules/technologies/TechnologyTable.h"
#include "rules/tiles/ResourceGatheringRules.h"
#include "rules/tiles/TerraformingRules.h"
#include "rules/tiles/UserAction.h"
#include "rules/units/CreateUnitRules.h"
#include "rules/units/SelectFirstUnitRules.h"
#include "ui_toolkit/ViewType.h"

namespace Torvane::MatchClient {

using namespace CommonsEntity::CoreGame;
using namespace CommonsEntity::CoreGame::CoreGameEnums;
using namespace CommonsEntity::Intents::Items;
using Core::View::ViewLayer;
using Core::View::ViewType;
using Core::View::ViewsEventType;
using CommonsEntity::Map::EnviromentResourceTypeEnum;
using CommonsEntity::Map::ResourceTypeEnum;

// Both flags live in the selected city's round data. Passing true sets UnitCreated and false sets
// DevelopedBuilding; either way RoundAction moves on one step. With no city selected it does
// nothing, so callers need no check of their own, but they must call it while the selection still
// stands.
void UserInteraction::MarkSelectedCity(bool unitCreated) {
  const auto city = corePlay.Selection->City_();
  if (!city) return;
  (unitCreated ? city->RoundData->UnitCreated : city->RoundData->DevelopedBuilding).Set(true);
  city->RoundData->RoundAction.Next();
}

// The tutorial check comes first, so a blocked tile changes nothing: no rule runs, no event fires
// and no intent is sent. Otherwise the rule changes the client's state before the event, so
// listeners that read the state find the rule's result.
void UserInteraction::CreateRoad(const TileAction& action) {
  if (IsBlockTileByTutorial(action.Tile)) return;
  RoadsRules::CreateRoad(*corePlay.GameState, corePlay.UserPlayer(), action.Tile);
  corePlay.MapEvents.Fire(MapEventType::CreateRoad, std::any(action.Tile));
  auto intent = std::make_shared<CreateRoadIntent>();
  intent->Tile = action.Tile;
  SendIntent(intent);
}

// The rule runs first and its detail decides which events follow. The tile is copied out of the
// action once, and that copy serves the rule, the events and the intent.
void UserInteraction::HarvestResources(const TileResourceGatheringAction& action) {
  const Tile tile = action.Tile;
  const auto detail = ResourceGatheringRules::ResourceGathering(*corePlay.GameState, corePlay.PlayerId,
                                                                action.ResourceGatheringType, tile);
  // An environment resource fires both resource events, and a demolished hill fires ChangeHill
  // ahead of them. A plain resource fires ChangeResource alone.
  if (detail.IsEnvironmentResource) {
    if (action.ResourceGatheringType == ResourceGatheringTypeEnum::DemolishHill) {
      corePlay.MapEvents.Fire(MapEventType::ChangeHill, std::any(tile));
    }
    corePlay.MapEvents.Fire(MapEventType::ChangeEnvResource, std::any(tile));
    corePlay.MapEvents.Fire(MapEventType::ChangeResource, std::any(tile));
    // A building already on the tile is announced again, since what surrounds it has just changed.
    // The lookup may give a null building, which BuildingExt::IsNull filters out before the event
    // is fired.
    const auto building = GameStateExtention::GetBuildingInTile(*corePlay.GameState, tile);
    if (!BuildingExt::IsNull(building.get())) corePlay.MapEvents.Fire(MapEventType::SeenBuilding, std::any(building));
  } else {
    corePlay.MapEvents.Fire(MapEventType::ChangeResource, std::any(tile));
  }
  // The event carries the city's id, not the city, so the pointer is tested before it is read. A
  // level-up reported without a city fires nothing.
  if (detail.CityLevelUp && detail.City) corePlay.MapEvents.Fire(MapEventType::ChangedCityLevel, std::any(detail.City->Id()));
  // A harvest that yields no coins shows no income: with detail.Coin at 0 the call is skipped,
  // with 2 it is made for 2 coins at this tile.
  if (detail.Coin > 0) FireIncome(AnimationIncomeEventType::CoinsIncome, tile, detail.Coin);
  auto intent = std::make_shared<ResourceGatheringIntent>();
  intent->Tile = tile;
  intent->ResourceGatheringType = action.ResourceGatheringType;
  SendIntent(intent);
  corePlay.MapEvents.Fire(MapEventType::ResourceGathering, std::any(action.ResourceGatheringType));
  MarkSelectedCity(false);
}

void UserInteraction::CreateBuilding(const TileBuildAction& action) {
  if (IsBlockTileByTutorial(action.Tile)) return;
  const Tile tile = action.Tile;
  const auto& cell = corePlay.MapData()->MapCells.Get(tile);
  // The client draws the building's id itself and hands it to the rule. The intent below repeats
  // the id of the building the rule returned, so both sides can refer to the building by one id.
  const Common::Guid id = NewBuildingId();
  const auto detail =
      CreateBuildingRules::CreateBuilding(*corePlay.GameState, corePlay.PlayerId, action.BuildingType, tile, id);
  // The rule reports what the building displaces, and the cell is cleared here. Each field is set
  // to None before its event fires, so a listener that reads the cell finds it already empty. The
  // two flags are independent: neither, one or both may apply.
  if (detail.RemoveResource) {
    cell->ResourceType = ResourceTypeEnum::None;
    corePlay.MapEvents.Fire(MapEventType::ChangeResource, std::any(tile));
  }
  if (detail.RemoveEnvResource) {
    cell->EnviromentResourceType = EnviromentResourceTypeEnum::None;
    corePlay.MapEvents.Fire(MapEventType::ChangeEnvResource, std::any(tile));
  }
  if (detail.CityLevelUp && detail.City) corePlay.MapEvents.Fire(MapEventType::ChangedCityLevel, std::any(detail.City->Id()));
  auto intent = std::make_shared<BuildIntent>();
  intent->BuildingType = action.BuildingType;
  intent->Tile = tile;
  intent->BuildingId = detail.Building->Id;
  SendIntent(intent);
  // The event carries the building object itself, which the rule has put in its detail, and it
  // fires only after the intent has been handed over.
  corePlay.MapEvents.Fire(MapEventType::CreateBuilding, std::any(detail.Building));
  MarkSelectedCity(false);
}

void UserInteraction::DisassembleBuilding(const DisassembleBuildingAction& action) {
  // The building must be known as well as the tile allowed, because its id is read for both the
  // rule and the intent.
  if (IsBlockTileByTutorial(action.Tile) || !action.Building) return;
  DisassembleBuildingRules::DisassembleBuilding(*corePlay.GameState, action.Building->Id);
  // The rule has run by now, so the event passes on the pointer held by the action and listeners
  // need not look the building up in the state.
  corePlay.MapEvents.Fire(MapEventType::DestroyBuilding, std::any(action.Building));
  auto intent = std::make_shared<DisassembleBuildingIntent>();
  intent->BuildingId = action.Building->Id;
  SendIntent(intent);
  MarkSelectedCity(false);
}

void UserInteraction::TerraformTile(const TileTerraformingAction& action) {
  if (IsBlockTileByTutorial(action.Tile)) return;
  // This event announces the start and fires before the state is touched. A listener that reads
  // the tile here sees it as it was before PrepareTerraforming.
  corePlay.MapEvents.Fire(MapEventType::StartTerraformingTile, std::any(action.Tile));
  auto intent = std::make_shared<TerraformingIntent>();
  intent->Tile = action.Tile;
  intent->TerraformingType = action.TerraformingType;
  SendIntent(intent);
  // The rule takes the same intent object that was just sent, so the tile and terraforming type
  // must be filled in before either call.
  TerraformingRules::PrepareTerraforming(*corePlay.GameState, corePlay.UserPlayer().Id, intent);
  MarkSelectedCity(false);
}

// The city is found in one of three ways. A building id given by the caller goes with the selected
// city; without one, a selected building supplies both its own id and its city; with neither, the
// selected city is used and the building id stays empty.
void UserInteraction::CreateUnit(UnitTypeEnum unitTypeEnum, std::optional<Common::Guid> buildingId) {
  const Common::Guid unitId = NewUnitId();
  std::shared_ptr<City> city;
  if (buildingId) {
    city = corePlay.Selection->City_();
  } else if (const auto building = corePlay.Selection->SelectedBuilding.Get(); !BuildingExt::IsNull(building.get())) {
    buildingId = building->Id;
    // The city is looked up through the building's owner, not through the selection, so this path
    // works when a building is selected and no city is.
    const auto& owner = corePlay.GameState->Players.At(building->PlayerId);
    city = PlayersCitiesManagment::GetCity(*owner, building->CityId);
  } else {
    city = corePlay.Selection->City_();
  }
  // A recruit needs a real city: the engine refuses a creation in none.
  if (!city) return;
  const auto unit = CreateUnitRules::CreateUnit(*corePlay.GameState, corePlay.UserPlayer(), *city, buildingId,
                                                unitTypeEnum, unitId);
  // The intent repeats the city, unit id and type the rule was given. The building id is added
  // separately because it may be empty.
  auto intent = std::make_shared<CreateUnitIntent>(city->Id(), unitId, unitTypeEnum);
  intent->BuildingId = buildingId;
  corePlay.UnitEvents.Fire(UnitsEventType::CreateUnit, unit);
  SendIntent(intent);
  // The mark reads the selected city, so it has to come before Deselect; the other way round no
  // city would be found and no flag set.
  MarkSelectedCity(true);
  Deselect();
}

// The unit is tied to the first city in the player's collection, whatever is selected on the map.
// A player without cities is turned away before begin() is read, as an empty collection has no
// first entry.
void UserInteraction::SelectFirstUnit(UnitTypeEnum unitType, const Tile& unitPos) {
  Player& player = corePlay.UserPlayer();
  if (player.Cities.Count() == 0) return;
  const auto city = player.Cities.begin()->second;
  const Common::Guid unitId = NewUnitId();
  const auto unit = SelectFirstUnitRules::SelectFirstUnit(*corePlay.GameState, player, *city, unitPos, unitType, unitId);
  corePlay.UnitEvents.Fire(UnitsEventType::CreateUnit, unit);
  auto intent = std::make_shared<SelectFirstUnitIntent>(city->Id(), unitId, unitType, unitPos);
  intent->PlayerId = corePlay.PlayerId;
  SendIntent(intent);
}

void UserInteraction::ResearchTechnology(TechnologyEnum technology) {
  // The caller has already applied the research to the client's copy, so it is sent also
  // without a selected city (the tech tree opened from the footer); the city is only named
  // when there is one.
  const auto city = corePlay.Selection->City_();
  auto intent = std::make_shared<ResearchTechnologyIntent>(technology);
  if (city) intent->CityId = city->Id();
  SendIntent(intent);
  // Fired with or without a selected city, so listeners hear of every purchase that comes through
  // here; only the round flags below depend on the city.
  corePlay.ActionPhaseEvent.Fire(ActionPhaseEventType::TechnologyPurchased);
  if (city) {
    city->RoundData->TechResearched.Set(true);
    city->RoundData->RoundAction.Next();
  }
}

// City::None() is a placeholder object, so it is compared as well as null. The check for an empty
// list protects the read of element 0 just below. The reward is applied for that first waiting
// level.
void UserInteraction::SelectLevelUpReward(const std::shared_ptr<City>& city, std::int32_t level,
                                          const CommonsEntity::GameSettings::Core::RewardCity& rewardCity) {
  if (!city || city == City::None() || city->UnReceivedRewardOnLevels.Count() == 0) return;
  const std::int32_t rewarded = city->UnReceivedRewardOnLevels[0];
  bool levelUp = false;
  CityLevelUpRules::ApplyReward(*corePlay.GameState, *city, rewarded, rewardCity, levelUp);
  // The territory is announced as changed in two cases: the reward is Settlers, at any level, or
  // the waiting level is 2, with any reward. A Festival at level 2 fires the event, a Festival at
  // level 3 does not.
  if (rewardCity.Type == RewardsCityTypeEnum::Settlers || rewarded == 2) {
    corePlay.MapEvents.Fire(MapEventType::UpdateCityTerritory, std::any(city));
  }
  corePlay.MapEvents.Fire(MapEventType::BonusForCitySelected, std::any(city));
  corePlay.MapEvents.Fire(MapEventType::CityBonusAction, std::any(city->Id()));
  if (levelUp) corePlay.MapEvents.Fire(MapEventType::ChangedCityLevel, std::any(city->Id()));
  SendIntent(std::make_shared<RewardPerUpCityIntent>(city->Id(), level, rewardCity.Type));
  auto& round = *city->RoundData;
  // Taking a reward clears all five round flags, undoing what MarkSelectedCity, ResearchTechnology
  // and tax collection have set. This comes before SelectCity, so whatever reacts to the selection
  // reads cleared flags.
  round.DevelopedBuilding.Set(false);
  round.UnitCreated.Set(false);
  round.TaxReceived.Set(false);
  round.UnitSummon.Set(false);
  round.TechResearched.Set(false);
  corePlay.Selection->SelectCity(city);
  if (rewardCity.Type == RewardsCityTypeEnum::Summon) {
    FireIncome(AnimationIncomeEventType::SummonTokensIncome, city->Position, rewardCity.Count);
  } else if (rewardCity.Type == RewardsCityTypeEnum::Festival) {
    FireIncome(AnimationIncomeEventType::CoinsIncome, city->Position, rewardCity.Count);
  }
  corePlay.MapEvents.Fire(MapEventType::CityLevelUpRewardSelected, std::any(city));
}

// The unit id is drawn and sent for every kind of reward, while the position and type are filled
// in for Unit and Champion alone. The intent goes out first and the rule is then applied to the
// client's state.
void UserInteraction::SelectRewardPerDestroyCity(const Common::Guid& cityId, RewardPerDestroyCityEnum reward,
                                                 UnitTypeEnum unitType, const Tile& tile) {
  const Common::Guid unitId = NewUnitId();
  const bool unitReward = reward == RewardPerDestroyCityEnum::Unit || reward == RewardPerDestroyCityEnum::Champion;
  auto intent = std::make_shared<RewardPerDestroyCityIntent>();
  intent->UnitId = unitId;
  intent->CityId = cityId;
  intent->PlayerId = corePlay.PlayerId;
  intent->Reward = reward;
  if (unitReward) {
    intent->UnitPosition = tile;
    intent->UnitType = unitType;
  }
  SendIntent(intent);
  const auto detail = CityRewardPerDestroyRules::ApplyReward(*corePlay.GameState, corePlay.PlayerId, cityId, reward,
                                                             unitType, unitId, tile);
  // detail.Unit is read just for the two unit rewards. A battle bonus refreshes the raid sacks
  // value instead, and other rewards need nothing beyond the rule.
  if (unitReward) {
    corePlay.UnitEvents.Fire(UnitsEventType::CreateUnit, detail.Unit);
  } else if (reward == RewardPerDestroyCityEnum::BattleBonus) {
    SetRaidSacksValue();
  }
}

void UserInteraction::GetInspiration() {
  // One seed serves the whole method: it picks the technology to show, drives the grant and
  // travels in the intent. Drawing a second one could show one technology and grant another.
  const std::int32_t seed = IssuedRewardSeed();
  auto& state = *corePlay.GameState;
  Player& player = corePlay.UserPlayer();
  // Everything is checked before the price is charged: an inspiration the engine would refuse,
  // or one without a technology to grant, changes nothing.
  // As the engine judges it: the first None entry of the technologies goes first.
  CoreGameLogic::CoreRules::Technology::TechnologyTable::RemoveFirstNone(player);
  InspirationBlockReason reason = InspirationBlockReason::None;
  if (!InspirationRules::Validate(state, corePlay.PlayerId, reason)) return;
  if (!InspirationRules::IsAvailableTechnologyPresent(state, player)) return;
  // The technology is worked out ahead of the grant, while the state is still the one Calculate
  // will start from. Calculate then changes the player, so asking afterwards would be asking about
  // a different state.
  const TechnologyEnum technology = InspirationRules::GetRewardTechnology(seed, state, player);
  const auto& list = state.GameSettings->Core->TechnologySettingsList;
  // The settings must hold an entry for the technology, because the popup is opened with
  // list->At(technology) once the grant is done.
  if (technology == TechnologyEnum::None || !list || !list->ContainsKey(technology)) return;

  // The rule has granted the technology itself: applying its reward as well would list it twice.
  InspirationRules::Calculate(state, player, seed);
  auto& views = *corePlay.Services().Views;
  views.Show(ViewType::Popup_TechnologyInfoPopup, list->At(technology), ViewLayer::Popups, true);
  auto intent = std::make_shared<InspirationIntent>();
  intent->SeedReward = seed;
  SendIntent(intent);
  // At most one listener is kept. If an earlier popup's listener is still waiting, it is removed
  // first, so one closing does not run the handler twice.
  if (inspirationListener_) views.Events.RemoveListener(*inspirationListener_);
  inspirationListener_ = views.Events.AddListener([this](const ViewsEventType& type, const ViewType& view) {
    // Other views and other events leave the listener in place. When the technology popup closes,
    // it removes itself, hides the tech tree and flags the city that is selected at that moment,
    // which need not be the one selected when the inspiration was taken.
    if (type != ViewsEventType::CloseView || view != ViewType::Popup_TechnologyInfoPopup) return;
    auto& v = *corePlay.Services().Views;
    v.Events.RemoveListener(*inspirationListener_);
    inspirationListener_.reset();
    v.Hide(ViewType::Popup_TechTreeView);
    if (const auto city = corePlay.Selection->City_()) city->RoundData->TechResearched.Set(true);
  });
}

// The intent names just the player and the city; the amount is not part of it. The client works
// out the amount by rule and adds it to its own copy: 12 coins and a tax of 3 give 15. The same
// amount goes to the statistics and the event.
void UserInteraction::FetchTaxes(const std::shared_ptr<City>& city) {
  if (!city || city == City::None()) return;
  auto intent = std::make_shared<CityTaxesIntent>();
  intent->PlayerId = corePlay.PlayerId;
  intent->CityId = city->Id();
  SendIntent(intent);
  Player& player = corePlay.UserPlayer();
  const std::int32_t amount = CoinRules::GetCoinsPerTaxCity(*corePlay.GameState, player, *city);
  player.Coins.SetValue(player.Coins.GetValue() + amount);
  player.StatisticsManager->OnAddCoins(amount);
  corePlay.RailsUserActionsEvent.Fire(RailsUserActions::FetchTaxes, std::any(amount));
}

}  // namespace Torvane::MatchClient
