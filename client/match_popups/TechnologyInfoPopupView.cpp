/*
 * Fills a card from one technology's settings and decides whether it offers research or plain
 * information. OnBind asks the research rules for a block reason, keeps it in blockReason, derives
 * researchMode from it, and then sets the texts, buttons and unlock list. The click handlers act
 * later on that stored reason, so a bind has to come before any click is meaningful. A research
 * click changes the match state through the rules and then passes the technology to the match's
 * interaction. Without a live match the card still shows its name, picture and description, but no
 * price and no unlocks.
 */
#include "match_popups/TechnologyInfoPopupView.h"

#include <algorithm>

#include "app/StringHelper.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "game_icons/IconsHolder.h"
#include "match_client/CorePlay.h"
#include "match_client/UserInteraction.h"
#include "meta_adapters/Profile.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "model/settings/BuildingAttribute.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitAttribute.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "model/state/unit/Unit.h"
#include "rules/technologies/PriceTechnologyRules.h"
#include "rules/technologies/ResearchTechnologyRules.h"
#include "rules/units/UnitFactory.h"
#include "ui_toolkit/text_builders/DescriptionCreators.h"

namespace Torvane::Quarn::View::Popups {

using Common::IO::Serialize::EnumName;
using Core::View::ViewType;
using CoreGameLogic::CoreRules::Technology::PriceTechnologyRules;
using CoreGameLogic::CoreRules::Technology::ResearchTechnologyRules;
using CoreGameLogic::CoreRules::Technology::TechnologyStatus;
namespace CG = CommonsEntity::CoreGame;
using CG::CoreGameEnums::TechnologyEnum;
using CommonsEntity::GameSettings::Core::TechnologySettings;

namespace {
// The player's deck as the unlock list sees it in a match: the units it brought.
class StartDeck final : public Game::Ui::ITechDeck {
 public:
  explicit StartDeck(const CG::PlayerStartBattleData& start) : start_(start) {}
  bool IsUnitPresentInAnyCell(CG::CoreGameEnums::UnitTypeEnum unit) const override {
    for (const auto& [cell, type] : start_.DeckUnits) {
      if (type == unit) return true;
    }
    return false;
  }
  // In a match a unit counts as opened exactly when the deck holds it, so both questions share one
  // answer.
  bool IsUnitOpened(CG::CoreGameEnums::UnitTypeEnum unit) const override { return IsUnitPresentInAnyCell(unit); }

