/*
 * Turns the match's events into bursts of flying coin and token icons. OnBind subscribes to four
 * channels; the handlers work out a tile and an amount, and the paths all end in
 * ShowAnimationFromPosition, which starts the animation and reports its progress back on the
 * match's income channel. Handlers may pass an amount of 0, since that last step drops anything
 * below 1. The link to the effects root and the economy bar must be in place for a burst to show.
 */
#include "match_hud/IncomeFly.h"

#include "app/Log.h"
#include "map_scene/MapCommonRenderer.h"
#include "map_scene/CameraNavigation.h"
#include "match_client/PhaseSequencer.h"
#include "match_hud/EconomyParametersView.h"
#include "match_hud/TopBar.h"
#include "match_hud/actions/ActionsBar.h"
#include "model/settings/BuildingAttribute.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitAttribute.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/city/Building.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_ui/Image.h"
#include "ui_toolkit/animation/AnimationHelper.h"

namespace Torvane::Quarn::Game::Ui {

namespace Anim = View::Utils::Animation;
using MatchClient::AnimationIncomeEventType;
using MatchClient::IncomeFromTile;
using MatchClient::MapEventType;
using MatchClient::RailsUserActions;
using MatchClient::UnitsEventType;
using CommonsEntity::CoreGame::Tile;

void GameUiViewAnimationController::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

// Without a match state nothing is subscribed, so the handlers below can count on a state having
// been there at bind.
void GameUiViewAnimationController::OnBind() {
  if (!Live()) return;
  CorePlay& play = Play();
  BindEnumEvent(play.RailsUserActionsEvent, [this](const RailsUserActions& type, const std::any& payload) {
    if (type != RailsUserActions::FetchTaxes) return;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, and it
    // matches the exact type: a payload held as another integer type shows nothing.
    if (const auto* coins = std::any_cast<std::int32_t>(&payload)) ShowTaxAnimation(*coins);
  });
  BindEnumEvent(play.MapEvents, [this](const MapEventType& type, const std::any& payload) { OnMapEvent(type, payload); });
  // This channel also carries the completion events that the bursts themselves fire. Those have an
  // empty payload, so the cast gives null and the handler returns; an arriving icon does not start
  // another burst.
  BindEnumEvent(play.AnimationController->AnimationIncomeEvent, [this](const AnimationIncomeEventType& type, const std::any& payload) {
    const auto* income = std::any_cast<IncomeFromTile>(&payload);
    if (income == nullptr) return;
    if (type == AnimationIncomeEventType::CoinsIncome) ShowCoinsAnimationFromMapPosition(*income);
    if (type == AnimationIncomeEventType::SummonTokensIncome) ShowTokensAnimationFromMapPosition(*income);
  });
  BindEnumEvent(play.UnitEvents, [this](const UnitsEventType& type, const std::shared_ptr<CommonsEntity::CoreGame::Unit>& unit) {
    OnUnitEvent(type, unit);
  });
}

void GameUiViewAnimationController::OnMapEvent(MapEventType type, const std::any& payload) {
  if (type != MapEventType::CreateBuilding) return;
  const auto* building = std::any_cast<std::shared_ptr<CommonsEntity::CoreGame::Building>>(&payload);
  // Buildings of the other players raise the same event; only the user's own pay coins into this
  // bar.
  if (building == nullptr || !*building || (*building)->PlayerId != Play().PlayerId) return;
  const auto& attributes = Play().Settings().Core->BuildingAttributes;
  if (!attributes) return;
  // A building type without an attribute entry counts as 0 coins and shows nothing.
  const auto* attribute = attributes->Find((*building)->TypeBuilding);
  const int coins = attribute != nullptr && *attribute ? (*attribute)->CoinForCreate : 0;
  if (coins > 0) ShowCoinsAnimationFromMapPosition(IncomeFromTile{(*building)->Position, coins});
}

// Follows the unit's owner to the unit levels in the player's start data, then asks the unit
// settings for the attribute at those levels. A gap anywhere in that chain gives 0, which the
// caller passes on and the burst step ignores.
int GameUiViewAnimationController::StolenCoins(const CommonsEntity::CoreGame::Unit& unit) const {
  const auto* owner = Play().GameState->Players.Find(unit.PlayerId);
  const auto& units = Play().Settings().Units;
  if (owner == nullptr || !*owner || !units) return 0;
  const auto& start = (*owner)->PlayerStartData;
  if (!start || !start->UnitsLevels) return 0;
  const auto attribute = units->GetUnitAttribute(unit.OriginType, *start->UnitsLevels);
  // The flag decides, not the number: an ability with a count of 5 but the flag off still gives 0.
  if (!attribute || !attribute->Ability || !attribute->Ability->IsStealCoinsPerKill) return 0;
  return attribute->Ability->CountStealCoinsPerKill;
}

// Two kinds of kill pay here, and the unit means something different in each. For KillUnitInGap it
// is the user's own unit, whose ability sets the amount; for DestroyUnit it is the unit that was
// destroyed, and its owner sets the amount.
void GameUiViewAnimationController::OnUnitEvent(UnitsEventType type, const std::shared_ptr<CommonsEntity::CoreGame::Unit>& unit) {
  if (type == UnitsEventType::KillUnitInGap) {
    if (unit && unit->PlayerId == Play().PlayerId) ShowCoinsAnimationFromMapPosition(IncomeFromTile{unit->Position, StolenCoins(*unit)});
    return;
  }
  if (type != UnitsEventType::DestroyUnit) return;
  if (!unit) {
    // A destroy without its unit carries nothing to show; it is logged and the playback goes on.
    if (Core::Log::Logger() != nullptr) Core::Log::Error("No created unit for token reward effect");
    return;
  }
  const auto& stats = Play().UserPlayer().StatisticsManager;
  if (!stats) return;
  const auto* owner = Play().GameState->Players.Find(unit->PlayerId);
  const bool cityBot = owner != nullptr && *owner && (*owner)->TypePlayer == CommonsEntity::CoreGame::TypePlayerEnum::CityBot;
  // Only units of a CityBot owner carry a bounty. For other owners it is 0, so a match in the loop
  // below shows nothing.
  const int bounty = cityBot ? Play().Settings().Core->CommandCoreParameters->CoinPerKillCityAi : 0;
  // The destroy event does not say who made the kill, so the user's own kill statistics are
  // searched for the unit's id. The kill must already be recorded there when the event arrives, or
  // no coins fly.
  for (const auto& kill : stats->KilledUnits) {
    if (kill && kill->IdUnit == unit->Id) ShowCoinsAnimationFromMapPosition(IncomeFromTile{unit->Position, bounty});
  }
}

// The none tile makes GetCanvasPositionFromTile answer the effects root, so 50 coins of tax become
// a burst of count 50 from there.
void GameUiViewAnimationController::ShowTaxAnimation(int coins) { ShowCoinsAnimationFromMapPosition(IncomeFromTile{Tile::None, coins}); }

void GameUiViewAnimationController::ShowCoinsAnimationFromMapPosition(const IncomeFromTile& income) { ShowAnimationFromPosition(true, income); }

void GameUiViewAnimationController::ShowTokensAnimationFromMapPosition(const IncomeFromTile& income) {
  ShowAnimationFromPosition(false, income);
}

Platform::Vector3 GameUiViewAnimationController::GetCanvasPositionFromTile(int x, int y) const {
  const Platform::Vector3 root = gameUiEffectsRoot != nullptr ? gameUiEffectsRoot->GetTransform().Position() : Platform::Vector3{};
  // The none tile is tested before the projection because it has no place on the map. A screen
  // that has not set the geometry or the camera gets the same fallback, so the gain is still
  // shown.
  if (Tile{x, y} == Tile::None || mapDimension == nullptr || camera == nullptr) return root;
  const auto p = camera->CurrentCamera().WorldToScreenPoint(mapDimension->GetTilePosition(x, y));
  // A tile behind the camera has no point on the screen: its gain starts from the HUD's middle.
  if (p.z <= 0) return root;
  // The depth served only for the test above; it is set to 0 so that the icons do not take the
  // tile's distance from the camera.
  return {p.x, p.y, 0};
}

// Coins and tokens share this path; the flag picks the target, icon, size and both completion
// events, and these must stay paired or the economy bar would count the wrong currency.
void GameUiViewAnimationController::ShowAnimationFromPosition(bool coins, const IncomeFromTile& income) {
  // Leaving here fires no completion event either, so a listener must not wait for the end of a
  // burst whose amount was 0.
  if (income.Count < 1 || gameUiEffectsRoot == nullptr || economyParametersView == nullptr) return;
  Platform::UI::Image* target = coins ? economyParametersView->coinIcon : economyParametersView->summonTokenIcon;
  if (target == nullptr) return;
  const auto& icons = ActionsBar::HudIcons();
  CorePlay* play = Model();
  const auto serial = play->MatchSerial();
  // The match's income channel hears each arrival and the end; a burst still flying when its
  // match is left reports nothing to the next one.
  auto fire = [play, serial](AnimationIncomeEventType type) {
    // The closure holds the match pointer and the serial by value and not the view, so it can
    // still run after the view is gone. If a burst starts at serial 7 and the match is at 8 when
    // an icon lands, nothing is fired.
    return [play, serial, type] {
      if (play->MatchSerial() == serial && play->AnimationController) play->AnimationController->AnimationIncomeEvent.Fire(type, std::any());
    };
  };
  Anim::AnimatedItemSettings item;
  item.parentObject = gameUiEffectsRoot;
  item.icon = coins ? icons.GetCoinIcon() : icons.GetSummonTokenIcon();
  const float size = coins ? coinSize : tokenSize;
  item.size = {size, size};
  item.isRotate = isRotate;
  item.callbackOnFinish = fire(coins ? AnimationIncomeEventType::CoinCompleteAction : AnimationIncomeEventType::SummonTokenCompleteAction);

  // Both ends are read once, at the start of the burst. Moving the camera or the economy bar
  // afterwards does not redirect icons already on their way.
  Anim::AnimatedItemCoordinatesSettings where;
  where.startPosition = GetCanvasPositionFromTile(income.Tile.X, income.Tile.Y);
  where.xAxisDeviationRangeFromStartPosition = xAxisDeviationRange;
  where.yAxisDeviationRangeFromStartPosition = yAxisDeviationRange;
  where.endPosition = target->GetTransform().Position();

  // The per-icon report travels inside the item settings, while the report for the whole burst is
  // the separate last argument.
  View::Utils::AnimationHelper::ShowMultiplyDistributionAnimation(
      item, where, Anim::AnimatedItemAnimationsSettings(income.Count, Anim::RotateSettingsOf(*this), Anim::FlySettingsOf(*this)),
      fire(coins ? AnimationIncomeEventType::CoinsLastAnimationComplete : AnimationIncomeEventType::TokensLastAnimationComplete));
}

// Made and destroyed here, not inline in the header: the hud's record source makes every view,
// and an inline constructor compiled the view's bindable bases and members there.
GameUiViewAnimationController::GameUiViewAnimationController() = default;
GameUiViewAnimationController::~GameUiViewAnimationController() = default;

}  // namespace Torvane::Quarn::Game::Ui
