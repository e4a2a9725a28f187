/*
 * Fills the elimination popup from a PlayerEndGame: the reason comes from the model, while name,
 * rating, icons and colour come from the matching player in the live match. OnBind does all the
 * work in one pass and copes with no match, an unknown player and missing optional images.
 * Single-player matches show no rating.
 */
#include "match_popups/PlayerEliminatedPopupView.h"

#include <cctype>

#include "app/StringHelper.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "game_icons/IconsHolder.h"
#include "match_client/CorePlay.h"
#include "match_client/MatchServices.h"
#include "match_client/RailsChains.h"
#include "match_client/UserInteraction.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "model/enums/GameTypeEnum.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "rules/technologies/InspirationRules.h"
#include "ui_toolkit/ISounds.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Torvane::Quarn::View::Popups {

using Core::View::ViewType;
using Common::IO::Serialize::EnumName;
namespace CG = CommonsEntity::CoreGame;
using CG::Rewards::Reward;

// ---- elimination ----

void PlayerEliminatedPopupView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

Core::View::ViewModel PlayerEliminatedPopupView::SampleModel() const {
  auto end = std::make_shared<CG::EndGame::PlayerEndGame>();
  end->ReasonEndGame = CG::EndGame::ReasonPlayerEndGameEnum::LostCapital;
  return end;
}

void PlayerEliminatedPopupView::OnBind() {
  BindClick(closeButton, [] { HidePopup(ViewType::Popup_PlayerEliminatedPopup); });
  // The model must be non-null here; unlike the match and the player, it has no fallback.
  const auto& end = *Model();
  // LostCapital is looked up as TXT_LOSTCAPITAL; without a match the key itself is shown.
  SetText(eliminatingReason, PopupText(EnumKey(EnumName(end.ReasonEndGame))));
  auto* play = LiveMatch();
  // No match gives the same null player and index -1 as a failed search, so the code below has one
  // case to handle.
  const auto [player, index] = play != nullptr ? FindPlayer(*play->GameState, end.Id) : std::pair<const CG::Player*, int>{nullptr, -1};
  // False also when there is no match or no GameInfo, so those cases are treated like multiplayer.
  const bool single = play != nullptr && play->GameState->GameInfo &&
                      play->GameState->GameInfo->TypeGame == CG::Enums::GameTypeEnum::Singleplayer;
  if (!single) {
    // Icons are only ever switched on here. In single player they keep the active state they had,
    // though their sprites are still set below.
    if (tribeIcon != nullptr) tribeIcon->Object().SetActive(true);
    if (championIcon != nullptr) championIcon->Object().SetActive(true);
  }
  // Another player's name: shown as written, never read as tags.
  SetText(playerName, OutsideText(player != nullptr ? player->PlayerName.value_or("") : ""));
  // The rating needs both a multiplayer match and the player's start data; otherwise the label is
  // emptied so that no template text remains.
  SetText(fame, !single && player != nullptr && player->PlayerStartData ? std::to_string(player->PlayerStartData->EloRating) : "");
  if (const auto* icons = PopupContext::Icons(); icons != nullptr && player != nullptr) {
    if (tribeIcon != nullptr && player->Tribe != CG::TribesEnum::Non) tribeIcon->SetSprite(icons->GetTribeIcon(player->Tribe));
    // The champion is the default one from the start data, so a player without that data leaves
    // this image unchanged.
    if (championIcon != nullptr && player->PlayerStartData) {
      championIcon->SetSprite(icons->GetUnitIcon(player->PlayerStartData->DefaultChampion));
    }
  }
  if (colorIcon != nullptr) {
    // The index is the player's position in the state's player list, and it selects the colour. At
    // -1 the marker is hidden and the holder is not asked.
    colorIcon->Object().SetActive(index >= 0);
    if (index >= 0) colorIcon->SetColor(playersColorHolder.GetPlayerColor(index));
  }
  PlayPopupSound(Core::Audio::SoundType::EliminationJingle);
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
PlayerEliminatedPopupView::PlayerEliminatedPopupView() = default;
PlayerEliminatedPopupView::~PlayerEliminatedPopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
