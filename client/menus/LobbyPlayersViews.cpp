/*
 * Fills the player rows and supplies sample models for rows and lists. A row's OnBind reads its
 * player and writes one label; the samples share one made-up player, which the lists get wrapped
 * in an observable list.
 */
#include "menus/LobbyPlayersViews.h"

#include "match_popups/PopupHelpers.h"

namespace Torvane::Quarn::View::LobbyView {

namespace {

PlayerPtr SamplePlayer() {
  auto player = std::make_shared<CommonsEntity::Lobby::PlayerInRoomInfo>();
  player->NamePlayer = "Player";
  return player;
}

Core::View::ViewModel SampleList() {
  auto list = std::make_shared<::Common::DataKeepers::ObsList<PlayerPtr>>();
  list->Add(SamplePlayer());
  return Core::View::ViewModel(list);
}

}  // namespace

Core::View::ViewModel LobbyPlayerView::SampleModel() const { return Core::View::ViewModel(SamplePlayer()); }
Core::View::ViewModel PlayerView::SampleModel() const { return Core::View::ViewModel(SamplePlayer()); }
Core::View::ViewModel LobbyPlayersScrollView::SampleModel() const { return SampleList(); }
Core::View::ViewModel PlayersScrollView::SampleModel() const { return SampleList(); }

void LobbyPlayerView::OnBind() {
  // A missing name becomes an empty text, and the name goes through OutsideText because another
  // player chose it.
  if (Model()) Popups::SetText(PlayerName, Popups::OutsideText(Model()->NamePlayer.value_or("")));
}

void PlayerView::OnBind() {
  if (Model()) Popups::SetText(PlayerName, Model()->IdPlayer.ToString());
}

}  // namespace Torvane::Quarn::View::LobbyView
