#pragma once
// The main menu's state: the current tab, the game mode chosen for the next match (the base,
// which the loading screens read), and two notification flags, the stored part. It also shows
// the intro and the main menu. Main thread only.
#include <cstdint>

#include "app/GameAdapter.h"
#include "data_keepers/BoolHolder.h"
#include "data_keepers/Holder.h"
#include "ui_toolkit/IViews.h"
#include "ui_toolkit/view/MenuGameMode.h"

namespace Torvane::Core::Adapters {

enum class MenuScreen : std::int32_t { Non = 0, Shop = 1, Deck = 2, Lobby = 3, Journey = 4, Land = 5 };

class Menu final : public GameAdapter, public View::MenuGameMode {
 public:
  Common::DataKeepers::Holder<MenuScreen> CurrentMenuScreen{MenuScreen::Lobby};
  Common::DataKeepers::BoolHolder IsCommunityNotificationShow{true};
  Common::DataKeepers::BoolHolder IsHallOfFameNotificationShow{false};
  // The navigation facade; null: the registry's.
  View::IViews* views = nullptr;

  bool IsPersistent() const override { return true; }
  // The two flags, through the menu file's layout.
  void Write(Persistence::BinaryDataWriter& writer, Persistence::BinarySerializer& serializer) override;
  void Read(Persistence::BinaryDataReader& reader, Persistence::BinarySerializer& serializer) override;
  // Marks the state dirty on a change of either flag; the tab and the mode are not kept at once.
  void Start() override;

  void SwitchTab(MenuScreen menuScreen) { CurrentMenuScreen.Set(menuScreen); }
  // The intro on the main layer, with this state as model, not in the history.
  void StartIntro();
  // The main menu on the main layer, with this state as model, in the history.
  void ShowStartView();

 private:
  View::IViews* Navigation();
};

}  // namespace Torvane::Core::Adapters

#include "app/AdaptersManager.h"
namespace Torvane::Core::Adapters {
TORVANE_ADAPTER(Menu, 5);
}  // namespace Torvane::Core::Adapters
