#pragma once
// What the screen benches of the popups and the menus share: the scratch folder, the engine's
// fixed step, the software-drawn 1280 x 720 window with the game's textures, a view provider that
// hands out the stored templates it is told to and a stand-in for every other view, and the check
// that every generated template links its view and binds its sample model.
#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <unistd.h>

#include "platform/Engine.h"
#include "StoredFrames.h"
#include "platform_render/Window.h"
#include "platform_ui/RectTransform.h"
#include "platform_templates/TemplateObject.h"
#include "platform_templates/TemplateStore.h"
#include "ui_toolkit/ViewType.h"
#include "ui_toolkit/view/StandInView.h"
#include "ui_toolkit/view/ViewPoolApi.h"
#include "ui_toolkit/view/ViewProvider.h"

namespace ScreenBench {

namespace Platform = Torvane::Platform;
using Torvane::Core::View::ViewModel;
using Torvane::Core::View::ViewType;

inline std::filesystem::path Scratch(const std::string& prefix) {
  auto dir = std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}
inline Platform::EngineOptions Options(const std::string& prefix) {
  Platform::EngineOptions o;
  o.DataFolder = Scratch(prefix) / "data";
  o.FixedDeltaTime = 0.1f;
  return o;
}
inline Platform::Render::WindowOptions Look(const std::string& title, const std::string& prefix) {
  Platform::Render::WindowOptions w;
  w.Title = title;
  w.Width = 1280;
  w.Height = 720;
  // The layout audit's run at another size (StoredFrames.h).
  if (const auto size = Platform::Render::Testing::ScreenSizeOverride()) std::tie(w.Width, w.Height) = *size;
  w.Resizable = false;
  w.Driver = Platform::Render::DriverKind::Software;
  // The game's own texture folder: the icons under icons/, rich text's inline pictures at its root.
  w.TextureFolder = std::filesystem::path(TORVANE_BUILT_RESOURCES_DIR) / "textures";
  w.MeshFolder = Scratch(prefix) / "meshes";
  return w;
}

// The stored template of a view when `stored(type, path)` says so, else a stand-in bound to the
// model, which `standIn` hears of.
class StoredOrStandInProvider final : public Common::Quarn::View::IViewProvider<ViewType> {
 public:
  using Stored = std::function<bool(ViewType, const std::string& path)>;
  using StandIn = std::function<void(ViewType, const ViewModel&)>;
  StoredOrStandInProvider(Common::Quarn::Api::Pools::ViewPoolApi& pool, Platform::Templates::TemplateStore& store, Stored stored,
                          StandIn standIn)
      : inner_(pool, store), stored_(std::move(stored)), standIn_(std::move(standIn)) {}
  void Prepare() override {}
  void Clear() override { inner_.Clear(); }
  Common::Quarn::Bind::BindableMono<>& GetView(ViewType id, Platform::Transform* parent, const ViewModel& model) override {
    if (stored_(id, inner_.ResolvePath(id))) return inner_.GetView(id, parent, model);
    auto& view = Platform::Engine::Current()->NewObject("StandIn", parent).AddComponent<Common::Quarn::View::StandInView>();
    view.BindRaw(model);
    if (standIn_) standIn_(id, model);
    return view;
  }
  void ReleaseView(Common::Quarn::Bind::BindableMono<>& view) override {
    if (dynamic_cast<Common::Quarn::View::StandInView*>(&view) != nullptr) {
      view.Unbind();
      view.Host().Destroy(view.Object());
    } else {
      inner_.ReleaseView(view);
    }
  }

 private:
  Common::Quarn::View::ViewProvider<ViewType> inner_;
  Stored stored_;
  StandIn standIn_;
};

// A press through the window at the element's centre: pointer down, a frame, up, a frame.
inline void PressAtCentre(Platform::Render::Window& window, const Platform::Component& element, const std::function<void()>& frame) {
  const auto corners = element.Object().GetComponent<Platform::UI::RectTransform>()->WorldCorners();
  const Platform::Vector2 at = (corners[0].XY() + corners[2].XY()) * 0.5f;
  window.PostPointerMove(at);
  window.PostButton(0, true, at);
  frame();
  window.PostButton(0, false, at);
  frame();
}

// Whether the template of that path is stored below resources/.
inline bool IsStored(const std::string& path) { return std::filesystem::exists("resources/" + path + ".json"); }

// Each template, made by the pool: no link left empty, and its sample model binds (then `frame`
// runs) without a failure; `tag` names the round in a failure.
inline void ExpectEveryTemplateLinksAndBinds(Common::Quarn::Api::Pools::ViewPoolApi& pool, Platform::Templates::TemplateStore& store,
                                             const std::vector<std::pair<std::string, Platform::Templates::TemplateObject>>& all,
                                             const std::function<void()>& frame, const std::string& tag) {
  for (const auto& [name, tree] : all) {
    SCOPED_TRACE(name);
    auto& view = pool.ObtainView(store.Load(name), nullptr, nullptr, false, true);
    std::vector<std::string> missing;
    view.MissingReferences(missing);
    EXPECT_TRUE(missing.empty()) << "empty link " << missing.front();
    try {
      view.BindRaw(view.SampleModel());
      frame();
    } catch (const std::exception& e) {
      ADD_FAILURE() << tag << ": " << e.what();
    }
    view.Unbind();
    pool.ReleaseView(view);
  }
}

}  // namespace ScreenBench
