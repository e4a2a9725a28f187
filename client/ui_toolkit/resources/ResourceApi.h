#pragma once
// Assets by resource path: an optional asset provider first, then the built-in resources (the
// resources folder of the sources, then the folder of assets the build writes: text tables,
// sound clips). Paths are relative; a path that leaves its folder finds nothing.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/Api.h"
#include "app/ServiceCatalog.h"
#include "persistence/binary/PrimitiveReader.h"
#include "ui_toolkit/resources/IAssetProvider.h"

namespace Common::Quarn::Api::ResourceApi {

class ResourceApi : public Torvane::Core::IApi {
 public:
  void SetAssetProvider(std::shared_ptr<IAssetProvider> provider) { _assetProvider = std::move(provider); }

  // The bytes of the asset at `path`; fails with "asset not found: " followed by the path.
  std::string Get(std::string_view path) const;
  // A read-only in-memory stream over the bytes of the asset.
  std::shared_ptr<Torvane::Persistence::Stream> GetAssetStream(std::string_view path) const;
  // A little-endian binary reader over GetAssetStream of the path.
  Torvane::Persistence::PrimitiveReader ReadAssetStream(std::string_view path) const;

  // Passed to the provider; without one nothing is contained and nothing is loading.
  bool Contains(std::string_view path) const;
  void LoadAssets();
  bool AssetsLoaded() const;

  // The folder of built assets; until set: $TORVANE_BUILT_RESOURCES, else the build's own.
  static void SetBuiltRoot(std::filesystem::path root);
  static std::filesystem::path BuiltRoot();

 private:
  std::shared_ptr<IAssetProvider> _assetProvider;
};

TORVANE_SERVICE(ResourceApi, 7);

}  // namespace Common::Quarn::Api::ResourceApi
