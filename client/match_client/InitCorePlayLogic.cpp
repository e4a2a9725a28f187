#include "match_client/InitCorePlayLogic.h"

#include <exception>
#include <string>

#include "app/Log.h"
#include "match_client/Actualizers.h"
#include "match_client/CameraCinematic.h"
#include "match_client/ICorePlayController.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"

namespace Torvane::MatchClient {

using Core::View::ViewLayer;
using Core::View::ViewType;

void InitCorePlayLogic::OnStartGame() {
  baseMapGenerated_ = false;
  initialisingRendererCount_ = 0;
  waitGenerateMapBeforeFullRegenerate_ = false;
  pendingBuilds_ = 0;
  try {
    Core::Log::EnableFor<InitCorePlayLogic>(true);
    subs_.Add(controller().GetGamePreparedEvent(),
              [this](const OnGamePreparedResponse& prepared) { OnGamePrepare(prepared); });
    subs_.Add(corePlay.State, [this](auto&, const CorePlayState& now, const CorePlayState&) { OnStateChange(now); });
    corePlay.State.Set(CorePlayState::Initialize);
    corePlay.Services().Views->Show(ViewType::Game_CoreGameScreen, nullptr, ViewLayer::Undefined, true);
    if (corePlay.Services().MapScene) corePlay.Services().MapScene->ResetBlockingUserAction();
  } catch (const std::exception& e) {
    // The match goes on with the next implementer; the player sees why the screen is missing.
    if (Core::Log::Logger() != nullptr) Core::Log::Warn(std::string(e.what()) + " ");
    corePlay.Services().Views->ShowInfoPopup("Can't run core play", e.what(), "", nullptr, "", nullptr, nullptr, true);
  }
}

void InitCorePlayLogic::OnStateChange(CorePlayState state) {
  // The match opens looking at the player's capital, or at its first unit without one.
  if (state != CorePlayState::LoadingScreen || corePlay.CameraCinematic == nullptr) return;
  if (!corePlay.CameraCinematic->MoveToCapital()) corePlay.CameraCinematic->MoveToFirstUnit();
}

void InitCorePlayLogic::GameViewShown() {
  // The screen of a match that failed to start or was quit meanwhile reports in late.
  if (!corePlay.Playing.Get()) return;
  corePlay.State.Set(CorePlayState::LoadingScreen);
  corePlay.Loading.Set(true);
  ++pendingBuilds_;
  corePlay.RunNextFrame([this] { corePlay.MapEvents.Fire(MapEventType::Init, std::any(corePlay.MapData())); });
}

void InitCorePlayLogic::EndGeneratedRenderer() {
  --initialisingRendererCount_;
  if (initialisingRendererCount_ == 0) GameWorldGenerated();
}

void InitCorePlayLogic::GameWorldGenerated() {
  if (pendingBuilds_ > 0) --pendingBuilds_;
  if (!baseMapGenerated_) {
    corePlay.State.Set(CorePlayState::WaitingOtherPlayer);
    baseMapGenerated_ = true;
    controller().FinishedPrepareGame();
  }
  // A rebuild started meanwhile (the prepared state can arrive inside FinishedPrepareGame) keeps
  // the loading screen until its own layers are done.
  if (pendingBuilds_ == 0 && corePlay.Loading.Get()) {
    corePlay.Loading.Set(false);
    corePlay.Services().Views->HideLoading();
  }
  if (waitGenerateMapBeforeFullRegenerate_) {
    waitGenerateMapBeforeFullRegenerate_ = false;
    ReGenerateMap();
  }
}

void InitCorePlayLogic::OnGamePrepare(const OnGamePreparedResponse& prepared) {
  const auto state = prepared.State();
  // The rest of the client copy follows the prepared state in place, keeping the client's
  // records (views are bound to them). The local player takes only its start technologies.
  corePlay.Actualizer->UpdateGameStateExceptPlayer(*state, corePlay.PlayerId);
  const auto& mine = state->Players.At(corePlay.PlayerId);
  corePlay.UserPlayer().PlayerStartData->Technologies = mine->PlayerStartData->Technologies;
  if (baseMapGenerated_) {
    ReGenerateMap();
  } else {
    waitGenerateMapBeforeFullRegenerate_ = true;
  }
}

void InitCorePlayLogic::ReGenerateMap() {
  corePlay.Loading.Set(true);
  ++pendingBuilds_;
  corePlay.MapEvents.Fire(MapEventType::Init, std::any(corePlay.MapData()));
}

}  // namespace Torvane::MatchClient
