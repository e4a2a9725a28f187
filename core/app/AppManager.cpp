/*
 * Ties one live entry object to the App it drives. Awake claims the static instance and stores the
 * App with its generation; the later callbacks go through CurrentApp, so they do nothing once that
 * App is gone. A surplus copy never gets an App, which makes its callbacks harmless too.
 */
#include "app/AppManager.h"

#include "app/AppQuarnHelper.h"
#include "data_keepers/ValidateCondition.h"
#include "platform/MainThread.h"

namespace Torvane::Core {

AppManager* AppManager::Instance() {
  if (instance != nullptr) return instance;
  Common::Utils::ValidateCondition::ThrowExceprtionIfFalse(QuarnHelper::IsMainThread(),
                                                            "Invalid thread " + Platform::CurrentThreadName());
  Platform::Engine* engine = Platform::Engine::Current();
  Common::Utils::ValidateCondition::ThrowExceptionIfNull(engine, "Something went wrong");
  Platform::SceneObject& object = engine->Instantiate("AppManager");
  object.SetName("AppManager");
  // Awake is what sets `instance`, so the result depends on it having run on the new object.
  return instance;
}

void AppManager::Initialize() { app->Initialize(); }

void AppManager::Awake() {
  if (instance == nullptr) {
    instance = this;
    Object().DontDestroyOnLoad();
    Platform::Engine& engine = Host();
    // The view values are set before Initialize, so services can read them while they start.
    QuarnHelper::ActiveCamera = engine.MainCamera();
    QuarnHelper::Root = &Object();
    QuarnHelper::PixelDensityCoef = QuarnHelper::GetPixelDensityCoef(engine.MainCamera());
    engine.SetSleepTimeout(SleepTimeoutSec);
    app = GetApp();
    appGeneration_ = App::Generation();
    Initialize();
  } else if (instance != this) {
    Host().Destroy(Object());
  }
}

App* AppManager::CurrentApp() const {
  // The address alone is not enough: a new App may be allocated where the old one stood. With
  // generation 1 stored and 2 current, the same address still gives null.
  if (app == nullptr || App::Existing() != app || App::Generation() != appGeneration_) return nullptr;
  return app;
}

void AppManager::Start() {
  if (App* current = CurrentApp()) current->Start();
}

void AppManager::Update() {
  if (App* current = CurrentApp()) current->Update();
}

void AppManager::OnApplicationPause(bool pauseStatus) {
  App* current = CurrentApp();
  if (current == nullptr) return;
  if (pauseStatus) {
    current->Pause();
  } else {
    current->Resume();
  }
}

void AppManager::OnDestroy() {
  if (App* current = CurrentApp()) {
    // Cleared first, because Destroy frees the App and callbacks arriving meanwhile must not use
    // it.
    app = nullptr;
    current->Destroy();
  }
  app = nullptr;
  // A surplus copy leaves the live object's instance and Root alone.
  if (instance == this) {
    instance = nullptr;
    if (QuarnHelper::Root == &Object()) QuarnHelper::Root = nullptr;
  }
}

}  // namespace Torvane::Core
