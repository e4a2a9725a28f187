#pragma once
// The developers' raids and shards screen (Menu_DebugMetaRaidsScreen), on the player's profile:
// the unit shards, champion shards and raid army as three grids of small cards, each with an
// input bar to add or remove shards of a chosen unit type, or raid units of a chosen type and
// level, through the meta server's developer calls. Shard counts change on the screen only after
// the server took the change; the raid army is the server's answer. A refusal shows its text as
// a toast; the server refuses all of it to an account without the developer role. Main thread
// only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data_keepers/ObsList.h"
#include "menus/MenuRecord.h"
#include "meta_adapters/Profile.h"
#include "model/enums/UnitGroupEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/meta_types/ShardsCollection.h"
#include "model/meta_types/UnitTypeWithLevel.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "ui_toolkit/generic/GenericViews.h"
#include "ui_toolkit/layout/FastAxisLayoutGroup.h"
#include "ui_toolkit/layout/FastGridLayoutGroup.h"

namespace Torvane::Platform::UI {
class Dropdown;
class Image;
class InputField;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Debug {

using CommonsEntity::CoreGame::CoreGameEnums::UnitGroupEnum;
using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using UnitInstancePtr = std::shared_ptr<CommonsEntity::UnitInstance>;

// What a bar's buttons do with the typed amount and the chosen unit type (either may be empty).
struct DebugUnitShardBarModel {
  std::function<void(std::int32_t, UnitTypeEnum)> OnAddClick;
  std::function<void(std::int32_t, UnitTypeEnum)> OnRemoveClick;
  // What the buttons change (a shards collection, the raid units); two models of one are the same bar's.
  const void* Target = nullptr;
  friend bool operator==(const DebugUnitShardBarModel& a, const DebugUnitShardBarModel& b) { return a.Target == b.Target; }
};

#define TORVANE_DEBUG_UNIT_SHARD_BAR_LINKS(L)   \
  L(Platform::UI::Dropdown, unitTypeDropdown)    \
  L(Platform::UI::Button, addButton)             \
  L(Platform::UI::Button, removeButton)          \
  L(Platform::UI::InputField, incField)          \
  L(Platform::Templates::Stored<std::optional<std::vector<UnitGroupEnum>>>, unitGroups)
class DebugUnitShardBarView final : public ::Common::Quarn::Bind::BindableMono<DebugUnitShardBarModel> {
 public:
  DebugUnitShardBarView();
  ~DebugUnitShardBarView() override;
  TORVANE_VIEW_LINKS(TORVANE_DEBUG_UNIT_SHARD_BAR_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }

  // Every type without unit groups; otherwise a type whose attribute at the player's level of it
  // has one of the groups.
  bool SelectUnitType(UnitTypeEnum unit) const;

  std::vector<UnitTypeEnum> unitsTypes;

 protected:
  void OnBind() override;

 private:
  void Press(bool add) const;
};

#define TORVANE_DEBUG_SHARD_VIEW_LINKS(L) \
  L(Platform::UI::Image, icon)             \
  L(Platform::UI::Image, unitClassIcon)    \
  L(Platform::UI::Image, cardFrame)        \
  L(Platform::UI::Image, cardBackground)   \
  L(Platform::UI::Label, countLabel)       \
  L(Platform::UI::Label, levelValue)
}  // namespace Torvane::Quarn::View::Debug

namespace Torvane::Quarn::View::DebugView {

using Debug::UnitInstancePtr;
using Debug::UnitTypeEnum;

// A unit type's card: its portrait, class, tier look, stored level + 1, and the count of its
// shards in the collection that holds it (the unit shards when they do, else the champions').
class DebugShardView final : public ::Common::Quarn::Bind::BindableMono<UnitTypeEnum> {
 public:
  DebugShardView();
  ~DebugShardView() override;
  TORVANE_VIEW_LINKS(TORVANE_DEBUG_SHARD_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }

  CommonsEntity::MetaGame::ShardsCollection* GetShardsCollection() const;
  void UpdateShardsCount();
  void OnShardsEvent(CommonsEntity::MetaGame::ShardsCollectionEventType type, UnitTypeEnum unit);

  CommonsEntity::MetaGame::ShardsCollection* shardsCollection = nullptr;

 protected:
  void OnBind() override;
};

#define TORVANE_DEBUG_RAID_VIEW_LINKS(L) \
  L(Platform::UI::Image, icon)            \
  L(Platform::UI::Image, unitClassIcon)   \
  L(Platform::UI::Label, label)
// A raid unit's card: its icon, class and "LVL: " with its stored level.
class DebugRaidView final : public ::Common::Quarn::Bind::BindableMono<UnitInstancePtr> {
 public:
  DebugRaidView();
  ~DebugRaidView() override;
  TORVANE_VIEW_LINKS(TORVANE_DEBUG_RAID_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }

