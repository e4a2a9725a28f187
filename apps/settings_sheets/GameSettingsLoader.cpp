#include "settings_sheets/GameSettingsLoader.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "data_keepers/serialize/JsonSerialization.h"
#include "settings_sheets/GameSettingsUpdater.h"

namespace Torvane::CoreGameLogic::GameSettingsUpdater {

using CommonsEntity::GameSettings::BaseGameSettings;

void GameSettingsLoader::LoadGameSettings() {
  logString_ = "Start load gameSettings\n";
  for (const auto& parser : GameSettingsUpdater::Parsers()) {
    const std::string name = Common::IO::Serialize::EnumName(parser->TypeParse());
    logString_ += "\tLoad " + name + "\n";
    std::string path = pathPrefix_ + pathSettingsFile;
    path.replace(path.find("{0}"), 3, name);
    if (!std::filesystem::is_regular_file(path)) {
      logString_ += "\t\tNot load " + name + " file - " + path + "\n";
      continue;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) throw std::runtime_error("cannot read " + path);
    if (text.str().empty()) {
      logString_ += "\t\tNot load " + name + " file - " + path + " is empty\n";
      continue;
    }
    const auto part = Utils::Serializable::JsonSerialization::Deserialization<BaseGameSettings>(text.str());
    if (!part || Common::IO::Serialize::RuntimeTypeOf(*part) != &parser->TypeResult() || !GameSettings->SetPart(part)) {
      throw std::runtime_error("Something went wrong");
    }
    logString_ += "\t\tLoad ok. Version " + part->Version->FullNameSettings() + "\n";
  }
  logString_ += "End load gameSettings\n";
}

}  // namespace Torvane::CoreGameLogic::GameSettingsUpdater
