#include "game/tests/PvpSteps.h"

#include <csignal>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "EntryWiring.h"
#include "app/AdaptersManager.h"
#include "game/GameFlow.h"
#include "game/GameMetaLink.h"
#include "game/tests/ScriptedPlayer.h"
#include "match_client/CorePlay.h"
#include "match_client/UserInteraction.h"
#include "meta_adapters/Menu.h"
#include "meta_adapters/Profile.h"
#include "meta_client/MetaServerApi.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/state/game/GameState.h"
#include "model/state/game/PhaseDataEntity.h"
#include "model/state/game/TurnInfoEntity.h"
#include "platform/SceneObject.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Apps::Game::Testing {

namespace {

// Frames (about ten seconds) a guest waits on its Lobby page after pressing a row's join before it
// presses again.
constexpr int kJoinAgainFrames = 600;

using Core::View::ViewType;

// The texts shown under a view (under its first object named `under`, when given), breadth first.
std::vector<std::string> ShownTexts(GameFlow& flow, ViewType type, const std::string& under = {}) {
  std::vector<std::string> texts;
  const EntryViews* entry = CurrentEntryViews();
  if (entry == nullptr) return texts;
  auto instance = flow.Views().GetViewManager().Find(type);
  auto* view = instance ? entry->Adapter->ViewOf(instance) : nullptr;
  if (view == nullptr) return texts;
  std::vector<const Platform::Transform*> queue{&view->Object().GetTransform()};
  if (!under.empty()) {
    const Platform::Transform* found = nullptr;
    for (std::size_t i = 0; found == nullptr && i < queue.size(); ++i) {
      if (queue[i]->Object().Name() == under) found = queue[i];
      for (const auto* child : queue[i]->Children()) queue.push_back(child);
    }
    if (found == nullptr) return texts;
    queue = {found};
  }
  for (std::size_t i = 0; i < queue.size(); ++i) {
    const auto& object = queue[i]->Object();
    if (!object.ActiveInHierarchy()) continue;
    if (const auto* label = object.GetComponent<Platform::UI::Label>(); label != nullptr && !label->Text().empty()) {
      texts.push_back(label->Text());
    }
    for (const auto* child : queue[i]->Children()) queue.push_back(child);
  }
  return texts;
}

// Presses the first of `names` in the view; true when the press went through this frame.
bool Pressed(ScriptedPlayer& player, GameFlow& flow, ViewType type, const std::string& name) {
  const std::string key = std::string(Core::View::ViewTypeName(type)) + "/" + name;
  const auto& answered = player.Measured().Answered;
  const int before = answered.count(key) != 0 ? answered.at(key) : 0;
  player.Press(flow, type, {name});
  return answered.count(key) != 0 && answered.at(key) > before;
}

std::string Value(const std::vector<std::pair<std::string, std::string>>& lines, const std::string& key) {
  for (const auto& [k, v] : lines)
    if (k == key) return v;
  return {};
}

}  // namespace

PvpSteps::PvpSteps(Role role, std::filesystem::path report, std::filesystem::path other, bool restarted, int killAtTurn,
                   bool byInvitation)
    : role_(role),
      report_(std::move(report)),
      other_(std::move(other)),
      restarted_(restarted),
      killAtTurn_(killAtTurn),
      byInvitation_(byInvitation) {
  // The killed start's account, name and rating before the match.
  if (restarted_) lines_ = Read(report_);
}

std::vector<std::pair<std::string, std::string>> PvpSteps::Read(const std::filesystem::path& file) {
  std::vector<std::pair<std::string, std::string>> lines;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    const auto space = line.find(' ');
    lines.emplace_back(line.substr(0, space), space == std::string::npos ? std::string() : line.substr(space + 1));
  }
  return lines;
}

void PvpSteps::Write() const {
  // Whole or not at all: the other side reads it meanwhile.
  const auto part = report_.string() + ".part";
  {
    std::ofstream out(part, std::ios::trunc);
    for (const auto& [key, value] : lines_) out << key << " " << value << "\n";
  }
  std::filesystem::rename(part, report_);
}

