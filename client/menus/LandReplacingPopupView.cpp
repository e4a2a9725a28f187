/*
 * Shows the land that a won match may replace beside the base won, and sends the won base into its
 * place on request. OnBind picks the land, turns the lands adapter's CachedGameState into a
 * temporary LandModel and hands both to Compare, which fills the labels and arrows. Replace reads
 * CachedGameState again, so it does not depend on the comparison having succeeded. Back clears
 * that state before closing.
 */
#include "menus/LandReplacingPopupView.h"

#include <algorithm>
#include <stdexcept>

#include "app/Log.h"
#include "match_hud/HudView.h"
#include "match_popups/PopupHelpers.h"
#include "menus/LandModelFacts.h"
#include "menus/MenuContext.h"
#include "menus/MenuTexts.h"
#include "meta_adapters/LandGameAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "rules/lands/LandStateConvertor.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Menus {

using Menu::Lands::LandModelFacts;
using BuildingTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum;
using LandModel = CommonsEntity::Lands::LandModel;

namespace {

// Null without menu services or without a lands adapter in them, so callers check the result
// before using it.
Core::Adapters::LandGameAdapter* ReplacingLands() {
  const auto* services = MenuContext::Current();
  return services != nullptr ? services->Lands : nullptr;
}

void CloseReplacing() {
  if (auto* views = Core::View::Views::Current()) views->Hide(Core::View::ViewType::Popup_LandReplacingPopup);
}

// The pointer belongs to the model's CoreData, so it may be used only while the model is alive and
// keeps that data.
const CommonsEntity::Lands::LandStatistic* CoreStatisticOf(const LandModel& model) {
  if (!model.LandData || !model.LandData->CoreData) return nullptr;
  return model.LandData->CoreData->StateStatistic.get();
}

// A missing statistic and a building type with no entry both count as 0.
int BuildingsOf(const LandModel& model, BuildingTypeEnum type) {
  const auto* statistic = CoreStatisticOf(model);
  const auto* count = statistic != nullptr ? statistic->Buildings.Find(type) : nullptr;
  return count != nullptr ? *count : 0;
}

}  // namespace

LandReplacingPopupView::LandReplacingPopupView() = default;
LandReplacingPopupView::~LandReplacingPopupView() = default;

Core::View::ViewModel LandReplacingPopupView::SampleModel() const {
  return Core::View::ViewModel::Value(&Game::Ui::HudView::IdleMatch());
}

// The buttons are bound before the first early return, so the popup can be closed even when there
// is no adapter, land or cached match to show. Replace is made clickable again because an earlier
// showing may have ended while it was off.
void LandReplacingPopupView::OnBind() {
  auto* lands = ReplacingLands();
  BindClick(backButton, [lands] {
    // The won match is given up.
    if (lands != nullptr) lands->CachedGameState.Set(nullptr);
    CloseReplacing();
  });
  BindClick(replaceButton, [this] { Replace(); });
  Popups::SetClickable(replaceButton, true);
  if (lands == nullptr) return;
  landForReplacing = lands->GetMinStatsLand();
  const auto cached = lands->CachedGameState.Get();
  if (!landForReplacing || !cached) return;
  LandModel won;
  // The temporary model needs its own LandData record first, since CoreData is written through it.
  won.LandData = ::Common::IO::Serialize::MakeRecord<CommonsEntity::MetaGame::PlayerLand>();
  try {
    won.LandData->CoreData = CoreGameLogic::LandsRules::LandStateConvertor::GameStateConvertor(*cached);
  } catch (const std::invalid_argument& e) {
    // A state that cannot be converted leaves the figures unfilled, but the popup stays open with
    // both buttons bound.
    Core::Log::Warn(std::string("The won match has no base to compare: ") + e.what());
    return;
  }
  Compare(*landForReplacing, won);
}

// Shows the larger value and lets the arrow tell which side it came from. Old 3 and new 5 show 5
// with the positive arrow; old 5 and new 3 show 5 with the negative one; 4 and 4 show 4, also
// negative. A null arrow leaves just the number.
void LandReplacingPopupView::ShowFigure(Platform::UI::Label* value, Platform::UI::Image* arrow, int oldValue, int newValue) {
  Popups::SetText(value, std::to_string(std::max(oldValue, newValue)));
  if (arrow == nullptr) return;
  const bool better = oldValue < newValue;
  arrow->SetSprite(better ? arrowPositive : arrowNegative);
  arrow->SetColor(better ? colorPositive : colorNegative);
}

