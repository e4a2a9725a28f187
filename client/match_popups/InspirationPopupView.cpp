/*
 * Fills the inspiration offer from the live match and passes the purchase back to it. The bind
 * stores the availability, the player's coins and the price in the view, then derives the texts,
 * colours and shown buttons from them. The purchase click reads the same stored values later.
 * Without a live match the buttons are still wired, but the bind stops before it fills in the
 * rest.
 */
#include "match_popups/InspirationPopupView.h"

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

// ---- inspiration ----

void InspirationPopupView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

void InspirationPopupView::OnBind() {
  BindClick(closeButton, [] { HidePopup(ViewType::Popup_InspirationPopup); });
  BindClick(singleCloseButton, [] { HidePopup(ViewType::Popup_InspirationPopup); });
  // The handler captures the view, not the values, so it can be bound before the fields it reads
  // are computed below.
  BindClick(purchaseButton, [this] {
    // The buy goes through only while the offer the card showed still holds.
    auto* play = LiveMatch();
    // The match is looked up again at the click, because the one seen at the bind may be gone by
    // then. The coins and the price are those stored at the bind, and equal amounts are enough: 5
    // coins pay a price of 5.
    if (play != nullptr && isInspirationAvaliable && currentPlayerCoinsNumber >= requiredCoinsNumber) {
      play->Interaction->GetInspiration();
    }
    // The popup closes whether or not the request was made.
    HidePopup(ViewType::Popup_InspirationPopup);
  });
  auto* play = LiveMatch();
  if (play == nullptr) return;
  const auto& player = play->UserPlayer();
  isInspirationAvaliable = player.InspirationValue.Get() && !player.RoundData->IsInspiration;
  currentPlayerCoinsNumber = player.Coins.GetValue();
  requiredCoinsNumber = CoreGameLogic::CoreRules::Inspiration::InspirationRules::GetResultInspirationValue(*play->GameState, player);
  if (isInspirationAvaliableIcon != nullptr) {
    isInspirationAvaliableIcon->SetColor(isInspirationAvaliable ? inspirationAvaliableIcon : inspirationUnavaliableIcon);
  }
  const bool short_ = currentPlayerCoinsNumber < requiredCoinsNumber;
  // The text is built once for the description and the button. With 3 coins and a price of 5, the
  // 5 takes blockColor, the button is not clickable and its obscuring image shows.
  const std::string price = short_ ? Colored(std::to_string(requiredCoinsNumber), blockColor) : std::to_string(requiredCoinsNumber);
  SetText(description, Core::StringHelper::Format(PopupText(isInspirationAvaliable ? "TXT_INSPIRATION_INFO_MSG" : "TXT_INSPIRATION_ABOUT"), price));
  // An available offer shows the purchase button with its own close button; otherwise the single
  // close button stands alone.
  if (purchaseButton != nullptr) purchaseButton->Object().SetActive(isInspirationAvaliable);
  if (closeButton != nullptr) closeButton->Object().SetActive(isInspirationAvaliable);
  if (singleCloseButton != nullptr) singleCloseButton->Object().SetActive(!isInspirationAvaliable);
  if (!isInspirationAvaliable) return;
  SetClickable(purchaseButton, !short_);
  std::string few = PopupText("TXT_FEW");
  // The cast keeps a byte above 127 from reaching toupper as a negative value, which is undefined.
  if (!few.empty()) few[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(few[0])));
  // A price of 0 shows the word instead of a number, and the coin icon is hidden with it.
  SetText(purchaseButtonText, requiredCoinsNumber > 0 ? price : few);
  if (coinIcon != nullptr) {
    coinIcon->Object().SetActive(requiredCoinsNumber > 0);
    if (const auto* icons = PopupContext::Icons()) coinIcon->SetSprite(icons->coin);
  }
  if (purchaseButtonObscureImage != nullptr) purchaseButtonObscureImage->Object().SetActive(short_);
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
InspirationPopupView::InspirationPopupView() = default;
InspirationPopupView::~InspirationPopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
