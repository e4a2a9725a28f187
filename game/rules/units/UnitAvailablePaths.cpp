#include "rules/units/UnitAvailablePaths.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "data_keepers/CheckedBuild.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/map/MapQueries.h"
#include "rules/geometry/AroundTilesRules.h"
#include "model/state/player/Player.h"

namespace Torvane::CoreGameLogic::CoreRules {

using namespace CommonsEntity;
using CoreGame::CellExtention;
using CoreGame::CoreGameEnums::TechnologyEnum;
using CoreGame::CoreGameEnums::UnitTypeEnum;
using Map::EnviromentResourceTypeEnum;
using Map::TerrainTypeEnum;
using MoveReason = ReasonBlockingMoveToCell;

namespace {

bool UnitHasMeleeDamage(const CoreGame::Unit& unit) { return unit.RealAttribute && unit.RealAttribute->MeleeDamage > 0; }

// The fight-lock verdict from the units sharing the unit's tile (the unit included) and whether
// any of them has melee damage: alone it is free; otherwise its own melee, or another's, locks it.
bool LockedInFight(const CoreGame::Unit& unit, std::size_t sharing, bool anyMelee) {
  if (sharing == 1) return false;
  if (UnitHasMeleeDamage(unit)) return true;
  return anyMelee;
}

constexpr bool kCheckEndTiles = Common::kCheckedBuild;

// What the passability test looks at on one tile.
struct TileFacts {
  bool isVoid = false;
  bool greatTree = false;
  bool mountain = false;
  bool visible = false;
  bool meUnit = false;
  bool water = false;
  bool deepWater = false;
  bool coast = false;
  bool port = false;
  bool enemy = false;
};

// What it looks at of the unit and its owner.
struct UnitFacts {
  bool waterUnit = false;
  UnitTypeEnum type = UnitTypeEnum::None;
  bool pirateA = false;
  bool pirateB = false;
  bool fishing = false;
  bool sailing = false;
};

UnitFacts FactsOf(const CoreGame::UnitAttribute& attribute, const CoreGame::Player& owner) {
  UnitFacts u;
  u.waterUnit = attribute.UnitPathType == CoreGame::UnitPathTypeEnum::Water;
  u.type = attribute.UnitType;
  if (attribute.Ability) {
    u.pirateA = attribute.Ability->IsPirateA;
    u.pirateB = attribute.Ability->IsPirateB;
  }
  u.fishing = owner.Technologies.Contains(TechnologyEnum::Fishing);
  u.sailing = owner.Technologies.Contains(TechnologyEnum::Sailing);
  return u;
}

void CellFacts(const Map::Cell& cell, TileFacts& t) {
  t.isVoid = cell.TerrainTypeCell == TerrainTypeEnum::Void;
  t.greatTree = cell.EnviromentResourceType == EnviromentResourceTypeEnum::GreatTree;
  t.mountain = cell.EnviromentResourceType == EnviromentResourceTypeEnum::Mountain;
  t.water = CellExtention::IsWater(cell);
  t.deepWater = cell.TerrainTypeCell == TerrainTypeEnum::DeepWater;
}

// The passability tests in their fixed order; the first that applies gives the reason.
MoveReason Judge(const UnitFacts& u, const TileFacts& t, float budget) {
  if (t.isVoid) return MoveReason::VoidCell;
  if (t.greatTree) return MoveReason::GreatTreeCell;
  if (t.mountain) return MoveReason::Mountain;
  if (!t.visible) return MoveReason::InvisibleTerritory;
  if (budget == 0.0f && t.meUnit) return MoveReason::BlockTileMeUnit;
  if (u.waterUnit) {
    if (t.water) return t.deepWater && !u.pirateA && !u.sailing ? MoveReason::DeepWaterCell : MoveReason::None;
    if (!t.coast) return MoveReason::NotCoast;
    if (u.type == UnitTypeEnum::ArrowShip) return u.pirateA || u.pirateB ? MoveReason::None : MoveReason::ArrowShipNotPirate;
    if (u.type == UnitTypeEnum::Boat) return MoveReason::None;
    return MoveReason::WaterUnitCanGetOut;
  }
  if (t.water) {
    if (t.port) return t.enemy ? MoveReason::BusyPort : MoveReason::None;
    if (u.pirateA) return MoveReason::None;
    if (!u.fishing) return MoveReason::WaterCell;
  }
  return MoveReason::None;
}

bool Holds(const std::vector<CoreGame::Tile>& list, const CoreGame::Tile& t) {
  return std::find(list.begin(), list.end(), t) != list.end();
}

bool IsCoast(const Map::MapData& map, std::int32_t x, std::int32_t y) {
  if (!CellExtention::IsLand(*map.MapCells.Get(x, y))) return false;
  bool water = false;
  AroundTilesRules::ForEachAroundTile(x, y, 1, 1, map.Width, map.Height, [&](std::int32_t nx, std::int32_t ny) {
    water = water || CellExtention::IsWater(*map.MapCells.Get(nx, ny));
  });
  return water;
}

}  // namespace

// The search, pruned.
//
// The exhaustive walk visits every sequence of steps from the start in depth-first order, each
// tile's ring in ring order. What happens below a visited tile depends only on that tile and the
// budget left there (after the first step every cost, every end-of-walk rule and every
// passability test depends on the tile alone), and more budget allows every continuation that
// less budget allows. So when the walk has already finished a visit of tile t at depth d' with
// budget r', a later visit of t at depth d >= d' with budget r <= r' adds nothing: every tile,
// refusal and path below it came earlier below the finished visit, by a path no longer. Such a
// visit is recorded as a candidate but not walked further. Visits still under way (the walk's
// own ancestors) never prune: their later continuations may come after this one.
//
// Straight paths along the start's column or row are chosen by the same walk restricted to that
// line, whose sequences are exactly the all-on-the-line candidates in the same order.
class UnitAvailablePaths::Search {
 public:
  Search(UnitAvailablePaths& owner, const CoreGame::UnitAttribute& attribute, const Tile& start)
      : owner_(owner), attribute_(attribute), map_(*owner.GS->Map), start_(start) {
    budget_ = static_cast<float>(attribute.Speed);
    // The deepest visit: every step costs at least 0.75 and the walk goes on only while budget is left.
    depth_ = attribute.Speed <= 0 ? 1 : static_cast<std::int32_t>((4 * static_cast<std::int64_t>(attribute.Speed) + 2) / 3);
    x0_ = std::max<std::int64_t>(0, std::int64_t(start.X) - depth_);
    y0_ = std::max<std::int64_t>(0, std::int64_t(start.Y) - depth_);
    const std::int64_t x1 = std::min<std::int64_t>(map_.Width - 1, std::int64_t(start.X) + depth_);
    const std::int64_t y1 = std::min<std::int64_t>(map_.Height - 1, std::int64_t(start.Y) + depth_);
    w_ = x1 < x0_ ? 0 : static_cast<std::int32_t>(x1 - x0_ + 1);
    h_ = y1 < y0_ ? 0 : static_cast<std::int32_t>(y1 - y0_ + 1);
    if (w_ == 0 || h_ == 0) w_ = h_ = 0;
  }

