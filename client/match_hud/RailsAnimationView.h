#pragma once
#include "match_hud/Rails.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::RailsBar {

// valueLabel, level, mainButton: the item's figures (health or coins), its level and its tap
// area; infoButton opens the unit's or the city's information popup.
#define TORVANE_RAILS_ANIMATION_VIEW_LINKS(L)                                          \
  L(Platform::Templates::Optional<Platform::UI::Image>, icon)                          \
  L(Platform::Templates::Optional<Platform::UI::RectTransform>, parentRect)            \
  L(Platform::Templates::Optional<Platform::UI::CanvasGroup>, mainContent)             \
  L(Platform::Templates::Optional<Platform::UI::CanvasGroup>, actionCompleteContainer) \
  L(Platform::Templates::Optional<Platform::UI::Label>, nameLabel)                     \
  L(Platform::Templates::Optional<Platform::UI::Label>, valueLabel)                    \
  L(Platform::Templates::Optional<Platform::UI::Label>, level)                         \
  L(Platform::Templates::Optional<Platform::UI::Button>, mainButton)                   \
  L(Platform::Templates::Optional<Platform::UI::Button>, infoButton)
// The shared look and life of a rails item (a unit or a city): entrance, done mark, selected
// look, and the exit when the chains are cleared at the end of the player's step.
template <class T>
class RailsAnimationView : public Common::Quarn::Bind::BindableMono<std::shared_ptr<T>> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_RAILS_ANIMATION_VIEW_LINKS)
  Platform::Color activeColor{0.55f, 0.6f, 0.65f, 1};
  float mainWidth = 216;
  float contentTimeMoveDeltaX = 1.4f;
  float contentDistanceMove = 250;
  float contentTimeMove = 1.4f;
  float contentTimeAlpha = 1.4f;
  float contentTimeScaleUp = 0.7f, contentScaleUp = 1.3f, contentTimeScaleDown = 0.7f;
  float completeIconTimeAlpha = 0.9f, completeBgTimeColor = 0.9f;
  // The match the item belongs to (its list sets it before it binds the item).
  CorePlay* corePlay = nullptr;

  virtual bool IsDidAction() const = 0;
  // Checks the acted mark again (an action of this turn plays the done animation once).
  void CheckActionState();
  // The selected or unselected look; a selected item has the bar scroll to it.
  virtual void SetSelected(bool selected);
  bool Selected() const { return selected_; }

 protected:
  void OnBind() override;
  void OnUnbind() override;
  virtual void BindItem() {}
  bool selected_ = false;

 private:
  void ResetActionState();
  void PlayEntrance();
  void PlayExit();
  Platform::Tweening::TweenPtr sequence_;
};

}  // namespace Torvane::Quarn::Game::RailsBar
