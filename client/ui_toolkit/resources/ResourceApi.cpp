/*
 * Resolves a path by trying the sources in turn: an empty result passes the request on to the
 * next, and only the last miss throws. The stream and reader calls are layered on Get, so they
 * share its order and its exception. The provider belongs to the instance, while the built root is
 * shared by the whole process behind a mutex.
 */
#include "ui_toolkit/resources/ResourceApi.h"

#include <cstdlib>
#include <mutex>
#include <stdexcept>

#include "persistence/files/MemoryStreamEx.h"
#include "platform/Resources.h"

namespace Common::Quarn::Api::ResourceApi {

namespace {
std::mutex gRootMutex;
std::filesystem::path gBuiltRoot;

// A built asset is found under its path as given or with the extension of its kind.
std::optional<std::string> LoadBuilt(std::string_view path) {
  // The root is asked for on each load, so a SetBuiltRoot takes effect at the next lookup.
  return Torvane::Platform::Resources::LoadFrom(ResourceApi::BuiltRoot(), path, {"", ".bytes", ".wav"});
}
}  // namespace

void ResourceApi::SetBuiltRoot(std::filesystem::path root) {
  std::lock_guard lock(gRootMutex);
  gBuiltRoot = std::move(root);
}

std::filesystem::path ResourceApi::BuiltRoot() {
  std::lock_guard lock(gRootMutex);
  // Returned as a copy, which stays valid when another thread sets a new root after the lock is
  // released.
  if (!gBuiltRoot.empty()) return gBuiltRoot;
  if (const char* env = std::getenv("TORVANE_BUILT_RESOURCES"); env && *env) return env;
#ifdef TORVANE_BUILT_RESOURCES_DIR
  return TORVANE_BUILT_RESOURCES_DIR;
#else
  return std::filesystem::current_path() / "built_resources";
#endif
}

std::string ResourceApi::Get(std::string_view path) const {
  if (_assetProvider) {
    if (auto asset = _assetProvider->Get(path)) return std::move(*asset);
  }
  if (auto asset = Torvane::Platform::Resources::LoadText(path)) return std::move(*asset);
  if (auto asset = LoadBuilt(path)) return std::move(*asset);
  throw std::runtime_error("asset not found: " + std::string(path));
}

std::shared_ptr<Torvane::Persistence::Stream> ResourceApi::GetAssetStream(std::string_view path) const {
  const std::string bytes = Get(path);
  auto stream = std::make_shared<Torvane::Persistence::MemoryStreamEx>();
  stream->Write(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  // Rewound so that reading starts at the first byte and not where the write ended.
  stream->SetPosition(0);
  return stream;
}

Torvane::Persistence::PrimitiveReader ResourceApi::ReadAssetStream(std::string_view path) const {
  return Torvane::Persistence::PrimitiveReader(GetAssetStream(path));
}

// Asks the provider alone, so false does not mean that Get would fail.
bool ResourceApi::Contains(std::string_view path) const { return _assetProvider && _assetProvider->Contains(path); }

void ResourceApi::LoadAssets() {
  if (_assetProvider) _assetProvider->LoadAssets();
}

bool ResourceApi::AssetsLoaded() const { return !_assetProvider || _assetProvider->AssetsLoaded(); }

}  // namespace Common::Quarn::Api::ResourceApi
