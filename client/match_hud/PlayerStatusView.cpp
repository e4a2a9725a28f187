/*
 * Fills one line of the players list from its bound status: one status picture, the tint, the
 * number, the name and the frame colour. All of it happens in a single pass of OnBind, so the line
 * changes only when it is bound again. Defeat and the localized names come from the match through
 * corePlay; while that is null the line shows what the status alone tells.
 */
#include "match_hud/PlayerStatusView.h"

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

void PlayerStatusView::OnBind() {
  const auto& status = Model();
  // The tint goes back to normal first, because an earlier bind may have left the attention colour
  // on the icon.
  if (statusIcon != nullptr) statusIcon->SetColor(normalColor);
  bool defeated = false;
  if (corePlay != nullptr && corePlay->GameState) {
    for (const auto& [id, player] : corePlay->GameState->Players) {
      // The status carries its player id as text, so the match's ids are turned into text for the
      // comparison.
      if (id.ToString() == status.PlayerId &&
          player->ResultGameData->ResultGame == CommonsEntity::CoreGame::Enums::ResultGameActionTypeEnum::Defeat) {
        defeated = true;
      }
    }
  }
  // Defeat outranks the rest: a defeated player who is also offline gets the defeat picture, not
  // the disconnected one. Only an online player is split by whether the round is ended.
  Platform::SceneObject* shown = defeated                              ? defeatIcon
                                 : status.IsOnline && !status.IsEndRound ? atProcessIcon
                                 : status.IsOnline                      ? endTurnIcon
                                                                        : disconnectedIcon;
  for (auto* icon : {atProcessIcon, endTurnIcon, disconnectedIcon, defeatIcon}) {
    // At most one picture stays active. If the chosen one is not linked, the others are still
    // switched off and none shows.
    if (icon != nullptr) icon->SetActive(icon == shown);
  }
  if ((defeated || !status.IsOnline) && statusIcon != nullptr) statusIcon->SetColor(focusAttentionColor);
  // Indices start at 0 and the shown numbers at 1.
  if (playerIndexValue != nullptr) playerIndexValue->SetText(std::to_string(status.PlayerIndex + 1));
  std::string name = status.PlayerName;
  if (corePlay != nullptr) {
    if (name.empty()) name = LocalText(*corePlay, Core::LangIds::TXT_PLAYER);
    // Tested after the empty name, so the local player reads as "me" whether or not the status has
    // a name.
    if (status.PlayerId == corePlay->PlayerId.ToString()) name = LocalText(*corePlay, Core::LangIds::TXT_ME);
  }
  ShowPlainText(playerNameValue, std::move(name));
  if (playerIndexFrameIcon != nullptr) {
    static const Platform::Color colours[] = {{0.85f, 0.25f, 0.2f, 1}, {0.2f, 0.45f, 0.85f, 1}, {0.25f, 0.7f, 0.3f, 1},
                                              {0.9f, 0.75f, 0.2f, 1}, {0.6f, 0.3f, 0.75f, 1}, {0.2f, 0.7f, 0.75f, 1},
                                              {0.9f, 0.5f, 0.15f, 1}, {0.85f, 0.4f, 0.6f, 1}};
    const int n = static_cast<int>(std::size(colours));
    // The double remainder keeps any index inside the eight colours: 9 gives 1, and -1 gives -1,
    // then 7, then 7.
    playerIndexFrameIcon->SetColor(colours[((status.PlayerIndex % n) + n) % n]);
  }
}
PlayerStatusView::PlayerStatusView() = default;
PlayerStatusView::~PlayerStatusView() = default;

}  // namespace Torvane::Quarn::Game::Ui
