#pragma once
// The fortress's territory slots as a row of marks: the slots of the current level filled, the
// slots the next level adds (when shown) marked as coming, the rest up to the last level's
// number empty. The fortress screen shows it without the coming slots, the fortress upgrade
// popup with them. Model: the fortress controller (`FortressController*`).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/BoolHolder.h"
#include "data_keepers/ObsList.h"
#include "match_popups/PopupRecord.h"
#include "platform_templates/StoredValues.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Core::Adapters {
class FortressController;
}

namespace Torvane::Quarn::View::Popups {

enum class SlotItemStateType : std::int32_t { None = 0, Empty = 1, Filled = 2, WillFilled = 3 };

// One mark; a record (told apart by identity in its list).
struct SlotItem {
  SlotItemStateType SlotState = SlotItemStateType::None;
};

// The mark: `slot` takes the colour of its state (the pictures are colours here).
#define TORVANE_SLOTS_ITEM_VIEW_LINKS(L)                                        \
  L(Platform::UI::Image, slot)                                                  \
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, empty)       \
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, filled)      \
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, willFilled)
class SlotsItemView final : public ::Common::Quarn::Bind::BindableMono<std::shared_ptr<SlotItem>> {
 public:
  SlotsItemView();
  ~SlotsItemView() override;
  TORVANE_VIEW_LINKS(TORVANE_SLOTS_ITEM_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

// One mark per slot, in list order (item template Templates/UI/Popup/SlotsItem).
class SlotItemsListView final : public ::Common::Quarn::Bind::ObsListAdapter<std::shared_ptr<SlotItem>, SlotsItemView> {
 public:
  SlotItemsListView();
  ~SlotItemsListView() override;
  Core::View::ViewModel SampleModel() const override;
};

#define TORVANE_SLOTS_INDICATOR_VIEW_LINKS(L) L(SlotItemsListView, slotItemsListView)
class SlotsIndicatorView final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::FortressController*> {
 public:
  using SlotList = Common::DataKeepers::ObsList<std::shared_ptr<SlotItem>>;

  SlotsIndicatorView();
  ~SlotsIndicatorView() override;
  TORVANE_VIEW_LINKS(TORVANE_SLOTS_INDICATOR_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  // Whether the slots the next level adds are shown; a change rebuilds the marks.
  void IsShowAvaliableSlots(bool shown) { isShowWillAvaliableSlots.Set(shown); }
  const SlotList& Slots() const { return *slots; }

 protected:
  void OnBind() override;

 private:
  void Rebuild();

  Common::DataKeepers::BoolHolder isShowWillAvaliableSlots{true};
  std::shared_ptr<SlotList> slots = std::make_shared<SlotList>();
};

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(SlotsItemViewData, SlotsItemView, TORVANE_SLOTS_ITEM_VIEW_LINKS, "Torvane.Quarn.View.Popups.SlotsItemViewData",
                    "Torvane.Client");
class SlotItemsListViewData : public ::Common::Quarn::Generic::ListViewRecord<SlotItemsListViewData, SlotItemsListView> {};
TORVANE_RECORD(SlotItemsListViewData, ::Torvane::Platform::Templates::ComponentData, "Torvane.Quarn.View.Popups.SlotItemsListViewData",
               "Torvane.Client");
TORVANE_LINK_RECORD(SlotsIndicatorViewData, SlotsIndicatorView, TORVANE_SLOTS_INDICATOR_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.SlotsIndicatorViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
