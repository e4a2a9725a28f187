#pragma once
// The store's in-app review, as the platform offers it: ask for the review information ahead of
// time, then launch the review flow with it. Both calls answer at once with a call record that
// the platform finishes later (Done, with Error when it failed); the caller polls it once a
// frame. Main thread only.
//
// The desktop has no in-app review: its information request succeeds at once with an empty
// token, and its review flow ends at once with an error, so a caller falls back to its own page.
#include <memory>
#include <string>

namespace Torvane::Platform {

// The store's token for one review flow.
struct ReviewInfo {
  std::string Token;
};

// One call to the store, finished by the platform.
struct StoreCall {
  bool Done = false;
  bool Error = false;
};

struct ReviewInfoCall : StoreCall {
  // Set when the call finished without an error.
  std::shared_ptr<const ReviewInfo> Info;
};

class IInAppReview {
 public:
  virtual ~IInAppReview() = default;
  virtual std::shared_ptr<const ReviewInfoCall> RequestReviewInfo() = 0;
  // `info` may be null: what the store does then is its own.
  virtual std::shared_ptr<const StoreCall> LaunchReviewFlow(std::shared_ptr<const ReviewInfo> info) = 0;

 protected:
  IInAppReview() = default;
  IInAppReview(const IInAppReview&) = delete;
  IInAppReview& operator=(const IInAppReview&) = delete;
};

class DesktopInAppReview final : public IInAppReview {
 public:
  std::shared_ptr<const ReviewInfoCall> RequestReviewInfo() override;
  std::shared_ptr<const StoreCall> LaunchReviewFlow(std::shared_ptr<const ReviewInfo> info) override;
};

// The review service of the platform the program runs on.
std::unique_ptr<IInAppReview> MakeInAppReview();

}  // namespace Torvane::Platform
