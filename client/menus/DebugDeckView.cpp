/*
 * Binds one row per deck cell to a shared profile. A row's unit choice is written straight into
 * the profile's deck, while a level change goes to the meta server and comes back as new player
 * meta, from which the row rereads the level. The screen hands its profile to the rows before
 * binding them, because a row's OnBind reads it and ends by applying the drop-down's choice.
 */
#include "menus/DebugDeckView.h"

#include <stdexcept>

#include "menus/DebugMetaControls.h"
#include "menus/MenuContext.h"
#include "meta/rules/ProgressRules.h"
#include "meta_adapters/DeckAdapter.h"
#include "meta_adapters/NetworkInteraction.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_client/MetaServerApi.h"
#include "meta_wire/ShopRecords.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Debug {

namespace {

namespace Wire = Api::Wire;
using Core::Adapters::Profile;

Menus::MenuServices* Services() { return Menus::MenuContext::Current(); }

Profile* ProfileOf() {
  auto* services = Services();
  return services != nullptr ? services->Profile : nullptr;
}

// The unit in the cell of the player's deck, which holds every cell.
UnitTypeEnum UnitInCell(const Profile& profile, DeckCellType cell) {
  if (const auto* unit = profile.DeckUnits.Find(cell)) return *unit;
  throw std::out_of_range("No deck cell type for searching unit found");
}

}  // namespace

// ---- DebugDeckRowView ----

DebugDeckRowView::DebugDeckRowView() = default;
DebugDeckRowView::~DebugDeckRowView() = default;

bool DebugDeckRowView::IsSuitableForCell(UnitTypeEnum unit) const {
  // None passes in every row, and the free row accepts units without consulting the settings.
  if (unit == UnitTypeEnum::None || Model() == DeckCellType::FreeUnitType) return true;
  const auto* services = Services();
  if (services == nullptr || services->Presets == nullptr) return false;
  const auto units = services->Presets->UnitsGameSettings.Get();
  // A unit without settings has no cell of its own.
  if (!units || !units->HasUnitSettings(unit)) return false;
  return ::Torvane::Meta::Rules::DeckRules::GetSuitableDeckCellType(unit, *units) == Model();
}

Profile* DebugDeckRowView::ProfileInUse() const { return profile != nullptr ? profile : ProfileOf(); }

void DebugDeckRowView::OnBind() {
  // From here the name means this local, which falls back to the menus' profile, and not the
  // field.
  auto* profile = ProfileInUse();
  if (cellTypeText != nullptr) cellTypeText->SetText(std::string(::Common::IO::Serialize::EnumName(Model())));
  // The names given to the drop-down come from this list, so a drop-down index is also an index
  // into it.
  unitsTypes.clear();
  for (const auto& entry : ::Common::IO::Serialize::EnumTypeOf<UnitTypeEnum>().Entries) {
    if (IsSuitableForCell(entry.Value)) unitsTypes.push_back(entry.Value);
  }
  int selected = 0;
  if (profile != nullptr) {
    const UnitTypeEnum inCell = UnitInCell(*profile, Model());
    for (std::size_t i = 0; i < unitsTypes.size(); ++i)
      if (unitsTypes[i] == inCell) selected = static_cast<int>(i);
  }
  BindChoice(*this, unitsDropdown, NamesOf(unitsTypes), selected);
  if (unitsDropdown != nullptr) {
    // The drop-down may be gone when the unbinding runs, so the listener is removed through a
    // checked reference; left in place, it would be joined by another on the next bind.
    Platform::ObjectRef<Platform::UI::Dropdown> ref(unitsDropdown);
    const auto key = unitsDropdown->OnValueChanged.AddListener([this](int) { OnSelectUnit(); });
    AddUnbind([ref, key] {
      if (auto* d = ref.Get()) d->OnValueChanged.RemoveListener(key);
    });
  }
  BindClick(minus, [this] { OnDecLevelClick(); });
  BindClick(plus, [this] { OnIncLevelClick(); });
  // Sets currentUnitType and the shown level, which the plus and minus handlers rely on.
  OnSelectUnit();
}

