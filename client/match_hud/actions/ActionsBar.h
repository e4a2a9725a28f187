#pragma once
// The match screen's actions bar: a card for the selected tile, building or city and one item
// per action the actions bar controller offers for it (developments, disassembly, recruits).
// The bar follows the selection: each selection event rebuilds it once (the offers are computed
// then, never per frame), a unit or no selection slides it out, anything else slides it in;
// a researched technology refills it while it is fully shown. Items are named so that the
// tutorial and the scripted players find them by name ("BuildBuilding Farm", "Warrior").
//
// Also here: the icon of an action (GetActionIcon) and the holder of the HUD's icons.
#include <memory>
#include <string>
#include <vector>

#include "game_icons/IconsHolder.h"
#include "match_client/CreateActions.h"
#include "model/enums/SelectionEventType.h"
#include "match_hud/HudView.h"
#include "match_hud/Rails.h"
#include "platform/Color.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/view/ViewPoolApi.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
class Unit;
struct Tile;
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::CoreGameLogic::CoreRules {
class UserAction;
}

namespace Torvane::Quarn::Game::ActionsBar {

using Ui::CorePlay;
using Ui::HudModel;
using Ui::SpriteRef;
using MatchClient::CityCreateAction;
using MatchClient::UnitAllowedActionType;
using MatchClient::UnitCreateAction;

// The icons of the HUD, filled once from the atlas and kept for the process.
const Ui::IconsHolder& HudIcons();

// The icon of a player action by its kind; std::invalid_argument "unsupported user action" for
// none or another kind.
const SpriteRef& GetActionIcon(const CoreGameLogic::CoreRules::UserAction* action, const Ui::IconsHolder& icons);

// The text key of a name: "TXT_" + the name upper-cased.
std::string NameKey(std::string_view name);

// The localised name of an enumeration value: the text of "TXT_" + its upper-cased name (the
// name itself when the texts have none).
std::string LocalizedValue(const CorePlay& play, std::string_view enumName);

// A unit's value as the cards show it: whole numbers without a fraction, else one decimal.
std::string FormatValue(float value);

// The common part of the bar's items and cards: the match they belong to (set by the bar before
// it binds them).
template <class M>
class BarPart : public Common::Quarn::Bind::BindableMono<M> {
 public:
  CorePlay* corePlay = nullptr;
  const Ui::IconsHolder* iconsHolder = nullptr;

 protected:
  const Ui::IconsHolder& Icons() const { return iconsHolder != nullptr ? *iconsHolder : HudIcons(); }
};

// A development or disassembly on the selected tile: icon, name, cost, yields, the lock sign.
class ActionsBarTileItemView final : public BarPart<CityCreateAction> {
 public:
  Platform::UI::Label* costLabel = nullptr;
  Platform::UI::Image* costLabelBackground = nullptr;
  Platform::UI::Label* nameLabel = nullptr;
  Platform::UI::Image* icon = nullptr;
  Platform::UI::Image* iconBackground = nullptr;
  Platform::UI::Image* cardFrame = nullptr;
  Platform::UI::Button* button = nullptr;
  Platform::UI::Image* btnDevelopLockReason = nullptr;
  Platform::UI::Label* potentialFoodValue = nullptr;
  Platform::UI::Label* potentialCoinsValue = nullptr;
  Platform::SceneObject* cityLevelUpIcon = nullptr;
  Platform::Color coinsNormalColor{0.98f, 0.86f, 0.45f, 1};
  Platform::Color coinsNotEnoughColor{0.95f, 0.35f, 0.3f, 1};
  float notAvailablePriceValueTransparency = 0.5f;
  float availablePriceValueTransparency = 1.0f;

  // The tap: the popup of an allowed action, a toast for a refusal, the tech tree for a
  // missing technology.
  void OnClick();
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(CityCreateAction{}); }

 protected:
  void OnBind() override;
};

// A unit kind the selected own city can deploy.
class ActionsBarCityItemView final : public BarPart<std::shared_ptr<UnitCreateAction>> {
 public:
  Platform::UI::Label* costLabel = nullptr;
  Platform::UI::Image* costLabelBackground = nullptr;
  Platform::UI::Label* nameLabel = nullptr;
  Platform::UI::Image* icon = nullptr;
  Platform::UI::Image* iconBackground = nullptr;
  Platform::UI::Image* unitClassIcon = nullptr;
  Platform::UI::Image* cardFrame = nullptr;
  Platform::UI::Button* button = nullptr;
  Platform::UI::Image* btnDeployLockReason = nullptr;
  Platform::Color enoughValueColor{0.94f, 0.93f, 0.89f, 1};
  Platform::Color notEnoughValueColor{0.95f, 0.35f, 0.3f, 1};
  float notAvailablePriceValueTransparency = 0.5f;
  float availablePriceValueTransparency = 1.0f;

  void OnClick();
  // Tools show the item unbound to a match: it binds and shows nothing.
  Core::View::ViewModel SampleModel() const override {
    return Core::View::ViewModel(std::make_shared<UnitCreateAction>(UnitCreateAction::UnitTypeEnum::Warrior, std::nullopt,
                                                                    UnitCreateAction::Reason::None, nullptr, 1, 0));
  }

 protected:
  void OnBind() override;
};