  // Every visit of the walk lies in this window around the start.
  bool InWindow(const Tile& t) const { return t.X >= x0_ && t.Y >= y0_ && t.X < x0_ + w_ && t.Y < y0_ + h_; }
  // The window's corner and size (inside the map).
  std::int32_t X0() const { return static_cast<std::int32_t>(x0_); }
  std::int32_t Y0() const { return static_cast<std::int32_t>(y0_); }
  std::int32_t Width() const { return w_; }
  std::int32_t Height() const { return h_; }
  // Visits every window tile with its index, in index order (column by column).
  template <class F>
  void ForEachCell(F visit) const {
    std::size_t i = 0;
    for (std::int32_t a = 0; a < w_; ++a) {
      for (std::int32_t b = 0; b < h_; ++b) visit(i++, Tile(static_cast<std::int32_t>(x0_ + a), static_cast<std::int32_t>(y0_ + b)));
    }
  }

  UnitPaths Run(bool withPaths) {
    Describe(Visit::Main);
    Walk main(Cells(), depth_, true, true);
    Explore<Visit::Main>(main, [](std::int32_t, std::int32_t) { return true; });
    UnitPaths result;
    if (withPaths) Collect(main, result);
    return result;
  }

  // The end tiles of Run's paths in their order, from the same walk without its paths (none
  // without `withEnds`: the walk then runs for its refusals alone).
  std::vector<Tile> Ends(bool withEnds) {
    Describe(Visit::Ends);
    Walk main(Cells(), depth_, false, true);
    Explore<Visit::Ends>(main, [](std::int32_t, std::int32_t) { return true; });
    std::vector<Tile> ends;
    if (!withEnds) return ends;
    ends.reserve(main.order.size() + 1);
    for (const std::int32_t i : main.order) ends.push_back(TileAt(static_cast<std::size_t>(i)));
    return ends;
  }

