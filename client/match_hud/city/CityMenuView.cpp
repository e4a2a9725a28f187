/*
 * Runs the round menu that opens over the player's selected city during the planning phase. A
 * first ring of five buttons leads to a second ring of unit, champion or development cards, and a
 * chosen development goes on to a tile choice or straight to its popup. What is on offer, and why
 * something is refused, comes from the match's CityMenu controller, which Prepare refreshes before
 * ShowHighLevelMenu puts up the first ring. OnBind ties opening and closing to selection, play
 * state, camera, level-up and popup events. Both rings share tweens_ and ringReach_, so opening
 * either one kills the tweens still running and sets the reach anew.
 */
#include "match_hud/city/CityMenuView.h"

#include "match_hud/city/CityBuildingIcon.h"
#include "match_hud/city/CitySummonIcon.h"
#include "match_hud/city/CityUnitIcon.h"
#include "match_hud/city/CityMenu.h"
#include "match_hud/city/CityMenuHelpers.h"
#include <algorithm>
#include <numbers>
#include <stdexcept>
#include "app/LangIds.h"
#include "app/Log.h"
#include "app/StringHelper.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "map_scene/MapCommonRenderer.h"
#include "map_scene/CameraNavigation.h"
#include "match_client/ActionsBarController.h"
#include "match_client/CameraCinematic.h"
#include "match_client/CityMenuController.h"
#include "match_client/CoreEmojiUnits.h"
#include "match_client/Selection.h"
#include "match_client/UserInteraction.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/city/City.h"
#include "model/state/city/CityRoundData.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/UnitExt.h"
#include "platform/Engine.h"
#include "platform_tween/Sequence.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "rules/economy/CoinRules.h"
#include "rules/tiles/UserAction.h"
#include "rules/units/CreateUnitAction.h"
#include "ui_toolkit/IViews.h"
#include "ui_toolkit/ViewType.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "match_hud/NullSafe.h"

