#pragma once
#include "match_hud/Rails.h"

namespace Torvane::Quarn::Game::RailsBar {

// The shared look and life of a rails item (a unit or a city): entrance, done mark, selected
// look, and the exit when the chains are cleared at the end of the player's step.
template <class T>
class RailsAnimationView : public Common::Quarn::Bind::BindableMono<std::shared_ptr<T>> {
 public:
  Platform::UI::Image* icon = nullptr;
  Platform::UI::RectTransform* parentRect = nullptr;
  Platform::UI::CanvasGroup* mainContent = nullptr;
  Platform::UI::CanvasGroup* actionCompleteContainer = nullptr;
  Platform::UI::Label* nameLabel = nullptr;
  // The item's figures (health or coins) and its level, and its tap area.
  Platform::UI::Label* valueLabel = nullptr;
  Platform::UI::Label* level = nullptr;
  Platform::UI::Button* mainButton = nullptr;
  // Opens the unit's or the city's information popup.
  Platform::UI::Button* infoButton = nullptr;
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
