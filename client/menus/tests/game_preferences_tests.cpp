// The game preferences screen on the real views and templates: each mode's selectors changed
// through the window and read by play, the selectors' limits, load, the PvP and info buttons,
// the back button, the background's orientation, and stored frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "match_popups/GameModeInfoPopups.h"
#include "menus/FooterController.h"
#include "menus/GamePreferencesScreenController.h"
#include "menus/MainMenuController.h"
#include "menus/OfflineGameStarts.h"
#include "meta_adapters/PresetsHolder.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"

namespace MenusTests {
namespace {

using Torvane::Quarn::View::GameModeEnum;
using Torvane::Quarn::View::GamePreferencesScreenController;
using Torvane::Quarn::View::Menus::OfflineGameStarts;
using Difficulty = OfflineGameStarts::SingleGameDifficultyEnum;
using GameType = OfflineGameStarts::GameTypeEnum;
using MapSize = OfflineGameStarts::MapSizeEnum;
using ::Common::Quarn::View::Scroll::SnapScroll;
using ::Common::Quarn::View::Scroll::SnapScrollArrows;
using Torvane::Core::View::ViewModel;
using Torvane::Platform::ScreenOrientation;

// The offline host as the screen sees it: what it was told, in order.
class RecordingHost final : public OfflineGameStarts {
 public:
  // Empty means the screen never made the call, so a comparison such as EXPECT_EQ(host.bots, 2)
  // fails on silence as well as on a wrong number.
  std::optional<std::int32_t> bots;
  std::optional<MapSize> size;
  std::optional<std::string> mapType;
  std::optional<GameType> started;
  // Has no empty state of its own: None stands until StartGame runs, so read it together with
  // `started`.
  Difficulty difficulty = Difficulty::None;
  int loads = 0;
  // An input, unlike the fields above: a test sets it to pretend that a match is stored. Both
  // conquest getters derive from it, so existence and title cannot disagree.
  std::optional<std::string> savedTitle;

  void SetBotNumber(std::int32_t count) override { bots = count; }
  void SetMapSize(MapSize s) override { size = s; }
  void SetMapType(const std::string& name) override { mapType = name; }
  // Keeps the latest call only. Size, bots and map type arrive through their own setters, so a
  // start is judged by all these fields together, read after the press.
  void StartGame(GameType type, Difficulty d) override {
    started = type;
    difficulty = d;
  }
  void LoadConquestGame() override { ++loads; }
  bool IsExistConquestState() const override { return savedTitle.has_value(); }
  std::string GetConquestGameTitle() const override { return savedTitle.value_or(""); }
};

// gtest builds a new fixture for each TEST_F, so recorded calls, presets and the pooled screen do
// not carry over between tests, only between shows inside one test.
class GamePreferences : public ::testing::Test {
 protected:
  GamePreferences() {
    // The bench keeps the address, not a copy. A test may therefore assign a new value to `host`
    // in place, but the object itself has to stay where it is.
    bench.services.OfflineGame = &host;
    bench.services.Presets = &presets;
    // Appends instead of overwriting, so a test can tell one quick game from two as well as check
    // the player count.
    bench.services.StartQuickGame = [this](std::int32_t players) { quickGames.push_back(players); };
  }

