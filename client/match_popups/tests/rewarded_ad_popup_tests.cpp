// The rewarded ad's view: the seconds left of its countdown, and what its close button reports
// before and after the countdown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupFixture.h"
#include "ads_service/RewardedAdModel.h"
#include "match_popups/RewardedAdPopupView.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"

namespace MatchPopupsTests {
namespace {

using Torvane::Quarn::View::Popups::RewardedAdPopupView;

TEST(RewardedAdPopup, ItCountsDownAndItsCloseReportsTheAdWatchedOnlyOnceTheCountdownIsOver) {
  struct Case {
    const char* name;
    // The button is pressed without running frames in between, so 30 still counts as running,
    // while 0 is over from the start.
    int countdown;
    const char* shows;
    std::vector<std::string> reports;
  };
  for (const Case& c : {Case{"closed early", 30, "30", {"closed early"}}, Case{"watched", 0, "0", {"watched"}}}) {
    SCOPED_TRACE(c.name);
    PopupBench m;
    // Both callbacks append to one list, and the list is compared as a whole. A press that fired
    // both callbacks, or one of them twice, would therefore fail.
    std::vector<std::string> reports;
    auto model = std::make_shared<Torvane::Api::RewardedAdModel>();
    model->CountdownSeconds = c.countdown;
    model->Watched = [&] { reports.push_back("watched"); };
    model->ClosedEarly = [&] { reports.push_back("closed early"); };
    m.Show(ViewType::Popup_RewardedAdPopup, model);
    // Top can yield null, so the pointer is asserted before its members are read.
    auto* ad = m.Top<RewardedAdPopupView>();
    ASSERT_NE(ad, nullptr);
    ASSERT_NE(ad->countdownText, nullptr);
    EXPECT_EQ(ad->countdownText->Text(), c.shows);
    m.Press(ad->closeButton);
    EXPECT_EQ(reports, c.reports);
  }
}

}  // namespace
}  // namespace MatchPopupsTests
