/*
 * Holds a list of forbidden words, tests and masks text against it, and hands out a persistent
 * device id. Initialize has to succeed first: IsContainBadWord throws on an empty list, while
 * CensorBadWords returns the text unchanged. The device id has nothing to do with the words and
 * lives in the preferences.
 */
#include "meta_client/PlayerTextServices.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "data_keepers/Guid.h"
#include "meta/rules/EconomyRules.h"

namespace Torvane::Api {

namespace {
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
// Bytes from 0x80 up count as letters, so a UTF-8 accented letter beside an entry keeps it from
// standing alone.
bool WordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || (static_cast<unsigned char>(c) & 0x80); }
}  // namespace

void BadWordsCheckingApi::Initialize(std::string_view resourceText) {
  badWords_.clear();
  std::size_t start = 0;
  while (start <= resourceText.size()) {
    auto end = resourceText.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = resourceText.size();
    // In "a\r\nb" the gap between CR and LF is an empty piece, skipped here.
    if (end > start) badWords_.emplace_back(resourceText.substr(start, end - start));
    start = end + 1;
  }
  if (badWords_.empty()) throw std::runtime_error("bad words list not loaded");
}

bool BadWordsCheckingApi::IsContainBadWord(std::string_view text) const {
  if (badWords_.empty()) throw std::runtime_error("bad words list is empty");
  return Meta::Rules::PlayerNameRules::IsBadWord(text, badWords_);
}

std::string BadWordsCheckingApi::CensorBadWords(std::string_view text) const {
  std::string current(text);
  for (const std::string& word : badWords_) {
    std::string lowered = current;
    // Lowering goes byte by byte and keeps the length, so offsets found in lowered also cut
    // current.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), Lower);
    std::string w = word;
    std::transform(w.begin(), w.end(), w.begin(), Lower);
    std::string out;
    std::size_t copied = 0;
    for (std::size_t at = lowered.find(w); at != std::string::npos; at = lowered.find(w, at + 1)) {
      if (at < copied) continue;
      std::size_t end = at + w.size();
      // With entry "bad", "Bads, bad" matches at 0, widens to 4 over the "s", and ends as
      // "[Censored], [Censored]"; "badsy" stays.
      if (end < lowered.size() && lowered[end] == 's' && (end + 1 == lowered.size() || !WordChar(lowered[end + 1]))) ++end;
      bool starts = at == 0 || !WordChar(lowered[at - 1]);
      bool ends = end == lowered.size() || !WordChar(lowered[end]);
      if (!starts || !ends) continue;
      out += current.substr(copied, at - copied);
      out += CensoredText;
      copied = end;
    }
    out += current.substr(copied);
    current = std::move(out);
  }
  return current;
}

std::string DeviceIndificatorApi::GetDeviceId() {
  if (!preferences_.HasKey(Key)) {
    std::string id = Common::Guid::NewGuid().ToString();
    std::transform(id.begin(), id.end(), id.begin(), Lower);
    preferences_.SetString(Key, id);
    preferences_.Save();
  }
  return preferences_.GetString(Key);
}

}  // namespace Torvane::Api
