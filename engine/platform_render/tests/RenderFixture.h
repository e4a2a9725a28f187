#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <type_traits>

#include "platform/Engine.h"
#include "platform_render/MeshRenderer.h"
#include "platform_render/Pixels.h"
#include "platform_render/Window.h"
#include "StoredFrames.h"
#include "platform_ui/Image.h"
#include "platform_ui/RectTransform.h"

namespace Torvane::Platform::Render::Testing {

// A generated shape placed, scaled and coloured.
inline MeshRenderer& AddMesh(Engine& engine, MeshShape shape, Vector3 at, Vector3 scale, Color colour) {
  auto& r = engine.CreateObject<MeshRenderer>("mesh");
  r.Shape = shape;
  r.Material.SetColor(Material::MainColor, colour);
  r.GetTransform().SetPosition(at);
  r.GetTransform().SetLocalScale(scale);
  return r;
}

// A square mesh file of n x n corners in the plane z = 0, `half` from its centre to each edge,
// with both windings (seen from either side).
inline void WriteSquareMesh(const std::filesystem::path& file, int n, double half) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream obj(file);
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) obj << "v " << -half + 2 * half * x / (n - 1) << ' ' << -half + 2 * half * y / (n - 1) << " 0\n";
  }
  for (int y = 0; y + 1 < n; ++y) {
    for (int x = 0; x + 1 < n; ++x) {
      const int a = y * n + x + 1;
      obj << "f " << a << ' ' << a + n << ' ' << a + n + 1 << ' ' << a + 1 << "\nf " << a + 1 << ' ' << a + n + 1 << ' ' << a + n
          << ' ' << a << '\n';
    }
  }
}

// The engine and window settings of the drawing tests: the fixed step and a small window (run
// under a display, such as Xvfb). Textures the test makes go to a folder of its own.
class RenderSetup : public ::testing::Test {
 protected:
  static constexpr int Width = 320;
  static constexpr int Height = 240;

  static std::filesystem::path Scratch() {
    auto dir = std::filesystem::temp_directory_path() / ("torvane-render-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "textures");
    return dir;
  }
  static EngineOptions Options() {
    EngineOptions o;
    o.DataFolder = Scratch() / "data";
    o.FixedDeltaTime = 0.1f;
    return o;
  }
  static WindowOptions Look() {
    WindowOptions w;
    w.Title = "render test";
    w.Width = Width;
    w.Height = Height;
    w.Resizable = false;
    w.Driver = DriverKind::Software;
    w.TextureFolder = Scratch() / "textures";
    w.MeshFolder = Scratch() / "meshes";
    return w;
  }
  static WindowOptions Look(DriverKind driver) {
    WindowOptions w = Look();
    w.Driver = driver;
    return w;
  }

  // The colour of the frame at a screen point (origin lower-left).
  static std::array<int, 3> ColourAt(const Pixels& p, Vector2 screen) {
    const auto* px = p.At(static_cast<int>(screen.x), p.Height - 1 - static_cast<int>(screen.y));
    return {px[0], px[1], px[2]};
  }

  static void TearDownTestSuite() {
    std::error_code ec;
    std::filesystem::remove_all(Scratch(), ec);
  }
};

// Runs `work` in a child process and answers what it returned, or nullopt when the child did
// not answer (it died). Drawing with OpenGL is done so: the OpenGL library of a virtual display
// leaks past its unloading.
template <typename Work>
auto InChild(Work work) -> std::optional<decltype(work())> {
  using Out = decltype(work());
  static_assert(std::is_trivially_copyable_v<Out>);
  int fds[2];
  if (::pipe(fds) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    const Out out = work();
    [[maybe_unused]] const auto written = ::write(fds[1], &out, sizeof out);
    ::_exit(0);
  }
  ::close(fds[1]);
  Out in{};
  const auto got = ::read(fds[0], &in, sizeof in);
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (got != static_cast<ssize_t>(sizeof in)) return std::nullopt;
  return in;
}

// An element under `parent`, centred on its anchors.
inline UI::RectTransform& RectIn(Engine& engine, Transform& parent, const std::string& name, Vector2 anchorMin,
                                 Vector2 anchorMax, Vector2 sizeDelta, Vector2 anchored = {}) {
  auto& rt = engine.NewObject(name, &parent).AddComponent<UI::RectTransform>();
  rt.SetAnchors(anchorMin, anchorMax);
  rt.SetPivot({0.5f, 0.5f});
  rt.SetSizeDelta(sizeDelta);
  rt.SetAnchoredPosition(anchored);
  return rt;
}

// A centred element with a colour image.
inline UI::Image& BoxIn(Engine& engine, Transform& parent, const std::string& name, Vector2 size, Vector2 at,
                        Color colour) {
  auto& image = RectIn(engine, parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, size, at).Object().AddComponent<UI::Image>();
  image.SetColor(colour);
  return image;
}

// An engine and a software-drawn window.
class RenderTest : public RenderSetup {
 protected:
  UI::RectTransform& Rect(Transform& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                          Vector2 sizeDelta, Vector2 anchored = {}) {
    return RectIn(engine, parent, name, anchorMin, anchorMax, sizeDelta, anchored);
  }
  UI::Image& Box(Transform& parent, const std::string& name, Vector2 size, Vector2 at, Color colour) {
    return BoxIn(engine, parent, name, size, at, colour);
  }

  // Compares the window's frame with a stored picture (<folder>/<name>.png, by default
  // platform_render/tests/data).
  // TORVANE_UPDATE_SCREENSHOTS=1 stores the frame instead; a failing frame is written to the
  // temporary folder for a look.
  void ExpectMatchesStored(const std::string& name,
                           const std::filesystem::path& folder = "engine/platform_render/tests/data") {
    const Pixels shot = window.Capture();
    ASSERT_EQ(shot.Width, Width);
    ASSERT_EQ(shot.Height, Height);
    ExpectFrameMatchesStored(shot, name, folder);
  }

  Engine engine{Options()};
  Window window{engine, Look()};
};

}  // namespace Torvane::Platform::Render::Testing
