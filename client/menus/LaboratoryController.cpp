/*
 * Runs the technology tree page: a grid of items joined by lines, and a panel with the selected
 * technology's price, time and action. OnBind builds the items, then the lines, then ties
 * SelectedTechnology and the research and profile events to the refreshing methods. FillInfo and
 * SetUpActionButton both derive their look afresh from Laboratory::Check, so they can be called
 * again after a change. Starting a research goes to the server, with selectedForBuyingTechnology
 * set until the reply is handled. Update, run per frame, follows screen changes, ticks the
 * countdown and turns the waiting button.
 */
#include "menus/LaboratoryController.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "app/Log.h"
#include "app/StringHelper.h"
#include "game_icons/IconsHolder.h"
#include "match_client/CorePlay.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "menus/DeckLook.h"
#include "menus/MenuContext.h"
#include "menus/MenuTexts.h"
#include "meta/rules/ProgressRules.h"
#include "meta_adapters/DeckAdapter.h"
#include "meta_adapters/LocalPushManager.h"
#include "meta_adapters/MetaTechnologiesAdapter.h"
#include "meta_adapters/NetworkInteraction.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "meta_client/MetaServerApi.h"
#include "model/meta_types/UnitsLevelEntity.h"
#include "model/settings/GameStateSettings.h"
#include "platform/Engine.h"
#include "platform/Quaternion.h"
#include "platform/SceneObject.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/ISounds.h"
#include "ui_toolkit/scroll/ScrollExtension.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View {

namespace {

using Core::View::ViewLayer;
using Core::View::ViewModel;
using Core::View::ViewType;
using Menus::MenuText;
using Popups::SetText;
namespace Wire = CommonsEntity::NetworkCommunication::ServerClientDataEntities;

const Menus::MenuServices* Services() { return Menus::MenuContext::Current(); }
Core::Adapters::Profile* MenuProfile() { return Services() != nullptr ? Services()->Profile : nullptr; }
Core::Adapters::MetaTechnologiesAdapter* Research() { return Services() != nullptr ? Services()->MetaTechnologies : nullptr; }
void PlaySound(Core::Audio::SoundType sound) {
  if (Services() != nullptr && Services()->Sounds != nullptr) Services()->Sounds->PlaySound(sound);
}

// The deck as the unlock list asks it: only opened units are listed; none without the deck.
class OpenedUnits final : public Game::Ui::ITechDeck {
 public:
  explicit OpenedUnits(const Core::Adapters::DeckAdapter* deck) : deck_(deck) {}
  bool IsUnitPresentInAnyCell(Game::Ui::Enums::UnitTypeEnum) const override { return false; }
  bool IsUnitOpened(Game::Ui::Enums::UnitTypeEnum unit) const override { return deck_ != nullptr && deck_->IsUnitOpened(unit); }

 private:
  const Core::Adapters::DeckAdapter* deck_;
};

bool IsAvailable(ResearchResult r) { return r == ResearchResult::Ok || r == ResearchResult::ExistTechnology; }
// Not the opposite of IsAvailable: NoGold and MaxCountResearchTechnology, for example, are
// neither, and OpenLines treats such a child as reachable.
bool IsLocked(ResearchResult r) { return r == ResearchResult::NoParentTechnology || r == ResearchResult::LowFortressLevel; }

void Show(Platform::Component* c, bool shown) {
  if (c != nullptr) c->Object().SetActive(shown);
}
void Show(Platform::SceneObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}
std::string Tag(const Platform::Color& c) { return ::Common::Quarn::Utils::ViewsUtils::GetColoredPrefixString(c); }
std::string Duration(double seconds) { return ::Common::Quarn::Utils::ViewsUtils::GetFormattedTimeFromSeconds(seconds); }

// One point serves as both anchors and as the pivot, so position is the offset from that point of
// the parent and size is the rect's real size, with no stretching. With anchor {0.5, 0} the rect
// stands on the middle of the parent's lower edge.
void Place(Platform::UI::RectTransform* rect, Platform::Vector2 anchor, Platform::Vector2 position, Platform::Vector2 size) {
  if (rect == nullptr) return;
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot(anchor);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
}

Platform::UI::Image* ButtonImage(Platform::UI::Button* button) {
  return button != nullptr ? button->Object().GetComponent<Platform::UI::Image>() : nullptr;
}

// "TXT_" and the result's name in capitals: the refusal's text.
std::string ResultKey(ResearchResult result) {
  std::string name = Laboratory::ResultName(result);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return "TXT_" + name;
}

// The lowest fortress level (counted from 0) whose unlocks hold the technology; past the last
// level when none does.
int RequiredFortressLevel(LaboratoryItem::TechnologyEnum technology, const CommonsEntity::GameSettings::MetaBuildings::MetaBuildingsSettings* buildings) {
  if (buildings == nullptr || buildings->Fortress == nullptr) return 0;
  const auto& levels = buildings->Fortress->Levels;
  // Found in the third entry, a technology gives 2, which FillInfo shows as 3. With five levels
  // and no match it gives 5, shown as 6.
  for (std::size_t level = 0; level < levels.size(); ++level) {
    const auto& unlocks = levels[level]->UnlockAvailableTechnologies;
    if (std::find(unlocks.begin(), unlocks.end(), technology) != unlocks.end()) return static_cast<int>(level);
  }
  return static_cast<int>(levels.size());
}

}  // namespace

