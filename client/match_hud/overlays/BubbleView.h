#pragma once
#include "match_hud/overlays/BubbleViews.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui {

// The links both bubbles have; each bubble lists its own beside its class.
#define TORVANE_BUBBLE_VIEW_LINKS(L)    \
  L(Platform::UI::Label, labelMessage)  \
  L(Platform::SceneObject, labelHolder)

// What the two bubbles share: the grow, rise, stay and shrink, the timer that ends them, and
// the placement every frame.
template <class M>
class BubbleView : public Common::Quarn::Bind::BindableMono<std::shared_ptr<M>> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_BUBBLE_VIEW_LINKS)
  float durationShow = 1;
  float shiftyY = 1;
  float durationScale = 0.3f;
  float durationMove = 1;

  void Update() override;
  // The bubble's screen point now; none without a camera.
  virtual std::optional<Platform::Vector2> Where() const = 0;

 protected:
  void StartBubble();
  void StopBubble();

 private:
  void End();
  Platform::Tweening::TweenPtr sequence_, timer_;
};

}  // namespace Torvane::Quarn::Game::Ui