  // Whether the walk reaches the tile (not the start), stopping there: its visits up to then are
  // those of Run's, in the same order, so it reaches the tile exactly when Run lists it.
  bool Reaches(const Tile& target) {
    if (!InWindow(target) || target == start_) return false;
    Describe(Visit::Reach);
    Walk walk(Cells(), depth_, false, false);
    target_ = Index(target.X, target.Y);
    return Explore<Visit::Reach>(walk, [](std::int32_t, std::int32_t) { return true; });
  }

 private:
  struct CellInfo {
    MoveReason reasonFirst = MoveReason::None;  // on the first step, with the full budget
    MoveReason reasonLater = MoveReason::None;  // on later steps (budget above 0)
    bool endsWalk = false;
    bool described = false;  // the fields above are set
    float costFirst = 1.0f;
    float costLater = 1.0f;
  };

  // What a walk records: the main walk its end tiles in order, their paths and the refusals; an
  // end walk the same without the paths; a line walk the paths; a reaching walk nothing but its
  // finished visits.
  enum class Visit { Main, Ends, Line, Reach };

  struct Walk {
    Walk(std::size_t cells, std::int32_t depth, bool paths, bool ends)
        : depth(depth),
          bestDepth(paths ? cells : 0, std::numeric_limits<std::int32_t>::max()),
          bestPath(paths ? cells * static_cast<std::size_t>(depth) : 0),
          finished(cells * static_cast<std::size_t>(depth + 1), -std::numeric_limits<float>::infinity()),
          seen(ends ? cells : 0, false) {}
    std::int32_t depth;
    // Per tile: the length of its first shortest path and that path.
    std::vector<std::int32_t> bestDepth;
    std::vector<Tile> bestPath;
    // Per tile and depth d: the most budget of a finished visit at depth d or less.
    std::vector<float> finished;
    std::vector<bool> seen;
    std::vector<std::int32_t> order;
  };

