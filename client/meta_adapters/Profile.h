#pragma once
// The client's observable copy of the player's profile. The meta server owns the profile and
// sends it with every answer that changes it; Sync applies such a record to the holders and
// lists here, so that menus, badges and other adapters see each change. Not taken from the
// record: the account identity and password, the registration and login flags, the name and
// the match deck (the device's own); completed tutorials are merged, never dropped.
//
// The stored part is the profile file's state (ProfileFile, the base): the persistence service
// writes it whenever the profile is dirty, the password sealed. A stored file that cannot be
// read leaves the profile as constructed; after the next login RestoreFromServer takes the
// server's copy. The server numbers each stored change of the profile (ProfileVersion), so a
// reply that left before a newer one arrived is dropped. Main thread only.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/GameAdapter.h"
#include "data_keepers/BoolHolder.h"
#include "data_keepers/Events.h"
#include "data_keepers/StringHolder.h"
#include "meta_files/ProfileFile.h"
#include "meta_client/MetaServerApi.h"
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
  // last, marks the profile dirty and answers true. A record of the held account older than the
  // held one (a lower ProfileVersion) changes nothing and answers false. A null record is
  // refused (std::invalid_argument) before anything changes.
  bool Sync(const std::shared_ptr<PlayerMetaRecord>& playerMeta);
  // Why the stored profile was lost at start-up (its file could not be read); none when it was
  // read whole or once the server's copy replaced it.
  std::optional<std::string> StoredStateLostReason;
  void StoredStateLost(const std::string& why) override;
  // After a login, when the stored profile was lost: logs why, asks the server for the
  // player's profile (SyncPlayerMeta) and takes it; `done` (may be empty) gets whether it was
  // taken. Sends nothing when the stored profile was read whole. A failed call is logged and
  // not repeated here: the reason stays, so the next login asks again.
  void RestoreFromServer(Api::MetaServerApi& api, std::function<void(bool)> done = {});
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
