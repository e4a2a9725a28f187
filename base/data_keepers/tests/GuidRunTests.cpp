// Lists of Guids are written as literal runs and copies of runs of the Guids that earlier lists
// held: the stream must read back to the same lists, and a hand-made stream whose copies do not
// fit what was read fails.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "SerializationSamples.h"
#include "StreamHeader.h"
#include "data_keepers/serialize/BinarySerialization.h"

namespace Torvane::Utils::Serializable {
namespace {

using namespace Sample::Forms;
using Common::Guid;
using Common::IO::Serialize::BinOut;
using Common::IO::Serialize::SerializationError;
using Rosters = std::vector<std::shared_ptr<Roster>>;
using Guids = std::vector<Guid>;

template <class T>
std::string GuidStreamOf(const T& value, bool runs, bool recordCopies = true) {
  BinOut out;
  out.CopyGuidRuns = runs;
  out.CopyEqualRecords = recordCopies;
  Detail::WriteBinaryHeader(out);
  Common::IO::Serialize::WriteBinValue(value, out);
  return out.Bytes;
}

template <class T>
T GuidStreamRead(const std::string& bytes) {
  return BinarySerialization::Deserialization<T>(CompressString::ToBase64(bytes), false);
}

Guid NumberedGuid(std::uint32_t n) {
  std::array<std::uint8_t, 16> b{};
  for (std::size_t i = 0; i < 16; ++i) b[i] = static_cast<std::uint8_t>((n >> (8 * (i % 4))) + i * 31);
  return Guid(b);
}

Guids NumberedGuids(std::uint32_t first, std::uint32_t count) {
  Guids v;
  for (std::uint32_t i = 0; i < count; ++i) v.push_back(NumberedGuid(first + i));
  return v;
}

std::shared_ptr<Roster> MakeRoster(const Guids& ids, const Guids& lost, int turn = 0) {
  auto r = std::make_shared<Roster>();
  r->Ids = ids;
  r->Lost.RawList() = lost;
  r->Turn = turn;
  return r;
}

// The rosters read back hold the same lists, and give the source's streams in both forms.
void ExpectSameRosters(const Rosters& source, const std::string& stream) {
  const Rosters back = GuidStreamRead<Rosters>(stream);
  ASSERT_EQ(back.size(), source.size());
  for (std::size_t i = 0; i < source.size(); ++i) {
    ASSERT_TRUE(back[i]) << i;
    EXPECT_EQ(back[i]->Ids, source[i]->Ids) << i;
    EXPECT_EQ(back[i]->Lost.RawList(), source[i]->Lost.RawList()) << i;
    EXPECT_EQ(back[i]->Turn, source[i]->Turn) << i;
  }
  EXPECT_EQ(GuidStreamOf(back, false), GuidStreamOf(source, false));
  EXPECT_EQ(GuidStreamOf(back, true), stream);
}

TEST(GuidRuns, RunsWithinAListAcrossListsAndAcrossRecordsReadBack) {
  const Guids a = NumberedGuids(0, 40), b = NumberedGuids(100, 12);
  Guids twice = b;
  twice.insert(twice.end(), b.begin(), b.end());  // a run of its own list
  Guids mixed(a.begin() + 5, a.begin() + 25);     // a run in the middle of an earlier list
  mixed.push_back(NumberedGuid(500));
  mixed.insert(mixed.end(), b.begin(), b.end());
  const Guids reversed(a.rbegin(), a.rend());  // no run of two: stays literal
  const Rosters rosters{MakeRoster(a, twice, 1), MakeRoster(mixed, a, 2), MakeRoster(reversed, {}, 3),
                        MakeRoster({}, {a[7]}, 4)};
  const std::string runs = GuidStreamOf(rosters, true);
  const std::string plain = GuidStreamOf(rosters, false);
  EXPECT_EQ(runs[4], 4);
  EXPECT_EQ(plain[4], 3);
  // 40 + 12 + 1 + 40 + 1 Guids written, 72 copied.
  EXPECT_LT(runs.size(), plain.size() - 70 * 16);
  ExpectSameRosters(rosters, runs);
  EXPECT_EQ(GuidStreamRead<Rosters>(plain)[1]->Ids, mixed);
}

// Rosters whose lists are drawn from a small pool in runs, some of them shared and some equal
// to earlier ones (so written as copies of them).
Rosters RandomRosters(std::mt19937& draw) {
  static const Guids pool = NumberedGuids(1000, 64);
  auto list = [&] {
    Guids v;
    const int runs = static_cast<int>(draw() % 5);
    for (int r = 0; r < runs; ++r) {
      const std::size_t from = draw() % pool.size();
      const std::size_t k = draw() % 6;
      for (std::size_t i = 0; i < k && from + i < pool.size(); ++i) v.push_back(pool[from + i]);
    }
    if (draw() % 4 == 0) v.push_back(NumberedGuid(5000 + static_cast<std::uint32_t>(draw() % 1000)));
    return v;
  };
  Rosters rosters;
  const int count = 1 + static_cast<int>(draw() % 20);
  for (int i = 0; i < count; ++i) {
    if (!rosters.empty() && draw() % 6 == 0) {
      const auto& earlier = rosters[draw() % rosters.size()];
      rosters.push_back(draw() % 2 == 0 ? earlier : MakeRoster(earlier->Ids, earlier->Lost.RawList(), earlier->Turn));
      continue;
    }
    rosters.push_back(MakeRoster(list(), list(), static_cast<int>(draw() % 2)));
  }
  return rosters;
}

TEST(GuidRuns, RandomListsReadBack) {
  std::mt19937 draw(17);
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    const Rosters rosters = RandomRosters(draw);
    ExpectSameRosters(rosters, GuidStreamOf(rosters, true));
  }
}

// A writer takes the Guid index that the last one on its thread left (large after a large
// stream); one made while another is open starts with a new one. Both write the same bytes.
TEST(GuidRuns, AWriterAfterAnotherWritesWhatAFreshOneWrites) {
  std::mt19937 draw(23);
  Rosters large;
  for (std::uint32_t i = 0; i < 10; ++i) large.push_back(MakeRoster(NumberedGuids(20000 + 1000 * i, 800), {}));
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    const Rosters rosters = RandomRosters(draw);
    GuidStreamOf(large, true);
    const std::string afterAnother = GuidStreamOf(rosters, true);
    BinOut open;  // holds the spare tables, so the next writer starts empty
    ASSERT_EQ(afterAnother, GuidStreamOf(rosters, true));
  }
}

