/*
 * Ties one App to the engine's life cycle through a single scene object. Instance creates that
 * object on demand, Awake claims the role and sets up the shared helpers and the app, and the
 * later engine callbacks are forwarded to the app. Those callbacks do nothing while there is no
 * app.
 */
#include "app/AppManager.h"

#include "app/QuarnHelper.h"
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
  // The pointer is set by Awake and not here, so the result depends on Awake having run during
  // Instantiate.
  return instance;
}

void AppManager::Initialize() { app->Initialize(); }

void AppManager::Awake() {
  if (instance == nullptr) {
    instance = this;
    Object().DontDestroyOnLoad();
    Platform::Engine& engine = Host();
    QuarnHelper::ActiveCamera = engine.MainCamera();
    QuarnHelper::Root = &Object();
    QuarnHelper::PixelDensityCoef = QuarnHelper::GetPixelDensityCoef(engine.MainCamera());
    engine.SetSleepTimeout(SleepTimeoutSec);
    // Initialize dereferences app, so it has to be fetched first.
    app = GetApp();
    Initialize();
  } else if (instance != this) {
    Host().Destroy(Object());
  }
}

void AppManager::Start() {
  if (app != nullptr) app->Start();
}

void AppManager::Update() {
  if (app != nullptr) app->Update();
}

void AppManager::OnApplicationPause(bool pauseStatus) {
  if (app == nullptr) return;
  if (pauseStatus) {
    app->Pause();
  } else {
    app->Resume();
  }
}

void AppManager::OnDestroy() {
  if (app != nullptr) {
    App* current = app;
    // Cleared before the call, so a callback arriving during Destroy finds no app and the app is
    // not destroyed twice.
    app = nullptr;
    current->Destroy();
  }
  if (instance == this) {
    instance = nullptr;
    if (QuarnHelper::Root == &Object()) QuarnHelper::Root = nullptr;
  }
}

}  // namespace Torvane::Core
