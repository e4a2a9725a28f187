/*
 * Both calls hand back a record that is already finished, so a caller polling Done sees the
 * outcome at its first look, and nothing here changes the record later.
 */
#include "platform/InAppReview.h"

namespace Torvane::Platform {

std::shared_ptr<const ReviewInfoCall> DesktopInAppReview::RequestReviewInfo() {
  auto call = std::make_shared<ReviewInfoCall>();
  call->Info = std::make_shared<ReviewInfo>();
  call->Done = true;
  return call;
}

std::shared_ptr<const StoreCall> DesktopInAppReview::LaunchReviewFlow(std::shared_ptr<const ReviewInfo>) {
  auto call = std::make_shared<StoreCall>();
  call->Done = true;
  call->Error = true;
  return call;
}

std::unique_ptr<IInAppReview> MakeInAppReview() { return std::make_unique<DesktopInAppReview>(); }

}  // namespace Torvane::Platform
