/*
 * Builds the game's entry object around wirings that other code registers in a shared table. The
 * constructor makes the early wirings, fetches the adapter registry, then makes the rest.
 * Initialize binds them in that order and OnDestroy unbinds them in reverse. The table is read
 * only at construction, so a wiring added later has no effect on an existing object.
 */
#include "app/TorvaneAppManager.h"

#include <algorithm>
#include <mutex>

#include "app/App.h"
#include "app/TorvaneConfig.h"

namespace Torvane::Core {

namespace {
struct WiringEntry {
  int position;
  TorvaneAppManager::WiringFactory factory;
};
// Built on first use, so a registration made during another source file's static initialization
// finds a live list.
std::vector<WiringEntry>& Wirings() {
  static std::vector<WiringEntry> entries;
  return entries;
}
std::mutex gWiringMutex;

std::vector<WiringEntry> Sorted() {
  std::lock_guard lock(gWiringMutex);
  // Works on a copy, so the factories later run without the mutex held. The stable sort keeps
  // registration order for equal positions.
  std::vector<WiringEntry> entries = Wirings();
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.position < b.position; });
  return entries;
}
}  // namespace

bool TorvaneAppManager::AddWiring(int position, WiringFactory factory) {
  std::lock_guard lock(gWiringMutex);
  Wirings().push_back({position, std::move(factory)});
  return true;
}

void TorvaneAppManager::RegisterTemplate(Platform::Engine& engine) {
  engine.RegisterTemplate("AppManager", [](Platform::SceneObject& object) { object.AddComponent<TorvaneAppManager>(); });
}

TorvaneAppManager::TorvaneAppManager() {
  const std::vector<WiringEntry> entries = Sorted();
  // 1. The view manager; 2. the adapter registry; 3. the audio manager.
  for (const WiringEntry& e : entries) {
    if (e.position <= 1) wiring_.push_back(e.factory(*this));
  }
  manager = App::Get<AdaptersManager>();
  for (const WiringEntry& e : entries) {
    if (e.position > 1) wiring_.push_back(e.factory(*this));
  }
  SleepTimeoutSec = Platform::SleepTimeout::SystemSetting;
}

TorvaneAppManager::~TorvaneAppManager() {
  if (instance_ == this) instance_ = nullptr;
}

void TorvaneAppManager::Initialize() {
  TorvaneConfig::OnInit();
  if (videoCapturing != nullptr) videoCapturing->SetActive(false);
  for (const auto& wiring : wiring_) {
    // A factory may return null; its slot stays and is skipped here and in OnDestroy.
    if (wiring) wiring->Bind(*this);
  }
  AppManager::Initialize();
  localPushManager = manager->AtPosition(20);
  // Set last, so Instance() does not show this object if an earlier step throws.
  instance_ = this;
}

void TorvaneAppManager::OnDestroy() {
  // Read before the base teardown: the pointers below are cleared only if an application was held
  // at this point.
  const bool driving = app != nullptr;
  // Last bound first, before the application and its adapters go.
  for (auto it = wiring_.rbegin(); it != wiring_.rend(); ++it) {
    if (*it) (*it)->Unbind(*this);
  }
  AppManager::OnDestroy();
  if (driving) {
    // The registry and its adapters are gone with the application.
    manager = nullptr;
    localPushManager = nullptr;
  }
  // The comparison keeps an old object from clearing a newer one's registration.
  if (instance_ == this) instance_ = nullptr;
}

}  // namespace Torvane::Core
