#pragma once
// A journey level played on the real meta server by a test account, as the game's start and
// end of the level send it: the start, then a won end with that score.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "MetaServerHarness.h"

namespace MenusTests {

inline void PlayJourneyLevel(Torvane::MetaTests::TestClient& c, const std::string& chapterId, const std::string& levelId,
                             std::int32_t score) {
  namespace W = Torvane::Api::Wire;
  auto start = std::make_shared<W::PlayerStartJourneyRequest>();
  start->ChapterId = chapterId;
  start->LevelId = levelId;
  ASSERT_TRUE(c.Call<W::PlayerStartJourneyResponse>("PlayerStartJourney", start).reply);
  auto end = std::make_shared<W::PlayerEndJourneyRequest>();
  end->ChapterId = chapterId;
  end->LevelId = levelId;
  end->Win = true;
  end->Score = score;
  ASSERT_TRUE(c.Call<W::PlayerEndJourneyResponse>("PlayerEndJourney", end).reply);
}

}  // namespace MenusTests
