/*
 * Checks the text form of language tables and the binary form made from it. Source text is parsed
 * into key and text entries, formatted back, and refused with the offending line named when it is
 * malformed. The entries are also written as a binary table, whose bytes are compared directly and
 * then read back through a PrimitiveReader.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "persistence/binary/PrimitiveReader.h"
#include "persistence/files/MemoryStreamEx.h"
#include "ui_toolkit/l10n/LangTableSource.h"

namespace Common::Quarn::Api::L10n {
namespace {

TEST(LangTableSource, ReadsEntriesSkipsCommentsAndFormatsBackToTheSameEntries) {
  // The input mixes line endings and leaves the last line open, and neither may leak into a text.
  // A line splits at its first equals sign, so "TXT_TIP.1 = A = B" keeps "A = B".
  const auto entries = ParseLangSource(
      "# menu texts\n"
      "\n"
      "TXT_OK = OK\r\n"
      "TXT_TWO_LINES = Line one\\nline two \\\\ end\n"
      "TXT_TIP.1 = A = B\n"
      "TXT_TECH_Fishing = Fishing\n"
      "TXT_EMPTY =\n"
      "TXT_SPANISH = Señal ¡ya!");
  const std::vector<LangSourceEntry> expected = {{"TXT_OK", "OK"},
                                                 {"TXT_TWO_LINES", "Line one\nline two \\ end"},
                                                 {"TXT_TIP.1", "A = B"},
                                                 {"TXT_TECH_Fishing", "Fishing"},
                                                 {"TXT_EMPTY", ""},
                                                 {"TXT_SPANISH", "Señal ¡ya!"}};
  EXPECT_EQ(entries, expected);
  // The round trip compares entries, not source text, because comments and blank lines are gone
  // after parsing.
  EXPECT_EQ(ParseLangSource(FormatLangSource(entries)), entries);
}

TEST(LangTableSource, MalformedSourcesNameTheLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"TXT_A = a\nTXT_B b\n", "line 2: expected \"KEY = text\""},
      {"TXT A = a\n", "line 1: bad key \"TXT A\""},
      {"TXT_A. = a\n", "line 1: bad key \"TXT_A.\""},
      {"TXT_A..B = a\n", "line 1: bad key \"TXT_A..B\""},
      {"TXT_A = a\\q\n", "line 1: unknown escape \\q"},
      {"TXT_A = a\\", "line 1: a backslash ends the text"},
      {"TXT_A = \xC3\n", "line 1: the text is not UTF-8"},
      {"TXT_A = a\n\nTXT_A = b\n", "line 3: TXT_A is already given on line 1"},
      // Two different keys of one hash would silently share a text.
      {"TXT_Aa = a\nTXT_BB = b\n", "line 2: TXT_BB has the same hash as TXT_Aa"},
  };
  for (const auto& [source, message] : cases) {
    try {
      ParseLangSource(source);
      ADD_FAILURE() << "accepted: " << source;
    } catch (const LangSourceError& e) {
      EXPECT_STREQ(e.what(), message);
    }
  }
}

TEST(LangTableSource, TheBinaryTableHasTheCountThenHashLengthAndTextPerEntry) {
  // The long text forces a length of two bytes: 200 is 0x48 in its low seven bits, plus the
  // continuation bit gives C8, and 200 >> 7 leaves 01.
  const std::string table = WriteLangTable({{"TYPE", "ab"}, {"TXT_LONG", std::string(200, 'z')}});
  // "TYPE" hashes to 2590522 = 0x0027873A; 200 is the varint C8 01.
  EXPECT_EQ(table.substr(0, 11), std::string("\x02\x00\x00\x00\x3A\x87\x27\x00\x02" "ab", 11));
  EXPECT_EQ(table.substr(15, 2), "\xC8\x01");
  EXPECT_EQ(table.size(), 4u + 4 + 1 + 2 + 4 + 2 + 200);
  auto stream = std::make_shared<Torvane::Persistence::MemoryStreamEx>();
  stream->Write(reinterpret_cast<const std::uint8_t*>(table.data()), table.size());
  // Rewound so that reading starts at the count. Nothing may remain after the second text.
  stream->SetPosition(0);
  Torvane::Persistence::PrimitiveReader reader(stream);
  EXPECT_EQ(reader.Read<std::int32_t>(), 2);
  reader.Read<std::int32_t>();
  EXPECT_EQ(reader.ReadText(), "ab");
  reader.Read<std::int32_t>();
  EXPECT_EQ(reader.ReadText(), std::string(200, 'z'));
  EXPECT_EQ(stream->Remaining(), 0);
}

}  // namespace
}  // namespace Common::Quarn::Api::L10n
