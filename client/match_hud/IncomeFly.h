#pragma once
// The income bursts of the HUD: when the player earns coins or summon tokens during a turn's
// playback (taxes, a new building's coins, a kill's bounty, a reward shown from a tile), a batch
// of coin or token icons scatters from where the gain happened and flies into the economy bar's
// counter. Each arriving icon is reported on the match's income channel (CoinCompleteAction or
// SummonTokenCompleteAction), and each burst's end once after its last icon
// (CoinsLastAnimationComplete, TokensLastAnimationComplete); the economy bar counts its shown
// coins and tokens by these.
#include <optional>
#include <string>
#include <vector>

#include "match_client/UserInteraction.h"
#include "match_hud/HudView.h"
#include "platform/Vector3.h"
#include "platform_templates/ViewLinks.h"
#include "platform_tween/TweenParams.h"

namespace Torvane::Quarn::Game::MapRender {
class MapDimension;
class CameraNavigation;
}

namespace Torvane::Quarn::Game::Ui {

class EconomyParametersView;

// gameUiEffectsRoot: the parent of the flying icons, where a gain without a tile starts;
// economyParametersView: the economy bar, whose coin and token icons the icons fly into.
#define TORVANE_GAME_UI_VIEW_ANIMATION_CONTROLLER_LINKS(L) \
  L(Platform::SceneObject, gameUiEffectsRoot)              \
  L(EconomyParametersView, economyParametersView)
class GameUiViewAnimationController final : public HudView {
 public:
  GameUiViewAnimationController();
  ~GameUiViewAnimationController() override;
  using Ease = Platform::Tweening::TweenParams;

  TORVANE_VIEW_LINKS(TORVANE_GAME_UI_VIEW_ANIMATION_CONTROLLER_LINKS)
  // Set by the screen: the map geometry and the camera a tile's gain is projected with.
  MapRender::MapDimension* mapDimension = nullptr;
  MapRender::CameraNavigation* camera = nullptr;

  float coinSize = 50, tokenSize = 50;
  bool isRotate = true;
  float angleToRotateValue = 180;
  float timeToRotateFromZeroInSeconds = 0.5f, timeToRotateToZeroInSeconds = 0.5f;
  Ease rotateFromZeroEase, rotateToZeroEase;
  float stepForIntervalBeforeDepartureInSeconds = 0.3f;
  float timeToScaleOnStartInSeconds = 1;
  float timeToMoveFromStartToDepartureInSeconds = 0.1f;
  Ease departureFromStartEase;
  float timeForDepartureInSeconds = 1;
  float beforeFlyToDestinationScaleValue = 1.3f, onFlyToDestinationScaleValue = 0.7f;
  float intervalBeforeStartToEndpointInSeconds = 1;
  Ease flyFromStartToDestinationEase, arriveToDestinationEase;
  int xAxisDeviationRange = 200, yAxisDeviationRange = 200;

  void ShowCoinsAnimationFromMapPosition(const MatchClient::IncomeFromTile& income);
  void ShowTokensAnimationFromMapPosition(const MatchClient::IncomeFromTile& income);
  void ShowTaxAnimation(int coins);
  // Where a gain on the tile starts, in the HUD's space (the effects root for the none tile).
  Platform::Vector3 GetCanvasPositionFromTile(int x, int y) const;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;

 private:
  void ShowAnimationFromPosition(bool coins, const MatchClient::IncomeFromTile& income);
  void OnMapEvent(MatchClient::MapEventType type, const std::any& payload);
  void OnUnitEvent(MatchClient::UnitsEventType type, const std::shared_ptr<CommonsEntity::CoreGame::Unit>& unit);
  // The bounty of a kill by the user's unit (its coin-stealing ability), 0 without one.
  int StolenCoins(const CommonsEntity::CoreGame::Unit& unit) const;
};

}  // namespace Torvane::Quarn::Game::Ui
