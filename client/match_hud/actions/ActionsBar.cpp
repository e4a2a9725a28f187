#include "match_hud/actions/ActionsBar.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "app/LangIds.h"
#include "app/StringHelper.h"
#include "data_keepers/Guid.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "match_client/ActionsBarController.h"
#include "match_client/CityMenuController.h"
#include "match_client/Selection.h"
#include "match_client/UserInteraction.h"
#include "match_hud/units/UnitInfo.h"
#include "model/intents/items/TerraformingIntent.h"
#include "model/queries/GameStateExtention.h"
#include "model/queries/PlayerExtention.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/RangeEntity.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerRoundData.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/state/unit/Unit.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "rules/buildings/CreateBuildingRules.h"
#include "rules/cities/CityFoodExtention.h"
#include "rules/cities/CityLevelUpRules.h"
#include "rules/cities/CityPopulationExtension.h"
#include "rules/tiles/ResourceGatheringRules.h"
#include "rules/tiles/TileActionAvailableChecker.h"
#include "rules/units/CreateUnitAction.h"
#include "ui_toolkit/IViews.h"
#include "ui_toolkit/ViewType.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Torvane::Quarn::Game::ActionsBar {

namespace Tw = Platform::Tweening;
using namespace CommonsEntity::CoreGame;
using namespace CoreGameLogic::CoreRules;
using CoreGameEnums::TechnologyEnum;
using CoreGameEnums::UnitTypeEnum;
using Core::LangIds;
using Core::View::ViewLayer;
using Core::View::ViewModel;
using Core::View::ViewType;
using Common::Quarn::Utils::ViewsUtils;
using Extentions = CoreGameLogic::Extentions::CityPopulationExtension;

namespace {

void Show(Platform::SceneObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}
void Show(Platform::Component* c, bool shown) {
  if (c != nullptr) c->Object().SetActive(shown);
}
void SetText(Platform::UI::Label* l, std::string text) {
  if (l != nullptr) l->SetText(std::move(text));
}
void SetSprite(Platform::UI::Image* i, const SpriteRef& s) {
  if (i != nullptr) i->SetSprite(s);
}
std::string Colored(const std::string& text, const Platform::Color& c) { return ViewsUtils::GetColoredString(text, c); }

template <class E>
std::string Localized(const CorePlay& play, E value) {
  return LocalizedValue(play, Common::IO::Serialize::EnumName(value));
}

int FoodForUp(const CorePlay& play, int level) {
  const auto& cities = play.Settings().Core->Cities;
  if (!cities || !cities->Levels || level < 0 || level >= static_cast<int>(cities->Levels->size())) return 0;
  const auto& row = (*cities->Levels)[static_cast<std::size_t>(level)];
  return row ? row->FoodForUp : 0;
}

}  // namespace

std::string FormatValue(float v) {
  if (std::fabs(v - std::round(v)) < 1e-4f) return std::to_string(static_cast<int>(std::lround(v)));
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(v));
  return buffer;
}

const Ui::IconsHolder& HudIcons() {
  static const std::unique_ptr<Ui::IconsHolder> icons = Ui::IconsHolder::FromAtlas();
  return *icons;
}

const SpriteRef& GetActionIcon(const UserAction* action, const Ui::IconsHolder& icons) {
  if (const auto* tile = dynamic_cast<const TileAction*>(action)) {
    if (const auto* b = tile->As<TileBuildAction>()) return icons.GetBuildingIcon(b->BuildingType);
    if (const auto* g = tile->As<TileResourceGatheringAction>()) return icons.GetResourceGatheringIcon(g->ResourceGatheringType);
    if (const auto* t = tile->As<TileTerraformingAction>()) return icons.GetTerraformingIcon(t->TerraformingType);
    if (tile->As<TileRoadAction>() != nullptr) return icons.Roads;
    if (tile->As<DisassembleBuildingAction>() != nullptr) return icons.DisassembleBuilding;
  } else if (const auto* building = dynamic_cast<const BuildingAction*>(action); building != nullptr && building->Building) {
    return icons.GetBuildingIcon(building->Building->TypeBuilding);
  } else if (const auto* unit = dynamic_cast<const CreateUnitAction*>(action)) {
    return icons.GetUnitIcons(unit->UnitTypeEnum).CoreIcon;
  }
  throw std::invalid_argument("unsupported user action");
}

