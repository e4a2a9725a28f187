/*
 * Implements the cards for acting on a tile: building, gathering, terraforming and laying a road.
 * The shared template checks the action against the match when bound, stores the outcome in
 * blockReason and isActionAvailable, and fills the price, button, title, icon and description.
 * Each card supplies its own title, technology, description and command through the hooks the
 * template calls. A click then reads the stored outcome and either performs the action, opens the
 * tech tree or closes the card, with a toast when coins are short. The descriptions also read
 * blockReason, so the check has to run before they are built.
 */
#include "match_popups/TileActionPopupView.h"

#include <type_traits>

#include "app/StringHelper.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "game_icons/IconsHolder.h"
#include "match_client/CorePlay.h"
#include "match_client/MatchServices.h"
#include "match_client/Selection.h"
#include "match_client/UserInteraction.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/ResourceGatheringTypeEnum.h"
#include "model/enums/TerraformingTypeEnum.h"
#include "model/settings/BuildingAttribute.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/city/Building.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "rules/tiles/TileActionAvailableChecker.h"
#include "ui_toolkit/text_builders/DescriptionCreators.h"

namespace Torvane::Quarn::View::Popups {

using namespace CoreGameLogic::CoreRules;
using Core::View::ViewType;
using MatchClient::ActionUserBlockReason;
namespace CG = CommonsEntity::CoreGame;
using CG::CoreGameEnums::BuildingTypeEnum;
using Common::IO::Serialize::EnumName;

namespace {

// Joins the localized names with commas: two values give "first, second", one gives just its name,
// and an empty list gives an empty string.
template <class E>
std::string NamesOf(const std::vector<E>& values) {
  std::string out;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ", ";
    out += PopupText(EnumKey(EnumName(values[i])));
  }
  return out;
}
// Settings may express "no requirement" as an empty list or as one starting with None. Just the
// first entry is tested, so None must stand at the front to have this meaning.
template <class E>
bool Listed(const std::vector<E>& values) {
  return !values.empty() && values.front() != E::None;
}
}  // namespace

// ---- the shared card ----

template <class A>
void TileActionPopupView<A>::MissingReferences(std::vector<std::string>& out) const {
  this->MissingLinks(out);
}

template <class A>
Core::View::ViewModel TileActionPopupView<A>::SampleModel() const {
  // A farm, a fruit harvest, a forest grown, a road: one tile east of a capital at (3, 3).
  auto action = std::make_shared<A>();
  action->Cost = 5;
  action->Tile = {4, 3};
  // Branches for other action types are discarded at compile time, so an action needs just its own
  // kind field. A road action has none and keeps the cost and tile set above.
  if constexpr (std::is_same_v<A, TileBuildAction>) {
    action->BuildingType = BuildingTypeEnum::Farm;
  } else if constexpr (std::is_same_v<A, TileResourceGatheringAction>) {
    action->ResourceGatheringType = CG::CoreGameEnums::ResourceGatheringTypeEnum::HarvestFruit;
  } else if constexpr (std::is_same_v<A, TileTerraformingAction>) {
    action->TerraformingType = CG::CoreGameEnums::TerraformingTypeEnum::GrowForest;
  }
  return action;
}

// Marks text as the cause of a block, using blockColor and the card's own Postfix.
template <class A>
std::string TileActionPopupView<A>::Warn(std::string_view text) const {
  return Colored(text, blockColor, Postfix());
}

// Takes a text key, not finished text, and starts with a line break so the warning can be appended
// directly to a description.
template <class A>
std::string TileActionPopupView<A>::WarnLine(std::string_view key) const {
  return "\n" + Warn(PopupText(key));
}

