#pragma once
#include "match_hud/RewardFly.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/Image.h"

namespace Torvane::Quarn::Game::Ui {

// effectsRoot: the parent of the flying sacks, its centre where they start; indicatorObject:
// the loot indicator the sacks fly into.
#define TORVANE_RAID_LOOT_REWARD_ANIMATION_VIEW_LINKS(L) \
  L(Platform::SceneObject, effectsRoot)                  \
  L(Platform::SceneObject, indicatorObject)
class RaidLootRewardAnimationView final : public HudView {
 public:
  RaidLootRewardAnimationView();
  ~RaidLootRewardAnimationView() override;
  TORVANE_VIEW_LINKS(TORVANE_RAID_LOOT_REWARD_ANIMATION_VIEW_LINKS)
  float curveFactor = 4;
  float movingTimeFromScreenMiddle = 2;
  // The sacks of a gain whose payload is not a count.
  int numberOfSacks = 3;
  int numberOfJumps = 1;
  float delayBetweenEffects = 0.3f;
  // The ease of the flight; linear unless set.
  Platform::Tweening::EaseCurve easingAnimation;
  float iconSize = 40;
  // The picture of a flying sack; none leaves the sack a plain square.
  Platform::UI::SpriteRef sackEffect;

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