std::string NameKey(std::string_view name) {
  std::string key = "TXT_";
  for (const char c : name) key.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  return key;
}

std::string LocalizedValue(const CorePlay& play, std::string_view enumName) {
  const std::string key = NameKey(enumName);
  std::string text = Ui::LocalText(play, Core::StringHelper::Hash(key));
  return text.empty() ? std::string(enumName) : text;
}

std::string TileItemName(const CityCreateAction& item) {
  const TileAction* a = item.TileAction.get();
  if (a == nullptr) return {};
  const std::string kind = Common::IO::Serialize::EnumName(a->Action);
  if (const auto* g = a->As<TileResourceGatheringAction>()) return kind + " " + Common::IO::Serialize::EnumName(g->ResourceGatheringType);
  if (const auto* t = a->As<TileTerraformingAction>()) return kind + " " + Common::IO::Serialize::EnumName(t->TerraformingType);
  if (const auto* b = a->As<TileBuildAction>()) return kind + " " + Common::IO::Serialize::EnumName(b->BuildingType);
  if (a->As<TileRoadAction>() != nullptr) return "Road at " + a->Tile.ToString();
  if (const auto* d = a->As<DisassembleBuildingAction>()) {
    const std::string type = d->Building ? Common::IO::Serialize::EnumName(d->Building->TypeBuilding) : std::string("None");
    return "disassemble " + type + " at  " + a->Tile.ToString();
  }
  return {};
}

// ---- the tile item ----

namespace {

constexpr float kLockedShade = 0.55f;

// The lock state both kinds of item share: the lock sign, the grey material and the price's
// transparency.
void ShowLock(bool locked, Platform::UI::Image* lockSign, std::initializer_list<Platform::UI::Image*> greyed,
              Platform::UI::Label* cost, const Platform::Color& base, float lockedAlpha, float freeAlpha,
              const Ui::IconsHolder& icons) {
  Show(lockSign, locked);
  // The grey material, and a dimmer tint for the renderers that draw no materials.
  for (auto* image : greyed) {
    if (image == nullptr) continue;
    image->Material = locked ? icons.GetGrayscaleMaterial() : std::string();
    Platform::Color c = image->GetColor();
    const float k = locked ? kLockedShade : 1.0f;
    image->SetColor({k, k, k, c.a});
  }
  if (cost != nullptr) {
    Platform::Color c = base;
    c.a = locked ? lockedAlpha : freeAlpha;
    cost->SetColor(c);
  }
}

void ShowYield(Platform::UI::Label* label, std::string_view sign, int once, int perTurn) {
  if (label == nullptr) return;
  label->Object().SetActive(once > 0 || perTurn > 0);
  const auto part = [&](int v) { return std::string(sign) + "+" + std::to_string(v); };
  if (once > 0 && perTurn > 0) {
    label->SetText(part(once) + " " + part(perTurn));
  } else {
    label->SetText(part(once > 0 ? once : perTurn));
  }
}

}  // namespace

