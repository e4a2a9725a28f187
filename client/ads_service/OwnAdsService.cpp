/*
 * Plays rewarded ads through the meta server and a popup. Load asks the server for a view and
 * keeps its id and countdown by placement; Show takes that entry, opens the popup with a model and
 * leaves two closures on it; the model's Close picks one of them. A watched ad goes on to Finish,
 * which has the server confirm the view and keeps the signed result for CompletedViewProof, while
 * an early close is answered locally. Server answers and popup closures arrive later, so each
 * first checks that the service still exists.
 */
#include "ads_service/OwnAdsService.h"

#include "ui_toolkit/view/ViewModel.h"

namespace Torvane::Api {

namespace View = Core::View;

// Both are kept as references, so they must outlive this object.
OwnAdsService::OwnAdsService(MetaServerApi& api, View::IViews& views) : api_(api), views_(views) {}

OwnAdsService::~OwnAdsService() { *alive_ = false; }

// There is nothing to set up: the game id and test mode are not used, and the listener hears of
// completion before this call returns.
void OwnAdsService::Initialize(const std::string&, bool, IAdsInitializationListener* listener) {
  if (listener != nullptr) listener->OnInitializationComplete();
}

void OwnAdsService::Load(const std::string& placementId, IAdsLoadListener* listener) {
  auto request = std::make_shared<Wire::StartAdViewRequest>();
  request->PlacementId = placementId;
  // Only the service owns the flag, and the closures hold it weakly, so it expires when the
  // service's members are destroyed. A closure must test it before it touches `this`, which would
  // dangle by then.
  std::weak_ptr<bool> alive = alive_;
  api_.StartAdView(
      request,
      [this, alive, placementId, listener](const std::shared_ptr<Wire::StartAdViewResponse>& reply) {
        if (alive.expired()) return;
        // The call itself succeeded but there is no ad to show; nothing is stored, so a Show of
        // this placement would report NotLoaded unless an earlier load is still kept.
        if (!reply->Filled) {
          if (listener != nullptr) listener->OnAdsFailedToLoad(placementId, static_cast<std::int32_t>(AdsError::NoFill), "no ad available");
          return;
        }
        // Stored before the listener is told, because AdsApi calls Show from inside OnAdsAdLoaded
        // and Show looks the placement up here. A second load of a placement replaces the view
        // kept from the first.
        loaded_[placementId] = Loaded{reply->ViewId, reply->CountdownSeconds};
        if (listener != nullptr) listener->OnAdsAdLoaded(placementId);
      },
      [alive, placementId, listener](const ServerError& error) {
        // Covers both a service that is gone and a caller that passed no listener; the stored
        // views are left as they were.
        if (alive.expired() || listener == nullptr) return;
        listener->OnAdsFailedToLoad(placementId, static_cast<std::int32_t>(AdsError::Network), error.ToString());
      });
}

void OwnAdsService::Show(const std::string& placementId, IAdsShowListener* listener) {
  auto found = loaded_.find(placementId);
  // Reached when the placement was never filled, and also on a second Show after one load, since
  // the first one removed the entry.
  if (found == loaded_.end()) {
    if (listener != nullptr) listener->OnAdsShowFailure(placementId, static_cast<std::int32_t>(AdsError::NotLoaded), "no ad loaded");
    return;
  }
  // A loaded view is shown once.
  const Loaded view = found->second;
  // Erasing destroys the map's entry, which is why the view was copied out first; the closures
  // below carry that copy.
  loaded_.erase(found);
  auto model = std::make_shared<RewardedAdModel>();
  model->PlacementId = placementId;
  model->CountdownSeconds = view.CountdownSeconds;
  std::weak_ptr<bool> alive = alive_;
  // The model owns the closures set below, so a shared pointer inside them would make a cycle and
  // the model would never be freed.
  std::weak_ptr<RewardedAdModel> weakModel = model;
  // Runs when Close is called at or after the countdown: with CountdownSeconds 15, an elapsed 15.0
  // comes here and 14.9 goes to ClosedEarly. The popup is not hidden yet; Finish does that once
  // the server has answered.
  model->Watched = [this, alive, weakModel, placementId, view, listener] {
    if (alive.expired()) return;
    if (auto m = weakModel.lock()) Finish(placementId, view, listener, m);
  };
  model->ClosedEarly = [this, alive, weakModel, placementId, listener] {
    if (alive.expired()) return;
    // The popup is hidden before the listener hears of the end, so an action that opens another
    // view does not do so beneath a finished ad. The skip is reported even if the model is already
    // gone.
    if (auto m = weakModel.lock()) views_.Hide(View::ViewType::Popup_RewardedAdPopup, View::ViewModel(m));
    if (listener != nullptr) listener->OnAdsShowComplete(placementId, AdsShowCompletionState::Skipped);
  };
  // Reported before the popup is opened, so the start comes ahead of either ending.
  if (listener != nullptr) listener->OnAdsShowStart(placementId);
  views_.Show(View::ViewType::Popup_RewardedAdPopup, View::ViewModel(model), View::ViewLayer::Popups, true);
}

// Asks the server to confirm the view and ends the show by its answer. The answer closures hold
// the model by shared pointer, unlike those on the model itself: it must still exist when the
// answer comes, because Hide is given the same model that Show was. These closures belong to the
// request and not to the model, so they form no cycle.
void OwnAdsService::Finish(const std::string& placementId, const Loaded& view, IAdsShowListener* listener,
                           const std::shared_ptr<RewardedAdModel>& model) {
  auto request = std::make_shared<Wire::FinishAdViewRequest>();
  request->ViewId = view.ViewId;
  std::weak_ptr<bool> alive = alive_;
  api_.FinishAdView(
      request,
      [this, alive, placementId, listener, model](const std::shared_ptr<Wire::FinishAdViewResponse>& reply) {
        if (alive.expired()) return;
        views_.Hide(View::ViewType::Popup_RewardedAdPopup, View::ViewModel(model));
        // Stored before the listener is told, because AdsApi reads the proof through
        // CompletedViewProof from inside OnAdsShowComplete. A newer proof for the placement
        // replaces the older one.
        if (reply->Watched) proofs_[placementId] = reply->SignedView;
        // The server has the last word: a view whose countdown ran out here is still reported as
        // Skipped when the reply says it was not watched, and AdsApi then runs the failure action.
        if (listener != nullptr)
          listener->OnAdsShowComplete(placementId, reply->Watched ? AdsShowCompletionState::Completed : AdsShowCompletionState::Skipped);
      },
      [this, alive, placementId, listener, model](const ServerError& error) {
        if (alive.expired()) return;
        // The popup closes on an error too, or the player would be left in front of an ad that has
        // ended. No proof is stored.
        views_.Hide(View::ViewType::Popup_RewardedAdPopup, View::ViewModel(model));
        if (listener != nullptr) listener->OnAdsShowFailure(placementId, static_cast<std::int32_t>(AdsError::Network), error.ToString());
      });
}

// Reading does not remove the proof, so repeated calls return the same one until a newer confirmed
// view replaces it.
std::string OwnAdsService::CompletedViewProof(const std::string& placementId) const {
  auto found = proofs_.find(placementId);
  return found == proofs_.end() ? std::string() : found->second;
}

}  // namespace Torvane::Api
