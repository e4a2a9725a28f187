#pragma once
// The game mode chosen in the menus, as screens outside the menus read it: the loading screen
// and its transition pick their splash by it. The menus' state adapter (meta_adapters/Menu.h)
// is one, and the game installs the registry's as the current one; until something is
// installed a plain one of the process's own serves (Sandbox until it is set).
//
//   MenuGameMode::Current().GameModeHolder.Get()
#include <cstdint>

#include "data_keepers/Holder.h"
#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::Quarn::View {

// The game modes of the menus (not the match modes of the meta settings).
enum class GameModeEnum : std::int32_t {
  Sandbox = 0,
  Singleplayer = 1,
  PvP = 2,
  Tournament = 3,
  None = 4,
  Conquest = 5,
  Raid = 6,
  Journey = 7,
};
TORVANE_ENUM(GameModeEnum, "Torvane.Quarn.View.GameModeEnum", "Torvane.Client", {GameModeEnum::Sandbox, "Sandbox"},
             {GameModeEnum::Singleplayer, "Singleplayer"}, {GameModeEnum::PvP, "PvP"}, {GameModeEnum::Tournament, "Tournament"},
             {GameModeEnum::None, "None"}, {GameModeEnum::Conquest, "Conquest"}, {GameModeEnum::Raid, "Raid"},
             {GameModeEnum::Journey, "Journey"});

}  // namespace Torvane::Quarn::View

namespace Torvane::Core::View {

class MenuGameMode {
 public:
  MenuGameMode() = default;
  virtual ~MenuGameMode();
  MenuGameMode(const MenuGameMode&) = delete;
  MenuGameMode& operator=(const MenuGameMode&) = delete;

  Common::DataKeepers::Holder<Quarn::View::GameModeEnum> GameModeHolder{Quarn::View::GameModeEnum::Sandbox};

  // The installed state, else the process's own.
  static MenuGameMode& Current();
  // Not owned; null goes back to the process's own. A state that goes away uninstalls itself.
  static void SetCurrent(MenuGameMode* menu);
};

}  // namespace Torvane::Core::View