void ActionsBarTileItemView::OnBind() {
  const CityCreateAction& model = Model();
  if (corePlay == nullptr || !model.TileAction) return;
  const CorePlay& play = *corePlay;
  const TileAction& action = *model.TileAction;
  const auto& icons = Icons();
  SetSprite(icon, GetActionIcon(&action, icons));
  const bool shortOfCoins = play.UserPlayer().Coins.GetValue() < action.Cost;
  SetText(costLabel, Colored(std::to_string(action.Cost), shortOfCoins ? coinsNotEnoughColor : coinsNormalColor) +
                         std::string(ViewsUtils::GetCoinSprite()));
  const auto reason = model.ActionBlockReason;
  const bool locked = reason != ActionBlockReason::None;
  ShowLock(locked, btnDevelopLockReason, {icon, iconBackground, cardFrame, costLabelBackground}, costLabel, coinsNormalColor,
           notAvailablePriceValueTransparency, availablePriceValueTransparency, icons);
  if (locked && btnDevelopLockReason != nullptr) {
    switch (reason) {
      case ActionBlockReason::NotEnoughCoin:
        btnDevelopLockReason->SetSprite(icons.NoCoinsIcon);
        if (costLabel != nullptr) costLabel->SetColor(coinsNotEnoughColor);
        break;
      case ActionBlockReason::EnemyUnitBlock: btnDevelopLockReason->SetSprite(icons.BlockedByOtherUnitIcon); break;
      case ActionBlockReason::MinCityLevel: btnDevelopLockReason->SetSprite(icons.minCityLevelIcon); break;
      case ActionBlockReason::HaveNotTechnology: btnDevelopLockReason->SetSprite(icons.haveNotTechnologyIcon); break;
      default: btnDevelopLockReason->SetSprite(icons.blockedIcon); break;
    }
  }
  std::string name;
  if (const auto* g = action.As<TileResourceGatheringAction>()) {
    name = Localized(play, g->ResourceGatheringType);
  } else if (const auto* t = action.As<TileTerraformingAction>()) {
    name = Localized(play, t->TerraformingType);
  } else if (action.As<TileRoadAction>() != nullptr) {
    name = Ui::LocalText(play, LangIds::TXT_ROADS);
  } else if (const auto* b = action.As<TileBuildAction>()) {
    name = Localized(play, b->BuildingType);
  } else if (action.As<DisassembleBuildingAction>() != nullptr) {
    name = Ui::LocalText(play, LangIds::TXT_DISASSEMBLE);
  }
  SetText(nameLabel, name);
  // What the action would yield, as the rules foresee it.
  const auto food = ViewsUtils::GetCornSprite();
  const auto coin = ViewsUtils::GetCoinSprite();
  if (const auto* g = action.As<TileResourceGatheringAction>()) {
    const auto b = Terraforming::ResourceGatheringRules::GetPotentialBenefits(*play.GameState, play.PlayerId, g->ResourceGatheringType, action.Tile);
    ShowYield(potentialFoodValue, food, b.Food, 0);
    ShowYield(potentialCoinsValue, coin, b.Coin, 0);
    Show(cityLevelUpIcon, b.CityLevelUp);
  } else if (const auto* bd = action.As<TileBuildAction>()) {
    const auto b = BuildingRules::CreateBuildingRules::GetPotentialBenefits(*play.GameState, play.PlayerId, bd->BuildingType, action.Tile,
                                                             Common::Guid::NewGuid());
    ShowYield(potentialFoodValue, food, b.FoodForCreate, b.FoodPerTurn);
    ShowYield(potentialCoinsValue, coin, b.CoinsForCreate, b.CoinsPerTurn);
    Show(cityLevelUpIcon, b.CityLevelUp);
  } else if (action.As<TileRoadAction>() != nullptr) {
    Show(potentialFoodValue, false);
    Show(potentialCoinsValue, false);
    const auto city = PlayerExtention::GetCityForTile(play.UserPlayer(), action.Tile);
    Show(cityLevelUpIcon, city && city != City::None() && Cities::CityLevelUpRules::IsLevelUp(*city, play.Settings()));
  } else {
    Show(potentialFoodValue, false);
    Show(potentialCoinsValue, false);
    Show(cityLevelUpIcon, false);
  }
  BindClick(button, [this] { OnClick(); });
}

void ActionsBarTileItemView::OnClick() {
  if (corePlay == nullptr || !Model().TileAction) return;
  CorePlay& play = *corePlay;
  const auto& action = Model().TileAction;
  const auto toast = [&](std::int32_t id) {
    if (auto* t = play.Services().Toasts) t->ShowToast(Ui::LocalText(play, id));
  };
  switch (Model().ActionBlockReason) {
    case ActionBlockReason::None: play.ActionsBar->Develop(action); return;
    case ActionBlockReason::NotEnoughCoin: toast(LangIds::TXT_NOT_ENOUGH_COINS); return;
    case ActionBlockReason::EnemyUnitBlock: toast(LangIds::TXT_ENEMY_UNIT_BLOCK); return;
    case ActionBlockReason::MinCityLevel: toast(LangIds::TXT_MINIMUM_CITY_LEVEL_NOT_REACHED); return;
    case ActionBlockReason::LimitPerCity: toast(LangIds::TXT_LIMIT_PER_CITY); return;
    case ActionBlockReason::HaveNotTechnology: {
      TechnologyEnum technology = TechnologyEnum::Default;
      try {
        technology = play.ActionsBar->RequiredTechnology(*action);
      } catch (const std::invalid_argument&) {
      }
      play.Services().Views->Show(ViewType::Popup_TechTreeView, ViewModel::Value(technology), ViewLayer::Popups, false);
      return;
    }
    default: toast(LangIds::TXT_NO_DEVELOPMENT_OPTIONS); return;
  }
}

