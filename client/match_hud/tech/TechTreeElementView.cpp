/*
 * Shows one technology as a tile with a background, an icon and a label, and opens the
 * technology's popup on a tap. CheckStatus asks the research rules for the status and the block
 * reason and stores both. SetBackground, SetLabel and SetIcon draw from these stored values, so
 * CheckStatus has to run before them. OnBind does this once and repeats parts of it after changes
 * to the player's technology list. The pulse is separate: a looping tween on the button that ends
 * on an accepted tap, on unbind or when a new pulse starts.
 */
#include "match_hud/tech/TechTreeElementView.h"

#include "match_hud/tech/TechTree.h"
#include "match_hud/tech/TechTreeHelpers.h"
#include "app/StringHelper.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "game_icons/IconsHolder.h"
#include "match_client/PhaseSequencer.h"
#include "match_client/InspirationController.h"
#include "match_client/MatchServices.h"
#include "match_hud/TopBar.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerRoundData.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "rules/technologies/InspirationRules.h"
#include "rules/technologies/PriceTechnologyRules.h"
#include "rules/technologies/ResearchTechnologyRules.h"
#include "ui_toolkit/IViews.h"
#include "ui_toolkit/generic/GenericViews.h"
#include "match_hud/NullSafe.h"

namespace Torvane::Quarn::Game::Ui {

namespace Tw = Platform::Tweening;
using Common::DataKeepers::ObsEventType;
using Core::View::ViewType;
using CoreGameLogic::CoreRules::Technology::PriceTechnologyRules;
using CoreGameLogic::CoreRules::Technology::ResearchTechnologyRules;
using TechTreeHelpers::BlockedByTutorial;

namespace {
// True for the events raised once the list has changed. The status is computed from the player's
// state, so a check on an earlier event could still see the old list.
bool IsAfter(ObsEventType type) {
  return type == ObsEventType::AddAfter || type == ObsEventType::RemoveAfter || type == ObsEventType::ClearAfter;
}

}  // namespace

Core::View::ViewModel TechTreeElementView::SampleModel() const {
  auto sample = std::make_shared<CommonsEntity::GameSettings::Core::TechnologySettings>();
  sample->Id = TechnologyEnum::Fishing;
  return Core::View::ViewModel(sample);
}

void TechTreeElementView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

// SetIcon and OnTap use this to let an owned technology through even while its status says
// LockedByMeta.
bool TechTreeElementView::OwnedByPlayer() const {
  return corePlay->UserPlayer().Technologies.Contains(Model()->Id);
}

void TechTreeElementView::OnBind() {
  // Without a settings record, a match or a state nothing is drawn or bound, the click included.
  if (!Model() || corePlay == nullptr || !corePlay->GameState) return;
  CheckStatus();
  // SetLabel may put this prefix before the price, so it must be ready before the first SetLabel
  // below.
  coloringTextPrefix_ = ColourTag(blockColor);
  SetBackground();
  SetLabel();
  SetIcon();
  const TechnologyEnum mine = Model()->Id;
  BindListEvent(&corePlay->UserPlayer().Technologies, [this, mine](const ObsEventType& type, const auto& data) {
    if (!IsAfter(type)) return;
    CheckStatus();
    SetBackground();
    // The type is tested first, so data.Element is not read for a clear.
    if (type != ObsEventType::ClearAfter && data.Element == mine) {
      SetLabel();
      SetIcon();
    }
  });
  BindClick(techInfoButton, [this] { OnTap(); });
}

// The tree returns its elements to a pool, so neither the pulse nor its scale may stay on a tile
// that is bound again later.
void TechTreeElementView::OnUnbind() { StopPulse(); }

void TechTreeElementView::CheckStatus() {
  const auto& state = *corePlay->GameState;
  const auto& player = corePlay->UserPlayer();
  technologyStatus_ = ResearchTechnologyRules::GetTechnologyStatus(state, player, Model()->Id);
  // Reset first, so that a reason from an earlier check cannot remain if Validate writes none. The
  // reason is what is wanted from Validate; its result is not used.
  blockReason_ = ActionBlockReasonResearchTechnology::None;
  ResearchTechnologyRules::Validate(state, player, Model()->Id, blockReason_);
}

void TechTreeElementView::SetBackground() {
  if (background == nullptr) return;
  switch (technologyStatus_) {
    case TechnologyStatus::Researched: background->SetColor(activeHexBackground); break;
    case TechnologyStatus::Available: background->SetColor(openHexBackground); break;
    case TechnologyStatus::LockedByMeta: background->SetColor(lockedByMetaHexBackground); break;
    default: background->SetColor(lockedHexBackground); break;
  }
}

// A researched technology shows its name, an available one its price, and with any other status
// the frame is hidden and the old text is left alone. The name is looked up in the locale by the
// hash of its key; without a locale or a name the label is empty.
void TechTreeElementView::SetLabel() {
  if (labelFrame == nullptr || labelValue == nullptr) return;
  if (technologyStatus_ == TechnologyStatus::Researched) {
    Show(labelFrame, true);
    labelFrame->SetColor(activeLabelFrame);
    labelValue->SetText(corePlay->Services().Locale != nullptr && Model()->Name
                            ? corePlay->Services().Locale->Get(static_cast<std::uint32_t>(Core::StringHelper::Hash(*Model()->Name)))
                            : std::string());
    labelValue->SetColor(availableTechNameColor);
  } else if (technologyStatus_ == TechnologyStatus::Available) {
    Show(labelFrame, true);
    labelFrame->SetColor(avaliableLabelFrame);
    std::string price =
        std::to_string(PriceTechnologyRules::GetCostTechnology(Model()->Id, *corePlay->GameState, corePlay->UserPlayer())) +
        kCoinIcon;
    // A cost of 5 reads as 5 followed by the coin sprite. When coins are short, the prefix goes
    // before it and a closing colour tag after it; other block reasons leave the price in its
    // normal colour.
    if (blockReason_ == ActionBlockReasonResearchTechnology::NotEnoughCoin) price = coloringTextPrefix_ + price + "</color>";
    labelValue->SetText(price);
    labelValue->SetColor(availableTechNameColor);
  } else {
    Show(labelFrame, false);
  }
}

void TechTreeElementView::SetIcon() {
  if (icon == nullptr) return;
  // Ownership overrides the meta lock here: an owned technology keeps its icon, though in the dim
  // colour, since its status is neither Researched nor Available.
  const bool metaLocked = technologyStatus_ == TechnologyStatus::LockedByMeta && !OwnedByPlayer();
  if (metaLockMark != nullptr) metaLockMark->SetActive(metaLocked);
  if (metaLocked) {
    Show(icon, false);
    return;
  }
  Show(icon, true);
  // The same sprite object for every open: the icon table's name for the settings' key.
  if (Model()->Icon && (!icon->GetSprite() || icon->GetSprite()->Name != IconSpriteName(*Model()->Icon))) {
    icon->SetSprite(std::make_shared<const Platform::UI::Sprite>(IconSpriteName(*Model()->Icon), Platform::Vector2{128, 128}));
  }
  const bool open = technologyStatus_ == TechnologyStatus::Researched || technologyStatus_ == TechnologyStatus::Available;
  icon->SetColor(open ? availableTechNameColor : unAvailableTechNameColor);
}

// Works from the status of the last CheckStatus and does not ask the rules again. A tutorial block
// or a meta lock on a technology that is not owned ends the tap with the pulse still running;
// otherwise the pulse stops before the popup is requested.
void TechTreeElementView::OnTap() {
  if (corePlay == nullptr || !Model()) return;
  if (BlockedByTutorial(*corePlay, this)) return;
  if (technologyStatus_ == TechnologyStatus::LockedByMeta && !OwnedByPlayer()) return;
  StopPulse();
  if (auto* views = corePlay->Services().Views) {
    views->Show(ViewType::Popup_TechnologyInfoPopup, Core::View::ViewModel(Model()), Core::View::ViewLayer::Popups, true);
  }
}

void TechTreeElementView::StartPulse() {
  // Ends a running pulse first, so that two sequences never scale the same button.
  StopPulse();
  if (techInfoButton == nullptr) return;
  auto& t = techInfoButton->Object().GetTransform();
  auto seq = Host().System<Tw::TweenManager>().NewSequence();
  const float max = techInfoButtonScaleMaxValue, min = techInfoButtonScaleMinValue;
  // One pass grows, waits, shrinks and waits: with the default values 0.25 + 0.1 + 0.25 + 0.1 =
  // 0.7, between scale 1.1 and 1.
  seq->Append(Tw::Tweens::ScaleTo(t, {max, max, 1}, techInfoButtonScaleMaxDuration));
  seq->AppendInterval(techInfoButtonScaleInterval);
  seq->Append(Tw::Tweens::ScaleTo(t, {min, min, 1}, techInfoButtonScaleMaxDuration));
  seq->AppendInterval(techInfoButtonScaleInterval);
  seq->SetLoops(-1);
  seq->SetLink(Object());
  itemSequence_ = seq;
}

// Can be called with no pulse running. The sequence is moved out of the member before it is
// killed, and the scale is set back to 1 because a kill in mid-pass would otherwise leave the
// button at an in-between size.
void TechTreeElementView::StopPulse() {
  if (auto s = std::move(itemSequence_)) s->Kill();
  if (techInfoButton != nullptr) techInfoButton->Object().GetTransform().SetLocalScale({1, 1, 1});
}

}  // namespace Torvane::Quarn::Game::Ui
