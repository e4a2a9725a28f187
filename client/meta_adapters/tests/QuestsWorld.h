/*
 * Puts together a two-player single-player match by hand and wires a quests adapter to it, so that
 * a test can fire map, unit and meta events at it. The constructor fills the game state, gives it
 * to the play object and then points the adapter at the members beside it. Tests add quest records
 * through the adapter, make units, buildings and end-of-game lines with the helpers, and send them
 * through the event channels. What passes over the meta channel is kept in order, so a test can
 * count the events of one type.
 */
#pragma once
// The quests' tests' world: a match in the client's model, a user and an enemy, the meta game's
// channel and the quests adapter over them, and a quest record of one kind.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AdapterStore.h"
#include "MatchFakes.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "meta_adapters/QuestsAdapter.h"
#include "meta_wire/ProgressRecords.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/end_game/PlayerEndGame.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"

namespace Torvane::Core::Adapters::QuestTests {

namespace CG = CommonsEntity::CoreGame;
namespace Q = CommonsEntity::GameQuests;
namespace Wire = CommonsEntity::NetworkCommunication::ServerClientDataEntities;
using CG::PlayerId;
using Kind = Q::TypeGameQuestEnum;
using Adapters::MetaGameEventType;
using MatchClient::MapEventType;
using MatchClient::UnitsEventType;
using Unit = CG::CoreGameEnums::UnitTypeEnum;
using BuildingType = CG::CoreGameEnums::BuildingTypeEnum;
using Gathering = CG::CoreGameEnums::ResourceGatheringTypeEnum;
using Terraforming = CG::CoreGameEnums::TerraformingTypeEnum;
using Difficulty = CG::CoreGameEnums::SingleGameDifficultyEnum;
using Status = CG::Enums::ResultGameActionTypeEnum;
using GameType = CG::Enums::GameTypeEnum;
using Tribe = CG::TribesEnum;
using Tutorial = CommonsEntity::MetaGame::Tutorial::TutorialType;

inline std::shared_ptr<Q::GameQuestParameters> QuestRecord(Kind kind, std::int32_t target = 1) {
  auto quest = std::make_shared<Q::GameQuestParameters>();
  // A fresh id for each record keeps two quests of the same kind and target apart.
  quest->IdQuest = Common::Guid::NewGuid();
  quest->TypeGameQuest = kind;
  quest->TargetValue = target;
  // One day: the arguments are days, hours, minutes and seconds.
  quest->Duration = Common::TimeSpan(1, 0, 0, 0);
  return quest;
}

// A match in the client's model (never started: the test sets Playing), a user and an enemy,
// the meta game's channel, and the quests adapter over them without a server.
struct QuestsWorld {
  // Member order matters here. The services come first because the play object is built from their
  // wiring, and the adapter comes after the objects it points to, so it is destroyed before them.
  MatchClientTests::Services services;
  MatchClient::CorePlay play{services.Wiring()};
  Adapters::MetaGameEvents meta;
  Common::DataKeepers::Holder<int> loginDays{1};
  std::shared_ptr<CG::Player> user = std::make_shared<CG::Player>();
  std::shared_ptr<CG::Player> enemy = std::make_shared<CG::Player>();
  std::shared_ptr<CG::City> city = std::make_shared<CG::City>();
  std::vector<std::pair<MetaGameEventType, std::any>> metaFired;
  QuestsAdapter adapter;

