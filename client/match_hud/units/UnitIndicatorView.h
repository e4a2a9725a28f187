#pragma once
#include "match_hud/units/UnitIndicators.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui {

#define TORVANE_UNIT_INDICATOR_VIEW_LINKS(L)                                  \
  L(Platform::UI::Image, shield)                                              \
  L(Platform::Templates::Optional<Platform::SceneObject>, shieldGrayscaling)  \
  L(Platform::UI::Image, type)                                                \
  L(Platform::UI::Label, leaderIcon)                                          \
  L(Platform::UI::Image, healthbar)                                           \
  L(Platform::Templates::Optional<Platform::UI::Image>, healthbarGrayscaling) \
  L(Platform::UI::Label, healthValue)                                         \
  L(Platform::UI::Label, levelValue)                                          \
  L(Platform::SceneObject, indicatorContent)
class UnitIndicatorView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<CommonsEntity::CoreGame::Unit>> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_UNIT_INDICATOR_VIEW_LINKS)
  // The health bar's length on the badge, in canvas units.
  static constexpr float BarLength = 35;
  float healthbarSpriteWidth = 0.7f;
  float fullHpHealthbarPosition = 0.5f;
  // Canvas units per local unit of the bar's measures: the whole bar is `healthbarSpriteWidth`.
  float barUnits = BarLength / healthbarSpriteWidth;
  Platform::Color normalValueColor{1, 1, 1, 1};
  Platform::Color afterActionColor{0.55f, 0.57f, 0.6f, 1};
  // The owner colours: blue, green, yellow, red, violet, grey (no owner).
  Platform::Color playerOneColor{0.25f, 0.5f, 0.95f, 1}, playerTwoColor{0.3f, 0.75f, 0.35f, 1},
      playerThreeColor{0.95f, 0.8f, 0.2f, 1}, playerFourColor{0.9f, 0.3f, 0.25f, 1}, playerFiveColor{0.65f, 0.4f, 0.9f, 1},
      playerSixColor{0.55f, 0.56f, 0.6f, 1};
  Platform::Color emptyHealthColor{0.2f, 0.2f, 0.22f, 1};
  // The match; the layer sets it and the owner's index before it binds the badge.
  CorePlay* corePlay = nullptr;
  int PlayerIndex = -1;

  float GetIndicatorRightCorner() const { return fullHpHealthbarPosition + healthbarSpriteWidth; }
  Platform::SceneObject* GetIndicatorContent() const { return indicatorContent; }
  const Platform::Color& HealthbarColor() const { return healthbarColor_; }
  bool Greyed() const { return greyed_; }
  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void SetColours();
  void SetHealth();
  void SetGrey(bool greyed);
  bool IsDone() const;
  void Die();

  Platform::Color healthbarColor_{1, 1, 1, 1};
  bool greyed_ = false;
  Common::DataKeepers::ListenerKey unitEvents_{};
  // Set while the badge is bound: the unit's channel calls a listener removed during its pass
  // (another listener let go of the badge) once more, and this tells it not to touch the badge.
  std::shared_ptr<bool> listening_;
};

}  // namespace Torvane::Quarn::Game::Ui
