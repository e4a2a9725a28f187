#pragma once
// A client process whose local player is a scripted chooser acting through the client's offers
// (the selection, the reachable tiles, the unit menu's actions, the city menu's validated
// actions, the rails bar's skip and the gap targeting), never by building intents, with
// stand-ins for what is still to come: the playback of each action phase at once (what the
// gap's shots and battles did to the user's units is taken from the authority's copy the round
// result carries), the rails bar's clearing and the map's shot animations. The client's copy
// follows the authority through the round results alone.

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "MatchFakes.h"
#include "MatchStates.h"
#include "SceneAnswers.h"
#include "StandIns.h"
#include "ai/CalculateAI.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "match_client/ActionHandler.h"
#include "match_client/ActionsBarController.h"
#include "match_client/CityMenuController.h"
#include "match_client/EndOfGame.h"
#include "match_client/GapTargeting.h"
#include "match_client/InProcessCorePlayController.h"
#include "match_client/RailsChains.h"
#include "match_client/ReachableTiles.h"
#include "match_client/Selection.h"
#include "match_client/UserInteraction.h"
#include "match_client/UserPlayerSyncer.h"
#include "model/intents/IntentContainer.h"
#include "model/intents/items/MoveIntent.h"
#include "model/phase_events/ResultPhaseData.h"
#include "model/phase_events/items/PlayerResultGamePhaseEvent.h"
#include "model/phase_events/items/SeenTilesContentsPhaseEvent.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitExt.h"
#include "rules/cities/ActionBlockReasonCityLevelUp.h"
#include "rules/cities/CityLevelUpRules.h"
#include "rules/technologies/ActionBlockReasonResearchTechnology.h"
#include "rules/technologies/InspirationBlockReason.h"
#include "rules/technologies/InspirationRules.h"
#include "rules/technologies/ResearchTechnologyRules.h"
#include "rules/tiles/ActionBlockReason.h"
#include "rules/tiles/TileActionFactory.h"
#include "rules/tiles/UserAction.h"
#include "rules/units/ActionBlockReasonCreateUnit.h"
#include "rules/units/CityActionFactory.h"
#include "rules/units/CreateUnitAction.h"
#include "turn_engine/controller/CoreGameController.h"


namespace Torvane::CoreGameLogic::CoreRules::Cities {}
namespace Torvane::CoreGameLogic::CoreRules::Inspiration {}

namespace MatchClientTests {
namespace Choosing {

using namespace Torvane::CommonsEntity::CoreGame;
using namespace Torvane::CoreGameLogic::CoreRules;
using Torvane::CommonsEntity::PhaseEvents::Items::PlayerResultGamePhaseEvent;
using CoreGameEnums::TechnologyEnum;
using Torvane::CommonsEntity::Intents::IntentEnum;
using CoreGameEnums::UnitTypeEnum;

// One refusal as the transport reported it.
struct Refusal {
  std::int32_t Type;
  std::string Reason;
};

class ChooserProcess {
 public:
  Services services;
  CorePlay play{services.Wiring()};
  ClientScreens screens{play, services};
  SceneAnswers scene;
  std::vector<Refusal> refused;
  std::map<IntentEnum, int> offered;  // intents sent, by kind
  // Also sends, at the first planning phase, one move the client did not offer.
  bool Sabotage = false;
  // The cities' recruits and developments are taken from the city menu's and the actions bar's
  // lists (their entries without a reason), the units' special actions from the actions bar.
  bool ThroughMenus = false;
  // What the menus offered without a reason, by list.
  std::map<std::string, int> menuOffers;
  std::shared_ptr<ServerGameState> authority;
  std::mt19937 pick;
  std::map<::Common::Guid, std::string> described;  // each intent sent, by id

  // The rivals are the bots of the AI when set.
  bool Bots = false;

  // `answerDelay` above 0: the map scene's answers come after up to that many frames, shuffled.
  explicit ChooserProcess(std::uint32_t seed, int answerDelay = 0)
      : scene(play, services.Frames, seed, answerDelay), pick(seed) {
    screens.Bind();
    play.State.AddListener([this](auto&, const CorePlayState& state, const CorePlayState&) { OnState(state); });
  }

