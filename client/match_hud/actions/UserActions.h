#pragma once
// A player action the rules offer on a tile, a building or a city, with the reason the player
// may not take it now, taken once when the wrapper is made (a list of wrappers is rebuilt to
// refresh it, not recomputed per frame).
#include <memory>
#include <string>

#include "data_keepers/ObsList.h"
#include "game_icons/IconsHolder.h"
#include "match_hud/HudView.h"
#include "model/enums/UnitTypeEnum.h"
#include "platform/Color.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "rules/tiles/ActionBlockReason.h"
#include "rules/tiles/UserAction.h"
#include "rules/units/ActionBlockReasonCreateUnit.h"

namespace Torvane::Quarn::Game::Ui {

class UserActionWithBlockReason {
 public:
  using UserAction = CoreGameLogic::CoreRules::UserAction;
  UserActionWithBlockReason(const CorePlay& corePlay, std::shared_ptr<UserAction> userAction);

  const std::shared_ptr<UserAction>& GetUserAction() const { return userAction_; }
  // The tile action's reason (None for every other kind).
  CoreGameLogic::CoreRules::ActionBlockReason GetActionBlockReason() const { return actionBlockReason_; }
  // The unit creation's reason (None for every other kind).
  CoreGameLogic::CoreRules::ActionBlockReasonCreateUnit GetActionBlockReasonCreateUnit() const { return actionBlockReasonCreateUnit_; }
  // The reason that governs the action: the unit creation's for a recruit, the tile's otherwise.
  bool IsAvailable() const;

 private:
  void SetActionBlockReason(const CorePlay& play);
  void SetActionBlockReasonCreateUnit(const CorePlay& play);

  std::shared_ptr<UserAction> userAction_;
  CoreGameLogic::CoreRules::ActionBlockReason actionBlockReason_ = CoreGameLogic::CoreRules::ActionBlockReason::None;
  CoreGameLogic::CoreRules::ActionBlockReasonCreateUnit actionBlockReasonCreateUnit_ =
      CoreGameLogic::CoreRules::ActionBlockReasonCreateUnit::None;
};

using UserActionItem = std::shared_ptr<UserActionWithBlockReason>;

// One button of an action row: the action's icon, name and price, tinted while the action is
// refused, the price red where it is what refuses it (a research sign in its place where a
// technology is missing). A tap opens the action's confirmation popup, refused or not; a
// champion already summoned only toasts.
class UserActionView final : public Common::Quarn::Bind::BindableMono<UserActionItem> {
 public:
  Platform::SceneObject* tint = nullptr;
  Platform::UI::Image* background = nullptr;
  Platform::UI::Image* actionIcon = nullptr;
  Platform::UI::Label* actionName = nullptr;
  Platform::SceneObject* selectionFrame = nullptr;
  Platform::SceneObject* coinsPriceContainer = nullptr;
  Platform::SceneObject* unitCoinPriceContainer = nullptr;
  Platform::SceneObject* tokensAndCoinsPriceContainer = nullptr;
  Platform::SceneObject* researchIconContainer = nullptr;
  Platform::SceneObject* priceCoin = nullptr;
  Platform::UI::Label* coinsPriceValue = nullptr;
  Platform::UI::Label* unitInCoinsPriceValue = nullptr;
  Platform::UI::Label* unitInCityLimitPriceValue = nullptr;
  Platform::UI::Label* coinsAndTokensCoinsPriceValue = nullptr;
  Platform::UI::Label* coinsAndTokensTokensPriceValue = nullptr;
  Platform::SceneObject* coinsAndTokensCoinIcon = nullptr;
  Platform::SceneObject* coinsAndTokensTokenIcon = nullptr;
  Platform::SceneObject* bombIcon = nullptr;
  SpriteRef normalBackground, destroyingBackground;
  Platform::UI::Button* button = nullptr;
  const IconsHolder* iconsHolder = nullptr;
  Platform::Color blockColor{0.95f, 0.35f, 0.3f, 1};
  CorePlay* corePlay = nullptr;

  bool IsAvailable() const { return isAvailable_; }
  bool IsAvailable(CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum type) const;
  void OnClick();
  // The price as shown (with its colour tags when it refuses the action).
  const std::string& CostValue() const { return costValue_; }
  Core::View::ViewModel SampleModel() const override { return nullptr; }

 protected:
  void OnBind() override;

 private:
  std::string Colored(const std::string& text) const;
  bool isAvailable_ = true;
  std::string costValue_;
};

// The action row: one pooled button per wrapper of the list, in order.
class UserActionsScrollView final : public Common::Quarn::Bind::ObsListAdapter<UserActionItem, UserActionView> {
 public:
  CorePlay* corePlay = nullptr;
  UserActionView* GetFirstAvailableView() const;
  UserActionView* GetAvailableUnitView(CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum type) const;
  Core::View::ViewModel SampleModel() const override {
    return Core::View::ViewModel(std::make_shared<Common::DataKeepers::ObsList<UserActionItem>>());
  }

 protected:
  UserActionView& CreateView(const UserActionItem& element, int index) override;
};

}  // namespace Torvane::Quarn::Game::Ui