Core::View::ViewModel LaboratoryController::SampleModel() const {
  static Core::Adapters::Menu sample;
  return ViewModel::Value(&sample);
}

LaboratoryItemView* LaboratoryController::ItemView(TechnologyEnum technology) const {
  if (tree == nullptr) return nullptr;
  for (const auto& [item, view] : tree->Views()) {
    if (item != nullptr && item->Technology == technology) return view;
  }
  return nullptr;
}

void LaboratoryController::OnBind() {
  // A new number for this bind: a start request sent under an earlier one no longer matches in
  // StillAsking, so its reply leaves the rebuilt screen alone.
  ++bindCount_;
  if (pinchableScrollRect != nullptr) pinchableScrollRect->SetZoom(zoomValueOnStart > 0 ? static_cast<float>(zoomValueOnStart) : 1.0f);
  // The wheel zooms the tree (the pinch zoom hears it); only drags move it.
  if (scrollView != nullptr) scrollView->ScrollSensitivity = 0;
  BlockScroll(false);
  SelectedTechnology.Set(nullptr);
  selectedForBuyingTechnology.reset();
  // What an earlier bind left is cleared before the new items are built; otherwise old lines and
  // items would stay beside the new ones.
  DestroyLines();
  items->Clear();
  techDependentEntities->Clear();
  HideInfoParts();
  StopAnimation();
  untilTick_ = 0;
  BindBindable(items, tree);
  // Items come before lines: BuildLines walks items and looks parents up in the layout_ table that
  // BuildItems makes.
  BuildItems();
  BuildLines();
  // The lines show the profile's state from the start, not only after the next research event.
  OpenLines();
  SetUpActionButton();

  BindHolderEvent(&portraitOrientation, [this](auto&, const bool&, const bool&) { OnOrientationChange(); });
  BindHolderEventNotify(&SelectedTechnology, [this](auto&, const Item&, const Item&) { OnSelectionChange(); });
  if (auto* research = Research()) {
    BindEnumEvent(research->Events, [this](const Core::Adapters::MetaTechnologyEventType&, const TechnologyEnum&) {
      SetUpActionButton();
      if (SelectedTechnology.Get() != nullptr) FillInfo();
      OpenLines();
    });
  }
  if (auto* profile = MenuProfile()) {
    BindEnumEvent(profile->ProfileEvents, [this](const Core::Adapters::ProfileEventType& type, const std::any&) {
      // While a start request is out the refresh is skipped: SetUpActionButton would stop the
      // waiting animation, and the reply handler refreshes the panel and button itself.
      if (type != Core::Adapters::ProfileEventType::SyncCompleted || selectedForBuyingTechnology != nullptr) return;
      SetUpActionButton();
      if (SelectedTechnology.Get() != nullptr) FillInfo();
      OpenLines();
    });
  }
  if (const auto* services = Services(); services != nullptr && services->Menu != nullptr) {
    BindBindable(services->Menu, roomNotificationButtonView);
  }
  BindBindable(techDependentEntities, buttonTechInfoScrollView);
  BindClick(infoContainerCloseButton, [this] { SelectedTechnology.Set(nullptr); });
  BindClick(actionButton, [this] { OnActionClick(); });
  BindClick(speedUpLearnButton, [this] { OnSpeedUpClick(); });
  LayoutInfo();
  FocusOnTech(TechnologyEnum::Default);
}

void LaboratoryController::OnUnbind() {
  StopAnimation();
  SelectedTechnology.Set(nullptr);
  selectedForBuyingTechnology.reset();
  DestroyLines();
  techDependentEntities->Clear();
  hasPreviousScreenRect_ = false;
}

void LaboratoryController::BlockScroll(bool block) {
  if (scrollView != nullptr) {
    scrollView->StopMovement();
    scrollView->SetEnabled(!block);
  }
  if (pinchableScrollRect != nullptr) pinchableScrollRect->SetEnabled(!block);
}

