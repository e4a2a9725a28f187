// Records referenced once whose bytes equal an earlier record's are written as copies of it: the
// stream must read back to the same records, each its own object, with the same sharing.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "SerializationSamples.h"
#include "StreamHeader.h"
#include "data_keepers/serialize/BinarySerialization.h"

namespace Torvane::Utils::Serializable {
namespace {

using namespace Sample::Forms;
using Common::IO::Serialize::BinOut;
using Common::IO::Serialize::SerializationError;
using Nodes = std::vector<std::shared_ptr<Node>>;
using Items = std::vector<std::shared_ptr<Item>>;

template <class T>
std::string StreamOf(const T& value, bool copies) {
  BinOut out;
  Detail::WriteBinaryHeader(out);
  out.CopyEqualRecords = copies;
  Common::IO::Serialize::WriteBinValue(value, out);
  return out.Bytes;
}

template <class T>
T ReadBack(const std::string& bytes) {
  return BinarySerialization::Deserialization<T>(CompressString::ToBase64(bytes), false);
}

// Chains of nodes with values from a small set (so that many chains are equal), some of them
// ending in a node of an earlier chain (shared, so neither they nor what holds them is copied).
Nodes RandomChains(std::mt19937& draw) {
  Nodes roots;
  std::vector<std::shared_ptr<Node>> all;
  const int chains = 1 + static_cast<int>(draw() % 40);
  for (int c = 0; c < chains; ++c) {
    std::shared_ptr<Node> head;
    const int length = static_cast<int>(draw() % 4);
    if (!all.empty() && draw() % 8 == 0) head = all[draw() % all.size()];
    for (int i = 0; i < length; ++i) {
      auto n = std::make_shared<Node>();
      n->Value = static_cast<int>(draw() % 3) * 200;  // 0 and 400 take two bytes, 200 three
      n->Next = head;
      head = n;
      all.push_back(n);
    }
    roots.push_back(draw() % 10 == 0 && !roots.empty() ? roots[draw() % roots.size()] : head);
  }
  return roots;
}

TEST(EqualRecordCopies, RandomGraphsReadBackWithTheirSharing) {
  std::mt19937 draw(11);
  std::size_t withCopies = 0, without = 0;
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    const Nodes roots = RandomChains(draw);
    const std::string plain = StreamOf(roots, false);
    const std::string copied = StreamOf(roots, true);
    withCopies += copied.size();
    without += plain.size();
    const Nodes back = ReadBack<Nodes>(copied);
    // Written without copies, the graph read back gives the source's bytes: the same values,
    // and the same records shared (tags 2 and 3) and separate.
    ASSERT_EQ(StreamOf(back, false), plain);
    ASSERT_EQ(StreamOf(back, true), copied);
    std::set<const Node*> source, read;
    for (auto n : roots) for (; n; n = n->Next) source.insert(n.get());
    for (auto n : back) for (; n; n = n->Next) read.insert(n.get());
    EXPECT_EQ(read.size(), source.size());
  }
  EXPECT_LT(withCopies, without * 9 / 10);
}

// A writer takes the tables that the last one on its thread left; one made while another is
// still open starts with new ones. Both must write the same bytes, whatever came before.
TEST(EqualRecordCopies, AWriterAfterAnotherWritesWhatAFreshOneWrites) {
  std::mt19937 draw(5);
  Nodes large;
  for (int i = 0; i < 30; ++i) {
    const Nodes more = RandomChains(draw);
    large.insert(large.end(), more.begin(), more.end());
  }
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    const Nodes roots = RandomChains(draw);
    StreamOf(round % 2 == 0 ? large : RandomChains(draw), true);
    const std::string afterAnother = StreamOf(roots, true);
    BinOut open;  // holds the spare tables, so the next writer starts empty
    const std::string fresh = StreamOf(roots, true);
    ASSERT_EQ(afterAnother, fresh);
    ASSERT_EQ(StreamOf(ReadBack<Nodes>(afterAnother), false), StreamOf(roots, false));
  }
}

TEST(EqualRecordCopies, EqualRecordsStayApartAndSharedOnesShared) {
  auto weapon = [](float damage) {
    auto w = std::make_shared<Weapon>();
    w->Name = "Long bow of the north";
    w->Damage = damage;
    w->Speed = Kind::Slow;
    return w;
  };
  const auto first = weapon(2.5f);
  const Items items{first, weapon(2.5f), weapon(2.5f), first, weapon(3.0f), std::make_shared<Item>(), weapon(2.5f)};
  const std::string copied = StreamOf(items, true);
  EXPECT_LT(copied.size(), StreamOf(items, false).size());
  const Items back = ReadBack<Items>(copied);
  ASSERT_EQ(back.size(), items.size());
  EXPECT_EQ(back[0], back[3]);
  const std::set<const Item*> apart{back[0].get(), back[1].get(), back[2].get(), back[4].get(), back[5].get(),
                                    back[6].get()};
  EXPECT_EQ(apart.size(), 6u);
  for (std::size_t i : {1u, 2u, 6u}) {
    const auto w = std::dynamic_pointer_cast<Weapon>(back[i]);
    ASSERT_TRUE(w) << i;
    EXPECT_EQ(w->Name, "Long bow of the north");
    EXPECT_EQ(w->Damage, 2.5f);
  }
  EXPECT_EQ(std::dynamic_pointer_cast<Weapon>(back[4])->Damage, 3.0f);
}

