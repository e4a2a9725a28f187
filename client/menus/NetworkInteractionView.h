#pragma once
// The overlay over everything while a meta-server request the player waits for is out
// (Common_NetworkInteraction, on the toast layer): a spinner; after a lost connection its text and
// the retry button; after a server error the error's name and text with the retry button.
#include <memory>
#include <string>
#include <vector>

#include "menus/MenuRecord.h"
#include "meta_adapters/NetworkInteraction.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Platform::Tweening {
class Tween;
}  // namespace Torvane::Platform::Tweening

namespace Torvane::Quarn::View::Menus {

#define TORVANE_NETWORK_INTERACTION_VIEW_LINKS(L)  \
  L(Platform::Transform, spinner)                  \
  L(Platform::SceneObject, connectionErrorText)    \
  L(Platform::UI::Label, serverErrorTitle)         \
  L(Platform::UI::Label, serverErrorDescription)   \
  L(Platform::UI::Button, retryButton)             \
  L(Platform::Templates::Stored<float>, rotationSpeed)
class NetworkInteractionView final : public ::Common::Quarn::Bind::BindableMono<std::shared_ptr<Core::Adapters::NetworkInteraction>> {
 public:
  using EventsInteraction = Core::Adapters::NetworkInteraction::EventsInteraction;
  NetworkInteractionView();
  ~NetworkInteractionView() override;
  TORVANE_VIEW_LINKS(TORVANE_NETWORK_INTERACTION_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void Show(bool spinning, bool connectionError, bool retry, bool serverError);
  void OnEvent(EventsInteraction event);
  std::shared_ptr<Platform::Tweening::Tween> spin_;
};

}  // namespace Torvane::Quarn::View::Menus

namespace Torvane::Quarn::View::Menus::Data {

TORVANE_LINK_RECORD(NetworkInteractionViewData, NetworkInteractionView, TORVANE_NETWORK_INTERACTION_VIEW_LINKS,
                    "Torvane.Quarn.View.Menus.NetworkInteractionViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menus::Data
