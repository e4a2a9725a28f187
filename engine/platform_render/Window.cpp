/*
 * Runs the window's share of each frame: the device pumps its events into the engine's input, the
 * engine steps once, and the state it reaches is drawn. Opening tries the wanted driver and falls
 * back to the software one, then builds the caches before the drawers that refer to them; one
 * backend struct holds it all and takes it apart drawers first, device last. Events posted by a
 * caller go through the same device and receiver as the user's, so the input code has a single
 * path. The drawn size is shared state: the event receiver, the posted events and the engine's
 * screen all depend on it being synchronised before the engine steps.
 */
#include "platform_render/Window.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <thread>

#include "platform/Clipboard.h"
#include "platform/Engine.h"
#include "platform_render/FontMeasurer.h"
#include "platform_render/backend/Backend.h"
#include "platform_render/SceneRegistry.h"
#include "platform_render/backend/Drawing.h"

namespace Torvane::Platform::Render {

using namespace irr;

const char* DriverName(DriverKind kind) {
  switch (kind) {
    case DriverKind::OpenGL:
      return "opengl";
    case DriverKind::Software:
      return "software";
    case DriverKind::Auto:
      break;
  }
  return "auto";
}

// The match is exact and case-sensitive: "OpenGL" gives Auto, while each name that `DriverName`
// returns parses back to its own kind.
DriverKind ParseDriver(const std::string& name) {
  if (name == "opengl") return DriverKind::OpenGL;
  if (name == "software") return DriverKind::Software;
  return DriverKind::Auto;
}

namespace {

// Keys outside these five give no value, and the event feed then leaves the input untouched.
std::optional<KeyCode> ToKey(EKEY_CODE key) {
  switch (key) {
    case KEY_ESCAPE:
      return KeyCode::Escape;
    case KEY_RETURN:
      return KeyCode::Return;
    case KEY_SPACE:
      return KeyCode::Space;
    case KEY_BACK:
      return KeyCode::Backspace;
    case KEY_TAB:
      return KeyCode::Tab;
    default:
      return std::nullopt;
  }
}

// The inverse of `ToKey` for the five real keys, so a posted key comes back as itself. Tab and the
// `Count` marker share the final return, which gives the function a value on every path.
EKEY_CODE FromKey(KeyCode key) {
  switch (key) {
    case KeyCode::Escape:
      return KEY_ESCAPE;
    case KeyCode::Return:
      return KEY_RETURN;
    case KeyCode::Space:
      return KEY_SPACE;
    case KeyCode::Backspace:
      return KEY_BACK;
    case KeyCode::Tab:
    case KeyCode::Count:
      break;
  }
  return KEY_TAB;
}

}  // namespace

// Window events go straight into the engine's input; the engine latches them at its next frame.
class EventFeed : public IEventReceiver {
 public:
  // The size is kept by pointer, not copied, so that the flip in `OnEvent` uses the new height as
  // soon as `SyncSize` stores it. The engine and the size must both outlive the feed.
  EventFeed(Engine& engine, const core::dimension2d<u32>& size) : engine_(&engine), size_(&size) {}

  // Returning true tells Irrlicht that the event is consumed. Mouse and key events are consumed
  // even when nothing here maps them; other kinds are left to the device.
  bool OnEvent(const SEvent& event) override {
    Input& in = engine_->GetInput();
    // Every mouse event carries a position, so the pointer is set before the button is looked at
    // and a press lands where it happened. In a window 720 high, row 700 becomes screen y 20.
    if (event.EventType == EET_MOUSE_INPUT_EVENT) {
      const SEvent::SMouseInput& m = event.MouseInput;
      // Window rows count down from the top; screen points count up from the bottom.
      in.SetPointerPosition({static_cast<float>(m.X), static_cast<float>(size_->Height) - static_cast<float>(m.Y)});
      // Buttons are numbered 0 left, 1 right, 2 middle; `PostButton` uses the same numbers.
      switch (m.Event) {
        case EMIE_LMOUSE_PRESSED_DOWN:
          in.SetButton(0, true);
          break;
        case EMIE_LMOUSE_LEFT_UP:
          in.SetButton(0, false);
          break;
        case EMIE_RMOUSE_PRESSED_DOWN:
          in.SetButton(1, true);
          break;
        case EMIE_RMOUSE_LEFT_UP:
          in.SetButton(1, false);
          break;
        case EMIE_MMOUSE_PRESSED_DOWN:
          in.SetButton(2, true);
          break;
        case EMIE_MMOUSE_LEFT_UP:
          in.SetButton(2, false);
          break;
        case EMIE_MOUSE_WHEEL:
          in.AddWheel({0, m.Wheel});
          break;
        default:
          break;
      }
      return true;
    }
    if (event.EventType == EET_KEY_INPUT_EVENT) {
      if (auto key = ToKey(event.KeyInput.Key)) in.SetKey(*key, event.KeyInput.PressedDown);
      return true;
    }
    return false;
  }