  std::size_t Cells() const { return static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_); }
  std::size_t Index(std::int32_t x, std::int32_t y) const {
    return static_cast<std::size_t>(x - x0_) * static_cast<std::size_t>(h_) + static_cast<std::size_t>(y - y0_);
  }
  Tile TileAt(std::size_t i) const {
    return Tile(static_cast<std::int32_t>(x0_ + static_cast<std::int64_t>(i / static_cast<std::size_t>(h_))),
                static_cast<std::int32_t>(y0_ + static_cast<std::int64_t>(i % static_cast<std::size_t>(h_))));
  }
  // What the walk needs of the window, made before it: the per-tile marks of the short lists and
  // where every other per-tile answer comes from. A tile itself is described (DescribeCell) when
  // the walk first looks at it, so a search that stops early, or a walk that stays near the
  // start, reads only the map cells it needs.
  void Describe(Visit visit) {
    const std::size_t cells = Cells();
    info_.assign(cells, CellInfo());
    if (visit != Visit::Reach) {
      loggedWater_.assign(cells, false);
      loggedDeep_.assign(cells, false);
    }
    if (cells == 0) return;
    marks_.assign(cells, 0);
    // The window's bounds in locals: the byte stores would make the compiler read them again
    // for every entry of a list as long as all units.
    const std::int64_t x0 = x0_, y0 = y0_;
    const auto w = static_cast<std::uint64_t>(w_), h = static_cast<std::uint64_t>(h_);
    std::uint8_t* const marks = marks_.data();
    auto mark = [x0, y0, w, h, marks](const std::vector<Tile>& list, std::uint8_t flag) {
      for (const Tile& t : list) {
        const auto a = static_cast<std::uint64_t>(t.X - x0), b = static_cast<std::uint64_t>(t.Y - y0);
        if (a < w && b < h) marks[a * h + b] |= flag;
      }
    };
    mark(owner_.ListMeUnit, kMarkMeUnit);
    mark(owner_.ListPort, kMarkPort);
    mark(owner_.ListEnemyUnit, kMarkEnemy);
    mark(owner_.ListStartPositionEnemyUnit, kMarkEnemyStart);
    // Marking from a set's list beats a hash look-up for every tile the walk looks at only while
    // the list is no longer than a few times the window.
    const auto& visible = *owner_.VisibleTiles;
    if (static_cast<std::size_t>(visible.Count()) <= kVisibleScanFactor * cells) {
      mark(visible.RawList(), kMarkVisible);
    } else {
      seenSet_ = &visible;
    }

    const Map::Cell& startCell = *map_.MapCells.Get(start_);
    startWater_ = CellExtention::IsWater(startCell);
    startLand_ = CellExtention::IsLand(startCell);
    startRoad_ = startCell.HaveRoad;
    const auto& gs = *owner_.GS;
    const auto& player = *owner_.TargetPlayer;
    unit_ = FactsOf(attribute_, player);
    // Own or nobody's, per window tile: the first player in Players order whose owned territory
    // holds the tile decides. Needed only for road prices, so only when the start has a road,
    // and asked only where a road is.
    if (startRoad_) {
      std::size_t owned = 0;
      for (const auto& [id, p] : gs.Players) owned += static_cast<std::size_t>(p->OwnedTerritory.Count());
      if (owned <= kListScanFactor * cells) {
        std::vector<std::int8_t> owner(cells, -1);
        for (const auto& [id, p] : gs.Players) {
          const std::int8_t isMe = p->Id == player.Id ? 1 : 0;
          for (const Tile& t : p->OwnedTerritory) {
            if (InWindow(t) && owner[Index(t.X, t.Y)] < 0) owner[Index(t.X, t.Y)] = isMe;
          }
        }
        for (std::size_t i = 0; i < cells; ++i) {
          if (owner[i] != 0) marks_[i] |= kMarkMine;
        }
      } else {
        askOwner_ = true;
      }
    }
    startMine_ = startRoad_ && CoreGame::GameStateExtention::IsMeOrNeutralTile(gs, player, start_);

    // Water of the window and of its frame of in-map neighbours, read once each when first
    // needed: a window tile is a coast when it is land with water on one of its in-map
    // neighbours (IsCoast).
    frameX0_ = std::max<std::int64_t>(0, x0_ - 1);
    frameY0_ = std::max<std::int64_t>(0, y0_ - 1);
    frameX1_ = std::min<std::int64_t>(map_.Width - 1, x0_ + w_);
    frameY1_ = std::min<std::int64_t>(map_.Height - 1, y0_ + h_);
    frameHeight_ = static_cast<std::size_t>(frameY1_ - frameY0_ + 1);
    frameWater_.assign(static_cast<std::size_t>(frameX1_ - frameX0_ + 1) * frameHeight_, kFrameUnread);
  }

