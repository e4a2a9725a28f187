#pragma once
// A scripted player of the game in its window. It plays only through the window's input path:
// mouse events at the screen positions of units, tiles and buttons, computed from the map
// camera and from the views' rectangles, which it finds by name in the view tree. It reads the
// match to decide what to tap and never calls into the match controller.
//
// What it taps is a table of strategies keyed by the names of the views the HUD shows: the
// first strategy whose view is shown and that has something to do takes the frame. As the HUD
// grows (the actions bar, the popups, the results screen) their strategies join the table.
//
// It watches the play-through and fails it on: an error line in the log, an "asset not found"
// line, a popup left open that no strategy expects, a refused intent of the player other than
// the listed simultaneous-move races, a phase that does not end, a frame over the limit.
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/tests/MenuTutorialPlayer.h"
#include "game/tests/TutorialPlayer.h"
#include "match_client/CorePlayEnums.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/TechnologyEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/state/Tile.h"
#include "platform/Vector2.h"
#include "ui_toolkit/ViewType.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Platform::Render {
class Window;
}
namespace Torvane::Platform {
class SceneObject;
}

namespace Torvane::MatchClient {
class CorePlay;
}

namespace Torvane::Apps::Game {

class GameFlow;

namespace Testing {

class ScriptedPlayer;

struct PlayerPlan {
  std::uint32_t Seed = 1;
  // Matches to play from the main menu; the run ends at the main menu once this many ended.
  int Matches = 1;
  // The stored match resumed by the game preferences' load button (else a new match).
  bool ExpectResume = false;
  // > 0: the process kills itself (SIGKILL) in the planning phase of this turn, a few frames in.
  int KillAtTurn = 0;
  double MaxFrameMs = 250;
  double StallSeconds = 90;
  // The longest stay in the menus without a match before the run fails as leading nowhere.
  double MenuStallSeconds = 180;
  // At the first planning phase: every view template is made in the running game, its links
  // checked and (but the match screen's, which the match itself shows) bound to its sample
  // model; then the player quits.
  bool CheckTemplates = false;
  // Escape (the platform's back key) pressed every few frames at every moment (the new-turn
  // banner, the playback, the popups, the results), and every popup answered by its close
  // controls first: the match must still reach its results.
  bool Escapes = false;
  // After the planned matches, one more is started and left through the tech tree's leave
  // button at its first planning phase; the main menu must follow.
  bool LeaveThroughTechTree = false;
  // The research goes to the roads first, and a road is laid through the actions bar's card in
  // each match (a match without one fails the run).
  bool ExpectRoad = false;
  // The research goes to the tier-1 technologies the tribe starts with (the coins are kept for
  // them), after which the tech tree shows its inspiration button; the button is pressed and its
  // popup closed (a match without it fails the run).
  bool ExpectInspiration = false;
  // At the main menu first: every page's tab, then the settings screen, the language changed to
  // Spanish and back (a screenshot of each).
  bool Tour = false;
  // After the first fight (the first journey level, which a new account plays before the main
  // menu): this many of its chapter's next levels, each from the Journey page. The page is opened
  // through its tab; the level before must show won and the meta server must hold it passed, the
  // level must show open; its button starts it, and it is played to its results. Once the last is
  // played, the one after it must show open. 0: the page is not visited.
  int JourneyLevels = 0;
  // Once the menu tutorial's flows have been seen to their end (the player always follows a
  // running flow first, through the taps it points at), the meta server's completed list is asked
  // for (Figures::MenuTutorialOnServer) before the run may end.
  bool ExpectMenuTutorial = false;
  // The units head for the nearest city site not the player's own when nothing is to attack: the
  // enemy's capital is taken and the match won (the journey's levels are passed only when won).
  // Each planning phase takes its orders from the game's own bot planning for the player on the
  // client's view of the match (moves, captures, recruits, researches), given through the
  // window. Of the units it leaves alone one stays in each city of the player's that an enemy
  // unit nears, the others advance as above; a city recruits as below when the bot recruits
  // nothing.
  bool Advance = false;
  // The battle tutorial's first-unit choice is taken through its advertisement: the watch
  // button, the ad's countdown waited out and its close pressed, then the claim. Else the free
  // unit is claimed once its countdown is over.
  bool WatchFirstUnitAd = false;
  // Where the start, middle and results screenshots go (empty: none).
  std::filesystem::path Shots;
  // While set and answering true, the last results' "Quit" waits (for answers still due).
  std::function<bool()> HoldQuit;
  // The run's own steps (the PvP lobby's, PvpSteps.h), asked every frame after the menu
  // tutorial and before the popups and menus: true when they acted this frame.
  std::function<bool(ScriptedPlayer&, GameFlow&, Platform::Render::Window&)> OwnSteps;
};

struct Figures {
  std::vector<double> FrameMs;  // every frame of the matches from the first planning phase on
  std::optional<double> StartSeconds;
  double MaxResidentMiB = 0;
  int Turns = 0;
  int UnitMoves = 0;  // taps on move targets
  int Selections = 0;
  int CitySelections = 0;
  int Refusals = 0;        // the player's intents the engine refused (the allowed races)
  int OthersRefusals = 0;  // the bots' refused intents, which the offline transport tells of too
  int ResumedAtTurn = -1;
  int TemplatesChecked = 0;
  int TechTreeOpened = 0;
  int Recruits = 0;       // free recruits of the actions bar tapped (the deploy card follows)
  int Developments = 0;   // free developments of the actions bar tapped (the tile card follows)
  int TechnologiesLookedAt = 0;  // a technology of the tree tapped (its info popup opens)
  int Shots = 0;          // range targets tapped in the gaps
  int Researches = 0;     // a technology's research button pressed
  int BotOrdersTaken = 0;  // the bot's orders taken (a unit's move or action, a recruit, a research)
  std::map<std::string, int> BotSkipped;  // the bot's intents of kinds with no tap, by kind
  int Roads = 0;          // roads laid through the road card (the tile has its road after the press)
  int Escapes = 0;        // Escape presses
  bool LeftThroughTechTree = false;  // the tech tree's leave button led to the main menu
  std::map<std::string, int> UnitActions;  // the unit bar's special actions tapped, by action
  bool SawContinue = false;
  // The real popups and screens answered through their buttons: view name -> presses.
  std::map<std::string, int> Answered;
  // The journey levels found open on the Journey page after the level before was won, in order
  // ("Chapter0:level2"), and those started from their buttons.
  std::vector<std::string> JourneyOpen;
  std::vector<std::string> JourneyStarted;
  // The menu tutorial's flows followed to their end, and the server's completed list (asked for
  // with ExpectMenuTutorial once the flows are done).
  std::vector<CommonsEntity::MetaGame::Tutorial::TutorialType> MenuTutorialFinished;
  std::optional<std::vector<CommonsEntity::MetaGame::Tutorial::TutorialType>> MenuTutorialOnServer;
  // The first-unit choice's claim, once its unit stood on the step's tile in the client's match
  // ("Spearman at 4,0"; empty: none claimed), the ad's countdown it waited out (0: no ad), and
  // the ad service's proof of the watched view then (empty: none).
  std::string FirstUnit;
  int FirstUnitAdSeconds = 0;
  std::string FirstUnitAdProof;
  double Median() const;
  double Percentile(double p) const;
};

class ScriptedPlayer {
 public:
  explicit ScriptedPlayer(PlayerPlan plan);
  ~ScriptedPlayer();

