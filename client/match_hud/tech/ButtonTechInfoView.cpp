/*
 * Fills a button from one unlocked entry and opens the matching popup when it is tapped. OnBind
 * sets the icon and the name, leaves the badge to SetTribe and binds the tap to OnClick. The icon
 * table and the match may both be null, and each step then falls back or does nothing.
 */
#include "match_hud/tech/ButtonTechInfoView.h"

#include "app/StringHelper.h"
#include "game_icons/IconsHolder.h"
#include "match_client/MatchServices.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitAttribute.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::Quarn::Game::Ui {

using Core::View::ViewLayer;
using Core::View::ViewType;

void ButtonTechInfoView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

void ButtonTechInfoView::OnBind() {
  if (!Model()) return;
  const auto& e = *Model();
  if (icon != nullptr) {
    icon->SetSprite(iconsHolder != nullptr ? TechDependentEntityIcon(e, *iconsHolder) : nullptr);
  }
  if (elementName != nullptr) {
    const auto* locale = corePlay != nullptr ? corePlay->Services().Locale : nullptr;
    // The text is looked up by the hash of the key, such as "TXT_FARM" for the Farm building.
    // Without a locale the plain enumeration name is shown.
    elementName->SetText(locale != nullptr ? locale->Get(static_cast<std::uint32_t>(Core::StringHelper::Hash(e.NameKey())))
                                           : e.GetElementName());
  }
  SetTribe();
  BindClick(elementButton, [this] { OnClick(); });
}

// Reads the model without a check, so it may be called only after OnBind has found one.
void ButtonTechInfoView::SetTribe() {
  const auto& e = *Model();
  std::shared_ptr<CommonsEntity::CoreGame::UnitAttribute> attribute;
  if (e.IsElementAreUnit() && corePlay != nullptr && corePlay->GameState) {
    const auto& start = corePlay->UserPlayer().PlayerStartData;
    const auto* units = corePlay->Settings().Units.get();
    if (units != nullptr && start && start->UnitsLevels) attribute = units->GetUnitAttribute(e.GetUnitType(), *start->UnitsLevels);
  }
  // The badge needs exactly one tribe. With none or several, or for an entry that is not a unit,
  // the sprite is cleared and the area hidden, so nothing stays from an earlier bind.
  const bool one = attribute && attribute->Tribes.Get().size() == 1;
  if (tribeIcon != nullptr) {
    tribeIcon->SetSprite(one && iconsHolder != nullptr ? iconsHolder->GetTribeIcon(attribute->Tribes.Get().front()) : nullptr);
  }
  if (tribeBelongingArea != nullptr) tribeBelongingArea->SetActive(one);
}

void ButtonTechInfoView::OnClick() {
  auto* views = corePlay != nullptr ? corePlay->Services().Views : nullptr;
  if (views == nullptr || !Model()) return;
  views->Show(Model()->IsElementAreUnit() ? ViewType::Popup_TechUnitInfoPopup : ViewType::Popup_TechBaseInfoPopup,
              Core::View::ViewModel(Model()), ViewLayer::Popups, false);
}

}  // namespace Torvane::Quarn::Game::Ui
