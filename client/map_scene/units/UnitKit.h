#pragma once
// The units' models, made by this program: one rig (a pivot with body, head, weapon, shield and
// a banner in the owner's colour, a slot for the tribe's mask) in a variant per unit class, so a
// player tells an archer from a spearman, a rider from a footman and a ship from a boat. Parts
// are low-poly flat-shaded meshes of one colour each, drawn untextured (the colour is the
// material's tint), so a unit costs a few small draws.
//
// `Write` writes the part meshes into the window's mesh folder ("units/..."); `Register` makes
// an engine template for every unit model name of the settings ("Units/" + ModelName) and for
// the effects, projectiles, masks, the indicator and the damage number the unit layers make.
#include <filesystem>
#include <string>
#include <vector>

#include "model/enums/UnitTypeEnum.h"
#include "platform/Color.h"

namespace Torvane::Platform {
class Engine;
}
namespace Torvane::CommonsEntity::GameSettings {
class GameStateSettings;
}

namespace Torvane::Quarn::Game::MapRender::Units {

enum class UnitBody { Melee, Heavy, Ranged, Robe, Mounted, Ship, Boat, Siege, Cart };
enum class UnitWeapon { None, Sword, GreatSword, Spear, Axe, Hammer, Bow, Staff, Bomb, Dagger, Torch, Cannon, Ram, Arm };

// How one unit type looks.
struct UnitLook {
  UnitBody Body = UnitBody::Melee;
  UnitWeapon Weapon = UnitWeapon::Sword;
  bool Shield = false;
  bool Champion = false;  // cape and crown
  float Size = 1;
  // The mount's colour of riders (horse brown, goat white).
  Platform::Color Mount{0.5f, 0.32f, 0.2f, 1};
};

class UnitKit {
 public:
  // The look of a type (every type has one).
  static UnitLook LookOf(CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum type);
  // Writes every part mesh below `meshFolder`; answers how many. A file is rewritten only when
  // its text changed.
  static int Write(const std::filesystem::path& meshFolder);
  static std::vector<std::string> AllMeshes();
  // Templates for every unit model of the settings and for the unit layers' effects.
  static void Register(Platform::Engine& engine, const CommonsEntity::GameSettings::GameStateSettings& settings);
  // The template names Register makes for the unit models.
  static std::vector<std::string> ModelTemplates(const CommonsEntity::GameSettings::GameStateSettings& settings);
};

}  // namespace Torvane::Quarn::Game::MapRender::Units