void LaboratoryController::FocusOnTech(TechnologyEnum technology) {
  auto* view = ItemView(technology);
  if (view == nullptr || scrollView == nullptr || scrollView->Content == nullptr) return;
  if (const auto* rect = view->Object().GetComponent<Platform::UI::RectTransform>()) {
    scrollView->StopMovement();
    CommonElements::ScrollExtension::FocusOnItem(*scrollView, *rect);
  }
}

bool LaboratoryController::IsOpened(const Line& line) const {
  // The image's colour is the line's only record of being open. BuildLines paints lockedLineColor
  // and OpenLines paints openLineColor, so the two have to differ: with equal colours each line
  // with an image would count as open from the start and MakeLineOpened would not be called.
  return line.lineImage != nullptr && line.lineImage->GetColor() == openLineColor;
}

// One line per parent and child of the tree, from the parent's item to the child's, under the
// items. A parent outside the tree (it has settings, but no place) draws none; a parent without
// settings is a settings fault: logged, and the rest of the tree is drawn.
void LaboratoryController::BuildLines() {
  const auto* settings = Laboratory::MetaSettings();
  if (settings == nullptr || layout_ == nullptr || linesRoot == nullptr) return;
  CommonElements::TechTreePoints points;
  points.Playing = [] { return false; };
  // The lines take their ends from layout_, the places BuildItems worked out, not from the
  // settings' own coordinates. The lambda holds a shared copy of the pointer, so the table
  // outlives a later BuildItems that replaces layout_.
  points.Meta = [layout = layout_] { return layout.get(); };
  const float width = lineWidth > 0 ? static_cast<float>(lineWidth) : 10.0f;
  for (int i = 0; i < items->Count(); ++i) {
    const Item& child = (*items)[i];
    for (const auto parent : child->Settings->Parents) {
      if (parent == TechnologyEnum::None) continue;
      if (settings->Technologies.ContainsKey(parent) && !layout_->ContainsKey(parent)) continue;
      Line line(points);
      try {
        line.MakeLine(parent, child->Technology, linesRoot->Object(), width, {}, {});
      } catch (const std::runtime_error& failure) {
        Core::Log::Warn(failure.what());
        continue;
      }
      // Kept at the tree's top left as the items are, whatever the tree's size.
      auto& rect = *line.lineObject->GetComponent<Platform::UI::RectTransform>();
      // Read before the anchors change and set again after, because moving the anchors can shift
      // the object away from where MakeLine put it.
      const auto at = line.lineObject->GetTransform().LocalPosition();
      rect.SetAnchors({0, 1}, {0, 1});
      line.lineObject->GetTransform().SetLocalPosition(at);
      line.lineImage->SetColor(lockedLineColor);
      // Taps and drags that fall on a line go through to what lies beneath it.
      line.lineImage->RaycastTarget = false;
      lines_.push_back(std::move(line));
    }
  }
}

void LaboratoryController::DestroyLines() {
  for (auto& line : lines_) {
    if (line.lineObject != nullptr) Host().DestroyImmediate(*line.lineObject);
  }
  lines_.clear();
}

// A line opens once its parent is available (researched, or to be researched now) and its
// child no longer locked; it never closes again.
void LaboratoryController::OpenLines() {
  for (auto& line : lines_) {
    if (IsOpened(line)) continue;
    // With a researched parent, a child at NoGold opens the line, while a child at
    // LowFortressLevel keeps it locked until a later refresh finds the child's result changed.
    if (!IsAvailable(Laboratory::Check(line.GetParentTechnology())) || IsLocked(Laboratory::Check(line.GetChildTechnology()))) continue;
    line.MakeLineOpened();
    if (line.lineImage != nullptr) line.lineImage->SetColor(openLineColor);
  }
}

// What the technology opens: the player's opened units of it, then the buildings, gatherings
// and terraformings. Before the core settings are loaded no building is listed.
void LaboratoryController::FillUnlocks(TechnologyEnum technology) {
  // Emptied before the checks, so an early return leaves an empty list instead of the previous
  // technology's unlocks.
  techDependentEntities->Clear();
  const auto* services = Services();
  auto* profile = MenuProfile();
  if (services == nullptr || services->Presets == nullptr || profile == nullptr || profile->PlayerMeta.Get() == nullptr) return;
  auto* presets = services->Presets;
  CommonsEntity::GameSettings::GameStateSettings state;
  try {
    state.Core = presets->GetCoreGameSettings();
  } catch (const std::logic_error&) {
  }
  state.Meta = presets->MetaGameSettings.Get();
  state.Units = presets->UnitsGameSettings.Get();
  const auto& levels = profile->PlayerMeta.Get()->UnitsLevels;
  if (levels == nullptr) return;
  const OpenedUnits deck(Menu::Deck::InstalledDeck());
  const Game::Ui::TechDependentEntityFactory factory(state, *levels, deck);
  const auto list = factory.GetElementsForMeta(technology);
  // Copied one by one into the existing list, because buttonTechInfoScrollView is bound to that
  // object; putting a new list in its place would leave the view on the old one.
  for (int i = 0; i < list->Count(); ++i) techDependentEntities->Add((*list)[i]);
}

