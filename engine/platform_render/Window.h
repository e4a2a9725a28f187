#pragma once
// A desktop window that shows an engine: each `Frame()` feeds the window's mouse and keyboard
// events into the engine's input (the mouse stands in for the first touch, the wheel scrolls and
// zooms), steps the engine one frame, then draws its 3D scene through the main camera and its
// canvases over it. The drawing backend stays behind this class.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/Input.h"
#include "platform/Vector2.h"
#include "platform_render/Pixels.h"

namespace Torvane::Platform {
class Engine;
}

namespace Torvane::Platform::Render {

enum class DriverKind {
  Auto,      // OpenGL (with no GPU, Mesa's rasteriser on the CPU); Software when it cannot be made
  OpenGL,
  Software,  // the backend's own rasteriser: runs anywhere, including under Xvfb
};

const char* DriverName(DriverKind kind);
// "auto", "opengl" or "software"; Auto for anything else.
DriverKind ParseDriver(const std::string& name);

struct WindowOptions {
  std::string Title = "Torvane";
  int Width = 1280;
  int Height = 720;
  bool Fullscreen = false;
  bool Resizable = true;
  bool VSync = false;
  DriverKind Driver = DriverKind::Auto;
  // Sprite and texture names are looked up as <TextureFolder>/<name>.png.
  std::filesystem::path TextureFolder = "resources/textures";
  // Mesh files are read relative to this folder.
  std::filesystem::path MeshFolder = "resources/meshes";
  // A TrueType font; empty: the system's default sans-serif font.
  std::filesystem::path FontFile;
  // Moving (not static) meshes are posed and lit on the CPU and merged into a few draws; off,
  // each is drawn on its own and lit by the driver (the reference the merged look is held to).
  bool MergeMovingMeshes = true;
};

// What the last frame's 3D drawing took (for tests and benchmarks).
struct FrameStats {
  int StaticChunks = 0;    // chunks of merged static meshes
  int ChunksDrawn = 0;     // of those, the ones in view
  int ChunksRebuilt = 0;   // chunks merged again this frame
  int MeshesDrawn = 0;     // meshes drawn outside the chunks (not static, or static and changing)
  int MeshesCulled = 0;    // meshes outside the chunks that were out of view
  int MeshesMerged = 0;    // of the meshes drawn, those posed on the CPU into the moving batch
  int MeshesTooSmall = 0;  // meshes outside the chunks left out as too small on the screen
  int MovingDraws = 0;     // the driver's draws of the moving batch
  int ChunkTriangles = 0;  // triangles of the chunks in view
};

// What the last frame's 2D drawing took: calls to the driver (rectangles, images, triangle
// lists, glyph batches) and the glyphs in those batches.
struct UiFrameStats {
  int Draws = 0;
  int Glyphs = 0;
};

class Window {
 public:
  // Opens the window and sets the engine's screen (and main camera) to its size. Throws
  // std::runtime_error when no window can be opened.
  Window(Engine& engine, WindowOptions options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // False once the window was closed (by the user or `Close`).
  bool IsOpen() const;
  void Close();
  // Pumps the window's events into the input, runs one engine frame and draws it. Returns
  // IsOpen().
  bool Frame();
  // Draws the engine's current state without stepping it.
  void Draw();

  DriverKind Driver() const;
  Vector2 Size() const;

  // Posts events into the window's own event path, as if the user made them. Positions are
  // screen points (origin at the lower-left corner, like the engine's).
  void PostPointerMove(Vector2 screen);
  void PostButton(int button, bool down, Vector2 screen);
  void PostWheel(float delta);
  void PostKey(KeyCode key, bool down);

  // The last drawn frame (with OpenGL, the current state drawn once more).
  Pixels Capture() const;
  bool SaveScreenshot(const std::filesystem::path& file) const { return Capture().SavePng(file); }
  const FrameStats& Stats() const;
  const UiFrameStats& UiStats() const;
  // Textures the window has made for text so far (atlas pages, glyphs too big for one).
  int GlyphTexturesMade() const;
  // Copies of render textures' pixels into the window's textures so far (one per change drawn).
  int RenderTextureUploads() const;
  // The bytes held by the software driver's tinted and faded copies of textures (kept within
  // a bound of 32 MiB, the least recently drawn dropped first).
  std::size_t ShadedTextureBytes() const;

  struct Backend;

 private:
  std::unique_ptr<Backend> backend_;
};

}  // namespace Torvane::Platform::Render