void PvpSteps::Watch(ScriptedPlayer& player, GameFlow& flow, Platform::Render::Window&) {
  if (signedIn_) return;
  auto* link = flow.MetaLink();
  auto* profile = flow.Adapters().Get<Core::Adapters::Profile>();
  if (link == nullptr || !link->SignedIn() || profile == nullptr) return;
  const auto& meta = profile->PlayerMeta.Get();
  if (meta == nullptr || !meta->Id) return;
  signedIn_ = true;
  if (restarted_) {
    if (*meta->Id != Value(lines_, "account"))
      player.Failed("the restarted game signed in as " + *meta->Id + ", not as " + Value(lines_, "account"));
    return;
  }
  lines_.emplace_back("account", *meta->Id);
  lines_.emplace_back("rating-before", std::to_string(meta->EloRating));
  // A new account has no name yet: each side takes one of its own (as the settings screen's name
  // field would give it), which the boards list it by.
  auto request = std::make_shared<Api::Wire::ChangePlayerNameRequest>();
  request->NewPlayerName = role_ == Role::Host ? "Anna" : "Boris";
  link->MetaServer().ChangePlayerName(
      request,
      [this](const std::shared_ptr<Api::Wire::ChangePlayerNameResponse>& reply) {
        lines_.emplace_back("name", reply ? reply->ResultName.value_or("") : std::string());
        Write();
      },
      [this, &player](const Api::ServerError& error) {
        player.Failed("the meta server did not rename the account: " + error.ToString());
        Write();
      });
}

bool PvpSteps::Act(ScriptedPlayer& player, GameFlow& flow, Platform::Render::Window& window) {
  Watch(player, flow, window);
  auto& play = flow.Play();
  auto& views = flow.Views();
  if (play.Playing.Get()) {
    lobbyFrames_ = 0;
    if (killAtTurn_ > 0 && play.State.Get() == MatchClient::CorePlayState::PlaningPhase && !play.Loading.Get() &&
        play.TurnNumber.Get() + 1 >= killAtTurn_) {
      // In the middle of the planning, once the player's first order in it has had time to reach
      // the room (its answer comes within a few frames on loopback); at the start of a later
      // planning when that one passed without an order or unseen.
      const int turn = play.TurnNumber.Get() + 1;
      if (!orderHeard_ && play.Interaction) {
        orderHeard_ = true;
        play.Interaction->Events.AddListener([this, &play](const auto&) {
          if (!orderedInTurn_) orderedInTurn_ = play.TurnNumber.Get() + 1;
        });
      }
      if (!watchedFrom_) watchedFrom_ = turn;
      const bool ordered = orderedInTurn_ == turn && ++framesAfterOrder_ >= 20;
      if (ordered || turn > *watchedFrom_) {
        std::cerr << "pvp: killing the game in the planning of turn " << turn
                  << (ordered ? ", after the player's first order in it\n" : " as it begins\n");
        std::cerr.flush();
        ::raise(SIGKILL);
      }
    }
    if (restarted_ && !returned_ && play.GameState && play.GameState->TurnInfo) {
      returned_ = true;
      lines_.emplace_back("returned-at-turn", std::to_string(play.GameState->TurnInfo->TurnNumber));
      // Within the planning it was killed in, the orders of the killed start were withdrawn.
      const auto& phase = play.GameState->PhaseData;
      lines_.emplace_back("returned-in",
                          phase && phase->Phase == CommonsEntity::CoreGame::PhaseBattleEnum::Planning ? "planning" : "another phase");
      Write();
    }
    // The host's wait for the guest on the match screen, then the match itself.
    if (play.State.Get() < MatchClient::CorePlayState::PlaningPhase) {
      if (role_ == Role::Host && ++waitFrames_ == 40 && !shotWait_) {
        shotWait_ = true;
        player.Screenshot(window, "pvp-waiting");
      }
    } else if (play.State.Get() == MatchClient::CorePlayState::PlaningPhase && !views.IsShownPopup() && ++matchFrames_ == 90 &&
               !shotMatch_) {
      shotMatch_ = true;
      player.Screenshot(window, "pvp-match");
    }
    return false;
  }
  // The results screen as it is first shown: the rewards block, or the message that the rewards
  // could not be received.
  if (!rewardLooked_ && views.IsShown(ViewType::Game_BattleResultsScreen)) {
    rewardLooked_ = true;
    const bool problem = !ShownTexts(flow, ViewType::Game_BattleResultsScreen, "Problem").empty();
    lines_.emplace_back("reward-received", problem ? "no" : "yes");
    Write();
  }
  // The invitation's popup over the guest's Lobby page: looked at, then its join; declined in
  // the run that joins from the room's row.
  if (views.IsShown(ViewType::Popup_PvpJoinPopup)) {
    if (!byInvitation_ || role_ != Role::Guest) {
      Pressed(player, flow, ViewType::Popup_PvpJoinPopup, "CancelButton");
      return true;
    }
    // Pressed: the popup asks the meta server about the room before it joins and closes.
    if (entered_) return true;
    if (++invitationFrames_ == 30) player.Screenshot(window, "pvp-invitation");
    if (invitationFrames_ > 30 && Pressed(player, flow, ViewType::Popup_PvpJoinPopup, "JoinButton")) {
      entered_ = true;
      lines_.emplace_back("joined-by", "invitation");
      Write();
    }
    return true;
  }
  if (views.IsShownLoading() || views.IsShownPopup()) return false;
  return player.MatchesEnded() <= matchesBefore_ ? Menus(player, flow, window) : AfterTheMatch(player, flow, window);
}