// Every technology of the settings in the tree (those placed outside it left out): one row per
// settings Y, and in a row the technologies by X, then by value, one step apart. The settings'
// X repeats within a row, so it orders the row rather than placing the item.
void LaboratoryController::BuildItems() {
  const auto* settings = Laboratory::MetaSettings();
  if (settings == nullptr) return;
  // The map keeps the rows in rising Y, and the loop below numbers them by a counter of its own,
  // so gaps close: settings rows 0, 3 and 7 become rows 0, 1 and 2. Rounding puts Y values of 2.9
  // and 3.1 in one row.
  std::map<int, std::vector<Item>> rows;
  for (const auto& [technology, entry] : settings->Technologies) {
    if (technology == TechnologyEnum::None || entry == nullptr) continue;
    // Either coordinate at or above the constant keeps the technology out of rows, and so out of
    // items and layout_ as well, which is how BuildLines recognises an unplaced parent.
    if (entry->X >= Core::Adapters::MetaTechnologiesAdapter::UNUSED_TECH_COORDINATE ||
        entry->Y >= Core::Adapters::MetaTechnologiesAdapter::UNUSED_TECH_COORDINATE)
      continue;
    rows[static_cast<int>(std::lround(entry->Y))].push_back(std::make_shared<LaboratoryItem>(this, entry));
  }
  const float stepX = itemStepX > 0 ? static_cast<float>(itemStepX) : 72.0f;
  const float stepY = itemStepY > 0 ? static_cast<float>(itemStepY) : 84.0f;
  layout_ = std::make_shared<CommonElements::TechTreePoints::MetaTable>();
  std::size_t columns = 0;
  int row = 0;
  for (auto& [y, line] : rows) {
    columns = std::max(columns, line.size());
    std::stable_sort(line.begin(), line.end(), [](const Item& a, const Item& b) {
      // Equal X values are settled by the enum's number, which makes the order the same on each
      // build whatever order the settings table gives.
      if (a->Settings->X != b->Settings->X) return a->Settings->X < b->Settings->X;
      return static_cast<int>(a->Technology) < static_cast<int>(b->Technology);
    });
    for (std::size_t column = 0; column < line.size(); ++column) {
      // The half step puts the item in the middle of its cell, and Y is negative because rows run
      // downwards from the top. With the fallback steps, column 1 of row 2 lies at 72 * 1.5 = 108
      // and -84 * 2.5 = -210.
      line[column]->PositionX = stepX * (static_cast<float>(column) + 0.5f);
      line[column]->PositionY = -stepY * (static_cast<float>(row) + 0.5f);
      auto place = std::make_shared<CommonsEntity::GameSettings::Meta::MetaTechnologySettings>();
      place->Id = line[column]->Technology;
      place->X = line[column]->PositionX;
      place->Y = line[column]->PositionY;
      layout_->Add(place->Id, place);
      items->Add(line[column]);
    }
    ++row;
  }
  // The scroll view's content: as large as the rows and the longest row.
  if (root != nullptr) root->SetSizeDelta({stepX * static_cast<float>(columns), stepY * static_cast<float>(row)});
}

// FillInfo starts from this blank state and then shows the parts that fit the result, so a part
// added to one of its cases has to be hidden here too or it would linger over the next selection.
void LaboratoryController::HideInfoParts() {
  Show(techName, false);
  Show(costContainer, false);
  Show(priceValueText, false);
  Show(learningTime, false);
  Show(learningText, false);
  Show(completeSign, false);
  Show(lowFortressLevelLabelContainer, false);
  Show(speedUpLearnButton, false);
  Show(learningTimeLabel, false);
}

void LaboratoryController::OnSelectionChange() {
  const bool selected = SelectedTechnology.Get() != nullptr;
  if (!selected) techDependentEntities->Clear();
  Show(infoContainer, selected);
  if (selected) FillInfo();
  SetUpActionButton();
}

