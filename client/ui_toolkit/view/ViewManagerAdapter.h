#pragma once
// The engine side of the view manager: it follows the manager's shown list and keeps exactly
// one live view object per shown instance (from the view provider, so from the view pool),
// stacks each view's canvases on its layer with sorting orders layer x 1000 + position, and
// sends the back action to the top view of the whole stack.
//
// Bind it to the manager once at start-up; views already shown are built at once, later ones
// as the list changes (a view is released while its instance is still in the list). A failure
// while a view is built passes on to whoever changed the manager.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/AppQuarnHelper.h"
#include "data_keepers/Bindable.h"
#include "platform/Engine.h"
#include "platform_ui/Canvas.h"
#include "ui_toolkit/view/ViewManager.h"
#include "ui_toolkit/view/ViewProvider.h"

namespace Common::Quarn::View {

template <class V, class L>
class QuarnViewManagerAdapter : public Common::Bind::Bindable<Common::View::ViewManager<V, L>*> {
 public:
  using Manager = Common::View::ViewManager<V, L>;
  using InstancePtr = typename Manager::InstancePtr;

  QuarnViewManagerAdapter(Torvane::Platform::Engine& engine, Api::Pools::ViewPoolApi& pool,
                          Torvane::Platform::Templates::TemplateStore& store, int layerCount)
      : engine_(engine), pool_(pool), store_(store), layerCount_(layerCount) {
    LayerCanvases.reserve(5);
  }
  ~QuarnViewManagerAdapter() override {
    if (this->IsBound()) this->Unbind();
  }

  // The live view of each shown instance.
  std::map<InstancePtr, Bind::BindableMono<>*> Views;
  // One canvas list per layer value, in drawing order.
  std::vector<std::vector<Torvane::Platform::UI::Canvas*>> LayerCanvases;

  void SetViewProvider(std::shared_ptr<IViewProvider<V>> provider) { _viewProvider = std::move(provider); }
  IViewProvider<V>* Provider() const { return _viewProvider.get(); }
  // The object "Views" that every view object hangs under (null while unbound).
  Torvane::Platform::Transform* LayersHolder() const { return _layersHolder; }

  // The view of the top shown instance, or null.
  Bind::BindableMono<>* GetTopView() const {
    if (!this->IsBound() || this->Model->List.Count() == 0) return nullptr;
    const auto it = Views.find(this->Model->List[this->Model->List.Count() - 1]);
    return it == Views.end() ? nullptr : it->second;
  }
  // The top view's answer to the back action (false when nothing is shown).
  bool OnBack() {
    Bind::BindableMono<>* top = GetTopView();
    return top != nullptr && top->HandleBack();
  }
  // The view shown for `instance` (null when it has none).
  Bind::BindableMono<>* ViewOf(const InstancePtr& instance) const {
    const auto it = Views.find(instance);
    return it == Views.end() ? nullptr : it->second;
  }

 protected:
  void OnBind() override {
    if (!_viewProvider) _viewProvider = std::make_shared<DefaultViewProvider<V>>(pool_, store_);
    _viewProvider->Prepare();
    CreateLayers();
    for (const InstancePtr& instance : this->Model->List) AddView(instance);
    Manager* manager = this->Model;
    const auto listKey = manager->List.AddListener(
        [this](const Common::DataKeepers::ObsEventType& type,
               const Common::DataKeepers::ObsListEventData<InstancePtr>& data) { OnManagerEvent(type, data); });
    const auto backKey = manager->OnBackEvent.AddListener([this](const int&) { OnBack(); });
    this->UnbindActions.push_back([manager, listKey, backKey] {
      manager->List.RemoveListener(listKey);
      manager->OnBackEvent.RemoveListener(backKey);
    });
  }
  void OnUnbind() override {
    ClearViews();
    LayerCanvases.clear();
    _layersHolder = nullptr;
    if (_viewProvider) _viewProvider->Clear();
    _viewProvider.reset();
  }

 private:
  void CreateLayers() {
    _layersHolder = &engine_.NewObject("Views").GetTransform();
    LayerCanvases.clear();
    for (int i = 0; i < layerCount_; ++i) {
      LayerCanvases.emplace_back();
      LayerCanvases.back().reserve(5);
    }
  }
  void OnManagerEvent(Common::DataKeepers::ObsEventType type,
                      const Common::DataKeepers::ObsListEventData<InstancePtr>& data) {
    using Common::DataKeepers::ObsEventType;
    if (type == ObsEventType::ClearBefore) {
      ClearViews();
    } else if (type == ObsEventType::RemoveBefore) {
      RemoveView(data.Element);
    } else if (type == ObsEventType::AddAfter) {
      AddView(data.Element);
    }
  }
  void ClearViews() {
    if (!this->Model) return;
    for (const InstancePtr& instance : this->Model->List) RemoveView(instance);
  }
  void AddView(const InstancePtr& instance) {
    Bind::BindableMono<>& view = _viewProvider->GetView(instance->ViewId, _layersHolder, instance->Model);
    auto& layer = LayerCanvases.at(static_cast<std::size_t>(instance->Layer));
    const int layerIndex = static_cast<int>(instance->Layer);
    const auto& canvases = view.GetCanvases();
    for (std::size_t i = 0; i < canvases.size(); ++i) {
      canvases[i]->SortingOrder = static_cast<int>(layer.size()) + layerIndex * 1000 + static_cast<int>(i);
      canvases[i]->WorldCamera = Torvane::Core::QuarnHelper::ActiveCamera;
    }
    layer.insert(layer.end(), canvases.begin(), canvases.end());
    Views[instance] = &view;
  }
  void RemoveView(const InstancePtr& instance) {
    const auto it = Views.find(instance);
    if (it == Views.end()) return;
    Bind::BindableMono<>* view = it->second;
    Views.erase(it);
    const int layerIndex = static_cast<int>(instance->Layer);
    auto& layer = LayerCanvases.at(static_cast<std::size_t>(layerIndex));
    const auto& canvases = view->GetCanvases();
    if (!canvases.empty()) {
      const auto first = std::find(layer.begin(), layer.end(), canvases.front());
      if (first != layer.end()) {
        const auto count = std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(canvases.size()), layer.end() - first);
        layer.erase(first, first + count);
      }
    }
    _viewProvider->ReleaseView(*view);
    for (std::size_t p = 0; p < layer.size(); ++p) {
      layer[p]->SortingOrder = layerIndex * 1000 + static_cast<int>(p);
      layer[p]->WorldCamera = Torvane::Core::QuarnHelper::ActiveCamera;
    }
  }

  Torvane::Platform::Engine& engine_;
  Api::Pools::ViewPoolApi& pool_;
  Torvane::Platform::Templates::TemplateStore& store_;
  int layerCount_;
  std::shared_ptr<IViewProvider<V>> _viewProvider;
  Torvane::Platform::Transform* _layersHolder = nullptr;
};

}  // namespace Common::Quarn::View

#include "ui_toolkit/ViewType.h"

namespace Torvane::Core::View {
// The engine side of the game's view manager.
using ViewManagerAdapter = Common::Quarn::View::QuarnViewManagerAdapter<ViewType, ViewLayer>;
}  // namespace Torvane::Core::View