template <class A>
void TileActionPopupView<A>::OnBind() {
  // The handlers are bound before the match is looked up, so the close button works even when
  // there is no live match and the rest of the card is left unfilled.
  this->BindClick(actionButton, [this] { OnAction(); });
  this->BindClick(closeButton, [this] {
    auto* play = PopupContext::Play();
    const auto* scenario = play != nullptr ? play->Services().Scenario : nullptr;
    // The scenario can hold the card open only where the card's TutorialLocksClose agrees;
    // otherwise closing goes straight through.
    if (TutorialLocksClose() && scenario != nullptr && scenario->IsBlockedByTutorial(closeButton->Object().Name())) return;
    HidePopup(Type());
  });
  auto* play = LiveMatch();
  if (play == nullptr) return;
  const A& action = *this->Model();
  blockReason = ActionBlockReason::None;
  // The check answers twice: the return value says whether the action may go ahead, and
  // blockReason receives the cause. Both are kept because OnAction tests them together.
  isActionAvailable = TileActionAvailableChecker::IsAvailableAction(action, *play->GameState, play->PlayerId, blockReason, true);

  if (priceValueText != nullptr) {
    // A missing technology hides the price, since the button then leads to research instead of a
    // purchase. When coins are short the price stays visible, with the number coloured but not the
    // coin sprite.
    priceValueText->Object().SetActive(blockReason != ActionBlockReason::HaveNotTechnology);
    const std::string cost = std::to_string(action.Cost);
    priceValueText->SetText((blockReason == ActionBlockReason::NotEnoughCoin ? Warn(cost) : cost) + "<sprite name=\"coin\">");
  }
  const bool research = blockReason == ActionBlockReason::HaveNotTechnology;
  // Clickable in exactly the cases where OnAction has something to do or explain: no block, too
  // few coins, or a missing technology. A city level that is too low, for example, leaves the
  // button unclickable, and the description gives the cause.
  SetClickable(actionButton, blockReason == ActionBlockReason::None || blockReason == ActionBlockReason::NotEnoughCoin || research);
  SetText(actionButtonText, PopupText(research ? "TXT_RESEARCH" : ActionKey()));
  if (actionButtonImage != nullptr) actionButtonImage->SetColor(research ? actionButtonResentColor : actionButtonNormalColor);
  SetText(titleValue, PopupText(TitleKey()));
  if (const auto* icons = PopupContext::Icons(); icons != nullptr && iconImage != nullptr) {
    // The action's concrete type selects the icon. A road matches none of the three and takes the
    // last branch, as would any further action type added without its own test.
    if (const auto* build = action.template As<TileBuildAction>()) {
      iconImage->SetSprite(icons->GetBuildingIcon(build->BuildingType));
    } else if (const auto* harvest = action.template As<TileResourceGatheringAction>()) {
      iconImage->SetSprite(icons->GetResourceGatheringIcon(harvest->ResourceGatheringType));
    } else if (const auto* terraform = action.template As<TileTerraformingAction>()) {
      iconImage->SetSprite(icons->GetTerraformingIcon(terraform->TerraformingType));
    } else {
      iconImage->SetSprite(icons->Roads);
    }
  }
  SetText(descriptionLabel, Description());
}

// Three outcomes follow from the state stored at bind time: perform the action, lead to the
// missing technology, or just close. Hooks that read the model run before the card is hidden in
// the first two.
template <class A>
void TileActionPopupView<A>::OnAction() {
  auto* play = LiveMatch();
  if (play == nullptr) return;
  // Both results are required. An action reported unavailable without a reason falls through to
  // the last branch and simply closes the card.
  if (isActionAvailable && blockReason == ActionBlockReason::None) {
    Act();
    HidePopup(Type());
  } else if (blockReason == ActionBlockReason::HaveNotTechnology) {
    // Gives a card the chance to tidy up before the tree covers the map; the road card drops the
    // tile selection here.
    BeforeTechTree();
    ShowTechTree(Technology());
    HidePopup(Type());
  } else {
    // The card is hidden before the toast appears, and the card's own reaction to missing coins
    // comes last.
    HidePopup(Type());
    if (blockReason == ActionBlockReason::NotEnoughCoin) {
      ToastKey("TXT_TOAST_NOCONIS");
      OnNotEnoughCoins();
    }
  }
}

// The template's members are defined in this source, so other sources can link only against the
// instantiations listed here. A card for a new action type needs its own line.
template class TileActionPopupView<TileBuildAction>;
template class TileActionPopupView<TileResourceGatheringAction>;
template class TileActionPopupView<TileTerraformingAction>;
template class TileActionPopupView<TileRoadAction>;

// ---- build ----

std::string BuildingDeployPopupView::TitleKey() const { return EnumKey(EnumName(Model()->BuildingType)); }

// Gives None when the settings table is absent or has no entry for the building. Find returns a
// pointer to the stored pointer, hence the double dereference.
TechnologyEnum BuildingDeployPopupView::Technology() const {
  const auto& table = LiveCoreSettings().BuildingAttributes;
  const auto* attribute = table ? table->Find(Model()->BuildingType) : nullptr;
  return attribute != nullptr ? (*attribute)->Technology : TechnologyEnum::None;
}

std::string BuildingDeployPopupView::Description() const {
  std::string description;
  const auto& table = LiveCoreSettings().BuildingAttributes;
  // The creator is used only for a building that has settings. Without them the result is empty,
  // as RequirementsText also returns nothing in that case.
  if (table && table->ContainsKey(Model()->BuildingType)) {
    description = Utils::BuildingDescriptionCreator(LiveCoreSettings(), Model()->BuildingType, specialsColor)
                      .GetBuildingDescription();
  }
  return description + RequirementsText();
}

