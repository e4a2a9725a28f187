/*
 * Sends the upgrade calls of two developer screens to the meta server and prints the answers into
 * each screen's result label. OnBind connects the buttons; a click then looks up the services anew
 * and does nothing when the server is missing. UnitsUpgrade acts on the unit held in SelectedUnit,
 * which the drop-down keeps up to date, and calls the server directly. MetaBuildingUpgrade sends
 * its upgrades and unlocks through NetworkInteraction and its check directly. Answers come later,
 * so the callbacks that print reach the view through an ObjectRef and test it first; the campaign
 * unlock and the check also sync the profile.
 */
#include "menus/DebugUpgradeViews.h"

#include "data_keepers/serialize/EnumInfo.h"
#include "data_keepers/serialize/JsonSerialization.h"
#include "menus/DebugMetaControls.h"
#include "menus/MenuContext.h"
#include "meta_adapters/NetworkInteraction.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "meta_client/MetaServerApi.h"
#include "meta_wire/AccountRecords.h"
#include "meta_wire/ProgressRecords.h"
#include "meta_wire/ShopRecords.h"
#include "model/meta_types/UnlockContentTypeEnum.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View {

namespace {

namespace Wire = Api::Wire;
namespace Serialize = ::Common::IO::Serialize;
using CommonsEntity::MetaGame::MetaBuildings::MetaBuildingTypeEnum;

// Looked up at each use and not stored, so a click works with the context current at that moment.
// The two helpers below pass a missing context on as null.
Menus::MenuServices* Services() { return Menus::MenuContext::Current(); }
Api::MetaServerApi* MetaServer() {
  auto* services = Services();
  return services != nullptr ? services->MetaServer : nullptr;
}
Core::Adapters::Profile* ProfileOf() {
  auto* services = Services();
  return services != nullptr ? services->Profile : nullptr;
}

// Accepts a null label, so a screen without that link still sends its requests and skips only the
// printing.
void Write(Platform::UI::Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

// Written before an upgrade request goes out, so that an older result is not taken for the new
// one. An answer without the player's data leaves it standing.
constexpr char kRunning[] = "Running api";

}  // namespace

// ---- UnitsUpgrade ----

namespace DebugView {

std::string ErrorText(const Api::ServerError& error) {
  return std::string(CommonsEntity::NetworkCommunication::ErrorApiCodeName(error.Status)) + "\n" + error.Data;
}

UnitsUpgrade::UnitsUpgrade() = default;
UnitsUpgrade::~UnitsUpgrade() = default;

// Every entry ends in a line break, the last one too; with no entries the text is empty, which
// clears the label.
std::string UnitsUpgrade::GenerateUnitsDescription(const CommonsEntity::MetaGame::UnitsLevelEntity& levels) {
  std::string text;
  for (const auto& [unit, level] : levels.UnitsData) text += std::string(Serialize::EnumName(unit)) + " - " + std::to_string(level) + "\n";
  return text;
}

// Fills the drop-down from the units settings, then connects the buttons and prints the levels the
// profile holds. SelectedUnit outlives a bind, so an earlier choice is looked up among the names
// again instead of starting over.
void UnitsUpgrade::OnBind() {
  if (auto* views = Core::View::Views::Current()) BindClick(ButtonClose, [views] { views->OnBack(); });
  std::vector<std::string> names;
  const auto* services = Services();
  if (services != nullptr && services->Presets != nullptr) {
    if (const auto units = services->Presets->UnitsGameSettings.Get()) {
      for (UnitTypeEnum unit : units->UnitsTypeList()) names.emplace_back(Serialize::EnumName(unit));
    }
  }
  const std::string selected(Serialize::EnumName(SelectedUnit.Get()));
  // Index 0 stands when the selected unit is not among the names, so the first one is offered.
  // With three names and the last one selected, the loop gives 2.
  int index = 0;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == selected) index = static_cast<int>(i);
  Debug::BindChoice(*this, GameSettingsDropdown, names, index);
  if (GameSettingsDropdown != nullptr) {
    // The listener has to go on unbind, or the next bind would add a second one beside it. Removal
    // needs the key that AddListener returned, and goes through an ObjectRef because the drop-down
    // may be gone by then.
    Platform::ObjectRef<Platform::UI::Dropdown> ref(GameSettingsDropdown);
    const auto key = GameSettingsDropdown->OnValueChanged.AddListener([this](int chosen) { OnUnitSelected(chosen); });
    AddUnbind([ref, key] {
      if (auto* d = ref.Get()) d->OnValueChanged.RemoveListener(key);
    });
  }
  BindClick(buttonUpUnitNotDebug, [this] { UpUnit(); });
  BindClick(buttonUpUnit, [this] { UpUnitDebug(); });
  BindClick(buttonDownUnit, [this] { DownUnitDebug(); });
  // Until a request is answered the label shows the local profile's levels; if any link of this
  // chain is missing, it keeps its text.
  const auto* profile = ProfileOf();
  if (profile != nullptr && profile->PlayerMeta.Get() && profile->PlayerMeta.Get()->UnitsLevels) {
    Write(ResultLabel, GenerateUnitsDescription(*profile->PlayerMeta.Get()->UnitsLevels));
  }
  // The unit the drop-down shows is the one the buttons act on.
  OnUnitSelected(GameSettingsDropdown != nullptr ? GameSettingsDropdown->Value() : 0);
}

// Turns the option's text back into the enum, the reverse of the EnumName call in OnBind. The
// options must therefore stay enum names: a translated caption would not parse, and SelectedUnit
// would keep its former value. The bounds test also covers an empty drop-down, where index 0 is
// already past the end.
void UnitsUpgrade::OnUnitSelected(int index) {
  if (GameSettingsDropdown == nullptr || index < 0 || index >= static_cast<int>(GameSettingsDropdown->Options().size())) return;
  if (auto unit = Serialize::ParseEnum<UnitTypeEnum>(GameSettingsDropdown->Options()[static_cast<std::size_t>(index)])) SelectedUnit.Set(*unit);
}

void UnitsUpgrade::ShowError(const Api::ServerError& error) { Write(ResultLabel, ErrorText(error)); }

void UnitsUpgrade::UpUnit() {
  auto* api = MetaServer();
  if (api == nullptr) return;
  Write(ResultLabel, kRunning);
  auto request = std::make_shared<Wire::UpgradeUnitLevelRequest>();
  // Read at the click, so a choice made while the request runs counts only for the next click.
  request->TypeUnit = SelectedUnit.Get();
  Platform::ObjectRef<UnitsUpgrade> self(this);
  api->UpgradeUnitLevel(
      request,
      [self](const std::shared_ptr<Wire::UpgradeUnitLevelResponse>& reply) {
        auto* view = self.Get();
        // Only the label takes the new levels. The next bind prints the profile's levels again,
        // which may be older than these.
        if (view != nullptr && reply->MetaData && reply->MetaData->UnitsLevels) Write(view->ResultLabel, GenerateUnitsDescription(*reply->MetaData->UnitsLevels));
      },
      [self](const Api::ServerError& error) {
        if (auto* view = self.Get()) view->ShowError(error);
      });
}

void UnitsUpgrade::UpUnitDebug() { UpDebug(false); }
void UnitsUpgrade::DownUnitDebug() { UpDebug(true); }

// One developer call serves both directions; DebugDowngrade alone tells them apart, false for up
// and true for down.
void UnitsUpgrade::UpDebug(bool down) {
  auto* api = MetaServer();
  if (api == nullptr) return;
  Write(ResultLabel, kRunning);
  auto request = std::make_shared<Wire::UpgradeUnitLevelDebugRequest>();
  request->TypeUnit = SelectedUnit.Get();
  request->DebugDowngrade = down;
  Platform::ObjectRef<UnitsUpgrade> self(this);
  api->UpgradeUnitLevelDebug(
      request,
      [self](const std::shared_ptr<Wire::UpgradeUnitLevelDebugResponse>& reply) {
        auto* view = self.Get();
        if (view != nullptr && reply->MetaData && reply->MetaData->UnitsLevels) Write(view->ResultLabel, GenerateUnitsDescription(*reply->MetaData->UnitsLevels));
      },
      [self](const Api::ServerError& error) {
        if (auto* view = self.Get()) view->ShowError(error);
      });
}

}  // namespace DebugView

