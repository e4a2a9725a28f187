/*
 * Serves a view from its template when the template file is found and otherwise creates a
 * placeholder object. GetView decides by the file lookup, ReleaseView by the view's runtime type,
 * so placeholders never reach the inner provider.
 */
#include "game/StandInViews.h"

#include <string>

#include "app/Log.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "ui_toolkit/view/StandInView.h"

namespace Torvane::Apps::Game {

using Common::Quarn::View::StandInView;

// The lookup runs on every call; no result is kept here.
bool StandInViewProvider::IsStandIn(ViewType id) {
  const std::string path = inner_.ResolvePath(id);
  return !Platform::Resources::Find(path, {".json"}).has_value();
}

Common::Quarn::Bind::BindableMono<>& StandInViewProvider::GetView(ViewType id, Platform::Transform* parent,
                                                                  const Core::View::ViewModel& model) {
  if (!IsStandIn(id)) return inner_.GetView(id, parent, model);
  if (shown_.insert(id).second) {
    Core::Log::Debug(std::string("No template yet for view ") + Core::View::ViewTypeName(id) + ": shown as a stand-in");
  }
  auto& view = Platform::Engine::Current()->NewObject(std::string("StandIn_") + Core::View::ViewTypeName(id), parent)
                   .AddComponent<StandInView>();
  view.BindRaw(model);
  return view;
}

void StandInViewProvider::ReleaseView(Common::Quarn::Bind::BindableMono<>& view) {
  // No view id is passed in, so the type decides. A placeholder is unbound while its object still
  // exists, then destroyed instead of pooled.
  if (dynamic_cast<StandInView*>(&view) != nullptr) {
    view.Unbind();
    view.Host().Destroy(view.Object());
  } else {
    inner_.ReleaseView(view);
  }
}

}  // namespace Torvane::Apps::Game
