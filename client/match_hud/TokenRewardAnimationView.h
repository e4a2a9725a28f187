#pragma once
#include "match_hud/RewardFly.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui {
class EconomyParametersView;
}  // namespace Torvane::Quarn::Game::Ui

namespace Torvane::Quarn::Game::Ui {

// effectsRoot: the parent of the flying tokens, its centre where granted tokens start;
// indicatorObject: the token counter the tokens fly into.
#define TORVANE_TOKEN_REWARD_ANIMATION_VIEW_LINKS(L) \
  L(Platform::SceneObject, effectsRoot)              \
  L(Platform::SceneObject, indicatorObject)          \
  L(EconomyParametersView, economyParametersView)
class TokenRewardAnimationView final : public HudView {
 public:
  TokenRewardAnimationView();
  ~TokenRewardAnimationView() override;
  // Set by the screen: the map geometry and the camera a killed unit's tile is projected with.
  MapRender::MapDimension* mapDimension = nullptr;
  MapRender::CameraNavigation* camera = nullptr;
  TORVANE_VIEW_LINKS(TORVANE_TOKEN_REWARD_ANIMATION_VIEW_LINKS)
  float curveFactor = 4;
  float movingToIndicatorTimeFromUnit = 4;
  float movingTimeFromScreenMiddle = 2;
  float delayBetweenSummonEffects = 0.3f;
  float iconSize = 40;
  // The tint of a kill's glowing token.
  Platform::Color glowColor{1, 0.92f, 0.6f, 1};

  // Flies `count` granted tokens from the middle (nothing below 1).
  void ShowGrantedTokens(int count);
  // The tokens flying now.
  int Flying() const;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;

 private:
  void ShowKillReward(const CommonsEntity::CoreGame::Unit& unit);
  Platform::SceneObject& NewToken(float scale, const Platform::Color& tint);
  void Fly(Platform::SceneObject& token, float delay, float time);
};

}  // namespace Torvane::Quarn::Game::Ui
