/*
 * Declares two kinds of player row and a list view for each, along with the template records that
 * describe them. A list adapter pairs the shared player pointer with its row type, so the rows
 * differ only in what their OnBind writes.
 */
#pragma once
// The two small player lists of the PvP lobby: a row per player of a room, showing the player's
// name (LobbyPlayersScrollView, the room popup's list) or the text form of the player's id
// (PlayersScrollView).
#include <memory>
#include <string>
#include <vector>

#include "meta_wire/LobbyRecords.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::View::LobbyView {

using PlayerPtr = std::shared_ptr<CommonsEntity::Lobby::PlayerInRoomInfo>;

// Both row types use this one list, because each has a single label. It is handed to the view and
// to its record, so a link added here reaches all four places and the two sides stay in step.
#define TORVANE_LOBBY_PLAYER_VIEW_LINKS(L) L(Platform::UI::Label, PlayerName)
// The model is a shared pointer that may be null; OnBind then leaves the label as it is.
class LobbyPlayerView final : public ::Common::Quarn::Bind::BindableMono<PlayerPtr> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_LOBBY_PLAYER_VIEW_LINKS)
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

class PlayerView final : public ::Common::Quarn::Bind::BindableMono<PlayerPtr> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_LOBBY_PLAYER_VIEW_LINKS)
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

class LobbyPlayersScrollView final : public ::Common::Quarn::Bind::ObsListAdapter<PlayerPtr, LobbyPlayerView> {
 public:
  // Only the holder is reported when absent; other settings of the list are not checked here.
  void MissingReferences(std::vector<std::string>& out) const override { Require(Holder, "Holder", out); }
  Core::View::ViewModel SampleModel() const override;
};

class PlayersScrollView final : public ::Common::Quarn::Bind::ObsListAdapter<PlayerPtr, PlayerView> {
 public:
  void MissingReferences(std::vector<std::string>& out) const override { Require(Holder, "Holder", out); }
  Core::View::ViewModel SampleModel() const override;
};

}  // namespace Torvane::Quarn::View::LobbyView

namespace Torvane::Quarn::View::LobbyView::Data {

// The link list given here must be the one the view uses, or record and view would disagree about
// the links.
TORVANE_LINK_RECORD(LobbyPlayerViewData, LobbyPlayerView, TORVANE_LOBBY_PLAYER_VIEW_LINKS,
                    "Torvane.Quarn.View.LobbyView.LobbyPlayerViewData", "Torvane.Client");
TORVANE_LINK_RECORD(PlayerViewData, PlayerView, TORVANE_LOBBY_PLAYER_VIEW_LINKS, "Torvane.Quarn.View.LobbyView.PlayerViewData",
                    "Torvane.Client");
// The record passes itself and its view type to the generic base, so list records need no link
// list of their own.
class LobbyPlayersScrollViewData
    : public ::Common::Quarn::Generic::ListViewRecord<LobbyPlayersScrollViewData, LobbyPlayersScrollView> {};
TORVANE_RECORD(LobbyPlayersScrollViewData, ::Torvane::Platform::Templates::ComponentData,
               "Torvane.Quarn.View.LobbyView.LobbyPlayersScrollViewData", "Torvane.Client");
// Same pattern as above, tied to the list whose rows show ids.
class PlayersScrollViewData : public ::Common::Quarn::Generic::ListViewRecord<PlayersScrollViewData, PlayersScrollView> {};
TORVANE_RECORD(PlayersScrollViewData, ::Torvane::Platform::Templates::ComponentData,
               "Torvane.Quarn.View.LobbyView.PlayersScrollViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::LobbyView::Data