  // Whether the frame tile is water, read from the map at the first question.
  bool FrameWater(std::int64_t x, std::int64_t y) {
    std::uint8_t& water = frameWater_[static_cast<std::size_t>(x - frameX0_) * frameHeight_ + static_cast<std::size_t>(y - frameY0_)];
    if (water == kFrameUnread) {
      water = CellExtention::IsWater(*map_.MapCells.Get(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y))) ? 1 : 0;
    }
    return water != 0;
  }

  // The walk's facts of window tile i (at x, y).
  const CellInfo& Info(std::size_t i, std::int32_t x, std::int32_t y) {
    CellInfo& c = info_[i];
    if (!c.described) DescribeCell(c, i, x, y);
    return c;
  }

  void DescribeCell(CellInfo& c, std::size_t i, std::int32_t x, std::int32_t y) {
    c.described = true;
    const Tile t(x, y);
    const Map::Cell& cell = *map_.MapCells.Get(x, y);
    const std::uint8_t m = marks_[i];
    TileFacts f;
    f.meUnit = (m & kMarkMeUnit) != 0;
    f.port = (m & kMarkPort) != 0;
    const bool enemyStart = (m & kMarkEnemyStart) != 0;
    f.enemy = (m & kMarkEnemy) != 0;
    if (seenSet_ != nullptr) {
      f.visible = seenSet_->Contains(t);
    } else {
      f.visible = (m & kMarkVisible) != 0;
    }
    CellFacts(cell, f);
    // Only a water unit's passability and the walk of a unit starting on water ask for coasts.
    if ((unit_.waterUnit || startWater_) && CellExtention::IsLand(cell)) {
      for (std::int64_t nx = std::max<std::int64_t>(frameX0_, x - 1); nx <= std::min<std::int64_t>(frameX1_, x + 1) && !f.coast; ++nx) {
        for (std::int64_t ny = std::max<std::int64_t>(frameY0_, y - 1); ny <= std::min<std::int64_t>(frameY1_, y + 1); ++ny) {
          if ((nx != x || ny != y) && FrameWater(nx, ny)) {
            f.coast = true;
            break;
          }
        }
      }
    }
    c.reasonLater = Judge(unit_, f, 1.0f);
    c.reasonFirst = budget_ == 0.0f ? Judge(unit_, f, 0.0f) : c.reasonLater;
    c.endsWalk = (startWater_ && f.coast) || (startLand_ && f.water) || enemyStart;
    const bool rough = cell.EnviromentResourceType == EnviromentResourceTypeEnum::Forest ||
                       cell.EnviromentResourceType == EnviromentResourceTypeEnum::Hill;
    c.costLater = c.costFirst = rough ? ValTreeCell : ValOtherCell;
    if (startRoad_ && cell.HaveRoad && MineOrNobodys(i, t)) {
      c.costLater = ValRoadCell;
      if (startMine_) c.costFirst = ValRoadCell;
    }
  }

  // For a window tile with a road, when the start has one.
  bool MineOrNobodys(std::size_t i, const Tile& t) const {
    if (askOwner_) return CoreGame::GameStateExtention::IsMeOrNeutralTile(*owner_.GS, *owner_.TargetPlayer, t);
    return (marks_[i] & kMarkMine) != 0;
  }

  // Walks from the start; a reaching walk answers whether it reached target_ (and stops there).
  template <Visit visit, class Allow>
  bool Explore(Walk& walk, Allow allow) {
    if (Cells() == 0) return false;
    // The main and end walks list the end tiles and log the refusals; the main and line walks
    // keep paths.
    constexpr bool main = visit == Visit::Main || visit == Visit::Ends;
    constexpr bool paths = visit == Visit::Main || visit == Visit::Line;
    struct Frame {
      std::int32_t x, y;
      float budget;
      std::int32_t depth;
      std::int32_t next;  // ring position 0..8 (4 is the tile itself)
    };
    const std::int32_t depth = walk.depth;
    std::vector<Frame> stack;
    stack.reserve(static_cast<std::size_t>(depth) + 1);
    std::vector<Tile> path(paths ? static_cast<std::size_t>(depth) : 0);
    stack.push_back({start_.X, start_.Y, budget_, 0, 0});
    while (!stack.empty()) {
      Frame& f = stack.back();
      if (f.next == 9) {
        if (f.depth > 0) {
          float* done = &walk.finished[Index(f.x, f.y) * static_cast<std::size_t>(depth + 1)];
          for (std::int32_t d = f.depth; d <= depth; ++d) done[d] = std::max(done[d], f.budget);
        }
        stack.pop_back();
        continue;
      }
      const std::int32_t k = f.next++;
      if (k == 4) continue;
      const std::int32_t x = f.x + k / 3 - 1, y = f.y + k % 3 - 1;
      if (x < 0 || y < 0 || x >= map_.Width || y >= map_.Height || !allow(x, y)) continue;
      const std::int32_t d = f.depth + 1;
      const float budget = f.budget;
      const std::size_t i = Index(x, y);
      const CellInfo& c = Info(i, x, y);
      const MoveReason reason = d == 1 ? c.reasonFirst : c.reasonLater;
      if (reason != MoveReason::None) {
        if constexpr (main) Refused(reason, i);
        continue;
      }
      if constexpr (visit == Visit::Reach) {
        if (i == target_) return true;
      } else {
        if constexpr (paths) path[static_cast<std::size_t>(d - 1)] = Tile(x, y);
        if (x != start_.X || y != start_.Y) {
          // The main walk lists the tile when first reached; each walk keeps its first shortest path.
          if (main && !walk.seen[i]) {
            walk.seen[i] = true;
            walk.order.push_back(static_cast<std::int32_t>(i));
          }
          if (paths && d < walk.bestDepth[i]) {
            walk.bestDepth[i] = d;
            std::copy(path.begin(), path.begin() + d,
                      walk.bestPath.begin() + static_cast<std::ptrdiff_t>(i * static_cast<std::size_t>(depth)));
          }
        }
      }
      if (c.endsWalk) continue;
      const float left = budget - (d == 1 ? c.costFirst : c.costLater);
      if (!(left > 0.0f)) continue;
      if (walk.finished[i * static_cast<std::size_t>(depth + 1) + static_cast<std::size_t>(d)] >= left) continue;
      stack.push_back({x, y, left, d, 0});  // f is not used after this
    }
    return false;
  }

  void Refused(MoveReason reason, std::size_t i) {
    if (reason == MoveReason::WaterCell && !loggedWater_[i]) {
      loggedWater_[i] = true;
      owner_.BlockWaterTiles.push_back(TileAt(i));
    } else if (reason == MoveReason::DeepWaterCell && !loggedDeep_[i]) {
      loggedDeep_[i] = true;
      owner_.BlockDeepWaterTiles.push_back(TileAt(i));
    }
  }

  void Collect(const Walk& main, UnitPaths& result) {
    bool onColumn = false, onRow = false;
    for (const std::int32_t i : main.order) {
      const Tile t = TileAt(static_cast<std::size_t>(i));
      onColumn = onColumn || t.X == start_.X;
      onRow = onRow || t.Y == start_.Y;
    }
    // The column walk and the row walk share one record: they meet only on the start tile,
    // which has no path of its own, and whose finished visits are forgotten in between.
    std::unique_ptr<Walk> line;
    if (onColumn || onRow) line = std::make_unique<Walk>(Cells(), depth_, true, false);
    if (onColumn) {
      Explore<Visit::Line>(*line, [&](std::int32_t x, std::int32_t) { return x == start_.X; });
      const auto at = line->finished.begin() + static_cast<std::ptrdiff_t>(Index(start_.X, start_.Y) * static_cast<std::size_t>(depth_ + 1));
      std::fill(at, at + depth_ + 1, -std::numeric_limits<float>::infinity());
    }
    if (onRow) Explore<Visit::Line>(*line, [&](std::int32_t, std::int32_t y) { return y == start_.Y; });
    const Walk* column = onColumn ? line.get() : nullptr;
    const Walk* row = onRow ? line.get() : nullptr;
    result.AvailablePaths.reserve(main.order.size());
    for (const std::int32_t at : main.order) {
      const std::size_t i = static_cast<std::size_t>(at);
      const Tile end = TileAt(i);
      const Walk* from = &main;
      if (end.X == start_.X && column && column->bestDepth[i] != std::numeric_limits<std::int32_t>::max()) {
        from = column;
      } else if (end.Y == start_.Y && row && row->bestDepth[i] != std::numeric_limits<std::int32_t>::max()) {
        from = row;
      }
      UnitPaths::FoundPath found;
      found.StartPoint = start_;
      found.EndPoint = end;
      const auto first = from->bestPath.begin() + static_cast<std::ptrdiff_t>(i * static_cast<std::size_t>(depth_));
      found.Path.assign(first, first + from->bestDepth[i]);
      result.AvailablePaths.push_back(std::move(found));
    }
  }

  static constexpr std::size_t kListScanFactor = 16;
  static constexpr std::size_t kVisibleScanFactor = 4;

  UnitAvailablePaths& owner_;
  const CoreGame::UnitAttribute& attribute_;
  const Map::MapData& map_;
  Tile start_;
  float budget_ = 0.0f;
  std::int32_t depth_ = 1;
  std::int64_t x0_ = 0, y0_ = 0;
  std::int32_t w_ = 0, h_ = 0;
  std::size_t target_ = 0;
  std::vector<CellInfo> info_;
  std::vector<bool> loggedWater_;
  std::vector<bool> loggedDeep_;

  // What Describe gathers for DescribeCell: marks of the lists per window tile, and the grids or
  // set asked instead where there are (null: the marks hold the answer).
  static constexpr std::uint8_t kMarkMeUnit = 1, kMarkPort = 2, kMarkEnemy = 4, kMarkEnemyStart = 8,
                                kMarkVisible = 16, kMarkMine = 32;
  std::vector<std::uint8_t> marks_;
  const CommonsEntity::CoreGame::TileSet* seenSet_ = nullptr;
  bool askOwner_ = false;
  UnitFacts unit_;
  bool startWater_ = false, startLand_ = false, startRoad_ = false, startMine_ = false;
  static constexpr std::uint8_t kFrameUnread = 2;
  std::int64_t frameX0_ = 0, frameY0_ = 0, frameX1_ = -1, frameY1_ = -1;
  std::size_t frameHeight_ = 0;
  std::vector<std::uint8_t> frameWater_;
};

