#pragma once
// The bad-words filter of player names and the random id of this installation.
//
// Word list entries are plain words, not patterns: both operations compare whole words without
// regard to letter case, so a list entry can neither fail a check nor take a pattern's time.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Preferences.h"

namespace Torvane::Api {

class BadWordsCheckingApi {
 public:
  static constexpr std::string_view CensoredText = "[Censored]";
  // One entry per line (CR, LF or both); empty lines dropped. No entry: "bad words list not
  // loaded".
  void Initialize(std::string_view resourceText);
  // An entry stands as a whole word of the text ("bad words list is empty" without entries).
  bool IsContainBadWord(std::string_view text) const;
  // Each whole-word occurrence of an entry, with an optional trailing "s", replaced.
  std::string CensorBadWords(std::string_view text) const;
  const std::vector<std::string>& Words() const { return badWords_; }

 private:
  std::vector<std::string> badWords_;
};

class DeviceIndificatorApi {
 public:
  static constexpr const char* Key = "DeviceId";
  explicit DeviceIndificatorApi(Platform::Preferences& preferences) : preferences_(preferences) {}
  // The stored id; a new random one (36 characters, lower case) the first time, saved at once.
  std::string GetDeviceId();

 private:
  Platform::Preferences& preferences_;
};

}  // namespace Torvane::Api
