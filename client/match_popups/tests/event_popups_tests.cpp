// The match event popups: ruins, meeting, elimination and inspiration, opened from a seeded
// state, their buttons pressed through the window.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "app/StringHelper.h"
#include "game_icons/IconsHolder.h"
#include "match_popups/InspirationPopupView.h"
#include "match_popups/MatchNoticePopups.h"
#include "match_popups/PlayerEliminatedPopupView.h"
#include "match_popups/PopupHelpers.h"
#include "match_popups/RewardCardPopups.h"
#include "meta_adapters/PresetsHolder.h"
#include "model/enums/GameTypeEnum.h"
#include "model/settings/CoreGameSettings.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "rules/technologies/InspirationRules.h"
#include "ui_toolkit/audio/SoundType.h"

namespace MatchPopupsTests {
namespace {

using namespace Torvane::Quarn::View::Popups;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using Torvane::CommonsEntity::CoreGame::Rewards::Reward;
using Torvane::CommonsEntity::Intents::IntentEnum;
using Torvane::Core::View::ViewModel;

// Each filled row sets one field beyond the expected winner where order matters: 5 coins hide
// Fishing, Fishing hides a population of 2, and 4 food hide 3 tokens. A reward with every field
// empty gives an empty key. The rows do not fix where population stands against food or tokens.
TEST(RewardLine, TheFirstSetFieldChoosesTheMessageInTheFixedOrder) {
  struct Case {
    Reward reward;
    bool meeting;
    const char* key;
  };
  // The arguments follow the order coins, technology, population, tokens, food, so tokens come
  // before food here although food wins in the message. In the third row the 3 is tokens and the 4
  // is food.
  auto reward = [](int coins, TechnologyEnum tech, int population, int tokens, int food) {
    Reward r;
    r.Coins = coins;
    r.Technology = tech;
    r.Population = population;
    r.SummonToken = tokens;
    r.Food = food;
    return r;
  };
  const Case cases[] = {
      {reward(5, TechnologyEnum::Fishing, 0, 0, 0), false, "TXT_RUINS_REWARD_COINS_MSG"},  // coins win over a technology
      {reward(0, TechnologyEnum::Fishing, 2, 0, 0), true, "TXT_MEB_REWARD_TECHNOLOGY_MSG"},
      {reward(0, TechnologyEnum::None, 0, 3, 4), true, "TXT_RUINS_REWARD_FOOD_MSG"},  // a meeting's food: the ruins' text
      {reward(0, TechnologyEnum::None, 0, 3, 0), false, "TXT_RUINS_REWARD_SUMMON_TOKEN_MSG"},
      {reward(0, TechnologyEnum::None, 0, 0, 0), false, ""},
  };
  // Only the chosen text key is compared; the number put into the text is checked through the
  // popups below.
  for (const Case& c : cases) EXPECT_EQ(RewardLineOf(c.reward, c.meeting).Key, c.key);
}

// The popup gets a bare Reward as its model. Seven coins must come out as the coins text with 7
// filled in, together with the coin sprite, which ties the key chosen by the reward order to what
// the window shows.
TEST(ExploreRuinsRewardPopup, TheMessageSaysTheRewardTheSoundPlaysAndTheCrossCloses) {
  PopupBench m;
  m.Start();
  auto reward = std::make_shared<Reward>();
  reward->Coins = 7;
  m.Show(ViewType::Popup_ExploreRuinsRewardPopup, reward);
  auto* popup = m.Top<ExploreRuinsRewardPopupView>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->description->Text(), Torvane::Core::StringHelper::Format(m.Text("TXT_RUINS_REWARD_COINS_MSG"), 7));
  EXPECT_EQ(popup->icon->GetSprite(), m.icons->coin);
  // This has to be an ASSERT, since back() on an empty list is undefined. Only the last sound is
  // compared, so other sounds may have been played before it.
  ASSERT_FALSE(m.services.Sounds.Played.empty());
  EXPECT_EQ(m.services.Sounds.Played.back(), Torvane::Core::Audio::SoundType::RuinsExplored);
  m.ExpectMatchesStored("ruins");
  m.Press(popup->closeButton);
  EXPECT_FALSE(m.IsShown(ViewType::Popup_ExploreRuinsRewardPopup));
}

// The second round names the player "NONE", who is not in the match, so there is no tribe to look
// up and the title must read "A new tribe" instead of the formatted text. The bonus is described
// the same way in both rounds.
TEST(MeetEnemyBonusPopup, TheTitleNamesTheMetTribeOrKeepsTheTemplatesForAnUnknownPlayer) {
  for (const bool known : {true, false}) {
    SCOPED_TRACE(known);
    PopupBench m;
    m.rival->Tribe = Torvane::CommonsEntity::CoreGame::TribesEnum::Japanese;
    m.Start();
    auto event = std::make_shared<Torvane::CommonsEntity::PhaseEvents::Items::PlayerMeetEnemyBonusPhaseEvent>();
    event->SeenPlayer = known ? MatchClientTests::RivalPlayer() : Torvane::CommonsEntity::CoreGame::PlayerId("NONE");
    event->Bonus = std::make_shared<Reward>();
    // A meeting's food uses the ruins' food text, as in the third row of the reward table above,
    // so the expected description is built from TXT_RUINS_REWARD_FOOD_MSG with 2.
    event->Bonus->Food = 2;
    m.Show(ViewType::Popup_MeetEnemyBonusPopup, event);
    auto* popup = m.Top<MeetEnemyBonusPopupView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleValue->Text(), known ? Torvane::Core::StringHelper::Format(m.Text("TXT_MEB_POPUP_TITLE"), m.Text("TXT_JAPANESE"))
                                               : std::string("A new tribe"));
    EXPECT_EQ(popup->description->Text(), Torvane::Core::StringHelper::Format(m.Text("TXT_RUINS_REWARD_FOOD_MSG"), 2));
    // The two rounds show different titles, so only the one with the known tribe is compared under
    // this name.
    if (known) m.ExpectMatchesStored("meet_enemy_bonus");
    m.Press(popup->closeButton);
    EXPECT_FALSE(m.IsShown(ViewType::Popup_MeetEnemyBonusPopup));
  }
}

