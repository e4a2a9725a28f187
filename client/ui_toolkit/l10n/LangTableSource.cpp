/*
 * Turns the editable text of a language into entries, the entries back into text or into the
 * binary table, and feeds such a table to the locale. Parsing does all the checking and stops at
 * the first error with its line number; the two writers take their entries as they come.
 * ReadLangSource chains parse, write and read, so a text source goes through the same reader as a
 * built table.
 */
#include "ui_toolkit/l10n/LangTableSource.h"

#include <unordered_map>

#include "app/StringHelper.h"
#include "persistence/binary/PrimitiveReader.h"
#include "persistence/files/MemoryStreamEx.h"
#include "ui_toolkit/l10n/LocaleApi.h"

namespace Common::Quarn::Api::L10n {

namespace {

std::string At(std::size_t line, std::string_view what) { return "line " + std::to_string(line) + ": " + std::string(what); }

// partStart is true at the start and after a dot, where a letter, digit or '_' must follow. So
// "TXT_TIP.1" passes, while ".A", "A..B" and "A." fail.
bool ValidKey(std::string_view key) {
  if (key.empty()) return false;
  bool partStart = true;
  for (char c : key) {
    if (c == '.') {
      if (partStart) return false;
      partStart = true;
      continue;
    }
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    partStart = false;
  }
  return !partStart;
}

bool ValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The high bits of the lead byte give the sequence length: 0xC3 >> 5 is 6, so two bytes. A
    // continuation byte in lead position, such as 0x80, matches no case and gives 0.
    std::size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    // The length test comes before the inner loop, which then cannot read past the end.
    if (len == 0 || i + len > s.size()) return false;
    for (std::size_t k = 1; k < len; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += len;
  }
  return true;
}

std::string Unescape(std::string_view text, std::size_t line) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) throw LangSourceError(At(line, "a backslash ends the text"));
    switch (text[i]) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case '\\': out += '\\'; break;
      default: throw LangSourceError(At(line, std::string("unknown escape \\") + text[i]));
    }
  }
  return out;
}

// Low byte first whatever the machine's byte order: 1 becomes 01 00 00 00.
void PutInt32(std::string& out, std::int32_t value) {
  const auto u = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((u >> shift) & 0xFF);
}

}  // namespace

std::vector<LangSourceEntry> ParseLangSource(std::string_view source) {
  std::vector<LangSourceEntry> entries;
  // The keys are views into the caller's text, which stays in place while `source` itself is moved
  // forward.
  std::unordered_map<std::string_view, std::size_t> lineOfKey;
  std::unordered_map<std::int32_t, std::string> keyOfHash;
  std::size_t lineNo = 0;
  while (!source.empty()) {
    ++lineNo;
    const std::size_t eol = source.find('\n');
    std::string_view line = source.substr(0, eol);
    source = eol == std::string_view::npos ? std::string_view() : source.substr(eol + 1);
    // Drops the carriage return of a CRLF line, so it does not end up in the text.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    std::string_view key, raw;
    // The first separator splits the line, so "A = b = c" gives key "A" and text "b = c".
    if (const std::size_t sep = line.find(" = "); sep != std::string_view::npos) {
      key = line.substr(0, sep);
      raw = line.substr(sep + 3);
    } else if (line.size() >= 2 && line.substr(line.size() - 2) == " =") {
      key = line.substr(0, line.size() - 2);
    } else {
      throw LangSourceError(At(lineNo, "expected \"KEY = text\""));
    }
    if (!ValidKey(key)) throw LangSourceError(At(lineNo, "bad key \"" + std::string(key) + "\""));
    if (!ValidUtf8(raw)) throw LangSourceError(At(lineNo, "the text is not UTF-8"));
    if (auto [it, added] = lineOfKey.emplace(key, lineNo); !added) {
      throw LangSourceError(At(lineNo, std::string(key) + " is already given on line " + std::to_string(it->second)));
    }
    const std::int32_t hash = Torvane::Core::StringHelper::Hash(key);
    // The binary table stores the hash without the key, so two keys with one hash would overwrite
    // each other when loaded.
    if (auto [it, added] = keyOfHash.emplace(hash, std::string(key)); !added) {
      throw LangSourceError(At(lineNo, std::string(key) + " has the same hash as " + it->second));
    }
    entries.push_back({std::string(key), Unescape(raw, lineNo)});
  }
  return entries;
}

std::string FormatLangSource(const std::vector<LangSourceEntry>& entries) {
  std::string out;
  for (const auto& e : entries) {
    out += e.Key;
    out += " =";
    if (!e.Text.empty()) out += ' ';
    for (char c : e.Text) {
      if (c == '\n') out += "\\n";
      else if (c == '\t') out += "\\t";
      else if (c == '\\') out += "\\\\";
      else out += c;
    }
    out += '\n';
  }
  return out;
}

std::string WriteLangTable(const std::vector<LangSourceEntry>& entries) {
  std::string out;
  PutInt32(out, static_cast<std::int32_t>(entries.size()));
  for (const auto& e : entries) {
    PutInt32(out, Torvane::Core::StringHelper::Hash(e.Key));
    auto length = static_cast<std::uint32_t>(e.Text.size());
    // Seven bits a byte, lowest first, with the top bit set while more follow: 300 is written as
    // AC 02.
    while (length >= 0x80) {
      out += static_cast<char>((length & 0x7F) | 0x80);
      length >>= 7;
    }
    out += static_cast<char>(length);
    out += e.Text;
  }
  return out;
}

void ReadLangSource(std::string_view source, LocaleApi& locale) {
  // The whole source is parsed before the locale is touched, so a bad line leaves its texts
  // unchanged.
  const std::string table = WriteLangTable(ParseLangSource(source));
  auto stream = std::make_shared<Torvane::Persistence::MemoryStreamEx>();
  stream->Write(reinterpret_cast<const std::uint8_t*>(table.data()), table.size());
  // Back to the start, since the write left the position at the end.
  stream->SetPosition(0);
  Torvane::Persistence::PrimitiveReader reader(stream);
  locale.ReadLangTable(reader);
}

}  // namespace Common::Quarn::Api::L10n