  // The mode travels as the view's model, and the frames run before the screen is looked up.
  // Showing another mode gives back the same pooled controller bound anew, so a reference from an
  // earlier Show then describes the new mode.
  GamePreferencesScreenController& Show(GameModeEnum mode) {
    bench.views.Show(ViewType::Menu_GamePreferencesScreen, ViewModel::Value(mode));
    bench.Frames(2);
    auto* screen = bench.Shown<GamePreferencesScreenController>();
    EXPECT_NE(screen, nullptr);
    return *screen;
  }
  void Hide() {
    bench.views.Hide(ViewType::Menu_GamePreferencesScreen);
    bench.Frames(1);
  }
  // Presses a selector's next (or previous) arrow `times` times, letting each glide end.
  void Step(Torvane::Platform::SceneObject* container, int times, bool next = true) {
    // An ASSERT here leaves Step only, not the test that called it; the test runs on with the
    // selector unmoved.
    ASSERT_NE(container, nullptr);
    auto* arrows = container->GetComponent<SnapScrollArrows>();
    ASSERT_NE(arrows, nullptr);
    for (int i = 0; i < times; ++i) {
      bench.Press(next ? arrows->ButtonDown : arrows->ButtonUp);
      // Without this wait CurrentPanel would still name the page being left, and PageText would
      // read the old text.
      bench.Frames(40);
    }
  }
  // Null counts as not shown. Activity is asked of the whole hierarchy, so a part within a hidden
  // container is not shown either.
  static bool Shown(const Torvane::Platform::Component* part) { return part != nullptr && part->Object().ActiveInHierarchy(); }
  static bool Shown(const Torvane::Platform::SceneObject* part) { return part != nullptr && part->ActiveInHierarchy(); }
  // The text of the page a selector's content is centred on.
  static std::string PageText(const SnapScroll* scroll) {
    const auto& panels = scroll->Panels();
    // Also covers a selector with no pages: with CurrentPanel 0 and size 0, 0 >= 0 holds and the
    // text is empty instead of an index out of range.
    if (scroll->CurrentPanel < 0 || scroll->CurrentPanel >= static_cast<int>(panels.size())) return "";
    auto* label = panels[static_cast<std::size_t>(scroll->CurrentPanel)]->Object().GetComponentInChildren<Torvane::Platform::UI::Label>();
    return label != nullptr ? label->Text() : "";
  }