  // After each frame of the game.
  void AfterFrame(GameFlow& flow, Platform::Render::Window& window);
  // Failures so far (empty: none).
  const std::vector<std::string>& Failures() const { return failures_; }
  bool Done() const { return done_; }
  const Figures& Measured() const { return figures_; }
  // The views the game showed as stand-ins, by name.
  const std::vector<std::string>& StandIns() const { return standIns_; }
  // The battle tutorial, followed whenever a match runs one (before all but the menu tutorial).
  const TutorialPlayer& Tutorial() const { return tutorial_; }
  // For the plan's own steps: the matches ended so far, a press of the first of `names` shown in
  // the view (PressButton below), a screenshot, a tap, a failure.
  int MatchesEnded() const { return matchesEnded_; }
  bool Press(GameFlow& flow, Core::View::ViewType type, const std::vector<std::string>& names) { return PressButton(flow, type, names); }
  void Screenshot(Platform::Render::Window& window, const std::string& name) { Shot(window, name); }
  // A tap at a screen point (a 3D board's tile, which has no interface object to press).
  void TapAt(Platform::Vector2 at) { Tap(at); }
  void Failed(const std::string& why) { Fail(why); }

 private:
  // What a real popup (or results screen) is answered with: the names of its buttons, the first
  // shown and clickable of them is pressed.
  using ButtonChoice = std::function<std::vector<std::string>()>;
  struct Strategy {
    const char* View;  // the view (by name) the strategy acts on
    std::function<bool(GameFlow&, Platform::Render::Window&)> Act;  // true: it acted this frame
  };