// ---- the city item ----

void ActionsBarCityItemView::OnBind() {
  if (corePlay == nullptr || !Model()) return;
  const CorePlay& play = *corePlay;
  const UnitCreateAction& model = *Model();
  const auto& icons = Icons();
  const auto attribute = MatchClient::UserUnitAttribute(play, model.Type);
  SetSprite(icon, icons.GetUnitPortraitIcon(model.Type));
  SetSprite(unitClassIcon, attribute->IsWaterUnit() ? icons.GetNavalIcon() : icons.GetUnitClassIcon(attribute->UnitClass));
  const auto reason = model.BlockReasonCreateUnit;
  const bool locked = reason != ActionBlockReasonCreateUnit::None;
  ShowLock(locked, btnDeployLockReason, {icon, iconBackground, cardFrame, costLabelBackground}, costLabel, enoughValueColor,
           notAvailablePriceValueTransparency, availablePriceValueTransparency, icons);
  if (locked && btnDeployLockReason != nullptr) {
    if (reason == ActionBlockReasonCreateUnit::WrongTribe && !attribute->Tribes.Get().empty()) {
      btnDeployLockReason->SetSprite(icons.GetTribeIcon(attribute->Tribes.Get().front()));
    } else if (reason == ActionBlockReasonCreateUnit::NoConfigDataForUnit) {
      btnDeployLockReason->SetSprite(icons.blockedIcon);
    } else {
      btnDeployLockReason->SetSprite(icons.GetActionBLockReasonCreateUnitSprite(reason));
    }
  }
  SetText(nameLabel, Localized(play, model.Type));
  const Player& user = play.UserPlayer();
  const auto paint = [&](int need, int have) { return Colored(std::to_string(need), have < need ? notEnoughValueColor : enoughValueColor); };
  std::string price;
  if (attribute->Cost >= 1) {
    price = paint(attribute->Cost, user.Coins.GetValue()) + std::string(ViewsUtils::GetCoinSprite());
  } else if (attribute->SummonCost >= 1) {
    price = paint(attribute->SummonCost, user.SummonToken.Get()) + std::string(ViewsUtils::GetSummonTokenSprite());
  }
  std::string population;
  if (attribute->PopulationCost > 0) {
    const auto city = play.Selection->City_();
    const int free = city ? Extentions::GetCityPopulationLimit(*city, *play.GameState) - Extentions::GetCityPopulation(*city, *play.GameState) : 0;
    population = paint(attribute->PopulationCost, free) + std::string(ViewsUtils::GetUnitSlotEmptySprite());
  }
  SetText(costLabel, price + " " + population);
  BindClick(button, [this] { OnClick(); });
}

void ActionsBarCityItemView::OnClick() {
  if (corePlay == nullptr || !Model()) return;
  if (const auto* scenario = corePlay->Services().Scenario; scenario != nullptr && scenario->IsBlockedByTutorial(Object().Name())) return;
  corePlay->ActionsBar->CreateUnit(*Model());
}

// ---- the unit item ----

namespace {
struct UnitActionLook {
  const SpriteRef* Icon;
  std::int32_t Label;
  void (MatchClient::UserInteraction::*Act)();
};
UnitActionLook LookOf(UnitAllowedActionType type, const Ui::IconsHolder& icons) {
  using T = UnitAllowedActionType;
  using UI = MatchClient::UserInteraction;
  switch (type) {
    case T::CaptureCity: return {&icons.capture, LangIds::TXT_CAPTURE, &UI::CaptureCity};
    case T::DestroyBuilding: return {&icons.destroyBuilding, LangIds::TXT_QUEST_DESTROYBUILDING_TITLE, &UI::DestroyBuilding};
    case T::ExploreRuins: return {&icons.explore, LangIds::TXT_EXPLORE, &UI::ExploreRuins};
    case T::DestroyCity: return {&icons.pillage, LangIds::TXT_PILLAGE, &UI::DestroyCity};
    case T::Rest: return {&icons.rest, LangIds::TXT_REST, &UI::RestUnit};
    default: throw std::invalid_argument("unit actions list item not bind");
  }
}
}  // namespace

