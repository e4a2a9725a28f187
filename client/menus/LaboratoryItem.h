#pragma once
// One technology of the laboratory's tree (the model of its item): the technology, its meta
// settings and the laboratory that made it. Beside it the laboratory's questions of the player's
// profile: the local start check and the time left of a running research on the server's clock.
#include <memory>
#include <optional>

#include "meta_wire/ProgressRecords.h"
#include "model/enums/TechnologyEnum.h"
#include "model/settings/MetaGameSettings.h"

namespace Torvane::Quarn::View {

class LaboratoryController;

// The answer of the start check and of the server's start (the same values on both sides).
using ResearchResult = CommonsEntity::NetworkCommunication::ServerClientDataEntities::StartResearchMetaTechnologyResultEnum;

class LaboratoryItem {
 public:
  using TechnologyEnum = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
  using SettingsPtr = std::shared_ptr<CommonsEntity::GameSettings::Meta::MetaTechnologySettings>;

  LaboratoryItem(LaboratoryController* controller, SettingsPtr settings)
      : Technology(settings->Id), Settings(std::move(settings)), Controller(controller) {}

  TechnologyEnum Technology;
  SettingsPtr Settings;
  // Where the item stands in the tree (the screen lays the tree out from the settings).
  float PositionX = 0;
  float PositionY = 0;
  // None for an item shown on its own.
  LaboratoryController* Controller;
};

namespace Laboratory {

using TechnologyEnum = LaboratoryItem::TechnologyEnum;

// The menus' meta settings; none before the presets are loaded.
const CommonsEntity::GameSettings::Meta::MetaGameSettings* MetaSettings();
// The start check of the technology on the player's profile (first failing check decides);
// Error without the profile, the meta or the buildings settings.
ResearchResult Check(TechnologyEnum technology);
// Seconds left of the technology's running research at the meta server's time; none when it
// does not run or when the server's clock is unknown (offline): the device's clock is not used.
std::optional<float> SecondsLeft(TechnologyEnum technology);
// The result's enumeration name ("NoGold"); its number for a value outside the enumeration.
std::string ResultName(ResearchResult result);
// Gems for finishing a wait of that many seconds at once (the meta rules' rate).
int GemsFor(float seconds);

}  // namespace Laboratory

}  // namespace Torvane::Quarn::View