void LaboratoryController::FillInfo() {
  HideInfoParts();
  const Item item = SelectedTechnology.Get();
  if (item == nullptr) return;
  const auto& settings = *item->Settings;
  if (const auto* icons = Popups::PopupContext::Icons()) Popups::SetIcon(techIcon, icons->GetTechnologyTreeElementIcon(item->Technology));
  SetText(techDescription, MenuText(settings.DescriptionKey.value_or("")));
  FillUnlocks(item->Technology);
  Show(techName, true);
  SetText(techName, MenuText(settings.NameKey.value_or("")));
  const ResearchResult result = Laboratory::Check(item->Technology);
  isSelectedTechResearch = result == ResearchResult::ThisTechnologyResearchingInProgress;
  // Owned technologies stop here with the name, description, unlocks and the complete sign, so
  // neither price nor time is shown for them.
  if (settings.IsOpenInNewPlayer || result == ResearchResult::ExistTechnology) {
    Show(completeSign, true);
    return;
  }
  switch (result) {
    // None of these three hides the price: lacking gold only changes its colour, and a full
    // research queue looks the same as Ok.
    case ResearchResult::Ok:
    case ResearchResult::NoGold:
    case ResearchResult::MaxCountResearchTechnology: {
      Show(costContainer, true);
      Show(priceValueText, true);
      const auto& colour = result == ResearchResult::NoGold ? unAvaliableToBuyPriceColor : avaliableToBuyPriceColor;
      SetText(priceValueText, Tag(colour) + std::to_string(settings.Cost) + "</color><sprite name=\"hammers\">");
      Show(learningTime, true);
      const auto* meta = Laboratory::MetaSettings();
      const double full = meta != nullptr ? Meta::Rules::MetaTechnologyRules::GetDurationResearchTechnology(item->Technology, *meta).FullTime.TotalSeconds() : 0;
      SetText(learningTime, Duration(full));
      break;
    }
    case ResearchResult::ThisTechnologyResearchingInProgress:
      Show(learningText, true);
      Show(speedUpLearnButton, true);
      Show(learningTimeLabel, true);
      // The labels are filled at once instead of waiting for Update, and the zero makes the next
      // Update begin a fresh one-second count.
      untilTick_ = 0;
      Tick();
      break;
    case ResearchResult::LowFortressLevel: {
      Show(lowFortressLevelLabelContainer, true);
      const auto* services = Services();
      const auto& buildings = services->Presets->MetaBuildingsSettings.Get();
      const int level = RequiredFortressLevel(item->Technology, buildings.get());
      SetText(lowFortressLevelLabel, Core::StringHelper::Format(MenuText("TXT_REQUIRES_FORTRESS_LEVEL_MSG"), std::to_string(level + 1)));
      break;
    }
    default:
      break;
  }
}

// Puts the button back to a hidden, still, tappable state first, then builds up the look for the
// current result. Each call therefore also ends the waiting animation, which is why the profile
// event avoids it during a request.
void LaboratoryController::SetUpActionButton() {
  StopAnimation();
  isSelectedTechResearch = false;
  Show(inActionButtonText, false);
  Show(underActionButtonText, false);
  Show(actionButtonIcon, false);
  if (actionButton != nullptr) actionButton->Interactable = true;
  if (auto* image = ButtonImage(actionButton)) image->SetColor(actionButtonNormalColor);
  Show(actionButton, false);
  const Item item = SelectedTechnology.Get();
  if (item == nullptr) return;
  const ResearchResult result = Laboratory::Check(item->Technology);
  isSelectedTechResearch = result == ResearchResult::ThisTechnologyResearchingInProgress;
  // Open from the start or researched: nothing to do here (the help look stays hidden).
  if (item->Settings->IsOpenInNewPlayer || result == ResearchResult::ExistTechnology) return;
  if (result == ResearchResult::ThisTechnologyResearchingInProgress) return;
  Show(actionButton, true);
  Show(underActionButtonText, true);
  Show(actionButtonIcon, true);
  // A full queue keeps the learn look and a live button, so that the tap reaches OnActionClick and
  // the player is told the reason by a toast.
  if (result == ResearchResult::Ok || result == ResearchResult::MaxCountResearchTechnology) {
    SetText(underActionButtonText, MenuText("TXT_LEARN"));
    SetText(actionButtonIcon, "\u25B2");
    if (auto* image = ButtonImage(actionButton)) image->SetColor(actionButtonLearnColor);
    return;
  }
  // What is left, such as NoGold, a missing parent or a low fortress, gets the locked look; the
  // button is shown but takes no taps.
  SetText(underActionButtonText, MenuText("TXT_LOCKED"));
  SetText(actionButtonIcon, "\u25A0");
  if (auto* image = ButtonImage(actionButton)) image->SetColor(actionButtonLockedColor);
  if (actionButton != nullptr) actionButton->Interactable = false;
}

