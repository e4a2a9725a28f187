#pragma once
// Watching an ad of the server's stand-in ad provider from a test client: a view started, the
// server clock moved past its countdown, the view finished; the signed view (empty when the
// provider had no ad or did not sign it).
#include <functional>
#include <string>

#include "MetaServerHarness.h"

namespace Torvane::MetaTests {

struct AdWatch {
  bool filled = false;
  std::string viewId;
  std::string signedView;
  // The server's refusal of the start or the finish, if any.
  std::string error;
};

// `afterStart` runs between the start and the finish (it moves the clock, or does nothing to
// finish at once).
inline AdWatch WatchAd(TestClient& client, const std::string& placement, const std::function<void()>& afterStart) {
  namespace W = Api::Wire;
  AdWatch watch;
  auto start = std::make_shared<W::StartAdViewRequest>();
  start->PlacementId = placement;
  auto started = client.Call<W::StartAdViewResponse>("AdProviderStartView", start);
  if (started.error) watch.error = started.error->ToString();
  if (!started.reply || !started.reply->Filled) return watch;
  watch.filled = true;
  watch.viewId = started.reply->ViewId;
  if (afterStart) afterStart();
  auto finish = std::make_shared<W::FinishAdViewRequest>();
  finish->ViewId = watch.viewId;
  auto finished = client.Call<W::FinishAdViewResponse>("AdProviderFinishView", finish);
  if (finished.error) watch.error = finished.error->ToString();
  if (finished.reply && finished.reply->Watched) watch.signedView = finished.reply->SignedView;
  return watch;
}


}  // namespace Torvane::MetaTests
