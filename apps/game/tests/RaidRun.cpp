/*
 * Plays one land raid from end to end against a running meta server. PlayRaid runs in the parent
 * process: it signs the game's account in as a developer, uses Owner to register a second account
 * and save a base for it, then starts the game again with RaidSteps hooked into the player plan.
 * Inside that start, Act runs a stage machine from sign-in and account set-up through the deck and
 * raid screens to the match and its results. The two sides meet through a small file: RaidSteps
 * writes it once the server's settlement has reached the game, and PlayRaid requires it before
 * asking the server for the land's final status.
 */
#include "game/tests/RaidRun.h"

#include <sys/wait.h>

#include <fstream>
#include <iostream>
#include <vector>

#include "data_keepers/serialize/EnumInfo.h"
#include "data_keepers/serialize/JsonSerialization.h"
#include "game/GameFlow.h"
#include "game/GameMetaLink.h"
#include "match_client/CorePlay.h"
#include "match_hud/results/BattleResults.h"
#include "menus/RaidDeckScreen.h"
#include "menus/RaidStartingScreen.h"
#include "meta_adapters/Menu.h"
#include "meta_adapters/Profile.h"
#include "meta_adapters/RaidGameAdapter.h"
#include "meta_client/LoginMechanic.h"
#include "meta_client/MetaServerApi.h"
#include "meta_client/MetaTransport.h"
#include "meta_wire/Endpoints.h"
#include "model/meta_types/PlayerLand.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/meta_types/RaidLandCoreData.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Apps::Game::Testing {

