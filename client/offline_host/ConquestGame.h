#pragma once
// Conquest: a Singleplayer match against conquest bots whose level follows the player's rating.
// A second, separate adapter with its own presets; its resume is the offline game's.
#include <memory>

#include "offline_host/OfflineGame.h"

namespace Torvane::OfflineHost {

class ConquestGame final : public OfflineGame {
 public:
  // `offlineGame` resumes the stored match (the slot both share).
  ConquestGame(OfflineGameServices services, OfflineGame& offlineGame);

  void StartGame();
  void LoadGame() { offlineGame_.LoadConquestGame(); }
  // The conquest state (Loader thread, on the start's copies).
  std::shared_ptr<ServerGameState> CreateConquestState(const OfflineProfile& profile,
                                                       std::shared_ptr<CommonsEntity::GameSettings::GameStateSettings> settings);

 private:
  OfflineGame& offlineGame_;
};

}  // namespace Torvane::OfflineHost