// A special action of the selected unit.
class ActionsBarUnitItemView final : public BarPart<UnitAllowedActionType> {
 public:
  Platform::UI::Image* background = nullptr;
  Platform::UI::Image* icon = nullptr;
  Platform::UI::Label* label = nullptr;
  Platform::UI::Button* button = nullptr;
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(UnitAllowedActionType::Rest); }

 protected:
  void OnBind() override;
};

// The land unit a selected boat carries: its icon and the player's level of its kind; a tap opens
// its info popup.
class ActionsBarUnitInfoView final : public BarPart<std::shared_ptr<CommonsEntity::CoreGame::Unit>> {
 public:
  Platform::UI::Image* background = nullptr;
  Platform::UI::Image* icon = nullptr;
  Platform::UI::Label* label = nullptr;
  Platform::UI::Label* levelLabel = nullptr;
  Platform::UI::Button* button = nullptr;
  Core::View::ViewModel SampleModel() const override { return nullptr; }

 protected:
  void OnBind() override;
};

// What stands on the selected tile, or what the tile is.
class ActionBarTileCardView final : public BarPart<CommonsEntity::CoreGame::Tile> {
 public:
  Platform::UI::Image* icon = nullptr;
  Platform::UI::Label* nameLabel = nullptr;
  Platform::UI::Button* tileCardButton = nullptr;
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

// The selected city: level, free unit slots, coins per turn, food towards the next level.
class ActionsBarCityCardView final : public BarPart<std::shared_ptr<CommonsEntity::CoreGame::City>> {
 public:
  Platform::UI::Label* levelLabel = nullptr;
  Platform::UI::Label* freeUnitSlotsLabel = nullptr;
  Platform::UI::Label* coinsLabel = nullptr;
  std::vector<Platform::UI::Image*> foodSlots;
  std::vector<Platform::UI::Image*> redCornSlots;
  Platform::UI::Label* additionalFoodSlotsLabel = nullptr;
  SpriteRef emptySlotIcon, fullSlotIcon;
  Core::View::ViewModel SampleModel() const override { return nullptr; }
  void RefreshFood();

 protected:
  void OnBind() override;
};

// The selected unit: portrait, level, health and combat values.
class ActionsBarUnitCardView final : public BarPart<std::shared_ptr<CommonsEntity::CoreGame::Unit>> {
 public:
  Platform::UI::Image* icon = nullptr;
  Platform::UI::Label* healthLabel = nullptr;
  Platform::UI::Label* levelLabel = nullptr;
  Platform::UI::Button* cardButton = nullptr;
  Platform::UI::Label* meleeLabel = nullptr;
  Platform::UI::Label* meleeStrikesLabel = nullptr;
  Platform::UI::Label* rangeLabel = nullptr;
  Platform::UI::Label* distanceLabel = nullptr;
  Platform::UI::Label* speedLabel = nullptr;
  Platform::Color notFocusedTextColor{0.62f, 0.66f, 0.74f, 1};
  int notFocusedTextSize = 18;
  Platform::Color buffedStrikesNumberColor{0.45f, 0.85f, 0.45f, 1};
  Platform::Color deBuffedStrikesNumberColor{0.95f, 0.35f, 0.3f, 1};
  Core::View::ViewModel SampleModel() const override { return nullptr; }

 protected:
  void OnBind() override;
};

class ActionsBarView final : public Ui::HudView {
 public:
  Platform::SceneObject* actionsBar = nullptr;
  Platform::SceneObject* tileCard = nullptr;
  Platform::SceneObject* cityCard = nullptr;
  Platform::SceneObject* unitCard = nullptr;
  Platform::UI::Button* closeButton = nullptr;
  ActionBarTileCardView* tileCardView = nullptr;
  ActionsBarCityCardView* cityCardView = nullptr;
  ActionsBarUnitCardView* unitCardView = nullptr;
  Platform::Transform* actionsParent = nullptr;
  Common::Quarn::Api::Pools::ViewTemplate tileItemView, cityItemView, unitItemView;
  // The card of the land unit a selected boat carries.
  Common::Quarn::Api::Pools::ViewTemplate unitInfoView;
  // The rails bar: its slide distance and time are this bar's too.
  RailsBar::RailsView* configsRoot = nullptr;
  Platform::Transform* animationTarget = nullptr;
  RailsBar::ElementSlide slide;

  void ShowMenu() { slide.Request(true); }
  void HideActionsBar() { slide.Request(false); }
  void ClearMenu();
  void ShowUnitActions(const std::shared_ptr<CommonsEntity::CoreGame::Unit>& unit);
  // The items shown now, in order, and how many times the bar was filled (a test figure).
  std::vector<Common::Quarn::Bind::BindableMono<>*> Items() const { return items_; }
  int Fills() const { return fills_; }
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void OnSelectionEvent(CommonsEntity::CoreGame::SelectionEventType type, const std::any& payload);
  void ShowTileActions(const CommonsEntity::CoreGame::Tile& tile);
  void ShowCityActions(const std::shared_ptr<CommonsEntity::CoreGame::City>& city);
  void RefillMenu();
  void DisableCard();
  void ClearActions();
  template <class V, class M>
  V& MakeItem(const Common::Quarn::Api::Pools::ViewTemplate& tmpl, const std::string& name, const M& model);

  std::vector<Common::Quarn::Bind::BindableMono<>*> items_;
  float restY_ = 0;
  int fills_ = 0;
};

// The name of a tile item, as the tutorial knows it.
std::string TileItemName(const CityCreateAction& action);

}  // namespace Torvane::Quarn::Game::ActionsBar