 private:
  Engine* engine_;
  const core::dimension2d<u32>* size_;
};

struct Window::Backend {
  Engine* engine = nullptr;
  WindowOptions options;
  DriverKind driver = DriverKind::Software;
  core::dimension2d<u32> size;
  std::unique_ptr<EventFeed> feed;
  IrrlichtDevice* device = nullptr;
  std::unique_ptr<TextureCache> textures;
  std::unique_ptr<GlyphCache> glyphs;
  std::unique_ptr<FontMeasurer> measurer;  // the labels' layout measures, from the drawn font
  std::unique_ptr<MeshCache> meshes;
  std::unique_ptr<SceneDrawer> sceneDrawer;
  std::unique_ptr<UiDrawer> uiDrawer;
  std::unique_ptr<PostPass> postPass;
  bool open = true;

  // The order matters: the drawers refer to the caches, and the glyph cache removes its textures
  // through the driver, so all of them go while the device still lives. The run after closing lets
  // the device handle its own close message before the last reference is dropped. The feed is
  // still alive then, because members are destroyed after this body. The device is null when the
  // constructor threw.
  ~Backend() {
    postPass.reset();
    uiDrawer.reset();
    sceneDrawer.reset();
    meshes.reset();
    glyphs.reset();
    textures.reset();
    if (device != nullptr) {
      device->closeDevice();
      device->run();
      device->drop();
    }
  }

  // Returns null when the driver cannot be made; otherwise the caller owns the device. The feed
  // must exist already, since the device takes its pointer here.
  IrrlichtDevice* Create(video::E_DRIVER_TYPE type) {
    SIrrlichtCreationParameters p;
    p.DriverType = type;
    p.WindowSize = core::dimension2d<u32>(static_cast<u32>(options.Width), static_cast<u32>(options.Height));
    p.Fullscreen = options.Fullscreen;
    p.Vsync = options.VSync;
    p.Bits = 32;
    p.EventReceiver = feed.get();
    p.LoggingLevel = ELL_ERROR;
    return createDeviceEx(p);
  }

  // A virtual display that was just started may refuse the first connections for a moment, so
  // a display that is set but not answering is tried for up to two seconds.
  IrrlichtDevice* Open(video::E_DRIVER_TYPE type) {
    IrrlichtDevice* made = Create(type);
    // Ten tries at most with nine waits of 200 ms between them, so 1.8 seconds; if OpenGL and then
    // the software driver both fail, the waits add up to 3.6. With no DISPLAY set, the first
    // failure is final.
    for (int attempt = 1; made == nullptr && attempt < 10 && std::getenv("DISPLAY") != nullptr; ++attempt) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      made = Create(type);
    }
    return made;
  }

  // Keeps the engine's screen and main camera at the window's size.
  void SyncSize() {
    const core::dimension2d<u32> now = device->getVideoDriver()->getScreenSize();
    // A copy is changed and set back whole, so the screen's other fields keep their values.
    Screen screen = engine->GetScreen();
    // Both sides are compared, because the engine's screen can be set elsewhere while the window
    // keeps its size. On the first call `size` is still 0 x 0, so the real size is passed on.
    if (now == size && screen.Width == static_cast<int>(now.Width) && screen.Height == static_cast<int>(now.Height)) {
      return;
    }
    size = now;
    screen.Width = static_cast<int>(now.Width);
    screen.Height = static_cast<int>(now.Height);
    // A square window counts as landscape.
    screen.Orientation = now.Width >= now.Height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    engine->SetScreen(screen);
    if (Camera* camera = engine->MainCamera()) {
      camera->ScreenWidth = static_cast<float>(now.Width);
      camera->ScreenHeight = static_cast<float>(now.Height);
    }
  }

  void Post(SEvent event) { device->postEventFromUser(event); }
  // Draws the engine's current state; with `capture`, returns the frame (the caller drops it).
  video::IImage* DrawFrame(bool capture);

  // Undoes the flip that the feed makes: at height 720, screen y 20 becomes row 700, which the
  // feed turns back into 20. Positions are rounded to whole pixels, so fractions are lost on the
  // way.
  SEvent Mouse(EMOUSE_INPUT_EVENT kind, Vector2 screen) const {
    SEvent e{};
    e.EventType = EET_MOUSE_INPUT_EVENT;
    e.MouseInput.Event = kind;
    e.MouseInput.X = static_cast<s32>(std::lround(screen.x));
    e.MouseInput.Y = static_cast<s32>(std::lround(static_cast<float>(size.Height) - screen.y));
    return e;
  }
};