// A roster written as a copy of an earlier equal one: the reader adds none of its Guids to its
// history, so the writer takes them back out of its own, and later copies point where the
// reader's do.
TEST(GuidRuns, ARecordWrittenAsACopyTakesItsGuidsBack) {
  const Guids a = NumberedGuids(0, 8), later = NumberedGuids(50, 6);
  const Guid single = NumberedGuid(90);
  const Rosters rosters{MakeRoster(a, {single}), MakeRoster(a, {single}), MakeRoster(a, {single}),
                        MakeRoster(later, {}), MakeRoster({single, a[0]}, later)};
  const std::string runs = GuidStreamOf(rosters, true);
  // The third roster is a copy of the second (the first holds its lists as literals).
  EXPECT_LT(runs.size(), GuidStreamOf(rosters, true, false).size());
  ExpectSameRosters(rosters, runs);
  const Rosters back = GuidStreamRead<Rosters>(runs);
  EXPECT_NE(back[1], back[2]);
}

// The writer stops copying runs where reading the copies would pass the reader's bound (each
// list here copied whole would read 4 KB for 3 bytes), and the stream still reads back.
TEST(GuidRuns, TheWriterKeepsToTheReadersBound) {
  const Guids run = NumberedGuids(0, 256);
  const std::vector<Guids> lists(300, run);
  const std::string runs = GuidStreamOf(lists, true);
  const std::string plain = GuidStreamOf(lists, false);
  EXPECT_LT(runs.size(), plain.size() / 4);
  EXPECT_GT(runs.size(), plain.size() / 16);  // some lists written in full again
  EXPECT_EQ(GuidStreamRead<std::vector<Guids>>(runs), lists);
}

// A stream of version 4, stored when it was first written; it must stay readable: a roster of
// Guids 0, 1, 2 and lost 3, and one of 5 then a copy of 0, 1, 2, and lost a copy of 1, 2 (Guid n
// is the bytes 16n .. 16n + 15).
TEST(GuidRuns, StoredVersionFourStreamStaysReadable) {
  const char* stored =
      "VFZPRwQAAgMAG1NhbXBsZS5Gb3Jtcy5Sb3N0ZXIsIFNhbXBsZQMDSWRzAwRMb3N0AwRUdXJuADIDBgABAgMEBQYHCAkKCwwNDg8QERITFBUW"
      "FxgZGhscHR4fICEiIyQlJicoKSorLC0uLxIBAjAxMjM0NTY3ODk6Ozw9Pj8CAwEUBAJQUVJTVFVWV1hZWltcXV5fBwADAgUBBA==";
  const auto g = [](std::uint8_t n) {
    std::array<std::uint8_t, 16> b{};
    for (std::size_t i = 0; i < 16; ++i) b[i] = static_cast<std::uint8_t>(n * 16 + i);
    return Guid(b);
  };
  const auto back = BinarySerialization::Deserialization<Rosters>(stored, false);
  ASSERT_EQ(back.size(), 2u);
  ASSERT_TRUE(back[0] && back[1]);
  EXPECT_EQ(back[0]->Ids, (Guids{g(0), g(1), g(2)}));
  EXPECT_EQ(back[0]->Lost.RawList(), (Guids{g(3)}));
  EXPECT_EQ(back[0]->Turn, 1);
  EXPECT_EQ(back[1]->Ids, (Guids{g(5), g(0), g(1), g(2)}));
  EXPECT_EQ(back[1]->Lost.RawList(), (Guids{g(1), g(2)}));
  EXPECT_EQ(back[1]->Turn, 2);
}

