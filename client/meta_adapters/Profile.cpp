/*
 * Holds the player's state in observable fields and keeps them in step with the server's
 * PlayerMeta record. Start completes the stored state, or fills a new user, and then attaches the
 * listeners that mark the profile for saving. Server records enter through Sync, which spreads
 * them over the fields between a start and a completed event. The deck stays outside Sync:
 * CreateNewUser copies it in and PatchPlayerMeta copies it out. When the stored profile was
 * unreadable, StoredStateLost notes why and RestoreFromServer fetches a record and passes it to
 * Sync.
 */
#include "meta_adapters/Profile.h"

#include <stdexcept>

#include "app/DependencyInjection.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "meta/rules/ProgressRules.h"
#include "meta_adapters/PresetsHolder.h"
#include "persistence/binary/BinarySerializer.h"
#include "platform/EngineLog.h"

namespace Torvane::Core::Adapters {

// Here rather than in the header: the presets holder is complete only here.
TORVANE_INJECT(Profile, void);

namespace MG = CommonsEntity::MetaGame;
using Common::DataKeepers::ObsEventType;

Profile::Profile() {
  UserId.RawValue() = CommonsEntity::CoreGame::PlayerId::OfflinePlayer();
  // A copy of its own: the new-player rules change it in place, and the shared default's
  // records must stay as they are.
  PlayerMeta.RawValue() = std::make_shared<MG::PlayerMeta>(Utils::Serializable::BinarySerialization::GetCopy(MG::PlayerMeta::DefaultMeta()));
}

void Profile::Write(Persistence::BinaryDataWriter& writer, Persistence::BinarySerializer& serializer) {
  // The cast picks the ProfileFile base of this object, so the stored fields are written straight
  // from it and Read fills them in place, with no copy in between.
  serializer.WriteSelf(writer, static_cast<Meta::Files::ProfileFile&>(*this));
}

void Profile::Read(Persistence::BinaryDataReader& reader, Persistence::BinarySerializer& serializer) {
  serializer.ReadSelf(reader, static_cast<Meta::Files::ProfileFile&>(*this));
}

void Profile::Start() {
  // CreateNewUser does not set RegisteredUser, so a later start that still finds it false fills
  // the user again.
  if (!RegisteredUser.Get()) CreateNewUser();
  // An empty deck gets one Spearman and four cells set to None, so all five cells exist
  // afterwards.
  if (DeckUnits.Count() == 0) {
    DeckUnits.Set(DeckCellType::LightUnits, UnitTypeEnum::Spearman);
    for (DeckCellType cell : {DeckCellType::HeavyUnits, DeckCellType::FreeUnitType, DeckCellType::RangedUnits,
                              DeckCellType::SiegeUnits}) {
      DeckUnits.Set(cell, UnitTypeEnum::None);
    }
  }
  // Attached last, so that the default deck set above does not mark the profile dirty. A newly
  // filled user is marked by Sync itself.
  WatchStoredState();
}

void Profile::CreateNewUser() {
  // The settings must be loaded before Start runs for an unregistered user: the rules below take
  // references to both records.
  if (presetsHolder == nullptr) throw std::logic_error("Profile: no presets holder to fill a new user from");
  const auto& meta = presetsHolder->MetaGameSettings.Get();
  const auto& units = presetsHolder->UnitsGameSettings.Get();
  if (meta == nullptr || units == nullptr) throw std::logic_error("Profile: a new user needs the meta and unit settings");
  std::shared_ptr<MG::PlayerMeta> record = PlayerMeta.Get();
  Meta::Rules::CreateUserRules(*record, *meta, *units).FillNewUser();
  // Copied here by hand because Sync leaves the deck alone.
  DeckUnits.Clear();
  for (const auto& [cell, unit] : record->DeckUnits) DeckUnits.Set(cell, unit);
  // This is the very record PlayerMeta already holds, so the versions are equal and the stale
  // check in Sync lets it through.
  Sync(record);
}

void Profile::WatchStoredState() {
  // Takes any arguments, as the events it is attached to pass different ones, and ignores them.
  const auto mark = [this](auto&&...) { DirtySet(); };
  UserId.AddListener(mark);
  Password.AddListener(mark);
  SelectedTribe.AddListener(mark);
  SelectedChampion.AddListener(mark);
  PlayerMeta.AddListener(mark);
  RegisteredUser.AddListener(mark);
  CompletedTutorial.AddListener(mark);
  Journey->Events.AddListener(mark);
  // Only additions count: removing or clearing these does not change what must be kept.
  const auto markOnAdd = [this](const ObsEventType& type, const auto&) {
    if (type == ObsEventType::AddAfter) DirtySet();
  };
  OpenedTribes.AddListener(markOnAdd);
  OpenedChampions.AddListener(markOnAdd);
  OpenedTechnologies.AddListener(markOnAdd);
  ResearchingTechnologies.AddListener(markOnAdd);
  DeckUnits.AddListener(markOnAdd);
}

namespace {
// A record read from a server's text may lack a collection: it counts as empty.
template <class R>
const R& OrEmpty(const std::shared_ptr<R>& record) {
  // One shared empty record lives for the rest of the program, so the returned reference stays
  // valid after the call.
  static const R empty;
  return record != nullptr ? *record : empty;
}

template <class T, class Source>
void Refill(Common::DataKeepers::ObsList<T>& list, const Source& items) {
  // Clearing first drops entries the server no longer lists. The source must not be the list
  // itself, or it would be empty before the copy.
  list.Clear();
  for (const auto& item : items) list.Add(item);
}
}  // namespace

bool Profile::Sync(const std::shared_ptr<MG::PlayerMeta>& playerMeta) {
  if (playerMeta == nullptr) throw std::invalid_argument("Profile::Sync: no player meta");
  const MG::PlayerMeta& from = *playerMeta;
  // Replies may arrive out of order (a retried call, two calls in flight): one the server
  // answered before the held profile's last change is stale. Another account's record (a new
  // login) has a numbering of its own.
  if (const auto& held = PlayerMeta.Get(); held != nullptr && held->Id == from.Id && from.ProfileVersion < held->ProfileVersion) {
    // With version 7 held, a reply at 6 is dropped before any event or change, while another 7 is
    // applied again.
    return false;
  }
  // Listeners of single fields run while the rest is still half old and half new; code that needs
  // a consistent profile should wait for SyncCompleted.
  ProfileEvents.Fire(ProfileEventType::SyncStart, std::any());
  Gems.Set(from.Gems);
  Gold.Set(from.Gold);
  Hammers.Set(from.Hammers);
  Experience.Set(from.Experience);
  BattlePoints.Set(from.BattlePoints);
  TribalCoins.Set(from.TribalCoins);
  EloRating.Set(from.EloRating);
  Refill(UnlockContents, from.UnlockContents);
  ChestPool->Sync(OrEmpty(from.Chests));
  CratePool->Sync(OrEmpty(from.Crates));
  ShardsUnits->Sync(OrEmpty(from.UnitShards));
  ShardsChampions->Sync(OrEmpty(from.ChampionShards));
  RaidUnitsPool->Sync(OrEmpty(from.RaidUnits));
  Journey->Sync(OrEmpty(from.Journey));
  Refill(OpenedTribes, from.Tribes);
  Refill(OpenedChampions, from.Champions);
  Refill(OpenedUnits, from.OpenUnits);
  Refill(OpenedTechnologies, from.Technologies);
  Refill(ResearchingTechnologies, from.ResearchingTechnology);
  SelectedChampion.Set(from.DefaultChampion);
  for (const auto& tutorial : from.CompletedTutorial) {
    // Tutorials are merged, not refilled: one completed here that the server does not list yet is
    // kept, and one already present is not added twice.
    if (!CompletedTutorial.Contains(tutorial)) CompletedTutorial.Add(tutorial);
  }
  PlayerMeta.Set(playerMeta);
  // Without a default tribe in the record the player's present choice stays, whereas the champion
  // above is taken over as it comes.
  if (from.DefaultTribe != TribesEnum::Non) SelectedTribe.Set(from.DefaultTribe);
  // Needed beside the listeners: they are not yet attached when CreateNewUser calls this, and the
  // currencies and ratings have none in WatchStoredState.
  DirtySet();
  ProfileEvents.Fire(ProfileEventType::SyncCompleted, std::any());
  return true;
}

void Profile::StoredStateLost(const std::string& why) { StoredStateLostReason = why; }

void Profile::RestoreFromServer(Api::MetaServerApi& api, std::function<void(bool)> done) {
  // False here means there was nothing to restore, so done cannot tell this from a failed fetch or
  // a refused record.
  if (!StoredStateLostReason) {
    if (done) done(false);
    return;
  }
  using Platform::EngineLog;
  using Platform::LogType;
  EngineLog::Write(LogType::Warning, "Profile: the stored profile could not be read (" + *StoredStateLostReason +
                                         "); taking the server's profile");
  // The reply callback keeps a plain pointer to this profile, which must therefore outlive the
  // request.
  api.SyncPlayerMeta(
      std::make_shared<Api::Wire::GetPlayerMetaDataRequest>(),
      [this, done](const std::shared_ptr<Api::Wire::GetPlayerMetaDataResponse>& reply) {
        const bool taken = reply->MetaData != nullptr && Sync(reply->MetaData);
        // Forgotten only once a record was taken; after a failure or a stale reply the reason
        // stays, and a later call asks the server again.
        if (taken) StoredStateLostReason.reset();
        if (done) done(taken);
      },
      [done](const Api::ServerError& error) {
        EngineLog::Write(LogType::Warning, error.ToString("Profile: the server's profile could not be fetched"));
        if (done) done(false);
      });
}

const std::shared_ptr<MG::PlayerMeta>& Profile::PatchPlayerMeta(const std::shared_ptr<MG::PlayerMeta>& playerMeta) const {
  if (playerMeta == nullptr) throw std::invalid_argument("Profile::PatchPlayerMeta: no player meta");
  // The caller's record is changed in place: its own deck is thrown away for the one held here.
  // The returned reference is the argument itself, so it lasts only as long as that pointer.
  playerMeta->DeckUnits.Clear();
  for (const auto& [cell, unit] : DeckUnits) playerMeta->DeckUnits.Set(cell, unit);
  return playerMeta;
}

}  // namespace Torvane::Core::Adapters
