#pragma once
#include "match_hud/actions/UserActions.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui {

#define TORVANE_USER_ACTION_VIEW_LINKS(L)                \
  L(Platform::SceneObject, tint)                         \
  L(Platform::UI::Image, background)                     \
  L(Platform::UI::Image, actionIcon)                     \
  L(Platform::UI::Label, actionName)                     \
  L(Platform::SceneObject, selectionFrame)               \
  L(Platform::SceneObject, coinsPriceContainer)          \
  L(Platform::SceneObject, unitCoinPriceContainer)       \
  L(Platform::SceneObject, tokensAndCoinsPriceContainer) \
  L(Platform::SceneObject, researchIconContainer)        \
  L(Platform::SceneObject, priceCoin)                    \
  L(Platform::UI::Label, coinsPriceValue)                \
  L(Platform::UI::Label, unitInCoinsPriceValue)          \
  L(Platform::UI::Label, unitInCityLimitPriceValue)      \
  L(Platform::UI::Label, coinsAndTokensCoinsPriceValue)  \
  L(Platform::UI::Label, coinsAndTokensTokensPriceValue) \
  L(Platform::SceneObject, coinsAndTokensCoinIcon)       \
  L(Platform::SceneObject, coinsAndTokensTokenIcon)      \
  L(Platform::SceneObject, bombIcon)                     \
  L(Platform::UI::Button, button)
// One button of an action row: the action's icon, name and price, tinted while the action is
// refused, the price red where it is what refuses it (a research sign in its place where a
// technology is missing). A tap opens the action's confirmation popup, refused or not; a
// champion already summoned only toasts.
class UserActionView final : public Common::Quarn::Bind::BindableMono<UserActionItem> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_USER_ACTION_VIEW_LINKS)
  SpriteRef normalBackground, destroyingBackground;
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

}  // namespace Torvane::Quarn::Game::Ui
