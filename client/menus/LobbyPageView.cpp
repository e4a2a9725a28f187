#include "menus/LobbyPageView.h"

#include "menus/MenuContext.h"
#include "meta_adapters/Menu.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::LobbyView {

LobbyPageView::LobbyPageView() = default;
LobbyPageView::~LobbyPageView() = default;

Core::View::ViewModel LobbyPageView::SampleModel() const {
  static Core::Adapters::Menu sample;
  return Core::View::ViewModel::Value(&sample);
}

void LobbyPageView::OnBind() {
  const auto* services = Menus::MenuContext::Current();
  Menus::IMenuPvp* pvp = services != nullptr ? services->Pvp : nullptr;
  // The room-creation screen reaches the lobby itself; without one it could create nothing.
  if (createRoomButton != nullptr) createRoomButton->Object().SetActive(pvp != nullptr);
  if (pvp != nullptr) {
    BindClick(createRoomButton, [] {
      if (auto* views = Core::View::Views::Current()) {
        views->Show(Core::View::ViewType::Menu_CreateRoomScreen, nullptr, Core::View::ViewLayer::Undefined, true);
      }
    });
  }
  if (pvp == nullptr || roomsScrollView == nullptr) return;
  feed_ = std::make_unique<Menus::LobbyRoomsFeed>(pvp->Rooms());
  BindBindable(feed_->Items, roomsScrollView);
  // After the list view let its rows go (unbind actions run in order).
  AddUnbind([this] { feed_.reset(); });
}

}  // namespace Torvane::Quarn::View::LobbyView
