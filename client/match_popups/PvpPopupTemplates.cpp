/*
 * Builds the scene templates of the PvP, game mode and server notice popups in code. Each builder
 * makes a screen root, lays out a card through shared helpers, attaches the view's data record to
 * the root and fills its links. A link is the slash-separated path of object names below the root,
 * so renaming or moving an object means changing its path as well. Texts left empty here are for
 * the views to fill. Add runs the builders and appends the results to the caller's list.
 */
#include "match_popups/PvpPopupTemplates.h"

#include "match_hud/TemplateKit.h"
#include "match_popups/GameModeInfoPopups.h"
#include "match_popups/NoPlayersJoinedPopupView.h"
#include "match_popups/PlayerRankInfoPopupView.h"
#include "match_popups/PvpJoinPopupView.h"
#include "match_popups/ServerNoticePopups.h"
#include "match_popups/WaitingForPlayersPopupView.h"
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
// Also fills the middle of the countdown ring, so that the hole looks like the card behind it.
constexpr Color kCard{0.12f, 0.14f, 0.2f, 0.97f};
constexpr Color kFailed{0.95f, 0.45f, 0.4f, 1};

// The popup's root with the dim layer that catches taps, its card and the card's amber header.
TemplateObject& Card(TemplateObject& root, V2 size, const std::string& title) {
  // Made before the card so that it lies beneath it; the dim layer and the card both take taps,
  // which keeps them from reaching what is behind the popup.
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
  // Created empty for the view to fill. The smallest size is 60 % of the normal one: 22 may shrink
  // to 13.2 and 26 to 15.6.
  auto& line = Kit::Label(card, name, "", size, colour, box, at, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(line, size * 0.6f);
  return line;
}

// A countdown: the ring "Timer/Fill" that fills as the time runs out, the seconds in its middle
// ("Timer/Inner/Value").
void CountdownRing(TemplateObject& card, V2 at) {
  auto& timer = Kit::Centered(card, "Timer", {88, 88}, at);
  Kit::Fill(timer, Kit::kPanelLight);
  // Fill is added before Inner, which covers its middle: 88 across under 70 across leaves a band 9
  // wide on each side.
  auto& ring = Kit::Fill(Kit::Stretch(timer, "Fill"), Kit::kAmber);
  ring.Type = Platform::UI::ImageType::Filled;
  ring.Fill = Platform::UI::FillMethod::Radial360;
  ring.FillAmount = 0;
  auto& inner = Kit::Centered(timer, "Inner", {70, 70});
  Kit::Fill(inner, kCard);
  Kit::Text(Kit::Stretch(inner, "Value"), "", 28, Kit::kText);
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
  // Name and Elo share a left edge: both boxes are 250 wide around x = 60, so they start at -65,
  // clear of the champion picture that ends at -116.
  Line(host, "Name", 26, Kit::kText, {250, 36}, {60, 14});
  Line(host, "Elo", 22, Kit::kAmber, {250, 30}, {60, -20});
  // The three lines step down by 34 with boxes 32 high, and end at x = 100 (-80 + 180), short of
  // the ring that begins at 166 (210 - 44).
  Line(card, "MapSize", 22, Kit::kText, {360, 32}, {-80, 34});
  Line(card, "MapType", 22, Kit::kText, {360, 32}, {-80, 0});
  Line(card, "Players", 22, Kit::kMuted, {360, 32}, {-80, -34});
  // The invitation's countdown ring.
  CountdownRing(card, {210, 0});
  auto& failed = Kit::Label(card, "Failed", "This room no longer exists.", 22, kFailed, {540, 32}, {0, -86});
  Kit::ShrinkToFit(failed, 13);
  // Hidden until the view's Fail switches the object on; the view does not write the label, so its
  // words come from this template.
  failed.Active = false;
  auto& cancel = Kit::Button(card, "CancelButton", "Cancel", {0.5f, 0.5f}, {0.5f, 0.5f}, {220, 64}, {-125, -160}, Kit::kPanelLight,
                             Kit::kText, 26);
  // The caption is the button's first child, and it is the caption that has to shrink for long
  // words.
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

// One player seat of the wait: colour bar, tribe and champion, name, rating (with its star) and
// the dark cover of a seat nobody holds.
void Seat(TemplateObject& card, const std::string& name, float y) {
  // The name given here becomes a part of the link paths, so it must be one of those
  // WaitingForPlayers uses for its links.
  auto& seat = Kit::Centered(card, name, {700, 56}, {0, y});
  Kit::Fill(seat, Kit::kPanelLight);
  Kit::Fill(Kit::Rect(seat, "Color", {0, 0}, {0, 1}, {0, 0.5f}, {10, 0}), Kit::kPanel);
  Kit::Picture(Kit::Rect(seat, "Tribe", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {46, 46}, {20, 0}));
  Kit::Picture(Kit::Rect(seat, "Champion", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {46, 46}, {74, 0}));
  // The star and the rating sit in one container with a link of its own, so both can be shown or
  // hidden together. It hangs on the right edge, 14 in, and starts at x = 186; the name box ends
  // at 174.
  auto& fame = Kit::Rect(seat, "Fame", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {150, 46}, {-14, 0});
  Kit::Picture(Kit::Rect(fame, "Icon", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30, 30}), "icons/eloRating");
  Line(fame, "Value", 22, Kit::kAmber, {110, 40}, {18, 0});
  // Covers the seat's earlier children, so anything added after this line stays bright. It is only
  // a tint and takes no taps.
  Kit::Fill(Kit::Stretch(seat, "Blackout"), Color{0.03f, 0.04f, 0.07f, 0.55f}).RaycastTarget = false;
  // The name over the cover: "Searching" and "Not available" stand on an empty seat.
  Line(seat, "Name", 24, Kit::kText, {380, 44}, {-16, 0});
}

// The wait for the players of the player's new room, over the match screen: everything visible
// under Body (hidden while the match does not wait).
TemplateObject WaitingForPlayers() {
  auto root = Kit::ScreenRoot("WaitingForPlayersPopup");
  // Card is given Body as its root, so the dim layer goes with it: switching Body off also removes
  // the layer that catches taps over the match. The root, which carries the view's record, stays
  // on.
  auto& body = Kit::Stretch(root, "Body");
  auto& card = Card(body, {780, 520}, "Waiting for the other players…");
  Line(card, "MapSize", 22, Kit::kText, {520, 30}, {-110, 170});
  Line(card, "MapType", 22, Kit::kText, {520, 30}, {-110, 138});
  Line(card, "Players", 22, Kit::kMuted, {520, 30}, {-110, 106});
  // The waiting phase's countdown ring.
  CountdownRing(card, {300, 138});
  const char* seats[] = {"Host", "ClientOne", "ClientTwo", "ClientThree"};
  // Rows 64 apart for seats 56 high leave gaps of 8: the centres are 52, -12, -76 and -140, and
  // the last seat ends at -168, above the button's top at -184.
  for (int i = 0; i < 4; ++i) Seat(card, seats[i], 52 - 64.0f * static_cast<float>(i));
  auto& cancel = Kit::Button(card, "CancelButton", "Close", {0.5f, 0.5f}, {0.5f, 0.5f}, {220, 60}, {0, -214}, Kit::kAmber, Kit::kInk, 26);
  Kit::ShrinkToFit(cancel.Children.front(), 14);

  auto& v = root.With<Data::WaitingForPlayersPopupViewData>();
  v.body = At("Body");
  v.mapSizeValue = At("Body/Card/MapSize");
  v.mapTypeValue = At("Body/Card/MapType");
  v.playersNumberValue = At("Body/Card/Players");
  v.timerValue = At("Body/Card/Timer/Inner/Value");
  v.timerIndicatorImage = At("Body/Card/Timer/Fill");
  v.cancelButton = At("Body/Card/CancelButton");
  // Builds a seat's path from its two parts: Host with Fame/Icon gives Body/Card/Host/Fame/Icon.
  auto seat = [](const std::string& name, const std::string& part) { return At("Body/Card/" + name + "/" + part); };
  // Eight links for each seat, in the same order; the record has separate fields per seat, so they
  // are written out one by one.
  v.hostTribeIcon = seat("Host", "Tribe");
  v.hostNameValue = seat("Host", "Name");
  v.hostFameContainer = seat("Host", "Fame");
  v.hostFameIcon = seat("Host", "Fame/Icon");
  v.hostFameValue = seat("Host", "Fame/Value");
  v.hostColorIcon = seat("Host", "Color");
  v.hostChampionIcon = seat("Host", "Champion");
  v.hostBlackoutImage = seat("Host", "Blackout");
  v.clientOneTribeIcon = seat("ClientOne", "Tribe");
  v.clientOneNameValue = seat("ClientOne", "Name");
  v.clientOneFameContainer = seat("ClientOne", "Fame");
  v.clientOneFameIcon = seat("ClientOne", "Fame/Icon");
  v.clientOneFameValue = seat("ClientOne", "Fame/Value");
  v.clientOneColorIcon = seat("ClientOne", "Color");
  v.clientOneChampionIcon = seat("ClientOne", "Champion");
  v.clientOneBlackoutImage = seat("ClientOne", "Blackout");
  v.clientTwoTribeIcon = seat("ClientTwo", "Tribe");
  v.clientTwoNameValue = seat("ClientTwo", "Name");
  v.clientTwoFameContainer = seat("ClientTwo", "Fame");
  v.clientTwoFameIcon = seat("ClientTwo", "Fame/Icon");
  v.clientTwoFameValue = seat("ClientTwo", "Fame/Value");
  v.clientTwoColorIcon = seat("ClientTwo", "Color");
  v.clientTwoChampionIcon = seat("ClientTwo", "Champion");
  v.clientTwoBlackoutImage = seat("ClientTwo", "Blackout");
  v.clientThreeTribeIcon = seat("ClientThree", "Tribe");
  v.clientThreeNameValue = seat("ClientThree", "Name");
  v.clientThreeFameContainer = seat("ClientThree", "Fame");
  v.clientThreeFameIcon = seat("ClientThree", "Fame/Icon");
  v.clientThreeFameValue = seat("ClientThree", "Fame/Value");
  v.clientThreeColorIcon = seat("ClientThree", "Color");
  v.clientThreeChampionIcon = seat("ClientThree", "Champion");
  v.clientThreeBlackoutImage = seat("ClientThree", "Blackout");
  return root;
}

// A game mode's explanation: its text and OK.
template <class ViewData>
TemplateObject GameModeInfo(const std::string& name, const std::string& text) {
  // ViewData selects the record that the popup's root gets; it must have an okButton link.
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

// The player's rank place: the number large in the card's middle, and Close.
TemplateObject PlayerRankInfo() {
  auto root = Kit::ScreenRoot("PlayerRankInfoPopup");
  auto& card = Card(root, {440, 300}, "Rank place");
  auto& place = Kit::Centered(card, "Place", {380, 110}, {0, 20});
  Kit::Text(place, "", 64, Kit::kAmber);
  Kit::ShrinkToFit(place, 24);
  auto& close = Kit::Button(card, "CloseButton", "Close", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 64}, {0, -94}, Kit::kAmber, Kit::kInk, 26);
  Kit::ShrinkToFit(close.Children.front(), 14);
  auto& v = root.With<Data::PlayerRankInfoPopupViewData>();
  v.playerRankLabel = At("Card/Place");
  v.closeButton = At("Card/CloseButton");
  return root;
}

// A notice of the servers: its message, the row of the four community links, and its buttons
// along the bottom ("Card/OfflineModeButton" on the left, the update's on the right).
template <class ViewData>
TemplateObject ServerNotice(const std::string& name, const std::string& title, const std::string& text, bool withUpdate) {
  // ViewData must offer the four community links and offlineModeButton; updateButton is optional
  // and is detected below. withUpdate only places and colours the offline button, so it has to be
  // true exactly for records with updateButton: centred at 0 that button would reach x = 120,
  // while the update button begins at 20.
  auto root = Kit::ScreenRoot(name);
  auto& card = Card(root, {640, 440}, title);
  auto& message = Kit::Centered(card, "Message", {580, 130}, {0, 90});
  Kit::Text(message, text, 26, Kit::kText).Overflow = Platform::UI::TextOverflow::Wrap;
  Kit::ShrinkToFit(message, 15);
  auto& v = root.With<ViewData>();
  // Each row names a button and points to the record's field for it, so the loop can build the
  // button and set its link from the one name.
  const struct {
    const char* name;
    const char* text;
    T::LinkField<Platform::UI::Button> ViewData::*link;
  } socials[] = {{"DiscordButton", "Discord", &ViewData::discordButton},
                 {"SkarnButton", "Skarn", &ViewData::skarnButton},
                 {"RedditButton", "Reddit", &ViewData::redditButton},
                 {"TwitterButton", "Twitter", &ViewData::twitterButton}};
  // Centres run -216, -72, 72, 216: a step of 144 for buttons 136 wide leaves gaps of 8, and the
  // row spans -284 to 284 in a card reaching 320 each way.
  float x = -216;
  for (const auto& s : socials) {
    auto& b = Kit::Button(card, s.name, s.text, {0.5f, 0.5f}, {0.5f, 0.5f}, {136, 52}, {x, -30}, Kit::kPanelLight, Kit::kText, 22);
    Kit::ShrinkToFit(b.Children.front(), 12);
    v.*(s.link) = At(std::string("Card/") + s.name);
    x += 144;
  }
  // Beside an update button this one takes the left place and the quieter colours, leaving amber
  // to the update; alone it is centred and amber.
  auto& offline = Kit::Button(card, "OfflineModeButton", "Play offline", {0.5f, 0.5f}, {0.5f, 0.5f}, {240, 64},
                              {withUpdate ? -140.0f : 0.0f, -140}, withUpdate ? Kit::kPanelLight : Kit::kAmber,
                              withUpdate ? Kit::kText : Kit::kInk, 26);
  Kit::ShrinkToFit(offline.Children.front(), 14);
  v.offlineModeButton = At("Card/OfflineModeButton");
  // Tested at compile time on the type: for a record without updateButton the block is discarded,
  // so its use of v.updateButton is not instantiated.
  if constexpr (requires { &ViewData::updateButton; }) {
    auto& update = Kit::Button(card, "UpdateButton", "Update", {0.5f, 0.5f}, {0.5f, 0.5f}, {240, 64}, {140, -140}, Kit::kAmber, Kit::kInk, 26);
    Kit::ShrinkToFit(update.Children.front(), 14);
    v.updateButton = At("Card/UpdateButton");
  }
  return root;
}

}  // namespace

