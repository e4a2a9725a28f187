#pragma once
// The popups the meta game raises on its own (an unlocked unit, a new rank, a land event) wait
// here until they cover nothing: one is shown at once when the main menu is on screen with no
// popup open and no tutorial flow running (unless the popup may show over one); otherwise it
// joins a first-in, first-out queue, and each later event of the navigation facade shows at most
// the oldest waiting popup, when it may be shown then. The queue lives in memory only; the
// stored part is the file state's one flag (ShowedPermission), which nothing reads. Main
// thread only.
#include <deque>
#include <functional>

#include "app/GameAdapter.h"
#include "meta_files/AdapterFiles.h"
#include "ui_toolkit/ViewType.h"
#include "ui_toolkit/view/ViewModel.h"

namespace Torvane::Core {
class ThreadsApi;
}
namespace Torvane::Core::View {
class Views;
}

namespace Torvane::Core::Adapters {

// Whether a tutorial flow is running (the tutorial adapter answers it).
class ITutorFlow {
 public:
  virtual ~ITutorFlow() = default;
  virtual bool IsRunTutorFlow() const = 0;
};

class LobbyPopupsQueue final : public GameAdapter, public Meta::Files::LobbyPopupsQueueFile {
 public:
  struct QueuedPopup {
    // May be shown while a tutorial flow runs.
    bool AllowTutorial = false;
    View::ViewType ViewType = View::ViewType::None;
    View::ViewModel Model;
  };

  // Injected.
  View::Views* views = nullptr;
  ThreadsApi* threadsApi = nullptr;
  // Set by whoever runs the tutorial; null: no tutorial flow runs.
  const ITutorFlow* tutorial = nullptr;

  template <class V>
  static void InjectFields(V& v) {
    v.Field(&LobbyPopupsQueue::views);
    v.Field(&LobbyPopupsQueue::threadsApi);
  }

  bool IsPersistent() const override { return true; }
  void Write(Persistence::BinaryDataWriter& writer, Persistence::BinarySerializer& serializer) override;
  void Read(Persistence::BinaryDataReader& reader, Persistence::BinarySerializer& serializer) override;
  // Follows the navigation facade's events (none without the facade).
  void Start() override;

  // Not while a tutorial flow runs (unless allowTutorial), only over the main menu, and only
  // when no popup is open.
  bool IsPossibleShowPopupInstantly(bool allowTutorial) const;
  // Shows the popup now (popup layer, in the history) when it may be shown, else queues it.
  void OpenPopupWhenItWillBePossible(View::ViewType viewType, View::ViewModel model, bool allowTutorial);
  void ShowPopupWithCallback(View::ViewType viewType, std::function<void()> callback);
  // No permission popup is shown: the action (may be empty) runs at once.
  void ShowIdfaPopup(const std::function<void()>& action);
  // Defers an empty step to the next frame; shows nothing.
  void ShowPopups();

  const std::deque<QueuedPopup>& Queued() const { return queue_; }

 private:
  void OnViewsEvent();
  void Show(View::ViewType viewType, View::ViewModel model);

  std::deque<QueuedPopup> queue_;
};

}  // namespace Torvane::Core::Adapters

#include "app/AdaptersManager.h"
namespace Torvane::Core::Adapters {
TORVANE_ADAPTER(LobbyPopupsQueue, 26);
}  // namespace Torvane::Core::Adapters
