#pragma once
// What the PvP lobby, its connector, tracker and invitations need of the rest of the client,
// each as a narrow interface: the player's profile and settings (the meta game's adapters) and
// the few views they open. The views and toasts themselves are ui_toolkit's and match_client's
// interfaces.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/enums/TribesEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/state/PlayerId.h"

namespace Torvane::RoomLobby {

class IPvpProfile {
 public:
  virtual ~IPvpProfile() = default;
  virtual bool Logined() const = 0;
  virtual CommonsEntity::CoreGame::PlayerId PlayerId() const = 0;
  // The player's meta with the profile's deck copied into it, as a room is entered with.
  virtual std::shared_ptr<CommonsEntity::MetaGame::PlayerMeta> PatchedPlayerMeta() const = 0;
  virtual CommonsEntity::CoreGame::TribesEnum SelectedTribe() const = 0;
  virtual CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum SelectedChampion() const = 0;
  virtual std::int32_t EloRating() const = 0;
  // Whether the account has the developer role (its matches offer the developer finishes).
  virtual bool Developer() const { return false; }
};

class IPvpSettings {
 public:
  virtual ~IPvpSettings() = default;
  // The key of the game settings the player selected.
  virtual std::optional<std::string> SelectedGameSettings() const = 0;
  virtual bool TestMode() const = 0;
  // The first map preset the client has.
  virtual std::string FirstPreset() const = 0;
  // Appends an entry to the player's list of battle ids.
  virtual void AddBattleId(const std::string& battleId) = 0;
  // The newest entry of that list (none while it is empty).
  virtual std::optional<std::string> NewestBattleId() const { return std::nullopt; }
  // The menu's game mode becomes PvP.
  virtual void SetGameModePvp() = 0;
};

}  // namespace Torvane::RoomLobby