 protected:
  void OnBind() override;
};

class DebugShardScrollView final : public ::Common::Quarn::Bind::ObsListAdapter<UnitTypeEnum, DebugShardView> {};
class DebugRaidsScrollView final : public ::Common::Quarn::Bind::ObsListAdapter<UnitInstancePtr, DebugRaidView> {};

}  // namespace Torvane::Quarn::View::DebugView

namespace Torvane::Quarn::View::Debug {

#define TORVANE_DEBUG_META_RAIDS_VIEW_LINKS(L)                                   \
  L(Platform::UI::Button, ButtonClose)                                            \
  L(DebugUnitShardBarView, unitShards)                                            \
  L(DebugUnitShardBarView, championShards)                                        \
  L(DebugUnitShardBarView, raidsArmy)                                             \
  L(DebugView::DebugShardScrollView, unitsListView)                               \
  L(DebugView::DebugShardScrollView, championListView)                            \
  L(DebugView::DebugRaidsScrollView, raidsArmyView)                               \
  L(::Common::Quarn::Layout::FastGridLayoutGroup, fastGridLayoutGroupUnit)        \
  L(::Common::Quarn::Layout::FastGridLayoutGroup, fastGridLayoutGroupChampion)    \
  L(::Common::Quarn::Layout::FastGridLayoutGroup, fastGridLayoutGroupRaidArmy)    \
  L(::Common::Quarn::Layout::FastAxisLayoutGroup, fastAxisLayoutGroup)            \
  L(Platform::UI::Dropdown, armyUnitLevelDropdown)
class DebugMetaRaidsView final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::Profile*> {
 public:
  using TypeList = ::Common::DataKeepers::ObsList<UnitTypeEnum>;

  DebugMetaRaidsView();
  ~DebugMetaRaidsView() override;
  TORVANE_VIEW_LINKS(TORVANE_DEBUG_META_RAIDS_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  DebugUnitShardBarModel GetUnitShardsModel() const;
  DebugUnitShardBarModel GetChampionShardsModel() const;
  DebugUnitShardBarModel GetRaidsArmyModel() const;
  void OnUnitShardEvents(CommonsEntity::MetaGame::ShardsCollectionEventType type, UnitTypeEnum unit);
  void OnChampionsShardEvents(CommonsEntity::MetaGame::ShardsCollectionEventType type, UnitTypeEnum unit);
  void OnLayoutEvent(::Common::Quarn::Layout::LayoutEventType type, ::Common::Quarn::Layout::FastLayoutGroup* group);

  // The unit types the two shard grids show.
  std::shared_ptr<TypeList> shardsUnits = std::make_shared<TypeList>();
  std::shared_ptr<TypeList> shardsChampions = std::make_shared<TypeList>();

 protected:
  void OnBind() override;

 private:
  static void Follow(TypeList& list, const CommonsEntity::MetaGame::ShardsCollection& collection,
                     CommonsEntity::MetaGame::ShardsCollectionEventType type, UnitTypeEnum unit);
};

}  // namespace Torvane::Quarn::View::Debug

namespace Torvane::Quarn::View::Debug::Data {
TORVANE_LINK_RECORD(DebugUnitShardBarViewData, DebugUnitShardBarView, TORVANE_DEBUG_UNIT_SHARD_BAR_LINKS,
                    "Torvane.Quarn.View.Debug.DebugUnitShardBarViewData", "Torvane.Client");
TORVANE_LINK_RECORD(DebugMetaRaidsViewData, DebugMetaRaidsView, TORVANE_DEBUG_META_RAIDS_VIEW_LINKS,
                    "Torvane.Quarn.View.Debug.DebugMetaRaidsViewData", "Torvane.Client");

// The stored form of a grid layout group (the toolkit's templates have none): equal cells in
// rows of a fixed count.
class DebugGridData : public ::Torvane::Platform::Templates::ComponentRecord<DebugGridData, ::Common::Quarn::Layout::FastGridLayoutGroup> {
 public:
  float CellWidth = 100, CellHeight = 100, Spacing = 0;
  std::int32_t Columns = 2;

  void Apply(::Common::Quarn::Layout::FastGridLayoutGroup& grid) const {
    grid.Grid.CellSize = {CellWidth, CellHeight};
    grid.Grid.Spacing = {Spacing, Spacing};
    grid.Grid.Constraint = ::Common::Quarn::Layout::GridConstraint::FixedColumnCount;
    grid.Grid.ConstraintCount = Columns;
    grid.RebuildOnChildCountChange = true;
  }
  template <class V>
  static void Reflect(V& v) {
    v.Field("CellWidth", &DebugGridData::CellWidth);
    v.Field("CellHeight", &DebugGridData::CellHeight);
    v.Field("Spacing", &DebugGridData::Spacing);
    v.Field("Columns", &DebugGridData::Columns);
  }
};
TORVANE_RECORD(DebugGridData, ::Torvane::Platform::Templates::ComponentData, "Torvane.Quarn.View.Debug.DebugGridData", "Torvane.Client");
}  // namespace Torvane::Quarn::View::Debug::Data

namespace Torvane::Quarn::View::DebugView::Data {
TORVANE_LINK_RECORD(DebugShardViewData, DebugShardView, TORVANE_DEBUG_SHARD_VIEW_LINKS, "Torvane.Quarn.View.DebugView.DebugShardViewData",
                    "Torvane.Client");
TORVANE_LINK_RECORD(DebugRaidViewData, DebugRaidView, TORVANE_DEBUG_RAID_VIEW_LINKS, "Torvane.Quarn.View.DebugView.DebugRaidViewData",
                    "Torvane.Client");
class DebugShardScrollViewData : public ::Common::Quarn::Generic::ListViewRecord<DebugShardScrollViewData, DebugShardScrollView> {};
TORVANE_RECORD(DebugShardScrollViewData, ::Torvane::Platform::Templates::ComponentData, "Torvane.Quarn.View.DebugView.DebugShardScrollViewData",
               "Torvane.Client");
class DebugRaidsScrollViewData : public ::Common::Quarn::Generic::ListViewRecord<DebugRaidsScrollViewData, DebugRaidsScrollView> {};
TORVANE_RECORD(DebugRaidsScrollViewData, ::Torvane::Platform::Templates::ComponentData, "Torvane.Quarn.View.DebugView.DebugRaidsScrollViewData",
               "Torvane.Client");
}  // namespace Torvane::Quarn::View::DebugView::Data
