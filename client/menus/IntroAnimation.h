#pragma once
// The intro's moving backdrop: an animator that plays a controller given in the template's data,
// and the layers it slides. While the animator plays the named state, each layer stands at its
// resting place moved left by its own speed times the time the state has played, so the far
// layers creep and the near ones sweep past; when the state is left the layers stop where they
// are. The animator's object also carries the parallax view that ends the intro when the state
// is left.
#include <string>
#include <vector>

#include "match_hud/overlays/IntroParallax.h"
#include "menus/MenuRecord.h"
#include "platform/Component.h"
#include "platform/Vector2.h"
#include "platform_anim/Animator.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/RectTransform.h"

namespace Torvane::Quarn::View::Menus {

#define TORVANE_INTRO_PARALLAX_LAYERS_LINKS(L)   \
  L(Platform::Animation::Animator, animator)     \
  L(Platform::Templates::ListOf<Platform::UI::RectTransform>, layers)
class IntroParallaxLayers final : public Platform::Component {
 public:
  TORVANE_VIEW_LINKS(TORVANE_INTRO_PARALLAX_LAYERS_LINKS)
  // The state during which the layers move.
  std::string state = "Parallax";
  // Pixels a second, one per layer (a missing one: the layer stands still).
  std::vector<float> speeds;

  void Start() override;
  void LateUpdate() override;

 private:
  std::vector<Platform::Vector2> rest_;
};

}  // namespace Torvane::Quarn::View::Menus

namespace Torvane::Quarn::View::Menus::Data {

// An animator playing the controller written in `Controller` (the controller's data form).
class AnimatorData : public T::ComponentRecord<AnimatorData, Platform::Animation::Animator> {
 public:
  std::string Controller;
  float Speed = 1;
  void Apply(Platform::Animation::Animator& animator) const;
  template <class V>
  static void Reflect(V& v) {
    v.Field("Controller", &AnimatorData::Controller);
    v.Field("Speed", &AnimatorData::Speed);
  }
};
TORVANE_RECORD(AnimatorData, T::ComponentData, "Torvane.Quarn.View.Menus.AnimatorData", "Torvane.Client");

class IntroParallaxLayersData : public T::ComponentRecord<IntroParallaxLayersData, IntroParallaxLayers> {
 public:
  TORVANE_RECORD_LINKS(IntroParallaxLayersData, TORVANE_INTRO_PARALLAX_LAYERS_LINKS)
  std::string state = "Parallax";
  std::vector<float> speeds;
  void Apply(IntroParallaxLayers& c) const {
    c.state = state;
    c.speeds = speeds;
  }
  void Connect(IntroParallaxLayers& c, const T::TemplateLinks& l) const { ConnectLinks(c, l); }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    v.Field("state", &IntroParallaxLayersData::state);
    v.Field("speeds", &IntroParallaxLayersData::speeds);
  }
};
TORVANE_RECORD(IntroParallaxLayersData, T::ComponentData, "Torvane.Quarn.View.Menus.IntroParallaxLayersData", "Torvane.Client");

// The parallax view with its links: the animator beside it and the intro screen's controller.
#define TORVANE_INTRO_PARALLAX_VIEW_LINKS(L) \
  L(Platform::Animation::Animator, animator) \
  L(Game::Ui::IIntroController, introController)
class IntroParallaxViewData : public T::ComponentRecord<IntroParallaxViewData, Game::Ui::IntroParallaxView> {
 public:
  TORVANE_RECORD_LINKS(IntroParallaxViewData, TORVANE_INTRO_PARALLAX_VIEW_LINKS)
  void Connect(Game::Ui::IntroParallaxView& c, const T::TemplateLinks& l) const { ConnectLinks(c, l); }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
  }
};
TORVANE_RECORD(IntroParallaxViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.IntroParallaxViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menus::Data
