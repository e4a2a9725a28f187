#pragma once
#include "match_hud/tech/TechTree.h"
#include "match_hud/Rails.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::RailsBar {
class RailsSkipUnitButton;
}  // namespace Torvane::Quarn::Game::RailsBar

namespace Torvane::Quarn::Game::Ui {

// The HUD's only research button: opens the tree (clearing the selection and the inspiration
// notification), slides out to the left when the planning phase ends (the rails' end of
// planning, the user's own "round ended" status, a state other than planning) and back when
// planning begins. The slide's time and distance are the skip button's. A raid match offers no
// research: the button stays hidden and takes no taps. The dot tells that an inspiration can be
// bought. animationTarget: what slides (none: nothing moves); configsRoot: that skip button
// (none: one second and 200 units); notification: the dot (none: no dot).
#define TORVANE_TECH_TREE_BUTTON_VIEW_LINKS(L)                                   \
  L(Platform::UI::Button, mainButton)                                            \
  L(Platform::Templates::Optional<Platform::Transform>, animationTarget)         \
  L(Platform::Templates::Optional<RailsBar::RailsSkipUnitButton>, configsRoot)   \
  L(Platform::Templates::Optional<Platform::SceneObject>, notification)
class TechTreeButtonView final : public HudView {
 public:
  TORVANE_VIEW_LINKS(TORVANE_TECH_TREE_BUTTON_VIEW_LINKS)
  RailsBar::ElementSlide slide;

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  float Distance() const { return configsRoot != nullptr ? configsRoot->TransitionDistance : 200; }
  float Time() const { return configsRoot != nullptr ? configsRoot->TransitionTime : 1; }
  float restX_ = 0;  // where the button rests when shown
};

}  // namespace Torvane::Quarn::Game::Ui
