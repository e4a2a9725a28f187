/*
 * Indexes a state's cities and buildings by map cell once, so that a tile lookup reads an array
 * instead of walking every player. Scopes form a stack per thread, and Over finds the innermost
 * one built on a given state. The tables point at the state's own shared pointers, so its cities,
 * buildings and their positions must not change while a scope is in use.
 */
#include "model/queries/TileLookupScope.h"

#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"

namespace Torvane::CommonsEntity::CoreGame {

namespace {
thread_local const TileLookupScope* innermostLookupScope = nullptr;
}  // namespace

TileLookupScope::TileLookupScope(const GameState& state) : state_(state), outer_(innermostLookupScope) {
  if (state.Map && state.Map->Width > 0 && state.Map->Height > 0) {
    width_ = state.Map->Width;
    height_ = state.Map->Height;
  }
  const std::size_t cells = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  buildingAt_.assign(cells, -1);
  cityAt_.assign(cells, -1);
  standingCityAt_.assign(cells, -1);
  for (const auto& [pid, player] : state.Players) {
    for (const auto& [cid, city] : player->Cities) {
      const auto cityIndex = static_cast<std::int32_t>(cities_.size());
      cities_.push_back(&city);
      if (const std::int64_t at = CellOf(city->Position); at >= 0) {
        // The first city met on a cell keeps it, in player order and then city order.
        if (cityAt_[static_cast<std::size_t>(at)] < 0) cityAt_[static_cast<std::size_t>(at)] = cityIndex;
        // Indexed apart, because a destroyed city met first may share its cell with a standing
        // one.
        if (!city->IsDestroy.Get() && standingCityAt_[static_cast<std::size_t>(at)] < 0) {
          standingCityAt_[static_cast<std::size_t>(at)] = cityIndex;
        }
      }
      for (const auto& [bid, building] : city->Buildings) {
        const std::int64_t at = CellOf(building->Position);
        if (at < 0 || buildingAt_[static_cast<std::size_t>(at)] >= 0) continue;
        buildingAt_[static_cast<std::size_t>(at)] = static_cast<std::int32_t>(buildings_.size());
        buildings_.push_back({&building, &player});
      }
    }
  }
  // Published last: if filling the tables throws, no destructor runs to take the scope off again.
  innermostLookupScope = this;
}

// Scopes must end in reverse order, on the thread that opened them, or the chain would hold a dead
// one.
TileLookupScope::~TileLookupScope() { innermostLookupScope = outer_; }

const TileLookupScope* TileLookupScope::Over(const GameState& state) {
  for (const TileLookupScope* scope = innermostLookupScope; scope != nullptr; scope = scope->outer_) {
    // Matched by address: a copy of the state, however equal, has no scope here.
    if (&scope->state_ == &state) return scope;
  }
  return nullptr;
}

std::int64_t TileLookupScope::CellOf(const Tile& tile) const {
  if (tile.X < 0 || tile.Y < 0 || tile.X >= width_ || tile.Y >= height_) return -1;
  // Cells run column by column: with height 10, tile (2,3) is cell 23.
  return static_cast<std::int64_t>(tile.X) * height_ + tile.Y;
}

bool TileLookupScope::FindBuilding(const Tile& tile, const std::shared_ptr<Building>*& building,
                                   const std::shared_ptr<Player>*& owner) const {
  const std::int64_t at = CellOf(tile);
  // False leaves the outputs untouched and means the index cannot answer; true with null means
  // nothing stands there.
  if (at < 0) return false;
  const std::int32_t found = buildingAt_[static_cast<std::size_t>(at)];
  building = found < 0 ? nullptr : buildings_[static_cast<std::size_t>(found)].building;
  owner = found < 0 ? nullptr : buildings_[static_cast<std::size_t>(found)].owner;
  return true;
}

bool TileLookupScope::FindCity(const Tile& tile, bool skipDestroyed, const std::shared_ptr<City>*& city) const {
  const std::int64_t at = CellOf(tile);
  if (at < 0) return false;
  const std::int32_t found = (skipDestroyed ? standingCityAt_ : cityAt_)[static_cast<std::size_t>(at)];
  city = found < 0 ? nullptr : cities_[static_cast<std::size_t>(found)];
  return true;
}

}  // namespace Torvane::CommonsEntity::CoreGame
