/*
 * Binds the player's shard collections and raid units to a screen of card grids, and turns button
 * presses on three input bars into meta server calls. A bar parses its text, maps the drop-down
 * index to a unit type and calls a function from its model; those functions build the request. For
 * shards, an Ok reply is repeated on the local collection, whose events then update the card
 * counts and the lists of shown types. For raid units, the pool in the reply is synced into the
 * profile's pool. The main view's OnBind ties this together and needs a non-null profile before it
 * builds the bar models.
 */
#include "menus/DebugMetaRaidsView.h"

#include <algorithm>

#include "game_icons/IconsHolder.h"
#include "match_hud/actions/ActionsBar.h"
#include "menus/DebugMetaControls.h"
#include "menus/DeckLook.h"
#include "menus/MenuContext.h"
#include "meta_adapters/DeckAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_client/MetaServerApi.h"
#include "meta_wire/AdjustmentRecords.h"
#include "platform_ui/Image.h"

namespace Torvane::Quarn::View {

namespace {

namespace Wire = Api::Wire;
using CommonsEntity::MetaGame::ShardsCollection;
using CommonsEntity::MetaGame::ShardsCollectionEventType;
using Core::Adapters::Profile;

// Null when there is no current menu context, so the helpers below pass the null on and their
// callers test for it.
Menus::MenuServices* Services() { return Menus::MenuContext::Current(); }
Api::MetaServerApi* MetaServer() {
  auto* services = Services();
  return services != nullptr ? services->MetaServer : nullptr;
}
Profile* ProfileOf() {
  auto* services = Services();
  return services != nullptr ? services->Profile : nullptr;
}
// Levels are stored from zero, and 0 is also the answer while the profile has no meta or no level
// table yet.
std::int32_t StoredLevel(const Profile& profile, Debug::UnitTypeEnum unit) {
  const auto& meta = profile.PlayerMeta.Get();
  return meta && meta->UnitsLevels ? meta->UnitsLevels->GetLevelUnit(unit) : 0;
}
const Api::MetaServerApi::OnFail& Toasting() {
  static const Api::MetaServerApi::OnFail fail = [](const Api::ServerError& error) { Debug::ToastError(error); };
  return fail;
}

// Shards of a type added to or taken from one of the profile's collections: sent, and done
// locally once the server answers that it did the same.
template <class Request, class Reply>
std::function<void(std::int32_t, Debug::UnitTypeEnum)> Shards(
    std::shared_ptr<ShardsCollection> collection, bool add,
    void (Api::MetaServerApi::*endpoint)(std::shared_ptr<Request>, Api::MetaServerApi::OnSuccess<Reply>, Api::MetaServerApi::OnFail)) {
  // The lambda shares ownership of the collection, so it is still alive when the reply arrives.
  // The server is looked up at the press, not at binding, and a press without one does nothing.
  return [collection, add, endpoint](std::int32_t amount, Debug::UnitTypeEnum unit) {
    auto* api = MetaServer();
    if (api == nullptr) return;
    auto request = std::make_shared<Request>();
    // Champion and unit requests name their type field differently; the check at compile time
    // picks the one this Request has, so a single template serves all four endpoints.
    if constexpr (requires { request->TypeChampion; }) {
      request->TypeChampion = unit;
    } else {
      request->TypeUnit = unit;
    }
    request->Count = amount;
    (api->*endpoint)(
        request,
        [collection, add, amount, unit](const std::shared_ptr<Reply>& reply) {
          // Any other result leaves the local collection as it was, keeping the shown count in
          // step with what the server accepted.
          if (reply->Result != Wire::ResultChangeCollectionEnum::Ok) return;
          if (add) {
            collection->Add(unit, amount);
          } else {
            collection->Sub(unit, amount);
          }
        },
        Toasting());
  };
}

}  // namespace

// ---- DebugUnitShardBarView ----

namespace Debug {

DebugUnitShardBarView::DebugUnitShardBarView() = default;
DebugUnitShardBarView::~DebugUnitShardBarView() = default;

// Decides whether a type is offered in the drop-down. With groups set, a type is refused when the
// services, presets, profile, its settings or its attribute at the stored level are missing, so
// such a bar can end up with an empty list.
bool DebugUnitShardBarView::SelectUnitType(UnitTypeEnum unit) const {
  if (!unitGroups) return true;
  const auto* services = Services();
  const auto* profile = ProfileOf();
  if (services == nullptr || services->Presets == nullptr || profile == nullptr) return false;
  const auto units = services->Presets->UnitsGameSettings.Get();
  if (!units || !units->HasUnitSettings(unit)) return false;
  const auto attribute = units->GetUnitAttribute(unit, StoredLevel(*profile, unit));
  return attribute != nullptr && std::find(unitGroups->begin(), unitGroups->end(), attribute->UnitGroup) != unitGroups->end();
}

void DebugUnitShardBarView::OnBind() {
  BindClick(addButton, [this] { Press(true); });
  BindClick(removeButton, [this] { Press(false); });
  MirrorTypedText(*this, incField);
  // The view can be bound again, and without clearing, the types would pile up twice. The names
  // given to the drop-down keep this vector's order, because Press uses the chosen index to look
  // the type up here.
  unitsTypes.clear();
  for (const auto& entry : ::Common::IO::Serialize::EnumTypeOf<UnitTypeEnum>().Entries) {
    if (SelectUnitType(entry.Value)) unitsTypes.push_back(entry.Value);
  }
  // Adept is preselected where it is offered, otherwise the first entry: if it is the fourth type
  // that passed the filter, the index is 3.
  const auto adept = std::find(unitsTypes.begin(), unitsTypes.end(), UnitTypeEnum::Adept);
  BindChoice(*this, unitTypeDropdown, NamesOf(unitsTypes), adept != unitsTypes.end() ? static_cast<int>(adept - unitsTypes.begin()) : 0);
}

void DebugUnitShardBarView::Press(bool add) const {
  if (incField == nullptr || unitTypeDropdown == nullptr) return;
  const auto amount = ParseAmount(incField->Text());
  const int index = unitTypeDropdown->Value();
  // The range check also covers an empty list: index 0 is not below size 0, so the press is
  // dropped before the lookup.
  if (!amount || index < 0 || index >= static_cast<int>(unitsTypes.size())) return;
  const auto& action = add ? Model().OnAddClick : Model().OnRemoveClick;
  if (action) action(*amount, unitsTypes[static_cast<std::size_t>(index)]);
}

}  // namespace Debug

// ---- the cards ----

namespace DebugView {

DebugShardView::DebugShardView() = default;
DebugShardView::~DebugShardView() = default;

// The unit shards are asked first; a type they don't contain falls through to the champion shards,
// even if those don't contain it either. Null only without a profile.
ShardsCollection* DebugShardView::GetShardsCollection() const {
  auto* profile = ProfileOf();
  if (profile == nullptr) return nullptr;
  return profile->ShardsUnits->Contains(Model()) ? profile->ShardsUnits.get() : profile->ShardsChampions.get();
}

void DebugShardView::OnBind() {
  const UnitTypeEnum unit = Model();
  const auto& icons = Game::ActionsBar::HudIcons();
  auto* services = Services();
  auto* profile = ProfileOf();
  // Without a deck the class icon, frame and background keep their present look; the portrait,
  // level and count are still set.
  if (services != nullptr && services->Deck != nullptr) {
    if (unitClassIcon != nullptr) unitClassIcon->SetSprite(Menu::Deck::ClassIcon(*services->Deck, unit));
    const std::int32_t tier = services->Deck->GetUnitTier(unit);
    if (cardFrame != nullptr) cardFrame->SetSprite(icons.GetUnitCardFrameByTier(tier));
    if (cardBackground != nullptr) cardBackground->SetSprite(icons.GetUnitCardByTier(tier));
  }
  if (icon != nullptr) icon->SetSprite(icons.GetUnitPortraitIcon(unit));
  // Chosen once per binding and kept, so later counts come from the same collection whose events
  // are listened to here.
  shardsCollection = GetShardsCollection();
  if (shardsCollection != nullptr) {
    BindEnumEvent(shardsCollection->Events, [this](const ShardsCollectionEventType& type, const UnitTypeEnum& changed) { OnShardsEvent(type, changed); });
  }
  // The stored level counts from zero and the card from one: stored 0 reads "1", stored 4 reads
  // "5".
  if (levelValue != nullptr && profile != nullptr) levelValue->SetText(std::to_string(StoredLevel(*profile, unit) + 1));
  UpdateShardsCount();
}

void DebugShardView::OnShardsEvent(ShardsCollectionEventType, UnitTypeEnum unit) {
  // The collection reports changes of every type, so a card reacts just to its own.
  if (unit == Model()) UpdateShardsCount();
}

void DebugShardView::UpdateShardsCount() {
  if (countLabel != nullptr) countLabel->SetText(std::to_string(shardsCollection != nullptr ? shardsCollection->Get(Model()) : 0));
}

DebugRaidView::DebugRaidView() = default;
DebugRaidView::~DebugRaidView() = default;

void DebugRaidView::OnBind() {
  const auto& unit = Model();
  if (!unit) return;
  const auto& icons = Game::ActionsBar::HudIcons();
  if (icon != nullptr) icon->SetSprite(icons.GetUnitIcon(unit->TypeUnit));
  if (auto* services = Services(); services != nullptr && services->Deck != nullptr && unitClassIcon != nullptr) {
    unitClassIcon->SetSprite(Menu::Deck::ClassIcon(*services->Deck, unit->TypeUnit));
  }
  // Unlike the shard card, this shows the stored level unshifted, so it matches the numbers in the
  // army level drop-down.
  if (label != nullptr) label->SetText("LVL: " + std::to_string(unit->Level));
}

}  // namespace DebugView

// ---- DebugMetaRaidsView ----

namespace Debug {

DebugMetaRaidsView::DebugMetaRaidsView() = default;
DebugMetaRaidsView::~DebugMetaRaidsView() = default;

Core::View::ViewModel DebugMetaRaidsView::SampleModel() const {
  // The model is a bare pointer, so the fallback profile is static in order to outlive this call.
  if (auto* profile = ProfileOf()) return Core::View::ViewModel::Value(profile);
  static Profile sample;
  return Core::View::ViewModel::Value(&sample);
}

DebugUnitShardBarModel DebugMetaRaidsView::GetUnitShardsModel() const {
  const auto& shards = Model()->ShardsUnits;
  // Request and Reply are deduced from the endpoint. The raw collection pointer serves as the
  // model's identity, since the functions themselves can't be compared.
  return {Shards(shards, true, &Api::MetaServerApi::AddToUnitShardsCollection),
          Shards(shards, false, &Api::MetaServerApi::SubFromUnitShardsCollection), shards.get()};
}

DebugUnitShardBarModel DebugMetaRaidsView::GetChampionShardsModel() const {
  const auto& shards = Model()->ShardsChampions;
  return {Shards(shards, true, &Api::MetaServerApi::AddToChampionShardsCollection),
          Shards(shards, false, &Api::MetaServerApi::SubFromChampionShardsCollection), shards.get()};
}

DebugUnitShardBarModel DebugMetaRaidsView::GetRaidsArmyModel() const {
  Profile* profile = Model();
  // The functions below may run after the drop-down is gone, so they hold a reference that is
  // tested at each use. A missing drop-down or a negative value counts as level 0.
  Platform::ObjectRef<Platform::UI::Dropdown> levels(armyUnitLevelDropdown);
  auto level = [levels] {
    const auto* dropdown = levels.Get();
    return dropdown != nullptr ? std::max(0, dropdown->Value()) : 0;
  };
  auto take = [profile](const std::shared_ptr<CommonsEntity::MetaGame::RaidUnitsPool>& pool) {
    // Syncs into the existing pool instead of replacing it, because the raid grid is bound to this
    // object's Units and the bar's Target is its address. The profile is captured as a plain
    // pointer and must outlive the reply.
    if (pool) profile->RaidUnitsPool->Sync(*pool);
  };
  DebugUnitShardBarModel model;
  model.Target = profile->RaidUnitsPool.get();
  model.OnAddClick = [level, take](std::int32_t amount, UnitTypeEnum unit) {
    auto* api = MetaServer();
    if (api == nullptr) return;
    auto request = std::make_shared<Wire::AddToRaidUnitsCollectionRequest>();
    request->Value.emplace();
    // One new instance with its own id per unit: amount 3 sends three records. Zero or a negative
    // amount skips the loop and sends an empty list.
    for (std::int32_t i = 0; i < amount; ++i) {
      auto instance = std::make_shared<CommonsEntity::UnitInstance>();
      instance->Id = ::Common::Guid::NewGuid();
      instance->TypeUnit = unit;
      instance->Level = level();
      request->Value->push_back(std::move(instance));
    }
    api->AddToRaidUnitsCollection(
        request, [take](const std::shared_ptr<Wire::AddToRaidUnitsCollectionResponse>& reply) { take(reply->RaidUnitsPool); }, Toasting());
  };
  model.OnRemoveClick = [profile, level, take](std::int32_t amount, UnitTypeEnum unit) {
    auto* api = MetaServer();
    if (api == nullptr) return;
    auto request = std::make_shared<Wire::SubFromRaidUnitsCollectionRequest>();
    request->Value.emplace();
    const std::int32_t wanted = level();
    // Collects ids from the front of the pool until the amount is reached, matching both type and
    // level. With five matches, amount 3 sends the first three; with two matches it sends those
    // two. Zero or less stops at the first entry.
    for (const auto& instance : profile->RaidUnitsPool->Units) {
      if (static_cast<std::int32_t>(request->Value->size()) >= amount) break;
      if (instance && instance->Level == wanted && instance->TypeUnit == unit) request->Value->push_back(instance->Id);
    }
    api->SubFromRaidUnitsCollection(
        request, [take](const std::shared_ptr<Wire::SubFromRaidUnitsCollectionResponse>& reply) { take(reply->RaidUnitsPool); }, Toasting());
  };
  return model;
}

// Keeps a grid's type list in line with its collection without duplicates. The first shards of a
// type add a card, and further ones change just its count. Removing 2 of 5 keeps the card; it goes
// once the collection no longer contains the type.
void DebugMetaRaidsView::Follow(TypeList& list, const ShardsCollection& collection, ShardsCollectionEventType type, UnitTypeEnum unit) {
  const bool listed = std::find(list.begin(), list.end(), unit) != list.end();
  if (type == ShardsCollectionEventType::AfterAddShards && !listed) list.Add(unit);
  if (type == ShardsCollectionEventType::AfterRemoveShards && listed && !collection.Contains(unit)) list.Remove(unit);
}

void DebugMetaRaidsView::OnUnitShardEvents(ShardsCollectionEventType type, UnitTypeEnum unit) {
  Follow(*shardsUnits, *Model()->ShardsUnits, type, unit);
}

void DebugMetaRaidsView::OnChampionsShardEvents(ShardsCollectionEventType type, UnitTypeEnum unit) {
  Follow(*shardsChampions, *Model()->ShardsChampions, type, unit);
}

void DebugMetaRaidsView::OnLayoutEvent(::Common::Quarn::Layout::LayoutEventType type, ::Common::Quarn::Layout::FastLayoutGroup*) {
  // Waits for the grid's rebuild to finish, so the axis group is laid out from the grid's new
  // state and not the old one.
  if (type == ::Common::Quarn::Layout::LayoutEventType::AfterRebuild && fastAxisLayoutGroup != nullptr) fastAxisLayoutGroup->Rebuild();
}

void DebugMetaRaidsView::OnBind() {
  Profile* profile = Model();
  if (profile == nullptr) return;
  if (auto* views = Core::View::Views::Current()) BindClick(ButtonClose, [views] { views->OnBack(); });
  BindEnumEvent(profile->ShardsUnits->Events, [this](const ShardsCollectionEventType& type, const UnitTypeEnum& unit) { OnUnitShardEvents(type, unit); });
  BindEnumEvent(profile->ShardsChampions->Events,
                [this](const ShardsCollectionEventType& type, const UnitTypeEnum& unit) { OnChampionsShardEvents(type, unit); });
  BindBindable(GetUnitShardsModel(), unitShards);
  BindBindable(GetChampionShardsModel(), championShards);
  BindBindable(GetRaidsArmyModel(), raidsArmy);
  BindBindable(shardsUnits, unitsListView);
  BindBindable(shardsChampions, championListView);
  // The raid grid shows the profile's own list.
  BindBindable(std::shared_ptr<DebugView::DebugRaidsScrollView::List>(profile->RaidUnitsPool, &profile->RaidUnitsPool->Units), raidsArmyView);
  // The lists outlive a binding, so they are emptied before being filled from the profile;
  // otherwise types from the previous binding would stay or appear twice.
  shardsUnits->Clear();
  for (UnitTypeEnum unit : profile->ShardsUnits->GetExistTypes()) shardsUnits->Add(unit);
  shardsChampions->Clear();
  for (UnitTypeEnum unit : profile->ShardsChampions->GetExistTypes()) shardsChampions->Add(unit);
  for (auto* grid : {fastGridLayoutGroupUnit, fastGridLayoutGroupChampion, fastGridLayoutGroupRaidArmy}) {
    if (grid != nullptr) {
      BindEnumEvent(grid->Events, [this](const ::Common::Quarn::Layout::LayoutEventType& type, ::Common::Quarn::Layout::FastLayoutGroup* const& group) {
        OnLayoutEvent(type, group);
      });
    }
  }
  std::vector<std::string> levels;
  // Entries run from "0" to "19", so an entry's index equals its level and GetRaidsArmyModel can
  // use the drop-down's value directly.
  for (int i = 0; i < 20; ++i) levels.push_back(std::to_string(i));
  BindChoice(*this, armyUnitLevelDropdown, levels, 0);
}

}  // namespace Debug

}  // namespace Torvane::Quarn::View
