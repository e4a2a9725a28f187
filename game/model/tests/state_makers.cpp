/*
 * Makes small state records for tests, each call returning a new object with only a few fields
 * set.
 */
#include "state_makers.h"

#include "model/state/city/City.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"

namespace StateMakers {

using namespace Torvane::CommonsEntity::CoreGame;
using Common::Guid;

std::shared_ptr<Unit> MakeUnit(const PlayerId& owner, const Tile& at) {
  auto u = std::make_shared<Unit>();
  u->Id = Guid::NewGuid();
  u->PlayerId = owner;
  u->Position = at;
  // A plain Unit has no live attributes; they are added here so that a test can write to
  // RealAttribute straight away.
  u->RealAttribute = std::make_shared<UnitAttribute>();
  return u;
}

std::shared_ptr<City> MakeCity(const Tile& at) {
  auto c = std::make_shared<City>(at);
  c->SetId(Guid::NewGuid());
  return c;
}

std::shared_ptr<Player> MakePlayer(const std::string& id, const std::string& name) {
  auto p = std::make_shared<Player>();
  // The text is kept as the id and also read as a hex number, as PlayerId does for any text.
  p->Id = PlayerId(id);
  p->PlayerName = name;
  p->PlayerStartData = std::make_shared<PlayerStartBattleData>();
  return p;
}

}  // namespace StateMakers
