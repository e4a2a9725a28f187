// The page opener hands on only the addresses of its list, to the opener program as one
// argument; the desktop's review service sends every review to the fallback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/InAppReview.h"
#include "platform/WebBrowser.h"

namespace Torvane::Platform {
namespace {

TEST(WebBrowser, OpensOnlyTheListedHttpsAddressesExactly) {
  std::vector<std::vector<std::string>> launched;
  // The second and third addresses are listed on purpose, so their refusal below comes from the
  // form of the address and not from a missing entry. The launcher only records its arguments and
  // reports success.
  const WebBrowser browser({"https://game.example", "http://plain.example", "https://game.example/a b"},
                           [&](const std::vector<std::string>& argv) {
                             launched.push_back(argv);
                             return true;
                           });
  struct Case {
    const char* url;
    bool opened;
  };
  // Near misses of the listed address differ by one added slash, a longer host, upper case or
  // trailing text, so a prefix match or a case-blind match would fail here.
  const Case cases[] = {
      {"https://game.example", true},
      {"https://game.example/", false},
      {"https://game.example.evil.example", false},
      {"https://game.example/../other", false},
      {"HTTPS://game.example", false},
      {"https://game.example\n", false},
      {"https://game.example; xdg-open file:///etc/passwd", false},
      {"", false},
      {"file:///etc/passwd", false},
      // Listed, but not a plain https address.
      {"http://plain.example", false},
      {"https://game.example/a b", false},
  };
  for (const Case& c : cases) {
    launched.clear();
    EXPECT_EQ(browser.Open(c.url), c.opened) << c.url;
    if (c.opened) {
      EXPECT_EQ(launched, (std::vector<std::vector<std::string>>{{"xdg-open", c.url}})) << c.url;
    } else {
      // A false result is not enough: the launcher must not have been called at all.
      EXPECT_TRUE(launched.empty()) << c.url;
    }
  }
  // For a listed address the launcher's own result is what Open returns.
  const WebBrowser failing({"https://game.example"}, [](const std::vector<std::string>&) { return false; });
  EXPECT_FALSE(failing.Open("https://game.example"));
}

TEST(WebBrowser, AProgramThatIsNotThereDoesNotStart) {
  EXPECT_FALSE(WebBrowser::SpawnDetached({"/nonexistent/torvane-no-such-opener", "https://game.example"}));
  // The standard command true exits at once, so this checks starting a program without opening
  // anything.
  EXPECT_TRUE(WebBrowser::SpawnDetached({"true"}));
}

TEST(DesktopInAppReview, TheFetchSucceedsAndTheFlowFails) {
  DesktopInAppReview review;
  const auto fetch = review.RequestReviewInfo();
  // The fetch is complete as soon as it is returned, with no frames or waiting in between.
  EXPECT_TRUE(fetch->Done);
  EXPECT_FALSE(fetch->Error);
  // The info is passed on in the next call, so a null one ends the test here.
  ASSERT_NE(fetch->Info, nullptr);
  const auto flow = review.LaunchReviewFlow(fetch->Info);
  EXPECT_TRUE(flow->Done);
  EXPECT_TRUE(flow->Error);
}

}  // namespace
}  // namespace Torvane::Platform