 private:
  // Held by reference: the start data must outlive the deck. OnBind keeps to this by using the
  // deck as a local beside the player it reads from.
  const CG::PlayerStartBattleData& start_;
};

// Asks the tutorial scenario by the button's object name, so renaming that object in the template
// changes what the scenario matches. Without a match, a scenario or a button nothing is blocked.
bool BlockedByTutorial(const Platform::UI::Button* button) {
  auto* play = PopupContext::Play();
  const auto* scenario = play != nullptr ? play->Services().Scenario : nullptr;
  return scenario != nullptr && button != nullptr && scenario->IsBlockedByTutorial(button->Object().Name());
}
}  // namespace

// ---- the technology ----

void TechnologyInfoPopupView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

Core::View::ViewModel TechnologyInfoPopupView::SampleModel() const {
  auto settings = std::make_shared<TechnologySettings>();
  // With None as its parent the sample passes IsOpen at the first parent tested, whatever the
  // player has researched.
  settings->Id = TechnologyEnum::Farms;
  settings->Parents = {TechnologyEnum::None};
  return settings;
}

// One suitable parent is enough, while the additional conditions must all hold together. For
// parents {A, B} with only B researched, the loop returns true at B and the additional conditions
// are not read. If neither is researched, the result rests on those conditions, where a None entry
// closes this second way.
bool TechnologyInfoPopupView::IsOpen(const CG::GameState& state, const CG::Player& player, const TechnologySettings& settings) {
  const auto researched = [&](TechnologyEnum t) {
    return ResearchTechnologyRules::GetTechnologyStatus(state, player, t) == TechnologyStatus::Researched;
  };
  for (const auto parent : settings.Parents) {
    if (parent == TechnologyEnum::None || researched(parent)) return true;
  }
  const auto& extra = settings.AdditionalUnlockConditions;
  return std::find(extra.begin(), extra.end(), TechnologyEnum::None) == extra.end() && std::all_of(extra.begin(), extra.end(), researched);
}

void TechnologyInfoPopupView::OnBind() {
  const TechnologySettings& settings = *Model();
  auto* play = LiveMatch();
  // Reset first, so that a bind without a match does not keep the reason of an earlier one.
  blockReason = BlockReason::None;
  if (play != nullptr) {
    ResearchTechnologyRules::Validate(*play->GameState, play->UserPlayer(), settings.Id, blockReason);
    // Runs after Validate so that a closed technology overrides whatever reason was found, such as
    // missing coins. The card then shows as information instead of offering a price.
    if (!IsOpen(*play->GameState, play->UserPlayer(), settings)) blockReason = BlockReason::NotParentTechnology;
  }
  SetText(techName, PopupText(settings.Name.value_or("")));
  SetClickable(actionButton, true);
  const bool playing = play != nullptr && play->Playing.Get();
  // Missing coins still give research mode, so the player sees the price in blockColor and
  // OnResearch can explain the refusal. With no reason at all, the match must also be in play; a
  // bind without a match therefore gives information mode.
  researchMode = blockReason == BlockReason::NotEnoughCoin || (playing && blockReason == BlockReason::None);
  // The two layouts exclude each other: the middle back button for information, the action and
  // back buttons for research.
  if (middleBackButton != nullptr) middleBackButton->Object().SetActive(!researchMode);
  if (actionButton != nullptr) actionButton->Object().SetActive(researchMode);
  if (backButton != nullptr) backButton->Object().SetActive(researchMode);
  SetActive(priceValueText, researchMode);
  if (researchMode && play != nullptr) {
    const std::string price =
        std::to_string(PriceTechnologyRules::GetCostTechnology(settings.Id, *play->GameState, play->UserPlayer()));
    SetText(priceValueText, (blockReason == BlockReason::NotEnoughCoin ? Colored(price, blockColor) : price) + "<sprite name=\"coin\">");
  }
  // The picture the settings name, from the game's icons.
  if (icon != nullptr && settings.Icon.has_value() && !settings.Icon->empty()) {
    const float side = Game::Ui::IconsHolder::IconSize;
    icon->SetSprite(std::make_shared<const Platform::UI::Sprite>(Game::Ui::IconSpriteName(*settings.Icon), Platform::Vector2{side, side}));
  } else if (const auto* icons = PopupContext::Icons(); icons != nullptr && icon != nullptr) {
    icon->SetSprite(icons->TemporaryIcon);
  }
  SetText(description, PopupText(settings.Description.value_or("")));
  BindClick(middleBackButton, [] { HidePopup(ViewType::Popup_TechnologyInfoPopup); });
  BindClick(actionButton, [this] { OnResearch(); });
  BindClick(backButton, [this] { OnBack(); });

  // The same list object is reused for each bind, so without this the unlocks of the previous
  // technology would stay in front of the new ones.
  techDependentEntities->Clear();
  if (play != nullptr) {
    const auto& user = play->UserPlayer();
    const StartDeck deck(*user.PlayerStartData);
    const Game::Ui::TechDependentEntityFactory factory(play->Settings(), *user.PlayerStartData->UnitsLevels, deck);
    const auto elements = factory.GetElementsForCore(settings.Id);
    // Each entity gets its own shared object, because the list outlives the factory, the deck and
    // the elements of this block.
    for (const auto& entity : *elements) techDependentEntities->Add(std::make_shared<TechDependentEntity>(entity));
  }
  // The icons and the match are handed over before the list is bound, so they are in place when
  // the scroll view receives its entries.
  if (buttonTechInfoScrollView != nullptr) {
    buttonTechInfoScrollView->iconsHolder = PopupContext::Icons();
    buttonTechInfoScrollView->corePlay = play;
  }
  BindBindable(techDependentEntities,
               static_cast<Common::Bind::IBindable<std::shared_ptr<Common::DataKeepers::ObsList<std::shared_ptr<TechDependentEntity>>>>*>(
                   buttonTechInfoScrollView));
}

// Works from the reason stored by OnBind and does not validate again. With too few coins it closes
// both the card and the tech tree and shows a toast, leaving the match state alone.
void TechnologyInfoPopupView::OnResearch() {
  if (BlockedByTutorial(actionButton)) return;
  auto* play = LiveMatch();
  if (play == nullptr) return;
  if (blockReason == BlockReason::NotEnoughCoin) {
    PlayPopupSound(Core::Audio::SoundType::NegativeNotif02);
    HidePopup(ViewType::Popup_TechnologyInfoPopup);
    HidePopup(ViewType::Popup_TechTreeView);
    ToastKey("TXT_TOAST_NOCONIS");
    return;
  }
  // Research mode is only offered with no block reason here, so the rules allow it.
  const auto technology = Model()->Id;
  // The rules apply the research to the match state first; the interaction is told of it
  // afterwards.
  ResearchTechnologyRules::ResearchTechnology(*play->GameState, play->UserPlayer(), technology);
  play->Interaction->ResearchTechnology(technology);
  PlayPopupSound(Core::Audio::SoundType::ResearchFinish);
  HidePopup(ViewType::Popup_TechnologyInfoPopup);
  HidePopup(ViewType::Popup_TechTreeView);
}

void TechnologyInfoPopupView::OnBack() {
  if (BlockedByTutorial(backButton)) return;
  HidePopup(ViewType::Popup_TechnologyInfoPopup);
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
TechnologyInfoPopupView::TechnologyInfoPopupView() = default;
TechnologyInfoPopupView::~TechnologyInfoPopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
