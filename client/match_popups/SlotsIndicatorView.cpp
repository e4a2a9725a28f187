/*
 * Draws a fortress's territory slots as a row of coloured marks. SlotsIndicatorView counts the
 * slots and writes them to one shared list, the list view shows that list, and each SlotsItemView
 * colours its image by its item's state. The marks are rebuilt on binding and when the flag for
 * the coming slots changes.
 */
#include "match_popups/SlotsIndicatorView.h"

#include "app/Log.h"
#include "meta_adapters/FortressController.h"
#include "platform_ui/Image.h"

namespace Torvane::Quarn::View::Popups {

Core::View::ViewModel SlotsItemView::SampleModel() const {
  // A new item's state is None, which OnBind would log a warning for, so the sample sets one.
  auto item = std::make_shared<SlotItem>();
  item->SlotState = SlotItemStateType::Filled;
  return Core::View::ViewModel(item);
}

void SlotsItemView::OnBind() {
  if (slot == nullptr) return;
  switch (Model()->SlotState) {
    case SlotItemStateType::Filled: slot->SetColor(filled.Get()); break;
    case SlotItemStateType::WillFilled: slot->SetColor(willFilled.Get()); break;
    case SlotItemStateType::Empty: slot->SetColor(empty.Get()); break;
    // None or an unknown value looks like an empty slot and is logged.
    default:
      slot->SetColor(empty.Get());
      Core::Log::Warn("No sprite for slot item selected");
      break;
  }
}

SlotsItemView::SlotsItemView() = default;
SlotsItemView::~SlotsItemView() = default;

Core::View::ViewModel SlotItemsListView::SampleModel() const { return Core::View::ViewModel(std::make_shared<SlotsIndicatorView::SlotList>()); }

SlotItemsListView::SlotItemsListView() = default;
SlotItemsListView::~SlotItemsListView() = default;

Core::View::ViewModel SlotsIndicatorView::SampleModel() const {
  return Core::View::ViewModel::Value(static_cast<Core::Adapters::FortressController*>(nullptr));
}

void SlotsIndicatorView::OnBind() {
  BindBindable(slots, slotItemsListView);
  BindHolderEvent(&isShowWillAvaliableSlots, [this](auto&, const bool&, const bool&) { Rebuild(); });
  Rebuild();
}

// Filled up to this level's slots, then (when shown) the coming ones, then empty up to the last
// level's number.
void SlotsIndicatorView::Rebuild() {
  // Cleared before the null check, so a null model, such as the sample's, leaves no marks.
  slots->Clear();
  const auto* fortress = Model();
  if (fortress == nullptr) return;
  const auto add = [this](SlotItemStateType state, int count) {
    for (int i = 0; i < count; ++i) {
      auto item = std::make_shared<SlotItem>();
      item->SlotState = state;
      slots->Add(item);
    }
  };
  const int filled = fortress->GetAvaliableTerritoriesNumber();
  const int coming = isShowWillAvaliableSlots.Get() ? fortress->GetWillAvaliableTerritoriesNumber() : 0;
  add(SlotItemStateType::Filled, filled);
  add(SlotItemStateType::WillFilled, coming);
  // The order of the calls is the order of the marks. With 3 filled, 2 coming and a maximum of 8
  // this adds 3 empty marks, or 5 when the coming ones are hidden. A count of zero or below adds
  // none.
  add(SlotItemStateType::Empty, fortress->GetMaxTerritoriesSlotsNumber() - filled - coming);
}

SlotsIndicatorView::SlotsIndicatorView() = default;
SlotsIndicatorView::~SlotsIndicatorView() = default;

}  // namespace Torvane::Quarn::View::Popups
