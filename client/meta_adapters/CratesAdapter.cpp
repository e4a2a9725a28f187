/*
 * Opening a pool of crates is an asynchronous loop. ContinueChain hands itself to OpenFirstCrate
 * as the continuation, and control returns to it from a refusing reply or from the closed reward
 * popup. Each round reads the profile's pool afresh, so the server's last answer decides which
 * crate comes next.
 */
#include "meta_adapters/CratesAdapter.h"

#include "app/DependencyInjection.h"
#include "app/Log.h"
#include "meta_adapters/NetworkInteraction.h"
#include "meta_adapters/Profile.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Core::Adapters {

TORVANE_INJECT(CratesAdapter, void);

View::IViews* CratesAdapter::Views() {
  if (views == nullptr) views = DependencyInjection::Resolve<View::Views>();
  return views;
}

void CratesAdapter::OpenAllCrates(std::function<void()> done) {
  ContinueChain(std::make_shared<std::function<void()>>(std::move(done)));
}

void CratesAdapter::ContinueChain(const std::shared_ptr<std::function<void()>>& done) {
  const auto& pool = profile->CratePool->Values;
  // With A first and refused, a pool that still begins with A ends the chain; if the sync removed
  // A and B is first, the ids differ and the chain goes on.
  if (metaServerApi != nullptr && !pool.empty() && pool.front() && pool.front()->Id != refused_) {
    OpenFirstCrate([this, done] { ContinueChain(done); });
    return;
  }
  if (*done) (*done)();
}

void CratesAdapter::OpenFirstCrate(std::function<void()> done) {
  const auto& pool = profile->CratePool->Values;
  if (pool.empty() || !pool.front() || metaServerApi == nullptr) {
    if (metaServerApi == nullptr && !pool.empty()) Log::Warn("Opening a crate needs the meta server: offline");
    if (done) done();
    return;
  }
  // There is one slot for the continuation, so openings must not overlap: a second call before the
  // reply replaces the first one's.
  onOpeningFinish_ = std::move(done);
  auto request = std::make_shared<Api::Wire::OpenCrateRequest>();
  request->IdCrate = pool.front()->Id;
  // The id is kept by value because the sync in the reply can put another crate first.
  const Common::Guid asked = request->IdCrate;
  NetworkInteraction::Create(views)->StartConnection(
      *metaServerApi, &Api::MetaServerApi::OpenCrate, request,
      Api::MetaServerApi::OnSuccess<Api::Wire::OpenCrateResponse>([this, asked](const std::shared_ptr<Api::Wire::OpenCrateResponse>& reply) {
        // The sync comes before any continuation, which reads the pool again and would otherwise
        // ask for the same crate.
        if (reply->PlayerMeta) profile->Sync(reply->PlayerMeta);
        // A copy is run, since the continuation can start the next opening and assign
        // onOpeningFinish_ while it is still executing.
        auto finish = onOpeningFinish_;
        if (reply->Result != Api::Wire::ResultChangeCollectionEnum::Ok || !reply->ResultValue) {
          refused_ = asked;
          if (finish) finish();
          return;
        }
        if (auto* v = Views())
          v->Show(View::ViewType::Popup_OpenRewardContainerPopup,
                  View::ViewModel(std::make_shared<View::OpenRewardContainerData>(reply->ResultValue, finish)),
                  View::ViewLayer::Popups, true);
      }));
}

}  // namespace Torvane::Core::Adapters
