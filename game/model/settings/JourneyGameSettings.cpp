/*
 * Maps a star index to a score or reward and cleans the list of required level ids. Both lookups
 * end in the same throwing helper, so a bad index raises the same error from either.
 */
#include "model/settings/JourneyGameSettings.h"

#include <cctype>
#include <stdexcept>

namespace Torvane::CommonsEntity::GameSettings::Journey {

namespace {

// The noreturn mark lets both switches end in this call with no return after it.
[[noreturn]] void IndexOutOfRange() {
  throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'index')");
}

}  // namespace

std::int32_t JourneyLevelSettings::GetScore(std::int32_t index) const {
  switch (index) {
    case 0:
      return Score1;
    case 1:
      return Score2;
    case 2:
      return Score3;
    default:
      IndexOutOfRange();
  }
}

// The reference points into the level and must not outlive it; the reward itself may be null.
const std::shared_ptr<MetaReward>& JourneyLevelSettings::GetReward(std::int32_t index) const {
  switch (index) {
    case 0:
      return Reward1;
    case 1:
      return Reward2;
    case 2:
      return Reward3;
    default:
      IndexOutOfRange();
  }
}

std::vector<std::string> JourneyLevelSettings::GetLevelCompletedRequirement() const {
  std::vector<std::string> ids;
  for (const std::string& entry : LevelCompletedRequirement) {
    // Narrows [b, e) from both ends: " L1 " gives b = 1 and e = 3, hence "L1". The cast matters
    // because isspace is undefined for negative char values.
    std::size_t b = 0, e = entry.size();
    while (b < e && std::isspace(static_cast<unsigned char>(entry[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(entry[e - 1]))) --e;
    if (b < e) ids.push_back(entry.substr(b, e - b));
  }
  return ids;
}

}  // namespace Torvane::CommonsEntity::GameSettings::Journey