// Collects one part per requirement and colours those tied to the current block reason. With
// MinCityLevel 3, LimitPerCity 1 and a LimitPerCity block, the city level part stays plain and the
// limit part is coloured, both after the same heading. A building without settings or requirements
// gives an empty string, with no heading.
std::string BuildingDeployPopupView::RequirementsText() const {
  const auto& table = LiveCoreSettings().BuildingAttributes;
  const auto* found = table ? table->Find(Model()->BuildingType) : nullptr;
  if (found == nullptr) return {};
  const auto& b = **found;
  std::vector<std::string> parts;
  using Core::StringHelper;
  // Unlike the requirements below, the technology is mentioned only while it is missing.
  if (blockReason == ActionBlockReason::HaveNotTechnology) {
    parts.push_back(Warn(StringHelper::Format(PopupText("TXT_REQIURE_TECHNOLOGY"), EnumName(b.Technology))));
  }
  if (Listed(b.RequredResourceOnTile)) {
    parts.push_back(StringHelper::Format(PopupText("TXT_RESOURCE_TYPE_REQIUREMENT"), NamesOf(b.RequredResourceOnTile)));
  }
  // One reason covers two requirements, so this flag colours both the environment resource part
  // and the adjacent building part.
  const bool adjacency = blockReason == ActionBlockReason::HaveNotAdjacentRequredBuilding;
  if (Listed(b.RequredEnvResourceOnTile)) {
    const auto text = StringHelper::Format(PopupText("TXT_ENV_RESOURCE_REQIUREMENT"), NamesOf(b.RequredEnvResourceOnTile));
    parts.push_back(adjacency ? Warn(text) : text);
  }
  // Level 1 or lower is not listed; 2 is the first value that produces a part.
  if (b.MinCityLevel > 1) {
    const auto text = StringHelper::Format(PopupText("TXT_CITY_LEVEL_REQIUREMENT"), b.MinCityLevel);
    parts.push_back(blockReason == ActionBlockReason::MinCityLevel ? Warn(text) : text);
  }
  // Zero or less means no limit is shown.
  if (b.LimitPerCity > 0) {
    const auto text = StringHelper::Format(PopupText("TXT_LIMIT_PER_CITY"), b.LimitPerCity);
    parts.push_back(blockReason == ActionBlockReason::LimitPerCity ? Warn(text) : text);
  }
  if (Listed(b.RequredAroundBuilding)) {
    // A list just one short of all the enum's entries is replaced by a general phrase. With 10
    // entries, a list of 9 gives the phrase, while a list of 8 is written out name by name.
    const auto members = Common::IO::Serialize::EnumTypeOf<BuildingTypeEnum>().Entries.size();
    const std::string list =
        b.RequredAroundBuilding.size() + 1 == members ? PopupText("TXT_OTHER_BUILDS") : NamesOf(b.RequredAroundBuilding);
    const auto text = StringHelper::Format(PopupText("TXT_REQIURES_ADJ_BUILDING"), list);
    parts.push_back(adjacency ? Warn(text) : text);
  }
  if (Listed(b.BlockedAroundBuilding)) {
    // Coloured whatever the block reason is, as it names neighbours that forbid the building
    // instead of something to obtain.
    parts.push_back(Warn(StringHelper::Format(PopupText("TXT_BLOCKED_BY_ADJ_BUILDING"), NamesOf(b.BlockedAroundBuilding))));
  }
  if (parts.empty()) return {};
  std::string out = PopupText("TXT_REQIUREMENTS") + ": ";
  for (std::size_t i = 0; i < parts.size(); ++i) out += (i > 0 ? ", " : "") + parts[i];
  return out;
}

// LiveMatch is used without a null test because OnAction has already checked it before calling;
// the same holds for the other cards' Act and coin hooks.
void BuildingDeployPopupView::Act() { LiveMatch()->Interaction->CreateBuilding(*Model()); }
void BuildingDeployPopupView::OnNotEnoughCoins() {
  LiveMatch()->ActionBlockReasonEvent.Fire(ActionUserBlockReason::NotEnoughCoinBuilding);
}

// ---- harvest ----

std::string HarvestPopupView::TitleKey() const { return EnumKey(EnumName(Model()->ResourceGatheringType)); }
TechnologyEnum HarvestPopupView::Technology() const {
  return TileActionAvailableChecker::GetResourceGatheringTechnology(Model()->ResourceGatheringType);
}