// ---- MetaBuildingUpgrade ----

MetaBuildingUpgrade::MetaBuildingUpgrade() = default;
MetaBuildingUpgrade::~MetaBuildingUpgrade() = default;

void MetaBuildingUpgrade::OnBind() {
  if (auto* views = Core::View::Views::Current()) BindClick(ButtonClose, [views] { views->OnBack(); });
  BindClick(buttonUpgradeForstress, [this] { UpgradeForstress(); });
  BindClick(buttonUpgradeHarbor, [this] { UpgradeHarbor(); });
  BindClick(buttonUpgradeShip, [this] { UpgradeShip(); });
  BindClick(buttonUpgradeCompaign, [this] { UpgradeCompaign(); });
  BindClick(buttonCheckTasks, [this] { CheckTasks(); });
}

void MetaBuildingUpgrade::ShowError(const Api::ServerError& error) { Write(ResultLabel, DebugView::ErrorText(error)); }

void MetaBuildingUpgrade::UpgradeForstress() { Upgrade(MetaBuildingTypeEnum::Fortress); }
void MetaBuildingUpgrade::UpgradeHarbor() { Upgrade(MetaBuildingTypeEnum::Harbor); }
void MetaBuildingUpgrade::UpgradeShip() { Upgrade(MetaBuildingTypeEnum::Ship); }

