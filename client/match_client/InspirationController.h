#pragma once
// Watches whether the local player may use inspiration now and whether it is affordable, tells
// the HUD on ActionPhaseEvent, and keeps one inspiration entry in the notification strip while
// the offer stands.
#include "data_keepers/BoolHolder.h"
#include "match_client/CorePlay.h"

namespace Torvane::MatchClient {

class InspirationController final : public ListeningImplementer {
 public:
  using ListeningImplementer::ListeningImplementer;

  // Inspiration exists in this match's game type; set at every start.
  Common::DataKeepers::BoolHolder IsInspirationAvaliableAtGameMode;

  // std::out_of_range naming the game type when the settings have no inspiration entry for it.
  void OnStartGame() override;
  void RemoveNotification() { isNotificationShow_.Set(false); }
  bool IsNotificationShown() const { return isNotificationShow_.Get(); }

 private:
  bool IsInspirationAvaliableForGameMode() const;
  void OnInspirationValueChange(bool available);
  void CheckIsInspirationAvailable();
  void SetupNotification(bool show);

  Common::DataKeepers::BoolHolder isNotificationShow_;
};

}  // namespace Torvane::MatchClient
