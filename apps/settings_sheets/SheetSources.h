#pragma once
// Where the settings sheets come from: the four source sets, each naming one document per
// settings area, and the downloader that fetches one tab of a document as CSV text, either from
// the spreadsheet service's export address or from a folder of the same tabs
// ("<folder>/<document id>/<tab id>.csv").
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CoreGameLogic::GameSettingsUpdater {

class GoogleDocsSettings {
 public:
  virtual ~GoogleDocsSettings() = default;
  virtual std::string RewardContainersGDoc() const = 0;
  virtual std::string CommonGDoc() const = 0;
  virtual std::string JournayGDoc() const = 0;
  virtual std::string UnitsDoc() const = 0;
  virtual std::string MetaBuildingsDoc() const = 0;
  virtual std::string ConquestGDoc() const = 0;
  virtual std::string ShopGDoc() const = 0;
  // Empty for the sets that have no ad rewards document.
  virtual std::string AdsGDoc() const = 0;

  static constexpr const char* IdPageCoreIndexSettings = "0";
  static constexpr const char* IdPageUnitsDocIndex = "0";
  static constexpr const char* IdPageMetaBuildingsDocIndex = "0";
  static constexpr const char* ShopGDocIdIndexPage = "0";
  static constexpr const char* StartPageId = "0";
  static constexpr const char* IdPageMetaSettings = "1965375736";
  static constexpr const char* IdPageMapConfig = "603316061";
  static constexpr const char* IdPageLandSettings = "145977730";
  static constexpr const char* IdPageBattleRewardSettings = "1098303830";
  static constexpr const char* IdPageELOSettings = "2027664658";
};

class GoogleDocsSettingsFactory {
 public:
  enum class GoogleDocsSettingsType : int { DevSettings = 0, ProdSettings = 1, MiniMetaSettings = 2, CharityAndCommunity = 3 };
  // A new source set of the given kind; any other value fails with "unsupported settings <name>".
  static std::unique_ptr<GoogleDocsSettings> GetSettings(GoogleDocsSettingsType type);
};
using GoogleDocsSettingsType = GoogleDocsSettingsFactory::GoogleDocsSettingsType;
TORVANE_ENUM(GoogleDocsSettingsType, "Torvane.CoreGameLogic.GameSettingsUpdater.GoogleDocsSettingsType", "Torvane.CoreGameLogic",
             {GoogleDocsSettingsType::DevSettings, "DevSettings"}, {GoogleDocsSettingsType::ProdSettings, "ProdSettings"},
             {GoogleDocsSettingsType::MiniMetaSettings, "MiniMetaSettings"},
             {GoogleDocsSettingsType::CharityAndCommunity, "CharityAndCommunity"});

// Where the tabs are read from, for the whole process (set before an update starts).
struct SheetOrigin {
  // The export service's base address (scheme and host, e.g. "https://sheets.example.org");
  // used when Folder is not set. Certificates are verified; CaFile replaces the system's list.
  std::string BaseAddress;
  std::optional<std::filesystem::path> CaFile;
  // A folder holding "<document id>/<tab id>.csv"; read instead of downloading when set.
  std::optional<std::filesystem::path> Folder;
  // The limits of one download: connecting, and the whole body.
  std::chrono::milliseconds ConnectTimeout{10000};
  std::chrono::milliseconds ReadTimeout{30000};
};

class SettingsDownloader {
 public:
  // The export address of a tab: the base address followed by
  // "/spreadsheets/d/e/{document}/pub?gid={tab}&output=csv".
  static constexpr const char* ReceiveTabUrl = "/spreadsheets/d/e/{0}/pub?gid={1}&output=csv";

  static void SetOrigin(SheetOrigin origin);
  static SheetOrigin Origin();

  // The CSV text of one tab. A document id of other characters than letters, digits, "_" and
  // "-", or a tab id that is not a decimal number, is refused before anything is read; a
  // transport failure, an error status or a time-out fails with a message naming the address.
  std::string DownloadConfig(const std::string& fileToken, const std::string& page) const;

  static std::string TabAddress(const std::string& base, const std::string& fileToken, const std::string& page);
};

}  // namespace Torvane::CoreGameLogic::GameSettingsUpdater
