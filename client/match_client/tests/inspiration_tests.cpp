/*
 * Plays scripted matches with inspiration switched on or off in the settings and checks when the
 * offer appears and goes. The fixture records every action phase event while the tests change the
 * coins, the round's use, the phase or the inspiration value itself, and they then compare the
 * record and the notifications left in the match. The constructor has already started the match
 * and emptied the record when a test body begins.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MatchFixture.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "match_client/InspirationController.h"
#include "model/enums/GameTypeEnum.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerRoundData.h"
#include "model/state/player/PlayerStartBattleData.h"

namespace MatchClientTests {
namespace {

using Torvane::CommonsEntity::CoreGame::Enums::GameTypeEnum;

struct Inspiration : ScriptedMatch {
  std::vector<ActionPhaseEventType> events;
  explicit Inspiration(bool on) {
    auto state = Client();
    // The switch is written to a copy, so a settings object shared with other matches keeps its
    // own value.
    state->GameSettings = Torvane::Utils::Serializable::BinarySerialization::GetCopy(state->GameSettings);
    state->GameSettings->Core->Inspiration->Rules.At(GameTypeEnum::Singleplayer)->IsOn = on;
    state->Players.At(LocalPlayer())->Coins.SetValue(0);
    // Nothing of the meta game's first tier left to learn first: the rules may offer inspiration.
    state->Players.At(LocalPlayer())->PlayerStartData->Technologies.clear();
    // Listening begins before the match does, so the clear after four frames is what keeps the
    // start's events out of the record.
    play.ActionPhaseEvent.AddListener([this](const ActionPhaseEventType& e) { events.push_back(e); });
    play.StartGame(LocalPlayer(), state, transport);
    Frames(4);
    events.clear();
  }
  int Notes() const {
    int n = 0;
    for (const auto& note : play.Notifications) n += note->Type == CorePlayNotificationType::InspirationAvaliable;
    return n;
  }
};

TEST(Inspiration, OffForTheGameTypeItNeverSpeaks) {
  Inspiration m(false);
  EXPECT_FALSE(m.play.InspirationController->IsInspirationAvaliableAtGameMode.Get());
  // With the rule off, neither wealth nor the value set by hand gives an event or a notice.
  m.play.UserPlayer().Coins.SetValue(100000);
  m.play.UserPlayer().InspirationValue.Set(true);
  EXPECT_TRUE(m.events.empty());
  EXPECT_EQ(m.Notes(), 0);
  EXPECT_EQ(m.play.InspirationController->Subscribed(), 0);
}

TEST(Inspiration, TheOfferFollowsTheCoinsTheRoundsUseAndThePhases) {
  Inspiration m(true);
  auto& player = m.play.UserPlayer();
  ASSERT_FALSE(player.InspirationValue.Get());
  player.Coins.SetValue(100000);
  ASSERT_TRUE(player.InspirationValue.Get()) << "the rules offer inspiration to a rich player";
  EXPECT_EQ(m.events, (std::vector<ActionPhaseEventType>{ActionPhaseEventType::InspirationAvaliable,
                                                        ActionPhaseEventType::InspirationAvaliableAndEnoughCoins}));
  EXPECT_EQ(m.Notes(), 1);
  player.Coins.SetValue(99999);  // still on offer: no second notification
  EXPECT_EQ(m.Notes(), 1);

  m.play.State.Set(CorePlayState::Upkeep);
  EXPECT_EQ(m.Notes(), 1);
  // The upkeep left the notice standing and this phase takes it away, so the explicit removal
  // below runs with none left.
  m.play.State.Set(CorePlayState::MovePhase);
  EXPECT_EQ(m.Notes(), 0);
  m.play.InspirationController->RemoveNotification();

  m.events.clear();
  player.RoundData->IsInspiration = true;
  // The record also takes the event fired here, so only its last entry is compared.
  m.play.ActionPhaseEvent.Fire(ActionPhaseEventType::TechnologyPurchased);
  EXPECT_EQ(m.events.back(), ActionPhaseEventType::InspirationUnavaliable);

  m.events.clear();
  player.Coins.SetValue(0);
  EXPECT_FALSE(player.InspirationValue.Get());
  EXPECT_EQ(m.events, std::vector<ActionPhaseEventType>{ActionPhaseEventType::InspirationUnavaliable});
  EXPECT_EQ(m.Notes(), 0);
}

TEST(Inspiration, ClickingTheNotificationTakesItAway) {
  Inspiration m(true);
  // The coins are still 0: the notification follows the value itself.
  m.play.UserPlayer().InspirationValue.Set(true);
  ASSERT_EQ(m.Notes(), 1);
  m.play.Notifications[0]->DoAction();
  EXPECT_EQ(m.Notes(), 0);
}

}  // namespace
}  // namespace MatchClientTests
