/*
 * Calls two static functions with plain numbers, without a HUD: the clamped share of a phase's
 * time still left, and the three-dot pattern with its enlarged dot.
 */
#include <gtest/gtest.h>

#include "match_hud/PhaseViews.h"
#include "match_hud/RailsPhaseIconView.h"

namespace MatchHudTests {
namespace {

using Torvane::Quarn::Game::RailsBar::RailsPhaseIconView;
using Torvane::Quarn::Game::Ui::EndingPhaseTimeConfig;

TEST(PhaseClock, TheShareLeftIsClampedAndAPhaseOfNoLengthFillsNothing) {
  struct Case {
    double total, left;
    float share;
  };
  // With 30000 in total, 40000 left stops at 1 and -5 at 0; a zero or negative total gives 0 even
  // with time left.
  for (const Case c : {Case{30000, 15000, 0.5f}, Case{30000, 40000, 1.0f}, Case{30000, -5, 0.0f}, Case{0, 0, 0.0f},
                       Case{0, 500, 0.0f}, Case{-100, 50, 0.0f}}) {
    EXPECT_FLOAT_EQ(EndingPhaseTimeConfig::ShareLeft(c.total, c.left), c.share) << c.total << " " << c.left;
  }
}

TEST(RailsPhaseIcon, TheEnlargedDotWalksFromLeftToRight) {
  EXPECT_EQ(RailsPhaseIconView::DotPattern(0, 150), "<size=150%>.</size>..");
  EXPECT_EQ(RailsPhaseIconView::DotPattern(1, 150), ".<size=150%>.</size>.");
  EXPECT_EQ(RailsPhaseIconView::DotPattern(2, 120), "..<size=120%>.</size>");
}

}  // namespace
}  // namespace MatchHudTests