  void Fail(const std::string& why);
  void Watch(GameFlow& flow);
  bool Busy(Platform::Render::Window& window);
  void Tap(Platform::Vector2 at);
  void Drag(Platform::Vector2 from, Platform::Vector2 to);
  bool TapObject(const Platform::SceneObject& object);
  std::optional<Platform::Vector2> ScreenOf(GameFlow& flow, const CommonsEntity::CoreGame::Tile& tile) const;
  bool Tappable(GameFlow& flow, Platform::Vector2 at) const;
  bool OnInterface(GameFlow& flow, Platform::Vector2 at) const;
  bool BringIntoView(GameFlow& flow, const CommonsEntity::CoreGame::Tile& tile);
  // Whether the map's camera stood still since the last frame (no glide, zoom or return under
  // way): the screen points of tiles read now are where a tap finds them a few frames on.
  bool CameraStill(GameFlow& flow);

  bool OnPopup(GameFlow& flow, Platform::Render::Window& window);
  bool OnResultsScreen(GameFlow& flow, Platform::Render::Window& window);
  // The intro, the main menu's way to a single-player match (or the run's end there once the
  // planned matches ended), the game preferences and the tribe selection.
  bool OnMenus(GameFlow& flow, Platform::Render::Window& window);
  // Presses the first of `names` that is shown and clickable in the view of `type`, once it
  // stands still (the popups scale in); true when it pressed one.
  bool PressButton(GameFlow& flow, Core::View::ViewType type, const std::vector<std::string>& names);
  // The Journey page's step at the main menu: true while it acts (false: it has nothing more to
  // do and the menus go on as planned).
  bool OnJourneyPage(GameFlow& flow, Platform::Render::Window& window);
  // Asks the meta server for the stored profile; journeyServerPassed_ is set once it answers
  // whether the level is passed there.
  void AskServerWhetherPassed(GameFlow& flow, const std::string& chapterId, const std::string& levelId);
  void AfterMatchEnded();
  // The first-unit choice's buttons (the claim first, then the watch or the free unit), noting
  // the chosen kind and the step's tile for the claim.
  std::vector<std::string> OnFirstUnitChoice();
  // The rewarded ad: its close once the countdown reads 0 (until then the popup is held open).
  std::vector<std::string> OnRewardedAd();
  // After the claim: the claimed unit looked for on its tile.
  void WatchFirstUnit(GameFlow& flow);
  // In the open tech tree: a technology that can be researched now, tapped once; then closed.
  std::vector<std::string> OnTechTree(GameFlow& flow);
  bool OnMap(GameFlow& flow, Platform::Render::Window& window);
  bool OnPhaseButton(GameFlow& flow, Platform::Render::Window& window);
  // In the gap: each unit that can shoot is selected and shoots at a target in its range once;
  // true while it acts.
  bool Shoot(GameFlow& flow);
  void PlanTurn(GameFlow& flow);
  // Whether a tap on the tile would give the selected unit an order (a move, teleport or shot
  // target of it) rather than select what stands there.
  static bool TapWouldAct(MatchClient::CorePlay& play, const CommonsEntity::CoreGame::Tile& tile);
  // Whether a unit of another player, or a city not the player's, stands on the tile (a move onto
  // it attacks or takes it).
  static bool OthersHold(MatchClient::CorePlay& play, const CommonsEntity::CoreGame::Tile& tile);
  // Whether a unit, city, building or tile is selected.
  // The tier-1 technologies among those the user's tribe starts with (the inspiration button
  // shows once they are all researched).
  static std::vector<CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum> TierOneStartTechnologies(MatchClient::CorePlay& play);
  static bool Selected(MatchClient::CorePlay& play) { return !SelectionText(play).empty(); }
  // What is selected, for a report (" a unit", " the tile 3,4", ...); empty when nothing is.
  static std::string SelectionText(MatchClient::CorePlay& play);
  // Where the units head: the cities of the others the player knows of and the free sites; none
  // known, the tile facing the capital across the map.
  static std::vector<CommonsEntity::CoreGame::Tile> CityGoals(MatchClient::CorePlay& play);
  static int StepsToAGoal(const std::vector<CommonsEntity::CoreGame::Tile>& goals, const CommonsEntity::CoreGame::Tile& from);
  // Of the move targets, those nearest (in steps) to one of the city goals; all of them when
  // there is none.
  static std::vector<CommonsEntity::CoreGame::Tile> NearestToACity(MatchClient::CorePlay& play,
                                                                   const std::vector<CommonsEntity::CoreGame::Tile>& targets);
  // A tappable tile with nothing on it (no unit, city or building).
  std::optional<CommonsEntity::CoreGame::Tile> EmptyTile(GameFlow& flow);
  void Shot(Platform::Render::Window& window, const std::string& name);
  void CheckTemplates();

