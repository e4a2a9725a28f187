#pragma once
// The wait after a PvP match reconnected: shown over the match until the client's copy of the
// match reaches a phase in which the player acts again (planning, the gap, the ranged attacks),
// then it closes itself. No controls.
#include <string>
#include <vector>

#include "data_keepers/Callback.h"
#include "match_client/CorePlay.h"
#include "match_popups/AnimationPopupBase.h"
#include "match_popups/PopupRecord.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Platform::UI {
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

#define TORVANE_SYNC_WAIT_PHASE_POPUP_VIEW_LINKS(L) \
  L(Platform::Transform, mainContainer)             \
  L(Platform::UI::Label, titleValue)
// Its model is the running match (the network controller shows it with none: the match the
// popup context holds is taken then).
class SyncWaitPhasePopupView final : public AnimationPopupBase<MatchClient::CorePlay*> {
 public:
  SyncWaitPhasePopupView();
  ~SyncWaitPhasePopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_SYNC_WAIT_PHASE_POPUP_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;
  // Whether the wait ends in that state.
  static bool EndsTheWait(MatchClient::CorePlayState state);

 protected:
  void OnStartBind() override;
  void OnUnbind() override;

 private:
  MatchClient::CorePlay* watched_ = nullptr;
  Common::DataKeepers::ListenerKey listener_{};
};

}  // namespace Torvane::Quarn::View::Popups

// The view's stored form: what its template holds for it (a reference per link, in the list's
// order, under the link's name).
namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(SyncWaitPhasePopupViewData, SyncWaitPhasePopupView, TORVANE_SYNC_WAIT_PHASE_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.SyncWaitPhasePopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
