#pragma once
// The least of the client's meta-game adapters that the menu popups read, until the client keeps
// its meta game: the profile (the player's identity, chosen tribe and server profile), the
// presets (the named core settings and the chosen one). They hold state only: no persistence,
// no server sync, no views.
#include <memory>
#include <stdexcept>
#include <string>

#include "data_keepers/Holder.h"
#include "data_keepers/OrderedDictionary.h"
#include "model/enums/TribesEnum.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/settings/CoreGameSettings.h"
#include "model/state/PlayerId.h"

namespace Torvane::Core::Adapters {

class Profile {
 public:
  Common::DataKeepers::Holder<CommonsEntity::CoreGame::PlayerId> UserId{CommonsEntity::CoreGame::PlayerId::OfflinePlayer()};
  Common::DataKeepers::Holder<CommonsEntity::CoreGame::TribesEnum> SelectedTribe{CommonsEntity::CoreGame::TribesEnum::Non};
  // The server's copy of the profile (its unit levels among it); an empty one at first.
  Common::DataKeepers::Holder<std::shared_ptr<CommonsEntity::MetaGame::PlayerMeta>> PlayerMeta{
      std::make_shared<CommonsEntity::MetaGame::PlayerMeta>()};
};

class PresetsHolder {
 public:
  using CoreSettingsPtr = std::shared_ptr<CommonsEntity::GameSettings::Core::CoreGameSettings>;
  Common::DataKeepers::OrderedDictionary<std::string, CoreSettingsPtr> GameSettingsList;
  // The name of the core settings the player chose (the player settings' choice).
  std::string SelectedGameSettings = "Default";

  // The chosen core settings, else the first ones; std::logic_error when none are loaded.
  const CoreSettingsPtr& GetCoreGameSettings() const {
    if (const auto* chosen = GameSettingsList.Find(SelectedGameSettings)) return *chosen;
    for (const auto& entry : GameSettingsList) return entry.second;
    throw std::logic_error("no core game settings loaded");
  }
};

}  // namespace Torvane::Core::Adapters
