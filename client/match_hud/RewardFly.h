#pragma once
// Summon tokens flying into the economy bar's token counter: tokens the player is granted (a
// city's pillage reward, and after the upkeep the tokens the counter still lags behind) fly one
// after another from the middle of the screen, and a unit the player killed sends a glowing
// token from its tile. Each token that lands fires SummonTokenCompleteAction, on which the
// counter counts one up. The match waits for none of it.
// In a raid, sacks of loot the player gains fly the same way from the middle into the loot
// indicator (RaidLootRewardAnimationView); they report nothing.
#include <memory>
#include <string>
#include <vector>

#include "match_hud/HudView.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Vector3.h"
#include "platform_tween/EaseCurve.h"

namespace Torvane::Quarn::Game::MapRender {
class MapDimension;
class CameraNavigation;
}

namespace Torvane::Quarn::Game::Ui {

class EconomyParametersView;

class TokenRewardAnimationView final : public HudView {
 public:
  TokenRewardAnimationView();
  ~TokenRewardAnimationView() override;
  // Set by the screen: the map geometry and the camera a killed unit's tile is projected with.
  MapRender::MapDimension* mapDimension = nullptr;
  MapRender::CameraNavigation* camera = nullptr;
  // Parent of the flying tokens; its centre is where granted tokens start.
  Platform::SceneObject* effectsRoot = nullptr;
  // The token counter the tokens fly into.
  Platform::SceneObject* indicatorObject = nullptr;
  EconomyParametersView* economyParametersView = nullptr;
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

// Holds the template of a token effect; nothing reads it yet.
class TokenRewardEffect final : public Platform::Component {
 public:
  std::string Prefab;
};

class RaidLootRewardAnimationView final : public HudView {
 public:
  RaidLootRewardAnimationView();
  ~RaidLootRewardAnimationView() override;
  // Parent of the flying sacks; its centre is where they start.
  Platform::SceneObject* effectsRoot = nullptr;
  // The loot indicator the sacks fly into.
  Platform::SceneObject* indicatorObject = nullptr;
  float curveFactor = 4;
  float movingTimeFromScreenMiddle = 2;
  // The sacks of a gain whose payload is not a count.
  int numberOfSacks = 3;
  int numberOfJumps = 1;
  float delayBetweenEffects = 0.3f;
  // The ease of the flight; linear unless set.
  Platform::Tweening::EaseCurve easingAnimation;
  float iconSize = 40;
  Platform::Color sackColor{0.87f, 0.62f, 0.25f, 1};
  Platform::Color tieColor{0.55f, 0.4f, 0.2f, 1};

  // Flies `count` sacks from the middle (nothing below 1).
  void ShowSacks(int count);
  int Flying() const;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;

 private:
  Platform::SceneObject& NewSack();
};

}  // namespace Torvane::Quarn::Game::Ui
