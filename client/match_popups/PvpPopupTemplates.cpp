#include "match_popups/PvpPopupTemplates.h"

#include "match_hud/TemplateKit.h"
#include "match_popups/GameModeInfoPopups.h"
#include "match_popups/NoPlayersJoinedPopupView.h"
#include "match_popups/PvpJoinPopupView.h"
#include "platform_templates/ButtonData.h"
#include "platform_templates/ImageData.h"

namespace Torvane::Quarn::View::Popups {

namespace {

namespace T = Platform::Templates;
namespace Kit = Game::Ui::TemplateKit;
using Kit::At;
using Platform::Color;
using Platform::UI::TextAnchor;
using T::TemplateObject;
using V2 = T::StoredVector2;

constexpr Color kDim{0.02f, 0.03f, 0.06f, 0.6f};
constexpr Color kCard{0.12f, 0.14f, 0.2f, 0.97f};
constexpr Color kFailed{0.95f, 0.45f, 0.4f, 1};

// The popup's root with the dim layer that catches taps, its card and the card's amber header.
TemplateObject& Card(TemplateObject& root, V2 size, const std::string& title) {
  Kit::Fill(Kit::Stretch(root, "Dim"), kDim, true);
  auto& card = Kit::Centered(root, "Card", size);
  Kit::Fill(card, kCard, true);
  auto& header = Kit::Rect(card, "Header", {0, 1}, {1, 1}, {0.5f, 1}, {0, 64});
  Kit::Fill(header, Kit::kAmber);
  auto& label = Kit::Rect(header, "Title", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, 0});
  Kit::Text(label, title, 30, Kit::kInk);
  Kit::ShrinkToFit(label, 18);
  return card;
}

// A line of the card, left aligned, shrinking where a language's words are long.
TemplateObject& Line(TemplateObject& card, const std::string& name, float size, Color colour, V2 box, V2 at) {
  auto& line = Kit::Label(card, name, "", size, colour, box, at, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(line, size * 0.6f);
  return line;
}

TemplateObject PvpJoin() {
  auto root = Kit::ScreenRoot("PvpJoinPopup");
  const V2 size{600, 440};
  auto& card = Card(root, size, "Multiplayer");
  // The host: colour bar, tribe and champion, name and rating.
  auto& host = Kit::Centered(card, "Host", {540, 84}, {0, 110});
  Kit::Fill(host, Kit::kPanelLight);
  Kit::Fill(Kit::Rect(host, "Color", {0, 0}, {0, 1}, {0, 0.5f}, {10, 0}), Kit::kPanel);
  Kit::Picture(Kit::Rect(host, "Tribe", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {64, 64}, {20, 0}));
  Kit::Picture(Kit::Rect(host, "Champion", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {64, 64}, {90, 0}));
  Line(host, "Name", 26, Kit::kText, {250, 36}, {60, 14});
  Line(host, "Elo", 22, Kit::kAmber, {250, 30}, {60, -20});
  Line(card, "MapSize", 22, Kit::kText, {360, 32}, {-80, 34});
  Line(card, "MapType", 22, Kit::kText, {360, 32}, {-80, 0});
  Line(card, "Players", 22, Kit::kMuted, {360, 32}, {-80, -34});
  // The invitation's countdown ring.
  auto& timer = Kit::Centered(card, "Timer", {88, 88}, {210, 0});
  Kit::Fill(timer, Kit::kPanelLight);
  auto& ring = Kit::Fill(Kit::Stretch(timer, "Fill"), Kit::kAmber);
  ring.Type = Platform::UI::ImageType::Filled;
  ring.Fill = Platform::UI::FillMethod::Radial360;
  ring.FillAmount = 0;
  auto& inner = Kit::Centered(timer, "Inner", {70, 70});
  Kit::Fill(inner, kCard);
  Kit::Text(Kit::Stretch(inner, "Value"), "", 28, Kit::kText);
  auto& failed = Kit::Label(card, "Failed", "This room no longer exists.", 22, kFailed, {540, 32}, {0, -86});
  Kit::ShrinkToFit(failed, 13);
  failed.Active = false;
  auto& cancel = Kit::Button(card, "CancelButton", "Cancel", {0.5f, 0.5f}, {0.5f, 0.5f}, {220, 64}, {-125, -160}, Kit::kPanelLight,
                             Kit::kText, 26);
  Kit::ShrinkToFit(cancel.Children.front(), 14);
  auto& join = Kit::Button(card, "JoinButton", "Join", {0.5f, 0.5f}, {0.5f, 0.5f}, {220, 64}, {125, -160}, Kit::kAmber, Kit::kInk, 26);
  Kit::ShrinkToFit(join.Children.front(), 14);

  auto& v = root.With<Data::PvpJoinPopupViewData>();
  v.hostTribeImage = At("Card/Host/Tribe");
  v.hostChampionImage = At("Card/Host/Champion");
  v.hostColorIcon = At("Card/Host/Color");
  v.hostNameText = At("Card/Host/Name");
  v.hostEloLabel = At("Card/Host/Elo");
  v.mapSizeValueText = At("Card/MapSize");
  v.mapTypeValueText = At("Card/MapType");
  v.playersNumberValueText = At("Card/Players");
  v.timerIndicatorImage = At("Card/Timer/Fill");
  v.timerValueText = At("Card/Timer/Inner/Value");
  v.joinButton = At("Card/JoinButton");
  v.cancelButton = At("Card/CancelButton");
  v.failedMessageText = At("Card/Failed");
  return root;
}

TemplateObject NoPlayersJoined() {
  auto root = Kit::ScreenRoot("NoPlayersJoinedPopup");
  auto& card = Card(root, {520, 300}, "No players");
  auto& text = Kit::Label(card, "Message", "Nobody has joined yet.", 26, Kit::kText, {460, 90}, {0, 10});
  Kit::ShrinkToFit(text, 15);
  auto& quit = Kit::Button(card, "QuitButton", "Quit", {0.5f, 0.5f}, {0.5f, 0.5f}, {240, 64}, {0, -96}, Kit::kAmber, Kit::kInk, 26);
  Kit::ShrinkToFit(quit.Children.front(), 14);
  root.With<Data::NoPlayersJoinedPopupViewData>().quitButton = At("Card/QuitButton");
  return root;
}

// A game mode's explanation: its text and OK.
template <class ViewData>
TemplateObject GameModeInfo(const std::string& name, const std::string& text) {
  auto root = Kit::ScreenRoot(name);
  auto& card = Card(root, {560, 320}, "Game mode");
  auto& message = Kit::Centered(card, "Message", {500, 120}, {0, 10});
  Kit::Text(message, text, 26, Kit::kText).Overflow = Platform::UI::TextOverflow::Wrap;
  Kit::ShrinkToFit(message, 15);
  auto& ok = Kit::Button(card, "OkButton", "OK", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 64}, {0, -104}, Kit::kAmber, Kit::kInk, 26);
  Kit::ShrinkToFit(ok.Children.front(), 14);
  root.With<ViewData>().okButton = At("Card/OkButton");
  return root;
}

}  // namespace

void PvpPopupTemplates::Add(std::vector<std::pair<std::string, TemplateObject>>& all) {
  all.emplace_back("Templates/UI/Popup/PvpJoinPopup", PvpJoin());
  all.emplace_back("Templates/UI/Popup/NoPlayersJoinedPopup", NoPlayersJoined());
  all.emplace_back("Templates/UI/Popup/MultiplayerGameModeInfoPopup",
                   GameModeInfo<Data::MultiplayerGameModeInfoPopupViewData>("MultiplayerGameModeInfoPopup",
                                                                            "Play against other chiefs from around the world."));
  all.emplace_back("Templates/UI/Popup/SingleGameModeInfoPopup",
                   GameModeInfo<Data::SingleGameModeInfoPopupViewData>("SingleGameModeInfoPopup", "Play against bots at your own pace."));
}

}  // namespace Torvane::Quarn::View::Popups
