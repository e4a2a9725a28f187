/*
 * Decides for each popup whether it is shown at once or waits, using the current main view, the
 * open popups and the tutorial flow. The same test guards both the first request and the later
 * retries, which run when the navigation facade reports an event. Requests with a callback go
 * straight to the facade and bypass the queue.
 */
#include "meta_adapters/LobbyPopupsQueue.h"

#include <memory>

#include "app/DependencyInjection.h"
#include "app/ThreadsApi.h"
#include "persistence/binary/BinarySerializer.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Core::Adapters {

TORVANE_INJECT(LobbyPopupsQueue, void);

void LobbyPopupsQueue::Write(Persistence::BinaryDataWriter& writer, Persistence::BinarySerializer& serializer) {
  // The cast picks the file state base, so the waiting popups are not written.
  serializer.WriteSelf(writer, static_cast<Meta::Files::LobbyPopupsQueueFile&>(*this));
}

void LobbyPopupsQueue::Read(Persistence::BinaryDataReader& reader, Persistence::BinarySerializer& serializer) {
  serializer.ReadSelf(reader, static_cast<Meta::Files::LobbyPopupsQueueFile&>(*this));
}

void LobbyPopupsQueue::Start() {
  if (views == nullptr) return;
  views->Events.AddListener([this](const View::ViewsEventType&, const View::ViewType&) { OnViewsEvent(); });
}

bool LobbyPopupsQueue::IsPossibleShowPopupInstantly(bool allowTutorial) const {
  if (!allowTutorial && tutorial != nullptr && tutorial->IsRunTutorFlow()) return false;
  if (views == nullptr || views->GetMainView() != View::ViewType::Menu_MainMenuScreen) return false;
  return !views->IsShownPopup();
}

void LobbyPopupsQueue::OpenPopupWhenItWillBePossible(View::ViewType viewType, View::ViewModel model, bool allowTutorial) {
  // A true answer also proves `views` is set, which Show relies on.
  if (IsPossibleShowPopupInstantly(allowTutorial)) {
    Show(viewType, std::move(model));
  } else {
    queue_.push_back({allowTutorial, viewType, std::move(model)});
  }
}

void LobbyPopupsQueue::OnViewsEvent() {
  // Only the front entry is tested. One that may not show over a tutorial therefore holds back
  // those behind it, even if they may, and the order is kept.
  if (queue_.empty() || !IsPossibleShowPopupInstantly(queue_.front().AllowTutorial)) return;
  QueuedPopup next = std::move(queue_.front());
  queue_.pop_front();
  // The popup's own opening is the next event: the entry is out of the queue before it fires.
  Show(next.ViewType, std::move(next.Model));
}

void LobbyPopupsQueue::Show(View::ViewType viewType, View::ViewModel model) {
  views->Show(viewType, std::move(model), View::ViewLayer::Popups, true);
}

void LobbyPopupsQueue::ShowPopupWithCallback(View::ViewType viewType, std::function<void()> callback) {
  if (views == nullptr) return;
  // The callback travels as the popup's view model, wrapped in a shared pointer.
  views->Show(viewType, std::make_shared<std::function<void()>>(std::move(callback)), View::ViewLayer::Popups, true);
}

void LobbyPopupsQueue::ShowIdfaPopup(const std::function<void()>& action) {
  if (action) action();
}

void LobbyPopupsQueue::ShowPopups() {
  if (threadsApi != nullptr) threadsApi->RunNextTime([] {});
}

}  // namespace Torvane::Core::Adapters
