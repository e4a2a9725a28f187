#pragma once
// The menus' shared state that screens outside the menus read: the game mode chosen in the
// menus (Sandbox until a menu chooses another). The menus set it before a match starts; the
// loading screen picks its splash by it.
//
//   Menu::Current().GameModeHolder.Set(GameModeEnum::Raid);
#include <cstdint>

#include "app/GameAdapter.h"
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

namespace Torvane::Core::Adapters {

class Menu final : public GameAdapter {
 public:
  Common::DataKeepers::Holder<Quarn::View::GameModeEnum> GameModeHolder{Quarn::View::GameModeEnum::Sandbox};

  // The process's menu state: the one set, else one of the process's own.
  static Menu& Current();
  // Not owned; null goes back to the process's own.
  static void SetCurrent(Menu* menu);
};

}  // namespace Torvane::Core::Adapters
