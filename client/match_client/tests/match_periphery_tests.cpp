// The match's sounds, the raid's pillage notices and the emoji requests.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "PlaybackFixture.h"
#include "match_client/AudioController.h"
#include "match_client/CityPillageController.h"
#include "match_client/CoreEmojiUnits.h"
#include "match_client/Selection.h"
#include "model/enums/ResourceGatheringTypeEnum.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/city/DestroyedCityInfo.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/player/Player.h"

namespace MatchClientTests {
namespace {

using namespace Torvane::CommonsEntity::CoreGame;
using Torvane::Core::Audio::SoundType;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitGroupEnum;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using Torvane::CommonsEntity::CoreGame::Enums::GameTypeEnum;
using Torvane::CommonsEntity::Map::ResourceTypeEnum;
using Torvane::CommonsEntity::Map::TerrainTypeEnum;
using Gathering = Torvane::CommonsEntity::CoreGame::CoreGameEnums::ResourceGatheringTypeEnum;

// A running match with one unit for each way a sound is chosen: by group (ship, champion), by path
// (water or land) and by owner (the enemy). The units are kept as members so that a table row can
// name one before its match exists.
struct SoundMatch : PlaybackMatch {
  std::shared_ptr<Unit> ship, champion, walker, enemy;
  SoundMatch() {
    // The group and the path are set separately because different sounds hang on them: creating
    // this unit gives BoatBuilt, moving it gives UnitWaterMove.
    b.UnitKind(UnitTypeEnum::Boat, {.Group = UnitGroupEnum::Ships, .Path = UnitPathTypeEnum::Water});
    b.UnitKind(UnitTypeEnum::Guard, {.Group = UnitGroupEnum::Champions});
    // The strip of water along row 0 holds the ship at (1, 0) and the water tile (4, 0) that a
    // case picks; (4, 4) lies outside it and counts as land.
    b.Terrain({0, 0}, {9, 0}, TerrainTypeEnum::ShallowWater);
    b.Resource({5, 5}, ResourceTypeEnum::Fruits);
    ship = Mine(UnitTypeEnum::Boat, {1, 0});
    champion = Mine(UnitTypeEnum::Guard, {2, 2});
    walker = Mine(UnitTypeEnum::Warrior, {3, 3});
    enemy = Theirs(UnitTypeEnum::Warrior, {7, 7});
    Start();
    // Sounds played while the match started are dropped, so a test sees only what its own events
    // caused.
    services.Sounds.Played.clear();
  }
  // Hands over the sounds played since the last call and leaves the list empty, so each check
  // covers only the events fired after the one before it.
  std::vector<SoundType> Take() { return std::exchange(services.Sounds.Played, {}); }
};

// Table-driven: each row fires one event at a match and lists the exact sounds expected in order,
// an empty list meaning silence.
TEST(MatchSounds, EachEventOfTheMatchPlaysItsSoundOrNone) {
  using S = std::vector<SoundType>;
  struct Case {
    const char* Name;
    std::function<void(SoundMatch&)> Fire;
    S Played;
  };
  // Takes a pointer to a member, not a unit, because each case builds its own match; the unit is
  // looked up in that match when the event is fired.
  const auto unitEvent = [](UnitsEventType t, std::shared_ptr<Unit> SoundMatch::*unit) {
    return [t, unit](SoundMatch& m) { m.play.UnitEvents.Fire(t, m.*unit); };
  };
  const auto mapEvent = [](MapEventType t, std::any a) { return [t, a](SoundMatch& m) { m.play.MapEvents.Fire(t, a); }; };
  // Builds an event for a new building of the local player or the rival. The std::any must hold
  // exactly a shared pointer to Building, since any_cast does not convert between types.
  const auto building = [](BuildingTypeEnum type, bool mine) {
    return [type, mine](SoundMatch& m) {
      auto b = std::make_shared<Building>();
      b->TypeBuilding = type;
      b->PlayerId = mine ? LocalPlayer() : RivalPlayer();
      m.play.MapEvents.Fire(MapEventType::CreateBuilding, std::any(b));
    };
  };
  // Fruits on (5, 5) appear in two rows: picked through the map event they are silent, and
  // selected through the selection event they give Forage.
  const std::vector<Case> cases = {
      {"a common unit created", unitEvent(UnitsEventType::CreateUnit, &SoundMatch::walker), {}},
      {"a champion created", unitEvent(UnitsEventType::CreateUnit, &SoundMatch::champion), {SoundType::ChampionRising}},
      {"a ship created", unitEvent(UnitsEventType::CreateUnit, &SoundMatch::ship), {SoundType::BoatBuilt}},
      {"a ship leaves its tile", unitEvent(UnitsEventType::UnitLeaveTile, &SoundMatch::ship), {SoundType::UnitWaterMove}},
      {"a land unit leaves its tile", unitEvent(UnitsEventType::UnitLeaveTile, &SoundMatch::walker), {SoundType::UnitWalk}},
      {"an enemy leaves its tile", unitEvent(UnitsEventType::UnitLeaveTile, &SoundMatch::enemy), {}},
      {"a unit destroyed", unitEvent(UnitsEventType::DestroyUnit, &SoundMatch::walker), {SoundType::UnitDeath01}},
      {"a shot", unitEvent(UnitsEventType::RangeAttack, &SoundMatch::walker), {SoundType::GapAttack02}},
      {"a safe hit", unitEvent(UnitsEventType::ReceiveSafeDamage, &SoundMatch::walker), {SoundType::GapHit01}},
      {"a port built", building(BuildingTypeEnum::Port, true), {SoundType::PortBuilt}},
      {"a temple built", building(BuildingTypeEnum::EarthTemple, true), {SoundType::TempleBuilt}},
      {"a farm built", building(BuildingTypeEnum::Farm, true), {SoundType::BuildingBuilt}},
      {"another player's farm built", building(BuildingTypeEnum::Farm, false), {}},
      {"a city levels up", mapEvent(MapEventType::ChangedCityLevel, std::any()), {SoundType::LevelUpCity}},
      {"fruits picked on the map", mapEvent(MapEventType::SelectTile, std::any(Tile(5, 5))), {}},
      {"water picked", mapEvent(MapEventType::SelectTile, std::any(Tile(4, 0))), {SoundType::SelectWater}},
      {"land picked", mapEvent(MapEventType::SelectTile, std::any(Tile(4, 4))), {SoundType::TilePick}},
      {"no tile picked", mapEvent(MapEventType::SelectTile, std::any(Tile::None)), {}},
      {"fruit harvested", mapEvent(MapEventType::ResourceGathering, std::any(Gathering::HarvestFruit)), {SoundType::Forage}},
      {"a forest chopped", mapEvent(MapEventType::ResourceGathering, std::any(Gathering::ChopForest)), {SoundType::DevelopTileSelect}},
      {"whales harvested", mapEvent(MapEventType::ResourceGathering, std::any(Gathering::HarvestWhales)), {}},
      {"a great tree chopped", mapEvent(MapEventType::ResourceGathering, std::any(Gathering::ChopGreatTree)), {}},
      {"fruits selected", [](SoundMatch& m) { m.Selection().SelectionEvents.Fire(SelectionEventType::TileSelected, std::any(Tile(5, 5))); },
       {SoundType::Forage}},
      {"a single-player win", [](SoundMatch& m) { m.play.MetaGameEvents.Fire(MetaGameEventType::WinSingleGame); }, {SoundType::Victory01}},
      {"a journey win", [](SoundMatch& m) { m.play.MetaGameEvents.Fire(MetaGameEventType::WinJourneyGame); }, {}},
      {"a defeat", [](SoundMatch& m) { m.play.MetaGameEvents.Fire(MetaGameEventType::DefeatGame); }, {SoundType::Defeat01}},
      {"inspiration", [](SoundMatch& m) { m.play.ActionPhaseEvent.Fire(ActionPhaseEventType::InspirationAvaliable); },
       {SoundType::ShamanAttackFired}},
      {"taxes", [](SoundMatch& m) { m.play.RailsUserActionsEvent.Fire(RailsUserActions::FetchTaxes, std::any()); }, {SoundType::CityTax}},
      {"the timer runs out", [](SoundMatch& m) { m.play.AudioController->PlayTimerTickingOutSound(); }, {SoundType::NegativeNotif01}},
  };
  // A fresh match per case keeps sounds that play once a turn, and any other state, from leaking
  // into the next row.
  for (const Case& c : cases) {
    SoundMatch m;
    c.Fire(m);
    EXPECT_EQ(m.Take(), c.Played) << c.Name;
  }
  // A payload of the wrong type is not swallowed: the failed cast leaves the handler and reaches
  // whoever fired the event.
  SoundMatch m;
  EXPECT_THROW(m.play.MapEvents.Fire(MapEventType::CreateBuilding, std::any(5)), std::bad_any_cast);
}

TEST(MatchSounds, CapturesAndLossesSoundOnceUntilTheTurnIsFinishedAgain) {
  SoundMatch m;
  // The second pass repeats both events and must add nothing, so two sounds come out of four
  // events.
  for (int i = 0; i < 2; ++i) {
    m.play.MapEvents.Fire(MapEventType::PlayerCaptureCity, std::any());
    m.play.MapEvents.Fire(MapEventType::PlayerLostCity, std::any());
  }
  EXPECT_EQ(m.Take(), (std::vector<SoundType>{SoundType::CityCaptured, SoundType::CityLost}));
  // Finishing the turn arms the capture sound again.
  m.play.PhaseController->FinishedTurn.Set(true);
  m.play.MapEvents.Fire(MapEventType::PlayerCaptureCity, std::any());
  EXPECT_EQ(m.Take(), std::vector<SoundType>{SoundType::CityCaptured});
}

TEST(MatchSounds, SelectingACitySoundsOnceEvenAfterAQuitAndANewMatch) {
  SoundMatch m;
  auto city = m.b.AddCity(*m.me, {4, 4});
  // Counts only the city selection sound, so other sounds caused by the same selection do not
  // disturb the result.
  const auto selectCity = [&](std::shared_ptr<City> c) {
    m.Selection().SelectedCity.Set(std::move(c));
    const auto played = m.Take();
    return std::count(played.begin(), played.end(), SoundType::SelectCity);
  };
  EXPECT_EQ(selectCity(city), 1);
  EXPECT_EQ(selectCity(City::None()), 0);
  m.play.QuitGame();
  m.Start();
  // Empties the list of whatever the second start played before the selection is counted.
  m.Take();
  EXPECT_EQ(selectCity(city), 1);  // one listener, not two
  // The total after a quit and a second start; listeners left over from the first match would
  // raise it. Adding or removing a subscription in the audio controller means changing this
  // number.
  EXPECT_EQ(m.play.AudioController->Subscribed(), 8);
}

struct RaidMatch : PlaybackMatch {
  explicit RaidMatch(GameTypeEnum type = GameTypeEnum::AttackLand) {
    // The type has to be in the state before the start, because it decides whether the pillage
    // controller subscribes at all.
    b.State().GameInfo->TypeGame = type;
    Start();
  }
  // Returns the player's own observable list by reference, so adding or removing an id here is
  // what drives the notices.
  Common::DataKeepers::ObsList<::Common::Guid>& Pending() { return me->DestroyedCityInfo->RewardPerDestroyCity; }
  int Notices() const {
    int n = 0;
    for (const auto& note : play.Notifications) n += note->Type == CorePlayNotificationType::CityPillaged;
    return n;
  }
};

TEST(PillageNotices, ARaidKeepsOneNoticePerPillagedCityUntilItsRewardIsTaken) {
  RaidMatch m;
  const auto a = ::Common::Guid::NewGuid(), b = ::Common::Guid::NewGuid();
  m.Pending().Add(a);
  m.Pending().Add(b);
  m.Pending().Add(a);  // the same city again: still one notice
  EXPECT_EQ(m.Notices(), 2);
  // The second removal finds no such id and must leave the notice of the other city alone.
  m.Pending().Remove(b);
  m.Pending().Remove(b);
  ASSERT_EQ(m.Notices(), 1);
  // Acting on the notice opens the popup but does not remove it, so the second click still finds
  // it at index 0.
  for (int i = 0; i < 2; ++i) m.play.Notifications[0]->DoAction();
  ASSERT_EQ(m.services.Views.CountShown(ViewType::Popup_PillageBonusPopup), 2);
  const auto& shown = m.services.Views.ShownViews.back();
  // The popup's model is the id of the pillaged city, here the one left after the other was
  // removed. The static cast checks no type, so it must match what the controller passes.
  EXPECT_EQ(*std::static_pointer_cast<::Common::Guid>(shown.Model), a);
  EXPECT_EQ(shown.Layer, Torvane::Core::View::ViewLayer::Popups);
  m.Pending().Clear();
  EXPECT_EQ(m.Notices(), 0);
}

TEST(PillageNotices, OnlyARaidListensAndNoNoticeSurvivesIntoTheNextMatch) {
  RaidMatch plain(GameTypeEnum::Singleplayer);
  plain.Pending().Add(::Common::Guid::NewGuid());
  EXPECT_EQ(plain.Notices(), 0);
  EXPECT_EQ(plain.play.CityPillageController->Subscribed(), 0);

  RaidMatch m;
  const auto city = ::Common::Guid::NewGuid();
  m.Pending().Add(city);
  m.play.QuitGame();
  EXPECT_TRUE(m.play.CityPillageController->Notices().empty());
  // The list is emptied while no match is running. Had the controller kept the id across the quit,
  // the add below would count as a repeat and give no notice.
  m.Pending().Clear();
  m.Start();
  m.Pending().Add(city);  // the same id pillaged again in a later raid
  EXPECT_EQ(m.Notices(), 1);
}

TEST(EmojiRequests, MatchEventsBecomeRequestsForTheRightUnit) {
  PlaybackMatch m;
  auto mine = m.Mine(UnitTypeEnum::Warrior, {5, 5});
  // Both units stand on (5, 5), as two sides of a melee do, so who is left there depends on health
  // alone.
  auto theirs = m.Theirs(UnitTypeEnum::Warrior, {5, 5});
  auto alone = m.Theirs(UnitTypeEnum::Warrior, {2, 2});
  auto city = m.b.AddCity(*m.rival, {8, 8});
  m.Start();
  // Requests are compared by unit address, which stays valid because the shared pointers above
  // keep the units alive.
  std::vector<std::pair<Unit*, EmojiTriggerEnum>> requests;
  m.play.EmojiActionDataEvent.AddListener(
      [&](const std::shared_ptr<EmojiActionData>& r) { requests.emplace_back(r->Unit.get(), r->Trigger); });
  const auto take = [&] { return std::exchange(requests, {}); };
  using R = std::vector<std::pair<Unit*, EmojiTriggerEnum>>;

  m.play.UnitEvents.Fire(UnitsEventType::CreateUnit, theirs);  // another player's too
  m.play.UnitEvents.Fire(UnitsEventType::KillUnitInGap, mine);
  // Leaving a tile asks for no emoji, so three events give two requests.
  m.play.UnitEvents.Fire(UnitsEventType::UnitLeaveTile, mine);
  EXPECT_EQ(take(), (R{{theirs.get(), EmojiTriggerEnum::DeployUnit}, {mine.get(), EmojiTriggerEnum::KillInGap}}));

  m.play.MapEvents.Fire(MapEventType::FinishMeleeBattle, std::any(Tile(5, 5)));  // two alive
  EXPECT_TRUE(take().empty());
  // Health 0 counts as dead even though the unit is still in the match, which leaves one survivor
  // on the tile to make the request.
  theirs->RealAttribute->Health = 0;
  m.play.MapEvents.Fire(MapEventType::FinishMeleeBattle, std::any(Tile(5, 5)));
  EXPECT_EQ(take(), (R{{mine.get(), EmojiTriggerEnum::StandingLastUnitAfterMelee}}));
  mine->RealAttribute->Health = 0;
  m.play.MapEvents.Fire(MapEventType::FinishMeleeBattle, std::any(Tile(5, 5)));  // none alive
  EXPECT_TRUE(take().empty());

  m.play.MapEvents.Fire(MapEventType::FinishedCaptureCity, std::any(city));  // nobody on the city
  EXPECT_TRUE(take().empty());
  // The capturing unit is found by its position when the event fires: the same event that gave
  // nothing above now names the unit moved onto the city's tile.
  alone->Position = Tile(8, 8);
  m.play.MapEvents.Fire(MapEventType::FinishedCaptureCity, std::any(city));
  EXPECT_EQ(take(), (R{{alone.get(), EmojiTriggerEnum::CaptureCity}}));
}

// The first entry has the right trigger but is disabled, so the search goes on to the third, which
// relies on entries being enabled by default. The result points into the caller's vector and is
// valid only as long as its elements stay in place.
TEST(EmojiRequests, TheHudPicksTheFirstEnabledEntryOfTheTrigger) {
  std::vector<EmojiTriggerData> entries(3);
  entries[0].TypeTrigger = EmojiTriggerEnum::KillInGap;
  entries[0].IsEnable = false;
  entries[1].TypeTrigger = EmojiTriggerEnum::DeployUnit;
  entries[2].TypeTrigger = EmojiTriggerEnum::KillInGap;
  EXPECT_EQ(EmojiTriggerData::Pick(entries, EmojiTriggerEnum::KillInGap), &entries[2]);
  // A trigger with no entry gives null, which a caller has to check for.
  EXPECT_EQ(EmojiTriggerData::Pick(entries, EmojiTriggerEnum::CaptureRuin), nullptr);
}

}  // namespace
}  // namespace MatchClientTests