Window::Window(Engine& engine, WindowOptions options) : backend_(std::make_unique<Backend>()) {
  Backend& b = *backend_;
  b.engine = &engine;
  b.options = std::move(options);
  b.feed = std::make_unique<EventFeed>(engine, b.size);
  DriverKind wanted = b.options.Driver;
  // OpenGL by choice: through the GPU, or without one through Mesa's rasteriser on the CPU
  // (llvmpipe, on every core), which draws the match faster than Irrlicht's own software driver.
  if (wanted == DriverKind::Auto) wanted = DriverKind::OpenGL;
  if (wanted == DriverKind::OpenGL) {
    b.device = b.Open(video::EDT_OPENGL);
    b.driver = DriverKind::OpenGL;
  }
  // The device is null here when software was wanted or when OpenGL failed, so even an explicit
  // wish for OpenGL can end in software. `driver` records what was really opened.
  if (b.device == nullptr) {
    b.device = b.Open(video::EDT_BURNINGSVIDEO);
    b.driver = DriverKind::Software;
  }
  // `~Window` does not run after this throw, but the finished `backend_` member is still
  // destroyed.
  if (b.device == nullptr) throw std::runtime_error("cannot open a window (is there a display?)");
  b.device->setResizable(b.options.Resizable);
  const std::wstring title(b.options.Title.begin(), b.options.Title.end());
  b.device->setWindowCaption(title.c_str());
  video::IVideoDriver& driver = *b.device->getVideoDriver();
  b.textures = std::make_unique<TextureCache>(driver, b.options.TextureFolder);
  b.glyphs = std::make_unique<GlyphCache>(
      driver, b.options.FontFile.empty() ? std::filesystem::path(TORVANE_DEFAULT_FONT) : b.options.FontFile);
  b.measurer = std::make_unique<FontMeasurer>(b.options.FontFile);
  UI::TextMeasurer::Install(b.measurer.get());
  b.meshes = std::make_unique<MeshCache>(*b.device->getSceneManager(), b.options.MeshFolder);
  b.sceneDrawer = std::make_unique<SceneDrawer>(driver, *b.meshes, *b.textures);
  b.sceneDrawer->MergeMoving = b.options.MergeMovingMeshes;
  b.uiDrawer = std::make_unique<UiDrawer>(driver, *b.glyphs, *b.textures);
  b.postPass = std::make_unique<PostPass>(driver);
  // The size the driver really gave may differ from the one in the options; the engine learns it
  // here, before its first frame.
  b.SyncSize();
  // The desktop's clipboard, through the window's own connection to the display.
  if (IOSOperator* os = b.device->getOSOperator()) {
    Clipboard::Install({[os](const std::string& text) { os->copyToClipboard(text.c_str()); },
                        [os] {
                          // No text on the clipboard reads as an empty string; a null pointer must
                          // not reach the string's constructor.
                          const c8* text = os->getTextFromClipboard();
                          return text != nullptr ? std::string(text) : std::string();
                        },
                        this});
  }
}

// The installed functions hold a pointer into the device, so they are taken out here, before
// `backend_` and its device are destroyed.
Window::~Window() { Clipboard::Uninstall(this); }

// Reads a flag that only `Close` and `Frame` clear, so a window closed by the user still counts as
// open until the next `Frame`.
bool Window::IsOpen() const { return backend_->open; }

// The device and the caches stay until destruction, so the counters can still be read after
// closing. A second call does nothing.
void Window::Close() {
  if (!backend_->open) return;
  backend_->open = false;
  backend_->device->closeDevice();
}

DriverKind Window::Driver() const { return backend_->driver; }

const FrameStats& Window::Stats() const { return backend_->sceneDrawer->Stats(); }

const UiFrameStats& Window::UiStats() const { return backend_->uiDrawer->Stats(); }
int Window::RenderTextureUploads() const { return backend_->textures->RenderTextureUploads(); }
std::size_t Window::ShadedTextureBytes() const { return backend_->textures->ShadedBytes(); }

int Window::GlyphTexturesMade() const { return backend_->glyphs->TexturesMade(); }

Vector2 Window::Size() const {
  return {static_cast<float>(backend_->size.Width), static_cast<float>(backend_->size.Height)};
}

// Events come first, so the engine sees them in this same frame, and the size is settled before it
// steps. The engine's step may itself close the window: `Draw` then does nothing and the result is
// false.
bool Window::Frame() {
  Backend& b = *backend_;
  if (!b.open) return false;
  if (!b.device->run()) {
    b.open = false;
    return false;
  }
  b.SyncSize();
  b.engine->Frame();
  Draw();
  return b.open;
}

