#include "PopupFixture.h"

#include <cstdlib>

#include <unistd.h>

#include "app/Log.h"
#include "StoredFrames.h"
#include "app/StringHelper.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "game_icons/IconsHolder.h"
#include "model/settings/SettingsLoader.h"
#include "model/settings/TorvaneGameSettings.h"
#include "platform/Resources.h"
#include "platform_render/Pixels.h"
#include "platform_ui/Button.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "ui_toolkit/view/ViewProvider.h"

namespace MatchPopupsTests {

namespace {
std::filesystem::path Scratch() {
  auto dir = std::filesystem::temp_directory_path() / ("torvane-popups-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}
Platform::EngineOptions Options() {
  Platform::EngineOptions o;
  o.DataFolder = Scratch() / "data";
  o.FixedDeltaTime = 0.1f;
  return o;
}
Platform::Render::WindowOptions Look() {
  Platform::Render::WindowOptions w;
  w.Title = "match popups test";
  w.Width = 1280;
  w.Height = 720;
  w.Resizable = false;
  w.Driver = Platform::Render::DriverKind::Software;
  // The game's own texture folder: the icons under icons/, rich text's inline pictures at its root.
  w.TextureFolder = std::filesystem::path(TORVANE_BUILT_RESOURCES_DIR) / "textures";
  w.MeshFolder = Scratch() / "meshes";
  return w;
}
// The popups' templates; a stand-in for every other view (the tech tree's keeps its technology).
class BenchViewProvider final : public Common::Quarn::View::IViewProvider<ViewType> {
 public:
  BenchViewProvider(Common::Quarn::Api::Pools::ViewPoolApi& pool, Platform::Templates::TemplateStore& store, PopupBench& bench)
      : inner_(pool, store), bench_(bench) {}
  void Prepare() override {}
  void Clear() override { inner_.Clear(); }
  Common::Quarn::Bind::BindableMono<>& GetView(ViewType id, Platform::Transform* parent,
                                               const Torvane::Core::View::ViewModel& model) override {
    const std::string path = inner_.ResolvePath(id);
    // The tech tree is the HUD's view: its stand-in records what it was opened on.
    if (id != ViewType::Popup_TechTreeView && path.rfind("Templates/UI/Popup/", 0) == 0 &&
        std::filesystem::exists("resources/" + path + ".json")) {
      return inner_.GetView(id, parent, model);
    }
    auto& view = Platform::Engine::Current()->NewObject("StandIn", parent).AddComponent<StandInView>();
    view.BindRaw(model);
    if (id == ViewType::Popup_TechTreeView) {
      const auto* technology = model.ValueOf<Torvane::CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum>();
      if (technology != nullptr) bench_.techTree.push_back(*technology);
    }
    return view;
  }
  void ReleaseView(Common::Quarn::Bind::BindableMono<>& view) override {
    if (dynamic_cast<StandInView*>(&view) != nullptr) {
      view.Unbind();
      view.Host().Destroy(view.Object());
    } else {
      inner_.ReleaseView(view);
    }
  }

 private:
  Common::Quarn::View::ViewProvider<ViewType> inner_;
  PopupBench& bench_;
};

}  // namespace

PopupBench::PopupBench() : engine(Options()), window(engine, Look()) {
  Torvane::Core::Log::InitLogger(&log);
  Platform::Resources::SetRoot("resources");
  pool.SetRoot(&engine.NewObject("AppManager").GetTransform());
  adapter.SetViewProvider(std::make_shared<BenchViewProvider>(pool, store, *this));
  adapter.Bind(&views.GetViewManager());
  views.Playing = &play.Playing;
  views.DefaultModels = [this](ViewType) { return Torvane::Core::View::ViewModel::Value(&play); };
  Common::Quarn::Utils::ViewsUtils::SetLocale(&texts.Api());
  static const auto shipped =
      Torvane::CommonsEntity::GameSettings::SettingsLoader::LoadFromFolder("resources/ConfigFiles")->GetDefaultGameSettings();
  b.State().GameSettings = Torvane::Utils::Serializable::BinarySerialization::GetCopy(shipped);
  me = b.AddPlayer(MatchClientTests::LocalPlayer());
  rival = b.AddPlayer(MatchClientTests::RivalPlayer(), Torvane::CommonsEntity::CoreGame::TypePlayerEnum::Bot);
  for (auto* p : {me.get(), rival.get()}) {
    for (int x = 0; x < 10; ++x) {
      for (int y = 0; y < 10; ++y) p->VisibleTerritory.Add({x, y});
    }
  }
  capital = b.AddCity(*me, {3, 3});
  icons = Torvane::Quarn::Game::Ui::IconsHolder::FromAtlas();
  context_ = std::make_unique<Torvane::Quarn::View::Popups::PopupContext::Scope>(&play, icons.get());
  play.ActionBlockReasonEvent.AddListener([this](const ActionUserBlockReason& r) {
    if (r != ActionUserBlockReason::DeselectAll) refusals.push_back(r);
  });
}

PopupBench::~PopupBench() {
  views.GetViewManager().HideAll();
  if (play.Playing.Get()) play.QuitGame();
  adapter.Unbind();
  context_.reset();
  Common::Quarn::Utils::ViewsUtils::SetLocale(nullptr);
  engine.Shutdown();
  Platform::Resources::SetRoot({});
  Torvane::Core::Log::ResetLogger(&log);
}

MatchServices PopupBench::Wiring() {
  MatchServices s = services.Wiring();
  s.Views = &views;
  s.Locale = &texts;
  s.Scenario = &scenario;
  return s;
}

void PopupBench::Start() {
  play.StartGame(MatchClientTests::LocalPlayer(), b.StatePtr(), transport);
  play.State.Set(CorePlayState::PlaningPhase);
}

void PopupBench::Frames(int n) {
  for (int i = 0; i < n; ++i) {
    window.Frame();
    services.Frames.NextFrame();
    services.Scheduler.Advance(0.1f);
  }
}

void PopupBench::Show(ViewType type, Torvane::Core::View::ViewModel model) {
  views.Show(type, std::move(model), Torvane::Core::View::ViewLayer::Popups, true);
  Frames(2);
}

void PopupBench::Press(const Platform::UI::Button* button) {
  ASSERT_NE(button, nullptr);
  const auto corners = button->Object().GetComponent<Platform::UI::RectTransform>()->WorldCorners();
  const Platform::Vector2 at = (corners[0].XY() + corners[2].XY()) * 0.5f;
  window.PostPointerMove(at);
  window.PostButton(0, true, at);
  Frames(1);
  window.PostButton(0, false, at);
  Frames(1);
}

std::vector<Torvane::CommonsEntity::Intents::IntentEnum> PopupBench::SentKinds() const {
  std::vector<Torvane::CommonsEntity::Intents::IntentEnum> kinds;
  for (const auto& i : transport->Sent) kinds.push_back(i->GetType());
  return kinds;
}

std::string PopupBench::Text(const std::string& key) const {
  return texts.Get(static_cast<std::uint32_t>(Torvane::Core::StringHelper::Hash(key)));
}

void PopupBench::ExpectMatchesStored(const std::string& name) {
  Torvane::Platform::Render::Testing::ExpectFrameMatchesStored(window.Capture(), name, "client/match_popups/tests/data");
}

}  // namespace MatchPopupsTests
