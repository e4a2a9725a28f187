#include "ui_toolkit/generic/LoadingScreenView.h"

#include "ui_toolkit/generic/GenericViews.h"
#include "platform/Engine.h"
#include "platform_ui/Image.h"
#include "ui_toolkit/view/MenuGameMode.h"

namespace Common::Quarn::Generic {
using Torvane::Core::View::Views;

void LoadingScreenView::Update() {
  if (Spinner == nullptr) return;
  auto& t = Spinner->GetTransform();
  t.SetLocalEulerAngles({0, 0, t.LocalEulerAngles().z - TurnSpeed * Host().UnscaledDeltaTime()});
}

ViewModel LoadingScreenView::SampleModel() const {
  // The screen needs no facade to draw; a facade stands in when there is none.
  static Views stand_in;
  return Views::Current() != nullptr ? Views::Current()->SelfModel() : stand_in.SelfModel();
}

}  // namespace Common::Quarn::Generic
