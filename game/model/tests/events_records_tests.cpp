// Stored match logs, AI notes and scripted start data.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data_keepers/serialize/JsonSerialization.h"
#include "model/logs/AiLogs.h"
#include "model/start_data/InitialGameStateData.h"
#include "model/state/player/Player.h"

using namespace Torvane::CommonsEntity;
using CoreGame::PlayerId;
using CoreGame::Tile;
using Torvane::Utils::Serializable::JsonSerialization;

// The list is created on the first request for a player and handed out again on later ones.
// Players are told apart by their Id, the only field set here.
TEST(EventsAiLogs, OneListPerPlayerKeptAcrossCalls) {
  AiLogsEntities::AiLogs logs;
  CoreGame::Player bot;
  bot.Id = PlayerId("B07");
  CoreGame::Player other;
  other.Id = PlayerId("B08");
  const auto list = logs.GetLogForPlayer(bot);
  list->push_back(std::make_shared<AiLogsEntities::AiLog>("capturing ruin...", 12));
  logs.GetLogForPlayer(other);  // a second entry may move the table's slots
  const auto again = logs.GetLogForPlayer(bot);
  // Compares the pointers, not the contents. A caller may keep the list and go on adding notes,
  // even after entries for other players were made.
  EXPECT_EQ(again, list);
  ASSERT_EQ(again->size(), 1u);
  // One entry for each of the two players; asking for B07 a second time must not add a third.
  EXPECT_EQ(logs.aiLogs.size(), 2u);

  const auto& note = *again->front();
  EXPECT_EQ(note.Message, "capturing ruin...");
  EXPECT_FALSE(note.Source.has_value());
  EXPECT_EQ(note.Coins, 12);
  EXPECT_EQ(note.DateTime.Kind(), Common::DateTimeKind::Local);
  // With three arguments the source comes first and the message second; the shorter form above
  // leaves Source unset.
  const AiLogsEntities::AiLog sourced("unit 4", "attack", 3);
  EXPECT_EQ(sourced.Source, "unit 4");
  EXPECT_EQ(sourced.Message, "attack");
}

TEST(EventsStartData, LevelFileReadsWithDefaultsForMissingKeys) {
  const std::string level = R"({
    "PlayerData": {"Cities": [{"X": 2, "Y": 3}]},
    "BotsData": [
      {"Cities": [{"X": 9, "Y": 9}], "Tribe": 2, "StartCoins": 15,
       "Units": [{"TypeUnit": 4, "Position": {"X": 8, "Y": 9}, "Level": 2}]}
    ]
  })";
  const auto data = JsonSerialization::Deserialization<ChallengeBattle::InitialGameStateData>(level);
  // Missing keys do not all end the same way: Map stays null, the collections become empty, and
  // Champion falls back to None.
  EXPECT_EQ(data.Map, nullptr);
  ASSERT_NE(data.PlayerData, nullptr);
  ASSERT_EQ(data.PlayerData->Cities.size(), 1u);
  EXPECT_EQ(data.PlayerData->Cities[0], Tile(2, 3));
  EXPECT_TRUE(data.PlayerData->PlayerPreDefinedBehaviourCollection.empty());
  ASSERT_EQ(data.BotsData.size(), 1u);
  const auto& bot = *data.BotsData[0];
  EXPECT_EQ(bot.Name, "");  // a bot without a name
  EXPECT_EQ(static_cast<int>(bot.Tribe), 2);
  EXPECT_EQ(bot.Champion, CoreGame::CoreGameEnums::UnitTypeEnum::None);
  EXPECT_EQ(bot.StartCoins, 15);
  ASSERT_EQ(bot.Units.size(), 1u);
  EXPECT_EQ(bot.Units[0]->Level, 2);
  EXPECT_EQ(bot.Units[0]->Position, Tile(8, 9));
  EXPECT_TRUE(bot.Units[0]->Actions.empty());

  // A level without bots reads into an empty list.
  const auto none = JsonSerialization::Deserialization<ChallengeBattle::InitialGameStateData>(R"({"Map": null})");
  EXPECT_TRUE(none.BotsData.empty());
  // The text has no PlayerData key, yet the object is there, so callers can read its members
  // without a null check.
  EXPECT_NE(none.PlayerData, nullptr);
}