  // Made before the bench and gone after it: the bench's end unbinds the screen from them.
  RecordingHost host;
  // Starts empty, which is what keeps the sandbox's play button off until a test adds a preset.
  Torvane::Core::Adapters::PresetsHolder presets;
  std::vector<std::int32_t> quickGames;
  // Has to stay the last member: C++ destroys members in reverse order, and the bench's services
  // point at the ones above.
  MenuBench bench;
};

TEST_F(GamePreferences, SingleplayerPlayStartsWithTheChosenOpponentsAndDifficulty) {
  struct Case {
    // Steps asked for, not steps made: the loops below stop at the last page, so 4 and 5 become 2
    // and 3 presses.
    int opponentSteps, difficultySteps;
    MapSize size;
    int bots;
    Difficulty difficulty;
  };
  // The opponents' page gives bots = page + 1, at most 3, and the size follows from it: one or two
  // bots play on M, three on L. Difficulty pages run from Easy at 0 to VeryHard at 3.
  const Case cases[] = {{0, 0, MapSize::M, 1, Difficulty::Easy},
                        {1, 2, MapSize::M, 2, Difficulty::Hard},
                        {2, 3, MapSize::L, 3, Difficulty::VeryHard},
                        // past the last page: the arrows are gone, the choice stays at the limit
                        {4, 5, MapSize::L, 3, Difficulty::VeryHard},
                        {1, 1, MapSize::M, 2, Difficulty::Medium}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.opponentSteps << " " << c.difficultySteps);
    // Wipes the previous case's record; otherwise its values could satisfy this case's checks even
    // if play did nothing.
    host = RecordingHost{};
    auto& screen = Show(GameModeEnum::Singleplayer);
    // Every show starts on the first pages: the screen keeps no choice of its own.
    EXPECT_EQ(screen.opponentsNumbersSnapScroll->TargetPanel, 0);
    EXPECT_EQ(screen.difficultySnapScroll->TargetPanel, 0);
    EXPECT_EQ(PageText(screen.opponentsNumbersSnapScroll), "1");
    EXPECT_EQ(PageText(screen.difficultySnapScroll), "Easy");
    EXPECT_FALSE(Shown(screen.opponentsLeftButton));
    for (int i = 0; i < c.opponentSteps; ++i) {
      // With 4 steps asked, the pages go 0, 1, 2; the arrow is then hidden and the loop ends with
      // 3 opponents.
      if (!Shown(screen.opponentsRightButton)) break;  // the last page: no arrow to press
      bench.Press(screen.opponentsRightButton);
      bench.Frames(40);
    }
    // Step presses without looking whether the arrow is shown, so the limit is applied here: four
    // pages allow three steps.
    const int difficultySteps = std::min(c.difficultySteps, 3);
    Step(screen.difficultyContainer, difficultySteps);
    EXPECT_EQ(Shown(screen.opponentsRightButton), c.bots < 3);
    EXPECT_EQ(Shown(screen.difficultyContainer->GetComponent<SnapScrollArrows>()->ButtonDown), difficultySteps < 3);
    EXPECT_EQ(PageText(screen.opponentsNumbersSnapScroll), std::to_string(c.bots));
    bench.Press(screen.playButton);
    EXPECT_EQ(host.size, c.size);
    EXPECT_EQ(host.bots, c.bots);
    EXPECT_EQ(host.started, GameType::Singleplayer);
    EXPECT_EQ(host.difficulty, c.difficulty);
    Hide();
  }
}

TEST_F(GamePreferences, TheOpponentsPageBeingMovedToCountsBeforeItSettles) {
  auto& screen = Show(GameModeEnum::Singleplayer);
  // A quick swipe to the left on the opponents' pages, and play before the glide has ended.
  const auto corners = screen.opponentsNumbersSnapScroll->Viewport()->WorldCorners();
  const Torvane::Platform::Vector2 centre = (corners[0].XY() + corners[2].XY()) * 0.5f;
  bench.Drag(centre, centre + Torvane::Platform::Vector2{-120, 0}, 3);
  // The two indices differ only during the glide, which is the state this test needs: the target
  // is already 1 while the centred page is still 0.
  EXPECT_EQ(screen.opponentsNumbersSnapScroll->TargetPanel, 1);
  EXPECT_EQ(screen.opponentsNumbersSnapScroll->CurrentPanel, 0);
  // Called directly, with no frames run in between, so the glide cannot settle first. Two bots
  // come from target page 1; the centred page 0 would have given one.
  screen.StartSingleplayerGame();
  EXPECT_EQ(host.bots, 2);
}

TEST_F(GamePreferences, TheLoadButtonShowsTheStoredMatchAndResumesIt) {
  auto& without = Show(GameModeEnum::Singleplayer);
  EXPECT_FALSE(Shown(without.loadGameButton));
  Hide();
  // Set while the screen is hidden, so the next show has to ask the host again instead of keeping
  // its earlier answer.
  host.savedTitle = "Conquest, turn 12";
  auto& screen = Show(GameModeEnum::Singleplayer);
  ASSERT_TRUE(Shown(screen.loadGameButton));
  EXPECT_EQ(screen.loadButtonLabel->Text(), "Load saved match: Conquest, turn 12");
  bench.Press(screen.loadGameButton);
  EXPECT_EQ(host.loads, 1);
  // Resuming goes through LoadConquestGame alone; a new game must not be started alongside it.
  EXPECT_FALSE(host.started.has_value());
}

TEST_F(GamePreferences, SandboxWaitsForPresetsAndStartsWithItsSelectors) {
  // A difficulty chosen on the single-player page is the one the sandbox start reads.
  auto& single = Show(GameModeEnum::Singleplayer);
  // Easy, Medium, Hard: two steps. The sandbox page hides this selector but leaves its position
  // alone, and the last check of this test reads Hard from it.
  Step(single.difficultyContainer, 2);
  Hide();
  auto& screen = Show(GameModeEnum::Sandbox);
  EXPECT_EQ(&screen, &single);  // the pooled screen, shown again
  EXPECT_TRUE(Shown(screen.settingsHeader));
  EXPECT_EQ(screen.settingsHeader->Text(), "Sandbox settings");
  EXPECT_FALSE(Shown(screen.opponentsContainer));
  EXPECT_FALSE(Shown(screen.difficultyContainer));
  for (auto* container : {screen.typeContainer, screen.balanceContainer, screen.sizeContainer, screen.playersContainer}) {
    EXPECT_TRUE(Shown(container));
  }
  // No preset yet: play waits for the first.
  EXPECT_FALSE(screen.playButton->Interactable);
  // Pressed although disabled, to show that the press does not reach the host.
  bench.Press(screen.playButton);
  EXPECT_FALSE(host.started.has_value());
  // Added while the screen is already bound, so the type selector and the play button have to
  // react to the collection changing, not just read it on show.
  presets.Presets.Add("Varied");
  presets.Presets.Add("Islands");
  bench.Frames(2);
  EXPECT_TRUE(screen.playButton->Interactable);
  EXPECT_EQ(screen.typeSnapScroll->NumberOfPanels(), 2);
  EXPECT_EQ(PageText(screen.typeSnapScroll), "Varied");
  EXPECT_EQ(PageText(screen.sizeSnapScroll), "Small");
  Step(screen.typeContainer, 1);
  // Three steps from Small reach Huge, the last of four sizes, which the host receives as XL.
  Step(screen.sizeContainer, 3);
  Step(screen.playersContainer, 2);
  Step(screen.balanceContainer, 1);
  EXPECT_EQ(PageText(screen.sizeSnapScroll), "Huge");
  EXPECT_FALSE(Shown(screen.sizeContainer->GetComponent<SnapScrollArrows>()->ButtonDown));
  bench.Press(screen.playButton);
  EXPECT_EQ(host.bots, 3);
  EXPECT_EQ(host.mapType, "Islands");
  EXPECT_EQ(host.size, MapSize::XL);
  EXPECT_EQ(host.started, GameType::Sandbox);
  EXPECT_EQ(host.difficulty, Difficulty::Hard);
}

TEST_F(GamePreferences, PvpTournamentAndInfoButtons) {
  auto& pvp = Show(GameModeEnum::PvP);
  EXPECT_EQ(pvp.gameModeValue->Text(), "Multiplayer");
  EXPECT_TRUE(Shown(pvp.twoPlayersText));
  EXPECT_EQ(pvp.bottomButtonText->Text(), "Create");
  bench.Press(pvp.playButton);
  // PvP play bypasses the offline host and asks for a quick game of two players.
  EXPECT_EQ(quickGames, std::vector<std::int32_t>{2});
  bench.Press(pvp.gameModeInfoButton);
  auto* info = bench.Shown<Torvane::Quarn::View::Popups::MultiplayerGameModeInfoPopupView>();
  ASSERT_NE(info, nullptr);
  bench.Press(info->okButton);
  EXPECT_FALSE(bench.views.IsShown(ViewType::Popup_MultiplayerGameModeInfoPopup));
  bench.Press(pvp.bottomButton);
  EXPECT_TRUE(bench.standIns.empty());
  EXPECT_TRUE(bench.views.IsShown(ViewType::Menu_CreateRoomScreen));
  EXPECT_EQ(bench.views.history.back(), ViewType::Menu_CreateRoomScreen);

  bench.standIns.clear();
  auto& single = Show(GameModeEnum::Singleplayer);
  bench.Press(single.gameModeInfoButton);
  EXPECT_TRUE(bench.views.IsShown(ViewType::Popup_SingleGameModeInfoPopup));

  auto& tournament = Show(GameModeEnum::Tournament);
  EXPECT_FALSE(Shown(tournament.gameModeInfoButton));
  EXPECT_FALSE(Shown(tournament.bottomButton));
  EXPECT_TRUE(tournament.playButton->Interactable);
  bench.Press(tournament.playButton);
  // Still the one game from the PvP press above: the tournament's play button is enabled, yet
  // pressing it starts neither a quick game nor an offline one.
  EXPECT_EQ(quickGames.size(), 1u);
  EXPECT_FALSE(host.started.has_value());
}

TEST_F(GamePreferences, TheMenuStateChoosesTheModeAndOtherModesAreRefused) {
  // Used when Show is given no model. The mode is read from the holder at the time of the call, so
  // it has to be set before the screen is shown.
  bench.views.DefaultModels = [this](ViewType type) {
    return type == ViewType::Menu_GamePreferencesScreen ? ViewModel::Value(bench.menu.GameModeHolder.Get())
                                                        : ViewModel::Value(&bench.menu);
  };
  bench.menu.GameModeHolder.Set(GameModeEnum::PvP);
  bench.views.Show(ViewType::Menu_GamePreferencesScreen);
  bench.Frames(2);
  ASSERT_NE(bench.Shown<GamePreferencesScreenController>(), nullptr);
  EXPECT_EQ(bench.Shown<GamePreferencesScreenController>()->Model(), GameModeEnum::PvP);

  // Created outside the views and bound by hand, so the exception from Bind comes straight to this
  // test.
  auto& loose = bench.engine.NewObject("Loose").AddComponent<GamePreferencesScreenController>();
  for (GameModeEnum mode : {GameModeEnum::None, GameModeEnum::Conquest, GameModeEnum::Raid, GameModeEnum::Journey}) {
    try {
      loose.Bind(mode);
      ADD_FAILURE() << "bound to " << static_cast<int>(mode);
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), "Unknown game mode selected");
    }
    // Runs after a Bind that threw, since the same object is bound again for the next mode; Unbind
    // has to cope with a half-made binding.
    loose.Unbind();
  }
}

