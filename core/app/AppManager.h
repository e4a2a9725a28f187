#pragma once
// The engine's entry object: turns the engine's callbacks into the application lifecycle.
// Start-up step (Awake): the first entry object becomes the live one, survives scene changes,
// sets the camera values, the screen sleep timeout and calls Initialize; a later copy marks
// itself for destruction at the end of the frame (it gets no frame calls meanwhile, and the
// references its creator holds stay valid until then). First frame: App.Start; every frame: App.Update; pause: App.Pause or
// App.Resume; destroy: App.Destroy. Nothing here catches: the engine logs what escapes.
#include <cstdint>

#include "app/App.h"
#include "platform/Engine.h"

namespace Torvane::Core {

class AppManager : public Platform::Component {
 public:
  // -2: follow the device's own sleep setting; -1: keep the screen on.
  std::int32_t SleepTimeoutSec = Platform::SleepTimeout::SystemSetting;

  // The live entry object; when there is none (main thread only), one is made from the
  // engine's "AppManager" template and named "AppManager".
  static AppManager* Instance();
  // The live entry object or null, without making one.
  static AppManager* Live() { return instance; }

  virtual App* GetApp() { return &App::Instance(); }
  virtual void Initialize();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool pauseStatus) override;
  void OnDestroy() override;

  // The application this entry object drives, or null (also once it was destroyed elsewhere).
  App* CurrentApp() const;

 protected:
  App* app = nullptr;

 private:
  std::uint64_t appGeneration_ = 0;

  static inline AppManager* instance = nullptr;
};

}  // namespace Torvane::Core