bool PvpSteps::Menus(ScriptedPlayer& player, GameFlow& flow, Platform::Render::Window& window) {
  auto& views = flow.Views();
  if (restarted_) {
    // No page: the game itself must go back into the match it was killed in.
    if (!views.IsShown(ViewType::Menu_MainMenuScreen) || returned_) return false;
    const auto now = std::chrono::steady_clock::now();
    if (!waitingSince_) waitingSince_ = now;
    if (now - *waitingSince_ < std::chrono::seconds(120)) return true;
    player.Failed("the restarted game did not return to its match within 120 s of the main menu");
    returned_ = true;
    return false;
  }
  if (role_ == Role::Host && views.IsShown(ViewType::Menu_CreateRoomScreen)) {
    // The room's defaults (the first map type, small, two players), then create.
    if (++createFrames_ == 30) player.Screenshot(window, "pvp-create-room");
    if (createFrames_ > 30 && !entered_ && Pressed(player, flow, ViewType::Menu_CreateRoomScreen, "CreateButton")) entered_ = true;
    return true;
  }
  if (!views.IsShown(ViewType::Menu_MainMenuScreen) || views.GetMainView() != ViewType::Menu_MainMenuScreen) return false;
  auto* menu = flow.Adapters().Get<Core::Adapters::Menu>();
  if (menu == nullptr) return false;
  if (menu->CurrentMenuScreen.Get() != Core::Adapters::MenuScreen::Lobby) {
    player.Press(flow, ViewType::Menu_MainMenuScreen, {"LobbyTab"});
    lobbyFrames_ = 0;
    return true;
  }
  // Once the page has slid in (and the lobby's first poll answered).
  if (++lobbyFrames_ < 40) return true;
  if (entered_) {
    // The room's invitation popup may come in over the row as the guest presses its join and
    // take that tap: a guest still here, with no popup and nothing loading, long after its press
    // presses the join again, as a player would.
    if (role_ != Role::Guest || byInvitation_ || ++sinceJoin_ < kJoinAgainFrames) return true;
    entered_ = false;
    sinceJoin_ = 0;
    lines_.emplace_back("join-pressed-again", "yes");
    Write();
  }
  if (role_ == Role::Host) {
    if (!shotLobby_) {
      shotLobby_ = true;
      player.Screenshot(window, "pvp-lobby");
    }
    // The invitation goes to the players signed in when the room opens: the guest first.
    if (byInvitation_ && Value(Read(other_), "at-lobby").empty()) return true;
    Pressed(player, flow, ViewType::Menu_MainMenuScreen, "LobbyPage/CreateButton");
    return true;
  }
  if (byInvitation_) {
    // The guest waits on its Lobby page, whose poll brings the invitation; its popup comes by
    // itself (above).
    if (!atLobbyWritten_) {
      atLobbyWritten_ = true;
      lines_.emplace_back("at-lobby", "yes");
      Write();
    }
    return true;
  }
  // The guest: the host's room row, once listed (its players' count shows), then its join.
  if (!shotLobby_) {
    for (const auto& text : ShownTexts(flow, ViewType::Menu_MainMenuScreen, "LobbyPage")) {
      if (text.rfind("Players", 0) != 0) continue;
      shotLobby_ = true;
      player.Screenshot(window, "pvp-lobby-room");
      break;
    }
    return true;
  }
  if (Pressed(player, flow, ViewType::Menu_MainMenuScreen, "LobbyPage/JoinButton")) {
    entered_ = true;
    sinceJoin_ = 0;
  }
  return true;
}

