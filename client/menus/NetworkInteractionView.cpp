/*
 * Switches the overlay between waiting, lost connection and server error as the model's events
 * arrive. Show sets all five parts in one call, so nothing of the former state stays visible. The
 * retry button only calls the model; the spinner comes back when the model raises its Retry event.
 */
#include "menus/NetworkInteractionView.h"

#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_tween/Tweens.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::View::Menus {

Core::View::ViewModel NetworkInteractionView::SampleModel() const { return Core::Adapters::NetworkInteraction::Create(nullptr); }

void NetworkInteractionView::Show(bool spinning, bool connectionError, bool retry, bool serverError) {
  if (spinner != nullptr) spinner->Object().SetActive(spinning);
  if (connectionErrorText != nullptr) connectionErrorText->SetActive(connectionError);
  if (retryButton != nullptr) retryButton->Object().SetActive(retry);
  if (serverErrorTitle != nullptr) serverErrorTitle->Object().SetActive(serverError);
  if (serverErrorDescription != nullptr) serverErrorDescription->Object().SetActive(serverError);
}

void NetworkInteractionView::OnBind() {
  if (spinner != nullptr) {
    namespace Tw = Platform::Tweening;
    // A reused spinner may stand at any angle, so each spin starts from zero.
    spinner->SetLocalRotation({});
    // The target of -360 ends where it starts, so the rotate mode has to keep the full turn rather
    // than take the shortest way. rotationSpeed is passed as the duration of a turn: a larger
    // value spins slower. Linear ease hides the joint between loops.
    auto spin = Tw::Tweens::LocalRotateTo(*spinner, {0, 0, -360}, rotationSpeed, Tw::Tweens::RotateMode::FastBeyond360);
    spin->SetEase(Tw::Ease::Linear);
    spin->SetLoops(-1, Tw::LoopType::Restart);
    spin->SetLink(spinner->Object());
    spin_ = std::move(spin);
  }
  auto interaction = Model();
  if (interaction != nullptr) {
    BindEvent(interaction->Events, [this](const EventsInteraction& event) { OnEvent(event); });
    // The handler holds its own shared pointer, which keeps the model alive while the click is
    // bound.
    BindClick(retryButton, [interaction] { interaction->Retry(); });
  }
  Show(true, false, false, false);
}

void NetworkInteractionView::OnEvent(EventsInteraction event) {
  switch (event) {
    case EventsInteraction::ConnectFailed: Show(false, true, true, false); break;
    case EventsInteraction::Retry: Show(true, false, false, false); break;
    case EventsInteraction::Error: {
      Show(false, false, true, true);
      // Model() is not null here, since the events are bound only when there is a model.
      const auto& error = Model()->ServerError;
      if (serverErrorTitle != nullptr) serverErrorTitle->SetText(error ? CommonsEntity::NetworkCommunication::ErrorApiCodeName(error->Status) : "");
      if (serverErrorDescription != nullptr) {
        // The two texts are joined by a line break: "A" with no additional data gives "A" and an
        // empty second line.
        serverErrorDescription->SetText(error ? error->Data + "\n" + error->AdditionalData.value_or("") : "\n");
      }
      break;
    }
  }
}

void NetworkInteractionView::OnUnbind() {
  // The spin stops with the overlay (a pooled spinner would otherwise turn on while parked).
  if (spin_) {
    // Moved out first, so that spin_ is already empty while Kill runs.
    auto spin = std::move(spin_);
    spin_.reset();
    spin->Kill(false);
  }
}

NetworkInteractionView::NetworkInteractionView() = default;
NetworkInteractionView::~NetworkInteractionView() = default;

}  // namespace Torvane::Quarn::View::Menus