  void Start(const MatchStateOptions& options) {
    auto server = MatchState(options);
    if (ThroughMenus) GiveDecks(*server->Players.At(LocalPlayer()));
    play.StartOfflineGame(server, LocalPlayer(), [this](auto state) {
      authority = state;
      InProcessCorePlayController::Options options;
      if (Bots) options.Engine.AI = std::make_shared<Torvane::CoreGameLogic::AILogic::CalculateAI>();
      auto transport = std::make_shared<InProcessCorePlayController>(state, LocalPlayer(), services.Frames, options);
      transport->GetNotValidIntentResponse().AddListener(
          [this](const OnNotValidIntentResponse& r) { refused.push_back({r.TypeIntent, r.Data + " " + described[r.IdIntent]}); });
      return transport;
    });
    binds_.Clear();
    binds_.Add(play.Interaction->Events, [this](const std::shared_ptr<Torvane::CommonsEntity::Intents::IIntent>& i) {
      ++offered[i->GetType()];
      described[i->Id] = i->ToString();
    });
    binds_.Add(play.AnimationController->AnimationStartEvent, [this](const AnimationsEventType& type) {
      if (type != AnimationsEventType::ClearRails) return;
      play.RunNextFrame([this] {
        play.RailsChains->RailsAnimationState.Set(RailsAnimationStateEnum::StartClearChainSpace);
        play.RailsChains->RailsAnimationState.Set(RailsAnimationStateEnum::StopClearChainSpace);
      });
    });
    binds_.Add(play.Selection->SelectedUnit, [this](auto&, const std::shared_ptr<Unit>& unit, const auto&) {
      if (play.State.Get() == CorePlayState::GapPhase && !UnitExt::IsNull(unit)) play.RunNextFrame([this, unit] { Shoot(unit); });
    });
  }
  InProcessCorePlayController& Transport() { return static_cast<InProcessCorePlayController&>(*play.CoreController); }

  bool PlayToTheEnd(int maxFrames = 20000) {
    for (int frame = 0; frame < maxFrames; ++frame) {
      services.Frames.NextFrame();
      services.Scheduler.Advance(0.1f);
      if (play.Finished.Get()) return true;
      if (services.Frames.Queued() == 0 && services.Scheduler.Pending() == 0 && Transport().Started()) {
        Transport().PassPhaseDeadline();
      }
    }
    return false;
  }
  void Quit() {
    binds_.Clear();
    play.QuitGame();
  }

 private:
  void OnState(CorePlayState state) {
    switch (state) {
      case CorePlayState::PlaningPhase:
        play.RunNextFrame([this] { Plan(); });
        break;
      default:
        break;
    }
  }

  template <class T>
  const T& OneOf(const std::vector<T>& items) {
    return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(pick)];
  }

