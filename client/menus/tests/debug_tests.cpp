// The developers' cheat panel: the names each parameter offers, and through the window against
// the real meta server process a developer's cheats carried out (the log label and the server's
// profile agree) while an ordinary account's are refused.
#include <gtest/gtest.h>

#include <algorithm>

#include "MenuFixture.h"
#include "MetaServerHarness.h"
#include "menus/AutoCheatsView.h"
#include "menus/NetworkInteractionView.h"
#include "meta_adapters/NetworkInteraction.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_wire/AccountRecords.h"
#include "model/settings/SettingsLoader.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"

namespace MenusTests {
namespace {

using Torvane::Core::View::ViewLayer;
using Torvane::Core::View::ViewType;
using Torvane::Quarn::View::Debug::AutoCheatsView;
using Torvane::Quarn::View::Debug::CheatParameterType;
using Torvane::Quarn::View::Debug::CheatTypeEnum;
namespace W = Torvane::Api::Wire;
namespace fs = std::filesystem;

// Matches the whole name, case included, so a near spelling counts as absent. That is why the
// checks for a missing name stand beside checks that a known name is found in the same list.
bool Has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(CheatPanel, EachParameterOffersItsEnumerationsNamesWithoutTheNoneMembers) {
  // No settings are passed here: tribes and technologies are offered without them, unlike the
  // units further down.
  const auto tribes = AutoCheatsView::OptionsOf(CheatParameterType::Tribe, nullptr);
  const auto technologies = AutoCheatsView::OptionsOf(CheatParameterType::Technology, nullptr);
  EXPECT_FALSE(Has(tribes, "Non"));
  EXPECT_TRUE(Has(tribes, "Europeans"));
  EXPECT_FALSE(Has(technologies, "None"));
  EXPECT_EQ(technologies.front(), "Default");
  // Units: only the champions and reinforcements of the settings, in member order; no settings,
  // no units.
  EXPECT_TRUE(AutoCheatsView::OptionsOf(CheatParameterType::UnitType, nullptr).empty());
  // The path is relative, so the test has to run from the folder that holds resources. The result
  // stays in a local because the calls below take a raw pointer to its unit settings.
  auto game = Torvane::CommonsEntity::GameSettings::SettingsLoader::LoadFromFolder("resources/ConfigFiles");
  const auto units = AutoCheatsView::OptionsOf(CheatParameterType::UnitType, game->UnitSettings.get());
  ASSERT_FALSE(units.empty());
  EXPECT_TRUE(Has(units, "Cesar"));
  EXPECT_FALSE(Has(units, "Warrior"));  // a unit of the matches, not of the meta game
  EXPECT_FALSE(Has(units, "None"));
  // The settings are given this time, so the empty list comes from the parameter type and not from
  // a lack of units.
  EXPECT_TRUE(AutoCheatsView::OptionsOf(CheatParameterType::None, game->UnitSettings.get()).empty());
}

// Holds the api by address only, so the client that owns it must be declared before the bench and
// go after it.
struct CheatBench {
  MenuBench m;
  Torvane::Core::Adapters::PresetsHolder presets;
  explicit CheatBench(Torvane::Api::MetaServerApi& api) {
    auto game = Torvane::CommonsEntity::GameSettings::SettingsLoader::LoadFromFolder("resources/ConfigFiles");
    presets.UnitsGameSettings.Set(game->UnitSettings);
    m.services.Presets = &presets;
    m.services.MetaServer = &api;
  }
  // Failure is thrown because gtest's ASSERT macros return without a value and cannot be used in a
  // method that returns a reference.
  AutoCheatsView& Open() {
    m.ShowMainMenu();
    m.views.Show(ViewType::Menu_AutoCheatsScreen, nullptr, ViewLayer::Main, true);
    m.Frames(2);
    auto* screen = m.Shown<AutoCheatsView>();
    if (screen == nullptr) throw std::runtime_error("the cheat panel did not open");
    return *screen;
  }
  // Finds the row by its cheat instead of a fixed index, so the checks do not depend on the list's
  // order. Throwing for an absent cheat keeps RowObject from indexing past the end.
  static std::size_t RowOf(const AutoCheatsView& s, CheatTypeEnum cheat) {
    for (std::size_t i = 0; i < s.Rows().size(); ++i)
      if (s.Rows()[i].Cheat == cheat) return i;
    throw std::runtime_error("no such row");
  }
  static Torvane::Platform::SceneObject& RowObject(const AutoCheatsView& s, CheatTypeEnum cheat) {
    return *s.Rows()[RowOf(s, cheat)].Object.Get();
  }
  // The path starts at the cheat's own row, so "Combo/Next" is the arrow of that row alone, though
  // other rows may have a child of the same name. A path that finds nothing gives null.
  template <class C>
  static C* Part(const AutoCheatsView& s, CheatTypeEnum cheat, std::string_view path) {
    auto* t = RowObject(s, cheat).GetTransform().Find(path);
    return t != nullptr ? t->Object().GetComponent<C>() : nullptr;
  }
  // False covers both a control that is switched off and one the row does not have.
  static bool Active(const AutoCheatsView& s, CheatTypeEnum cheat, std::string_view path) {
    auto* t = RowObject(s, cheat).GetTransform().Find(path);
    return t != nullptr && t->Object().ActiveSelf();
  }
};

TEST(CheatPanel, ADevelopersCheatsRunOnTheRealServerAndAnOrdinaryAccountsAreRefused) {
  const fs::path dir = Torvane::MetaTests::TempFolder("cheat-panel");
  {
    Torvane::MetaTests::ServerProcess process(dir / "data", {});
    Torvane::MetaTests::TestClient client(process.Url());
    ASSERT_TRUE(client.SignIn());
    // The right is granted by user id, so the sign-in has to come first.
    ASSERT_EQ(process.RunCommand({"--grant-developer", client.host.userId.ToString()}), 0);
    // Each call asks the server again, so the checks compare its own record and not what the panel
    // claims.
    auto sync = [&] {
      return client.Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", std::make_shared<W::GetPlayerMetaDataRequest>()).reply->MetaData;
    };
    CheatBench b(client.api);
    auto& s = b.Open();
    // A row per cheat, named after it, in the list's order; a parameter's control by its type.
    ASSERT_EQ(s.Rows().size(), 8u);
    EXPECT_EQ(s.Rows().front().Cheat, CheatTypeEnum::AddMetaChampion);
    EXPECT_EQ(s.Rows().back().Cheat, CheatTypeEnum::AddAllMetaTechnology);
    EXPECT_EQ(b.RowObject(s, CheatTypeEnum::AddMetaTribe).Name(), "AddMetaTribe");
    EXPECT_EQ(b.Part<Torvane::Platform::UI::Label>(s, CheatTypeEnum::AddMetaTribe, "Header")->Text(), "AddMetaTribe");
    EXPECT_EQ(b.Part<Torvane::Platform::UI::Label>(s, CheatTypeEnum::AddMetaTribe, "HeaderParameter")->Text(), "Type tribe");
    EXPECT_TRUE(b.Active(s, CheatTypeEnum::AddMetaTribe, "Combo"));
    EXPECT_FALSE(b.Active(s, CheatTypeEnum::AddAllMetaTechnology, "Combo"));
    EXPECT_FALSE(b.Active(s, CheatTypeEnum::AddAllMetaTechnology, "HeaderParameter"));
    EXPECT_FALSE(b.Active(s, CheatTypeEnum::AddAllMetaTechnology, "Input"));

    // The tribe chosen with the arrows, run: the server adds it and says so.
    const auto tribes = AutoCheatsView::OptionsOf(CheatParameterType::Tribe, nullptr);
    // Taken before the cheat runs, as the base for the size check after it.
    const auto owned = sync()->Tribes;
    std::size_t pick = 0;
    // Stops at the first tribe the account lacks, since adding an owned one would not enlarge the
    // collection. If only the first option is owned, pick ends at 1 and Next is pressed once. If
    // all are owned, pick equals the size and the assertion below stops the test before any press.
    while (pick < tribes.size() &&
           std::find_if(owned.begin(), owned.end(), [&](auto t) { return Common::IO::Serialize::EnumName(t) == tribes[pick]; }) != owned.end()) {
      ++pick;
    }
    ASSERT_LT(pick, tribes.size()) << "the new account owns every tribe";
    for (std::size_t i = 0; i < pick; ++i) b.m.Press(b.Part<Torvane::Platform::UI::Button>(s, CheatTypeEnum::AddMetaTribe, "Combo/Next"));
    // Confirms that the combo started at the first option and moved one option per press.
    EXPECT_EQ(b.Part<Torvane::Platform::UI::Label>(s, CheatTypeEnum::AddMetaTribe, "Combo/Caption")->Text(), tribes[pick]);
    b.m.Press(b.Part<Torvane::Platform::UI::Button>(s, CheatTypeEnum::AddMetaTribe, "Run"));
    EXPECT_EQ(s.LogLabel->Text(), "Run cheat AddMetaTribe\n");
    // Waits for any result, not for True, so a refused cheat fails in the text comparison below
    // with both texts shown.
    ASSERT_TRUE(client.threads.PumpUntil([&] { return s.LogLabel->Text().find("Result") != std::string::npos; }));
    EXPECT_EQ(s.LogLabel->Text(), "Run cheat AddMetaTribe\nResult cheat True");
    const auto tribesNow = sync()->Tribes;
    EXPECT_EQ(tribesNow.size(), owned.size() + 1);

    // Every technology, with no parameter; run again, the label shows only the new run's lines
    // (there is nothing left to add).
    for (const char* result : {"True", "False"}) {
      b.m.Press(b.Part<Torvane::Platform::UI::Button>(s, CheatTypeEnum::AddAllMetaTechnology, "Run"));
      // On the second pass this also proves that the label was cleared: a leftover result line
      // would break the equality and end the wait below at once.
      EXPECT_EQ(s.LogLabel->Text(), "Run cheat AddAllMetaTechnology\n");
      ASSERT_TRUE(client.threads.PumpUntil([&] { return s.LogLabel->Text().find("Result") != std::string::npos; }));
      EXPECT_EQ(s.LogLabel->Text(), std::string("Run cheat AddAllMetaTechnology\nResult cheat ") + result);
      b.m.Frames(2);
    }
    EXPECT_GT(sync()->Technologies.size(), 20u);
    // The panel is compared in the state the steps above left, with the chosen tribe and the
    // second run's log, so reordering them changes what is compared.
    b.m.Frames(10);
    b.m.ExpectMatchesStored("cheat-panel");
  }
  {
    // An ordinary account: the server refuses every cheat, and nothing is written as a result.
    Torvane::MetaTests::ServerProcess process(dir / "plain", {});
    // This account gets no grant, and its server has a data folder apart from the first one's.
    Torvane::MetaTests::TestClient client(process.Url());
    ASSERT_TRUE(client.SignIn());
    const auto before = client.Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", std::make_shared<W::GetPlayerMetaDataRequest>()).reply->MetaData;
    CheatBench b(client.api);
    auto& s = b.Open();
    // The same cheat gave True for the developer's account above, so the account's rights make the
    // difference here.
    b.m.Press(b.Part<Torvane::Platform::UI::Button>(s, CheatTypeEnum::AddAllMetaTechnology, "Run"));
    // The waiting view reports the server's refusal (with its retry).
    auto refusal = [&]() -> std::optional<Torvane::Api::ServerError> {
      // Looked up on every poll, because the view may appear only after the press. No view, no
      // model and no error yet all read as no refusal, which keeps the wait going.
      auto* waiting = b.m.Shown<Torvane::Quarn::View::Menus::NetworkInteractionView>();
      return waiting != nullptr && waiting->Model() != nullptr ? waiting->Model()->ServerError : std::nullopt;
    };
    ASSERT_TRUE(client.threads.PumpUntil([&] { return refusal().has_value(); }));
    EXPECT_EQ(refusal()->Status, W::ErrorApiCodeEnum::MisbehaveError);
    // The run line alone remains: a refusal adds no result line, not even False.
    EXPECT_EQ(s.LogLabel->Text(), "Run cheat AddAllMetaTechnology\n");
    const auto after = client.Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", std::make_shared<W::GetPlayerMetaDataRequest>()).reply->MetaData;
    EXPECT_EQ(after->Technologies.size(), before->Technologies.size());
  }
  // Comes after both blocks, so the server objects are destroyed before their data folders are
  // removed.
  fs::remove_all(dir);
}

}  // namespace
}  // namespace MenusTests