video::IImage* Window::Backend::DrawFrame(bool capture) {
  video::IVideoDriver& driver = *device->getVideoDriver();
  const SceneRegistry& registry = engine->System<SceneRegistry>();
  // This must come before any drawing: it removes textures that nothing may use again, and it
  // starts the frame count by which shaded copies are aged.
  textures->DropReleased();
  driver.beginScene(true, true, ToIrr(registry.SkyColor));
  uiDrawer->BeginFrame();
  // Without a main camera, only the screen canvases are drawn, over the plain sky colour.
  if (const Camera* camera = engine->MainCamera()) {
    // The grade and the smoothing are the 3D scene's: the canvases go over them as drawn.
    postPass->Begin(registry, ToIrr(registry.SkyColor));
    sceneDrawer->Draw(registry, *camera);
    postPass->End(registry);
    uiDrawer->DrawWorldTexts(registry, *camera);
    uiDrawer->DrawWorldCanvases(*engine, *camera);
  }
  uiDrawer->Draw(*engine);
  // OpenGL is read before the buffers swap, from the back buffer: Irrlicht reads the front
  // buffer, which a virtual display leaves black. Asking it for the right stereo buffer on a
  // mono context leaves the read buffer at its default, the back buffer.
  video::IImage* shot = nullptr;
  if (capture) {
    // `this->driver` is the kind of driver; the local `driver` hides it.
    shot = this->driver == DriverKind::OpenGL ? driver.createScreenShot(video::ECF_UNKNOWN, video::ERT_STEREO_RIGHT_BUFFER)
                                              : driver.createScreenShot();
  }
  driver.endScene();
  return shot;
}

void Window::Draw() {
  if (backend_->open) backend_->DrawFrame(false);
}

void Window::PostPointerMove(Vector2 screen) { backend_->Post(backend_->Mouse(EMIE_MOUSE_MOVED, screen)); }

void Window::PostButton(int button, bool down, Vector2 screen) {
  static constexpr EMOUSE_INPUT_EVENT downs[] = {EMIE_LMOUSE_PRESSED_DOWN, EMIE_RMOUSE_PRESSED_DOWN,
                                                 EMIE_MMOUSE_PRESSED_DOWN};
  static constexpr EMOUSE_INPUT_EVENT ups[] = {EMIE_LMOUSE_LEFT_UP, EMIE_RMOUSE_LEFT_UP, EMIE_MMOUSE_LEFT_UP};
  if (button < 0 || button > 2) return;
  const auto i = static_cast<std::size_t>(button);
  backend_->Post(backend_->Mouse(down ? downs[i] : ups[i], screen));
}

void Window::PostWheel(float delta) {
  // The feed sets the pointer from every mouse event, so the wheel event has to carry the present
  // position or the pointer would jump.
  SEvent e = backend_->Mouse(EMIE_MOUSE_WHEEL, backend_->engine->GetInput().PointerPosition());
  e.MouseInput.Wheel = delta;
  backend_->Post(e);
}

void Window::PostKey(KeyCode key, bool down) {
  SEvent e{};
  e.EventType = EET_KEY_INPUT_EVENT;
  e.KeyInput.Key = FromKey(key);
  e.KeyInput.PressedDown = down;
  backend_->Post(e);
}

// The result is left empty when the window is closed or the driver gives no image. With OpenGL
// this draws a whole frame, which also advances the texture cache's frame count.
Pixels Window::Capture() const {
  Pixels out;
  if (!backend_->open) return out;
  // The software driver keeps the last frame; OpenGL draws the current state again.
  video::IImage* shot = backend_->driver == DriverKind::Software ? backend_->device->getVideoDriver()->createScreenShot()
                                                                 : backend_->DrawFrame(true);
  if (shot == nullptr) return out;
  const core::dimension2d<u32> d = shot->getDimension();
  out.Width = static_cast<int>(d.Width);
  out.Height = static_cast<int>(d.Height);
  // Widened before multiplying, so the product is not computed in 32 bits. A 1280 x 720 frame
  // takes 3,686,400 bytes.
  out.Rgba.resize(static_cast<std::size_t>(d.Width) * d.Height * 4);
  std::size_t k = 0;
  for (u32 y = 0; y < d.Height; ++y) {
    for (u32 x = 0; x < d.Width; ++x) {
      const video::SColor c = shot->getPixel(x, y);
      out.Rgba[k++] = static_cast<std::uint8_t>(c.getRed());
      out.Rgba[k++] = static_cast<std::uint8_t>(c.getGreen());
      out.Rgba[k++] = static_cast<std::uint8_t>(c.getBlue());
      // Alpha is written as opaque, whatever the driver left in the frame.
      out.Rgba[k++] = 255;
    }
  }
  shot->drop();
  return out;
}

}  // namespace Torvane::Platform::Render