void ActionsBarUnitItemView::OnBind() {
  if (corePlay == nullptr) return;
  const auto look = LookOf(Model(), Icons());
  SetSprite(icon, *look.Icon);
  SetText(label, Ui::LocalText(*corePlay, look.Label));
  BindClick(button, [this, act = look.Act] { (corePlay->Interaction.get()->*act)(); });
}

// ---- the cards ----

void ActionsBarUnitInfoView::OnBind() {
  if (corePlay == nullptr || !Model()) return;
  const Unit& unit = *Model();
  SetSprite(icon, Icons().GetUnitIcon(unit.UnitType));
  const auto& start = corePlay->UserPlayer().PlayerStartData;
  if (start && start->UnitsLevels) SetText(levelLabel, std::to_string(ViewsUtils::GetDisplayingUnitLevel(unit.UnitType, *start->UnitsLevels)));
  BindClick(button, [this] {
    corePlay->Services().Views->Show(ViewType::Popup_UnitInfoPopup, Model(), ViewLayer::Popups, false);
  });
}

ViewModel ActionBarTileCardView::SampleModel() const { return ViewModel::Value(Tile::None); }

void ActionBarTileCardView::OnBind() {
  if (corePlay == nullptr) return;
  const CorePlay& play = *corePlay;
  const Tile tile = Model();
  const auto& icons = Icons();
  const auto building = GameStateExtention::GetBuildingInTile(*play.GameState, tile);
  const auto& cell = play.MapData()->MapCells.Get(tile);
  std::shared_ptr<CommonsEntity::Intents::Items::TerraformingIntent> pending;
  for (const auto& intent : play.UserPlayer().RoundData->TerraformingTiles) {
    if (intent && intent->Tile == tile) {
      pending = intent;
      break;
    }
  }
  const bool hasBuilding = building && building != Building::None();
  if (hasBuilding) {
    SetSprite(icon, icons.GetBuildingIcon(building->TypeBuilding));
    SetText(nameLabel, Localized(play, building->TypeBuilding));
  } else if (pending) {
    SetSprite(icon, icons.GetTerraformingIcon(pending->TerraformingType));
    SetText(nameLabel, Localized(play, pending->TerraformingType));
  } else if (cell && cell->ResourceType != CommonsEntity::Map::ResourceTypeEnum::None) {
    SetSprite(icon, icons.GetResourceIcon(cell->ResourceType));
    SetText(nameLabel, Localized(play, cell->ResourceType));
  } else if (cell) {
    try {
      SetSprite(icon, icons.GetTileIcon(cell->TerrainTypeCell, cell->EnviromentResourceType));
    } catch (const std::invalid_argument&) {
      SetSprite(icon, icons.unknown);
    }
    SetText(nameLabel, cell->EnviromentResourceType != CommonsEntity::Map::EnviromentResourceTypeEnum::None
                           ? Localized(play, cell->EnviromentResourceType)
                           : Localized(play, cell->TerrainTypeCell));
  }
  BindClick(tileCardButton, [this, building, hasBuilding, tile] {
    auto* views = corePlay->Services().Views;
    if (hasBuilding) {
      views->Show(ViewType::Popup_BuildingInfoPopup, building, ViewLayer::Popups, true);
    } else {
      views->Show(ViewType::Popup_TileInfoPopup, ViewModel::Value(tile), ViewLayer::Popups, true);
    }
  });
}

void ActionsBarCityCardView::OnBind() {
  if (corePlay == nullptr || !Model()) return;
  const CorePlay& play = *corePlay;
  const City& city = *Model();
  SetText(levelLabel, std::to_string(city.Level.Get() + 1));
  int common = 0;
  for (const auto& id : city.Units) {
    for (const auto& [pid, player] : play.GameState->Players) {
      const auto* unit = player->Units.Find(id);
      if (unit == nullptr || !*unit) continue;
      const auto group = (*unit)->Attribute->UnitGroup;
      common += group == CoreGameEnums::UnitGroupEnum::Common || group == CoreGameEnums::UnitGroupEnum::Ships ? 1 : 0;
    }
  }
  SetText(freeUnitSlotsLabel, std::string(ViewsUtils::GetUnitSlotEmptySprite()) +
                                  std::to_string(Extentions::GetCityPopulationLimit(city, *play.GameState) - common));
  SetText(coinsLabel, std::string(ViewsUtils::GetCoinSprite()) + "+" +
                          std::to_string(CoreGameLogic::Extentions::CityFoodExtention::GetCoinPerStep(city, play.Settings())));
  auto& mutableCity = *Model();
  BindDictEvent(&mutableCity.Buildings, [this](const auto&, const auto&) { RefreshFood(); });
  BindEnumEvent(mutableCity.Events, [this](const CityEventType& e, const std::any&) {
    if (e == CityEventType::IncFoodFinish) RefreshFood();
  });
  RefreshFood();
}