  void Plan() {
    if (play.State.Get() != CorePlayState::PlaningPhase) return;
    auto& selection = *play.Selection;
    auto& act = *play.Interaction;
    // The units, in the rails bar's order.
    const std::vector<std::shared_ptr<Unit>> units(play.RailsChains->PlaningChain.begin(), play.RailsChains->PlaningChain.end());
    for (const auto& unit : units) {
      selection.SelectUnit(unit);
      auto allowed = UnitAvailableAction(play).CalculationAvailableAction(unit);
      if (ThroughMenus) allowed = FromBar(play.ActionsBar->GetUnitAllowedActions(unit));
      if (allowed.CaptureCity) {
        act.CaptureCity();
      } else if (allowed.ExploreRuins) {
        act.ExploreRuins();
      } else if (allowed.DestroyBuilding) {
        act.DestroyBuilding();
      } else if (allowed.DestroyCity) {
        act.DestroyCity();
      } else if (const auto& moves = play.AvailableTiles->SelectedUnitAvailableMoveTiles; moves.Count() > 0 && pick() % 4 != 0) {
        const std::vector<Tile> targets(moves.begin(), moves.end());
        const Tile target = OneOf(targets);
        if (play.AvailableTiles->SelectedUnitAvailableTeleportTiles.Contains(target)) {
          act.TeleportUnit(unit, target);
        } else {
          act.MoveUnit(unit, target);
        }
      } else if (allowed.RestButton) {
        act.RestUnit();
      }
      selection.DeSelectAll();
    }
    // The cities: a recruit, one developing action on their land, the research of the tech tree.
    auto& player = play.UserPlayer();
    const std::vector<std::shared_ptr<City>> cities(play.RailsChains->CitiesChain.begin(), play.RailsChains->CitiesChain.end());
    for (const auto& city : cities) {
      selection.SelectCity(city);
      if (ThroughMenus) {
        PlanCityThroughMenus(city);
        continue;
      }
      // A level-up reward the city menu offers.
      while (city->UnReceivedRewardOnLevels.Count() > 0) {
        const std::int32_t level = city->UnReceivedRewardOnLevels[0];
        std::vector<Torvane::CommonsEntity::GameSettings::Core::RewardCity> rewards;
        for (const auto& reward : Cities::CityLevelUpRules::GetLevelUpReward(play.Settings(), level)) {
          Cities::ActionBlockReasonCityLevelUp reason{};
          if (Cities::CityLevelUpRules::IsValidApplyReward(*play.GameState, play.PlayerId, city->Id(), level, reward.Type, reason)) {
            rewards.push_back(reward);
          }
        }
        if (rewards.empty()) break;
        act.SelectLevelUpReward(city, level, OneOf(rewards));
      }
      std::vector<UnitTypeEnum> kinds;
      for (const auto& action : CityActionFactory::GetCreateUnitActions(*play.GameState, *city, play.PlayerId)) {
        ActionBlockReasonCreateUnit reason{};
        if (CityActionFactory::IsCreateUnitActionAvailable(*action, *play.GameState, play.PlayerId, *city, std::nullopt, reason)) {
          kinds.push_back(action->UnitTypeEnum);
        }
      }
      if (!kinds.empty() && pick() % 2 == 0) act.CreateUnit(OneOf(kinds));
      std::vector<Tile> land(city->Territory.begin(), city->Territory.end());
      std::shuffle(land.begin(), land.end(), pick);
      for (const Tile& tile : land) {
        const auto actions = TileActionFactory::GetAvailableActionsOnTile(*play.GameState, play.PlayerId, tile);
        if (actions.empty()) continue;
        if (!Develop(*OneOf(actions))) continue;
        break;
      }
    }
    selection.DeSelectAll();
    std::vector<TechnologyEnum> researchable;
    if (const auto& list = play.Settings().Core->TechnologySettingsList) {
      for (const auto& [technology, row] : *list) {
        Technology::ActionBlockReasonResearchTechnology reason{};
        if (Technology::ResearchTechnologyRules::Validate(*play.GameState, player, technology, reason)) researchable.push_back(technology);
      }
    }
    if (!researchable.empty() && pick() % 2 == 0) {
      const TechnologyEnum technology = OneOf(researchable);
      Technology::ResearchTechnologyRules::ResearchTechnology(*play.GameState, player, technology);
      act.ResearchTechnology(technology);
    }
    if (Sabotage && !units.empty()) {
      Sabotage = false;
      auto bogus = std::make_shared<Torvane::CommonsEntity::Intents::Items::MoveIntent>();
      bogus->UnitId = units.front()->Id;
      bogus->Target = Tile(0, 0);
      bogus->PlayerId = play.PlayerId;
      Torvane::CommonsEntity::Intents::IntentContainer container;
      container.Intent = bogus;
      play.CoreController->SendIntent(container);
    }
    Inspiration::InspirationBlockReason inspiration{};
    if (Inspiration::InspirationRules::Validate(*play.GameState, play.PlayerId, inspiration) &&
        Inspiration::InspirationRules::IsAvailableTechnologyPresent(*play.GameState, player)) {
      act.GetInspiration();
    }
    // The rails bar's skip: the idle units rest, then the step ends.
    play.RailsChains->SkipAllAction();
  }

  // A deck of four common kinds, two champions and two opened ships.
  static void GiveDecks(Player& player) {
    using Cell = Torvane::CommonsEntity::MetaGame::Enums::DeckCellType;
    auto& start = *player.PlayerStartData;
    start.DeckUnits.Set(Cell::LightUnits, UnitTypeEnum::Warrior);
    start.DeckUnits.Set(Cell::RangedUnits, UnitTypeEnum::Archer);
    start.DeckUnits.Set(Cell::HeavyUnits, UnitTypeEnum::Spearman);
    start.DeckUnits.Set(Cell::SiegeUnits, UnitTypeEnum::Catapult);
    start.ChampionsDeck = std::make_shared<Torvane::CommonsEntity::MetaGame::MetaChampionsDeck>();
    start.ChampionsDeck->Deck = {UnitTypeEnum::Devy, UnitTypeEnum::Cesar};
    start.OpenedUnits = {UnitTypeEnum::ArrowShip, UnitTypeEnum::Boat};
  }