TEST_F(GamePreferences, TheFooterGoesBackToTheMainMenu) {
  // Gives the back button a screen to return to.
  bench.ShowMainMenu();
  Show(GameModeEnum::Singleplayer);
  EXPECT_EQ(bench.views.Main.Get(), ViewType::Menu_GamePreferencesScreen);
  auto* footer = bench.Shown<Torvane::Quarn::View::Menus::FooterController>();
  ASSERT_NE(footer, nullptr);
  bench.Press(footer->backButton);
  bench.Frames(2);
  EXPECT_EQ(bench.views.Main.Get(), ViewType::Menu_MainMenuScreen);
  EXPECT_EQ(bench.Shown<GamePreferencesScreenController>(), nullptr);
}

TEST_F(GamePreferences, TheBackgroundFollowsTheOrientationOncePerChange) {
  auto& screen = Show(GameModeEnum::Singleplayer);
  auto screenAt = [this](ScreenOrientation o) {
    // Works on a copy of the metrics and changes the orientation alone, so whatever the background
    // does next is owed to that and not to a new size. The frame lets the screen notice it.
    auto metrics = bench.engine.GetScreen();
    metrics.Orientation = o;
    bench.engine.SetScreen(metrics);
    bench.Frames(1);
  };
  auto* image = screen.background;
  auto turn = [image] { return image->GetTransform().LocalEulerAngles().z; };
  screenAt(ScreenOrientation::Portrait);
  EXPECT_EQ(image->GetSprite(), screen.backgroundSingleplayerSpriteVertical);
  screenAt(ScreenOrientation::LandscapeRight);
  EXPECT_EQ(image->GetSprite(), screen.backgroundSingleplayerSpriteHorizontal);
  EXPECT_NEAR(turn(), 180, 0.01);
  // No change: the sprite is not set again.
  image->SetSprite(nullptr);
  bench.Frames(3);
  EXPECT_EQ(image->GetSprite(), nullptr);
  screenAt(ScreenOrientation::PortraitUpsideDown);
  EXPECT_EQ(image->GetSprite(), screen.backgroundSingleplayerSpriteVertical);
  EXPECT_NEAR(turn(), 180, 0.01);
  // Back to portrait the picture stands upright again.
  screenAt(ScreenOrientation::Portrait);
  // A full turn counts as upright: 0 and 360 degrees both come out as 0, as fmod(720, 360) is 0.
  EXPECT_NEAR(std::fmod(turn() + 360, 360), 0, 0.01);
  screenAt(ScreenOrientation::LandscapeLeft);
  EXPECT_NEAR(std::fmod(turn() + 360, 360), 0, 0.01);
  EXPECT_EQ(image->GetSprite(), screen.backgroundSingleplayerSpriteHorizontal);
}

TEST_F(GamePreferences, StoredFrames) {
  bench.ShowMainMenu();
  auto& single = Show(GameModeEnum::Singleplayer);
  Step(single.opponentsContainer, 1);
  bench.ExpectMatchesStored("game-preferences-singleplayer");
  // Added before the sandbox is shown, so the stored picture has a map type to display and an
  // enabled play button.
  presets.Presets.Add("Varied");
  Show(GameModeEnum::Sandbox);
  // As long as Step waits for a glide, so that no selector is caught moving in the picture.
  bench.Frames(40);
  bench.ExpectMatchesStored("game-preferences-sandbox");
}

}  // namespace
}  // namespace MenusTests