void ActionsBarCityCardView::RefreshFood() {
  if (corePlay == nullptr || !Model()) return;
  const City& city = *Model();
  const auto& icons = Icons();
  const SpriteRef& full = fullSlotIcon ? fullSlotIcon : icons.corn;
  const SpriteRef& empty = emptySlotIcon ? emptySlotIcon : icons.corn;
  // An empty slot is the corn greyed out.
  const auto fill = [&](Platform::UI::Image* slot, bool filled) {
    if (slot == nullptr) return;
    slot->SetSprite(filled ? full : empty);
    slot->Material = filled ? std::string() : icons.GetGrayscaleMaterial();
    slot->SetColor(filled ? Platform::Color{1, 1, 1, 1} : Platform::Color{0.5f, 0.5f, 0.5f, 0.6f});
  };
  const int n = static_cast<int>(foodSlots.size());
  const int food = city.Food.Get();
  const auto redCorn = [&](int k, bool shown) {
    if (k < static_cast<int>(redCornSlots.size())) Show(redCornSlots[static_cast<std::size_t>(k)], shown);
  };
  if (food < 0) {
    const int owed = -food;
    for (int k = 0; k < n; ++k) {
      Show(foodSlots[static_cast<std::size_t>(k)], k < owed);
      fill(foodSlots[static_cast<std::size_t>(k)], false);
      redCorn(k, k < owed);
    }
    Show(additionalFoodSlotsLabel, n < owed);
    if (n < owed) SetText(additionalFoodSlotsLabel, std::to_string(n - owed));
    return;
  }
  const int needed = FoodForUp(*corePlay, city.Level.Get());
  for (int k = 0; k < n; ++k) {
    auto* slot = foodSlots[static_cast<std::size_t>(k)];
    redCorn(k, false);
    Show(slot, k < needed);
    fill(slot, k < food);
  }
  Show(additionalFoodSlotsLabel, n < needed);
  if (n < needed) SetText(additionalFoodSlotsLabel, "+" + std::to_string(needed - n));
}

void ActionsBarUnitCardView::OnBind() {
  if (corePlay == nullptr || !Model()) return;
  const CorePlay& play = *corePlay;
  const Unit& unit = *Model();
  const UnitAttribute& now = *unit.RealAttribute;
  const UnitAttribute& base = *unit.Attribute;
  SetSprite(icon, Icons().GetUnitIcon(unit.UnitType));
  int level = 0;
  if (const auto* owner = play.GameState->Players.Find(unit.PlayerId); owner != nullptr && *owner && (*owner)->PlayerStartData &&
                                                                       (*owner)->PlayerStartData->UnitsLevels) {
    level = (*owner)->PlayerStartData->UnitsLevels->GetLevelUnit(unit.UnitType);
  }
  SetText(levelLabel, std::to_string(level + 1));
  SetText(meleeLabel, FormatValue(now.MeleeDamage));
  SetText(meleeStrikesLabel, Ui::UnitStrikesText(&play, unit, buffedStrikesNumberColor, deBuffedStrikesNumberColor));
  SetText(rangeLabel, now.ManualRangedDamage > 0 ? FormatValue(now.ManualRangedDamage) : "-");
  const int distance = now.ManualRangedDistance ? now.ManualRangedDistance->Max : 0;
  SetText(distanceLabel, distance >= 1 ? std::to_string(distance) : "-");
  SetText(speedLabel, std::to_string(now.Speed));
  SetText(healthLabel, std::string(ViewsUtils::GetHealthSprite()) + std::to_string(now.Health) +
                           ViewsUtils::GetTextWithDefinedSize(Colored("/" + std::to_string(base.Health), notFocusedTextColor),
                                                              notFocusedTextSize));
  BindClick(cardButton, [this] { corePlay->Services().Views->Show(ViewType::Popup_UnitInfoPopup, Model(), ViewLayer::Popups, true); });
}

// ---- the bar ----

