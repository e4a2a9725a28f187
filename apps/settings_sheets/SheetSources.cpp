#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include "settings_sheets/SheetSources.h"

#include <httplib.h>

#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>

namespace Torvane::CoreGameLogic::GameSettingsUpdater {

namespace {

// The documents of one source set, in the getters' order.
struct Documents {
  const char* RewardContainers;
  const char* Common;
  const char* Journey;
  const char* Units;
  const char* MetaBuildings;
  const char* Conquest;
  const char* Shop;
  const char* Ads;
};

class FixedSet final : public GoogleDocsSettings {
 public:
  explicit FixedSet(const Documents& d) : d_(d) {}
  std::string RewardContainersGDoc() const override { return d_.RewardContainers; }
  std::string CommonGDoc() const override { return d_.Common; }
  std::string JournayGDoc() const override { return d_.Journey; }
  std::string UnitsDoc() const override { return d_.Units; }
  std::string MetaBuildingsDoc() const override { return d_.MetaBuildings; }
  std::string ConquestGDoc() const override { return d_.Conquest; }
  std::string ShopGDoc() const override { return d_.Shop; }
  std::string AdsGDoc() const override { return d_.Ads; }

 private:
  Documents d_;
};

constexpr Documents kDev{"dev-reward-containers", "dev-common", "dev-journey", "dev-units",
                         "dev-meta-buildings",    "dev-conquest", "dev-shop", ""};
constexpr Documents kLive{"live-reward-containers", "live-common", "live-journey", "live-units",
                          "live-meta-buildings",    "live-conquest", "live-shop", ""};
constexpr Documents kMiniMeta{"minimeta-reward-containers", "minimeta-common", "minimeta-journey", "minimeta-units",
                              "minimeta-meta-buildings",    "minimeta-conquest", "minimeta-shop", "minimeta-ads"};
constexpr Documents kCharity{"charity-reward-containers", "charity-common", "charity-journey", "charity-units",
                             "charity-meta-buildings",    "charity-conquest", "charity-shop", "charity-ads"};

std::mutex originLock;
SheetOrigin& CurrentOrigin() {
  static SheetOrigin origin;
  return origin;
}

bool IsDocumentId(const std::string& id) {
  if (id.empty()) return false;
  for (unsigned char c : id) {
    if (!std::isalnum(c) && c != '_' && c != '-') return false;
  }
  return true;
}

bool IsTabId(const std::string& id) {
  if (id.empty() || id.size() > 18) return false;
  for (unsigned char c : id) {
    if (!std::isdigit(c)) return false;
  }
  return true;
}

std::string ReadFolderTab(const std::filesystem::path& folder, const std::string& document, const std::string& tab) {
  const auto path = folder / document / (tab + ".csv");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("missing tab: no sheet " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw std::runtime_error("cannot read the sheet " + path.string());
  return text.str();
}

std::string Download(const SheetOrigin& origin, const std::string& document, const std::string& tab) {
  const std::string address = SettingsDownloader::TabAddress(origin.BaseAddress, document, tab);
  httplib::Client client(origin.BaseAddress);
  if (!client.is_valid()) throw std::runtime_error("download of " + address + " failed: unusable base address");
  client.enable_server_certificate_verification(true);
  if (origin.CaFile) client.set_ca_cert_path(origin.CaFile->c_str());
  const auto seconds = [](std::chrono::milliseconds ms) {
    return std::pair<time_t, time_t>(ms.count() / 1000, (ms.count() % 1000) * 1000);
  };
  const auto [cs, cus] = seconds(origin.ConnectTimeout);
  const auto [rs, rus] = seconds(origin.ReadTimeout);
  client.set_connection_timeout(cs, cus);
  client.set_read_timeout(rs, rus);
  client.set_follow_location(true);
  const std::string path = address.substr(origin.BaseAddress.size());
  const auto reply = client.Get(path);
  if (!reply) {
    throw std::runtime_error("download of " + address + " failed: " + httplib::to_string(reply.error()));
  }
  if (reply->status != 200) {
    throw std::runtime_error("download of " + address + " failed: status " + std::to_string(reply->status));
  }
  return reply->body;
}

}  // namespace

std::unique_ptr<GoogleDocsSettings> GoogleDocsSettingsFactory::GetSettings(GoogleDocsSettingsType type) {
  switch (type) {
    case GoogleDocsSettingsType::DevSettings: return std::make_unique<FixedSet>(kDev);
    case GoogleDocsSettingsType::ProdSettings: return std::make_unique<FixedSet>(kLive);
    case GoogleDocsSettingsType::MiniMetaSettings: return std::make_unique<FixedSet>(kMiniMeta);
    case GoogleDocsSettingsType::CharityAndCommunity: return std::make_unique<FixedSet>(kCharity);
  }
  throw std::invalid_argument("unsupported settings " + Common::IO::Serialize::EnumName(type));
}

void SettingsDownloader::SetOrigin(SheetOrigin origin) {
  std::lock_guard lock(originLock);
  CurrentOrigin() = std::move(origin);
}

SheetOrigin SettingsDownloader::Origin() {
  std::lock_guard lock(originLock);
  return CurrentOrigin();
}

std::string SettingsDownloader::TabAddress(const std::string& base, const std::string& fileToken, const std::string& page) {
  std::string address = base + ReceiveTabUrl;
  address.replace(address.find("{0}"), 3, fileToken);
  address.replace(address.find("{1}"), 3, page);
  return address;
}

std::string SettingsDownloader::DownloadConfig(const std::string& fileToken, const std::string& page) const {
  // The ids become a path or an address: only the characters the service's ids are made of.
  if (fileToken.empty()) throw std::runtime_error("no document: the source set has none for this part");
  if (!IsDocumentId(fileToken)) throw std::runtime_error("not a document id: '" + fileToken + "'");
  if (!IsTabId(page)) throw std::runtime_error("not a tab id: '" + page + "' (document " + fileToken + ")");
  const SheetOrigin origin = Origin();
  if (origin.Folder) return ReadFolderTab(*origin.Folder, fileToken, page);
  return Download(origin, fileToken, page);
}

}  // namespace Torvane::CoreGameLogic::GameSettingsUpdater