void DebugDeckRowView::OnSelectUnit() {
  const int index = unitsDropdown != nullptr ? unitsDropdown->Value() : -1;
  currentUnitType = index >= 0 && index < static_cast<int>(unitsTypes.size()) ? unitsTypes[static_cast<std::size_t>(index)] : UnitTypeEnum::None;
  if (auto* p = ProfileInUse()) p->DeckUnits.Set(Model(), currentUnitType);
  UpdateTextLevel();
}

void DebugDeckRowView::UpdateTextLevel() {
  const auto* p = ProfileInUse();
  const auto meta = p != nullptr ? p->PlayerMeta.Get() : nullptr;
  // Counts as stored level 0, shown as 1, while the player meta or its levels are absent.
  currentLevel = meta && meta->UnitsLevels ? meta->UnitsLevels->GetLevelUnit(currentUnitType) : 0;
  if (levelText != nullptr) levelText->SetText(std::to_string(currentLevel + 1));
}

void DebugDeckRowView::OnDecLevelClick() {
  if (currentLevel >= 1 && currentUnitType != UnitTypeEnum::None) SetLevel(currentLevel - 1);
}

void DebugDeckRowView::OnIncLevelClick() {
  // From 18 the next step is 19, shown as 20, and after that the button does nothing.
  if (currentLevel < kTopLevel && currentUnitType != UnitTypeEnum::None) SetLevel(currentLevel + 1);
}

// Leaves currentLevel alone; the new level shows once the reply's meta is in the profile.
void DebugDeckRowView::SetLevel(std::int32_t level) {
  auto* services = Services();
  auto* p = ProfileInUse();
  if (services == nullptr || services->MetaServer == nullptr || p == nullptr) return;
  auto request = std::make_shared<Wire::SetUnitLevelRequest>();
  request->Level = level;
  request->UnitType = currentUnitType;
  // The reply can arrive after the row is gone, hence the checked reference; the profile is held
  // as a plain pointer and must outlive the request.
  Platform::ObjectRef<DebugDeckRowView> self(this);
  Core::Adapters::NetworkInteraction::Create(Core::View::Views::Current())
      ->StartConnection(*services->MetaServer, &Api::MetaServerApi::SetUnitLevel, request,
                        Api::MetaServerApi::OnSuccess<Wire::SetUnitLevelResponse>(
                            [p, self](const std::shared_ptr<Wire::SetUnitLevelResponse>& reply) {
                              // Synced before the text update, which reads the level from the
                              // profile for whichever unit the row holds by then.
                              if (reply->PlayerMeta) p->Sync(reply->PlayerMeta);
                              if (auto* row = self.Get(); row != nullptr && row->IsBound()) row->UpdateTextLevel();
                            }));
}

// ---- DebugDeckView ----

DebugDeckView::DebugDeckView() = default;
DebugDeckView::~DebugDeckView() = default;

// A profile holding the five cells, as the player's does.
Core::View::ViewModel DebugDeckView::SampleModel() const {
  static Profile sample;
  // UnitInCell throws on an absent cell, so the gaps are filled; cells already set are kept, as
  // the sample is static.
  for (DeckCellType cell : Core::Adapters::DeckAdapter::GetDeckCellTypes())
    if (sample.DeckUnits.Find(cell) == nullptr) sample.DeckUnits.Set(cell, UnitTypeEnum::None);
  return Core::View::ViewModel::Value(&sample);
}

void DebugDeckView::OnBind() {
  if (auto* views = Core::View::Views::Current()) BindClick(ButtonClose, [views] { views->OnBack(); });
  // A row without this pointer would use the menus' profile instead of the one this screen is
  // bound to.
  for (DebugDeckRowView* row : {lightUnits, heavyUnits, freeUnits, rangeUnits, siegeUnits})
    if (row != nullptr) row->profile = Model();
  BindBindable(DeckCellType::LightUnits, lightUnits);
  BindBindable(DeckCellType::HeavyUnits, heavyUnits);
  BindBindable(DeckCellType::FreeUnitType, freeUnits);
  BindBindable(DeckCellType::RangedUnits, rangeUnits);
  BindBindable(DeckCellType::SiegeUnits, siegeUnits);
}

}  // namespace Torvane::Quarn::View::Debug
