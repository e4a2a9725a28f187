// The HUD's view templates: the stored files are what the generator makes, and each loads, has
// every link its view needs, binds to a running match and lives through frames.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "HudFixture.h"
#include "match_hud/HudTemplates.h"
#include "platform_render/FontMeasurer.h"
#include "platform_templates/LabelData.h"
#include "platform_templates/TemplateStore.h"
#include "platform_ui/CodePoints.h"

namespace MatchHudTests {
namespace {

using Torvane::Quarn::Game::Ui::HudTemplates;

TEST(HudTemplates, TheStoredFilesAreWhatTheGeneratorMakes) {
  for (const auto& [name, tree] : HudTemplates::All()) {
    SCOPED_TRACE(name);
    std::ifstream in("resources/" + name + ".json", std::ios::binary);
    ASSERT_TRUE(in) << "missing: run torvane-hud-templates resources";
    std::stringstream stored;
    stored << in.rdbuf();
    EXPECT_EQ(stored.str(), Torvane::Platform::Templates::TemplateStore::Write(tree))
        << "stale: run torvane-hud-templates resources";
  }
}

TEST(HudTemplates, EveryTemplateLinksItsViewAndBindsToARunningMatch) {
  HudProcess client;
  client.Start({.Seed = 9, .Turns = 3});
  for (const auto& [name, tree] : HudTemplates::All()) {
    SCOPED_TRACE(name);
    auto tmpl = client.store.Load(name);
    auto& view = client.pool.ObtainView(tmpl, &client.appRoot.GetTransform(), nullptr, false, true);
    std::vector<std::string> missing;
    view.MissingReferences(missing);
    EXPECT_TRUE(missing.empty()) << "empty link " << missing.front();
    client.pool.ReleaseView(view);
  }
  // The match screen itself, as the match shows it: bound with every widget, through frames.
  client.Frames(5);
  auto* hud = client.Hud();
  ASSERT_NE(hud, nullptr);
  EXPECT_TRUE(hud->IsBound());
  for (const auto* widget : std::initializer_list<const Common::Quarn::Bind::BindableMono<>*>{
           hud->phaseButtonView, hud->railsBar, hud->turnTimer, hud->economyParametersView, hud->switchPhaseView,
           hud->endingPhaseAnimationView, hud->chargesPerRound}) {
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->GetBindableState(), Common::Bind::BindableState::Bound);
  }
}

// A character the UI font lacks draws as the font's empty box (the turn limit's mark of the
// score table once did): every text a template holds must be drawable as it stands.
TEST(HudTemplates, EveryTextHasItsGlyphsInTheFont) {
  Torvane::Platform::Render::FontMeasurer font;
  using Torvane::Platform::Templates::TemplateObject;
  std::function<void(const TemplateObject&, const std::string&)> visit = [&](const TemplateObject& o, const std::string& path) {
    for (const auto& component : o.Components) {
      const auto* label = dynamic_cast<const Torvane::Platform::Templates::LabelData*>(component.get());
      if (label == nullptr) continue;
      for (std::size_t i = 0; i < label->Text.size();) {
        const char32_t cp = Torvane::Platform::UI::NextCodePoint(label->Text, i);
        EXPECT_TRUE(cp == U'\n' || font.HasGlyph(cp)) << path << ": U+" << std::hex << static_cast<std::uint32_t>(cp) << " in \""
                                                    << label->Text << "\"";
      }
    }
    for (const auto& child : o.Children) visit(child, path + "/" + child.Name);
  };
  for (const auto& [name, tree] : HudTemplates::All()) visit(tree, name);
}

}  // namespace
}  // namespace MatchHudTests