// The writer stops copying where reading the copies would pass the reader's bound, and the
// stream still reads back.
TEST(EqualRecordCopies, TheWriterKeepsToTheReadersBound) {
  Items items;
  for (int i = 0; i < 400; ++i) {
    auto item = std::make_shared<Item>();
    item->Name = std::string(3000, 'n');
    items.push_back(item);
  }
  const std::string copied = StreamOf(items, true);
  EXPECT_LT(copied.size(), StreamOf(items, false).size() / 2);
  const Items back = ReadBack<Items>(copied);
  ASSERT_EQ(back.size(), items.size());
  for (const auto& item : back) EXPECT_EQ(item->Name, items[0]->Name);
}

// A stream of version 3, stored when it was first written; it must stay readable: three equal
// chains 1 -> 2 (the third a copy of the second, whose 2 is a copy of the first's) and a node 3
// whose next is the first chain.
TEST(EqualRecordCopies, StoredVersionThreeStreamStaysReadable) {
  const char* stored = "VFZPRwMABAMAGVNhbXBsZS5Gb3Jtcy5Ob2RlLCBTYW1wbGUCBVZhbHVlAAROZXh0AwIFBQEEAQAFAQICBAAEAQEBBgICAA==";
  const auto back = BinarySerialization::Deserialization<Nodes>(stored, false);
  ASSERT_EQ(back.size(), 4u);
  std::set<const Node*> apart;
  for (std::size_t i = 0; i < 3; ++i) {
    ASSERT_TRUE(back[i] && back[i]->Next) << i;
    EXPECT_EQ(back[i]->Value, 1);
    EXPECT_EQ(back[i]->Next->Value, 2);
    EXPECT_EQ(back[i]->Next->Next, nullptr);
    apart.insert(back[i].get());
    apart.insert(back[i]->Next.get());
  }
  EXPECT_EQ(apart.size(), 6u);
  ASSERT_TRUE(back[3]);
  EXPECT_EQ(back[3]->Value, 3);
  EXPECT_EQ(back[3]->Next, back[0]);
}

// Hand-made copies that a writer never makes fail clearly.
TEST(EqualRecordCopies, BadCopiesFail) {
  const std::string nodeName = "Sample.Forms.Node, Sample";
  // A vector of nodes; the first a copyable node of value 1 whose Next is `next`, then `tail`.
  auto stream = [&](std::uint16_t version, std::size_t count, const std::string& next, const std::string& tail) {
    BinOut out;
    Testing::StreamHeader(out, version);
    out.VarUInt(count);
    out.Byte(5);
    out.VarUInt(0);
    out.Text(nodeName);
    out.VarUInt(2);
    out.Text("Value");
    out.Byte(0);
    out.Text("Next");
    out.Byte(3);
    out.Byte(2);  // Value 1
    out.VarUInt(next.size());
    out.Bytes += next + tail;
    return CompressString::ToBase64(out.Bytes);
  };
  using namespace std::string_literals;
  struct Case {
    std::string Text;
    const char* Message;  // empty: read
  };
  const Case cases[] = {
      {stream(3, 2, "\x00"s, "\x04\x00"s), ""},
      {stream(3, 2, "\x00"s, "\x04\x01"s), "a copy of record 1 that was not read"},
      {stream(3, 1, "\x04\x00"s, ""), "a copy of record 0 that was not read"},  // its own copy
      {stream(2, 2, "\x00"s, "\x04\x00"s), "unknown reference tag 5"},
      {stream(3, 2, "\x00"s, "\x06"s), "unknown reference tag 6"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Message);
    try {
      const auto back = BinarySerialization::Deserialization<Nodes>(c.Text, false);
      EXPECT_EQ(*c.Message, '\0') << "no error";
      for (const auto& n : back) EXPECT_EQ(n->Value, 1);
    } catch (const SerializationError& e) {
      EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << c.Message << " -> " << e.what();
      EXPECT_NE(*c.Message, '\0') << e.what();
    }
  }
}

}  // namespace
}  // namespace Torvane::Utils::Serializable
