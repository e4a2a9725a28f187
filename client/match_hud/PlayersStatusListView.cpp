/*
 * Creates the lines of the players list and passes the match on to each one. The base adapter
 * makes the line first, then CreateView gives it the list's corePlay, so that pointer has to be
 * set before lines are created.
 */
#include "match_hud/PlayersStatusListView.h"

#include "match_hud/PlayerStatusView.h"
#include "app/LangIds.h"
#include "match_client/PhaseSequencer.h"
#include "model/queries/PlayerExtention.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/city/City.h"
#include "model/state/end_game/PlayerResultGame.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::Quarn::Game::Ui {

Core::View::ViewModel PlayersStatusListView::SampleModel() const {
  // The sample is an empty list, so it brings no lines of its own.
  return Core::View::ViewModel(std::make_shared<Common::DataKeepers::ObsList<MatchClient::PlayerStatus>>());
}

PlayerStatusView& PlayersStatusListView::CreateView(const MatchClient::PlayerStatus& element, int index) {
  // The line needs the match: bound once more now that it knows it.
  PlayerStatusView& view = ObsListAdapter::CreateView(element, index);
  // The pointer is copied now; changing the list's corePlay later does not reach lines already
  // made.
  view.corePlay = corePlay;
  // Without this bind a defeated player would lack the defeat picture, and the local player would
  // keep the plain name.
  view.Bind(element);
  return view;
}
PlayersStatusListView::PlayersStatusListView() = default;
PlayersStatusListView::~PlayersStatusListView() = default;

}  // namespace Torvane::Quarn::Game::Ui
