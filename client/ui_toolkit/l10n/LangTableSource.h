#pragma once
// The editable text source of one language's table and the binary table written from it.
//
// Source: one entry a line, "KEY = text"; blank lines and lines starting with '#' are skipped.
// A key is letters, digits and '_' (upper case but for the keys the settings name), its parts
// joined by '.' (TXT_TIP.1). In the text
// "\n" is a line break, "\t" a tab and "\\" a backslash. "KEY =" is an empty text.
//
// Binary table: the entry count (signed 32-bit little-endian), then per entry the key hash
// (signed 32-bit little-endian), the text's byte length as a 7-bit varint and its UTF-8 bytes.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Common::Quarn::Api::L10n {

struct LangSourceEntry {
  std::string Key;
  std::string Text;
  bool operator==(const LangSourceEntry&) const = default;
};

// A source that cannot be read: the message names the line.
class LangSourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The entries in source order. Fails on a malformed line, a bad key, an unknown escape, text that
// is not UTF-8, a key given twice or two keys with the same hash.
std::vector<LangSourceEntry> ParseLangSource(std::string_view source);
// The source form of the entries (ParseLangSource reads it back to the same entries).
std::string FormatLangSource(const std::vector<LangSourceEntry>& entries);
// The binary table of the entries, in their order.
std::string WriteLangTable(const std::vector<LangSourceEntry>& entries);

class LocaleApi;
// Reads a language's text source into the locale as if its binary table had been read (tools
// and checks that run on the sources rather than on the built tables). Fails as ParseLangSource.
void ReadLangSource(std::string_view source, LocaleApi& locale);

}  // namespace Common::Quarn::Api::L10n
