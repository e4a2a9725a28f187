/*
 * Picks the language from the environment and fills one table of texts keyed by hash. Initialize
 * leads through SetLanguage to LoadLanguage, which opens the table file, and on to ReadLangTable,
 * which merges its entries into those already loaded. Because entries are replaced by key, the
 * order in which languages load decides which text wins.
 */
#include "ui_toolkit/l10n/LocaleApi.h"

#include <algorithm>
#include <cstdlib>

#include "app/App.h"
#include "persistence/binary/BinaryFormatError.h"
#include "persistence/binary/PrimitiveReader.h"
#include "ui_toolkit/resources/ResourceApi.h"

namespace Common::Quarn::Api::L10n {

namespace {
// The smallest entry: a key hash and a one-byte length.
constexpr std::int64_t kMinEntryBytes = 5;
}  // namespace

LocaleApi::LocaleApi() : _resources(Torvane::Core::App::Get<ResourceApi::ResourceApi>()) {
  _table.reserve(800);
  SetSupportedLanguages({SupportedLanguages.begin(), SupportedLanguages.end()});
}

void LocaleApi::Initialize() { SetLanguage(GetLanguage()); }

std::string LocaleApi::GetLanguage() {
  // The desktop's locale: the first of LC_ALL, LC_MESSAGES and LANG that is set, whose language
  // part ("es" of "es_ES.UTF-8") is the code. The C locale is English.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    std::string code(value);
    code = code.substr(0, code.find_first_of("_.@"));
    if (code == "C" || code == "POSIX") return std::string(LangDefault);
    // A value without a language part of two or three letters, such as "123", gives "Error" at
    // once; the later variables are not tried.
    if (code.size() < 2 || code.size() > 3 ||
        !std::all_of(code.begin(), code.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); })) {
      return "Error";
    }
    // Clearing bit 0x20 turns 'e' (0x65) into 'E' (0x45); this works because the test above let
    // through letters only.
    std::transform(code.begin(), code.end(), code.begin(), [](char c) { return static_cast<char>(c & ~0x20); });
    return code;
  }
  return std::string(LangDefault);
}

void LocaleApi::SetLanguage(std::string_view code) {
  LangCurrent = std::string(code);
  if (Torvane::Core::App::AppState() == Torvane::Core::AppState::Default) return;
  // English goes first, so a key the second table lacks keeps its English text.
  LoadLanguage(LangDefault);
  if (code != LangDefault) LoadLanguage(code);
}

std::string LocaleApi::LangSupported() const {
  return std::find(_supported.begin(), _supported.end(), LangCurrent) != _supported.end() ? LangCurrent
                                                                                          : std::string(LangDefault);
}

int LocaleApi::GetVariationCount(std::string_view key0, std::string_view key1, std::string_view key2,
                                 std::string_view key3) const {
  std::string_view parts[5] = {key0, key1, key2, key3, {}};
  // The number goes into the first absent part, told by its null data pointer; with four keys
  // given it takes the spare fifth slot.
  int slot = 1;
  while (slot < 4 && parts[slot].data() != nullptr) ++slot;
  int count = 0;
  // With "TXT_TIP.1" and "TXT_TIP.2" present and "TXT_TIP.3" absent, the result is 2.
  for (;;) {
    const std::string number = std::to_string(count + 1);
    parts[slot] = number;
    if (Get(parts[0], parts[1], parts[2], parts[3], parts[4]) == nullptr) return count;
    ++count;
  }
}

void LocaleApi::LoadLanguage(std::string_view code) {
  // A language without a table is skipped silently, which leaves the texts as they are.
  if (std::find(_supported.begin(), _supported.end(), code) == _supported.end()) return;
  const std::string path = std::string(Folder) + "/" + GetMessagesFileName(code);
  Torvane::Persistence::PrimitiveReader reader = _resources->ReadAssetStream(path);
  try {
    ReadLangTable(reader);
  } catch (const Torvane::Persistence::BinaryFormatError& e) {
    // Closes the reader on the failing path too, then raises the error again with the file's path
    // in it.
    reader.Dispose();
    throw Torvane::Persistence::BinaryFormatError("Damaged text table " + path + ": " + e.what());
  }
  reader.Dispose();
}

void LocaleApi::ReadLangTable(Torvane::Persistence::PrimitiveReader& reader) {
  const auto count = reader.Read<std::int32_t>();
  if (count < 0) throw Torvane::Persistence::BinaryFormatError("Negative entry count " + std::to_string(count) + ".");
  // Checks the count against the bytes left before looping: 3 entries need at least 15 bytes. The
  // product is taken in 64 bits, as a large count would overflow 32.
  reader.RequireAvailable(static_cast<std::int64_t>(count) * kMinEntryBytes, "Entry count");
  for (std::int32_t i = 0; i < count; ++i) {
    const auto key = reader.Read<std::int32_t>();
    _table.insert_or_assign(key, reader.ReadText());
  }
}

}  // namespace Common::Quarn::Api::L10n
