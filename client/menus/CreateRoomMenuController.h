#pragma once
// The room-creation screen (Menu_CreateRoomScreen): four selectors (map type from the presets,
// balance, size, player count) and the create button, which hands the chosen map and the room's
// rules to the PvP lobby. The lobby owns what follows (the meta server's room, the room
// server's connection, the match). The pooled screen keeps its selectors' pages between binds.
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/ObsList.h"
#include "menus/MenuPvp.h"
#include "menus/SelectorListViews.h"
#include "platform/Screen.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/Sprite.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/scroll/SnapScroll.h"

namespace Torvane::Platform::UI {
class Button;
class Image;
}  // namespace Torvane::Platform::UI
namespace Torvane::Core::Adapters {
class Menu;
}

namespace Torvane::Quarn::View {

#define TORVANE_CREATE_ROOM_MENU_CONTROLLER_LINKS(L)                     \
  L(Platform::UI::Button, createButton)                                  \
  L(TextsListScrollView, balanceTextsScrollView)                         \
  L(::Common::Quarn::View::Scroll::SnapScroll, balanceSnapScroll)        \
  L(TextsListScrollView, typeTextsScrollView)                            \
  L(::Common::Quarn::View::Scroll::SnapScroll, typeSnapScroll)           \
  L(TextsListScrollView, sizeTextsScrollView)                            \
  L(::Common::Quarn::View::Scroll::SnapScroll, sizeSnapScroll)           \
  L(TextsListScrollView, playersTextsScrollView)                         \
  L(::Common::Quarn::View::Scroll::SnapScroll, playersNumbersSnapScroll) \
  L(Platform::UI::Image, background)

// Bound to the menu state; the lobby is the menus' (MenuServices::Pvp).
class CreateRoomMenuController final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::Menu*> {
 public:
  using ScreenOrientation = Platform::ScreenOrientation;

  CreateRoomMenuController();
  ~CreateRoomMenuController() override;
  TORVANE_VIEW_LINKS(TORVANE_CREATE_ROOM_MENU_CONTROLLER_LINKS)

  Platform::UI::SpriteRef backgroundPvPSpriteHorizontal, backgroundPvPSpriteVertical;
  // The selectors' pages (the page index is the value); the map types are the presets' own list.
  const std::shared_ptr<::Common::DataKeepers::ObsList<std::string>> playersNumbers, balanceVariants, typeVariants,
      sizeVariants;
  ScreenOrientation prevousScreenOrientation = ScreenOrientation::Unknown;

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  // What the selectors' settled pages ask for; a size or balance page outside its list fails
  // ("Unknown map type on selector", "Unknown balance type on selector").
  Menus::RoomWire::MapProperty SelectedMap() const;
  Menus::RoomWire::RoomProperty SelectedRoom() const;
  // The create button: the lobby makes the room of the selected map and rules (none: nothing).
  void CreateRoom();
  void Update() override;

 protected:
  void OnBind() override;

 private:
  void BindPresets();
  void UpdateBackground();
};

}  // namespace Torvane::Quarn::View

namespace Torvane::Quarn::View::Data {

class CreateRoomMenuControllerData
    : public ::Torvane::Platform::Templates::ComponentRecord<CreateRoomMenuControllerData, CreateRoomMenuController> {
 public:
  using Self = CreateRoomMenuControllerData;
  TORVANE_RECORD_LINKS(CreateRoomMenuControllerData, TORVANE_CREATE_ROOM_MENU_CONTROLLER_LINKS)
  // The background's pictures by orientation (sprite names of the icon atlas).
  std::string backgroundPvPSpriteHorizontal, backgroundPvPSpriteVertical;

  void Apply(CreateRoomMenuController& c) const;
  void Connect(CreateRoomMenuController& c, const ::Torvane::Platform::Templates::TemplateLinks& l) const { ConnectLinks(c, l); }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    v.Field("backgroundPvPSpriteHorizontal", &Self::backgroundPvPSpriteHorizontal);
    v.Field("backgroundPvPSpriteVertical", &Self::backgroundPvPSpriteVertical);
  }
};
TORVANE_RECORD(CreateRoomMenuControllerData, ::Torvane::Platform::Templates::ComponentData,
               "Torvane.Quarn.View.CreateRoomMenuControllerData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Data
