#pragma once
#include "match_hud/actions/UserActions.h"

namespace Torvane::Quarn::Game::Ui {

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

}  // namespace Torvane::Quarn::Game::Ui
