#pragma once
// The client's observable copy of the player's profile. The meta server owns the profile and
// sends it with every answer that changes it; Sync applies such a record to the holders and
// lists here, so that menus, badges and other adapters see each change. Not taken from the
// record: the account identity and password, the registration and login flags, the name and
// the match deck (the device's own); completed tutorials are merged, never dropped.
//
// The stored part is the profile file's state (ProfileFile, the base): the persistence service
// writes it whenever the profile is dirty, the password sealed. Main thread only.
#include <any>
#include <cstdint>
#include <memory>

#include "app/GameAdapter.h"
#include "data_keepers/BoolHolder.h"
#include "data_keepers/Events.h"
#include "data_keepers/StringHolder.h"
#include "meta_files/ProfileFile.h"
#include "model/meta_types/RewardPools.h"
#include "model/meta_types/ShardsCollection.h"

namespace Torvane::Core::Adapters {

class PresetsHolder;

enum class ProfileEventType : std::int32_t { None = 0, SyncStart = 1, SyncCompleted = 2, TribeSelected = 3 };

class Profile final : public GameAdapter, public Meta::Files::ProfileFile {
 public:
  using PlayerMetaRecord = CommonsEntity::MetaGame::PlayerMeta;
  using DeckCellType = CommonsEntity::MetaGame::Enums::DeckCellType;

  Profile();

  Common::DataKeepers::BoolHolder Logined{false};
  // The account name as last set on this device.
  Common::DataKeepers::StringHolder UserName;
  std::shared_ptr<CommonsEntity::MetaGame::ShardsCollection> ShardsUnits =
      Common::IO::Serialize::MakeRecord<CommonsEntity::MetaGame::ShardsCollection>();
  std::shared_ptr<CommonsEntity::MetaGame::ShardsCollection> ShardsChampions =
      Common::IO::Serialize::MakeRecord<CommonsEntity::MetaGame::ShardsCollection>();
  std::shared_ptr<CommonsEntity::MetaGame::RaidUnitsPool> RaidUnitsPool =
      Common::IO::Serialize::MakeRecord<CommonsEntity::MetaGame::RaidUnitsPool>();
  std::shared_ptr<CommonsEntity::MetaGame::CratePool> CratePool =
      Common::IO::Serialize::MakeRecord<CommonsEntity::MetaGame::CratePool>();
  // SyncStart and SyncCompleted (no payload) from Sync; TribeSelected from the shop's choice.
  Common::DataKeepers::Events<ProfileEventType, std::any> ProfileEvents;

  // Injected.
  PresetsHolder* presetsHolder = nullptr;

  template <class V>
  static void InjectFields(V& v) {
    v.Field(&Profile::presetsHolder);
  }

  bool IsPersistent() const override { return true; }
  void Write(Persistence::BinaryDataWriter& writer, Persistence::BinarySerializer& serializer) override;
  void Read(Persistence::BinaryDataReader& reader, Persistence::BinarySerializer& serializer) override;
  // A user the server has not registered gets the new-player content; an empty deck (a profile
  // from before decks) gets a spearman; then the profile watches its stored state.
  void Start() override;

  // Takes over a server profile (see the file comment); fires SyncStart first and SyncCompleted
  // last, and marks the profile dirty. A null record is refused (std::invalid_argument) before
  // anything changes.
  void Sync(const std::shared_ptr<PlayerMetaRecord>& playerMeta);
  // Gives the record exactly this device's deck cells, for setting a match up; answers it.
  const std::shared_ptr<PlayerMetaRecord>& PatchPlayerMeta(const std::shared_ptr<PlayerMetaRecord>& playerMeta) const;
  bool IsHaveChampion() const { return OpenedChampions.Count() > 0; }

 private:
  void CreateNewUser();
  void WatchStoredState();
};

}  // namespace Torvane::Core::Adapters

#include "app/AdaptersManager.h"
namespace Torvane::Core::Adapters {
TORVANE_ADAPTER(Profile, 9);
}  // namespace Torvane::Core::Adapters