UnitPaths UnitAvailablePaths::GetAllPathsForUnit(const CoreGame::GameState& gameState, const CoreGame::Unit& unit) {
  if (unit.RoundData->IsBorn || unit.RoundData->IsMoved) return UnitPaths();
  return GetAllPathsForUnit(gameState, unit, unit.UnitType, unit.Position);
}

bool UnitAvailablePaths::BeginSearch(const CoreGame::GameState& gameState, const CoreGame::Unit& unit,
                                     const Search& search) {
  // The units answer the fight lock (IsUnitLockInFight) and give the units the search looks at:
  // those standing, or (another player's) having started the round, in its window.
  std::size_t sharing = 0;
  bool melee = false;
  ListUnitsNear(gameState, search, unit, sharing, melee);
  if (!unit.RoundData->IsMoved && LockedInFight(unit, sharing, melee)) return false;
  ListPorts();
  VisibleTiles = &TargetPlayer->VisibleTerritory;
  return true;
}

// A unit that captured a city or destroyed a building this round goes nowhere, but the search
// still runs for the technology hints.
bool UnitAvailablePaths::Stays(const CoreGame::Unit& unit) {
  return unit.RoundData->IsCaptureCity || unit.RoundData->IsDestroyBuilding;
}

std::vector<UnitAvailablePaths::Tile> UnitAvailablePaths::ReachableEndTiles(const CoreGame::GameState& gameState,
                                                                            const CoreGame::Unit& unit,
                                                                            const Tile& start) {
  std::vector<Tile> ends;
  Target(gameState, unit);
  Search search(*this, *TargetUnitAtrAttribute, start);
  if (BeginSearch(gameState, unit, search)) {
    const bool stays = Stays(unit);
    ends = search.Ends(!stays);
    if (!stays && start != unit.Position) ends.push_back(start);
  }
  if (kCheckEndTiles) {
    // The full search of a new calculator must end on the same tiles in the same order.
    std::vector<Tile> full;
    for (const auto& path : UnitAvailablePaths().GetAllPathsForUnit(gameState, unit, unit.UnitType, start).AvailablePaths) {
      full.push_back(path.EndPoint);
    }
    if (full != ends) {
      throw std::logic_error("the end tiles of the unit at " + unit.Position.ToString() + " differ from its paths' ends");
    }
  }
  return ends;
}

