// torvane-settings: regenerates the game's settings files from the settings sheets.
//
//   torvane-settings --set live --sheets settings-sheets
//   torvane-settings --set live --base-address https://sheets.example.org --safe
//
// Prints one line per part (its name, version and update time, or "ERROR" and why in safe
// mode); exits with 1 and the failure on stderr when the update fails.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "settings_sheets/GameSettingsUpdater.h"

namespace {

using namespace Torvane::CoreGameLogic::GameSettingsUpdater;
using Torvane::CommonsEntity::GameSettings::TypeGameSettingsEnum;

const char* const kHelp =
    "Usage: torvane-settings --set SET (--sheets FOLDER | --base-address URL) [options]\n"
    "Reads the settings sheets of one source set and writes every settings part as a JSON file\n"
    "into the settings folders, then prints one line per part: its name, version and time.\n"
    "\n"
    "  --set SET             the source set: dev, live, minimeta or charity\n"
    "                        (or DevSettings, ProdSettings, MiniMetaSettings, CharityAndCommunity)\n"
    "  --sheets FOLDER       read the tabs from FOLDER/<document>/<tab>.csv (e.g. settings-sheets)\n"
    "  --base-address URL    download each tab's CSV export from the spreadsheet service at URL\n"
    "                        (https://, the certificate verified; http:// only on this machine)\n"
    "  --ca-file FILE        certificates to verify the service with, instead of the system's\n"
    "  --timeout-s N         give up a download after N seconds (default 30)\n"
    "  --parts A,B,...       only these parts (e.g. EloRating,BattleReward), in this order\n"
    "  --safe                a part that fails is reported as an ERROR line; the others are written\n"
    "  --server-folder DIR   the server's settings folder\n"
    "  --client-folder DIR   the client's settings folder\n"
    "                        (both default to resources/ConfigFiles of the working directory)\n"
    "  --help                this text\n"
    "\n"
    "The files are written beside each folder first and moved in when the update is done: an\n"
    "update that fails (outside --safe) replaces no file.\n";

std::optional<GoogleDocsSettingsType> SetNamed(const std::string& name) {
  if (name == "dev") return GoogleDocsSettingsType::DevSettings;
  if (name == "live" || name == "prod") return GoogleDocsSettingsType::ProdSettings;
  if (name == "minimeta") return GoogleDocsSettingsType::MiniMetaSettings;
  if (name == "charity") return GoogleDocsSettingsType::CharityAndCommunity;
  for (const auto& e : Common::IO::Serialize::EnumTypeOf<GoogleDocsSettingsType>().Entries) {
    if (e.Name == name) return e.Value;
  }
  return std::nullopt;
}

int Fail(const std::string& message) {
  std::cerr << "torvane-settings: " << message << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<GoogleDocsSettingsType> set;
  SheetOrigin origin;
  std::optional<std::vector<TypeGameSettingsEnum>> parts;
  bool safe = false;
  std::optional<std::filesystem::path> serverFolder;
  std::optional<std::filesystem::path> clientFolder;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string(argv[++i]);
    };
    if (arg == "--help" || arg == "-h") {
      std::cout << kHelp;
      return 0;
    }
    if (arg == "--safe") {
      safe = true;
      continue;
    }
    const auto v = value();
    if (!v) return Fail(arg + " needs a value (see --help)");
    if (arg == "--set") {
      set = SetNamed(*v);
      if (!set) return Fail("unknown source set '" + *v + "' (see --help)");
    } else if (arg == "--sheets") {
      origin.Folder = *v;
    } else if (arg == "--base-address") {
      origin.BaseAddress = *v;
    } else if (arg == "--ca-file") {
      origin.CaFile = *v;
    } else if (arg == "--timeout-s") {
      try {
        origin.ReadTimeout = std::chrono::milliseconds(static_cast<long long>(std::stod(*v) * 1000));
      } catch (const std::exception&) {
        return Fail("--timeout-s takes a number of seconds");
      }
    } else if (arg == "--parts") {
      parts.emplace();
      for (const auto& name : ParseGameSettingsUtils::SplitAt(*v, ',')) {
        const auto part = Common::IO::Serialize::ParseEnum<TypeGameSettingsEnum>(ParseGameSettingsUtils::Trim(name));
        if (!part) return Fail("unknown part '" + name + "'");
        parts->push_back(*part);
      }
    } else if (arg == "--server-folder") {
      serverFolder = *v;
    } else if (arg == "--client-folder") {
      clientFolder = *v;
    } else {
      return Fail("unknown option " + arg + " (see --help)");
    }
  }
  if (!set) return Fail("--set is required (see --help)");
  if (!origin.Folder && origin.BaseAddress.empty()) return Fail("--sheets or --base-address is required (see --help)");
  // Tabs come over TLS; plain HTTP only from this machine (a local copy of the service).
  bool local = false;
  if (origin.BaseAddress.rfind("http://", 0) == 0) {
    const std::string rest = origin.BaseAddress.substr(7);
    const std::string host = rest.substr(0, rest.find_first_of(":/"));
    local = host == "127.0.0.1" || host == "localhost";
  }
  if (!origin.Folder && origin.BaseAddress.rfind("https://", 0) != 0 && !local) {
    return Fail("--base-address must start with https:// (http:// only for 127.0.0.1 or localhost)");
  }

  std::vector<std::filesystem::path> folders = GameSettingsUpdater::DefaultFolders(std::filesystem::current_path().string());
  if (serverFolder || clientFolder) {
    folders = {serverFolder.value_or(folders.front()), clientFolder.value_or(folders.front())};
  }
  SettingsDownloader::SetOrigin(origin);
  try {
    GameSettingsUpdater updater(folders);
    const std::string text = parts ? updater.UpdateCustomListSettings(*set, *parts, safe)
                             : safe ? updater.SafetyUpdateAllSettings(*set)
                                    : updater.UpdateAllSettings(*set);
    std::cout << text << "\n";
    return 0;
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
}
