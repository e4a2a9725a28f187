/*
 * Checks that GetCopy builds a separate object graph with the same shape: what was shared in the
 * source is shared in the copy, loops close on themselves, and run-time types survive. Changes
 * made to one side afterwards must not show on the other. The last test works one level lower, on
 * the memory piece that copies are made in, and on who keeps it alive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "SerializationSamples.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "data_keepers/serialize/CopyBlock.h"

namespace Torvane::Utils::Serializable {
namespace {

using namespace Sample::Forms;

TEST(GetCopy, TwoReferencesToOneObjectStayOneNewObject) {
  auto bag = std::make_shared<Bag>();
  auto w = std::make_shared<Weapon>();
  w->Damage = 4;
  // One weapon is reachable by three paths, so a copier that followed each pointer separately
  // would produce three weapons.
  bag->Items = {w, w};
  bag->Main = w;
  auto copy = BinarySerialization::GetCopy(bag);
  ASSERT_TRUE(copy && copy->Main);
  EXPECT_NE(copy, bag);
  EXPECT_NE(copy->Main, w);
  EXPECT_EQ(copy->Items[0], copy->Main);
  EXPECT_EQ(copy->Items[1], copy->Main);
  auto cw = std::dynamic_pointer_cast<Weapon>(copy->Main);
  ASSERT_TRUE(cw);
  EXPECT_EQ(cw->Damage, 4);
  // Nothing is shared with the source.
  w->Damage = 5;
  bag->Items.push_back(nullptr);
  EXPECT_EQ(cw->Damage, 4);
  EXPECT_EQ(copy->Items.size(), 2u);
}

TEST(GetCopy, MemberFlagsAfterReadStepsAndKeepers) {
  auto bag = std::make_shared<Bag>();
  bag->Cache = 5;
  bag->Hidden = "h";
  bag->Fixed = {1};
  bag->Coins.RawValue() = 10;
  bag->Counts.Add(Kind::Fast, 1);
  bag->Counts.Add(Kind::Slow, 2);
  // Leaves only Slow, so one entry must arrive in the copy, and RestoredCount there must be 1 as
  // well.
  bag->Counts.Remove(Kind::Fast);
  bag->Where = {1, 2};
  int calls = 0;
  // Registered after the raw value was set, so calls counts only the later Set calls: none for the
  // copy's, one for the source's.
  bag->Coins.AddListener([&](Common::DataKeepers::Holder<int>&, const int&, const int&) { ++calls; });
  auto copy = BinarySerialization::GetCopy(bag);
  EXPECT_EQ(copy->Cache, -1);  // not serialized: as constructed
  EXPECT_EQ(copy->Hidden, "h");
  EXPECT_EQ(copy->Fixed, (std::vector<int>{1}));
  EXPECT_EQ(copy->Where, (Point{1, 2}));
  EXPECT_EQ(copy->Counts.size(), 1u);
  EXPECT_EQ(copy->RestoredCount, 1);
  EXPECT_EQ(copy->Coins.Get(), 10);
  copy->Coins.Set(11);
  EXPECT_EQ(calls, 0);  // listeners stay with the source
  bag->Coins.Set(12);
  EXPECT_EQ(calls, 1);

  auto k = std::make_shared<Keepers>();
  auto item = std::make_shared<Item>();
  k->Things.RawList() = {item};
  k->ById.RawDictionary().Add(item->Id, item);
  k->Chosen.RawValue() = item;
  k->Gems.RawValue() = 3;
  auto kc = BinarySerialization::GetCopy(k);
  // The owner link must lead to the new object; a plainly copied pointer would still lead to the
  // source.
  EXPECT_EQ(kc->Numbers.Owner, kc.get());
  ASSERT_EQ(kc->Things.RawList().size(), 1u);
  EXPECT_NE(kc->Things.RawList()[0], item);
  // List, dictionary and chosen value held one item in the source, so all three must hold the same
  // new one.
  EXPECT_EQ(kc->Chosen.RawValue(), kc->Things.RawList()[0]);
  EXPECT_EQ(*kc->ById.RawDictionary().Find(item->Id), kc->Things.RawList()[0]);
  EXPECT_EQ(kc->Gems.RawValue(), 3);
}

TEST(GetCopy, RunTimeTypeLoopsAndValues) {
  // The pointer's static type is Shape, so the copy must go by the run-time type to keep Side and
  // give the area 3 * 3 = 9.
  std::shared_ptr<Shape> s = std::make_shared<Square>();
  std::static_pointer_cast<Square>(s)->Side = 3;
  auto sc = BinarySerialization::GetCopy(s);
  EXPECT_EQ(sc->Area(), 9);

  auto a = std::make_shared<Node>();
  a->Next = std::make_shared<Node>();
  // Closes a loop of two nodes. A copier has to know the new first node before it follows Next, or
  // it would never finish.
  a->Next->Next = a;
  auto ac = BinarySerialization::GetCopy(a);
  EXPECT_EQ(ac->Next->Next, ac);
  // Opens both loops, because shared pointers in a cycle keep each other alive and the nodes would
  // never be freed.
  a->Next->Next = nullptr;
  ac->Next->Next = nullptr;

  std::vector<Point> points = {{1, 2}, {3, 4}};
  EXPECT_EQ(BinarySerialization::GetCopy(points), points);
  std::shared_ptr<Bag> none;
  EXPECT_EQ(BinarySerialization::GetCopy(none), nullptr);
}

TEST(GetCopy, UnregisteredRunTimeTypeFails) {
  // A local type that the test does not register. It must be refused by copying and by both
  // writers, instead of being cut down to an Item.
  struct Stray : Item {};
  std::shared_ptr<Item> s = std::make_shared<Stray>();
  EXPECT_THROW(BinarySerialization::GetCopy(s), Common::IO::Serialize::SerializationError);
  EXPECT_THROW(BinarySerialization::Serialization(s, false), Common::IO::Serialize::SerializationError);
  EXPECT_THROW(JsonSerialization::Serialization(s), Common::IO::Serialize::SerializationError);
}

// A piece of a private copy lives while its maker fills it or any block made in it lives,
// whichever ends last; blocks may go before the maker does and on other threads. (The checked
// build's sanitizers report a piece freed too early or never.)
TEST(CopyPiece, LivesUntilItsMakerAndEveryBlockLetGo) {
  using Common::IO::Serialize::Detail::CopyPiece;
  using Common::IO::Serialize::Detail::CopyPieceAllocator;
  enum class Order { BlocksFirst, MakerFirst, BlocksOnOtherThreads };
  for (const Order order : {Order::BlocksFirst, Order::MakerFirst, Order::BlocksOnOtherThreads}) {
    SCOPED_TRACE(static_cast<int>(order));
    auto* piece = CopyPiece::Make(4096);
    // The maker's share is given up through a deleter, so it is released even if a later step
    // throws.
    std::shared_ptr<void> maker(piece, [](void* p) { static_cast<CopyPiece*>(p)->ReleaseMaker(); });
    const CopyPieceAllocator<std::string> alloc(piece);
    // Long enough that each string also owns heap memory, so a block dropped without running its
    // destructor would show as a leak.
    const auto text = [](int i) { return "block " + std::to_string(i) + ", longer than the small-text buffer"; };
    std::vector<std::shared_ptr<std::string>> blocks;
    for (int i = 0; i < 6; ++i) blocks.push_back(std::allocate_shared<std::string>(alloc, text(i)));
    if (order == Order::BlocksFirst) {
      blocks.clear();  // every block so far gone while the maker still fills the piece
      // Works only if the piece outlived its last block, since alloc still points into it.
      blocks.push_back(std::allocate_shared<std::string>(alloc, text(6)));
      EXPECT_TRUE(piece->Holds(blocks.back().get()));
    }
    // From here on only the blocks keep the piece alive, so piece and alloc must not be used
    // again.
    maker.reset();
    for (const auto& block : blocks) EXPECT_EQ(block->substr(0, 6), "block ");
    if (order == Order::BlocksOnOtherThreads) {
      // Each jthread joins when this vector goes out of scope, so all blocks are released before
      // the round ends. Any of the threads may be the one that lets go last.
      std::vector<std::jthread> threads;
      for (auto& block : blocks) threads.emplace_back([held = std::move(block)]() mutable { held.reset(); });
    }
    blocks.clear();
  }
}

}  // namespace
}  // namespace Torvane::Utils::Serializable