void ActionsBarView::MissingReferences(std::vector<std::string>& out) const {
  Require(actionsBar, "actionsBar", out);
  Require(actionsParent, "actionsParent", out);
  Require(tileCardView, "tileCardView", out);
  Require(cityCardView, "cityCardView", out);
  Require(unitCardView, "unitCardView", out);
}

void ActionsBarView::OnBind() {
  if (!Live()) return;
  if (tileCardView != nullptr) tileCardView->corePlay = Model();
  if (cityCardView != nullptr) cityCardView->corePlay = Model();
  if (unitCardView != nullptr) unitCardView->corePlay = Model();
  DisableCard();
  ClearActions();
  Show(actionsBar, false);
  if (animationTarget != nullptr && slide.makeHide == nullptr) {
    restY_ = animationTarget->Position().y;
    Platform::Transform* target = animationTarget;
    const auto distance = [this] { return configsRoot != nullptr ? configsRoot->TransitionDistance : 300.0f; };
    const auto time = [this] { return configsRoot != nullptr ? configsRoot->TransitionTime : 0.5f; };
    slide.makeHide = [this, target, distance, time](std::function<void()> ended) {
      auto seq = Host().System<Tw::TweenManager>().NewSequence();
      seq->Append(Tw::Tweens::MoveYTo(*target, target->Position().y - distance(), time()));
      seq->AppendCallback(std::move(ended));
      seq->SetLink(Object());
      return Tw::TweenPtr(seq);
    };
    slide.makeShow = [this, target, time](std::function<void()> ended) {
      auto seq = Host().System<Tw::TweenManager>().NewSequence();
      seq->AppendInterval(time());
      seq->Append(Tw::Tweens::MoveYTo(*target, restY_, time()));
      seq->AppendCallback(std::move(ended));
      seq->SetLink(Object());
      return Tw::TweenPtr(seq);
    };
  }
  BindEnumEvent(Play().Selection->SelectionEvents,
                [this](const SelectionEventType& type, const std::any& payload) { OnSelectionEvent(type, payload); });
  BindEnumEvent(Play().MapEvents, [this](const MatchClient::MapEventType& type, const std::any& payload) {
    if (type != MatchClient::MapEventType::CityLevelUpRewardSelected) return;
    const auto* city = std::any_cast<std::shared_ptr<City>>(&payload);
    if (city == nullptr || !*city) throw std::invalid_argument("city level up reward without city");
    const auto selected = Play().Selection->City_();
    if ((*city)->PlayerId == Play().PlayerId && selected && selected->Id() == (*city)->Id()) {
      DisableCard();
      ClearActions();
      ShowCityActions(*city);
    }
  });
  BindClick(closeButton, [this] {
    const auto* scenario = Play().Services().Scenario;
    if (scenario != nullptr && closeButton != nullptr && scenario->IsBlockedByTutorial(closeButton->Object().Name())) return;
    Play().Selection->DeSelectAll();
  });
  BindListEvent(&Play().UserPlayer().Technologies, [this](const Common::DataKeepers::ObsEventType& type, const auto&) {
    if (type == Common::DataKeepers::ObsEventType::AddAfter && slide.currentState.Get() == RailsBar::GameUiElementAnimationState::Shown) {
      RefillMenu();
    }
  });
}

void ActionsBarView::OnUnbind() {
  slide.CompleteRunning();
  ClearActions();
  DisableCard();
}

void ActionsBarView::OnSelectionEvent(SelectionEventType type, const std::any& payload) {
  DisableCard();
  ClearActions();
  switch (type) {
    case SelectionEventType::None:
    case SelectionEventType::UnitSelected: HideActionsBar(); return;
    case SelectionEventType::TileSelected: {
      const auto* tile = std::any_cast<Tile>(&payload);
      if (tile == nullptr) throw std::invalid_argument("Not tile for actions");
      ShowTileActions(*tile);
      return;
    }
    case SelectionEventType::CitySelected: {
      const auto* city = std::any_cast<std::shared_ptr<City>>(&payload);
      if (city == nullptr || !*city) throw std::invalid_argument("Not city for actions");
      ShowCityActions(*city);
      return;
    }
    case SelectionEventType::BuildingSelected: {
      const auto* building = std::any_cast<std::shared_ptr<Building>>(&payload);
      if (building == nullptr || !*building) throw std::invalid_argument("Not building for actions");
      Show(actionsBar, true);
      ShowTileActions((*building)->Position);
      return;
    }
  }
  throw std::logic_error("Not added reaction for actions menu for selection " + Common::IO::Serialize::EnumName(type));
}

