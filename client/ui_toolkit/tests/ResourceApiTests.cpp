/*
 * Checks the order in which ResourceApi looks for an asset: the provider that is set comes first,
 * then the files under the built root that the borrowed locale fixture prepares. A path found in
 * neither place raises an error naming it.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "LocaleTestSupport.h"
#include "ui_toolkit/resources/ResourceApi.h"

namespace Common::Quarn::Api::ResourceApi {
namespace {

// An asset provider backed by a map. The transparent comparator lets find take a string_view
// without building a string.
class MapProvider : public IAssetProvider {
 public:
  std::map<std::string, std::string, std::less<>> assets;
  void LoadAssets() override {}
  bool AssetsLoaded() const override { return true; }
  // Returning nullopt for an absent path lets the lookup go on to the built-in files.
  std::optional<std::string> Get(std::string_view path) override {
    const auto it = assets.find(path);
    return it == assets.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  bool Contains(std::string_view path) const override { return assets.find(path) != assets.end(); }
};

using ResourceApiTest = L10n::Testing::LocaleFolder;

TEST_F(ResourceApiTest, TheProviderComesFirstThenTheBuiltInResourcesAndAbsentPathsRaise) {
  WriteBytes("EN", "table");
  // An empty file is still an existing asset: it has to yield an empty stream, not the error for
  // an absent one.
  WriteBytes("ES", "");
  ResourceApi resources;
  auto provider = std::make_shared<MapProvider>();
  provider->assets["L10n/EN"] = "from the provider";
  resources.SetAssetProvider(provider);
  EXPECT_EQ(resources.Get("L10n/EN"), "from the provider");
  EXPECT_TRUE(resources.Contains("L10n/EN"));
  EXPECT_EQ(resources.GetAssetStream("L10n/ES")->Remaining(), 0);  // only built in, and empty
  // Without a provider the same path now reaches the file written above.
  resources.SetAssetProvider(nullptr);
  EXPECT_EQ(resources.Get("L10n/EN"), "table");
  // A path that climbs out of the root and an absolute path give the same error as a plain missing
  // name.
  for (const char* path : {"L10n/FR", "../L10n/EN", "/etc/passwd"}) {
    try {
      resources.Get(path);
      ADD_FAILURE() << path;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), std::string("asset not found: ") + path);
    }
  }
}

}  // namespace
}  // namespace Common::Quarn::Api::ResourceApi