// Chooses which yields to put into the localized format. Food 2 and coins 0 put 2 in {0}; food 0
// and coins 3 put 3 in {0}. A kind with neither yield, or without settings, starts from an empty
// text.
std::string HarvestPopupView::Description() const {
  using CG::CoreGameEnums::ResourceGatheringTypeEnum;
  const auto type = Model()->ResourceGatheringType;
  const auto& table = LiveCoreSettings().ResourceGatheringSettings;
  const auto* found = table ? table->Find(type) : nullptr;
  std::string text;
  if (found != nullptr) {
    const auto& g = **found;
    const std::string format = PopupText(EnumKey(EnumName(type), "_DESCRIPTION"));
    // Whales take this branch whatever their yields, so coins stay at {1} for them: food 0 and
    // coins 10 give {0} = 0 and {1} = 10.
    if (type == ResourceGatheringTypeEnum::HarvestWhales || (g.GiveFood >= 1 && g.GiveCoin >= 1)) {
      // Both yields: food is {0}, coins {1} (a text that names only one shows that one).
      text = Core::StringHelper::Format(format, g.GiveFood, g.GiveCoin);
    } else if (g.GiveFood >= 1) {
      text = Core::StringHelper::Format(format, g.GiveFood);
    } else if (g.GiveCoin >= 1) {
      text = Core::StringHelper::Format(format, g.GiveCoin);
    }
  }
  // Added after the yields, and also when the text above is empty.
  if (blockReason == ActionBlockReason::HaveNotTechnology) text += WarnLine("TXT_HAVE_NOT_TECHNOLOGY");
  return text;
}

void HarvestPopupView::Act() { LiveMatch()->Interaction->HarvestResources(*Model()); }
void HarvestPopupView::OnNotEnoughCoins() {
  LiveMatch()->ActionBlockReasonEvent.Fire(ActionUserBlockReason::NotEnoughCoinHarvest);
}

// ---- terraform ----

std::string TerraformingPopupView::TitleKey() const { return EnumKey(EnumName(Model()->TerraformingType)); }
TechnologyEnum TerraformingPopupView::Technology() const {
  return TileActionAvailableChecker::GetTerraformingTechnology(Model()->TerraformingType);
}

std::string TerraformingPopupView::Description() const {
  std::string text = PopupText(EnumKey(EnumName(Model()->TerraformingType), "_DESCRIPTION"));
  // These five reasons each add a warning line below the description. Any other reason, including
  // None, leaves the description as it is, so a new reason needs its own case to be explained
  // here.
  switch (blockReason) {
    case ActionBlockReason::HaveNotTechnology: return text + WarnLine("TXT_HAVE_NOT_TECHNOLOGY");
    case ActionBlockReason::NotEnoughCoin: return text + WarnLine("TXT_NOT_ENOUGH_COINS");
    case ActionBlockReason::EnemyUnitBlock: return text + WarnLine("TXT_ENEMY_UNIT_BLOCK");
    case ActionBlockReason::MinCityLevel: return text + WarnLine("TXT_MINIMUM_CITY_LEVEL_NOT_REACHED");
    case ActionBlockReason::NoFitAction: return text + WarnLine("TXT_NO_FIT_ACTION");
    default: return text;
  }
}

void TerraformingPopupView::Act() { LiveMatch()->Interaction->TerraformTile(*Model()); }

// ---- road ----

std::string LayRoadPopupView::Description() const {
  const std::string missing = PopupText("TXT_HAVE_NOT_TECHNOLOGY");
  return PopupText("TXT_LAYROAD_DESCRIPTION") + "\n" +
         (blockReason == ActionBlockReason::HaveNotTechnology ? Warn(missing) : missing);
}

void LayRoadPopupView::Act() { LiveMatch()->Interaction->CreateRoad(*Model()); }
// The road card answers missing coins by clearing the selection, where the building and harvest
// cards fire a block reason event.
void LayRoadPopupView::OnNotEnoughCoins() { LiveMatch()->Selection->DeSelectAll(); }
void LayRoadPopupView::BeforeTechTree() { LiveMatch()->Selection->DeSelectAll(); }

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
BuildingDeployPopupView::BuildingDeployPopupView() = default;
BuildingDeployPopupView::~BuildingDeployPopupView() = default;
HarvestPopupView::HarvestPopupView() = default;
HarvestPopupView::~HarvestPopupView() = default;
LayRoadPopupView::LayRoadPopupView() = default;
LayRoadPopupView::~LayRoadPopupView() = default;
TerraformingPopupView::TerraformingPopupView() = default;
TerraformingPopupView::~TerraformingPopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
