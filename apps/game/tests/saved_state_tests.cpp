// The developers' saved-state test: who plays a stored state, and what becomes of the other seats.
#include <gtest/gtest.h>

#include <string>

#include "game/SavedStateTest.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/testing/TestStateBuilder.h"

namespace {

namespace CoreGame = Torvane::CommonsEntity::CoreGame;
using CoreGame::TypePlayerEnum;
using Torvane::Apps::Game::TestSavedGameState;

char Letter(TypePlayerEnum type) { return type == TypePlayerEnum::User ? 'U' : type == TypePlayerEnum::Bot ? 'B' : 'C'; }

TEST(SavedStateTest, TheFirstHumanPlaysAndTheLaterHumansBecomeBots) {
  struct Case {
    const char* seats;  // U human, B bot, C city bot, in the state's order
    int chosen;         // the seat of the client, -1 for the empty id
    const char* after;
  };
  const Case cases[] = {
      {"UUU", 0, "UBB"},
      {"BUCU", 1, "BUCB"},
      {"CBB", -1, "CBB"},
      {"", -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seats);
    Torvane::CommonsEntity::Testing::TestStateBuilder b(4, 4);
    const std::string seats = c.seats;
    for (std::size_t i = 0; i < seats.size(); ++i) {
      const auto type = seats[i] == 'U' ? TypePlayerEnum::User : seats[i] == 'B' ? TypePlayerEnum::Bot : TypePlayerEnum::CityBot;
      b.AddPlayer(CoreGame::PlayerId("0000000" + std::to_string(i)), type);
    }
    const CoreGame::PlayerId chosen = TestSavedGameState::PreparePlayers(b.State());
    EXPECT_EQ(chosen, c.chosen < 0 ? CoreGame::PlayerId::Empty() : CoreGame::PlayerId("0000000" + std::to_string(c.chosen)));
    std::string after;
    for (const auto& [id, player] : b.State().Players) after += Letter(player->TypePlayer);
    EXPECT_EQ(after, c.after);
  }
}

}  // namespace
