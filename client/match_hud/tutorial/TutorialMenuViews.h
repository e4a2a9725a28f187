#pragma once
// The menu tutorial's overlay on the Tutorial layer: a tint darkening the whole screen, framed
// cut-outs around the current stage's interface elements, the pointing finger at the first of
// them and the stage's message dialogue. Main thread only. Each view has a header of its own;
// this one holds what they share: their context.
#include <memory>
#include <string>
#include <vector>

#include "platform/Rect.h"
#include "platform/Transform.h"
#include "platform_templates/ViewLinks.h"
#include "platform_tween/Tween.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/RaycastFilter.h"
#include "platform_ui/RectTransform.h"
#include "tutorial/MenuTutorial.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Core {
class ThreadsApi;
}
namespace Torvane::Core::View {
class IViews;
}
namespace Common::Quarn::Api::L10n {
class LocaleApi;
}

namespace Torvane::Quarn::View::Toast {

namespace Tu = Core::Tutorial;
using TutorialFlowPtr = std::shared_ptr<Tu::ITutorialFlow>;
using MessageDialogPtr = std::shared_ptr<Tu::TutorialMessageDialog>;

// What the menu tutorial's views reach beyond their model, set by whoever runs the menu
// tutorial: its adapter, the navigation facade, the next-frame queue and the texts. Without an
// adapter or a facade the views bind and show nothing; without a queue the overlay lays itself
// out at once; without texts a key shows itself.
struct MenuTutorialContext {
  Tu::TutorialAdapter* adapter = nullptr;
  Core::View::IViews* views = nullptr;
  Core::ThreadsApi* threads = nullptr;
  const Common::Quarn::Api::L10n::LocaleApi* locale = nullptr;
  static MenuTutorialContext& Current();
};

}  // namespace Torvane::Quarn::View::Toast
