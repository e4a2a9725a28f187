// Copies of a tile set share its index until one of them changes: every kind of change, made
// to the copy or to the source, must leave the other set exactly as it was, and each set's
// look-ups must keep answering for its own list.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "data_keepers/serialize/BinarySerialization.h"
#include "model/state/TileSet.h"

using namespace Torvane::CommonsEntity::CoreGame;
using Torvane::Utils::Serializable::BinarySerialization;

namespace {

// Large enough to be indexed; (0, 0) .. (9, 5), plus (100, 100) twice through the raw list.
TileSet IndexedSample() {
  TileSet s;
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 10; ++x) s.Add(Tile(x, y));
  s.RawList().push_back(Tile(100, 100));
  s.RawList().push_back(Tile(100, 100));
  s.Reindex();
  return s;
}

// Every membership answer of the set agrees with its list, over the sample's tiles and beyond.
void ExpectLookupsMatchList(const TileSet& s, const std::string& what) {
  const auto& list = s.List();
  std::vector<Tile> probes(list.begin(), list.end());
  for (int y = -1; y < 8; ++y)
    for (int x = -1; x < 12; ++x) probes.emplace_back(x, y);
  probes.emplace_back(100, 100);
  probes.emplace_back(70, 70);
  for (const Tile& t : probes) {
    const bool inList = std::find(list.begin(), list.end(), t) != list.end();
    EXPECT_EQ(s.Contains(t), inList) << what << " " << t.ToString();
  }
}

struct Change {
  const char* name;
  std::function<void(TileSet&)> apply;
};

const std::vector<Change>& Changes() {
  static const std::vector<Change> changes{
      {"Add new", [](TileSet& s) { s.Add(Tile(70, 70)); }},
      {"Add set", [](TileSet& s) { s.Add(TileSet::InitWithTile(Tile(70, 70))); }},
      {"Remove set", [](TileSet& s) { s.Remove(TileSet::InitWithTile(Tile(3, 3))); }},
      {"Remove tile", [](TileSet& s) { s.Remove(Tile(100, 100)); }},
      {"Intersect", [](TileSet& s) { s.Intersect(TileSet::InitWithTile(Tile(3, 3))); }},
      {"Set", [](TileSet& s) { s.Set(4, Tile(70, 70)); }},
      {"Insert", [](TileSet& s) { s.Insert(2, Tile(70, 70)); }},
      {"RemoveAt", [](TileSet& s) { s.RemoveAt(0); }},
      {"Base Add", [](TileSet& s) { s.Base::Add(Tile(70, 70)); }},
      {"AddRange", [](TileSet& s) { s.AddRange(std::vector<Tile>{Tile(70, 70), Tile(71, 70)}); }},
      {"AddAll", [](TileSet& s) { s.AddAll(std::vector<Tile>{Tile(70, 70)}); }},
      {"Add list", [](TileSet& s) { s.Base::Add(std::vector<Tile>{Tile(70, 70), Tile(1, 1)}); }},
      {"Clear", [](TileSet& s) { s.Clear(); }},
      {"RawList", [](TileSet& s) { s.RawList().front() = Tile(70, 70); }},
      {"Sort", [](TileSet& s) { s.Sort([](const Tile& a, const Tile& b) { return b.X - a.X; }); }},
      {"assign", [](TileSet& s) { s = TileSet::InitWithTile(Tile(70, 70)); }},
  };
  return changes;
}

struct CopyWay {
  const char* name;
  std::function<TileSet(const TileSet&)> make;
};

const std::vector<CopyWay>& CopyWays() {
  static const std::vector<CopyWay> ways{
      {"constructor", [](const TileSet& s) { return TileSet(s); }},
      {"assignment",
       [](const TileSet& s) {
         TileSet t = TileSet::InitWithTile(Tile(5, 5));
         t = s;
         return t;
       }},
      {"copy codec", [](const TileSet& s) { return BinarySerialization::GetCopy(s); }},
  };
  return ways;
}

}  // namespace

TEST(StateTileSetCopy, AChangeToEitherSideLeavesTheOtherAlone) {
  const TileSet reference = IndexedSample();
  for (const CopyWay& way : CopyWays()) {
    for (const Change& change : Changes()) {
      for (const bool changeCopy : {true, false}) {
        const std::string what = std::string(way.name) + " / " + change.name + (changeCopy ? " on the copy" : " on the source");
        TileSet source = IndexedSample();
        TileSet copy = way.make(source);
        ASSERT_EQ(copy.List(), reference.List()) << what;
        TileSet& changed = changeCopy ? copy : source;
        const TileSet& untouched = changeCopy ? source : copy;
        change.apply(changed);
        EXPECT_EQ(untouched.List(), reference.List()) << what;
        ExpectLookupsMatchList(untouched, what + ", untouched");
        ExpectLookupsMatchList(changed, what + ", changed");
        // A second change after the sets parted: still apart.
        changed.Add(Tile(80, 80));
        EXPECT_FALSE(untouched.Contains(Tile(80, 80))) << what;
        ExpectLookupsMatchList(changed, what + ", changed twice");
      }
    }
  }
}

// Threads copy one source and change their copies at the same time; the source and each
// copy answer for their own lists.
TEST(StateTileSetCopy, ThreadsCopyOneSourceAndChangeTheirCopies) {
  const TileSet source = IndexedSample();
  constexpr int kThreads = 4;
  std::vector<int> wrong(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 50; ++round) {
        TileSet copy(source);
        copy.Add(Tile(200 + t, round));
        copy.Remove(Tile(t, 0));
        wrong[t] += copy.Contains(Tile(t, 0)) || !copy.Contains(Tile(200 + t, round)) ? 1 : 0;
        wrong[t] += source.Contains(Tile(200 + t, round)) || !source.Contains(Tile(t, 0)) ? 1 : 0;
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(wrong, std::vector<int>(kThreads, 0));
  ExpectLookupsMatchList(source, "source");
}

// A copy holds the source's tile list itself until one of them changes, by every way of copying,
// and so do copies of copies: a change of any one of them parts it from the others alone, which
// keep sharing and keep their tiles.
TEST(StateTileSetCopy, CopiesShareTheirListUntilOneOfThemChanges) {
  const TileSet reference = IndexedSample();
  for (const CopyWay& way : CopyWays()) {
    for (const Change& change : Changes()) {
      for (int changed = 0; changed < 3; ++changed) {
        const std::string what = std::string(way.name) + " / " + change.name + " on set " + std::to_string(changed);
        TileSet source = IndexedSample();
        TileSet copy = way.make(source);
        TileSet copyOfCopy = way.make(copy);
        ASSERT_TRUE(copy.SharesElementsWith(source)) << what;
        ASSERT_TRUE(copyOfCopy.SharesElementsWith(source)) << what;
        TileSet* sets[] = {&source, &copy, &copyOfCopy};
        change.apply(*sets[changed]);
        for (int other = 0; other < 3; ++other) {
          if (other == changed) continue;
          EXPECT_EQ(sets[other]->List(), reference.List()) << what << ", set " << other;
          EXPECT_FALSE(sets[changed]->SharesElementsWith(*sets[other])) << what << ", set " << other;
          ExpectLookupsMatchList(*sets[other], what + ", untouched");
        }
        const int first = changed == 0 ? 1 : 0, second = changed == 2 ? 1 : 2;
        EXPECT_TRUE(sets[first]->SharesElementsWith(*sets[second])) << what;
        ExpectLookupsMatchList(*sets[changed], what + ", changed");
      }
    }
  }
}
