#pragma once
// The badge over every unit on the map: a shield in its owner's colour with the unit's class
// mark (or the leader's crown), a health bar with the health, and the level; greyed once the
// unit has used its turn. The map's unit layer places an indicator object over each unit
// (following it, shown and hidden with it); `UnitIndicatorsLayer` puts a badge
// (`Templates/UI/Game/UnitIndicator`, a world-space canvas facing the camera) into each and
// binds it to its unit.
#include <memory>
#include <string>
#include <vector>

#include "map_scene/MapMarkers.h"
#include "match_hud/HudView.h"
#include "platform/Color.h"
#include "platform/ObjectRef.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"

namespace Torvane::CommonsEntity::CoreGame {
class Unit;
}
namespace Torvane::Quarn::Game::MapRender::Units {
class UnitsRender;
}

namespace Torvane::Quarn::Game::Ui {

// Where the health bar goes: its local X (the centre of the bar) and its X scale, for a bar of
// `width` whose full length is centred at `position` (the bar keeps its left end).
struct HealthBarPlacement {
  float x = 0;
  float scale = 1;
  static HealthBarPlacement Of(int health, int fullHealth, float width, float position);
};

class UnitIndicatorView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<CommonsEntity::CoreGame::Unit>> {
 public:
  Platform::UI::Image* shield = nullptr;
  Platform::SceneObject* shieldGrayscaling = nullptr;
  Platform::UI::Label* type = nullptr;
  Platform::UI::Label* leaderIcon = nullptr;
  Platform::UI::Image* healthbar = nullptr;
  Platform::UI::Image* healthbarGrayscaling = nullptr;
  Platform::UI::Label* healthValue = nullptr;
  Platform::UI::Label* levelValue = nullptr;
  Platform::SceneObject* indicatorContent = nullptr;
  float healthbarSpriteWidth = 0.7f;
  float fullHpHealthbarPosition = 0.5f;
  // Canvas units per local unit of the bar's measures.
  float barUnits = 100;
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
  // Goes with its unit's indicator: it lets go of the unit first.
  void OnDestroy() override;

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

// The damage labels over the units a shot of the selected unit would hit, as the HUD shows them:
// each is made from `prefab` on the unit's badge, at the badge's right corner
// (`GetIndicatorRightCorner`, in the bar's units from the badge's middle, plus the content's own
// offset), and shows "-<damage>". A unit whose indicator has no badge gets none from here.
class PotentialDamageLabels final : public MapRender::Units::IDamageLabels {
 public:
  std::string prefab = "Templates/UI/Game/PotentialDamage";
  Platform::SceneObject* MakeDamageLabel(Platform::SceneObject& indicator, const std::string& name, int damage) override;
  // The labels made so far.
  int Made() const { return made_; }

 private:
  int made_ = 0;
};

// Gives every unit indicator of the map its badge, as the map's unit layer makes them.
class UnitIndicatorsLayer final : public HudView {
 public:
  MapRender::Units::UnitsRender* unitsRender = nullptr;
  // The badge's template (a resource path).
  std::string badgePrefab = "Templates/UI/Game/UnitIndicator";

  int Badges() const { return static_cast<int>(badges_.size()); }
  void Update() override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void Attach();
  std::vector<Platform::ObjectRef<UnitIndicatorView>> badges_;
  std::size_t seen_ = 0;
};

}  // namespace Torvane::Quarn::Game::Ui