void LandReplacingPopupView::Compare(const LandModel& old, const LandModel& won) {
  Popups::SetText(playerRankForReplacing, std::to_string(LandModelFacts::GetRankInt(old)));
  Popups::SetText(playerNewRank, std::to_string(LandModelFacts::GetRankInt(won)));
  const auto* before = CoreStatisticOf(old);
  const auto* after = CoreStatisticOf(won);
  // Reads one integer field through a member pointer, with 0 for a base that has no statistic.
  auto figure = [](const CommonsEntity::Lands::LandStatistic* s, auto member) { return s != nullptr ? s->*member : 0; };
  using Statistic = CommonsEntity::Lands::LandStatistic;
  ShowFigure(totalCities, totalCitiesArrow, figure(before, &Statistic::CountCity), figure(after, &Statistic::CountCity));
  ShowFigure(unitLimits, unitLimitsArrow, figure(before, &Statistic::TotalUnitLimitCount), figure(after, &Statistic::TotalUnitLimitCount));
  ShowFigure(armyCamps, armyCampsArrow, BuildingsOf(old, BuildingTypeEnum::Armory), BuildingsOf(won, BuildingTypeEnum::Armory));
  ShowFigure(castles, castlesArrow, BuildingsOf(old, BuildingTypeEnum::Fort), BuildingsOf(won, BuildingTypeEnum::Fort));
  auto* lands = ReplacingLands();
  const auto* settings = lands != nullptr && lands->presets != nullptr ? lands->presets->LandGameSettings.Get().get() : nullptr;
  // Without the game settings both hourly rewards are null and count as 0, so gold and hammers
  // show 0 with the negative arrow.
  const auto oldHourly = settings != nullptr ? LandModelFacts::RewardPerHour(old, *settings) : nullptr;
  const auto newHourly = settings != nullptr ? LandModelFacts::RewardPerHour(won, *settings) : nullptr;
  ShowFigure(goldGeneration, goldGenerationArrow, oldHourly ? oldHourly->Gold : 0, newHourly ? newHourly->Gold : 0);
  ShowFigure(hammerGeneration, hammerGenerationArrow, oldHourly ? oldHourly->Hammers : 0, newHourly ? newHourly->Hammers : 0);
  // The storage figures have no arrow: they show the larger of the two amounts without saying
  // which base it belongs to.
  ShowFigure(storageGold, nullptr, figure(before, &Statistic::AllCoinPerGame), figure(after, &Statistic::AllCoinPerGame));
  ShowFigure(storageHammer, nullptr, figure(before, &Statistic::AllFoodPerGame), figure(after, &Statistic::AllFoodPerGame));
}

// The won match's state is the one the lands adapter keeps from the match's end: the same state
// the match host ends with, and still there after the host has moved on.
void LandReplacingPopupView::Replace() {
  auto* lands = ReplacingLands();
  const auto state = lands != nullptr ? lands->CachedGameState.Get() : nullptr;
  // A shared copy keeps the land alive until the answer, since OnUnbind clears landForReplacing.
  const auto target = landForReplacing;
  if (lands == nullptr || !state || !target) {
    MenuToast("TXT_VIEW_END_SAVE_STATE_FALSE");
    return;
  }
  // Offline the adapter says so itself and never answers: the button stays offered.
  if (lands->metaServerApi != nullptr) Popups::SetClickable(replaceButton, false);
  // The popup may be destroyed while the request runs, so the callback reaches it through an
  // ObjectRef and drops the answer if the view is gone or unbound.
  Platform::ObjectRef<LandReplacingPopupView> self(this);
  lands->SaveBaseState(*state, target->LandPositionEnum, [self, lands, target](bool saved) {
    auto* view = self.Get();
    if (view == nullptr || !view->IsBound()) return;
    Popups::SetClickable(view->replaceButton, true);
    if (!saved) {
      MenuToast("TXT_VIEW_END_SAVE_STATE_FALSE");
      return;
    }
    // The event carries the replaced land's model, whose position tells the lands board which tile
    // plays the arrival animation.
    lands->ChangeLandEvent.Fire(Core::Adapters::LandEventType::Replace, target);
    CloseReplacing();
  });
}

}  // namespace Torvane::Quarn::View::Menus