void LaboratoryController::OnActionClick() {
  const Item item = SelectedTechnology.Get();
  // selectedForBuyingTechnology marks a request under way, so a second tap can't send another. The
  // result is checked again because it may have changed since the button was drawn.
  if (item == nullptr || selectedForBuyingTechnology != nullptr) return;
  const ResearchResult result = Laboratory::Check(item->Technology);
  if (item->Settings->IsOpenInNewPlayer || result == ResearchResult::ExistTechnology) return;
  if (result == ResearchResult::MaxCountResearchTechnology) {
    Menus::MenuToast("TXT_MAXIMUM_TECHNOLOGIES_LEARNING");
  } else if (result == ResearchResult::Ok) {
    StartResearch(item);
  }
}

// The bind number tells one visit from the next: a request sent at bind 3 gets null if the page
// was closed and opened again, since bindCount_ is then 4, though the screen itself exists and is
// bound.
LaboratoryController* LaboratoryController::StillAsking(const Platform::ObjectRef<LaboratoryController>& self, std::uint64_t bind) {
  auto* screen = self.Get();
  return screen != nullptr && screen->IsBound() && screen->bindCount_ == bind ? screen : nullptr;
}

void LaboratoryController::StartResearch(const Item& item) {
  auto* research = Research();
  auto* profile = MenuProfile();
  if (research == nullptr || research->metaServerApi == nullptr || profile == nullptr || !profile->Logined.Get()) {
    Menus::MenuToast("TXT_ERROR_UNAVALIABLE_AT_OFFLINE_MODE");
    return;
  }
  // From zero up this is the seconds the animation has run, and Update starts turning the button
  // at its next call.
  animationTime_ = 0;
  SetText(underActionButtonText, MenuText("TXT_LEARNING"));
  selectedForBuyingTechnology = item;
  auto request = std::make_shared<Wire::StartResearchMetaTechnologyRequest>();
  request->Request = item->Technology;
  const std::uint64_t bind = bindCount_;
  // The reply may come when the screen is gone, so the handler holds a reference that can turn up
  // empty and the bind number by value. profile and research are captured as plain pointers and
  // have to outlive the request.
  Platform::ObjectRef<LaboratoryController> self(this);
  // The profile takes the server's record whether or not the screen is still up.
  Core::Adapters::NetworkInteraction::Create(Core::View::Views::Current())
      ->StartConnection(*research->metaServerApi, &Api::MetaServerApi::StartResearchMetaTechnology, request,
                        Api::MetaServerApi::OnSuccess<Wire::StartResearchMetaTechnologyResponse>([self, bind, profile, research](const auto& reply) {
                          auto* screen = StillAsking(self, bind);
                          if (screen != nullptr) screen->StopAnimation();
                          // Taken in for a refusal too, and before the panel is refreshed below,
                          // so that the panel is drawn from the server's record.
                          if (reply->PlayerMeta != nullptr) profile->Sync(reply->PlayerMeta);
                          if (reply->Result != ResearchResult::Ok) {
                            Menus::MenuToast(ResultKey(reply->Result));
                            Core::Log::Warn("Start research meta tech not ok: " + Laboratory::ResultName(reply->Result));
                          } else {
                            // The device tells the player when the research is done, even with the game closed.
                            if (research->localPushManager != nullptr && reply->TargetResearchTechnology != nullptr) {
                              research->localPushManager->GenerateStartResearchingTechnologyPush(*reply->TargetResearchTechnology);
                            }
                            PlaySound(Core::Audio::SoundType::ResearchStart);
                          }
                          if (screen == nullptr) return;
                          screen->selectedForBuyingTechnology.reset();
                          if (screen->SelectedTechnology.Get() != nullptr) screen->FillInfo();
                          screen->SetUpActionButton();
                        }));
}

int LaboratoryController::SpeedUpCost() const {
  const Item item = SelectedTechnology.Get();
  // Zero stands for nothing to buy: no selection, a research not running, or no known time left.
  // OnSpeedUpClick refuses a cost below 1.
  if (item == nullptr || Laboratory::Check(item->Technology) != ResearchResult::ThisTechnologyResearchingInProgress) return 0;
  const auto left = Laboratory::SecondsLeft(item->Technology);
  return left ? Laboratory::GemsFor(*left) : 0;
}

