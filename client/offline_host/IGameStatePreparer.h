#pragma once
// Builds the authoritative state of one single-player match on the Loader executor.
#include <functional>
#include <memory>

#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::CoreGame {
class ServerGameState;
}

namespace Torvane::OfflineHost {

class IGameStatePreparer {
 public:
  using ServerGameState = CommonsEntity::CoreGame::ServerGameState;
  using PlayerId = CommonsEntity::CoreGame::PlayerId;
  virtual ~IGameStatePreparer() = default;
  // The state, or null when it was not built and the preparer has already told the user why.
  virtual std::shared_ptr<ServerGameState> Prepare(const PlayerId& user) = 0;
};

// A preparer over a function (the local, conquest and raid paths).
class OfflineGSPreparer final : public IGameStatePreparer {
 public:
  using Func = std::function<std::shared_ptr<ServerGameState>(const PlayerId&)>;
  explicit OfflineGSPreparer(Func func) : func_(std::move(func)) {}
  std::shared_ptr<ServerGameState> Prepare(const PlayerId& user) override { return func_(user); }

 private:
  Func func_;
};

}  // namespace Torvane::OfflineHost