// Shared by the three building buttons, which differ only in the type. StartConnection runs the
// exchange and gets no error callback from here, so ShowError serves CheckTasks alone.
void MetaBuildingUpgrade::Upgrade(MetaBuildingTypeEnum type) {
  auto* api = MetaServer();
  if (api == nullptr) return;
  Write(ResultLabel, kRunning);
  auto request = std::make_shared<Wire::UpgradeMetaBuildingRequest>();
  request->TypeBuild = type;
  Platform::ObjectRef<MetaBuildingUpgrade> self(this);
  Core::Adapters::NetworkInteraction::Create(Core::View::Views::Current())
      ->StartConnection(*api, &Api::MetaServerApi::UpgradeMetaBuilding, request,
                        Api::MetaServerApi::OnSuccess<Wire::UpgradeMetaBuildingResponse>(
                            [self](const std::shared_ptr<Wire::UpgradeMetaBuildingResponse>& reply) {
                              auto* view = self.Get();
                              if (view == nullptr || !reply->Meta) return;
                              Write(view->ResultLabel, Utils::Serializable::JsonSerialization::Serialization(reply->Meta->MetaBuildings, true, false, true));
                            }));
}

void MetaBuildingUpgrade::UpgradeCompaign() {
  auto* api = MetaServer();
  auto* profile = ProfileOf();
  if (api == nullptr || profile == nullptr) return;
  using CommonsEntity::MetaGame::Enums::UnlockContentTypeEnum;
  for (UnlockContentTypeEnum content : Debug::MembersWithoutNone<UnlockContentTypeEnum>()) {
    // A request object of its own per content: the calls overlap, and a shared one would have its
    // Type changed under those already started.
    auto request = std::make_shared<Wire::UnlockContentRequest>();
    request->Type = content;
    Core::Adapters::NetworkInteraction::Create(Core::View::Views::Current())
        ->StartConnection(*api, &Api::MetaServerApi::UnlockContent, request,
                          Api::MetaServerApi::OnSuccess<Wire::UnlockContentResponse>(
                              [profile](const std::shared_ptr<Wire::UnlockContentResponse>& reply) {
                                // No view is needed here, as the result goes into the profile even
                                // after the screen has closed. Several answers may arrive, and
                                // each one marked Ok syncs the profile again.
                                if (reply->Result == Wire::ResultCommonEnum::Ok && reply->Meta) profile->Sync(reply->Meta);
                              }));
  }
}

void MetaBuildingUpgrade::CheckTasks() {
  auto* api = MetaServer();
  auto* profile = ProfileOf();
  if (api == nullptr || profile == nullptr) return;
  Platform::ObjectRef<MetaBuildingUpgrade> self(this);
  api->SyncPlayerMeta(
      std::make_shared<Wire::GetPlayerMetaDataRequest>(),
      [self, profile](const std::shared_ptr<Wire::GetPlayerMetaDataResponse>& reply) {
        if (!reply->MetaData) return;
        // Synced before the view is tested, so closing the screen during the call loses only the
        // printed levels, not the update.
        profile->Sync(reply->MetaData);
        auto* view = self.Get();
        const auto& buildings = reply->MetaData->MetaBuildings;
        if (view == nullptr || !buildings) return;
        Write(view->ResultLabel, "CheckMetaTimersResponse ok\nfortressLevel " + std::to_string(buildings->Fortress->Level) + " harbourLevel " +
                                     std::to_string(buildings->Harbor->Level) + " shipLevel " + std::to_string(buildings->Ship->Level));
      },
      [self](const Api::ServerError& error) {
        if (auto* view = self.Get()) view->ShowError(error);
      });
}

}  // namespace Torvane::Quarn::View