void LaboratoryController::OnSpeedUpClick() {
  const Item item = SelectedTechnology.Get();
  auto* profile = MenuProfile();
  auto* research = Research();
  if (item == nullptr || profile == nullptr) return;
  // Fixed at the tap and captured by the reply handler, so the gems reported later are the price
  // at the tap even if the time left has moved on meanwhile.
  const int cost = SpeedUpCost();
  if (cost < 1 || cost > profile->Gems.Get()) {
    PlaySound(Core::Audio::SoundType::NegativeNotif02);
    Menus::MenuToast("TXT_NOT_ENOUGH_GEMS");
    return;
  }
  if (research == nullptr || research->metaServerApi == nullptr || !profile->Logined.Get()) {
    Menus::MenuToast("TXT_ERROR_UNAVALIABLE_AT_OFFLINE_MODE");
    return;
  }
  auto request = std::make_shared<Wire::SpeedUpResearchMetaTechnologyRequest>();
  request->Technology = item->Technology;
  const TechnologyEnum technology = item->Technology;
  Core::Adapters::NetworkInteraction::Create(Core::View::Views::Current())
      ->StartConnection(*research->metaServerApi, &Api::MetaServerApi::SpeedUpResearchMetaTechnology, request,
                        Api::MetaServerApi::OnSuccess<Wire::SpeedUpResearchMetaTechnologyResponse>(
                            [profile, research, technology, cost](const auto& reply) {
                              if (reply->PM != nullptr) profile->Sync(reply->PM);
                              research->OnEndResearchTechnology(technology);
                              // Ended now: the notification of its end at the full time would come too late.
                              if (research->localPushManager != nullptr) research->localPushManager->ClearNotificationForTechnology(technology);
                              PlaySound(Core::Audio::SoundType::ResearchFinish);
                              // The analytics hear the gems spent through the match controller's events.
                              if (const auto* services = Services(); services != nullptr && services->Play != nullptr) {
                                // std::any gives its value back only under the exact stored type,
                                // so the cast fixes std::int32_t as the type a listener has to ask
                                // for.
                                services->Play->CustomEvents.Fire(MatchClient::CustomEvent::GemsSpend, std::any(static_cast<std::int32_t>(cost)));
                              }
                            }));
}

// The selected research's time left and gem price on the server's clock; a research no longer
// running turns the panel to its state now.
void LaboratoryController::Tick() {
  if (!isSelectedTechResearch) return;
  const Item item = SelectedTechnology.Get();
  auto* profile = MenuProfile();
  const auto& meta = profile != nullptr ? profile->PlayerMeta.Get() : nullptr;
  // Running is judged by the player's own research list, not by the result seen when the panel was
  // filled. A missing profile or selection counts as not running.
  const bool running = item != nullptr && meta != nullptr &&
                       std::any_of(meta->ResearchingTechnology.begin(), meta->ResearchingTechnology.end(),
                                   [&](const auto& r) { return r != nullptr && r->Technology == item->Technology; });
  if (!running) {
    FillInfo();
    SetUpActionButton();
    return;
  }
  const auto* settings = Laboratory::MetaSettings();
  allTimeForResearch = settings != nullptr ? static_cast<float>(Meta::Rules::MetaTechnologyRules::ResearchSeconds(item->Technology, *settings)) : 0;
  const auto left = Laboratory::SecondsLeft(item->Technology);
  // With no time known the labels are blanked instead of keeping an old value, and the flag stays
  // set so the next tick tries again.
  if (!left) {
    SetText(learningTimeLabel, "");
    SetText(speedUpLearnCostLabel, "");
    return;
  }
  timeToEnd = *left + Host().DeltaTime();
  SetText(speedUpLearnCostLabel, std::to_string(Laboratory::GemsFor(timeToEnd)));
  SetText(learningTimeLabel, Duration(std::max(timeToEnd, 0.0f)));
}

void LaboratoryController::StopAnimation() {
  // Negative means idle, which Update tests. It is set before the button is checked, so the
  // animation ends even without one; the rest undoes whatever angle and fill the last frame left.
  animationTime_ = -1;
  if (actionButton == nullptr) return;
  if (auto* image = ButtonImage(actionButton)) image->SetFillAmount(1);
  actionButton->GetTransform().SetLocalRotation(Platform::Quaternion::Identity());
  actionButton->GetTransform().SetLocalScale({1, 1, 1});
}

void LaboratoryController::SelectDefault() {
  for (int i = 0; i < items->Count(); ++i) {
    if ((*items)[i]->Technology == TechnologyEnum::Default) {
      SelectedTechnology.Set((*items)[i]);
      return;
    }
  }
}

