/*
 * Draws one technology of the tree and keeps it current. OnBind fills the fixed parts and
 * subscribes to the profile and the research adapter; their events lead to Validate, which repeats
 * the start check and calls ShowLook only when the result has changed. ShowLook in turn sets
 * IsTechnologyLearning, and that holder's handler starts or stops the countdown run by Update and
 * Tick. When the time is up, the item reports it to the adapter and does not edit the profile
 * itself.
 */
#include "menus/LaboratoryItemView.h"

#include "game_icons/IconsHolder.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "menus/DeckLook.h"
#include "menus/LaboratoryController.h"
#include "menus/MenuContext.h"
#include "menus/MenuTexts.h"
#include "meta_adapters/DeckAdapter.h"
#include "meta_adapters/MetaTechnologiesAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "model/settings/UnitAttribute.h"
#include "model/settings/UnitsGameSettings.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Torvane::Quarn::View {

namespace {

using Common::DataKeepers::ObsEventType;
using Core::Adapters::MetaTechnologyEventType;

const Menus::MenuServices* Services() { return Menus::MenuContext::Current(); }

// A null link is skipped here and in the two helpers below, so callers need no checks of their
// own.
void Show(Platform::Component* c, bool shown) {
  if (c != nullptr) c->Object().SetActive(shown);
}
void Show(Platform::SceneObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}
void Paint(Platform::UI::Graphic* g, const Platform::Color& c) {
  if (g != nullptr) g->SetColor(c);
}

// The events that carry a change of the list: adds and removes of an element, and a clear.
bool Changes(ObsEventType type) {
  // The handlers check against the profile itself, so they have to run once the list already holds
  // its new content.
  return type == ObsEventType::AddAfter || type == ObsEventType::RemoveAfter || type == ObsEventType::ClearAfter;
}

}  // namespace

Core::View::ViewModel LaboratoryItemView::SampleModel() const {
  auto settings = std::make_shared<CommonsEntity::GameSettings::Meta::MetaTechnologySettings>();
  settings->Id = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum::Fishing;
  // The sample has no laboratory, which is why the click handler tests Controller before it
  // selects anything.
  return Core::View::ViewModel(std::make_shared<LaboratoryItem>(nullptr, settings));
}

void LaboratoryItemView::OnBind() {
  const auto& item = *Model();
  // A view can be bound again to another technology, so the old result and countdown state must go
  // before the new item is checked.
  resultValidate.reset();
  untilTick_ = -1;
  endAsked_ = false;
  IsTechnologyLearning.Set(false);
  if (auto* rect = Object().GetComponent<Platform::UI::RectTransform>()) rect->SetAnchoredPosition({item.PositionX, item.PositionY});
  Popups::SetText(labelValue, Menus::MenuText(item.Settings->NameKey.value_or("")));
  if (const auto* icons = Popups::PopupContext::Icons()) Popups::SetIcon(icon, icons->GetTechnologyTreeElementIcon(item.Technology));
  ShowUnitClass();

  // This handler has to be in place before the ShowLook at the end of OnBind, whose Set(true)
  // starts the countdown of a research already running.
  BindHolderEvent(&IsTechnologyLearning, [this](auto&, const bool& now, const bool&) {
    // The countdown runs exactly while the research does: its first tick at once.
    untilTick_ = now ? 0 : -1;
    if (now) Tick();
  });
  BindClick(itemButton, [this] {
    if (auto* laboratory = Model()->Controller) laboratory->SelectedTechnology.Set(Model());
  });

  const auto* services = Services();
  if (auto* profile = services != nullptr ? services->Profile : nullptr) {
    // The balance can move the result between Ok and NoGold, which changes the frame, the price
    // colour and the badge.
    BindHolderEvent(&profile->Hammers, [this](auto&, const int&, const int&) { Validate(); });
    BindListEvent(&profile->OpenedTechnologies, [this](const ObsEventType& type, const auto&) {
      if (Changes(type)) Validate();
    });
    BindListEvent(&profile->ResearchingTechnologies, [this](const ObsEventType& type, const auto& data) {
      // A clear is accepted without looking at its element; an add or remove counts only when it
      // carries one.
      if (Changes(type) && (type == ObsEventType::ClearAfter || data.Element != nullptr)) Validate();
    });
    BindEnumEvent(profile->ProfileEvents, [this](const Core::Adapters::ProfileEventType& type, const std::any&) {
      if (type == Core::Adapters::ProfileEventType::SyncCompleted) Validate();
    });
  }
  if (auto* research = services != nullptr ? services->MetaTechnologies : nullptr) {
    BindEnumEvent(research->Events, [this](const MetaTechnologyEventType& type, const LaboratoryItem::TechnologyEnum& technology) {
      if (type != MetaTechnologyEventType::EndResearchTechnology) return;
      // The countdown stops at once, even if the check that follows still gives the same result
      // and so leaves the look as it was.
      if (technology == Model()->Technology) IsTechnologyLearning.Set(false);
      Validate();
    });
  }
  // The first Validate only stores its result and the look is then drawn explicitly, so a fresh
  // bind paints once from a known result.
  Validate();
  ShowLook();
}

