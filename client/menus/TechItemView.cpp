/*
 * Shows the countdown of one running research and supplies the list of such items. OnBind sets the
 * icon and makes the first count; Update then runs down untilTick_ by frame time and calls Tick
 * each time it reaches zero. Tick works the remaining time out anew from the server's clock, so
 * frame time decides only when to refresh, not what is shown.
 */
#include "menus/TechItemView.h"

#include <algorithm>

#include "game_icons/IconsHolder.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "menus/MenuContext.h"
#include "meta_adapters/MetaBuildingsAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "platform/Engine.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/utils/ReadableAbbreviationTimeFormatter.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Torvane::Quarn::View::Menus {

// A technology of the tree (one with a tree icon): an empty record names none.
Core::View::ViewModel TechItemView::SampleModel() const {
  auto sample = std::make_shared<ResearchTechnology>();
  sample->Technology = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum::Fishing;
  return Core::View::ViewModel(std::move(sample));
}

void TechItemView::OnBind() {
  if (const auto* icons = Popups::PopupContext::Icons()) Popups::SetIcon(icon, icons->GetTechnologyTreeElementIcon(Model()->Technology));
  // Counting at once spares the item a first interval with the template's text.
  ticking_ = true;
  Tick();
}

void TechItemView::OnUnbind() { ticking_ = false; }

// The time left on the meta server's clock (the buildings' adapter's), the bar at the share still
// to go. Without the services the item keeps its template.
void TechItemView::Tick() {
  // Rearmed before the early return below, so missing services are tried again after an interval,
  // not on each frame. An interval of zero or less becomes one second.
  untilTick_ = intervalUpdatingTimer > 0 ? static_cast<float>(intervalUpdatingTimer) : 1.0f;
  const auto* services = MenuContext::Current();
  const auto* buildings = services != nullptr ? services->MetaBuildings : nullptr;
  const auto& settings = services != nullptr && services->Presets != nullptr ? services->Presets->MetaGameSettings.Get() : nullptr;
  if (buildings == nullptr || settings == nullptr) return;
  timeToEnd = Meta::Rules::MetaTechnologyRules::TimeToEndResearch(buildings->ServerNow(), *Model(), *settings);
  // Past the end the label stays at zero, while timeToEnd keeps the uncut value.
  Popups::SetText(timeLabel, Common::Utils::ReadableAbbreviationTimeFormatter(::Common::Quarn::Utils::ViewsUtils::Locale())
                                 .GetFormattedTimeFromSeconds(std::max(0.0f, timeToEnd.SecondsToEnd)));
  if (researchProgressIndicator != nullptr) {
    // With 90 of 360 seconds left the bar is filled to 0.25. A full time of zero gives an empty
    // bar instead of a division by zero.
    const float share = timeToEnd.FullTimeSecons > 0 ? timeToEnd.SecondsToEnd / static_cast<float>(timeToEnd.FullTimeSecons) : 0.0f;
    researchProgressIndicator->SetFillAmount(std::clamp(share, 0.0f, 1.0f));
  }
}

void TechItemView::Update() {
  if (!ticking_ || !IsBound()) return;
  untilTick_ -= Host().DeltaTime();
  if (untilTick_ <= 0) Tick();
}

TechItemView::TechItemView() = default;
TechItemView::~TechItemView() = default;

Core::View::ViewModel TechsListView::SampleModel() const {
  // An empty list, so the sample shows no items.
  return Core::View::ViewModel(std::make_shared<::Common::DataKeepers::ObsList<std::shared_ptr<ResearchTechnology>>>());
}

TechsListView::TechsListView() = default;
TechsListView::~TechsListView() = default;

}  // namespace Torvane::Quarn::View::Menus
