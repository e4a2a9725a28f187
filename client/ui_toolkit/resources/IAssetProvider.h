#pragma once
// A source of assets that the resource service asks before the built-in resources.
#include <optional>
#include <string>
#include <string_view>

namespace Common::Quarn::Api::ResourceApi {

class IAssetProvider {
 public:
  virtual ~IAssetProvider() = default;
  // Starts loading the provider's assets.
  virtual void LoadAssets() = 0;
  virtual bool AssetsLoaded() const = 0;
  // The bytes of the asset at `path`, or nothing when the provider has none.
  virtual std::optional<std::string> Get(std::string_view path) = 0;
  virtual bool Contains(std::string_view path) const = 0;
};

}  // namespace Common::Quarn::Api::ResourceApi