  static UnitAvailableAction::Allowed FromBar(const std::vector<UnitAllowedActionType>& actions) {
    UnitAvailableAction::Allowed a;
    for (const auto t : actions) {
      a.CaptureCity |= t == UnitAllowedActionType::CaptureCity;
      a.DestroyBuilding |= t == UnitAllowedActionType::DestroyBuilding;
      a.ExploreRuins |= t == UnitAllowedActionType::ExploreRuins;
      a.DestroyCity |= t == UnitAllowedActionType::DestroyCity;
      a.RestButton |= t == UnitAllowedActionType::Rest;
    }
    return a;
  }

  // A recruit from the city menu's deploy or summon list or the actions bar's city items, and a
  // development from the city menu's develop list or the actions bar's items of one tile.
  void PlanCityThroughMenus(const std::shared_ptr<City>& city) {
    auto& act = *play.Interaction;
    auto& menu = *play.CityMenu;
    menu.Update();
    std::vector<UnitCreateAction> recruits;
    const auto free = [&](const std::vector<UnitCreateAction>& list, const char* name) {
      for (const auto& a : list) {
        if (a.BlockReasonCreateUnit != ActionBlockReasonCreateUnit::None) continue;
        recruits.push_back(a);
        ++menuOffers[name];
      }
    };
    free(menu.GetDisplayingCommonUnitsCreateActions(), "deploy");
    free(menu.GetDisplayingChampionsCreateActions(), "summon");
    free(play.ActionsBar->GetCityActions(*city), "bar city");
    if (!recruits.empty() && pick() % 2 == 0) {
      const auto& r = OneOf(recruits);
      act.CreateUnit(r.Type, r.BuildingId);
      // The menu closes after an order; opened again, it offers what is left.
      play.Selection->SelectCity(city);
      menu.Update();
    }
    std::vector<std::shared_ptr<TileAction>> developments;
    for (const auto& a : menu.GetTileActions()) {
      if (a.ActionBlockReason != ActionBlockReason::None) continue;
      developments.push_back(a.TileAction);
      ++menuOffers["develop"];
    }
    std::vector<Tile> land(city->Territory.begin(), city->Territory.end());
    if (!land.empty()) {
      for (const auto& a : play.ActionsBar->GetTileActions(OneOf(land))) {
        if (a.ActionBlockReason != ActionBlockReason::None) continue;
        developments.push_back(a.TileAction);
        ++menuOffers["bar tile"];
      }
    }
    if (developments.empty()) return;
    Develop(*OneOf(developments));
  }

  // Orders the development through the player's actions; false for a kind it cannot order.
  bool Develop(const TileAction& action) {
    auto& act = *play.Interaction;
    if (const auto* build = action.As<TileBuildAction>()) {
      act.CreateBuilding(*build);
    } else if (const auto* harvest = action.As<TileResourceGatheringAction>()) {
      act.HarvestResources(*harvest);
    } else if (const auto* road = action.As<TileRoadAction>()) {
      act.CreateRoad(*road);
    } else if (const auto* terraform = action.As<TileTerraformingAction>()) {
      act.TerraformTile(*terraform);
    } else if (const auto* disassemble = action.As<DisassembleBuildingAction>()) {
      act.DisassembleBuilding(*disassemble);
    } else {
      return false;
    }
    return true;
  }

  // The gap targeting offered the unit: shoot at one of its targets and let the map announce the
  // shot (a unit that swung on selection has its swing announced).
  void Shoot(const std::shared_ptr<Unit>& unit) {
    if (play.State.Get() != CorePlayState::GapPhase || play.Selection->SelectedUnit.Get() != unit) return;
    const auto& targets = play.AvailableTiles->SelectedUnitAvailableRangeTiles;
    if (targets.Count() > 0) {
      const std::vector<Tile> tiles(targets.begin(), targets.end());
      play.Interaction->RangeAttack(unit, OneOf(tiles));
      play.UnitEvents.Fire(UnitsEventType::RangeAttack, unit);
    } else {
      play.UnitEvents.Fire(UnitsEventType::WildSwing, unit);
    }
  }


  Subscriptions binds_;
};

}  // namespace Choosing
using Choosing::ChooserProcess;

}  // namespace MatchClientTests