// The deck's collection in its order (opened units, then those the player may still open): the
// first unit whose attributes at the player's level need this technology, ships left out.
void LaboratoryItemView::ShowUnitClass() {
  // Hidden first, so that each way out without a match leaves no mark. Only OnBind calls this
  // method, so the mark does not follow later changes of the deck.
  Show(dependedUnitClassIconContainer, false);
  const auto* deck = Menu::Deck::InstalledDeck();
  if (deck == nullptr) return;
  const auto& units = *deck->presets->UnitsGameSettings.Get();
  for (const auto unit : deck->GetAvailableUnits()) {
    if (!units.HasUnitSettings(unit)) continue;
    const auto attribute = units.GetUnitAttribute(unit, Menu::Deck::StoredLevel(*deck, unit));
    // A ship is passed over and the search goes on: if a ship and then a land unit need the
    // technology, the land unit's mark is shown.
    if (attribute == nullptr || attribute->TechnologyType != Model()->Technology || attribute->IsShip()) continue;
    Show(dependedUnitClassIconContainer, true);
    Popups::SetIcon(dependedUnitClassIcon, Menu::Deck::ClassIcon(*deck, unit));
    return;
  }
}

void LaboratoryItemView::OnUnbind() {
  untilTick_ = -1;
  IsTechnologyLearning.Set(false);
}

void LaboratoryItemView::Validate() {
  const ResearchResult result = Laboratory::Check(Model()->Technology);
  // An empty optional equals no result, so the first check after a bind gets past this line.
  // Later, an event that leaves the result alone, such as more hammers for an item already at Ok,
  // repaints nothing.
  if (resultValidate == result) return;
  const bool first = !resultValidate.has_value();
  resultValidate = result;
  if (!first) ShowLook();
}

void LaboratoryItemView::ShowLook() {
  const auto& item = *Model();
  const ResearchResult result = Result();
  const bool researching = result == ResearchResult::ThisTechnologyResearchingInProgress;
  Show(learning, researching);
  Show(timeToOpenValue, researching);
  switch (result) {
    case ResearchResult::ExistTechnology:
      Paint(background, activebackground);
      Show(labelFrame, true);
      Paint(labelFrame, activeLabelFrame);
      Popups::SetText(labelValue, Menus::MenuText(item.Settings->NameKey.value_or("")));
      break;
    case ResearchResult::ThisTechnologyResearchingInProgress:
      Paint(background, openbackground);
      Popups::SetText(learning, Menus::MenuText("TXT_LEARNING"));
      Show(labelFrame, false);
      break;
    // These three results show the price and differ in its dress: Ok has the available frame, the
    // other two the unavailable one, and only NoGold colours the number.
    case ResearchResult::Ok:
    case ResearchResult::NoGold:
    case ResearchResult::MaxCountResearchTechnology: {
      Paint(background, openbackground);
      Show(labelFrame, true);
      Paint(labelFrame, result == ResearchResult::Ok ? avaliableLabelFrame : unavaliableLabelFrame);
      std::string price = std::to_string(item.Settings->Cost);
      if (result == ResearchResult::NoGold) {
        // The prefix must open the colour tag that is closed here. The hammers sprite is added
        // after the closing tag, so blockColor covers the number alone.
        price = ::Common::Quarn::Utils::ViewsUtils::GetColoredPrefixString(blockColor) + price + "</color>";
      }
      Popups::SetText(labelValue, price + "<sprite name=\"hammers\">");
      break;
    }
    // Error and NetworkError land here together with the two locked results. They share the locked
    // background, but the name and icon keep the available colour, since the locked test below
    // leaves them out.
    default:
      Paint(background, lockedbackground);
      Show(labelFrame, false);
      break;
  }
  const bool locked = result == ResearchResult::NoParentTechnology || result == ResearchResult::LowFortressLevel;
  Paint(labelValue, locked ? unAvailableTechNameColor : availableTechNameColor);
  Paint(icon, locked ? unAvailableTechNameColor : availableTechNameColor);
  Show(badge, result == ResearchResult::Ok);
  // Stays last: switching to true runs Tick through the handler, which writes the time into the
  // label made visible above.
  IsTechnologyLearning.Set(researching);
}

void LaboratoryItemView::Update() {
  if (!IsBound() || untilTick_ < 0) return;
  untilTick_ -= Host().DeltaTime();
  if (untilTick_ > 0) return;
  untilTick_ += 1;
  Tick();
}

// The time left on the server's clock; once it has passed, the research adapter ends the research
// (it owns the technology and asks the server for the profile), once per research.
void LaboratoryItemView::Tick() {
  if (!IsTechnologyLearning.Get()) return;
  const auto left = Laboratory::SecondsLeft(Model()->Technology);
  // Without a server time the label is blank and no end is reported, but the ticks go on, so the
  // countdown comes back once the clock is known.
  if (!left) {
    Popups::SetText(timeToOpenValue, "");
    return;
  }
  timeToEnd = *left + Host().DeltaTime();
  Popups::SetText(timeToOpenValue, ::Common::Quarn::Utils::ViewsUtils::GetFormattedTimeFromSeconds(std::max(timeToEnd, 0.0f)));
  auto* research = Services() != nullptr ? Services()->MetaTechnologies : nullptr;
  // The test takes the plain time left, not the shown one with a frame added: at -0.01 s left and
  // a 0.016 s frame the label is given 0.006 s, yet the end is already reported.
  if (*left <= 0 && research != nullptr && !endAsked_) {
    // Set before the call, so a Tick reached from within it cannot report the end a second time.
    endAsked_ = true;
    research->OnEndResearchTechnology(Model()->Technology);
  }
}

LaboratoryItemView::LaboratoryItemView() = default;
LaboratoryItemView::~LaboratoryItemView() = default;

}  // namespace Torvane::Quarn::View
