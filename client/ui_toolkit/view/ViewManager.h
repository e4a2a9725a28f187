#pragma once
// The model of the open views, free of the engine: a stack of shown instances (bottom first)
// and a list of exclusive instances waiting for their layer to empty (oldest first). V is the
// view-id enumeration, L the layer enumeration. The engine side (ViewManagerAdapter) mirrors
// the shown list in the scene; the navigation facade (Views) is the only caller of Show and
// Hide.
//
// - Show: an id already shown with an equal model is not shown again (a warning, null result).
//   An exclusive request on an occupied layer waits in Pending; everything else is shown.
// - Hide: when a layer empties, the most recently queued pending instance of that layer is
//   shown (one per emptying).
// - HideAll: every shown instance is hidden (state Hidden, OnViewStateChange) in one change of
//   the list, and then each layer with waiting instances shows its most recent one, as hiding
//   the instances one by one would.
//
// A list that is delivering a notification refuses changes; `Mutating` tells the caller, so
// that requests made from inside a view's bind can be deferred (the facade queues them).
#include <memory>
#include <string>
#include <vector>

#include "app/Log.h"
#include "app/TypeName.h"
#include "data_keepers/Events.h"
#include "data_keepers/ObsList.h"
#include "data_keepers/ValidateCondition.h"
#include "ui_toolkit/view/ViewModel.h"

namespace Common::View {

using Torvane::Core::View::ViewModel;

enum class ViewState : int { Hidden = 0, Pending = 1, Shown = 2 };

template <class V, class L>
class ViewManager;

template <class V, class L>
class ViewInstance {
 public:
  ViewManager<V, L>* Manager = nullptr;
  V ViewId{};
  ViewModel Model;
  L Layer{};
  bool Exclusive = false;
  ViewState State = ViewState::Hidden;

  // "ViewId: Popup_HelpPopup, Model: <type>, Layer: Popups, Exclusive: False, State: Shown"
  // (the model by its type's name, empty for none).
  std::string ToString() const;
};

// The empty marker of every manager.
class IViewManager {
 public:
  virtual ~IViewManager() = default;
};

template <class V, class L>
class ViewManager final : public IViewManager {
 public:
  using Instance = ViewInstance<V, L>;
  using InstancePtr = std::shared_ptr<Instance>;

  const L DefaultLayer{};
  Common::DataKeepers::ObsList<InstancePtr> List;
  Common::DataKeepers::ObsList<InstancePtr> Pending;
  Common::DataKeepers::Events<InstancePtr> OnViewStateChange;
  Common::DataKeepers::Events<int> OnBackEvent;

  InstancePtr Show(V id, const ViewModel& model, L layer, bool exclusive) {
    if (const InstancePtr shown = Find(id); shown && shown->Model.Equals(model)) {
      if (Torvane::Core::Log::Logger() != nullptr) {
        Torvane::Core::Log::Warn("Already shown: viewId=" + Name(id) + ", layer=" + Name(layer));
      }
      return nullptr;
    }
    auto instance = std::make_shared<Instance>();
    instance->Manager = this;
    instance->ViewId = id;
    instance->Model = model;
    instance->Layer = layer;
    instance->Exclusive = exclusive;
    if (exclusive && Find(layer)) {
      Pending.Add(instance);
      UpdateState(instance, ViewState::Pending);
    } else {
      List.Add(instance);
      UpdateState(instance, ViewState::Shown);
    }
    return instance;
  }
  void Show(V id, const ViewModel& model) { Show(id, model, DefaultLayer, false); }

  void Hide(const InstancePtr& instance) {
    const int at = List.IndexOf(instance);
    Common::Utils::ValidateCondition::ThrowExceprtionIfTrue(at < 0, "View not shown: " + Name(instance->ViewId));
    List.RemoveAt(at);
    UpdateState(instance, ViewState::Hidden);
    PromoteOne(instance->Layer);
  }
  // The topmost instance of `id`; with a model, only the instance holding that very object.
  void Hide(V id, const ViewModel& model) {
    for (int i = List.Count() - 1; i >= 0; --i) {
      const InstancePtr& candidate = List[i];
      if (candidate->ViewId != id) continue;
      if (model.IsNull() || candidate->Model.Same(model)) {
        Hide(InstancePtr(candidate));
        return;
      }
    }
    Common::Utils::ValidateCondition::Throw("View not shown: " + Name(id));
  }
  void HideAll() {
    if (List.Count() == 0) return;
    const std::vector<InstancePtr> hidden = List.List();
    List.Clear();
    for (const InstancePtr& instance : hidden) UpdateState(instance, ViewState::Hidden);
    std::vector<L> layers;
    for (int i = Pending.Count() - 1; i >= 0; --i) {
      const L layer = Pending[i]->Layer;
      bool seen = false;
      for (const L done : layers) seen = seen || done == layer;
      if (!seen) layers.push_back(layer);
    }
    for (const L layer : layers) PromoteOne(layer);
  }

  InstancePtr Find(V id) const {
    for (int i = List.Count() - 1; i >= 0; --i) {
      if (List[i]->ViewId == id) return List[i];
    }
    return nullptr;
  }
  InstancePtr Find(L layer) const {
    for (int i = List.Count() - 1; i >= 0; --i) {
      if (List[i]->Layer == layer) return List[i];
    }
    return nullptr;
  }
  bool IsShown(V id) const { return Find(id) != nullptr; }
  std::vector<V> GetViewsOnLevel(L layer) const {
    std::vector<V> out;
    for (const InstancePtr& i : List) {
      if (i->Layer == layer) out.push_back(i->ViewId);
    }
    return out;
  }

  void OnBack() { OnBackEvent.Fire(0); }
  bool Mutating() const { return List.IsMutating() || Pending.IsMutating(); }

  void UpdateState(const InstancePtr& instance, ViewState state) {
    instance->State = state;
    OnViewStateChange.Fire(instance);
  }

 private:
  friend class ViewInstance<V, L>;
  // An enumeration value's name when its namespace names it (ViewTypeName, ViewLayerName), else
  // its number.
  template <class E>
  static std::string Name(E value) {
    if constexpr (requires { ViewTypeName(value); }) {
      const std::string name = ViewTypeName(value);
      if (!name.empty()) return name;
    } else if constexpr (requires { ViewLayerName(value); }) {
      return ViewLayerName(value);
    }
    return std::to_string(static_cast<long long>(value));
  }

  // Shows the most recently queued instance of `layer` when nothing is shown on it.
  void PromoteOne(L layer) {
    if (Find(layer)) return;
    for (int i = Pending.Count() - 1; i >= 0; --i) {
      if (Pending[i]->Layer != layer) continue;
      const InstancePtr next = Pending[i];
      Pending.RemoveAt(i);
      List.Add(next);
      UpdateState(next, ViewState::Shown);
      return;
    }
  }
};

template <class V, class L>
std::string ViewInstance<V, L>::ToString() const {
  static const char* states[] = {"Hidden", "Pending", "Shown"};
  return "ViewId: " + ViewManager<V, L>::Name(ViewId) + ", Model: " +
         (Model.IsNull() ? std::string() : Torvane::Core::FullTypeName(Model.Type())) +
         ", Layer: " + ViewManager<V, L>::Name(Layer) + ", Exclusive: " + (Exclusive ? "True" : "False") +
         ", State: " + states[static_cast<int>(State)];
}

}  // namespace Common::View
