#pragma once
// Asks the player once to rate the game (the welcome popup, with this adapter as its model, on
// the toast layer) and runs the store's in-app review when the player agrees; when the store's
// review cannot run, the game's own page opens in the browser instead. The review information
// is fetched at start, so that the review can start at once; both steps are routines of the
// frame loop that wait for the store's answers. The stored part is whether the player was
// asked. Main thread only.
#include <memory>
#include <string>

#include "app/GameAdapter.h"
#include "meta_files/AdapterFiles.h"
#include "platform/InAppReview.h"
#include "platform/Routine.h"
#include "platform/WebBrowser.h"

namespace Torvane::Platform {
class Component;
}
namespace Torvane::Core::View {
class IViews;
}

namespace Torvane::Core::Adapters {

// The stored part is the file state (AskedToRate: the player has been shown the prompt).
class RateUs final : public GameAdapter, public Meta::Files::RateUsFile {
 public:
  // The game's own page (there is no store page to open).
  static constexpr const char* GamePageUrl = "https://torvane.example";

  RateUs();
  ~RateUs() override;

  // The navigation facade; null: the registry's.
  View::IViews* views = nullptr;
  // The store's review; null: the platform's, made on first use.
  Platform::IInAppReview* reviewService = nullptr;
  // The component whose routines the review steps are; null: the live entry object.
  Platform::Component* routineOwner = nullptr;
  // Opens the game's page and nothing else.
  Platform::WebBrowser browser;

  bool IsPersistent() const override { return true; }
  void Write(Persistence::BinaryDataWriter& writer, Persistence::BinarySerializer& serializer) override;
  void Read(Persistence::BinaryDataReader& reader, Persistence::BinarySerializer& serializer) override;
  // Fetches the review information (a failure is silent), then shows the prompt if need be.
  void Start() override;

  // The first time only: the prompt, and the flag saved.
  void ShowRatePopupIfNeed();
  // The store's review; the game's page when it fails. Nothing while a review runs.
  void RateAndReview();
  void DirectlyOpen();

  bool HasReviewInfo() const { return reviewInfo_ != nullptr; }

 private:
  // Forced: a failure opens the game's page.
  Platform::Routine InitReview(bool force);
  Platform::Routine LaunchReview();
  Platform::RoutineId Run(Platform::Routine routine);
  Platform::IInAppReview& Service();

  std::unique_ptr<Platform::IInAppReview> ownService_;
  std::shared_ptr<const Platform::ReviewInfo> reviewInfo_;
  // The running fetch, and the running review (0: none).
  Platform::RoutineId fetch_ = 0;
  Platform::RoutineId launch_ = 0;
};

}  // namespace Torvane::Core::Adapters

#include "app/AdaptersManager.h"
namespace Torvane::Core::Adapters {
TORVANE_ADAPTER(RateUs, 45);
}  // namespace Torvane::Core::Adapters
