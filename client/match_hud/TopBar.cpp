/*
 * Keeps a lookup from a running match to its coin counter object, and adds up the user's coin
 * income per turn. The lookup is one process-wide map that Register writes and Get reads, so a Get
 * before the match's Register yields null.
 */
#include "match_hud/TopBar.h"

#include <map>
#include "app/LangIds.h"
#include "match_client/PhaseSequencer.h"
#include "model/queries/PlayerExtention.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/city/City.h"
#include "model/state/end_game/PlayerResultGame.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "platform_ui/RectTransform.h"
#include "rules/economy/CoinRules.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::Quarn::Game::Ui {

namespace {
// Keyed by the match's address. An entry stays until Register replaces it or is called with null,
// so the owner must clear it before the match goes away.
std::map<const CorePlay*, Platform::ObjectRef<Platform::SceneObject>>& Anchors() {
  static std::map<const CorePlay*, Platform::ObjectRef<Platform::SceneObject>> anchors;
  return anchors;
}

}  // namespace

void CoinIndicatorAnchor::Register(const CorePlay& play, Platform::SceneObject* indicator) {
  if (indicator == nullptr) {
    Anchors().erase(&play);
  } else {
    Anchors()[&play] = Platform::ObjectRef<Platform::SceneObject>(indicator);
  }
}

Platform::SceneObject* CoinIndicatorAnchor::Get(const CorePlay& play) {
  const auto it = Anchors().find(&play);
  return it == Anchors().end() ? nullptr : it->second.Get();
}

int CoinsPerTurn(const CorePlay& play) {
  const auto& player = play.UserPlayer();
  int coins = 0;
  // Cities paying 3 and 4 with roads paying 2 give 9. City pointers are dereferenced unchecked, so
  // the collection must hold no null.
  for (const auto& [id, city] : player.Cities) coins += CoreGameLogic::CoreRules::EconomicRules::CoinRules::GetCoinsPassiveCity(*play.GameState, player, *city);
  return coins + CommonsEntity::CoreGame::PlayerExtention::GetCoinsPerRoads(player);
}

}  // namespace Torvane::Quarn::Game::Ui