void LaboratoryController::LayoutInfo() {
  if (screen == nullptr) return;
  // On a 400 by 800 portrait screen with a top bar of 60 and a correction of 2, the panel is 402
  // by 400 at the foot and the tree 400 by 740 from the bar down. On an 800 by 400 landscape
  // screen the panel is 400 by 402 at the right and the tree 400 by 340 at the left.
  const Platform::Vector2 size = screen->Size();
  const float topBar = topBarContainer != nullptr ? topBarContainer->Size().y : 0;
  const float correction = borderFillingPixelsCorrection;
  if (portraitOrientation.Get()) {
    Place(infoContainer, {0.5f, 0}, {0, 0}, {size.x + correction, size.y / 2});
    Place(treeContainer, {0.5f, 1}, {0, -topBar}, {size.x, size.y - topBar});
  } else {
    // As tall as the screen, its upper strip under the top bar, centred so that no edge
    // hangs past the screen's.
    Place(infoContainer, {1, 0.5f}, {1, 0}, {size.x / 2, size.y + correction});
    Place(treeContainer, {0, 1}, {0, -topBar}, {size.x / 2, size.y - topBar});
  }
}

void LaboratoryController::OnOrientationChange() {
  Show(infoContainerCloseButton, portraitOrientation.Get());
  // In landscape the panel has its own half of the screen, so it stays up without a close button
  // and needs something to show. A turn to portrait leaves the panel open or closed as it was.
  if (!portraitOrientation.Get()) {
    Show(infoContainer, true);
    if (SelectedTechnology.Get() == nullptr) SelectDefault();
  }
  LayoutInfo();
}

void LaboratoryController::Update() {
  if (!IsBound() || screen == nullptr) return;
  const auto orientation = Host().GetScreen().Orientation;
  if (orientation != prevousScreenOrientation) {
    const bool first = prevousScreenOrientation == Platform::ScreenOrientation::Unknown;
    prevousScreenOrientation = orientation;
    using O = Platform::ScreenOrientation;
    const bool portrait = orientation != O::LandscapeLeft && orientation != O::LandscapeRight;
    // The first sight of a landscape screen keeps the panel closed until a technology is tapped.
    if (first && !portrait) {
      // Set would run OnOrientationChange, which opens the panel and selects the default.
      // SetInternal stores the value without that, so the layout is done by hand.
      portraitOrientation.SetInternal(portrait);
      LayoutInfo();
    } else {
      portraitOrientation.Set(portrait);
    }
    for (auto* part : {nameObject, learningText != nullptr ? learningText->Object().GetComponent<Platform::UI::RectTransform>() : nullptr}) {
      if (part != nullptr) part->SetAnchoredPositionY(portrait ? iconAndPricePortraitY : iconAndPriceLandscapeY);
    }
  }
  const Platform::Vector2 size = screen->Size();
  if (!hasPreviousScreenRect_ || previousScreenRect_.x != size.x || previousScreenRect_.y != size.y) {
    hasPreviousScreenRect_ = true;
    previousScreenRect_ = size;
    LayoutInfo();
  }
  if (isSelectedTechResearch) {
    untilTick_ -= Host().DeltaTime();
    if (untilTick_ <= 0) {
      // Adding 1 instead of setting it keeps the overshoot: 0.01 left and a frame of 0.03 give
      // -0.02, then 0.98, so the ticks stay one second apart on average.
      untilTick_ += 1;
      Tick();
    }
  }
  if (animationTime_ < 0 || actionButton == nullptr) return;
  // While a start is out: the button turns about its vertical axis and its image drains and fills.
  animationTime_ += Host().DeltaTime();
  // With a rotate time of 2 seconds, 2.5 seconds in gives a remainder of 0.5 and so 90 degrees. A
  // time of zero or less means no turning and avoids dividing by zero.
  const float turn = actionButtonRotateAnimationTime > 0
                         ? 360.0f * std::fmod(animationTime_, static_cast<float>(actionButtonRotateAnimationTime)) / actionButtonRotateAnimationTime
                         : 0.0f;
  actionButton->GetTransform().SetLocalRotation(Platform::Quaternion::Euler(0, turn, 0));
  if (auto* image = ButtonImage(actionButton); image != nullptr && actionButtonFillingAnimationTime > 0) {
    // phase runs from 0 to 2: the fill drops from 1 to 0 in the first half and climbs back in the
    // second. With a filling time of 1, 0.25 seconds gives a fill of 0.75 and 1.5 seconds gives
    // 0.5.
    const float phase = std::fmod(animationTime_, 2 * actionButtonFillingAnimationTime) / actionButtonFillingAnimationTime;
    image->SetFillAmount(phase <= 1 ? 1 - phase : phase - 1);
  }
}

LaboratoryController::LaboratoryController() = default;
LaboratoryController::~LaboratoryController() = default;

}  // namespace Torvane::Quarn::View