// Both game types run over the same rival, so the fame label is the one expectation that changes
// between them: empty in single player, the start data's rating of 1234 in multiplayer.
TEST(PlayerEliminatedPopup, TheNameIsShownAsWrittenTheFameOnlyOutsideSinglePlayerAndTheColourByPosition) {
  for (const auto type : {Torvane::CommonsEntity::CoreGame::Enums::GameTypeEnum::Singleplayer,
                          Torvane::CommonsEntity::CoreGame::Enums::GameTypeEnum::Multiplayer}) {
    SCOPED_TRACE(static_cast<int>(type));
    PopupBench m;
    m.b.State().GameInfo->TypeGame = type;
    // The name holds complete and unclosed rich-text tags on purpose. ShownText must give back the
    // same characters, which fails if the label takes the player's own text as markup and drops or
    // applies the tags.
    m.rival->PlayerName = "<color=#FF0000>Red</color><b>";
    m.rival->Tribe = Torvane::CommonsEntity::CoreGame::TribesEnum::Tribal;
    m.rival->PlayerStartData->EloRating = 1234;
    m.Start();
    auto end = std::make_shared<Torvane::CommonsEntity::CoreGame::EndGame::PlayerEndGame>();
    end->Id = MatchClientTests::RivalPlayer();
    end->ReasonEndGame = Torvane::CommonsEntity::CoreGame::EndGame::ReasonPlayerEndGameEnum::LostCapital;
    m.Show(ViewType::Popup_PlayerEliminatedPopup, end);
    auto* popup = m.Top<PlayerEliminatedPopupView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->playerName->ShownText(), "<color=#FF0000>Red</color><b>");
    EXPECT_EQ(popup->eliminatingReason->Text(), m.Text("TXT_LOSTCAPITAL"));
    const bool single = type == Torvane::CommonsEntity::CoreGame::Enums::GameTypeEnum::Singleplayer;
    EXPECT_EQ(popup->fame->Text(), single ? "" : "1234");
    EXPECT_TRUE(popup->colorIcon->Object().ActiveSelf());
    // The colour index counts from zero, so 1 is the rival, who stands second after the local
    // player. Changing the order in which the bench adds its players would change this number.
    EXPECT_EQ(popup->colorIcon->GetColor(), popup->playersColorHolder.GetPlayerColor(1));  // the second of the table
    if (!single) m.ExpectMatchesStored("player_eliminated");
    m.Press(popup->closeButton);
    EXPECT_FALSE(m.IsShown(ViewType::Popup_PlayerEliminatedPopup));
  }
}

