#pragma once
#include "match_hud/PlayerStatusView.h"

namespace Torvane::Quarn::Game::Ui {

// The players list; each line is bound to one status of CorePlay.PlayerStatuses.
class PlayersStatusListView final : public Common::Quarn::Bind::ObsListAdapter<MatchClient::PlayerStatus, PlayerStatusView> {
 public:
  PlayersStatusListView();
  ~PlayersStatusListView() override;
  CorePlay* corePlay = nullptr;
  Core::View::ViewModel SampleModel() const override;

 protected:
  PlayerStatusView& CreateView(const MatchClient::PlayerStatus& element, int index) override;
};

}  // namespace Torvane::Quarn::Game::Ui
