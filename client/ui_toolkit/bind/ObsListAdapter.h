#pragma once
// A list view: one item view per element of an observable list, kept in step with the list. An
// element added gets a view (from the view pool) at the element's index under `Holder`, a
// removed element's view goes back to the pool, a clear releases them all. Binding (again, or
// to another list) starts from scratch; unbinding releases every item view and stops
// following the list.
//
// Elements are told apart by their own equality (a record by identity), so a list shown here
// must not hold one element twice: a second equal element is refused before any view is made
// ("An item with the same key has already been added").
//
// Clearing also destroys, at once, every object still under `Holder` that is not a pooled item
// view (placeholders a template leaves there); the item template must live elsewhere.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data_keepers/ObsList.h"
#include "data_keepers/ValidateCondition.h"
#include "platform/Engine.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/view/ViewPoolApi.h"

namespace Common::Quarn::Bind {

template <class M, class V>
class ObsListAdapter : public BindableMono<std::shared_ptr<Common::DataKeepers::ObsList<M>>> {
 public:
  using List = Common::DataKeepers::ObsList<M>;

  // Where the item views go, and the item template (its root carries a V).
  Torvane::Platform::Transform* Holder = nullptr;
  Api::Pools::ViewTemplate ViewPrefab;
  // The pool the item views come from (the engine's view pool unless set).
  Api::Pools::ViewPoolApi* _poolApi = nullptr;

  // The item view of each element, in the order they were added.
  const std::vector<std::pair<M, V*>>& Views() const { return views_; }
  V* ViewOf(const M& element) const {
    const auto it = Find(element);
    return it == views_.end() ? nullptr : it->second;
  }

 protected:
  // The listener first, then a view for each element already there (as the list's replay would
  // make them). A refused element (or a view that cannot be made) ends the bind with no listener
  // left on the list and no view left made.
  void OnBind() override {
    ValidateViewPrefab();
    ClearViews();
    List* list = this->Model().get();
    listKey_ = list->AddListener(
        [this](const Common::DataKeepers::ObsEventType& type, const Common::DataKeepers::ObsListEventData<M>& data) {
          OnListChange(type, data);
        });
    try {
      for (int i = 0; i < list->Count(); ++i) OnAdd((*list)[i], i);
    } catch (...) {
      list->RemoveListener(listKey_);
      ClearViews();
      throw;
    }
  }
  void OnUnbind() override {
    this->Model()->RemoveListener(listKey_);
    ClearViews();
  }

  virtual void ClearViews() {
    for (auto& [element, view] : views_) DisposeView(*view);
    views_.clear();
    if (Holder != nullptr) {
      auto& engine = this->Host();
      for (int i = Holder->ChildCount() - 1; i >= 0; --i) engine.DestroyImmediate(Holder->GetChild(i).Object());
    }
  }
  virtual void OnRemove(const M& element, int /*index*/) {
    const auto it = Find(element);
    if (it == views_.end()) return;
    V* view = it->second;
    views_.erase(it);
    DisposeView(*view);
  }
  virtual void OnAdd(const M& element, int index) {
    Common::Utils::ValidateCondition::ThrowExceprtionIfTrue(Find(element) != views_.end(),
                                                           "An item with the same key has already been added");
    V& view = CreateView(element, index);
    views_.emplace_back(element, &view);
  }
  virtual V& CreateView(const M& element, int index) {
    BindableMono<>& made = Pool().ObtainView(ViewPrefab, Holder, ModelOf(element), false, true);
    made.GetTransform().SetSiblingIndex(index);
    V* view = dynamic_cast<V*>(&made);
    Common::Utils::ValidateCondition::ThrowExceprtionIfTrue(view == nullptr, "ViewPrefab NOT FOUND for: " + ItemName());
    return *view;
  }
  virtual void DisposeView(V& view) { Pool().ReleaseView(view); }

  void ValidateViewPrefab() const {
    Common::Utils::ValidateCondition::ThrowExceprtionIfTrue(ViewPrefab == nullptr, "ViewPrefab NOT FOUND for: " + ItemName());
  }

 private:
  void OnListChange(Common::DataKeepers::ObsEventType type, const Common::DataKeepers::ObsListEventData<M>& data) {
    using Common::DataKeepers::ObsEventType;
    if (type == ObsEventType::AddAfter) {
      OnAdd(data.Element, data.Index);
    } else if (type == ObsEventType::RemoveAfter) {
      OnRemove(data.Element, data.Index);
    } else if (type == ObsEventType::ClearAfter) {
      ClearViews();
    }
  }
  static ViewModel ModelOf(const M& element) {
    if constexpr (Detail::SharedRecord<M>::value) {
      return ViewModel(element);
    } else {
      return ViewModel::Value(element);
    }
  }
  static std::string ItemName() { return Torvane::Core::FullTypeName(typeid(V)); }
  Api::Pools::ViewPoolApi& Pool() {
    if (_poolApi == nullptr) _poolApi = Api::Pools::ViewPoolApi::Current();
    Common::Utils::ValidateCondition::ThrowExceptionIfNull(_poolApi, "Something went wrong");
    return *_poolApi;
  }
  typename std::vector<std::pair<M, V*>>::const_iterator Find(const M& element) const {
    return std::find_if(views_.begin(), views_.end(), [&element](const auto& e) { return e.first == element; });
  }

  std::vector<std::pair<M, V*>> views_;
  Common::DataKeepers::ListenerKey listKey_{};
};

}  // namespace Common::Quarn::Bind
