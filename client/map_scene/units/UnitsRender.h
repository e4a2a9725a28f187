#pragma once
// The unit layer: one holder object per unit ("Unit_" + the unit's id) under the layer's root,
// standing at the unit's world position (tile centre at content height plus its slot's offset),
// holding the unit view (a copy of the unit's model) and its indicator. Unit events create, show,
// hide, rebuild (type changes) and destroy the groups; the views play everything else.
//
// `UnitsHolder` finds a unit type's model by its model name below `PathPrefix` ("Units/"),
// once per type.
#include <any>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "map_scene/ElementLayer.h"
#include "map_scene/units/UnitView.h"
#include "map_scene/units/MasksHolder.h"
#include "map_scene/units/UnitsEffects.h"
#include "model/enums/UnitTypeEnum.h"
#include "platform/ObjectRef.h"
#include "platform_render/Material.h"

namespace Torvane::CommonsEntity::GameSettings {
class GameStateSettings;
}
namespace Torvane::CommonsEntity::MetaGame {
class UnitsLevelEntity;
}

namespace Torvane::Quarn::Game::MapRender::Units {

using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;

// The world-space indicator over a unit (its owner's index and the unit it follows); the HUD
// draws into it.
class UnitIndicatorView : public Platform::Component {
 public:
  int PlayerIndex = -1;
  void Bind(std::shared_ptr<Unit> unit) { unit_ = std::move(unit); }
  void Unbind() { unit_ = nullptr; }
  const std::shared_ptr<Unit>& BoundUnit() const { return unit_; }

 private:
  std::shared_ptr<Unit> unit_;
};

class UnitViewGroup {
 public:
  UnitViewGroup() = default;
  UnitViewGroup(UnitView* view, UnitIndicatorView* indicator) : unitView_(view), indicator_(indicator) {}
  void SetVisible(bool v);
  void SetVisibleIndicator(bool v);
  bool IsVisible() const { return isVisible; }
  UnitView* GetUnitView() const { return unitView_.Get(); }
  UnitIndicatorView* GetIndicator() const { return indicator_.Get(); }

  bool isVisible = false;
  bool isDisabledIndicator = false;

 private:
  Platform::ObjectRef<UnitView> unitView_;
  Platform::ObjectRef<UnitIndicatorView> indicator_;
};

class UnitsHolder {
 public:
  static constexpr const char* PathPrefix = "Units/";
  // The model template of a type; the first answer for a type serves every later request.
  // Throws "Prefab {0} not found! Unit type {1}".
  std::string GetUnitView(Platform::Engine& engine, UnitTypeEnum type, const CommonsEntity::GameSettings::GameStateSettings& settings,
                          const CommonsEntity::MetaGame::UnitsLevelEntity& levels);
  std::unordered_map<UnitTypeEnum, std::string> cachedPrefabs;
};

class UnitsRender final : public BaseElementRenderer<UnitViewGroup> {
 public:
  // Where a unit's badge stands in its holder: at the figure's left side on the screen (the map's
  // camera looks along -z, so the screen's left is +x), halfway up, a little towards the camera;
  // the badge reaches leftwards from there, so it never covers the figure.
  Vector3 commonUnitIndicatorShift{1.8f, 1.5f, 0.5f};
  Vector3 championIndicatorShift{2.1f, 1.8f, 0.5f};
  Vector3 boatIndicatorShift{2.2f, 0.8f, 0.5f};
  Vector3 unitIndicatorRotation{0, 0, 0};
  // The turn of every holder about the vertical axis: a model that has not turned yet faces the
  // camera's side of the map (the camera looks along +z).
  float holderYaw = 180;
  std::string unitIndicatorPrefab = "Units/Indicator";
  UnitsHolder unitsHolder;
  MasksHolder masksHolder;
  std::string damagePrefabs = "Units/DamageNumber";
  // Shows the damage numbers in place of `damagePrefabs` when set (before the layer binds).
  IDamageNumbers* damageNumbers = nullptr;
  UnitsEffects* unitsEffects = nullptr;
  std::vector<Platform::Render::Material> materials;
  std::vector<Platform::Render::Material> enemyMaterials;
  std::vector<Platform::Render::Material> selectedMaterials;
  std::vector<Platform::Render::Material> movedMaterials;
  Platform::Render::Material defaultMaterial;
  SceneRandom* Random = nullptr;

  // Player colours for every role, one set per player index (the map's colours).
  void UsePlayerColours(int players);

  void HandleEvent(UnitsEventType type, const std::shared_ptr<Unit>& unit);
  void InitPlayerUnit(CommonsEntity::CoreGame::Player& player, const std::shared_ptr<Unit>& unit);
  UnitView& PlaceUnit(CommonsEntity::CoreGame::Player& player, const std::shared_ptr<Unit>& unit);
  UnitIndicatorView* InitUnitIndicator(Platform::Transform& holder, CommonsEntity::CoreGame::Player& player,
                                       const std::shared_ptr<Unit>& unit);
  void SetUnitIndicatorPosition(UnitIndicatorView& indicator, const Unit& unit);
  Vector3 GetWorldPositionUnit(const Unit& unit) const;
  void SyncUnit(const std::shared_ptr<Unit>& unit);
  void ShowUnit(const std::shared_ptr<Unit>& unit);
  void HideEnemyUnit(const std::shared_ptr<Unit>& unit);
  void ChangeUnitType(const std::shared_ptr<Unit>& unit);
  void DestroyUnit(const std::shared_ptr<Unit>& unit);
  const Platform::Render::Material& GetUnitMaterial(const CommonsEntity::CoreGame::Player& player) const;
  const Platform::Render::Material& GetSelectedMaterial(const CommonsEntity::CoreGame::Player& player) const;
  const Platform::Render::Material& GetMovedMaterial(const CommonsEntity::CoreGame::Player& player) const;
  MaskTemplate& GetMask(const CommonsEntity::CoreGame::Player& player);
  // Throws "no indicator found for unitID {0}".
  Platform::SceneObject& GetIndicator(const Unit& unit);

  UnitViewGroup* GroupOf(const Common::Guid& id);

 protected:
  void OnBind() override;
  void OnUnbind() override;
  void InitPlayerElements(const CommonsEntity::CoreGame::PlayerId& id, CommonsEntity::CoreGame::Player& player) override;

 private:
  CommonsEntity::CoreGame::Player* OwnerOf(const Unit& unit) const;
  const CommonsEntity::MetaGame::UnitsLevelEntity& LocalLevels() const;
  // Makes the unit templates of the match's settings (once per settings object).
  void EnsureTemplates();
  std::vector<Platform::ObjectRef<UnitIndicatorView>> boundIndicators_;
  const void* templatesFor_ = nullptr;
};

}  // namespace Torvane::Quarn::Game::MapRender::Units
