#pragma once
// Takes a freshly started match from nothing to a built map the authoritative side knows about:
// shows the match screen, walks State through Initialize, LoadingScreen and WaitingOtherPlayer,
// counts the map layers still building, reports FinishedPrepareGame once, merges the prepared
// state the authoritative side sends back and rebuilds the map from it. The same rebuild serves
// later full refreshes. When the loading screen comes up the camera jumps to the player's
// capital (to its first unit without one).
#include <cstdint>

#include "match_client/CorePlay.h"

namespace Torvane::MatchClient {

class OnGamePreparedResponse;

class InitCorePlayLogic final : public ListeningImplementer {
 public:
  using ListeningImplementer::ListeningImplementer;

  void OnStartGame() override;

  // The match screen has been shown (its map view calls this after binding to the match).
  void GameViewShown();
  // A map layer starts or finishes building.
  void StartGeneratedRenderer() { ++initialisingRendererCount_; }
  void EndGeneratedRenderer();
  // Rebuilds the map from the client state; Loading stays set until every rebuilt layer is done.
  void ReGenerateMap();

  std::int32_t InitialisingRendererCount() const { return initialisingRendererCount_; }
  bool BaseMapGenerated() const { return baseMapGenerated_; }

 private:
  void GameWorldGenerated();
  void OnStateChange(CorePlayState state);
  void OnGamePrepare(const OnGamePreparedResponse& prepared);

  bool waitGenerateMapBeforeFullRegenerate_ = false;
  std::int32_t initialisingRendererCount_ = 0;
  bool baseMapGenerated_ = false;
  // Map builds requested (the first one and every rebuild) whose layers have not all been
  // reported done; the loading screen stays while any is pending.
  std::int32_t pendingBuilds_ = 0;
};

}  // namespace Torvane::MatchClient
