#pragma once
// One unit of the deck page's collection: portrait and name, the marks of the leader cell, of a
// unit standing in the deck and of an upgrade within reach, and, once the unit is opened, its
// class, tier frame, level and shard progress towards the next level. A tap selects or
// unselects it (the deck item menu opens over the selected item).
#include <string>
#include <vector>

#include "data_keepers/BoolHolder.h"
#include "menus/DeckLook.h"
#include "menus/MenuRecord.h"
#include "platform/Color.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::View::Menu::Deck {

#define TORVANE_DECK_UNIT_LIST_ITEM_VIEW_LINKS(L)                  \
  L(Platform::UI::Button, itemButton)                              \
  L(Platform::SceneObject, itemBackground)                         \
  L(Platform::UI::Image, icon)                                     \
  L(Platform::UI::Label, nameOfUnit)                               \
  L(Platform::SceneObject, leaderIcon)                             \
  L(Platform::SceneObject, unitClassBadge)                         \
  L(Platform::UI::Image, unitClassIcon)                            \
  L(Platform::UI::Image, cardFrame)                                \
  L(Platform::SceneObject, summonedIcon)                           \
  L(Platform::Templates::Optional<Platform::UI::Label>, unitLevel) \
  L(Platform::UI::Label, shardsNumber)                             \
  L(Platform::UI::Image, shardsProgressIndicator)                  \
  L(Platform::UI::Image, shardsProgressIndicatorFill)              \
  L(Platform::SceneObject, upgradeAvailableIcon)                   \
  L(Platform::SceneObject, unitLevelInfoContainer)                 \
  L(Platform::SceneObject, unitLevelProgressContainer)
// The shard bar is a filled image (its fill amount is the slider's value); its fill's two
// looks are colours.
class DeckUnitListItemView final : public ::Common::Quarn::Bind::BindableMono<UnitTypeEnum>, public TierColors {
 public:
  DeckUnitListItemView();
  ~DeckUnitListItemView() override;
  TORVANE_VIEW_LINKS(TORVANE_DECK_UNIT_LIST_ITEM_VIEW_LINKS)

  Platform::Color normalShardsProgressBarColor{0.4f, 0.62f, 0.98f, 1};
  Platform::Color upgradeAvailableShardsProgressBarColor{0.45f, 0.85f, 0.45f, 1};
  Platform::Color notInDeckCellIconColor{1, 1, 1, 1};
  Platform::Color placedInDeckCellIconColor{0.55f, 0.58f, 0.66f, 1};
  Common::DataKeepers::BoolHolder isItemSelected{false};

  void UnselectItem() { isItemSelected.Set(false); }

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(UnitTypeEnum::Warrior); }

 protected:
  void OnBind() override;
  void OnUnbind() override { UnselectItem(); }

 private:
  void Rebuild();
};

}  // namespace Torvane::Quarn::View::Menu::Deck

namespace Torvane::Quarn::View::Menu::Deck::Data {

TORVANE_LINK_RECORD(DeckUnitListItemViewData, DeckUnitListItemView, TORVANE_DECK_UNIT_LIST_ITEM_VIEW_LINKS,
                    "Torvane.Quarn.View.Menu.Deck.DeckUnitListItemViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menu::Deck::Data
