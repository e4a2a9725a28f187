#include "ui_toolkit/view/ViewPoolApi.h"

#include "app/AppQuarnHelper.h"
#include "data_keepers/ValidateCondition.h"
#include "platform/Engine.h"
#include "platform_templates/Template.h"
// The stored forms of the toolkit's components register with the record registry wherever the
// pool is linked, so every template a view manager loads can name them.
#include "ui_toolkit/generic/GenericViews.h"
#include "ui_toolkit/templates/ToolkitData.h"
#include "ui_toolkit/utils/QuarnHelper.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Common::Quarn::Api::Pools {

using Torvane::Platform::SceneObject;
using Torvane::Platform::Transform;
using Common::Utils::ValidateCondition;

namespace {
const L10n::LocaleApi* gPoolLocale = nullptr;
ViewPoolApi* gCurrent = nullptr;
}  // namespace

ViewPoolApi::ViewPoolApi(Torvane::Platform::Engine& engine) : engine_(engine) { gCurrent = this; }
ViewPoolApi::~ViewPoolApi() {
  if (gCurrent == this) gCurrent = nullptr;
}
ViewPoolApi* ViewPoolApi::Current() { return gCurrent; }

Bind::BindableMono<>& ViewPoolApi::ObtainView(const ViewTemplate& tmpl, Transform* parent, const ViewModel& model,
                                           bool enableCanvas, bool show) {
  ValidateCondition::ThrowExceptionIfNull(tmpl, "Something went wrong");
  auto [it, made] = _pools.try_emplace(tmpl->Name());
  PoolOf& pool = it->second;
  if (made) pool.Template = tmpl;

  Bind::BindableMono<>* view = nullptr;
  while (!pool.Parked.empty() && view == nullptr) {
    view = pool.Parked.back().Get();  // a parked view destroyed meanwhile is dropped
    pool.Parked.pop_back();
  }
  if (view == nullptr) {
    SceneObject& object = pool.Template->Instantiate(engine_, parent);
    object.SetActive(false);
    view = object.GetComponent<Bind::BindableMono<>>();
    if (view == nullptr) {
      engine_.DestroyImmediate(object);
      ValidateCondition::Throw("You have to add BindableMono controller for " + tmpl->Name());
    }
    ++pool.Made;
    pool.RootPosition = object.GetTransform().LocalPosition();
    pool.RootScale = object.GetTransform().LocalScale();
  }
  owner_[view] = tmpl->Name();

  SceneObject& object = view->Object();
  object.SetName(tmpl->Nodes().empty() ? tmpl->Name() : tmpl->Nodes().front().Name);
  if (const auto* locale = gPoolLocale) Utils::QuarnHelper::Localise(*view, *locale);
  Transform& t = object.GetTransform();
  t.SetParent(parent, false);
  t.SetLocalScale(pool.RootScale);
  t.SetLocalPosition(pool.RootPosition);
  if (parent != nullptr) t.SetRotation(parent->Rotation());
  if (enableCanvas) {
    for (auto* canvas : view->GetCanvases()) canvas->SetEnabled(true);
  }
  if (!model.IsNull()) {
    try {
      view->BindRaw(model);
    } catch (...) {
      // A refused model leaves no view behind under the parent: the view goes back to the pool.
      ReleaseView(*view);
      throw;
    }
  }
  if (show) object.SetActive(true);
  return *view;
}

void ViewPoolApi::ReleaseView(Bind::BindableMono<>& view) {
  if (!_pooledViewHolder) {
    if (root_ == nullptr) InitRoot();
    // The scene being torn down may take the pool's root first (the views are let go of from
    // the app root's own OnDestroy): nothing can be parked under it, and the view goes with
    // the scene where it is.
    if (root_ != nullptr && root_->Object().Destroyed()) {
      view.Object().SetActive(false);
      view.Unbind();
      return;
    }
    SceneObject& holder = engine_.NewObject("ViewPool", root_);
    holder.SetActive(false);
    _pooledViewHolder = &holder;
  }
  const auto owner = owner_.find(&view);
  if (owner != owner_.end()) {
    for (const auto& parked : _pools[owner->second].Parked) {
      ValidateCondition::ThrowExceprtionIfTrue(parked.Is(&view),
                                              "Internal error. Trying to destroy object that is already released to pool.");
    }
  }
  view.Object().SetActive(false);
  view.Object().GetTransform().SetParent(&_pooledViewHolder.Get()->GetTransform(), false);
  view.Unbind();
  if (owner != owner_.end()) _pools[owner->second].Parked.emplace_back(&view);
}

Transform* ViewPoolApi::PooledViewHolder() const {
  auto* holder = _pooledViewHolder.Get();
  return holder == nullptr ? nullptr : &holder->GetTransform();
}

int ViewPoolApi::ParkedCount(const std::string& templateName) const {
  const auto it = _pools.find(templateName);
  return it == _pools.end() ? 0 : static_cast<int>(it->second.Parked.size());
}

int ViewPoolApi::MadeCount(const std::string& templateName) const {
  const auto it = _pools.find(templateName);
  return it == _pools.end() ? 0 : it->second.Made;
}

void ViewPoolApi::SetLocale(const L10n::LocaleApi* locale) { gPoolLocale = locale; }

void ViewPoolApi::InitRoot() {
  if (SceneObject* root = Torvane::Core::QuarnHelper::Root) {
    root_ = &root->GetTransform();
  } else if (SceneObject* tagged = engine_.FindWithTag("AppManager")) {
    root_ = &tagged->GetTransform();
  } else if (SceneObject* named = engine_.Find("AppManager")) {
    root_ = &named->GetTransform();
  } else {
    ValidateCondition::Throw("Root NOT FOUND");
  }
}

}  // namespace Common::Quarn::Api::Pools