bool PvpSteps::AfterTheMatch(ScriptedPlayer& player, GameFlow& flow, Platform::Render::Window& window) {
  auto& views = flow.Views();
  if (!asked_) {
    // The profile as the meta server holds it now.
    asked_ = true;
    auto* link = flow.MetaLink();
    if (link == nullptr || !link->SignedIn()) {
      player.Failed("the PvP run needs the game signed in to a meta server");
      answered_ = true;
      return false;
    }
    link->MetaServer().SyncPlayerMeta(
        std::make_shared<Api::Wire::GetPlayerMetaDataRequest>(),
        [this, &flow](const std::shared_ptr<Api::Wire::GetPlayerMetaDataResponse>& reply) {
          answered_ = true;
          if (!reply || !reply->MetaData) return;
          lines_.emplace_back("rating-server", std::to_string(reply->MetaData->EloRating));
          // The rating the game's own profile shows (the room server's reward event set it).
          if (auto* profile = flow.Adapters().Get<Core::Adapters::Profile>()) {
            lines_.emplace_back("rating-game", std::to_string(profile->EloRating.Get()));
          }
          Write();
        },
        [this, &player](const Api::ServerError& error) {
          answered_ = true;
          player.Failed("the meta server did not give the stored profile: " + error.ToString());
        });
  }
  if (!answered_) return true;
  if (role_ == Role::Guest || boardDone_) return false;
  if (views.IsShown(ViewType::Menu_LeaderboardsScreen)) {
    // The multiplayer board through the game-type list (single player, multiplayer, journey),
    // then, once its answer has come, what it lists; then back.
    if (++boardFrames_ < 30) return true;
    if (boardStep_ == 0 && Pressed(player, flow, ViewType::Menu_LeaderboardsScreen, "GameType")) ++boardStep_;
    else if (boardStep_ == 1 && Pressed(player, flow, ViewType::Menu_LeaderboardsScreen, "GameTypeList/Option1")) {
      ++boardStep_;
      boardFrames_ = 30;
    } else if (boardStep_ == 2 && boardFrames_ == 150) {
      for (const auto& text : ShownTexts(flow, ViewType::Menu_LeaderboardsScreen)) lines_.emplace_back("leaderboard", text);
      Write();
      player.Screenshot(window, "pvp-leaderboard");
      ++boardStep_;
    } else if (boardStep_ == 3 && Pressed(player, flow, ViewType::Common_FooterScreen, "BackButton")) {
      boardDone_ = true;
    }
    return true;
  }
  // The leaderboards once the guest's result is on the server too.
  if (Value(Read(other_), "rating-server").empty()) return true;
  player.Press(flow, ViewType::Common_TopBarScreen, {"LeaderboardsButton"});
  return true;
}

}  // namespace Torvane::Apps::Game::Testing
