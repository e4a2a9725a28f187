/*
 * Fills the selectors on bind, the map types as soon as presets exist, and on a tap of the create
 * button turns the pages they have settled on into a map and a room request for the lobby. A page
 * index is itself the value, so the order of the entries added in OnBind and the conversions in
 * SelectedMap and SelectedRoom must change together. Presets and lobby are looked up through
 * MenuContext at each use, and either may be absent.
 */
#include "menus/CreateRoomMenuController.h"

#include <stdexcept>

#include "menus/MenuContext.h"
#include "menus/MenuTexts.h"
#include "menus/OrientationBackground.h"
#include "meta_adapters/Menu.h"
#include "meta_adapters/PresetsHolder.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"

namespace Torvane::Quarn::View {

namespace {

using ::Common::DataKeepers::ObsList;
using Core::View::ViewModel;
using Menus::MenuText;
using MapSize = CommonsEntity::GameSettings::Map::MapSizeEnum;
using Balance = CommonsEntity::Map::FractalMapUiType;
using Scroll = ::Common::Quarn::View::Scroll::SnapScroll;

Core::Adapters::PresetsHolder* Presets() {
  const auto* services = Menus::MenuContext::Current();
  return services != nullptr ? services->Presets : nullptr;
}

Menus::IMenuPvp* Pvp() {
  const auto* services = Menus::MenuContext::Current();
  return services != nullptr ? services->Pvp : nullptr;
}

// The page a selector settled on (a page it is still gliding to does not count).
int Settled(const Scroll* scroll) { return scroll != nullptr ? scroll->CurrentPanel : 0; }

}  // namespace

CreateRoomMenuController::CreateRoomMenuController()
    : playersNumbers(std::make_shared<ObsList<std::string>>()),
      balanceVariants(std::make_shared<ObsList<std::string>>()),
      typeVariants(std::make_shared<ObsList<std::string>>()),
      sizeVariants(std::make_shared<ObsList<std::string>>()) {}

CreateRoomMenuController::~CreateRoomMenuController() = default;

ViewModel CreateRoomMenuController::SampleModel() const {
  // Static, so the pointer put in the view model stays valid after the return.
  static Core::Adapters::Menu sample;
  return ViewModel::Value(&sample);
}

void CreateRoomMenuController::OnBind() {
  // The map types are the presets' names; until the first one arrives the button ignores taps.
  Core::Adapters::PresetsHolder* presets = Presets();
  if (presets != nullptr && presets->Presets.Count() > 0) {
    BindPresets();
  } else {
    if (createButton != nullptr) createButton->Interactable = false;
    // Shared because the callback cannot change its own captured copy; once the flag is cleared,
    // later additions return at the check and the presets are bound once.
    auto waiting = std::make_shared<bool>(true);
    BindListEvent(presets != nullptr ? &presets->Presets : nullptr,
                  [this, waiting](const ::Common::DataKeepers::ObsEventType& type, const auto&) {
                    if (!*waiting || type != ::Common::DataKeepers::ObsEventType::AddAfter) return;
                    *waiting = false;
                    BindPresets();
                    if (createButton != nullptr) createButton->Interactable = true;
                  });
  }
  // The selectors keep the pages an earlier bind left.
  balanceVariants->Clear();
  // Cleared first because the list outlives a bind: without that a second bind would show six
  // entries. SelectedMap casts the page index to the enum, so page 2, TXT_MIRRORED, is sent as
  // value 2.
  for (const char* key : {"TXT_RANDOM", "TXT_BALANCED", "TXT_MIRRORED"}) balanceVariants->Add(MenuText(key));
  if (balanceTextsScrollView != nullptr) BindBindable(balanceVariants, balanceTextsScrollView);
  sizeVariants->Clear();
  // Four entries, matching the 0 to 3 that SelectedMap accepts.
  for (const char* key : {"TXT_SMALL", "TXT_MEDIUM", "TXT_LARGE", "TXT_EXTRA_LARGE"}) sizeVariants->Add(MenuText(key));
  if (sizeTextsScrollView != nullptr) BindBindable(sizeVariants, sizeTextsScrollView);
  playersNumbers->Clear();
  // Starts at 2 with no gaps, since SelectedRoom works out the count as page plus 2.
  for (const char* n : {"2", "3", "4"}) playersNumbers->Add(n);
  if (playersTextsScrollView != nullptr) BindBindable(playersNumbers, playersTextsScrollView);
  BindClick(createButton, [this] { CreateRoom(); });
}

// Wraps the holder's list in a shared_ptr with no owner, which never deletes it, so the holder has
// to outlive the binding.
void CreateRoomMenuController::BindPresets() {
  Core::Adapters::PresetsHolder* presets = Presets();
  if (presets == nullptr || typeTextsScrollView == nullptr) return;
  // The holder's own list, not owned here.
  std::shared_ptr<ObsList<std::string>> names(std::shared_ptr<void>(), &presets->Presets);
  BindBindable(names, typeTextsScrollView);
}

Menus::RoomWire::MapProperty CreateRoomMenuController::SelectedMap() const {
  Menus::RoomWire::MapProperty map;
  const int size = Settled(sizeSnapScroll);
  // Checked before the cast, which would turn an unlisted page into an enum value without
  // complaint.
  if (size < 0 || size > 3) throw std::out_of_range("Unknown map type on selector");
  map.Size = static_cast<MapSize>(size);
  const int balance = Settled(balanceSnapScroll);
  if (balance < 0 || balance > 2) throw std::out_of_range("Unknown balance type on selector");
  map.Balanced = static_cast<Balance>(balance);
  Core::Adapters::PresetsHolder* presets = Presets();
  const int type = Settled(typeSnapScroll);
  // Unlike size and balance, a type page outside the list does not throw: Preset keeps its
  // default.
  if (presets != nullptr && type >= 0 && type < presets->Presets.Count()) map.Preset = presets->Presets[type];
  return map;
}

Menus::RoomWire::RoomProperty CreateRoomMenuController::SelectedRoom() const {
  Menus::RoomWire::RoomProperty room;
  room.Password = "";
  // Page 0 means 2 players and page 2 means 4; a missing selector reads as page 0.
  room.CountPlayer = Settled(playersNumbersSnapScroll) + 2;
  Menus::IMenuPvp* pvp = Pvp();
  room.SettingsKey = pvp != nullptr ? pvp->SelectedGameSettings() : std::nullopt;
  room.IsTest = pvp != nullptr && pvp->TestMode();
  room.WaitConnectAllPlayers = true;
  room.IsCloseRoomIfThereAreNotEnoughPlayers = false;
  room.FriendOnly = false;
  return room;
}

void CreateRoomMenuController::CreateRoom() {
  Menus::IMenuPvp* pvp = Pvp();
  if (pvp == nullptr) return;
  // Both selections are made before the call, so an exception from SelectedMap leaves the lobby
  // unasked.
  pvp->CreateRoom(SelectedMap(), SelectedRoom());
}

void CreateRoomMenuController::Update() {
  if (IsBound()) UpdateBackground();
}

void CreateRoomMenuController::UpdateBackground() {
  // Every orientation shows the PvP pair; the last orientation handled is kept across binds.
  Menus::OrientationBackground::Follow(Host().GetScreen().Orientation, prevousScreenOrientation, background,
                                       backgroundPvPSpriteVertical, backgroundPvPSpriteHorizontal);
}

}  // namespace Torvane::Quarn::View

namespace Torvane::Quarn::View::Data {

// Resolves the two sprite names; the object links are made by Connect.
void CreateRoomMenuControllerData::Apply(CreateRoomMenuController& c) const {
  c.backgroundPvPSpriteHorizontal = Menus::OrientationBackground::Picture(backgroundPvPSpriteHorizontal);
  c.backgroundPvPSpriteVertical = Menus::OrientationBackground::Picture(backgroundPvPSpriteVertical);
}

}  // namespace Torvane::Quarn::View::Data
