#pragma once
// Opens the crates the player holds, one after another: each opening asks the meta server to open
// the first crate of the pool (behind the blocking overlay), the profile takes the server's
// profile and the reward popup shows the crate; closing the popup opens the next crate, and when
// none is left the caller's continuation runs. Main thread only.
#include <functional>
#include <memory>

#include "app/GameAdapter.h"
#include "data_keepers/Guid.h"
#include "meta_client/MetaServerApi.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::Core::Adapters {

class Profile;

class CratesAdapter final : public GameAdapter {
 public:
  // Injected.
  Adapters::Profile* profile = nullptr;
  // Set by whoever connects the client to the meta server; null: nothing opens.
  Api::MetaServerApi* metaServerApi = nullptr;
  // The navigation facade; null: the registry's.
  View::IViews* views = nullptr;

  template <class V>
  static void InjectFields(V& v) {
    v.Field(&CratesAdapter::profile);
  }

  // Every crate of the pool in turn, then `done` (may be empty). An empty pool runs it at once.
  void OpenAllCrates(std::function<void()> done = {});
  // The first crate only; `done` runs when its reward popup is closed (at once for an empty
  // pool). A crate the server no longer holds shows no popup: the profile takes the server's
  // pool and `done` runs. Offline: `done` runs and nothing opens.
  void OpenFirstCrate(std::function<void()> done = {});

 private:
  View::IViews* Views();
  // Opens the next crate with itself as the continuation, or runs `done` when none is left.
  void ContinueChain(const std::shared_ptr<std::function<void()>>& done);

  std::function<void()> onOpeningFinish_;
  // The crate the server last answered it does not hold: a chain that finds it first again
  // (a profile that could not take the server's) stops instead of asking forever.
  Common::Guid refused_;
};

}  // namespace Torvane::Core::Adapters

#include "app/AdaptersManager.h"
namespace Torvane::Core::Adapters {
TORVANE_ADAPTER(CratesAdapter, 31);
}  // namespace Torvane::Core::Adapters