  QuestsWorld() {
    auto state = std::make_shared<CG::GameState>();
    state->GameInfo = std::make_shared<CG::GameInfoEntity>();
    state->GameInfo->TypeGame = GameType::Singleplayer;
    state->GameInfo->MaxPlayers = 2;
    state->GameInfo->SingleGameDifficulty = Difficulty::Easy;
    user->Id = PlayerId("AB12");
    user->Tribe = Tribe::Europeans;
    enemy->Id = PlayerId("CD34");
    state->Players.Add(user->Id, user);
    state->Players.Add(enemy->Id, enemy);
    city->SetId(Common::Guid::NewGuid());
    city->PlayerId = user->Id;
    city->Level.Set(1);
    user->Cities.Add(city->Id(), city);
    play.GameState = state;
    play.PlayerId = user->Id;
    // This listener captures the world's address and the adapter is given addresses of members, so
    // a world has to stay where it was built and must not be copied.
    meta.AddListener([this](const MetaGameEventType& type, const std::any& payload) { metaFired.emplace_back(type, payload); });
    adapter.corePlay = &play;
    adapter.metaGameEvents = &meta;
    adapter.loginDaysInRow = &loginDays;
    adapter.toast = &services.Toasts;
  }
  // A quest of the kind made through the adapter (started at once), counting from the next start
  // of play.
  std::shared_ptr<QuestsAdapter::Quest> Add(const std::shared_ptr<Q::GameQuestParameters>& record) {
    // The adapter takes the whole list of quests, not one more, so the records it already holds
    // are passed again ahead of the new one: with A held and B added, it gets A, B.
    QuestsAdapter::QuestList list;
    for (const auto& quest : adapter.Quests) list.push_back(quest->Params);
    list.push_back(record);
    adapter.UpdateQuest(list);
    // The match is by record pointer, not by id or kind, so the caller gets the quest made for
    // this very record, or null if the adapter holds none.
    for (const auto& quest : adapter.Quests)
      if (quest->Params == record) return quest;
    return nullptr;
  }
  std::shared_ptr<CG::Building> BuildingOf(const PlayerId& owner, BuildingType type) const {
    auto building = std::make_shared<CG::Building>();
    building->PlayerId = owner;
    building->TypeBuilding = type;
    return building;
  }
  std::shared_ptr<CG::Unit> UnitOf(const PlayerId& owner, Unit type) const {
    auto unit = std::make_shared<CG::Unit>();
    unit->Id = Common::Guid::NewGuid();
    unit->PlayerId = owner;
    unit->UnitType = type;
    unit->Attribute = std::make_shared<CG::UnitAttribute>();
    // The type stands both on the unit and in its attribute, and the two have to agree whichever
    // one is read.
    unit->Attribute->UnitType = type;
    return unit;
  }
  // An enemy unit that the user killed (its kill is in the user's statistics).
  std::shared_ptr<CG::Unit> KilledByUser(Unit type) const {
    auto unit = UnitOf(enemy->Id, type);
    auto kill = std::make_shared<CG::KilledUnitStatistic>();
    kill->IdUnit = unit->Id;
    // The entry names the dead unit's owner; the killer is told by whose statistics the entry is
    // stored in. The shared unit id is what ties the entry to the returned unit.
    kill->IdPlayer = enemy->Id;
    kill->TypeUnit = type;
    user->StatisticsManager->KilledUnits.push_back(kill);
    return unit;
  }
  std::any EndLine(const PlayerId& id, Status status) const {
    auto line = std::make_shared<CG::EndGame::PlayerEndGame>();
    line->Id = id;
    line->Status = status;
    // The payload holds a shared pointer to a non-const PlayerEndGame, and a listener's any_cast
    // must name exactly that type.
    return std::any(line);
  }
  void Map(MapEventType type, std::any payload) { play.MapEvents.Fire(type, payload); }
  void Units(UnitsEventType type, std::shared_ptr<CG::Unit> unit) { play.UnitEvents.Fire(type, unit); }
  void Meta(MetaGameEventType type, std::any payload) { meta.Fire(type, payload); }
  int Fired(MetaGameEventType type) const {
    int n = 0;
    // The comparison adds 1 or 0. Events the test itself sent through Meta are counted as well.
    for (const auto& [t, payload] : metaFired) n += t == type;
    return n;
  }
};


}  // namespace Torvane::Core::Adapters::QuestTests