namespace {

namespace fs = std::filesystem;
namespace W = Api::Wire;
namespace Lands = CommonsEntity::Lands;
using Core::View::ViewType;
using Position = Lands::Enums::PlayerRaidLandPositionEnum;
using LandStatus = Lands::Enums::PlayerRaidLandStatusEnum;
using Utils::Serializable::JsonSerialization;

// The owner's land the raid goes to.
constexpr Position kOwnersLand = Position::Bottom;
// Raid units the game's account is given: as many as the deck's first open slots take.
constexpr int kRaidUnits = 2;
// What answers a popup over the menus: its close, else its one answer.
const std::vector<std::string> kAnswerNames{"CloseButton", "BackButton", "Close", "SingleCloseButton", "ClaimButton", "OkButton"};

// Takes a wait status, not an exit code: a start ended by a signal fails WIFEXITED and so counts
// as a failure, whatever its other bits hold.
bool Exited(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

// The other account, through the server's own requests (no game of its own): registered, then
// its base saved and its lands read back.
class Owner {
 public:
  explicit Owner(const std::string& url) : transport_(url) {}

  // Must come before the other requests: it stores the token that Call sends with them, which is
  // still empty for this first one. A reply without a token counts as a failure, so id_ stays
  // empty too.
  bool Register() {
    W::RegisterUserRequest request;
    request.ClientData = Api::LoginMechanic::GetClientData("1.0");
    const auto reply = Call<W::RegisterUserResponse>("RegisterUser", request);
    if (!reply || reply->Token.empty()) return false;
    token_ = reply->Token;
    id_ = reply->Login.ToString();
    return true;
  }
  const std::string& Id() const { return id_; }

  // A 6 x 6 grassland with one village of the owner's and two raid spots: what the game saves of
  // a base after its match, small enough for a short raid.
  bool SaveBase() {
    W::SaveRaidLandDataRequest request;
    request.Position = kOwnersLand;
    request.Data = Common::IO::Serialize::MakeRecord<Lands::RaidLandCoreData>();
    auto map = Common::IO::Serialize::MakeRecord<Lands::MapLandData>();
    map->Width = 6;
    map->Height = 6;
    map->MaxPlayerCount = 2;
    // Fills all 36 cells with y running fastest, so cell (x, y) lands at index x * 6 + y: (0, 5)
    // is the sixth tile and (3, 3) the twenty-second. Changing the size means changing Width,
    // Height and both loops together.
    for (std::int32_t x = 0; x < 6; ++x) {
      for (std::int32_t y = 0; y < 6; ++y) {
        auto cell = Common::IO::Serialize::MakeRecord<Lands::LandCell>();
        cell->X = x;
        cell->Y = y;
        cell->TerrainTypeCell = CommonsEntity::Map::TerrainTypeEnum::Grassland;
        map->Tiles.push_back(cell);
      }
    }
    // Both spots lie on the x = 0 edge, clear of the village's territory, which starts at x = 3.
    // They have to stay inside the 6 x 6 map and off the village's cells.
    map->RaidsSpotTiles = {{0, 0}, {0, 5}};
    request.Data->Map = map;
    auto city = Common::IO::Serialize::MakeRecord<Lands::CityLandData>();
    city->Id = Common::Guid::NewGuid();
    city->Position = {3, 3};
    city->Level = 1;
    city->Territory = {{3, 3}, {4, 3}, {3, 4}};
    request.Data->Cities.push_back(city);
    const auto reply = Call<W::SaveRaidLandDataResponse>("SaveLand", request);
    return reply && reply->Result == W::SaveRaidLandDataResultEnum::Ok;
  }

  // Empty when the call failed, the reply carried no data or the owner has no land at that
  // position. PlayRaid treats the three alike, as a land that could not be read.
  std::optional<LandStatus> LandStatusNow() {
    const auto reply = Call<W::GetRaidLandsDataResponse>("SyncLandsData", W::GetRaidLandsDataRequest{});
    if (!reply || !reply->Data) return std::nullopt;
    const auto land = reply->Data->GetLand(kOwnersLand);
    if (!land) return std::nullopt;
    return land->Status;
  }

 private:
  // Res comes first because callers name it, while Req is deduced from the argument.
  template <class Res, class Req>
  std::shared_ptr<Res> Call(const std::string& path, const Req& request) {
    try {
      // The counter goes up before it is sent, so the first request carries "1", and a failed
      // request uses up its number as well.
      const auto answer = transport_.Post(path, JsonSerialization::Serialization(request), token_, std::to_string(++calls_));
      // Status 200 alone is not success: the body can still carry an error flag, and it is checked
      // before the text is parsed as a Res. The log keeps only the first 200 characters of the
      // body.
      if (answer.Status != 200 || answer.Body.find("\"Error\":true") != std::string::npos) {
        std::cerr << "raid: the owner's " << path << " failed: " << answer.Status << " " << answer.Body.substr(0, 200) << "\n";
        return nullptr;
      }
      return JsonSerialization::Deserialization<Res>(answer.Body);
    } catch (const std::exception& e) {
      // Exceptions from the post or from the parsing end here as a null reply, so callers have one
      // failure to test for.
      std::cerr << "raid: the owner's " << path << " failed: " << e.what() << "\n";
      return nullptr;
    }
  }

  Api::HttpMetaTransport transport_;
  std::string token_;
  std::string id_;
  long calls_ = 0;
};

}  // namespace

RaidSteps::RaidSteps(std::string owner, fs::path settledFile) : owner_(std::move(owner)), settledFile_(std::move(settledFile)) {}

// Every change of stage goes through here, so that the frame count and the clock start afresh with
// it. Setting stage_ directly would leave the new stage with the old one's elapsed time.
void RaidSteps::Go(Stage stage) {
  stage_ = stage;
  frames_ = 0;
  since_ = std::chrono::steady_clock::now();
}

// True only once the limit has passed, and then it has already reported the failure and moved to
// Finished. Callers return its negation: hold the player while waiting, let go when time is up.
// The time runs from the stage's start, not from the first call, so different limits within one
// stage share one clock.
bool RaidSteps::Stuck(ScriptedPlayer& player, int seconds, const std::string& why) {
  if (std::chrono::steady_clock::now() - since_ < std::chrono::seconds(seconds)) return false;
  player.Failed("raid: " + why);
  Go(Stage::Finished);
  return true;
}

// Sends the set-up requests as a chain of callbacks and returns at once; the Fixture stage polls
// pending_ and fixtureError_ for the outcome. The steps are defined last to first because each
// lambda captures a copy of the one that follows it.
void RaidSteps::SetUpAccount(ScriptedPlayer& player, GameFlow& flow) {
  auto& api = flow.MetaLink()->MetaServer();
  auto* profile = flow.Adapters().Get<Core::Adapters::Profile>();
  if (profile == nullptr) {
    player.Failed("raid: the game has no profile adapter");
    Go(Stage::Finished);
    return;
  }
  // Local copies of the pointers, so that the callbacks capture these and not the RaidSteps object
  // itself.
  auto pending = pending_;
  auto error = fixtureError_;
  *pending = 1;
  // Builds an error handler that carries its own description. It stops the chain, since no later
  // step is called, and sets the error text before clearing the pending mark.
  const auto fail = [pending, error](const std::string& what) {
    return [pending, error, what](const Api::ServerError& e) {
      *error = e.ToString(what);
      *pending = 0;
    };
  };
  // In turn: the raid units, a harbour level (the deck's power: none at level 0), the lands'
  // introduction, then the profile takes the server's record.
  const auto sync = [pending, &api, profile, fail] {
    api.SyncPlayerMeta(
        std::make_shared<W::GetPlayerMetaDataRequest>(),
        [pending, profile](const std::shared_ptr<W::GetPlayerMetaDataResponse>& reply) {
          // The profile takes the record before the mark is cleared, because the Fixture stage
          // reads the pool and the deck's power as soon as it sees 0. A reply without data also
          // clears the mark; the stage's own check on the pool and the power then decides.
          if (reply && reply->MetaData) profile->Sync(reply->MetaData);
          *pending = 0;
        },
        fail("the profile was not synchronised:"));
  };
  const auto tutorial = [&api, fail, sync] {
    auto request = std::make_shared<W::TutorialCompletedRequest>();
    request->TutorialType = CommonsEntity::MetaGame::Tutorial::TutorialType::LandsIntroduction;
    api.TutorialCompleted(request, [sync](const std::shared_ptr<W::TutorialCompletedResponse>&) { sync(); },
                          fail("the lands' introduction was not marked done:"));
  };
  const auto harbour = [&api, fail, tutorial] {
    auto request = std::make_shared<W::UpgradeMetaBuildingRequest>();
    request->TypeBuild = CommonsEntity::MetaGame::MetaBuildings::MetaBuildingTypeEnum::Harbor;
    api.CheatUpgradeMetaBuilding(request, [tutorial](const std::shared_ptr<W::UpgradeMetaBuildingResponse>&) { tutorial(); },
                                 fail("the harbour was not upgraded:"));
  };
  auto units = std::make_shared<W::AddToRaidUnitsCollectionRequest>();
  units->Value.emplace();
  for (int i = 0; i < kRaidUnits; ++i) {
    auto unit = Common::IO::Serialize::MakeRecord<W::UnitInstance>();
    unit->TypeUnit = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum::Spearman;
    unit->Level = 1;
    units->Value->push_back(unit);
  }
  // The first request actually sent; everything above only prepared it. Its answer starts the
  // harbour step, which leads to the tutorial step and then to the sync.
  api.AddToRaidUnitsCollection(units, [harbour](const std::shared_ptr<W::AddToRaidUnitsCollectionResponse>&) { harbour(); },
                               fail("the raid units were not given:"));
}

// Called once per frame, and works out what to do from what the screen shows: tap an open slot,
// add a unit from the list that opens, then press the raid button once the deck holds a unit.
// Presses are spaced by frame count to give the screen time to react.
bool RaidSteps::OnDeck(ScriptedPlayer& player, GameFlow& flow, Platform::Render::Window& window) {
  using Quarn::View::Menu::Raid::RaidDeckScreenView;
  if (flow.Views().GetMainView() == ViewType::Menu_RaidStartingScreen) {
    Go(Stage::OnRaidScreen);
    return true;
  }
  // A screen not shown yet and a screen without its board both end up as a null board, and wait
  // under the same limit.
  auto* screen = ShownView<RaidDeckScreenView>(flow, ViewType::Menu_RaidDeckScreen);
  auto* board = screen != nullptr ? screen->Board() : nullptr;
  if (board == nullptr) return !Stuck(player, 30, "the raid deck screen has no board");
  if (!board->deckUnits.empty()) {
    // A unit on the deck: on to the raid screen.
    if (!shotDeck_) {
      shotDeck_ = true;
      player.Screenshot(window, "raid-deck");
    }
    if (frames_ % 20 == 0) player.Press(flow, ViewType::Menu_RaidDeckScreen, {"RaidButton"});
    return !Stuck(player, 30, "the raid deck's raid button did not open the raid screen");
  }
  const bool listShown = board->unitsDeckScrollView != nullptr && board->unitsDeckScrollView->Object().ActiveInHierarchy();
  if (listShown) {
    // The pool's first unit onto the slot.
    if (frames_ % 10 == 0) player.Press(flow, ViewType::Menu_RaidDeckScreen, {"ButtonAdd0"});
  } else if (frames_ % 30 == 0) {
    // An open slot of the board (it has a rim; a locked one a lock), tapped through the window.
    for (const auto& [tile, slot] : board->tiles) {
      // The loop stops at the first slot with a rim, so one slot is tapped per attempt, and the
      // attempt repeats every 30 frames until the list shows.
      if (slot == nullptr || slot->GetTransform().Find("Rim") == nullptr) continue;
      const auto at = board->GetTileWorldPosition(tile.X, tile.Y);
      player.TapAt({at.x, at.y});
      if (!slotTapped_) {
        std::cout << "raid: the deck's slot " << tile.ToString() << " tapped at " << at.x << ", " << at.y << "\n";
        player.Screenshot(window, "raid-deck-board");
      }
      slotTapped_ = true;
      break;
    }
  }
  // The screen is not null here, since the board was reached through it. The text tells a list
  // that never opened from one that opened with no units in it.
  const std::string state = std::string(listShown ? "the pool's list shown" : "the pool's list not shown") + ", " +
                            std::to_string(screen->unitsDeckScrollView != nullptr ? screen->unitsDeckScrollView->Views().size() : 0) +
                            " units listed";
  return !Stuck(player, 60, slotTapped_ ? "no unit of the pool reached the raid deck (" + state + ")" : "the raid deck shows no open slot");
}

bool RaidSteps::OnRaidScreen(ScriptedPlayer& player, GameFlow& flow, Platform::Render::Window& window) {
  auto* screen = ShownView<Quarn::View::RaidStartingScreen>(flow, ViewType::Menu_RaidStartingScreen);
  if (screen == nullptr) return !Stuck(player, 30, "the raid screen is not shown");
  if (screen->currentLands.empty()) return !Stuck(player, 60, "the raid screen's search found no land");
  // Only the first land found is considered. It must match in both player and position, otherwise
  // the raid would hit another base and the owner's land, read at the end, would prove nothing.
  const auto& land = *screen->currentLands.front();
  if (land.Player.ToString() != owner_ || land.Position != kOwnersLand) {
    player.Failed("raid: the search found " + land.Player.ToString() + "'s land, not the owner's " + owner_);
    Go(Stage::Finished);
    return false;
  }
  if (!shotRaidScreen_) {
    shotRaidScreen_ = true;
    player.Screenshot(window, "raid-screen");
  }
  if (frames_ % 20 == 0 && !screen->isLoadGame) player.Press(flow, ViewType::Menu_RaidStartingScreen, {"StartButton"});
  return !Stuck(player, 60, "the raid screen's start did not start the raid match");
}

// Returns true to keep the scripted player from acting this frame, false to let it go on by
// itself, as it must during sign-in and the match. After Finished it is always false.
bool RaidSteps::Act(ScriptedPlayer& player, GameFlow& flow, Platform::Render::Window& window) {
  if (stage_ == Stage::Finished) return false;
  auto& views = flow.Views();
  // Counted before the stage runs, so a stage sees 1 on its first frame, and a press every 20
  // frames first happens on its twentieth.
  ++frames_;
  // Comes before the popup handling below, which would otherwise try to close an error like any
  // harmless notice and lose the failure.
  if (views.IsShown(ViewType::Popup_ErrorPopupView)) {
    player.Failed("raid: an error popup is shown");
    Go(Stage::Finished);
    return false;
  }
  const bool playing = flow.Play().Playing.Get();
  const ViewType main = views.GetMainView();
  const bool quiet = !playing && !views.IsShownLoading() && !views.IsShownPopup();
  const bool atMainMenu = main == ViewType::Menu_MainMenuScreen && quiet;
  // The stages in the menus hold the scripted player there (it would end the run at the main
  // menu); a popup that comes up over them (a notice of what the set-up unlocked, a reward) is
  // closed on the way.
  if (stage_ != Stage::InMatch && !playing && !views.IsShownLoading() && views.IsShownPopup()) {
    if (frames_ % 20 == 0) player.Press(flow, views.GetTopView(), kAnswerNames);
    return !Stuck(player, 90, std::string("the popup ") + Core::View::ViewTypeName(views.GetTopView()) + " over the menus did not close");
  }
  switch (stage_) {
    case Stage::SignIn: {
      const auto* meta = SignedInMeta(flow);
      const std::string why = meta == nullptr ? "the game never signed in" : "the account is not marked a developer";
      // On the way to the main menu the scripted player answers what comes up (the intro).
      if (!atMainMenu) {
        // The result is not needed: the player goes on either way, and a timeout has already moved
        // the stage to Finished.
        Stuck(player, 120, why);
        return false;
      }
      if (meta == nullptr || !meta->IsDeveloper) return !Stuck(player, 120, why);
      SetUpAccount(player, flow);
      Go(Stage::Fixture);
      return true;
    }
    case Stage::Fixture:
      // Looked at before the pending mark, because a failed call clears that mark too and would
      // otherwise pass for a finished set-up.
      if (!fixtureError_->empty()) {
        player.Failed("raid: " + *fixtureError_);
        Go(Stage::Finished);
        return false;
      }
      if (*pending_ == 0) {
        auto* profile = flow.Adapters().Get<Core::Adapters::Profile>();
        const int pool = profile != nullptr && profile->RaidUnitsPool ? profile->RaidUnitsPool->Units.Count() : 0;
        auto* deck = flow.Adapters().Get<Core::Adapters::RaidGameAdapter>();
        const int power = deck != nullptr ? deck->GetMaxPowerDeck() : 0;
        std::cout << "raid: the game's account holds " << pool << " raid units; the deck's power is " << power << "\n";
        // Checks the game's own adapters rather than the server's replies: with kRaidUnits at 2, a
        // pool of one unit fails here, and so does a deck power of 0.
        if (pool < kRaidUnits || power < 1) {
          player.Failed("raid: the profile did not take the raid units and the harbour level the server gave");
          Go(Stage::Finished);
          return false;
        }
        Go(Stage::ToLands);
      }
      return !Stuck(player, 60, "the set-up calls were not answered");
    case Stage::ToLands: {
      auto* menu = flow.Adapters().Get<Core::Adapters::Menu>();
      if (!atMainMenu || menu == nullptr) return !Stuck(player, 60, "the main menu did not come back");
      if (frames_ < 10) return true;
      if (menu->CurrentMenuScreen.Get() != Core::Adapters::MenuScreen::Land) {
        if (frames_ % 20 == 0) player.Press(flow, ViewType::Menu_MainMenuScreen, {"LandTab"});
      } else if (frames_ % 20 == 0 && player.Press(flow, ViewType::Menu_MainMenuScreen, {"RaidButton"})) {
        Go(Stage::ToDeck);
      }
      return !Stuck(player, 60, "the Lands page's raid button could not be pressed");
    }
    case Stage::ToDeck:
      if (main == ViewType::Menu_RaidDeckScreen && quiet) {
        Go(Stage::OnDeck);
      } else if (main == ViewType::Menu_MainMenuScreen && frames_ % 30 == 0) {
        player.Press(flow, ViewType::Menu_MainMenuScreen, {"RaidButton"});
      }
      return !Stuck(player, 60, "the Lands page's raid button did not open the raid deck");
    case Stage::OnDeck:
      if (frames_ < 20) return true;  // the board comes in
      return OnDeck(player, flow, window);
    case Stage::OnRaidScreen:
      // Loading already counts as the match having started, since the raid screen may be gone
      // before Playing is set.
      if (playing || views.IsShownLoading()) {
        std::cout << "raid: the raid match is loading from the raid screen\n";
        Go(Stage::InMatch);
        return false;
      }
      return OnRaidScreen(player, flow, window);
    case Stage::InMatch:
      // The scripted player plays the match; its end leads to the raid's results.
      if (views.IsShown(ViewType::Game_RaidResultScreen)) {
        Go(Stage::Results);
        return true;
      }
      // The game type is tested only once the state and its info exist; until then the check is
      // passed over and made again next frame.
      if (playing && flow.Play().GameState && flow.Play().GameState->GameInfo &&
          flow.Play().GameState->GameInfo->TypeGame != CommonsEntity::CoreGame::Enums::GameTypeEnum::AttackLand) {
        player.Failed("raid: the match started from the raid screen is no raid match");
        Go(Stage::Finished);
        return false;
      }
      if (atMainMenu) {
        player.Failed("raid: the match came back to the main menu without the raid's results");
        Go(Stage::Finished);
        return false;
      }
      Stuck(player, 600, "the raid match did not reach its results");
      return false;
    case Stage::Results:
      // The server's answer to the raid's report, kept for these results under the battle (the
      // results' OK lets it go).
      if (!settled_) {
        for (const auto& [battle, record] : Quarn::Game::Ui::BattleResultsMeta().BattleRewards()) {
          if (!record.RaidResult || !record.Applied) continue;
          std::cout << "raid: the server settled the raid of battle " << battle.ToString() << ": "
                    << record.RaidResult->CountReceivedSacks << " of " << record.RaidResult->MaxCountSack << " sacks\n";
          // The temporary stream closes at the end of the statement, so the file is complete
          // before settled_ is set. PlayRaid tests only that it exists; the battle id inside is
          // for a reader.
          std::ofstream(settledFile_, std::ios::trunc) << battle.ToString() << "\n";
          settled_ = true;
        }
        return !Stuck(player, 60, "the meta server's settlement of the raid never reached the game");
      }
      if (frames_ == 30) player.Screenshot(window, "raid-results");
      if (frames_ > 30 && frames_ % 20 == 0) player.Press(flow, ViewType::Game_RaidResultScreen, {"OkButton"});
      // Go has just restarted the clock, so the check below still holds the player for this frame;
      // the next call finds Finished and lets it go.
      if (atMainMenu) Go(Stage::Finished);
      return !Stuck(player, 90, "the raid's results did not lead back to the main menu");
    case Stage::Finished:
      return false;
  }
  return false;
}

namespace {

// The owner registered and its base saved, said on the way.
bool MakeBase(Owner& owner) {
  // The order matters: SaveBase needs the token Register stores, and is skipped when registering
  // failed.
  if (!owner.Register() || !owner.SaveBase()) {
    std::cerr << "raid: the owner's account and base could not be made on the server\n";
    return false;
  }
  std::cout << "raid: the owner " << owner.Id() << " saved a base on its bottom land\n";
  return true;
}

}  // namespace

// Gives the new account's id, or an empty string on failure. The token goes away with the local
// Owner, so a caller can name the account but not send requests for it.
std::string MakeOwnersBase(const std::string& metaUrl) {
  Owner owner(metaUrl);
  return MakeBase(owner) ? owner.Id() : std::string();
}

// Returns 0 only when the raid was played, settled in the game and settled for the owner; any
// failure gives 1. The Owner lives through the whole run because its token is needed again to read
// the land afterwards.
int PlayRaid(const RaidRun& run, const PlayerPlan& plan, const PlayOneStart& play) {
  if (SignInAsDeveloper(run.Game, plan, play, "raid").empty()) return 1;
  Owner owner(run.MetaUrl);
  if (!MakeBase(owner)) return 1;
  // Placed beside the game's data folder, not in it: a folder "runs/raider" gives
  // "runs/raider-raid-settled.txt".
  const fs::path settled = run.Game.Data.parent_path() / (run.Game.Data.filename().string() + "-raid-settled.txt");
  std::error_code gone;
  // A file left by an earlier run would pass for this run's settlement. The error_code form keeps
  // a failed removal from throwing.
  fs::remove(settled, gone);
  PlayerPlan second = plan;
  second.Matches = 0;
  // Shared, so that copies of the plan's callback drive the same steps instead of each starting
  // again from the first stage.
  auto steps = std::make_shared<RaidSteps>(owner.Id(), settled);
  second.OwnSteps = [steps](ScriptedPlayer& p, GameFlow& f, Platform::Render::Window& w) { return steps->Act(p, f, w); };
  if (!Exited(play(second, "raider"))) return 1;
  // A clean exit alone is not enough: the file shows that the steps got as far as the settlement.
  if (!fs::exists(settled)) {
    std::cerr << "raid: the raider's start ended before the game held the server's settlement of the raid\n";
    return 1;
  }
  fs::remove(settled, gone);
  const auto status = owner.LandStatusNow();
  if (!status) {
    std::cerr << "raid: the owner's land could not be read after the raid\n";
    return 1;
  }
  std::cout << "raid: the owner's land is " << Common::IO::Serialize::EnumName(*status) << " after the raid\n";
  // Only Attacked fails the run; any other status is accepted as settled, whichever way the raid
  // went.
  if (*status == LandStatus::Attacked) {
    std::cerr << "raid: the server left the owner's land under attack: the raid was not settled for the owner\n";
    return 1;
  }
  return 0;
}

}  // namespace Torvane::Apps::Game::Testing