// The rows cover three states: offered and payable, offered but too dear, and already used this
// round. Availability decides which buttons are present, while the coins decide only whether the
// purchase button can be clicked.
TEST(InspirationPopup, TheOfferFollowsTheRoundAndThePriceAndABuySendsTheIntent) {
  struct Case {
    const char* name;
    bool takenThisRound;
    int coinsOverPrice;
    bool available, clickable;
    std::vector<IntentEnum> sent;
  };
  const Case cases[] = {
      {"buys", false, 100, true, true, {IntentEnum::Inspiration}},
      {"one coin short", false, -1, true, false, {}},
      {"taken this round", true, 10, false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PopupBench m;
    auto& rules = m.b.Settings().Core->Inspiration->Rules;
    const auto type = m.b.State().GameInfo->TypeGame;
    // The settings may have no inspiration entry for this game type, and the next line reads that
    // entry with At. A default one is added first, so the rule can be switched on whatever the
    // settings contain.
    if (!rules.ContainsKey(type)) rules.Add(type, std::make_shared<Torvane::CommonsEntity::GameSettings::Core::InspirationParametersItem>());
    rules.At(type)->IsOn = true;
    m.Start();
    // The price is asked of the same rule the game uses, so the coins below are set relative to it
    // and the test holds when the settings change. At a price of 10 the three rows would hold 110,
    // 9 and 20 coins.
    const int price = Torvane::CoreGameLogic::CoreRules::Inspiration::InspirationRules::GetResultInspirationValue(m.b.State(), *m.me);
    if (c.coinsOverPrice < 0 && price == 0) continue;  // nothing to be short of
    m.me->Coins.SetValue(price + c.coinsOverPrice);
    m.me->InspirationValue.Set(true);  // the match's inspiration rule has offered it this turn
    // The flag of the round is what withdraws the offer: the third row has coins to spare and
    // InspirationValue set, yet the popup must not be available.
    m.me->RoundData->IsInspiration = c.takenThisRound;
    m.Show(ViewType::Popup_InspirationPopup, ViewModel::Value(true));
    auto* popup = m.Top<InspirationPopupView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->IsInspirationAvaliable(), c.available);
    EXPECT_EQ(popup->purchaseButton->Object().ActiveSelf(), c.available);
    EXPECT_EQ(popup->singleCloseButton->Object().ActiveSelf(), !c.available);
    // Only a price the player cannot pay is wrapped in the block colour. The row already taken
    // this round has 10 coins to spare, so its text carries the plain number.
    const std::string shownPrice =
        c.coinsOverPrice < 0 ? Colored(std::to_string(price), popup->blockColor) : std::to_string(price);
    EXPECT_EQ(popup->description->Text(),
              Torvane::Core::StringHelper::Format(m.Text(c.available ? "TXT_INSPIRATION_INFO_MSG" : "TXT_INSPIRATION_ABOUT"), shownPrice));
    // Without an offer the single close button is the way out, and the checks of the purchase
    // button that follow do not apply, so the round ends here.
    if (!c.available) {
      m.Press(popup->singleCloseButton);
      EXPECT_FALSE(m.IsShown(ViewType::Popup_InspirationPopup));
      continue;
    }
    // One coin short, the purchase button stays visible but does not react, and the obscuring
    // image lies over it. Hiding the button is reserved for the case without an offer.
    EXPECT_EQ(popup->purchaseButton->IsInteractable(), c.clickable);
    EXPECT_EQ(popup->purchaseButtonObscureImage->Object().ActiveSelf(), !c.clickable);
    // A free inspiration shows a word in place of the number and hides the coin. The stored text
    // is compared with its first letter raised; the cast to unsigned char is needed because
    // toupper is undefined for negative char values.
    if (price == 0) {
      std::string few = m.Text("TXT_FEW");
      few[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(few[0])));
      EXPECT_EQ(popup->purchaseButtonText->Text(), few);
      EXPECT_FALSE(popup->coinIcon->Object().ActiveSelf());
    }
    if (c.clickable) m.ExpectMatchesStored("inspiration");
    // The row that is one coin short leaves by the close button, so its expected list of intents
    // is empty. After a purchase the popup must close as well, with exactly one Inspiration intent
    // sent.
    m.Press(c.clickable ? popup->purchaseButton : popup->closeButton);
    EXPECT_EQ(m.SentKinds(), c.sent);
    EXPECT_FALSE(m.IsShown(ViewType::Popup_InspirationPopup));
  }
}