  PlayerPlan plan_;
  std::mt19937 random_;
  std::vector<Strategy> strategies_;
  std::map<Core::View::ViewType, ButtonChoice> popupButtons_;
  std::vector<std::string> failures_;
  std::vector<std::string> standIns_;
  Figures figures_;
  bool done_ = false;

  // Input waiting for later frames: each entry runs on its frame.
  std::vector<std::function<void(Platform::Render::Window&)>> pending_;
  int wait_ = 0;  // frames to let pass before the next action

  // The turn's plan: units to move and cities to look at.
  struct Step {
    enum Kind { OpenMenu, OpenTechTree, SelectUnit, MoveUnit, SelectCity, Recruit, SelectLand, Develop, Deselect, EndPhase } kind;
    CommonsEntity::CoreGame::Tile tile;
    std::string unitId;
    // The bot's order for the step, when it gave one: the move's target, the recruit's kind.
    CommonsEntity::CoreGame::Tile target = CommonsEntity::CoreGame::Tile::None;
    std::optional<CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum> recruit{};
    // The bot's building: SelectLand taps this step's tile itself, Develop takes that building.
    std::optional<CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum> building{};
    // A move that holds one of the player's cities (DefendTheCities): only its target is tapped,
    // and nothing else when the target is not among the unit's moves.
    bool defend = false;
  };
  std::vector<Step> steps_;
  int plannedTurn_ = -1;
  MatchClient::CorePlayState plannedState_ = MatchClient::CorePlayState::Initialize;

