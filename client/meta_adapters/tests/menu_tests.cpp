// The menu state: what marks it dirty, the intro and the main menu it shows, its flags through
// the persistence service, and the game mode the loading screens read from it once installed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/TaskApi.h"
#include "meta_adapters/Menu.h"
#include "persistence/adapters/TorvaneBinarySerializer.h"
#include "PersistenceTestSupport.h"

namespace Torvane::Core::Adapters {
namespace {

using Quarn::View::GameModeEnum;

// Writes down each Show with its layer, history flag and model.
struct ShowLog final : View::IViews {
  // Model keeps only the address of the menu, for an identity check; it is compared and never
  // dereferenced.
  struct Entry {
    View::ViewType Type;
    View::ViewLayer Layer;
    bool History;
    const void* Model;
  };
  std::vector<Entry> Shown;
  void Show(View::ViewType type, View::ViewModel model, View::ViewLayer layer, bool addToHistory) override {
    // The view model carries a Menu*, so ValueOf gives a pointer to that pointer, and one
    // dereference yields the menu's own address. When it gives null, null is logged and the
    // comparison with &menu fails.
    const auto* menu = model.ValueOf<Menu*>();
    Shown.push_back({type, layer, addToHistory, menu != nullptr ? static_cast<const void*>(*menu) : nullptr});
  }
  // The remaining overrides do nothing, so the size of Shown counts Show calls alone.
  void ShowInfoPopup(const std::string&, const std::string&, const std::string&, Action, const std::string&, Action, Action,
                     bool) override {}
  void Hide(View::ViewType, View::ViewModel) override {}
  void HidePopup() override {}
  void RemoveNotMainLayerViews() override {}
  void ShowLoadingWithTransition(Action) override {}
  void HideLoading() override {}
  void ClearHistory() override {}
  void SwitchMain(View::ViewType, View::ViewModel, View::ViewLayer) override {}
  void OnBack() override {}
};

TEST(MenuDirty, OnlyTheNotificationFlagsMarkTheState) {
  struct Case {
    const char* name;
    std::function<void(Menu&)> change;
    bool dirty;
  };
  const std::vector<Case> cases = {
      {"community flag", [](Menu& m) { m.IsCommunityNotificationShow.Set(false); }, true},
      {"hall of fame flag", [](Menu& m) { m.IsHallOfFameNotificationShow.Set(true); }, true},
      {"tab", [](Menu& m) { m.SwitchTab(MenuScreen::Deck); }, false},
      {"game mode", [](Menu& m) { m.GameModeHolder.Set(GameModeEnum::Raid); }, false},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh menu, since a Dirty left true by a flag case would spoil the tab and
    // game mode cases after it.
    Menu menu;
    menu.Start();
    c.change(menu);
    EXPECT_EQ(menu.Dirty, c.dirty) << c.name;
  }
  // This menu is never started: the Lobby default and the tab switch are expected to hold without
  // Start.
  Menu menu;
  EXPECT_EQ(menu.CurrentMenuScreen.Get(), MenuScreen::Lobby);
  menu.SwitchTab(MenuScreen::Shop);
  EXPECT_EQ(menu.CurrentMenuScreen.Get(), MenuScreen::Shop);
}

TEST(MenuViews, TheIntroStaysOutOfTheHistoryAndTheMainMenuGoesIn) {
  ShowLog views;
  Menu menu;
  // Must be set before StartIntro and ShowStartView, whose Show calls are expected to arrive here.
  menu.views = &views;
  menu.StartIntro();
  menu.ShowStartView();
  // An ASSERT, because the checks below index entries 0 and 1.
  ASSERT_EQ(views.Shown.size(), 2u);
  EXPECT_EQ(views.Shown[0].Type, View::ViewType::Menu_IntroScreen);
  EXPECT_FALSE(views.Shown[0].History);
  EXPECT_EQ(views.Shown[1].Type, View::ViewType::Menu_MainMenuScreen);
  EXPECT_TRUE(views.Shown[1].History);
  for (const auto& shown : views.Shown) {
    EXPECT_EQ(shown.Layer, View::ViewLayer::Main);
    EXPECT_EQ(shown.Model, &menu);
  }
}

// The loading screens read the installed state; one that goes away leaves the process's own.
TEST(MenuGameMode, TheInstalledMenuGivesTheModeUntilItGoes) {
  // Clears any menu installed earlier in the process, so the Sandbox check next reads the
  // process's own state.
  View::MenuGameMode::SetCurrent(nullptr);
  ASSERT_EQ(View::MenuGameMode::Current().GameModeHolder.Get(), GameModeEnum::Sandbox);
  {
    // The inner scope destroys the menu while it is still installed. No SetCurrent(nullptr)
    // follows, so the last check passes only if destruction uninstalls it. Journey was set on this
    // menu alone, hence Sandbox afterwards.
    Menu menu;
    View::MenuGameMode::SetCurrent(&menu);
    menu.GameModeHolder.Set(GameModeEnum::Journey);
    EXPECT_EQ(View::MenuGameMode::Current().GameModeHolder.Get(), GameModeEnum::Journey);
  }
  EXPECT_EQ(View::MenuGameMode::Current().GameModeHolder.Get(), GameModeEnum::Sandbox);
}

using MenuFiles = Persistence::Testing::TempFolderTest;

TEST_F(MenuFiles, TheFlagsReadBackAndTheTabAndModeStartAfresh) {
  Persistence::Testing::ManualExecutor executor;
  TaskApi tasks;
  // Builds a service over one menu and loads it at once. The options take plain addresses, so the
  // menu, executor and tasks are declared before the service and outlive it.
  auto service = [&](Menu& menu) {
    Serialize::TorvaneBinarySerializer::Options o;
    o.Adapters = {&menu};
    o.Executor = &executor;
    o.Tasks = &tasks;
    o.DataFolder = folder;
    auto s = std::make_unique<Serialize::TorvaneBinarySerializer>(std::move(o));
    s->Initialize();
    s->Load();
    return s;
  };
  {
    Menu menu;
    menu.Start();
    menu.IsCommunityNotificationShow.Set(false);
    menu.IsHallOfFameNotificationShow.Set(true);
    menu.SwitchTab(MenuScreen::Journey);
    menu.GameModeHolder.Set(GameModeEnum::PvP);
    auto s = service(menu);
    s->Save(false);
    // Runs the work the save left with the executor while the menu and service are still alive.
    executor.RunAll();
  }
  ASSERT_NE(Contents("Menu"), "<missing>");
  Menu read;
  // Start is not called on this menu, so its flags come from the Load inside service.
  auto s = service(read);
  EXPECT_FALSE(read.IsCommunityNotificationShow.Get());
  EXPECT_TRUE(read.IsHallOfFameNotificationShow.Get());
  // Journey and PvP were set before the save, yet the defaults come back: tab and mode are not
  // restored.
  EXPECT_EQ(read.CurrentMenuScreen.Get(), MenuScreen::Lobby);
  EXPECT_EQ(read.GameModeHolder.Get(), GameModeEnum::Sandbox);
}

}  // namespace
}  // namespace Torvane::Core::Adapters