UnitPaths UnitAvailablePaths::GetAllPathsForUnit(const CoreGame::GameState& gameState, const CoreGame::Unit& unit,
                                                 UnitTypeEnum /*unitType*/, const Tile& start) {
  Target(gameState, unit);
  Search search(*this, *TargetUnitAtrAttribute, start);
  if (!BeginSearch(gameState, unit, search)) return UnitPaths();
  const bool stays = Stays(unit);
  UnitPaths result = search.Run(!stays);
  if (!stays && start != unit.Position) {
    UnitPaths::FoundPath back;
    back.StartPoint = unit.Position;
    back.EndPoint = start;
    back.Path = {start};
    result.AvailablePaths.push_back(std::move(back));
  }
  auto hint = [&](const std::vector<Tile>& tiles, TechnologyEnum technology) {
    if (tiles.empty()) return;
    NoAvailableTilesItem item;
    item.NeedTechnology = technology;
    for (const Tile& t : tiles) {
      if (!Holds(item.Tiles, t)) item.Tiles.push_back(t);
    }
    result.NoAvailableTiles.push_back(std::move(item));
  };
  hint(BlockWaterTiles, TechnologyEnum::Fishing);
  hint(BlockDeepWaterTiles, TechnologyEnum::Sailing);
  return result;
}