void PvpPopupTemplates::Add(std::vector<std::pair<std::string, TemplateObject>>& all) {
  // Each key ends in the name given to that popup's screen root. Entries are appended without
  // looking at the list, so a second call on the same list would add them all again.
  all.emplace_back("Templates/UI/Popup/PvpJoinPopup", PvpJoin());
  all.emplace_back("Templates/UI/Popup/NoPlayersJoinedPopup", NoPlayersJoined());
  all.emplace_back("Templates/UI/Popup/WaitingForPlayersPopup", WaitingForPlayers());
  all.emplace_back("Templates/UI/Popup/MultiplayerGameModeInfoPopup",
                   GameModeInfo<Data::MultiplayerGameModeInfoPopupViewData>("MultiplayerGameModeInfoPopup",
                                                                            "Play against other chiefs from around the world."));
  all.emplace_back("Templates/UI/Popup/PlayerRankInfoPopup", PlayerRankInfo());
  all.emplace_back("Templates/UI/Popup/MaintenancePopup",
                   ServerNotice<Data::MaintenancePopupViewData>("MaintenancePopup", "Maintenance",
                                                                "The servers are being updated. Please come back soon.", false));
  all.emplace_back("Templates/UI/Popup/UpdateClientPopup",
                   ServerNotice<Data::UpdateClientPopupViewData>("UpdateClientPopup", "A new version is available",
                                                                 "Please update the game to keep playing online.", true));
  all.emplace_back("Templates/UI/Popup/SingleGameModeInfoPopup",
                   GameModeInfo<Data::SingleGameModeInfoPopupViewData>("SingleGameModeInfoPopup", "Play against bots at your own pace."));
}

}  // namespace Torvane::Quarn::View::Popups