template <class V, class M>
V& ActionsBarView::MakeItem(const Common::Quarn::Api::Pools::ViewTemplate& tmpl, const std::string& name, const M& model) {
  auto* pool = Common::Quarn::Api::Pools::ViewPoolApi::Current();
  if (pool == nullptr || tmpl == nullptr || actionsParent == nullptr) throw std::logic_error("actions bar: no item template");
  auto& made = pool->ObtainView(tmpl, actionsParent, nullptr, false, true);
  auto* view = dynamic_cast<V*>(&made);
  if (view == nullptr) throw std::logic_error("actions bar: the item template holds another view");
  made.Object().SetName(name);
  view->corePlay = Model();
  items_.push_back(&made);
  view->Bind(model);
  return *view;
}

void ActionsBarView::ShowTileActions(const Tile& tile) {
  ++fills_;
  Show(actionsBar, true);
  if (tileCardView != nullptr) tileCardView->Bind(tile);
  Show(tileCard, true);
  for (const auto& action : Play().ActionsBar->GetTileActions(tile)) {
    MakeItem<ActionsBarTileItemView>(tileItemView, TileItemName(action), action);
  }
  ShowMenu();
}

void ActionsBarView::ShowCityActions(const std::shared_ptr<City>& city) {
  ++fills_;
  Show(actionsBar, true);
  if (cityCardView != nullptr) cityCardView->Bind(city);
  Show(cityCard, true);
  if (city->PlayerId == Play().PlayerId) {
    for (const auto& action : Play().ActionsBar->GetCityActions(*city)) {
      MakeItem<ActionsBarCityItemView>(cityItemView, Common::IO::Serialize::EnumName(action.Type), std::make_shared<UnitCreateAction>(action));
    }
  }
  ShowMenu();
}

void ActionsBarView::ShowUnitActions(const std::shared_ptr<Unit>& unit) {
  if (!unit) throw std::invalid_argument("Not unit for actions");
  ++fills_;
  Show(actionsBar, true);
  if (unitCardView != nullptr) unitCardView->Bind(unit);
  Show(unitCard, true);
  for (const auto type : Play().ActionsBar->GetUnitAllowedActions(unit)) {
    MakeItem<ActionsBarUnitItemView>(unitItemView, Common::IO::Serialize::EnumName(type), type);
  }
  const auto& start = Play().UserPlayer().PlayerStartData;
  if (unit->RealAttribute && unit->RealAttribute->IsWaterUnit() && unitInfoView != nullptr && start && start->UnitsLevels) {
    const auto passenger = ViewsUtils::GetUnitInBoat(*unit, *Play().Settings().Units, *start->UnitsLevels, Play().PlayerId);
    MakeItem<ActionsBarUnitInfoView>(unitInfoView, Common::IO::Serialize::EnumName(unit->UnitType), passenger);
  }
  ShowMenu();
}

void ActionsBarView::RefillMenu() {
  ClearActions();
  const auto& selection = *Play().Selection;
  if (const auto building = selection.SelectedBuilding.Get(); building && building != Building::None()) {
    DisableCard();
    ShowTileActions(building->Position);
  } else if (const auto city = selection.City_()) {
    DisableCard();
    ShowCityActions(city);
  } else if (const Tile tile = selection.SelectedTile.Get(); tile != Tile::None) {
    DisableCard();
    ShowTileActions(tile);
  }
}

void ActionsBarView::DisableCard() {
  if (tileCardView != nullptr && tileCardView->IsBound()) tileCardView->Unbind();
  if (cityCardView != nullptr && cityCardView->IsBound()) cityCardView->Unbind();
  if (unitCardView != nullptr && unitCardView->IsBound()) unitCardView->Unbind();
  Show(tileCard, false);
  Show(cityCard, false);
  Show(unitCard, false);
}

void ActionsBarView::ClearActions() {
  auto* pool = Common::Quarn::Api::Pools::ViewPoolApi::Current();
  auto items = std::move(items_);
  items_.clear();
  for (auto* item : items) {
    if (pool != nullptr) pool->ReleaseView(*item);
  }
}

void ActionsBarView::ClearMenu() {
  DisableCard();
  ClearActions();
}

}  // namespace Torvane::Quarn::Game::ActionsBar
