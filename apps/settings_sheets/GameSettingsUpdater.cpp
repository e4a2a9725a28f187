#include "settings_sheets/GameSettingsUpdater.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <future>
#include <set>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

#include "data_keepers/serialize/JsonSerialization.h"
#include "settings_sheets/ConquestsSettingsParser.h"
#include "settings_sheets/CoreSettingParser.h"
#include "settings_sheets/JourneySettingsParser.h"
#include "settings_sheets/LandSettingParser.h"
#include "settings_sheets/MapSettingParser.h"
#include "settings_sheets/MetaBuildingsParser.h"
#include "settings_sheets/MetaSettingParser.h"
#include "settings_sheets/RewardsContainerSettingParser.h"
#include "settings_sheets/RewardsRatingParsers.h"
#include "settings_sheets/ShopSettingParser.h"
#include "settings_sheets/UnitsSettingParser.h"

namespace Torvane::CoreGameLogic::GameSettingsUpdater {

namespace fs = std::filesystem;
using CommonsEntity::GameSettings::BaseGameSettings;
using CommonsEntity::GameSettings::TypeGameSettingsEnum;
using CommonsEntity::GameSettings::VersionSettingsData;

const std::vector<std::shared_ptr<BaseSettingsParser>>& GameSettingsUpdater::Parsers() {
  static const std::vector<std::shared_ptr<BaseSettingsParser>> parsers{
      std::make_shared<RewardsContainerSettingParser>(),
      std::make_shared<BattleRewardSettingParser>(),
      std::make_shared<UnitsSettingParser>(),
      std::make_shared<MapSettingParser>(),
      std::make_shared<JourneySettingsParser>(),
      std::make_shared<ConquestsSettingsParser>(),
      std::make_shared<ShopSettingParser>(),
      std::make_shared<EloRatingSettingParser>(),
      std::make_shared<AdsRewardsSettingParser>(),
      std::make_shared<LandSettingParser>(),
      std::make_shared<MetaBuildingsParser>(),
      std::make_shared<MetaSettingParser>(),
      std::make_shared<CoreSettingParser>(),
  };
  return parsers;
}

GameSettingsUpdater::GameSettingsUpdater(std::vector<fs::path> foldersConfigs) {
  for (auto& folder : foldersConfigs) {
    if (std::find(foldersConfigs_.begin(), foldersConfigs_.end(), folder) == foldersConfigs_.end()) {
      foldersConfigs_.push_back(std::move(folder));
    }
  }
}

std::string GameSettingsUpdater::BaseFolder(std::string workingDirectory) {
  for (const std::string cut : {"Server\\ConfigUpdater\\bin\\Debug", "Server/ConfigUpdater/bin/Debug", "Client\\Torvane",
                                "Client/Torvane"}) {
    for (std::size_t at; (at = workingDirectory.find(cut)) != std::string::npos;) workingDirectory.erase(at, cut.size());
  }
  return workingDirectory;
}

std::vector<fs::path> GameSettingsUpdater::DefaultFolders(const std::string& workingDirectory) {
  // The servers and the game read the same folder of the repository.
  return {fs::path(BaseFolder(workingDirectory)) / "resources" / "ConfigFiles"};
}

namespace {

struct PartResult {
  std::shared_ptr<VersionSettingsData> Version;
  std::exception_ptr Failure;
  std::string FileName;
};

// One output folder and the staging folder beside it that the update writes into.
struct Staging {
  fs::path Folder;
  fs::path Stage;
};

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + path.string());
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

PartResult UpdateItemSettings(BaseSettingsParser& parser, GoogleDocsSettingsType settingsType,
                              const std::vector<Staging>& stages) {
  PartResult result;
  try {
    const std::shared_ptr<BaseGameSettings> part = parser.Parse(settingsType);
    const std::string text = Utils::Serializable::JsonSerialization::Serialization(part, true, false, true);
    result.FileName = part->Version->NameFile() + ".json";
    for (const auto& stage : stages) {
      if (stage.Stage.empty()) throw std::runtime_error("the settings folder " + stage.Folder.string() + " does not exist");
      WriteText(stage.Stage / result.FileName, text);
    }
    result.Version = part->Version;
  } catch (...) {
    result.Failure = std::current_exception();
  }
  return result;
}

std::string MessageOf(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown failure";
  }
}

}  // namespace

