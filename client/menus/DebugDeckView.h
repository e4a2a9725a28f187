#pragma once
// The developers' deck screen (Menu_DebugDeckScreen), on the player's profile: a row per deck
// cell, light to siege, in which the developer picks the cell's unit (a change of this
// device's deck only) and raises or lowers that unit type's level on the meta server, between
// the stored levels 0 and 19 (shown one higher). The server refuses the level change to an
// account without the developer role; the waiting view reports it. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "menus/MenuRecord.h"
#include "meta_adapters/Profile.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/meta_types/DeckCellType.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Platform::UI {
class Dropdown;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Debug {

using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using CommonsEntity::MetaGame::Enums::DeckCellType;

#define TORVANE_DEBUG_DECK_ROW_VIEW_LINKS(L) \
  L(Platform::UI::Button, minus)              \
  L(Platform::UI::Button, plus)               \
  L(Platform::UI::Label, levelText)           \
  L(Platform::UI::Label, cellTypeText)        \
  L(Platform::UI::Dropdown, unitsDropdown)
class DebugDeckRowView final : public ::Common::Quarn::Bind::BindableMono<DeckCellType> {
 public:
  // The highest stored level the plus button reaches.
  static constexpr std::int32_t kTopLevel = 19;

  DebugDeckRowView();
  ~DebugDeckRowView() override;
  TORVANE_VIEW_LINKS(TORVANE_DEBUG_DECK_ROW_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }

  // Whether the row's drop-down offers the unit: None always; every unit in the free cell;
  // otherwise a unit of the units settings whose cell this is.
  bool IsSuitableForCell(UnitTypeEnum unit) const;
  // The drop-down's unit goes into this cell of the profile's deck; then the level is shown.
  void OnSelectUnit();
  void UpdateTextLevel();
  void OnDecLevelClick();
  void OnIncLevelClick();

  // The deck screen's profile (set before it binds the row); none: the menus' profile.
  Core::Adapters::Profile* profile = nullptr;
  std::vector<UnitTypeEnum> unitsTypes;
  UnitTypeEnum currentUnitType = UnitTypeEnum::None;
  std::int32_t currentLevel = 0;

 protected:
  void OnBind() override;

 private:
  Core::Adapters::Profile* ProfileInUse() const;
  void SetLevel(std::int32_t level);
};

#define TORVANE_DEBUG_DECK_VIEW_LINKS(L) \
  L(Platform::UI::Button, ButtonClose)    \
  L(DebugDeckRowView, lightUnits)         \
  L(DebugDeckRowView, heavyUnits)         \
  L(DebugDeckRowView, freeUnits)          \
  L(DebugDeckRowView, rangeUnits)         \
  L(DebugDeckRowView, siegeUnits)
class DebugDeckView final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::Profile*> {
 public:
  DebugDeckView();
  ~DebugDeckView() override;
  TORVANE_VIEW_LINKS(TORVANE_DEBUG_DECK_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Debug

namespace Torvane::Quarn::View::Debug::Data {
TORVANE_LINK_RECORD(DebugDeckRowViewData, DebugDeckRowView, TORVANE_DEBUG_DECK_ROW_VIEW_LINKS,
                    "Torvane.Quarn.View.Debug.DebugDeckRowViewData", "Torvane.Client");
TORVANE_LINK_RECORD(DebugDeckViewData, DebugDeckView, TORVANE_DEBUG_DECK_VIEW_LINKS, "Torvane.Quarn.View.Debug.DebugDeckViewData",
                    "Torvane.Client");
}  // namespace Torvane::Quarn::View::Debug::Data
