/*
 * Declares the view of the user's coins, tokens, income and kills, whose displayed amounts may
 * trail the real ones while income is being animated. The values at the start of the public part
 * set the icon pulse, with one duration shared by its growing and its shrinking step.
 */
#pragma once
#include "match_hud/TopBar.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui {

#define TORVANE_ECONOMY_PARAMETERS_VIEW_LINKS(L)                           \
  L(Platform::UI::Label, coinsValue)                                       \
  L(Platform::Templates::Optional<Platform::UI::Image>, coinIcon)          \
  L(Platform::UI::Label, coinsPerTurnValue)                                \
  L(Platform::Templates::Optional<Platform::UI::Label>, summonTokensValue) \
  L(Platform::Templates::Optional<Platform::UI::Image>, summonTokenIcon)   \
  L(Platform::Templates::Optional<Platform::UI::Label>, killsValue)
class EconomyParametersView final : public HudView {
 public:
  EconomyParametersView();
  ~EconomyParametersView() override;
  TORVANE_VIEW_LINKS(TORVANE_ECONOMY_PARAMETERS_VIEW_LINKS)
  float scaleMaxValue = 1.3f, scaleMinValue = 0.9f, scaleMaxDuration = 0.12f;

  // This is the amount on display, which can be lower than what the player holds; rules about
  // spending must read the player.
  int CurrentCoinsNumber() const { return currentCoinsNumber_.Get(); }
  // The tokens the counter shows now (it lags the gains while their icons fly).
  int GetTokensValueOnIndicator() const { return currentSummonTokensNumber_.Get(); }
  int CoinsPerTurn() const { return coinsPerTurn_; }
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void UpdateCoinsPerTurnIndicator();
  void UpdateKillsValueText();
  void AddCitiesListeners();
  void RemoveCitiesListeners();
  void ShowScaleAnimation(Platform::UI::Image* icon);

  // Displayed amounts, written on bind, on a loss and by income events.
  Common::DataKeepers::Holder<int> currentCoinsNumber_{0};
  Common::DataKeepers::Holder<int> currentSummonTokensNumber_{0};
  int coinsPerTurn_ = 0;
  // One entry for each followed city; calling it detaches both the level and the bonus listener.
  std::vector<std::function<void()>> cityListeners_;
  // Kept so that unbinding can stop pulses still running.
  std::vector<Platform::Tweening::TweenPtr> animationSequences_;
};

}  // namespace Torvane::Quarn::Game::Ui
