#pragma once
// The two presenters of an in-match tip. `TipUIView` is a bubble on the HUD with a question or
// warning mark (or a pointing finger) and an optional short message, sitting on an interface
// element it follows every frame, or put once at a map tile. `TipView` is a mark standing at a
// point of the map, touched through the map's camera. A tap on either opens the tip's popup (a
// tip without a description opens none); when that popup closes the tip is done with: its
// callback runs and the view hides. Selecting the tip's target (its unit, city or tile) moves
// the tip to its second step once: the callback runs and the mark shrinks and grows back.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match_client/Tips.h"
#include "match_hud/HudView.h"
#include "platform/Vector3.h"
#include "platform_templates/ViewLinks.h"
#include "platform_tween/Tween.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"

namespace Torvane::Quarn::Game::Ui::Tutorial {

using TipPtr = std::shared_ptr<MatchClient::Tip>;
using Tile = CommonsEntity::CoreGame::Tile;

// containerPosition: the bubble's positioned and scaled container; tipSpriteRenderer: the mark,
// whose glyph is the question or the warning sign.
#define TORVANE_TIP_UI_VIEW_LINKS(L)                                       \
  L(Platform::Templates::Optional<Platform::SceneObject>, blockerTouch)    \
  L(Platform::UI::Button, btnTip)                                          \
  L(Platform::UI::RectTransform, containerPosition)                        \
  L(Platform::UI::Label, tipSpriteRenderer)                                \
  L(Platform::SceneObject, fingerSpriteRenderer)                           \
  L(Platform::UI::Button, questionButton)                                  \
  L(Platform::UI::RectTransform, bubbleMessageContainer)                   \
  L(Platform::UI::Label, bubbleMessageText)
class TipUIView final : public HudView {
 public:
  TORVANE_VIEW_LINKS(TORVANE_TIP_UI_VIEW_LINKS)
  std::string spriteQuestion = "?";
  std::string spriteWarning = "!";
  float timeShow = 0.4f;
  float timeHide = 0.4f;
  float timeShowSecondBubble = 0.2f;
  float timeHideBeforeSecondBubble = 0.2f;

  // A bubble at a tile; `shift` is kept, the bubble is not moved by it.
  void Show(const TipPtr& tip, const Tile& anchor, const Platform::Vector3& shift, std::function<void()> callback);
  // A bubble that follows an interface element.
  void Show(const TipPtr& tip, Platform::UI::RectTransform& anchor, std::function<void()> callback);
  void Hide();
  void ClearAnimation();
  void TouchTip();
  // The tip's second step; `selectTarget` also selects its unit, city or tile.
  void NextStep(bool selectTarget = false);

  const TipPtr& CurrentTip() const { return tip_; }
  int IndexTip() const { return indexTip_; }
  bool Animating() const { return animationShow_ && animationShow_->IsActive(); }
  void Update() override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void ShowBubbleMessage();
  void OnSelected(const MatchClient::Tip& tip, bool matches);

  TipPtr tip_;
  std::function<void()> touchCallback_;
  Platform::UI::RectTransform* mainAnchor_ = nullptr;
  Tile tileAnchor_{Tile::None};
  Platform::Vector3 shiftByTile_{0, 0, 0};
  Platform::Tweening::TweenPtr animationShow_;
  int indexTip_ = 0;
  bool awaitingPopup_ = false;
};

// collider: the touchable part (a touch whose ray from the map's camera passes within
// `colliderRadius` of it hits the tip); spriteRenderer: the mark that grows and shrinks, its
// glyph (spriteLabel) the question or the warning sign.
#define TORVANE_TIP_VIEW_LINKS(L)          \
  L(Platform::SceneObject, collider)       \
  L(Platform::SceneObject, spriteRenderer) \
  L(Platform::UI::Label, spriteLabel)
class TipView final : public HudView {
 public:
  TORVANE_VIEW_LINKS(TORVANE_TIP_VIEW_LINKS)
  float colliderRadius = 1.5f;
  std::string spriteQuestion = "?";
  std::string spriteWarning = "!";
  float timeShow = 0.4f;
  float timeHide = 0.4f;
  float timeShowSecondBubble = 0.2f;
  float timeHideBeforeSecondBubble = 0.2f;

  void Show(const Platform::Vector3& worldPosition, const TipPtr& tip, std::function<void()> callback);
  void Hide();
  void ClearAnimation();
  void NextStep(bool selectTarget = false);
  // Whether a pointer at `screen` touches the tip.
  bool IsTouchTip(Platform::Vector2 screen) const;

  const TipPtr& CurrentTip() const { return tip_; }
  int IndexTip() const { return indexTip_; }
  bool Animating() const { return animationShow_ && animationShow_->IsActive(); }
  void Update() override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  TipPtr tip_;
  std::function<void()> touchCallback_;
  Platform::Tweening::TweenPtr animationShow_;
  int indexTip_ = 0;
  bool awaitingPopup_ = false;
};

// Whether a tip points at this selection: a unit tip at the unit (same id), a city tip at the
// city, a tile tip at the tile.
bool TipTargets(const MatchClient::Tip& tip, const std::shared_ptr<CommonsEntity::CoreGame::Unit>& unit);
bool TipTargets(const MatchClient::Tip& tip, const std::shared_ptr<CommonsEntity::CoreGame::City>& city);
bool TipTargets(const MatchClient::Tip& tip, const Tile& tile);

}  // namespace Torvane::Quarn::Game::Ui::Tutorial
