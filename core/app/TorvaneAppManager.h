#pragma once
// The game's entry object: the base steps plus the game's wiring of the engine-side view and
// audio managers and the adapter registry.
//
// The engine-side managers belong to the view layer, which registers how to make and bind them
// with TorvaneAppManager::AddWiring: position 1 (the view manager) is made before the adapter
// registry is fetched, higher positions (3: the audio manager) after it; at Initialize each
// wiring binds its manager to its adapter's model, in position order, before App.Initialize.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/AdaptersManager.h"
#include "app/AppManager.h"
#include "app/GameAdapter.h"
#include "platform/Engine.h"

namespace Torvane::Core {

class TorvaneAppManager;

class IEntryWiring {
 public:
  virtual ~IEntryWiring() = default;
  // At TorvaneAppManager::Initialize, before App.Initialize: bind to the adapters' models.
  virtual void Bind(TorvaneAppManager& entry) = 0;
  // At TorvaneAppManager::OnDestroy, while the adapters still live: let go of their models.
  virtual void Unbind(TorvaneAppManager& /*entry*/) {}
};

class TorvaneAppManager : public AppManager {
 public:
  using WiringFactory = std::function<std::unique_ptr<IEntryWiring>(TorvaneAppManager&)>;

  TorvaneAppManager();
  ~TorvaneAppManager() override;

  // A recording object switched off at start-up (may be null).
  Platform::SceneObject* videoCapturing = nullptr;
  // Not read by the system.
  std::int32_t startView = 0;
  // The adapter registry, fetched at construction.
  AdaptersManager* manager = nullptr;
  // The adapter at position 20 of the creation order, copied at Initialize (null while absent).
  GameAdapter* localPushManager = nullptr;

  // The live game entry object after its Initialize.
  static TorvaneAppManager* Instance() { return instance_; }

  void Initialize() override;
  void OnDestroy() override;

  // No callers.
  void TestCode() {}
  bool RunDebugSceneIfNeed() { return false; }

  // Registers an engine-side manager wiring at a position (see the header comment).
  static bool AddWiring(int position, WiringFactory factory);
  // Makes the engine's "AppManager" template build a TorvaneAppManager.
  static void RegisterTemplate(Platform::Engine& engine);

 private:
  std::vector<std::unique_ptr<IEntryWiring>> wiring_;
  static inline TorvaneAppManager* instance_ = nullptr;
};

}  // namespace Torvane::Core
