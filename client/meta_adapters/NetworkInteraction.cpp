/*
 * Shows and hides the waiting overlay of one request and turns its outcome into events. A failure
 * fires an event and leaves the overlay up; Retry then runs ConnectAction, which StartConnection
 * must have filled first.
 */
#include "meta_adapters/NetworkInteraction.h"

#include "app/DependencyInjection.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Core::Adapters {

std::shared_ptr<NetworkInteraction> NetworkInteraction::Create(View::IViews* views) {
  return std::shared_ptr<NetworkInteraction>(new NetworkInteraction(views));
}

NetworkInteraction::NetworkInteraction(View::IViews* v) : views(v) {
  if (views == nullptr) views = DependencyInjection::Resolve<View::Views>();
}

void NetworkInteraction::ShowInteractionView() {
  if (views != nullptr) views->Show(View::ViewType::Common_NetworkInteraction, shared_from_this(), View::ViewLayer::Toast, true);
}

void NetworkInteraction::HideInteractionView() {
  if (views != nullptr) views->Hide(View::ViewType::Common_NetworkInteraction);
}

void NetworkInteraction::Retry() {
  Events.Fire(EventsInteraction::Retry);
  // The local copy keeps the closure alive while it runs, even if an immediate reply starts a new
  // connection and replaces ConnectAction. An empty action sends nothing.
  if (auto send = ConnectAction) send();
}

void NetworkInteraction::Failed(const Api::ServerError& error) {
  if (error.Status == Api::ErrorApiCodeEnum::ConnectionFailed) {
    Events.Fire(EventsInteraction::ConnectFailed);
    return;
  }
  ServerError.emplace(error);
  Events.Fire(EventsInteraction::Error);
}

}  // namespace Torvane::Core::Adapters
