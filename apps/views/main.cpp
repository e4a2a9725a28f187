// The view browser: lists the view templates of the UI folder, opens one in a window with its
// sample model (through the navigation facade and the view manager, as the game opens it), and
// writes a contact sheet of every template for review. The views are drawn as a player sees
// them: with the English text table and the icon atlas and models the build writes.
//
//   torvane-views --list
//   torvane-views --open NAME [--frames N] [--screenshot FILE] [--width N] [--height N]
//   torvane-views --sheet FILE [--width N] [--height N] [--columns N]
//     NAME is a view type (Popup_InfoPopupView) or a template path (Templates/UI/Samples/TextList).
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramArgs.h"
#include "ProgramResources.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Resources.h"
#include "platform_render/Pixels.h"
#include "platform_render/Window.h"
#include "platform_templates/Template.h"
#include "platform_templates/TemplateStore.h"
#include "platform_ui/Canvas.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/l10n/LangTableSource.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/resources/ResourceApi.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "ui_toolkit/view/ViewManagerAdapter.h"
#include "ui_toolkit/view/ViewPoolApi.h"
#include "ui_toolkit/view/ViewProvider.h"
#include "ui_toolkit/view/ViewTypeExtension.h"
#include "ui_toolkit/view/Views.h"

namespace {

namespace fs = std::filesystem;
using namespace Torvane;
using Core::View::ViewLayer;
using Core::View::ViewType;

constexpr const char* UsageText =
    "usage: torvane-views --list\n"
    "       torvane-views --open NAME [--frames N] [--screenshot FILE] [--width N] [--height N]\n"
    "       torvane-views --sheet FILE [--width N] [--height N] [--columns N]\n"
    "  --list             the view templates below resources/Templates/UI, with their view types\n"
    "  --open NAME        a window showing one view with its sample model; NAME is a view type\n"
    "                     (Popup_InfoPopupView) or a template path (Templates/UI/Samples/TextList)\n"
    "  --frames N         close after N frames (default: until the window is closed or Escape)\n"
    "  --screenshot FILE  write the last frame to FILE (PNG)\n"
    "  --sheet FILE       draw every template with its sample model and write them side by side,\n"
    "                     each captioned with its path, to FILE (PNG)\n"
    "  --width, --height  the window or sheet cell size (default 400 x 300)\n"
    "  --columns N        sheet columns (default 3)\n";

[[noreturn]] void Usage(const std::string& problem) { Torvane::Apps::UsageExit("torvane-views", UsageText, problem); }

int Number(int argc, char** argv, int& i, int min) {
  return Torvane::Apps::NumberArgument("torvane-views", UsageText, argc, argv, i, min);
}

// Every template below Templates/UI, as resource paths without ".json", sorted.
std::vector<std::string> FindTemplates() {
  std::vector<std::string> out;
  const fs::path root = Platform::Resources::Root();
  const fs::path folder = root / "Templates" / "UI";
  if (!fs::is_directory(folder)) return out;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    out.push_back(fs::relative(entry.path(), root).replace_extension().generic_string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The view type whose template path is `path` (None when it belongs to no type).
ViewType TypeOf(const std::string& path) {
  const std::string prefix(Common::Quarn::View::UiTemplateFolder);
  if (path.rfind(prefix, 0) != 0) return ViewType::None;
  std::string name = path.substr(prefix.size());
  std::replace(name.begin(), name.end(), '/', '_');
  return Core::View::ViewTypeFromName(name).value_or(ViewType::None);
}

// The layer a browsed view opens on: what its group implies, else its default layer.
ViewLayer LayerOf(ViewType type) {
  const std::string name = Core::View::ViewTypeName(type);
  if (name.rfind("Popup_", 0) == 0) return ViewLayer::Popups;
  if (name.rfind("Toast_", 0) == 0) return ViewLayer::Toast;
  if (name.rfind("Tutor_", 0) == 0) return ViewLayer::Tutorial;
  return Core::View::ViewTypeExtension::ResolveLayer(type);
}

// The engine, the window and the view machinery of the game.
struct Browser {
  Platform::Engine engine;
  Platform::Render::Window window;
  Platform::SceneObject& root;
  Platform::Templates::TemplateStore store;
  Common::Quarn::Api::Pools::ViewPoolApi pool{engine};
  Core::View::Views views;
  Common::Quarn::View::QuarnViewManagerAdapter<ViewType, ViewLayer> adapter{engine, pool, store, 6};
  Platform::UI::Label* caption = nullptr;
  Platform::Transform* stage = nullptr;  // a canvas for templates that bring none (list items)

  Browser(Platform::EngineOptions options, Platform::Render::WindowOptions look)
      : engine(options), window(engine, look), root(engine.NewObject("AppManager")) {
    pool.SetRoot(&root.GetTransform());
    adapter.SetViewProvider(std::make_shared<Common::Quarn::View::ViewProvider<ViewType>>(pool, store));
    adapter.Bind(&views.GetViewManager());
    auto& canvas = engine.CreateObject<Platform::UI::Canvas>("stage");
    canvas.SortingOrder = 1000;
    stage = &canvas.GetTransform();
  }
  ~Browser() { adapter.Unbind(); }

  // A caption over everything (for the sheet).
  void AddCaption() {
    auto& canvas = engine.CreateObject<Platform::UI::Canvas>("caption");
    canvas.SortingOrder = 9000;
    auto& rect = engine.NewObject("text", &canvas.GetTransform()).AddComponent<Platform::UI::RectTransform>();
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({-8, 22});
    rect.SetAnchoredPosition({0, -2});
    caption = &rect.Object().AddComponent<Platform::UI::Label>();
    caption->FontSize = 13;
    caption->Format.Alignment = Platform::UI::TextAnchor::UpperLeft;
    caption->SetColor({1, 0.85f, 0.4f, 1});
  }

  // Shows the template at `path` with its sample model; answers the view that shows it.
  Common::Quarn::Bind::BindableMono<>& Show(const std::string& path) {
    const auto tmpl = store.Load(path);
    const ViewType type = TypeOf(path);
    // A first copy tells the sample model; it goes back to the pool for the real show.
    auto& probe = pool.ObtainView(tmpl, type == ViewType::None ? stage : adapter.LayersHolder(), nullptr, false, false);
    const auto sample = probe.SampleModel();
    if (type == ViewType::None) {
      // An item whose model needs a running match (no sample of its own) is drawn as its
      // template stands, unbound.
      if (sample) probe.BindRaw(sample);
      probe.Object().SetActive(true);
      return probe;
    }
    pool.ReleaseView(probe);
    views.Show(type, sample, LayerOf(type), false);
    if (auto* shown = adapter.ViewOf(views.GetViewManager().Find(type))) return *shown;
    // A view that closes itself at once (the request overlay with no request in flight) is
    // drawn as its template stands, bound to its sample.
    auto& still = pool.ObtainView(tmpl, adapter.LayersHolder(), nullptr, false, false);
    if (sample) still.BindRaw(sample);
    still.Object().SetActive(true);
    return still;
  }
  void Hide(Common::Quarn::Bind::BindableMono<>& view, const std::string& path) {
    const ViewType type = TypeOf(path);
    if (type != ViewType::None && views.IsShown(type)) {
      views.Hide(type, nullptr);
    } else {
      pool.ReleaseView(view);
    }
  }
};

// The text table the views' texts come from while the browser runs (the game's English one).
class Texts {
 public:
  Texts() {
    const fs::path table = Platform::Resources::Root() / "LocalizedTexts" / "EN.l10n";
    std::ifstream in(table, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the text table " + table.string());
    std::stringstream source;
    source << in.rdbuf();
    Common::Quarn::Api::L10n::ReadLangSource(source.str(), locale_);
    Common::Quarn::Api::Pools::ViewPoolApi::SetLocale(&locale_);
    Common::Quarn::Utils::ViewsUtils::SetLocale(&locale_);
  }
  ~Texts() {
    Common::Quarn::Api::Pools::ViewPoolApi::SetLocale(nullptr);
    Common::Quarn::Utils::ViewsUtils::SetLocale(nullptr);
  }
  Texts(const Texts&) = delete;
  Texts& operator=(const Texts&) = delete;

 private:
  Common::Quarn::Api::L10n::LocaleApi locale_;
};

Platform::EngineOptions Options(bool fixedStep) {
  Platform::EngineOptions o;
  if (fixedStep) o.FixedDeltaTime = 0.1f;
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  enum class Mode { None, List, Open, Sheet } mode = Mode::None;
  std::string name, file, screenshot;
  Platform::Render::WindowOptions look;
  look.Title = "Torvane views";
  look.Width = 400;
  look.Height = 300;
  // The software driver: the pictures for review come out the same on every machine, as the
  // screenshot tests' frames do.
  look.Driver = Platform::Render::DriverKind::Software;
  long frames = 0;
  int columns = 3;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << UsageText;
      return 0;
    } else if (arg == "--list") {
      mode = Mode::List;
    } else if (arg == "--open" && i + 1 < argc) {
      mode = Mode::Open;
      name = argv[++i];
    } else if (arg == "--sheet" && i + 1 < argc) {
      mode = Mode::Sheet;
      file = argv[++i];
    } else if (arg == "--frames") {
      frames = Number(argc, argv, i, 1);
    } else if (arg == "--screenshot" && i + 1 < argc) {
      screenshot = argv[++i];
    } else if (arg == "--width") {
      look.Width = Number(argc, argv, i, 64);
    } else if (arg == "--height") {
      look.Height = Number(argc, argv, i, 64);
    } else if (arg == "--columns") {
      columns = Number(argc, argv, i, 1);
    } else {
      Usage("unknown argument " + arg);
    }
  }
  if (mode == Mode::None) Usage("say --list, --open NAME or --sheet FILE");
  try {
    Platform::Resources::SetRoot(Apps::ProgramResources(argv[0]));
    const std::vector<std::string> templates = FindTemplates();
    if (mode == Mode::List) {
      for (const std::string& path : templates) {
        const ViewType type = TypeOf(path);
        std::cout << path << (type == ViewType::None ? "" : std::string("  ") + Core::View::ViewTypeName(type)) << "\n";
      }
      std::cout << templates.size() << " templates\n";
      return 0;
    }
    const Texts texts;
    // The pictures the build drew: the icon atlas and the signs texts show inline.
    look.TextureFolder = Common::Quarn::Api::ResourceApi::ResourceApi::BuiltRoot() / "textures";
    if (mode == Mode::Open) {
      std::string path = name;
      if (const auto type = Core::View::ViewTypeFromName(name)) {
        std::string builder;
        path = Common::Quarn::View::Detail::ResolvePath(builder, Common::Quarn::View::UiTemplateFolder, name.c_str(), 0);
      }
      Browser browser(Options(false), look);
      browser.engine.SetTargetFrameRate(60);
      browser.Show(path);
      for (long n = 0; frames == 0 || n < frames; ++n) {
        if (!browser.window.Frame()) break;
        if (browser.engine.GetInput().GetKeyDown(Platform::KeyCode::Escape)) break;
      }
      if (!screenshot.empty() && !browser.window.SaveScreenshot(screenshot)) {
        std::cerr << "torvane-views: cannot write " << screenshot << "\n";
        return 1;
      }
      return 0;
    }
    // The sheet: each template drawn alone, a few frames in, captioned, in a grid.
    look.Resizable = false;
    Browser browser(Options(true), look);
    browser.AddCaption();
    const int count = static_cast<int>(templates.size());
    const int cols = std::max(1, std::min(columns, count));
    const int rows = (count + cols - 1) / cols;
    Platform::Render::Pixels sheet;
    sheet.Width = cols * look.Width;
    sheet.Height = std::max(1, rows) * look.Height;
    sheet.Rgba.resize(static_cast<std::size_t>(sheet.Width) * static_cast<std::size_t>(sheet.Height) * 4);
    for (std::size_t i = 0; i < sheet.Rgba.size(); ++i) sheet.Rgba[i] = i % 4 == 3 ? 255 : 24;  // empty cells: dark
    for (int k = 0; k < count; ++k) {
      const std::string& path = templates[static_cast<std::size_t>(k)];
      browser.caption->SetText(path);
      // A template that cannot be drawn names itself.
      Common::Quarn::Bind::BindableMono<>* shown = nullptr;
      try {
        shown = &browser.Show(path);
        for (int f = 0; f < 3; ++f) browser.window.Frame();
      } catch (const std::exception& e) {
        throw std::runtime_error(path + ": " + e.what());
      }
      auto& view = *shown;
      const Platform::Render::Pixels shot = browser.window.Capture();
      browser.Hide(view, templates[static_cast<std::size_t>(k)]);
      const int x0 = (k % cols) * look.Width, y0 = (k / cols) * look.Height;
      for (int y = 0; y < std::min(shot.Height, look.Height); ++y) {
        const auto* from = shot.At(0, y);
        auto* to = &sheet.Rgba[(static_cast<std::size_t>(y0 + y) * static_cast<std::size_t>(sheet.Width) +
                                static_cast<std::size_t>(x0)) * 4];
        std::copy(from, from + std::min(shot.Width, look.Width) * 4, to);
      }
      std::cout << templates[static_cast<std::size_t>(k)] << "\n";
    }
    if (!sheet.SavePng(file)) {
      std::cerr << "torvane-views: cannot write " << file << "\n";
      return 1;
    }
    std::cout << count << " templates on " << file << "\n";
  } catch (const std::exception& e) {
    std::cerr << "torvane-views: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
