#pragma once
// The player's journey (campaign) progress; here only the key that names one level.
#include <string>
#include <string_view>

namespace Torvane::CommonsEntity::MetaGame {

class Journey {
 public:
  // "<chapter id>:<level id>", e.g. "Chapter1:level3".
  static std::string GetKey(std::string_view chapterId, std::string_view levelId) {
    std::string key;
    key.reserve(chapterId.size() + 1 + levelId.size());
    key.append(chapterId).append(":").append(levelId);
    return key;
  }
};

}  // namespace Torvane::CommonsEntity::MetaGame
