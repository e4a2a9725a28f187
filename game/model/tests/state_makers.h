#pragma once
// Small players, cities and units for the tests of the state's record helpers; made in one
// source, so the tests that use them do not each instantiate the records' construction.
#include <memory>
#include <string>

#include "model/state/PlayerId.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
class Player;
class Unit;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace StateMakers {

using Torvane::CommonsEntity::CoreGame::PlayerId;
using Torvane::CommonsEntity::CoreGame::Tile;

// A unit of `owner` at `at` with a fresh id and default attributes.
std::shared_ptr<Torvane::CommonsEntity::CoreGame::Unit> MakeUnit(const PlayerId& owner, const Tile& at);
// A city at `at` with a fresh id.
std::shared_ptr<Torvane::CommonsEntity::CoreGame::City> MakeCity(const Tile& at);
// A player with start data.
std::shared_ptr<Torvane::CommonsEntity::CoreGame::Player> MakePlayer(const std::string& id, const std::string& name);

}  // namespace StateMakers