// The notices nothing in the match opens by itself: each shows what its model gives and its
// own button closes it; the undone actions' help opens the help popup over it, and only with
// presets to read the links from.
TEST(MatchNoticePopups, EachShowsItsModelAndClosesAndTheUndoneActionsHelpNeedsThePresets) {
  {
    PopupBench m;
    m.Start();
    // The model is a list of action names, and each name is written with a newline after it, the
    // last one included. An empty list therefore gives an empty text, which the next block checks.
    m.Show(ViewType::Popup_RevertedActionsPopup, std::make_shared<std::vector<std::string>>(std::vector<std::string>{"Move", "Attack"}));
    auto* popup = m.Top<RevertedActionsPopupView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->syncedValue->Text(), "Move\nAttack\n");
    m.ExpectMatchesStored("reverted_actions");
    m.Press(popup->help);  // no presets installed: nothing over it
    EXPECT_FALSE(m.IsShown(ViewType::Popup_HelpPopup));
    EXPECT_TRUE(m.IsShown(ViewType::Popup_RevertedActionsPopup));
    m.Press(popup->btnOk);
    EXPECT_FALSE(m.IsShown(ViewType::Popup_RevertedActionsPopup));
  }
  {
    PopupBench m;
    Torvane::Core::Adapters::PresetsHolder presets;
    presets.GameSettingsList.Add("Default", std::make_shared<Torvane::CommonsEntity::GameSettings::Core::CoreGameSettings>());
    // The presets are installed through a static call, so they are not tied to this bench. They
    // are a local of this block and have to be taken out again before it ends, or later tests
    // would meet a pointer to a destroyed object.
    PopupContext::InstallMeta(nullptr, &presets);
    m.Start();
    m.Show(ViewType::Popup_RevertedActionsPopup, std::make_shared<std::vector<std::string>>());
    auto* popup = m.Top<RevertedActionsPopupView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->syncedValue->Text(), "");
    m.Press(popup->help);
    EXPECT_TRUE(m.IsShown(ViewType::Popup_HelpPopup));
    EXPECT_TRUE(m.IsShown(ViewType::Popup_RevertedActionsPopup));
    PopupContext::InstallMeta(nullptr, nullptr);
  }
  {
    PopupBench m;
    m.Start();
    m.Show(ViewType::Popup_BattleResultsInfoPopup, std::make_shared<bool>(true));
    auto* popup = m.Top<BattleResultsInfoPopupView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleValue->Text(), m.Text("TXT_VIEW_BATTLE_RESULTS"));
    m.Press(popup->bottomButton);
    EXPECT_FALSE(m.IsShown(ViewType::Popup_BattleResultsInfoPopup));
  }
  {
    PopupBench m;
    m.Start();
    // This popup's model is a plain pointer to the bench's own match object, not a shared one, so
    // the bench has to outlive the popup.
    m.Show(ViewType::Popup_CoreDebugPopup, Torvane::Core::View::ViewModel::Value(&m.play));
    auto* popup = m.Top<CoreDebugPopup>();
    ASSERT_NE(popup, nullptr);
    m.Press(popup->researchAllTech);  // does nothing, and sends nothing
    EXPECT_TRUE(m.IsShown(ViewType::Popup_CoreDebugPopup));
    EXPECT_TRUE(m.SentKinds().empty());
    m.Press(popup->backBtn);
    EXPECT_FALSE(m.IsShown(ViewType::Popup_CoreDebugPopup));
  }
}

}  // namespace
}  // namespace MatchPopupsTests
