/*
 * Builds the PvP rooms' screens, rows and popup as trees of named objects. Each builder makes a
 * root, hangs children on it and then attaches a view record whose links are paths to those
 * children, so a child's name and the path given to At must change together. AddTemplates
 * registers the finished trees under their template paths, and the lists name their row template
 * by the same constants. FillPage instead adds to a page the caller already has, so its links
 * start with that page's path.
 */
#include "menus/LobbyTemplates.h"

#include "match_hud/HudData.h"
#include "match_hud/TemplateKit.h"
#include "menus/CreateRoomMenuController.h"
#include "menus/GamePreferencesTemplates.h"
#include "menus/LobbyPageView.h"
#include "menus/LobbyPlayersViews.h"
#include "menus/LobbyPopupController.h"
#include "menus/LobbyRoomViews.h"
#include "platform_templates/ButtonData.h"
#include "platform_templates/ImageData.h"
#include "platform_templates/LabelData.h"
#include "platform_templates/RectTransformData.h"
#include "ui_toolkit/templates/ToolkitData.h"

namespace Torvane::Quarn::View::Menus {

namespace {

namespace T = Platform::Templates;
namespace Kit = Game::Ui::TemplateKit;
using Kit::At;
using Kit::kAmber;
using Kit::kInk;
using Kit::kMuted;
using Kit::kPanel;
using Kit::kPanelLight;
using Kit::kText;
using Platform::Color;
using Platform::UI::TextAnchor;
using T::TemplateObject;

constexpr Color kBackdrop{0.07f, 0.09f, 0.14f, 1};
constexpr Color kDim{0.02f, 0.03f, 0.06f, 0.6f};
constexpr Color kOpen{0.45f, 0.85f, 0.45f, 1};
constexpr Color kClosed{0.95f, 0.45f, 0.4f, 1};
// Serves both as the key the row is registered under and as the room list's ViewPrefab; the two
// must stay equal for the list to find its row.
constexpr char kRoomItem[] = "Templates/UI/Menu/Lobby/RoomItem";
constexpr char kLobbyPlayerItem[] = "Templates/UI/Menu/Lobby/LobbyPlayerItem";
constexpr char kPlayerItem[] = "Templates/UI/Menu/Lobby/PlayerItem";

// A vertical list in `o`: its items one under the other from the top, as wide as the list.
void Column(TemplateObject& o, float spacing) {
  auto& column = o.With<::Common::Quarn::Templates::FastAxisLayoutGroupData>();
  column.Axis = 1;
  column.Spacing = spacing;
  column.ChildAlignment = 1;  // upper centre
}

TemplateObject CreateRoomScreen() {
  auto root = Kit::ScreenRoot("CreateRoomScreen");
  Kit::Fill(root, kBackdrop);
  auto& background = Kit::Centered(root, "Background", {460, 460}, {0, 0});
  Kit::Picture(background);
  // The veil is the backdrop's colour at 0.88 opacity, so about 12% of the picture beneath still
  // shows.
  Kit::Fill(Kit::Stretch(root, "Veil"), {kBackdrop.r, kBackdrop.g, kBackdrop.b, 0.88f});
  Kit::ShrinkToFit(Kit::Label(root, "Title", "Multiplayer", 40, kAmber, {700, 56}, {0, 232}), 24);
  struct Row {
    const char* Name;
    const char* Caption;
    float Y;
  };
  // Y is the row's centre, 78 lower each time. The last row is 84 high, so it ends at -84 - 42 =
  // -126, and the Create button's top edge is at -176 + 36 = -140; a fifth row needs that button
  // moved.
  const Row rows[] = {{"TypeContainer", "Map type", 150},
                      {"BalanceContainer", "Balance", 72},
                      {"SizeContainer", "Map size", -6},
                      {"PlayersContainer", "Players", -84}};
  for (const Row& r : rows) {
    auto& row = Kit::Centered(root, r.Name, {1000, 84}, {0, r.Y});
    GamePreferencesTemplates::TextSelector(row, r.Name, r.Caption);
  }
  auto& create = Kit::Button(root, "CreateButton", "Create", {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 72}, {0, -176}, kAmber, kInk, 32);
  // The button's caption is taken to be its first child; front() needs that child to exist.
  Kit::ShrinkToFit(create.Children.front(), 20);

  auto& v = root.With<View::Data::CreateRoomMenuControllerData>();
  v.createButton = At("CreateButton");
  // The viewport carries both the text list and its snap scroll, so both links get one path:
  // "TypeContainer" gives "TypeContainer/Frame/Viewport". The part under the container comes from
  // TextSelector and must match what it builds.
  auto selector = [](T::TemplateReference& list, T::TemplateReference& scroll, const std::string& container) {
    list = At(container + "/Frame/Viewport");
    scroll = At(container + "/Frame/Viewport");
  };
  selector(v.typeTextsScrollView, v.typeSnapScroll, "TypeContainer");
  selector(v.balanceTextsScrollView, v.balanceSnapScroll, "BalanceContainer");
  selector(v.sizeTextsScrollView, v.sizeSnapScroll, "SizeContainer");
  selector(v.playersTextsScrollView, v.playersNumbersSnapScroll, "PlayersContainer");
  v.background = At("Background");
  v.backgroundPvPSpriteVertical = "icons/armory";
  v.backgroundPvPSpriteHorizontal = "icons/starActive";
  return root;
}

// A room row: the status over the host's colour bar, tribe and champion pictures, name and
// rating; the map's size and type and the player count; the countdown ring and the join button.
TemplateObject RoomItem() {
  // Rows are 104 high and the page's list spaces them by 10, so its 380 units show three whole
  // rows (332) and the top 38 units of a fourth.
  auto root = Kit::Root("RoomItem", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {1040, 104});
  Kit::Fill(root, kPanel);
  // Anchored from the row's bottom edge to its top, the bar takes the full height; its own height
  // of 0 adds nothing to that.
  auto& colour = Kit::Rect(root, "HostColor", {0, 0}, {0, 1}, {0, 0.5f}, {10, 0});
  Kit::Fill(colour, kPanelLight);
  // The texts of the row stay empty here, as RoomView writes them from its room.
  auto& status = Kit::Rect(root, "Status", {0, 1}, {0, 1}, {0, 1}, {150, 30}, {24, -8});
  Kit::Text(status, "", 20, kOpen, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(status, 12);
  // The left part is laid out by hand from the row's left edge: pictures at 24 to 76 and 82 to
  // 134, name and rating at 146 to 396, map and players from 410. Widening one means shifting
  // those after it.
  Kit::Picture(Kit::Rect(root, "TribeIcon", {0, 0}, {0, 0}, {0, 0}, {52, 52}, {24, 10}));
  Kit::Picture(Kit::Rect(root, "ChampionIcon", {0, 0}, {0, 0}, {0, 0}, {52, 52}, {82, 10}));
  auto& name = Kit::Rect(root, "HostName", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {250, 36}, {146, 10});
  Kit::Text(name, "", 24, kText, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(name, 14);
  auto& fame = Kit::Rect(root, "HostFame", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {250, 30}, {146, -24});
  Kit::Text(fame, "", 20, kAmber, TextAnchor::MiddleLeft);
  auto& size = Kit::Rect(root, "MapSize", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {300, 30}, {410, 22});
  Kit::Text(size, "", 20, kText, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(size, 12);
  auto& type = Kit::Rect(root, "MapType", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {300, 30}, {410, -8});
  Kit::Text(type, "", 20, kText, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(type, 12);
  auto& players = Kit::Rect(root, "Players", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {300, 30}, {410, -36});
  Kit::Text(players, "", 20, kMuted, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(players, 12);
  // The pivot is the timer's centre, so it spans 754 to 826 of the row's 1040 units. The join
  // button hangs by its right edge at 1016 and begins at 846, which leaves 20 between them.
  auto& timer = Kit::Rect(root, "Timer", {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {72, 72}, {-250, 0});
  Kit::Fill(timer, kPanelLight);
  auto& ring = Kit::Stretch(timer, "Fill");
  auto& ringImage = Kit::Fill(ring, kAmber);
  ringImage.Type = Platform::UI::ImageType::Filled;
  ringImage.Fill = Platform::UI::FillMethod::Radial360;
  // Starts empty, since the fill stands for the share of the waiting phase already gone.
  ringImage.FillAmount = 0;
  // Covers the middle of the filled square: 56 inside 72 leaves a band of 8 units on each side as
  // the visible countdown.
  auto& inner = Kit::Centered(timer, "Inner", {56, 56});
  Kit::Fill(inner, kPanel);
  Kit::Text(Kit::Stretch(inner, "Value"), "", 22, kText);
  auto& join = Kit::Button(root, "JoinButton", "Join", {1, 0.5f}, {1, 0.5f}, {170, 64}, {-24, 0}, kAmber, kInk, 26);
  Kit::ShrinkToFit(join.Children.front(), 14);

  auto& v = root.With<LobbyView::Data::RoomViewData>();
  v.roomStatus = At("Status");
  v.hostTribeImage = At("TribeIcon");
  v.hostNameText = At("HostName");
  v.hostFameValueText = At("HostFame");
  v.hostChampionImage = At("ChampionIcon");
  v.hostColorImage = At("HostColor");
  v.mapSizeValueText = At("MapSize");
  v.mapTypeValueText = At("MapType");
  v.playersNumberValueText = At("Players");
  v.joinButton = At("JoinButton");
  v.timerIndicatorImage = At("Timer/Fill");
  v.timerValue = At("Timer/Inner/Value");
  // These three are colour values kept in the record, not paths to children. Open rooms and open
  // statuses have separate fields but share one green.
  v.openRoomTextColor = kOpen;
  v.openStatusTextColor = kOpen;
  v.closeRoomTextColor = kClosed;
  return root;
}

// A player row of the room popup (the player's name) or of the id list (the player's id).
template <class ItemData>
TemplateObject PlayerItem(const char* name) {
  auto root = Kit::Root(name, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {440, 44});
  Kit::Fill(root, kPanelLight);
  // Stretched over the row with a width of -24, which leaves 12 units free on each side: 416 of
  // 440 for the text.
  auto& label = Kit::Rect(root, "PlayerName", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-24, 0});
  Kit::Text(label, "", 22, kText, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(label, 12);
  // ItemData can be any record with a PlayerName link; both player rows differ only in that type
  // and the root's name.
  root.With<ItemData>().PlayerName = At("PlayerName");
  return root;
}

TemplateObject LobbyPopUp() {
  auto root = Kit::ScreenRoot("LobbyPopUp");
  Kit::Fill(Kit::Stretch(root, "Dim"), kDim, true);
  const Kit::V2 size{520, 460};
  auto& card = Kit::Centered(root, "Card", size);
  Kit::Fill(card, kPanel, true);
  auto& header = Kit::Rect(card, "Header", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {size.x, 60});
  Kit::Fill(header, kAmber);
  Kit::ShrinkToFit(Kit::Label(header, "Title", "Players", 26, kInk, {size.x - 40, 56}), 16);
  // From the card's centre the list runs from 154 down to -76, the timer from -88 to -132 and the
  // button from -148 to -212, within the card's edge at -230. Four player rows take 194 of the
  // list's 230 units; five would take 244.
  auto& list = Kit::Rect(card, "Players", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {460, 230}, {0, -76});
  Kit::Fill(list, kBackdrop);
  Column(list, 6);
  auto& players = list.With<LobbyView::Data::LobbyPlayersScrollViewData>();
  // Paths count from the template's root, even in a record that sits on the list itself, hence
  // "Card/Players".
  players.Holder = At("Card/Players");
  players.ViewPrefab = kLobbyPlayerItem;
  Kit::Label(card, "Timer", "", 30, kText, {200, 44}, {0, -110});
  auto& start = Kit::Button(card, "StartButton", "Start", {0.5f, 0.5f}, {0.5f, 0.5f}, {240, 64}, {0, -180}, kAmber, kInk, 28);
  Kit::ShrinkToFit(start.Children.front(), 16);
  auto& v = root.With<LobbyView::Data::LobbyPopupControllerData>();
  v.lobbyPlayersScrollView = At("Card/Players");
  v.timerText = At("Card/Timer");
  v.startButton = At("Card/StartButton");
  return root;
}

}  // namespace

// `at` must be the page's path from the root of the template it belongs to: with "Lobby" the
// list's link reads "Lobby/Rooms".
void LobbyTemplates::FillPage(TemplateObject& page, const std::string& at) {
  Kit::Label(page, "Title", "Rooms", 40, kAmber, {600, 60}, {0, 190});
  auto& list = Kit::Rect(page, "Rooms", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {1060, 380}, {0, -140});
  // Cuts off the rows that reach past the list's rectangle.
  list.With<::Common::Quarn::Templates::RectMaskData>();
  Column(list, 10);
  auto& rooms = list.With<View::Data::RoomsScrollViewData>();
  rooms.Holder = At(at + "/Rooms");
  rooms.ViewPrefab = kRoomItem;
  // Shares the title's height: the title's box ends at 300 and the button begins at 340.
  auto& create = Kit::Button(page, "CreateButton", "Create", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 60}, {440, 190}, kAmber, kInk, 28);
  Kit::ShrinkToFit(create.Children.front(), 16);
  auto& v = page.With<LobbyView::Data::LobbyPageViewData>();
  v.roomsScrollView = At(at + "/Rooms");
  v.createRoomButton = At(at + "/CreateButton");
}

void LobbyTemplates::AddTemplates(std::vector<std::pair<std::string, TemplateObject>>& all) {
  all.emplace_back("Templates/UI/Menu/CreateRoomScreen", CreateRoomScreen());
  all.emplace_back("Templates/UI/Menu/LobbyPopUp", LobbyPopUp());
  all.emplace_back(kRoomItem, RoomItem());
  all.emplace_back(kLobbyPlayerItem, PlayerItem<LobbyView::Data::LobbyPlayerViewData>("LobbyPlayerItem"));
  all.emplace_back(kPlayerItem, PlayerItem<LobbyView::Data::PlayerViewData>("PlayerItem"));
}

}  // namespace Torvane::Quarn::View::Menus