  // Watching.
  std::chrono::steady_clock::time_point lastFrame_;
  int unmeasured_ = 0;  // frames still to pass without being measured
  std::chrono::steady_clock::time_point lastChange_;
  std::chrono::steady_clock::time_point lastInMatch_ = std::chrono::steady_clock::now();
  std::pair<int, int> lastPhase_{-1, -1};
  bool inMatch_ = false;
  bool zoomed_ = false;
  int zoomFrames_ = 0;
  // Frames waited for the opening view's screenshot, and frames of the battle watched for its one.
  int startFrames_ = 0, battleFrames_ = 0;
  int popupFrames_ = 0;
  int popupPresses_ = 0;
  // The first-unit choice: the kind and tile of the claim pressed (frames since), and when the
  // rewarded ad came up.
  std::optional<std::pair<CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum, CommonsEntity::CoreGame::Tile>> firstUnitChoice_,
      firstUnitClaimed_;
  int firstUnitFrames_ = 0;
  std::optional<std::chrono::steady_clock::time_point> adShownAt_;
  int resultsFrames_ = 0;
  Core::View::ViewType popupShown_ = Core::View::ViewType::None;
  std::uint32_t popupPick_ = 0;  // drawn when a popup comes up, for choices made once per popup
  std::optional<Platform::Vector2> lastButtonAt_;
  bool shotResults_ = false, shotBattle_ = false, shotTechTree_ = false;
  bool shotIntro_ = false;
  int introFrames_ = 0;
  int menuFrames_ = 0;  // frames the main menu has been the main view
  int tourStep_ = 0;    // the tour's next page
  // The game preferences shown: frames, and the opponents' and difficulty's arrow presses.
  int prefsFrames_ = 0, prefsOpponents_ = 0, prefsDifficulty_ = 0;
  bool shotPreferences_ = false;
  bool resumePressed_ = false;
  bool settingsToured_ = false;
  bool tribeToured_ = false;
  int tribeFrames_ = 0;
  int settingsFrames_ = 0;
  int tourFrames_ = 0;  // frames on the tour's page
  // The tour's leaderboards (from the top bar): seen, and frames on the screen.
  bool leaderboardsToured_ = false;
  int leaderboardsFrames_ = 0;
  // The tour's harbour and ship: done, frames on the screen, its upgrade popup answered.
  bool harbourToured_ = false;
  int harbourFrames_ = 0;
  bool harbourPopupSeen_ = false;
  int backToBase_ = 0;  // back-to-base presses counted as matches ended
  // The journey: levels started from the page so far, frames on the page in this visit, drags of
  // its scroll toward the level, the server's answer on the level before (unset while it is due),
  // and whether the level's match has begun since its button was tapped.
  int journeyStarts_ = 0;
  int journeyFrames_ = 0;
  int journeyDrags_ = 0;
  bool journeyAsked_ = false;
  std::shared_ptr<std::optional<bool>> journeyServerPassed_;
  // The menu tutorial's stages, followed before anything else; the server's list once asked.
  std::unique_ptr<MenuTutorialPlayer> menuTutorial_;
  // The battle tutorial of a match, followed next to the menu tutorial.
  TutorialPlayer tutorial_{[this](Platform::Vector2 at) { Tap(at); }, [this](const std::string& why) { Fail(why); }};
  bool OnMenuTutorial(GameFlow& flow);
  std::shared_ptr<std::optional<std::vector<CommonsEntity::MetaGame::Tutorial::TutorialType>>> menuTutorialServer_;
  bool journeyAwaitingMatch_ = false;
  std::string journeyLevel_;  // the level whose button was tapped last ("Chapter0:level2")
  int journeyAwaitFrames_ = 0;
  bool journeyDone_ = false;
  // The tiles the player's units were sent to in this planning phase (when they advance).
  std::vector<CommonsEntity::CoreGame::Tile> claimed_;
  // The technologies the bot researches this turn (the tech tree taps one of them when in view).
  std::vector<CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum> botResearch_;
  bool menuOpened_ = false;
  bool technologyTapped_ = false;
  int stepTries_ = 0;
  int viewTries_ = 0;  // drags made to bring the current step's tile into view
  int landTries_ = 0;
  std::uint32_t stepPick_ = 0;
  // Taps an object once it stands where it stood a frame ago: 1 tapped, 0 not yet, -1 not on the screen.
  int TapWhenStill(const Platform::SceneObject& object);
  int gapTurn_ = -1;
  std::vector<std::string> shooters_;  // the gap's units still to shoot (popped from the back)
  int shooterTries_ = 0;
  std::vector<Common::Quarn::Bind::BindableMono<>*> checkedViews_;
  int killFrame_ = -1;
  int frameInTurn_ = 0;
  int deselects_ = 0;
  int techButtonWaits_ = 0;  // checks of the research button while it slides, in a row
  bool listening_ = false;
  bool shotStart_ = false, shotMiddle_ = false, shotSelected_ = false;
  int matchesEnded_ = 0;
  // Escapes: frames to the next press, and whether the key is held down now.
  int escapeIn_ = 0;
  bool escapeDown_ = false;
  // The leave through the tech tree: above 0 while the match to leave is on.
  int leaving_ = 0;
  bool roadLaid_ = false;    // in this match
  bool roadsKnown_ = false;  // the roads researched in this match (at the last planning)
  bool tierOneKnown_ = false;
  int treeDrags_ = 0;  // drags of the tech tree toward a technology out of view, in a row  // every tier-1 start technology researched (at the last planning)
  int roadLooks_ = 0;      // tiles of the land looked at for a road in this step
  std::optional<CommonsEntity::CoreGame::Tile> roadTile_;  // the road card's tile, while it is open

  std::mutex logMutex_;
  std::vector<std::string> logFailures_;
  std::function<void()> restoreSink_;
  std::optional<std::array<Platform::Vector2, 2>> lastCameraPoints_;  // the map's far corners on the screen, last frame
  int cameraWaits_ = 0;  // frames waited in a row for the camera to stand still
};

}  // namespace Testing
}  // namespace Torvane::Apps::Game
