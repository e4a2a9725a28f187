#pragma once
// The views through which the scripted battle tutorial talks to the player during a match, all
// on the Tutorial layer: the overlay root with its task notification and pointing finger, the
// message dialogue (typed out, paged by its button), the speech-bubble tips and action tips
// pointing at a tile or an interface element, the one-off deviant message and the task list with
// check marks. They show what the running step asks for and send the player's taps back on the
// controller's ScenarioEvents. Main thread only. Each view has a header of its own; this one holds
// what they share: their context and the dialogues' scale-in.
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/ObsList.h"
#include "platform/Transform.h"
#include "platform_templates/ViewLinks.h"
#include "platform_tween/Ease.h"
#include "platform_tween/Tween.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"
#include "tutorial/ScenarioController.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::MatchClient {
class CorePlay;
}
namespace Torvane::Quarn::Game::MapRender {
class MapDimension;
}

namespace Torvane::Quarn::View::Toast {

namespace Sc = Project::Scripts::Torvane::Core::CorePlay::Scenario;
using ScenarioPtr = std::shared_ptr<Sc::Scenario>;
using StepPtr = Sc::StepSettingsPtr;

// What the tutorial views reach beyond their model: the controller (its channels, its views
// and match) and the map's geometry for tile targets. Set by whoever runs the battle tutorial;
// without a controller the views bind and show nothing.
struct TutorialViewContext {
  Sc::ScenarioController* controller = nullptr;
  const Quarn::Game::MapRender::MapDimension* map = nullptr;
  static TutorialViewContext& Current();
};

// The base of the tutorial's dialogues: when bound the start step runs, then the main container
// hides and, one main-thread pass later and after `timeDelayShow` seconds, scales in from 0 to 1
// over `timeShow` seconds. Unbinding drops a scale-in pending or running.
template <class T>
class TutorialPopupBase : public Common::Quarn::Bind::BindableMono<T> {
 public:
  Platform::Transform* mainContainer = nullptr;
  float timeShow = 0.2f;
  float timeDelayShow = 0;
  Platform::Tweening::Ease easingShow = Platform::Tweening::Ease::InOutQuad;

  bool Appearing() const { return alive_ != nullptr; }

 protected:
  virtual void OnStartBind() {}
  void OnBind() final;
  void OnUnbind() override;

 private:
  void StartScaleIn();
  std::shared_ptr<bool> alive_;
  std::shared_ptr<void> task_;
  Platform::Tweening::TweenPtr tween_;
};

}  // namespace Torvane::Quarn::View::Toast