namespace Torvane::Quarn::Game::Ui {

namespace Tw = Platform::Tweening;
using namespace CommonsEntity::CoreGame;
using namespace CoreGameLogic::CoreRules;
using Common::Quarn::Utils::ViewsUtils;
using Core::LangIds;
using Core::View::ViewLayer;
using Core::View::ViewModel;
using Core::View::ViewType;
using MatchClient::MapEventType;
using MatchClient::RailsUserActions;
using Reason = ActionBlockReason;
using UnitReason = ActionBlockReasonCreateUnit;
using CityMenuHelpers::DevelopRefusalText;
using CityMenuHelpers::SetSprite;
using CityMenuHelpers::ToastText;

namespace {

// "No city" comes in two forms, a null pointer and the City::None() object, and both have to be
// ruled out before the owner is compared.
bool SelectedOwnCity(const CorePlay& play, const std::shared_ptr<City>& city) {
  return city && city != City::None() && city->PlayerId == play.PlayerId;
}

}  // namespace

void CityMenuView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

bool CityMenuView::IsVisible() const { return Object().ActiveSelf(); }

void CityMenuView::OnBind() {
  focusTile_.reset();
  waitLevelUpAnimation_ = false;
  // Without a live match nothing is bound, and the menu's object is switched off.
  if (!Live()) {
    Object().SetActive(false);
    return;
  }
  CorePlay& play = Play();
  // Selecting a city does not open the menu by itself: it waits for the camera flight to finish.
  // ShowMenu records the city in currentCity_, so a later flight that ends with the same city
  // selected does not open the menu again.
  BindEvent(play.CameraCinematic->Events, [this](const MatchClient::CinematicCameraEventType& e) {
    if (e != MatchClient::CinematicCameraEventType::FinishCameraAnimation) return;
    if (Play().State.Get() != CorePlayState::PlaningPhase) return;
    const auto city = Play().Selection->City_();
    if (!SelectedOwnCity(Play(), city) || city == currentCity_) return;
    FocusMenuOnTile(city->Position);
    ShowMenu();
  });
  BindHolderEventNotify(&play.Selection->SelectedCity, [this](auto&, const std::shared_ptr<City>& city, const auto&) {
    if (!city || city == City::None()) {
      // Forgetting the city here lets the same city open the menu again when it is selected anew
      // after a deselection.
      currentCity_ = nullptr;
      HideMenu();
    } else if (!(SelectedOwnCity(Play(), city) && Play().State.Get() == CorePlayState::PlaningPhase)) {
      HideMenu();
    }
  });
  BindHolderEventNotify(&play.Selection->SelectedTile, [this](auto&, const Tile& tile, const auto&) {
    // The list holds the tiles offered by OnDevelopmentChosen; taps on other tiles are ignored.
    if (std::find(availableDevelopmentOnTiles_.begin(), availableDevelopmentOnTiles_.end(), tile) == availableDevelopmentOnTiles_.end()) return;
    for (const auto& action : Play().CityMenu->GetTileActions()) {
      // One tile may allow several kinds of development, so the tile alone does not identify the
      // action: its group must also match the card chosen before.
      if (action.TileAction && action.TileAction->Tile == tile && GetGroupId(*action.TileAction) == selectedActionGroupId_) {
        OpenTileActionPopup(action.TileAction);
        return;
      }
    }
  });
  BindHolderEventNotify(&play.State, [this](auto&, const CorePlayState& s, const auto&) {
    if (s != CorePlayState::PlaningPhase) HideMenu();
  });
  BindEnumEvent(play.MapEvents, [this](const MapEventType& e, const std::any&) {
    if (e == MapEventType::ChangedCityLevel) {
      // While this flag is set ShowMenu returns at once, so neither a finished camera flight nor a
      // closed popup can bring the menu up during the level-up. Choosing the reward clears it.
      waitLevelUpAnimation_ = true;
      HideMenu();
    } else if (e == MapEventType::CityLevelUpRewardSelected) {
      waitLevelUpAnimation_ = false;
      // Killing the earlier timer leaves one reopening pending, counted from the latest reward:
      // with the default delay, rewards chosen at 0 s and 1 s reopen the menu at 3.8 s, not also
      // at 2.8 s.
      if (reopen_) reopen_->Kill();
      reopen_ = Host().System<Tw::TweenManager>().DelayedCall(delayAfterLevelUpTime, [this] { ShowMenu(); }, &Object());
    }
  });
  if (auto* views = play.Services().Views) {
    BindEnumEvent(views->Events, [this](const Core::View::ViewsEventType& e, const ViewType& type) {
      if (e != Core::View::ViewsEventType::CloseView) return;
      // These are the popups that follow from a card or tile of this menu; closing one leads back
      // to the menu. A new popup type shown by OpenTileActionPopup has to be added here too, or
      // closing it leaves the menu shut.
      if (type != ViewType::Popup_BuildingDeployPopup && type != ViewType::Popup_HarvestPopup && type != ViewType::Popup_UnitDeployPopup &&
          type != ViewType::Popup_TerraformingPopup && type != ViewType::Popup_DisassemblePopup) {
        return;
      }
      const auto city = Play().Selection->City_();
      // The menu comes back only for the city it was opened for, and only while IsDidAction is
      // false for that city.
      if (!city || city != currentCity_ || RailsExtention::IsDidAction(*city, Play().Settings())) return;
      ShowMenu();
    });
  }
  // A new technology can lift or change a block reason, so the locks are read again while a city
  // is selected.
  BindListEvent(&play.UserPlayer().Technologies, [this](const auto&, const auto&) {
    if (Play().Selection->City_()) Prepare();
  });
  if (camera != nullptr) {
    // The rig has a single listener slot: the menu chains onto what is there and gives it back.
    auto before = camera->OnCameraEvent;
    camera->OnCameraEvent = [this, before](MapRender::CameraEventType type, Platform::Vector3 v) {
      if (before) before(type, v);
      OnCameraEvent(static_cast<int>(type));
    };
    AddUnbind([this, before] {
      if (camera != nullptr) camera->OnCameraEvent = before;
    });
  }
  // The menu is placed in screen space, so it has to be put back over its tile whenever the map
  // scrolls beneath it.
  BindEvent(play.ScrollMapEvent, [this](const MatchClient::CameraShift&) {
    if (focusTile_) FocusMenuOnTile(*focusTile_);
  });
  BindClick(btnTax, [this] { OnTaxClick(); });
  BindClick(backMenu, [this] { OnBackClick(); });
  BindClick(btnDeploy, [this] { OnDeployClick(); });
  BindClick(btnDevelop, [this] { OnDevelopClick(); });
  BindClick(btnSummon, [this] { OnSummonClick(); });
  BindClick(btnResearch, [this] { OnResearchClick(); });
}

// The tweens move the transforms of ring cards and the pending reopening calls back into this
// object, so both are stopped before the cards return to the pool.
void CityMenuView::OnUnbind() {
  for (auto& t : tweens_) {
    if (t) t->Kill();
  }
  tweens_.clear();
  if (reopen_) reopen_->Kill();
  reopen_ = nullptr;
  ClearRing();
}

// While the map moves the menu is switched off instead of following it. When the movement ends it
// is placed over the city first and switched on second, so it does not flash up at its old
// position. A move that goes on with inertia hides it again until StopInertia.
void CityMenuView::OnCameraEvent(int type) {
  if (!IsBound() || Play().State.Get() != CorePlayState::PlaningPhase) return;
  using C = MapRender::CameraEventType;
  const auto event = static_cast<C>(type);
  if (event == C::StartedMove || event == C::MoveWithInertia) {
    Object().SetActive(false);
  } else if (event == C::EndMove || event == C::StopInertia) {
    const auto city = Play().Selection->City_();
    if (!city) return;
    FocusMenuOnTile(city->Position);
    Object().SetActive(true);
  }
}

void CityMenuView::ShowMenu() {
  if (!IsBound() || waitLevelUpAnimation_) return;
  // currentCity_ is set before anything is shown, because the camera and popup handlers in OnBind
  // compare the selection with it.
  currentCity_ = Play().Selection->City_();
  Prepare();
  Show(cityEnergyHolder, currentCity_ != nullptr);
  for (auto* b : {btnDeploy, btnDevelop, btnTax, btnSummon, btnResearch}) Show(b, true);
  Show(highLevelMenu, true);
  Object().SetActive(true);
  ShowHighLevelMenu();
}

void CityMenuView::HideMenu() {
  // Closing the menu also takes away the highlighted build tiles. The selection belongs to the
  // match, so it is touched only while the view is bound.
  if (IsBound()) Play().Selection->AvailableBuildTiles.Clear();
  Object().SetActive(false);
}

void CityMenuView::Prepare() {
  auto& controller = *Play().CityMenu;
  // The controller is updated first; the getters below are read after it, so the locks match the
  // current state of the match.
  controller.Update();
  const auto& icons = Icons();
  // Deploy.
  {
    const auto reason = controller.GetDeployBlockReason();
    const bool nothing = !controller.IsAvailableToDisplayCommonUnitsActionsExist();
    // The lock covers two cases: nothing to display, or something to display that is blocked. Only
    // the second has a reason picture. With units to display and NotEnoughCoin, the lock appears
    // with the coin icon; with units and None, it disappears.
    Show(btnDeployLock, nothing || reason != UnitReason::None);
    if (!nothing && reason != UnitReason::None) {
      SetSprite(btnDeployLockReason, reason == UnitReason::NotEnoughCoin         ? icons.NoCoinsIcon
                                     : reason == UnitReason::CityPopulationLimit  ? icons.CityPopulationLimitIcon
                                     : reason == UnitReason::TileBlockedByOtherUnit ? icons.BlockedByOtherUnitIcon
                                                                                    : icons.blockedIcon);
    }
  }
  // Summon.
  {
    const auto reason = controller.GetSummonBlockReason();
    const bool nothing = !controller.IsAvailableToDisplayChampionsActionsExist();
    Show(btnSummonLock, nothing || reason != UnitReason::None);
    if (!nothing && reason != UnitReason::None) {
      SetSprite(btnSummonLockReason, reason == UnitReason::TileBlockedByOtherUnit ? icons.BlockedByOtherUnitIcon
                                     : reason == UnitReason::NoSummonToken         ? icons.NoTokensIcon
                                                                                   : icons.blockedIcon);
    }
  }
  // From here on, tiles offered for an earlier development no longer react to taps;
  // OnDevelopmentChosen fills the list again.
  availableDevelopmentOnTiles_.clear();
  // Develop.
  {
    const auto reason = controller.GetDevelopBlockReason();
    const bool nothing = !controller.IsAvailableToDisplayDevelopActionsExist();
    Show(btnDevelopLock, nothing || reason != Reason::None);
    if (!nothing && reason != Reason::None) {
      SetSprite(btnDevelopLockReason, reason == Reason::NotEnoughCoin       ? icons.NoCoinsIcon
                                      : reason == Reason::EnemyUnitBlock    ? icons.BlockedByOtherUnitIcon
                                      : reason == Reason::HaveNotTechnology ? icons.haveNotTechnologyIcon
                                      : reason == Reason::MinCityLevel      ? icons.minCityLevelIcon
                                      : reason == Reason::LimitPerCity      ? icons.limitPerCityIcon
                                                                            : icons.blockedIcon);
    }
  }
  // Research.
  Show(btnResearchAllResearchedBadge, controller.IsAllAvailableTechnologiesResearched());
  const bool researchShort = controller.IsResearchLockedByNotEnoughCoins();
  Show(btnResearchLock, researchShort);
  if (researchShort) SetSprite(btnResearchLockReason, icons.NoCoinsIcon);
  // Tax.
  const auto city = Play().Selection->City_();
  // A city without round data counts as not taxed yet.
  const bool taken = city && city->RoundData && city->RoundData->TaxReceived.Get();
  Show(btnTaxLock, taken);
  // Tax is the one button that is really disabled. The others stay clickable under their lock, so
  // a click can still open the ring or explain the refusal in a toast.
  if (btnTax != nullptr) btnTax->Interactable = !taken;
  if (city) {
    const int tax = EconomicRules::CoinRules::GetCoinsPerTaxCity(*Play().GameState, Play().UserPlayer(), *city);
    // A tax of 4 gives "+4" followed directly by the coin sprite.
    SetText(btnTaxLabel, "+" + std::to_string(tax) + std::string(ViewsUtils::GetCoinSprite()));
  }
}

void CityMenuView::FocusMenuOnTile(const Tile& tile) {
  if (tile == Tile::None) return;
  // The tile is remembered even if the menu cannot be placed now, so that later scrolling and
  // OpenLowMenu can place it.
  focusTile_ = tile;
  if (mapDimension == nullptr || camera == nullptr || baseTransform == nullptr) return;
  const auto p = camera->CurrentCamera().WorldToScreenPoint(mapDimension->GetTilePosition(tile.X, tile.Y));
  // A point with z at or below zero lies behind the camera and its x and y are of no use, so the
  // menu stays where it is.
  if (p.z <= 0) return;
  // Lifted as far as the open ring would reach into the reserve at the bottom.
  const float scale = baseTransform->LossyScale().y;
  // Reserve and reach are in canvas units, and the scale turns them into screen pixels. With scale
  // 2, reserve 180 and reach 170 the centre must be at least 700 pixels up: a city at y 500 gets a
  // lift of 200, one at 900 gets none. With no second ring open the reach is 0 and nothing is
  // lifted.
  const float lift = ringReach_ > 0 ? std::max(0.f, (bottomReserve + ringReach_) * scale - p.y) : 0.f;
  baseTransform->SetPosition({p.x, p.y + lift, 0});
}

void CityMenuView::ShowHighLevelMenu() {
  // The reach must be reset before FocusMenuOnTile runs, or the first ring would still be lifted
  // for the second ring that has just closed.
  ringReach_ = 0;
  const auto city = Play().Selection->City_();
  if (city) FocusMenuOnTile(city->Position);
  Show(highLevelMenu, true);
  Show(cityEnergyHolder, true);
  Show(cityIndicator, true);
  ClearRing();
  if (lowLevelMenu != nullptr) lowLevelMenu->Object().SetActive(false);
  Show(backMenu, false);
  Play().Selection->AvailableBuildTiles.Clear();
  PlayOpening();
}

void CityMenuView::PlayOpening() {
  Platform::UI::Button* buttons[] = {btnDeploy, btnDevelop, btnTax, btnSummon, btnResearch};
  // The resting places are read once, before any tween has moved the buttons; on later openings a
  // button could be caught in mid-flight. They are kept by object name, so the five names must
  // differ.
  if (firstTime_) {
    firstTime_ = false;
    for (auto* b : buttons) {
      if (b != nullptr) initialButtonPoses_[b->Object().Name()] = b->GetTransform().LocalPosition();
    }
    if (backMenu != nullptr) initialButtonBackPos_ = backMenu->GetTransform().Position();
  }
  for (auto& t : tweens_) {
    if (t) t->Kill();
  }
  tweens_.clear();
  auto& manager = Host().System<Tw::TweenManager>();
  auto seq = manager.NewSequence();
  bool first = true;
  for (auto* b : buttons) {
    if (b == nullptr) continue;
    auto& t = b->GetTransform();
    // Every button starts from the back button's saved world position and flies out to its own
    // saved local position.
    t.SetPosition(initialButtonBackPos_);
    auto move = Tw::Tweens::LocalMoveTo(t, initialButtonPoses_[b->Object().Name()], highLevelMenuAnimationTime);
    move->SetEase(highLevelMenuEasing);
    // The first move is appended and the rest are joined to it, so all buttons fly together: five
    // moves of 0.5 s take 0.5 s, not 2.5 s.
    if (first) {
      seq->Append(move);
      first = false;
    } else {
      seq->Join(move);
    }
  }
  // The event is fired after the flight, when the buttons have reached their places.
  seq->AppendCallback([this] {
    if (IsBound()) Play().RailsUserActionsEvent.Fire(RailsUserActions::OpenCityMenu, std::any());
  });
  seq->SetLink(Object());
  tweens_.push_back(seq);
}

// The scenario recognises a button by its scene object's name, so renaming the object changes what
// a tutorial can block. Without a scenario nothing is blocked.
bool CityMenuView::Blocked(const Platform::UI::Button* button) const {
  const auto* scenario = Play().Services().Scenario;
  return scenario != nullptr && button != nullptr && scenario->IsBlockedByTutorial(button->Object().Name());
}

void CityMenuView::Toast(std::int32_t id) const { ToastText(Play(), id); }

void CityMenuView::OnTaxClick() {
  if (Blocked(btnTax)) return;
  Play().CityMenu->FetchTaxes();
  HideMenu();
}

void CityMenuView::OnBackClick() {
  if (Blocked(backMenu)) return;
  const auto city = Play().Selection->City_();
  if (!city) return;
  Play().CameraCinematic->MoveToTile(city->Position, [this] {
    // The flight can end after the view has been unbound, so the binding is checked again on
    // arrival.
    if (IsBound()) ShowHighLevelMenu();
  });
}

void CityMenuView::OnResearchClick() {
  if (Blocked(btnResearch)) return;
  if (auto* views = Play().Services().Views) {
    views->Show(ViewType::Popup_TechTreeView, ViewModel::Value(CoreGameEnums::TechnologyEnum::Default), ViewLayer::Popups, false);
  }
}

void CityMenuView::OnDeployClick() {
  if (Blocked(btnDeploy)) return;
  auto& controller = *Play().CityMenu;
  // The ring opens as soon as there is something to display, even if the controller reports a
  // block reason. The toasts below are for the case where there are no cards at all.
  if (controller.IsAvailableToDisplayCommonUnitsActionsExist()) {
    OpenUnitRing<CityUnitIcon>(controller.GetDisplayingCommonUnitsCreateActions(), prefabUnits);
    Play().RailsUserActionsEvent.Fire(RailsUserActions::OpenDeployCityMenu, std::any());
    return;
  }
  switch (controller.GetDeployBlockReason()) {
    case UnitReason::NotEnoughCoin: Toast(LangIds::TXT_NOT_ENOUGH_COINS); break;
    case UnitReason::CityPopulationLimit: Toast(LangIds::TXT_CITY_POPULATION_LIMIT); break;
    case UnitReason::TileBlockedByOtherUnit: Toast(LangIds::TXT_CITY_BLOCKED_BY_OTHER_UNIT); break;
    default: Toast(LangIds::TXT_FAILED); break;
  }
}

void CityMenuView::OnSummonClick() {
  if (Blocked(btnSummon)) return;
  auto& controller = *Play().CityMenu;
  if (controller.IsAvailableToDisplayChampionsActionsExist()) {
    OpenUnitRing<CitySummonIcon>(controller.GetDisplayingChampionsCreateActions(), prefabSummons);
    Play().RailsUserActionsEvent.Fire(RailsUserActions::OpenSummonCityMenu, std::any());
    return;
  }
  switch (controller.GetSummonBlockReason()) {
    case UnitReason::NoSummonToken: Toast(LangIds::TXT_NOT_ENOUGH_TOKENS); break;
    case UnitReason::TileBlockedByOtherUnit: Toast(LangIds::TXT_CITY_BLOCKED_BY_OTHER_UNIT); break;
    default: Toast(LangIds::TXT_NO_CHAMPIONS_AVAILABLE_TO_SUMMON); break;
  }
}

void CityMenuView::OnDevelopClick() {
  if (Blocked(btnDevelop)) return;
  auto& controller = *Play().CityMenu;
  if (controller.IsAvailableToDisplayDevelopActionsExist()) {
    OpenDevelopmentRing();
    Play().RailsUserActionsEvent.Fire(RailsUserActions::OpenDevelopCityMenu, std::any());
    return;
  }
  Toast(DevelopRefusalText(controller.GetDevelopBlockReason()));
}

void CityMenuView::ClearRing() {
  auto* pool = Common::Quarn::Api::Pools::ViewPoolApi::Current();
  // The list is emptied before the first card is released, so anything that looks at the ring
  // during a release finds no half-released cards. The clear() is needed because a moved-from
  // vector has no guaranteed content.
  auto items = std::move(ringItems_);
  ringItems_.clear();
  for (auto* item : items) {
    if (pool != nullptr) pool->ReleaseView(*item);
  }
}

template <class V>
void CityMenuView::OpenUnitRing(const std::vector<UnitCreateAction>& actions, const Common::Quarn::Api::Pools::ViewTemplate& prefab) {
  ClearRing();
  auto* pool = Common::Quarn::Api::Pools::ViewPoolApi::Current();
  if (pool == nullptr || prefab == nullptr || lowLevelMenu == nullptr) throw std::logic_error("city menu: no card template");
  for (const auto& action : actions) {
    auto& made = pool->ObtainView(prefab, lowLevelMenu, nullptr, false, true);
    // Champions pass through the same cast, so the view in prefabSummons has to derive from
    // CityUnitIcon as well.
    auto* card = dynamic_cast<CityUnitIcon*>(&made);
    if (card == nullptr) throw std::logic_error("city menu: the unit card template holds another view");
    made.Object().SetName("BtnDeployUnit" + Common::IO::Serialize::EnumName(action.Type));
    card->corePlay = &Play();
    card->iconsHolder = &Icons();
    card->cityMenuView = this;
    // The card joins the ring before Bind, so that ClearRing can still return it to the pool if
    // binding throws. Its match, icons and menu are set earlier so that they are there while it
    // binds.
    ringItems_.push_back(&made);
    card->Bind(std::make_shared<UnitCreateAction>(action));
  }
  OpenLowMenu();
}

void CityMenuView::OpenDevelopmentRing() {
  ClearRing();
  auto* pool = Common::Quarn::Api::Pools::ViewPoolApi::Current();
  if (pool == nullptr || prefabBuilding == nullptr || lowLevelMenu == nullptr) throw std::logic_error("city menu: no card template");
  // One card per kind of development, in order of first appearance: the first free action of
  // the kind, or its first one when all are refused.
  std::vector<std::string> order;
  std::unordered_map<std::string, CityCreateAction> chosen;
  for (const auto& action : Play().CityMenu->GetTileActions()) {
    if (!action.TileAction) continue;
    const std::string id = GetGroupId(*action.TileAction);
    const auto it = chosen.find(id);
    if (it == chosen.end()) {
      order.push_back(id);
      chosen.emplace(id, action);
    } else if (it->second.ActionBlockReason != Reason::None && action.ActionBlockReason == Reason::None) {
      // The better action replaces the stored one but the kind keeps its place. For X refused, Y
      // free, X free the cards are X, Y, and the X card carries the third action.
      it->second = action;
    }
  }
  for (const auto& id : order) {
    auto& made = pool->ObtainView(prefabBuilding, lowLevelMenu, nullptr, false, true);
    auto* card = dynamic_cast<CityBuildingIcon*>(&made);
    if (card == nullptr) throw std::logic_error("city menu: the development card template holds another view");
    made.Object().SetName(ActionsBar::TileItemName(chosen.at(id)));
    card->corePlay = &Play();
    card->iconsHolder = &Icons();
    card->CityMenu = this;
    ringItems_.push_back(&made);
    card->Bind(chosen.at(id));
  }
  OpenLowMenu();
}

void CityMenuView::OpenLowMenu() {
  Show(highLevelMenu, false);
  Show(cityEnergyHolder, false);
  Show(backMenu, true);
  // Position 0 belongs to the back button and position i to card i - 1, so there may be at most
  // one position more than there are cards.
  const auto ring = LayOutRing(static_cast<int>(ringItems_.size()), lowLevelMenuDistance, lowLevelMenuDistanceForAbove5,
                               lowLevelMenuDistanceForAbove9);
  // The ring's items (the back button the largest, 64 units) reach half their size past their centres.
  constexpr float kHalfItem = 40;
  ringReach_ = 0;
  // Positions below the centre have a negative y: an item at y -130 gives 40 + 130 = 170. Items
  // above the centre give less and cannot push the reach below 0.
  for (const auto& at : ring.Positions) ringReach_ = std::max(ringReach_, kHalfItem - at.y);
  // The menu was last placed with the first ring's reach of 0, so it is placed again now that the
  // new reach is known.
  if (focusTile_) FocusMenuOnTile(*focusTile_);
  for (auto& t : tweens_) {
    if (t) t->Kill();
  }
  tweens_.clear();
  for (std::size_t i = 0; i < ring.Positions.size(); ++i) {
    Platform::Transform* t = nullptr;
    if (i == 0) {
      if (backMenu != nullptr) t = &backMenu->GetTransform();
    } else {
      t = &ringItems_[i - 1]->GetTransform();
    }
    if (t == nullptr) continue;
    // The back button lives beside the ring's parent; both share the menu's centre.
    t->SetLocalPosition({0, 0, 0});
    tweens_.push_back(Tw::Tweens::LocalMoveTo(*t, ring.Positions[i], lowLevelMenuAnimationTime));
  }
  if (lowLevelMenu != nullptr) lowLevelMenu->Object().SetActive(true);
}

void CityMenuView::OnDevelopmentChosen(const CityCreateAction& chosen) {
  const auto city = Play().Selection->City_();
  const TileAction& action = *chosen.TileAction;
  std::string typeName;
  // At most one of these casts fits. For the other action classes, such as a disassembly, the name
  // stays empty.
  if (const auto* g = action.As<TileResourceGatheringAction>()) typeName = Common::IO::Serialize::EnumName(g->ResourceGatheringType);
  if (const auto* t = action.As<TileTerraformingAction>()) typeName = Common::IO::Serialize::EnumName(t->TerraformingType);
  if (const auto* b = action.As<TileBuildAction>()) typeName = Common::IO::Serialize::EnumName(b->BuildingType);
  const auto& icon = ActionsBar::GetActionIcon(&action, Icons());
  Play().CityActionDataEvent.Fire(std::make_shared<MatchClient::CityMessageActionData>(
      city, action.Cost, icon ? icon->Name : std::string(), LocalText(Play(), Core::StringHelper::Hash(ActionsBar::NameKey(typeName)))));
  ClearRing();
  Show(highLevelMenu, false);
  if (backMenu != nullptr) backMenu->GetTransform().SetPosition(initialButtonBackPos_);
  selectedActionGroupId_ = GetGroupId(action);
  std::vector<CityCreateAction> group;
  for (const auto& a : Play().CityMenu->GetTileActions()) {
    if (a.TileAction && GetGroupId(*a.TileAction) == selectedActionGroupId_) group.push_back(a);
  }
  std::vector<CityCreateAction> highlighted;
  // With one action in the group there is no tile to choose, so its popup opens directly, whether
  // or not the action is blocked. With several, the player picks among the free tiles, and the
  // SelectedTile handler in OnBind goes on from there.
  if (group.size() == 1) {
    highlighted = group;
    OpenTileActionPopup(group.front().TileAction);
  } else {
    for (auto it = group.rbegin(); it != group.rend(); ++it) {
      // Refused actions are left out, and the free ones are taken from last to first: A free, B
      // refused, C free highlights C, then A.
      if (it->ActionBlockReason != Reason::None) continue;
      highlighted.push_back(*it);
      availableDevelopmentOnTiles_.push_back(it->TileAction->Tile);
    }
    Play().RailsUserActionsEvent.Fire(RailsUserActions::ShowedDevelopmentTile, std::any(chosen));
  }
  auto& tiles = Play().Selection->AvailableBuildTiles;
  tiles.Clear();
  for (const auto& a : highlighted) tiles.Add(a);
}

void CityMenuView::OpenTileActionPopup(const std::shared_ptr<TileAction>& action) {
  // This can run inside the SelectedTile handler, so resetting that same value waits for the next
  // frame. By then OnDevelopmentChosen has also filled AvailableBuildTiles, which HideMenu clears.
  // The view may have been unbound in between, hence the check.
  Play().RunNextFrame([this] {
    if (!IsBound()) return;
    Play().Selection->SelectedTile.Set(Tile::None);
    HideMenu();
  });
  auto* views = Play().Services().Views;
  if (views == nullptr || !action) return;
  const auto show = [&](ViewType type, ViewModel model) { views->Show(type, std::move(model), ViewLayer::Popups, true); };
  // The static casts rely on ActionClass() naming the action's real type; a class that reports
  // another's value would be cast wrongly.
  switch (action->ActionClass()) {
    case TileAction::Class::Build: return show(ViewType::Popup_BuildingDeployPopup, std::static_pointer_cast<TileBuildAction>(action));
    case TileAction::Class::ResourceGathering:
      return show(ViewType::Popup_HarvestPopup, std::static_pointer_cast<TileResourceGatheringAction>(action));
    case TileAction::Class::Terraforming:
      return show(ViewType::Popup_TerraformingPopup, std::static_pointer_cast<TileTerraformingAction>(action));
    case TileAction::Class::Disassemble:
      return show(ViewType::Popup_DisassemblePopup, std::static_pointer_cast<DisassembleBuildingAction>(action));
    default:
      // A road has no confirmation popup of its own: it is laid at once.
      Play().Interaction->CreateRoad(*action);
      return;
  }
}

}  // namespace Torvane::Quarn::Game::Ui
