// A whole match state through the JSON form with type names, the packed object-graph form and
// deep copies: nothing lost, shared references kept shared, copies independent of the source.
#include <gtest/gtest.h>

#include "state_samples.h"

using namespace StateSamples;

// The comparison of whole texts catches anything changed by reading, but not a member that is
// never written, since it would be missing from both texts. The checks of single values after it
// cover that gap.
TEST(StateRoundTrip, JsonWithTypeNames) {
  auto state = SmallState();
  const std::string text = Json(state);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test: the
  // type name has to be the first member.
  EXPECT_EQ(text.rfind("{\"$type\":\"Torvane.CommonsEntity.CoreGame.ServerGameState, Torvane.CommonsEntity\"", 0), 0u)
      << text.substr(0, 120);
  auto back = JsonSerialization::Deserialization<GameState>(text);
  // The caller asks for a GameState, yet the object must be a ServerGameState, because the type
  // name in the text decides which class is created.
  ASSERT_NE(std::dynamic_pointer_cast<ServerGameState>(back), nullptr);
  EXPECT_EQ(Json(std::static_pointer_cast<ServerGameState>(back)), text);
  const auto& anna = back->Players.At(PlayerId("A1"));
  EXPECT_EQ(anna->Coins.GetValue(), 15);
  EXPECT_TRUE(anna->OwnedTerritory.Contains(Tile(0, 1)));
  auto capital = PlayersCitiesManagment::GetCapitalCity(*anna);
  ASSERT_FALSE(CityExtension::IsNull(capital));
  // Owner is a plain pointer back to the city. Reading has to aim it at the newly created city, or
  // it would be null or point elsewhere.
  EXPECT_EQ(capital->UnReceivedRewardOnLevels.Owner, capital.get());
  EXPECT_EQ(back->Map->MapCells.Get(Tile(1, 1))->TerrainTypeCell, Map::TerrainTypeEnum::Grassland);
  EXPECT_EQ(back->Map->PathTilesDetails.At(Tile(1, 1)).At(Tile(3, 2)).size(), 2u);
}

TEST(StateRoundTrip, PackedFormAndCopyKeepSharedReferences) {
  auto state = SmallState();
  const std::string text = Json(state);
  // Form 0 goes through the packed bytes and form 1 through GetCopy; both must pass the same
  // checks, and the form number in a failure message tells them apart.
  for (int form = 0; form < 2; ++form) {
    std::shared_ptr<GameState> back;
    if (form == 0) {
      back = BinarySerialization::Deserialization<GameState>(BinarySerialization::Serialization(state, true), true);
    } else {
      back = BinarySerialization::GetCopy(std::static_pointer_cast<GameState>(state));
    }
    auto server = std::dynamic_pointer_cast<ServerGameState>(back);
    ASSERT_NE(server, nullptr) << form;
    EXPECT_EQ(Json(server), text) << form;
    const auto& bert = back->Players.At(PlayerId("B2"));
    ASSERT_EQ(bert->Units.Count(), 2);
    auto it = bert->Units.begin();
    auto first = it->second;
    ++it;
    auto second = it->second;
    EXPECT_EQ(first->Attribute, second->Attribute) << form;  // still one record
    // The record shared by the two units must be a new one. Sharing it with the source would
    // satisfy the check above and still tie the copy to the original.
    EXPECT_NE(first->Attribute, state->Players.At(PlayerId("B2"))->Units.begin()->second->Attribute);
    EXPECT_NE(back->Players.At(PlayerId("A1")), state->Players.At(PlayerId("A1")));
    auto capital = PlayersCitiesManagment::GetCapitalCity(*bert);
    EXPECT_EQ(capital->UnReceivedRewardOnLevels.Owner, capital.get()) << form;
  }
  // The copy is independent: changing it leaves the source alone.
  auto copy = BinarySerialization::GetCopy(std::static_pointer_cast<GameState>(state));
  copy->Players.At(PlayerId("A1"))->OwnedTerritory.Add(Tile(3, 3));
  EXPECT_FALSE(state->Players.At(PlayerId("A1"))->OwnedTerritory.Contains(Tile(3, 3)));
}