std::string GameSettingsUpdater::ParseListSettings(GoogleDocsSettingsType settingsType,
                                                   const std::vector<std::shared_ptr<BaseSettingsParser>>& parsers,
                                                   bool isSafety) {
  std::vector<Staging> stages;
  for (const auto& folder : foldersConfigs_) {
    Staging stage{folder, {}};
    std::error_code ec;
    if (fs::is_directory(folder, ec)) {
      stage.Stage = folder.parent_path() / ("." + folder.filename().string() + ".update-" + std::to_string(::getpid()));
      fs::remove_all(stage.Stage, ec);
      if (!fs::create_directory(stage.Stage, ec)) {
        throw std::runtime_error("cannot make the staging folder " + stage.Stage.string() + ": " + ec.message());
      }
    }
    stages.push_back(std::move(stage));
  }
  const auto dropStages = [&] {
    std::error_code ec;
    for (const auto& stage : stages) {
      if (!stage.Stage.empty()) fs::remove_all(stage.Stage, ec);
    }
  };

  // Every part reads and writes at the same time; the results come back in list order.
  std::vector<std::future<PartResult>> running;
  for (const auto& parser : parsers) {
    running.push_back(std::async(std::launch::async, [&, parser] { return UpdateItemSettings(*parser, settingsType, stages); }));
  }
  std::vector<PartResult> results;
  for (auto& r : running) results.push_back(r.get());

  std::string text;
  for (std::size_t i = 0; i < results.size(); ++i) {
    auto& r = results[i];
    if (r.Failure) {
      if (!isSafety) {
        dropStages();
        std::rethrow_exception(r.Failure);
      }
      r.Version = Common::IO::Serialize::MakeRecord<VersionSettingsData>();
      r.Version->Set(parsers[i]->TypeParse(), "ERROR", MessageOf(r.Failure));
    }
    text += (i ? "\n" : "") + r.Version->FullNameSettings();
  }

  // The parts read are moved into place, each file replacing the one of its name.
  try {
    for (const auto& stage : stages) {
      for (const auto& r : results) {
        if (!r.Failure) fs::rename(stage.Stage / r.FileName, stage.Folder / r.FileName);
      }
    }
  } catch (...) {
    dropStages();
    throw;
  }
  dropStages();
  return text;
}

std::string GameSettingsUpdater::UpdateAllSettings(GoogleDocsSettingsType settingsType) {
  return ParseListSettings(settingsType, Parsers(), false);
}

std::string GameSettingsUpdater::SafetyUpdateAllSettings(GoogleDocsSettingsType settingsType) {
  return ParseListSettings(settingsType, Parsers(), true);
}

std::string GameSettingsUpdater::UpdateCustomListSettings(GoogleDocsSettingsType settingsType,
                                                          const std::vector<TypeGameSettingsEnum>& parts, bool isSafety) {
  std::vector<std::shared_ptr<BaseSettingsParser>> parsers;
  for (const auto part : parts) {
    const auto& all = Parsers();
    const auto found = std::find_if(all.begin(), all.end(), [&](const auto& p) { return p->TypeParse() == part; });
    if (found == all.end()) {
      throw std::out_of_range("Sequence contains no matching element: no parser reads " +
                              Common::IO::Serialize::EnumName(part));
    }
    if (std::find(parsers.begin(), parsers.end(), *found) != parsers.end()) {
      throw std::invalid_argument(Common::IO::Serialize::EnumName(part) + " is listed twice");
    }
    parsers.push_back(*found);
  }
  return ParseListSettings(settingsType, parsers, isSafety);
}

}  // namespace Torvane::CoreGameLogic::GameSettingsUpdater