// Writes the header of a stream of the given version and the count of a root list of Guids.
void GuidListStream(BinOut& out, std::uint16_t version, std::uint64_t count) {
  Testing::StreamHeader(out, version);
  out.VarUInt(count);
}
void LiteralChunk(BinOut& out, std::uint32_t first, std::uint64_t k, std::uint64_t written) {
  out.VarUInt(k << 1);
  for (std::uint64_t i = 0; i < written; ++i) {
    const Guid g = NumberedGuid(first + static_cast<std::uint32_t>(i));
    out.Put(g.ToByteArray().data(), 16);
  }
}
void CopyChunk(BinOut& out, std::uint64_t k, std::uint64_t from) {
  out.VarUInt((k << 1) | 1);
  out.VarUInt(from);
}

TEST(GuidRuns, BadChunksFail) {
  struct Case {
    const char* Name;
    std::uint16_t Version;
    std::uint64_t Count;
    void (*Chunks)(BinOut&);
    const char* Message;  // empty: reads as 0, 1, 0, 1
  };
  const Case cases[] = {
      {"a literal run and a copy of it", 4, 4, [](BinOut& o) { LiteralChunk(o, 0, 2, 2); CopyChunk(o, 2, 0); }, ""},
      {"a copy from past the history", 4, 3, [](BinOut& o) { LiteralChunk(o, 0, 1, 1); CopyChunk(o, 2, 1); },
       "a copy of Guids 1 to 3 that were not read"},
      {"a run past the history's end", 4, 4, [](BinOut& o) { LiteralChunk(o, 0, 2, 2); CopyChunk(o, 2, 1); },
       "that were not read"},
      {"a copy of no Guids", 4, 3, [](BinOut& o) { LiteralChunk(o, 0, 2, 2); CopyChunk(o, 0, 0); }, "no Guids"},
      {"a literal run of no Guids", 4, 2, [](BinOut& o) { LiteralChunk(o, 0, 0, 0); }, "no Guids"},
      {"a copy chunk in a version-3 stream", 3, 4, [](BinOut& o) { LiteralChunk(o, 0, 2, 2); CopyChunk(o, 2, 0); },
       "ends early"},
      {"chunks of more than the count", 4, 3, [](BinOut& o) { LiteralChunk(o, 0, 2, 2); CopyChunk(o, 2, 0); },
       "more Guids than the list holds"},
      {"chunks of less than the count", 4, 5, [](BinOut& o) { LiteralChunk(o, 0, 2, 2); CopyChunk(o, 2, 0); },
       "ends early"},
      {"a literal run longer than the input", 4, 4, [](BinOut& o) { LiteralChunk(o, 0, 4, 2); }, "ends early"},
      {"a count past the limit", 4, std::uint64_t{1} << 40, [](BinOut& o) { LiteralChunk(o, 0, 2, 2); },
       "exceeds the stream"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    BinOut out;
    GuidListStream(out, c.Version, c.Count);
    c.Chunks(out);
    try {
      const Guids back = GuidStreamRead<Guids>(out.Bytes);
      EXPECT_EQ(*c.Message, '\0') << "no error";
      EXPECT_EQ(back, (Guids{NumberedGuid(0), NumberedGuid(1), NumberedGuid(0), NumberedGuid(1)}));
    } catch (const SerializationError& e) {
      EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
      EXPECT_NE(*c.Message, '\0') << e.what();
    }
  }
}

// Copies of runs read Guids again: a small stream of many copies of a long run fails once they
// pass the bound tied to the stream's length, having allocated of the order of that length.
TEST(GuidRuns, ManyCopiesOfALongRunStayWithinTheStreamsBound) {
  constexpr std::uint64_t kRun = 256, kCopies = 20000;
  BinOut out;
  GuidListStream(out, 4, kRun * (kCopies + 1));
  LiteralChunk(out, 0, kRun, kRun);
  for (std::uint64_t i = 0; i < kCopies; ++i) CopyChunk(out, kRun, 0);
  // Without the bound, 20,000 copies of 4 KB.
  TestSupport::ExpectFailureAllocatingUnder([&] { GuidStreamRead<Guids>(out.Bytes); }, "copies of earlier Guids exceed",
                                            48 * out.Bytes.size());
}

}  // namespace
}  // namespace Torvane::Utils::Serializable
