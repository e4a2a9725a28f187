#pragma once
// An unlock row of the buildings' upgrade popups (`UnlockItem`, RequirementsBuilder.h): what the
// level opens, with its icon and text by the first kind set (technology, deck slots, harbour
// upgrades, champions' or units' level, territory slots); and the list view of one row per item.
// Rows of any building's upgrade level.
#include <string>
#include <vector>

#include "match_popups/PopupRecord.h"
#include "match_popups/RequirementsBuilder.h"
#include "platform_templates/StoredValues.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::View::Popups {

// `icon` shows a technology's tree icon, the picture of the row's kind, or for a row of no kind
// the registry's placeholder icon (and no text).
#define TORVANE_UNLOCK_ITEM_VIEW_LINKS(L) \
  L(Platform::UI::Image, icon)            \
  L(Platform::UI::Label, label)           \
  L(PopupSprite, deckSlot)                \
  L(PopupSprite, harbour)                 \
  L(PopupSprite, champion)                \
  L(PopupSprite, unit)                    \
  L(PopupSprite, territorySlot)
class UnlockItemView final : public ::Common::Quarn::Bind::BindableMono<UnlockItem> {
 public:
  UnlockItemView();
  ~UnlockItemView() override;
  TORVANE_VIEW_LINKS(TORVANE_UNLOCK_ITEM_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  // The row's text as the view shows it (the installed presets name the technologies).
  static std::string LabelOf(const UnlockItem& item);

 protected:
  void OnBind() override;
};

// One row per item, in list order (item template Templates/UI/Popup/UnlockItem).
class UnlockItemsListView final : public ::Common::Quarn::Bind::ObsListAdapter<UnlockItem, UnlockItemView> {
 public:
  UnlockItemsListView();
  ~UnlockItemsListView() override;
  Core::View::ViewModel SampleModel() const override;
};

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(UnlockItemViewData, UnlockItemView, TORVANE_UNLOCK_ITEM_VIEW_LINKS, "Torvane.Quarn.View.Popups.UnlockItemViewData",
                    "Torvane.Client");
class UnlockItemsListViewData : public ::Common::Quarn::Generic::ListViewRecord<UnlockItemsListViewData, UnlockItemsListView> {};
TORVANE_RECORD(UnlockItemsListViewData, ::Torvane::Platform::Templates::ComponentData, "Torvane.Quarn.View.Popups.UnlockItemsListViewData",
               "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
