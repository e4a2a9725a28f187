#include "meta_adapters/RateUs.h"

#include "app/AppManager.h"
#include "app/DependencyInjection.h"
#include "persistence/binary/BinarySerializer.h"
#include "platform/Engine.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Core::Adapters {

RateUs::RateUs() : browser({GamePageUrl}) {}

RateUs::~RateUs() {
  // The routines point at this adapter: they end with it.
  if (auto* engine = Platform::Engine::Current()) {
    if (fetch_ != 0) engine->StopRoutine(fetch_);
    if (launch_ != 0) engine->StopRoutine(launch_);
  }
}

void RateUs::Write(Persistence::BinaryDataWriter& writer, Persistence::BinarySerializer& serializer) {
  serializer.WriteSelf(writer, static_cast<Meta::Files::RateUsFile&>(*this));
}

void RateUs::Read(Persistence::BinaryDataReader& reader, Persistence::BinarySerializer& serializer) {
  serializer.ReadSelf(reader, static_cast<Meta::Files::RateUsFile&>(*this));
}

void RateUs::Start() {
  fetch_ = Run(InitReview(false));
  ShowRatePopupIfNeed();
}

void RateUs::ShowRatePopupIfNeed() {
  if (AskedToRate) return;
  if (views == nullptr) views = DependencyInjection::Resolve<View::Views>();
  if (views == nullptr) return;
  views->Show(View::ViewType::Popup_TutorialWelcomePopup, View::ViewModel::Value(this), View::ViewLayer::Toast);
  AskedToRate = true;
  DirtySet();
}

void RateUs::RateAndReview() {
  // A second press while a review runs starts no second one.
  if (launch_ != 0) return;
  launch_ = Run(LaunchReview());
}

void RateUs::DirectlyOpen() { browser.Open(GamePageUrl); }

Platform::Routine RateUs::InitReview(bool force) {
  const auto call = Service().RequestReviewInfo();
  while (!call->Done) co_await Platform::NextFrame{};
  fetch_ = 0;
  if (!call->Error) {
    reviewInfo_ = call->Info;
  } else if (force) {
    DirectlyOpen();
  }
}

Platform::Routine RateUs::LaunchReview() {
  if (reviewInfo_ == nullptr) {
    // The fetch started at start-up may still wait: a fresh one, with the page as fallback.
    if (fetch_ != 0) {
      if (auto* engine = Platform::Engine::Current()) engine->StopRoutine(fetch_);
      fetch_ = 0;
    }
    fetch_ = Run(InitReview(true));
    while (fetch_ != 0) co_await Platform::NextFrame{};
    // A failed fetch has opened the page already.
    if (reviewInfo_ == nullptr) {
      launch_ = 0;
      co_return;
    }
  }
  const auto flow = Service().LaunchReviewFlow(reviewInfo_);
  while (!flow->Done) co_await Platform::NextFrame{};
  launch_ = 0;
  // One review flow per information: the next needs a new fetch.
  reviewInfo_ = nullptr;
  if (flow->Error) DirectlyOpen();
}

Platform::RoutineId RateUs::Run(Platform::Routine routine) {
  Platform::Component* owner = routineOwner != nullptr ? routineOwner : AppManager::Live();
  // Without a frame loop the routine goes no further than its first wait.
  return owner != nullptr ? owner->StartRoutine(std::move(routine)) : 0;
}

Platform::IInAppReview& RateUs::Service() {
  if (reviewService == nullptr) {
    ownService_ = Platform::MakeInAppReview();
    reviewService = ownService_.get();
  }
  return *reviewService;
}

}  // namespace Torvane::Core::Adapters