bool UnitAvailablePaths::CanReach(const CoreGame::GameState& gameState, const CoreGame::Unit& unit, const Tile& target) {
  const CoreGame::UnitRoundData& round = *unit.RoundData;
  if (round.IsBorn || round.IsMoved) return false;
  Target(gameState, unit);
  // No paths for a unit that stays; the lists only serve the search.
  if (round.IsCaptureCity || round.IsDestroyBuilding) return false;
  Search search(*this, *TargetUnitAtrAttribute, unit.Position);
  if (!search.InWindow(target)) return false;
  if (!BeginSearch(gameState, unit, search)) return false;
  return search.Reaches(target);
}

void UnitAvailablePaths::ListUnitsNear(const CoreGame::GameState& gameState, const Search& search,
                                       const CoreGame::Unit& unit, std::size_t& sharing, bool& melee) {
  ListMeUnit.clear();
  ListEnemyUnit.clear();
  ListStartPositionEnemyUnit.clear();
  const std::int32_t x0 = search.X0(), y0 = search.Y0(), w = search.Width(), h = search.Height();
  for (const auto& [id, player] : gameState.Players) {
    const auto& index = player->UnitIndex;
    index.Find(player->Units, unit.Position, [&](const std::shared_ptr<CoreGame::Unit>& u) {
      ++sharing;
      melee = melee || UnitHasMeleeDamage(*u);
      return false;
    });
    if (player.get() == TargetPlayer.get()) {
      index.ForEachIn(player->Units, x0, y0, w, h, [&](const Tile& t, const auto&) { ListMeUnit.push_back(t); });
    }
    if (player->Id == TargetPlayer->Id) continue;
    index.ForEachIn(player->Units, x0, y0, w, h, [&](const Tile& t, const auto&) { ListEnemyUnit.push_back(t); });
    index.ForEachStartedIn(player->Units, x0, y0, w, h,
                           [&](const Tile& t, const auto&) { ListStartPositionEnemyUnit.push_back(t); });
  }
}

void UnitAvailablePaths::Target(const CoreGame::GameState& gameState, const CoreGame::Unit& unit) {
  GS = &gameState;
  TargetUnit = &unit;
  TargetUnitAtrAttribute = unit.RealAttribute;
  TargetPlayer = gameState.Players.At(unit.PlayerId);
}

// The tiles of PlayersBuildingManagment::GetAllBuildingOfType(TargetPlayer, Port), in its order.
void UnitAvailablePaths::ListPorts() {
  ListPort.clear();
  for (const auto& [cityId, city] : TargetPlayer->Cities) {
    if (!city) continue;
    for (const auto& [buildingId, building] : city->Buildings) {
      if (building && building->TypeBuilding == CoreGame::CoreGameEnums::BuildingTypeEnum::Port) {
        ListPort.push_back(building->Position);
      }
    }
  }
}

bool UnitAvailablePaths::IsTilePassability(const CoreGame::UnitAttribute& attribute, const Tile& tile, float budget,
                                           ReasonBlockingMoveToCell& reason) {
  TileFacts f;
  CellFacts(*GS->Map->MapCells.Get(tile), f);
  f.visible = VisibleTiles != nullptr && VisibleTiles->Contains(tile);
  f.meUnit = Holds(ListMeUnit, tile);
  f.coast = IsCoastTile(tile);
  f.port = Holds(ListPort, tile);
  f.enemy = Holds(ListEnemyUnit, tile);
  reason = Judge(FactsOf(attribute, *TargetPlayer), f, budget);
  if (reason == MoveReason::WaterCell) BlockWaterTiles.push_back(tile);
  if (reason == MoveReason::DeepWaterCell) BlockDeepWaterTiles.push_back(tile);
  return reason == MoveReason::None;
}

bool UnitAvailablePaths::IsCoastTile(const Tile& tile) const { return IsCoast(*GS->Map, tile.X, tile.Y); }

bool UnitAvailablePaths::IsUnitLockInFight(const CoreGame::GameState& gameState, const CoreGame::Unit& unit) {
  if (unit.RoundData->IsMoved) return false;
  // The units on the tile (GameStateExtention::GetUnitsInTile), counted in place.
  std::size_t sharing = 0;
  bool melee = false;
  for (const auto& [pid, player] : gameState.Players) {
    player->UnitIndex.Find(player->Units, unit.Position, [&](const std::shared_ptr<CoreGame::Unit>& other) {
      ++sharing;
      melee = melee || UnitHasMeleeDamage(*other);
      return false;
    });
  }
  return LockedInFight(unit, sharing, melee);
}

}  // namespace Torvane::CoreGameLogic::CoreRules
