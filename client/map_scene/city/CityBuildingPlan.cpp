/*
 * Lays out a town on a 10 x 10 grid of cells from one seeded random stream. The planner's steps
 * share that stream and the grid of taken cells, so each step depends on what the earlier ones
 * drew and marked. Big houses come first, small houses are placed around them, and the monument
 * and roads then take free cells near the middle. Adding, dropping or reordering a draw changes
 * everything planned after it, and so the look of existing cities.
 */
#include "map_scene/city/CityBuildingPlan.h"

#include <cstdlib>

namespace Torvane::Quarn::Game::MapRender::CityRender {

std::uint32_t CityRandom::NextBits() {
  ++draws_;
  std::uint32_t z = (state_ += 0x9e3779b9u);
  z = (z ^ (z >> 16)) * 0x85ebca6bu;
  z = (z ^ (z >> 13)) * 0xc2b2ae35u;
  return z ^ (z >> 16);
}

int CityRandom::Next(int n) {
  // Drawn before the check, so a call with n below 1 still moves the stream on by one.
  const std::uint32_t bits = NextBits();
  if (n < 1) return 0;
  // Scales the 32 bits to [0, n) by multiply and shift: bits of 0x80000000 with n = 3 give 1.5,
  // cut to 1.
  return static_cast<int>((static_cast<std::uint64_t>(bits) * static_cast<std::uint64_t>(n)) >> 32);
}

// Keeps 24 bits, which a float holds exactly, so the result can't round up to 1.
float CityRandom::Fraction() { return static_cast<float>(NextBits() >> 8) * (1.0f / 16777216.0f); }

Platform::Vector3 TileCellPos::GetWorldPos() const {
  constexpr float half = VisualCityConstants::WALL_SIZE / 2;
  const auto at = [](int index) {
    // Cell 0 lands at -2 + 0.375 = -1.625 and cell 9 at 1.525.
    return (-VisualCityConstants::HALF_TILE_SIZE + static_cast<float>(index) * VisualCityConstants::ONE_CELL_SIZE) + half;
  };
  return {at(X), 0, at(Y)};
}

TileQuaterName TileCellPos::GetTileCellPosQuater() const { return TileCellPosUtils::GetTileQuaterNameByPos(*this); }

TileQuaterName TileCellPosUtils::GetTileQuaterNameByPos(TileCellPos pos) {
  // Indices 0 to 5 are the low side and 6 to 9 the high side, so {2, 7} is BottomRight.
  const bool highX = pos.X >= 6, highY = pos.Y >= 6;
  if (!highY) return highX ? TileQuaterName::TopLeft : TileQuaterName::TopRight;
  return highX ? TileQuaterName::BottomLeft : TileQuaterName::BottomRight;
}

std::vector<TileCellPos> TileCellPosUtils::GetAroundFreeTiles(TileCellPos position, RangeInt range, int maxX, int maxY,
                                                              const CityCells& cells) {
  std::vector<TileCellPos> out;
  for (int x = position.X - range.Max; x <= position.X + range.Max; ++x) {
    for (int y = position.Y - range.Max; y <= position.Y + range.Max; ++y) {
      // Skips a cell only when both distances are below Min. With Min = Max = r this leaves the
      // square ring at distance r: 8 cells for r = 1, 24 for r = 3, before the grid's edge cuts
      // it. The order of the walk matters, as callers pick by index.
      if (std::abs(x - position.X) < range.Min && std::abs(y - position.Y) < range.Min) continue;
      if (x < 0 || y < 0 || x >= maxX || y >= maxY) continue;
      if (cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) continue;
      out.push_back({x, y});
    }
  }
  return out;
}

std::optional<TileCellPos> TileCellPosUtils::GetRandomFreePosNearStartPosition(TileCellPos startPosition,
                                                                               const CityCells& cells, CityRandom& random,
                                                                               int radius) {
  for (int r = radius; r <= 4; ++r) {
    const auto ring = GetAroundFreeTiles(startPosition, {r, r}, VisualCityConstants::CELLS_PER_TILE_SIDE,
                                         VisualCityConstants::CELLS_PER_TILE_SIDE, cells);
    // One draw for a successful search, none for a failed one.
    if (!ring.empty()) return ring[static_cast<std::size_t>(random.Next(static_cast<int>(ring.size())))];
  }
  return std::nullopt;
}

TileCellPos TileQuater::GetRandomTileCellPosForFourCells(CityRandom& random) const {
  const int dx = random.Range(-2, 2);
  const int dy = random.Range(-2, 2);
  // The middle is index 2 or 7 and the offset -2 to 1, so corners fall on 0 to 3 or 5 to 8. The 2
  // x 2 block then stays within 0 to 4 or 5 to 9, and blocks of different quarters can't overlap.
  return {LeftIndex + (RightIndex - LeftIndex) / 2 + dx, TopIndex + (BottomIndex - TopIndex) / 2 + dy};
}

namespace {
void Mark(CityCells& cells, TileCellPos c) { cells[static_cast<std::size_t>(c.X)][static_cast<std::size_t>(c.Y)] = true; }
}  // namespace

void BuildPlanGenerator::Fail(CityBuildingPlan& plan) {
  plan.Failed = true;
  plan.Error = kNoFreeCell;
}

void BuildPlanGenerator::PlanBigHouses(CityBuildingPlan& plan, int cityLevel) {
  // SplitTileOnFourParts, then one corner per quarter (dx, dy each).
  static constexpr TileQuater parts[4] = {{5, 10, 0, 5}, {0, 5, 0, 5}, {5, 10, 5, 10}, {0, 5, 5, 10}};
  TileCellPos corners[4];
  for (int i = 0; i < 4; ++i) corners[i] = parts[i].GetRandomTileCellPosForFourCells(random_);
  // LockUsedCityBlocks: every block, also of houses that end up without storeys.
  for (const auto& c : corners) {
    for (int dx = 0; dx < 2; ++dx) {
      for (int dy = 0; dy < 2; ++dy) Mark(usedTileCells_, {c.X + dx, c.Y + dy});
    }
  }
  // DefineHousesHeights: h1 leads; the others grow only while lower than it.
  const int budget = cityLevel * bigHousesRoomsNumberForLevelup_ + ADDITIONAL_VISUAL_LEVELS_NUMBER;
  int h[4] = {0, 0, 0, 0};
  // Each step adds one storey, budget + 1 in all: level 1 with one room per level gives a budget
  // of 6 and 7 storeys. A higher level repeats the same first steps, so with the same seed no big
  // house gets lower.
  for (int step = 0; step <= budget; ++step) {
    if (h[0] == h[1] && h[1] == h[2] && h[2] == h[3]) {
      ++h[1];
      continue;
    }
    // A house that has caught up with h[1] hands its chance to h[1]. With heights {1, 1, 0, 0} the
    // entries are {1, 2, 3}, so house 1, 2 or 3 grows, each with one chance in three.
    const int entries[3] = {h[1] > h[0] ? 0 : 1, h[1] > h[2] ? 2 : 1, h[1] > h[3] ? 3 : 1};
    ++h[entries[random_.Next(3)]];
  }
  for (int i = 0; i < 4; ++i) {
    if (h[i] < 1) continue;
    House house;
    house.AreaSize = AreaSize::FourSquares;
    house.Level = h[i];
    house.CellPos = corners[i];
    house.Coordinates = corners[i].GetWorldPos();
    house.TileQuaterName = corners[i].GetTileCellPosQuater();
    house.HaveRoof = true;
    plan.ListHouses.push_back(house);
  }
}

void BuildPlanGenerator::PlanSmallHouses(CityBuildingPlan& plan) {
  const int multiplier = smallHousesNumberMultiplierForLevelup_;
  if (multiplier <= 0) return;
  const std::vector<House> big = plan.ListHouses;
  const int n = static_cast<int>(big.size());
  std::vector<int> counts;
  for (const auto& b : big) counts.push_back(b.Level >= 4 ? 2 * multiplier : multiplier);
  // The cells: picked without marking, so two small houses may share one.
  std::vector<TileCellPos> cells;
  std::vector<int> ownerOf;
  bool full = false;
  for (int k = 0; k < n && !full; ++k) {
    // The count is multiplied by the number of big houses: storeys {3, 4, 1, 1} with multiplier 1
    // give counts {1, 2, 1, 1}, so 4 + 8 + 4 + 4 = 20 small houses.
    for (int i = 0; i < counts[static_cast<std::size_t>(k)] * n; ++i) {
      const auto cell = TileCellPosUtils::GetRandomFreePosNearStartPosition(big[static_cast<std::size_t>(k)].CellPos,
                                                                            usedTileCells_, random_, 3);
      if (!cell) {
        Fail(plan);
        full = true;
        break;
      }
      cells.push_back(*cell);
      ownerOf.push_back(k);
    }
  }
  for (const auto& c : cells) Mark(usedTileCells_, c);
  std::vector<int> storeys;
  // The upper bound is excluded, so a small house stays lower than its big one unless that has a
  // single storey; then it gets one too, without a draw.
  for (int owner : ownerOf) storeys.push_back(random_.Range(1, big[static_cast<std::size_t>(owner)].Level));
  std::vector<bool> roofs;
  // Cells, storeys and roofs are drawn in three separate passes; merging the loops would reorder
  // the draws and change the towns.
  for (std::size_t j = 0; j < storeys.size(); ++j) roofs.push_back(random_.Fraction() >= 0.5f);
  for (std::size_t j = 0; j < cells.size(); ++j) {
    House house;
    house.AreaSize = AreaSize::TwoSquares;
    house.CellPos = cells[j];
    house.TileQuaterName = cells[j].GetTileCellPosQuater();
    house.Coordinates = cells[j].GetWorldPos();
    house.HaveRoof = roofs[j];
    house.Level = storeys[j];
    plan.ListHouses.push_back(house);
  }
}

std::optional<TileCellPos> BuildPlanGenerator::GetRandomCellFromTileCenter() {
  // Rings 1 to 4 around {5, 5} reach indices 1 to 9, so row 0, column 0 and {5, 5} itself are
  // never picked here.
  return TileCellPosUtils::GetRandomFreePosNearStartPosition({5, 5}, usedTileCells_, random_, 1);
}

void BuildPlanGenerator::PlanMonument(CityBuildingPlan& plan) {
  const auto cell = GetRandomCellFromTileCenter();
  if (!cell) {
    Fail(plan);
    return;
  }
  Mark(usedTileCells_, *cell);
  plan.MonumentPos = *cell;
  plan.HaveMonument = true;
}

void BuildPlanGenerator::PlanRoads(CityBuildingPlan& plan, int cityLevel) {
  const int iterations = cityLevel < FREE_CELLS_AVAILABLE_SEARCH_ITERATIONS_NUMBER ? cityLevel
                                                                                  : FREE_CELLS_AVAILABLE_SEARCH_ITERATIONS_NUMBER;
  // Three cells per level up to level 12: 6 at level 2, 36 from level 12 on.
  const int n = NUMBER_OF_ROAD_CELLS_AT_ITERATION * iterations;
  for (int i = 0; i < n; ++i) {
    const auto cell = GetRandomCellFromTileCenter();
    if (!cell) {
      Fail(plan);
      return;
    }
    // Marked at once, unlike the small houses, so no two road cells coincide.
    Mark(usedTileCells_, *cell);
    plan.RoadTiles.push_back({cell->GetWorldPos(), *cell, AreaSize::TwoSquares});
  }
}

CityBuildingPlan PlanCity(CityRandom& random, int level, bool hasMonument, int smallHousesMultiplier, int bigHousesRooms) {
  BuildPlanGenerator planner(smallHousesMultiplier, bigHousesRooms, random);
  CityBuildingPlan plan;
  planner.PlanBigHouses(plan, level);
  planner.PlanSmallHouses(plan);
  // The monument takes its draw after all houses, so building one can move the roads but not the
  // houses.
  if (hasMonument) planner.PlanMonument(plan);
  planner.PlanRoads(plan, level);
  return plan;
}

}  // namespace Torvane::Quarn::Game::MapRender::CityRender
