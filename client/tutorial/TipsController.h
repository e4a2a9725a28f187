#pragma once
// The match's channel of in-match tips: the tip on display, the hide event and a hook on the
// selection panel's list of offered actions. The match offers no tip: nothing sets the active
// tip, so no tip reaches the HUD and no shown-once flag is written. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "data_keepers/Events.h"
#include "data_keepers/Holder.h"
#include "data_keepers/ObsList.h"
#include "match_client/Tips.h"

namespace Torvane::Core::CorePlay {

class TipsController {
 public:
  using Tip = ::Torvane::MatchClient::Tip;

  ::Common::DataKeepers::Holder<std::shared_ptr<Tip>> ActiveTip;
  ::Common::DataKeepers::Events<bool> HideTipEvent;

  // A match subscribes to nothing: no tip is offered.
  void OnStartGame() {}
  void OnQuitGame() {}
  // Listeners held on selection panels' lists (the panel removes its own when unbound).
  int PanelListeners() const { return static_cast<int>(panelListeners_.size()); }

  // The selection panel, when bound: one listener on its offered actions. An insertion looks,
  // a frame later (`nextFrame`), at the last tip for a follow-up on the action menu; as no tip is
  // ever shown, nothing follows.
  template <class T>
  void SetListenerBottomGridView(::Common::DataKeepers::ObsList<T>& actions, std::function<void(std::function<void()>)> nextFrame) {
    RemoveListenerBottomGridView(actions);
    const auto key = actions.AddListener([this, &actions, nextFrame](const auto& type, const auto&) {
      if (type != ::Common::DataKeepers::ObsEventType::AddAfter || actions.Count() == 0 || !nextFrame) return;
      nextFrame([this] { (void)lastTip_; });
    });
    panelLists_.push_back(&actions);
    panelListeners_.push_back([&actions, key] { actions.RemoveListener(key); });
  }
  template <class T>
  void RemoveListenerBottomGridView(::Common::DataKeepers::ObsList<T>& actions) {
    for (std::size_t i = 0; i < panelLists_.size();) {
      if (panelLists_[i] == &actions) {
        panelListeners_[i]();
        panelLists_.erase(panelLists_.begin() + static_cast<std::ptrdiff_t>(i));
        panelListeners_.erase(panelListeners_.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        ++i;
      }
    }
  }

 private:
  std::shared_ptr<Tip> lastTip_;
  std::vector<const void*> panelLists_;
  std::vector<std::function<void()>> panelListeners_;
};

}  // namespace Torvane::Core::CorePlay
