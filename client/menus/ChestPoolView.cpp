/*
 * Binds each linked slot view to the chest at its own index, repeats this for the whole row after
 * a change in the pool's chests, and passes the current time to the pool on every update while
 * bound.
 */
#include "menus/ChestPoolView.h"

#include "menus/ChestRequests.h"

namespace Torvane::Quarn::View::Menus {

using Core::View::ViewModel;

ViewModel ChestPoolView::SampleModel() const {
  static CommonsEntity::MetaGame::ChestPool sample;
  return ViewModel::Value(&sample);
}

void ChestPoolView::OnBind() {
  auto* pool = Model();
  if (pool != nullptr) {
    BindDictEvent(&pool->chests, [this](const auto&, const auto&) { BindSlots(); });
  }
  BindSlots();
}

void ChestPoolView::OnUnbind() {
  // BindSlots binds these views by hand, so they are unbound by hand too.
  for (auto* slot : chestContainerViews) {
    if (slot != nullptr) slot->Unbind();
  }
}

void ChestPoolView::BindSlots() {
  auto* pool = Model();
  if (pool == nullptr) return;
  // Counts the views, not the chests.
  for (std::size_t i = 0; i < chestContainerViews.size(); ++i) {
    auto* slot = chestContainerViews[i];
    if (slot == nullptr) continue;
    const auto index = static_cast<std::int32_t>(i);
    slot->Bind(ChestContainerModel{index, pool->GetChestAtIndex(index), pool});
  }
}

void ChestPoolView::Update() {
  if (auto* pool = IsBound() ? Model() : nullptr) pool->UpdateOpenningStatus(ChestRequests::Now());
}

ChestPoolView::ChestPoolView() = default;
ChestPoolView::~ChestPoolView() = default;

}  // namespace Torvane::Quarn::View::Menus
