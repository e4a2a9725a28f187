/*
 * Converts the records nested in the profile and the game settings to and from a plain run of
 * values. Larger records hand their parts to the reader and writer, so PlayerMeta leads to the
 * buildings and from there to each single building. The order of the calls is the format: a change
 * in one WriteObj needs the same change in its ReadObj. Most readers fill the object they are
 * given, while a few build a new one, and dates go through the functions of FileTimes.h, each in
 * the encoding chosen for its field.
 */
#include "meta_files/ProfileRecordConverters.h"

#include <utility>

#include "meta_files/FileTimes.h"

namespace Torvane::Meta::Files {

using Persistence::BinaryDataReader;
using Persistence::BinaryDataWriter;
using CommonsEntity::CoreGame::TribesEnum;
using CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using CommonsEntity::RewardContainers::Chest;
using CommonsEntity::RewardContainers::ChestType;

namespace {
// Puts a new record in the place of a null one, so the members read through it can be used without
// a null check.
template <class R>
std::shared_ptr<R> OrNew(std::shared_ptr<R> p) {
  return p ? std::move(p) : Common::IO::Serialize::MakeRecord<R>();
}
}  // namespace

void PlayerIdConverter::WriteObj(BinaryDataWriter& writer, const PlayerId& value) { writer.WriteString(value.StrVal.Get()); }

// Only the string is stored; the second constructor argument is 0 for an id that comes from a
// file, whatever it was when written.
PlayerIdConverter::PlayerId PlayerIdConverter::ReadObj(BinaryDataReader& reader, PlayerId /*populate*/) {
  return PlayerId(reader.ReadString(), 0);
}

void PlayerMetaConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) {
  const MG::PlayerMeta& m = *value;
  writer.WriteString(m.Name);
  writer.WriteList<TribesEnum>(m.Tribes);
  writer.WriteList<TechnologyEnum>(m.Technologies);
  writer.WriteList<std::shared_ptr<MG::ResearchTechnology>>(m.ResearchingTechnology);
  writer.WriteList<UnitTypeEnum>(m.Champions);
  writer.WriteEnum(m.DefaultChampion);
  writer.WriteEnum(m.DefaultTribe);
  writer.WriteObj(m.MetaBuildings);
  // Of the daily deals only the end date is stored, in whole seconds. Without deals the default
  // date-time is written: zero ticks give (0 - UnixEpochTicks) / TicksPerSecond, which is exactly
  // the lowest number FromUnixSeconds accepts, so it can be read back.
  writer.WriteLong(ToUnixSeconds(m.DailyDeals ? m.DailyDeals->DateEnd : Common::DateTime()));
  writer.WriteObj(m.UnitShards);
  writer.WriteObj(m.UnitsLevels);
  writer.WriteObj(m.ChampionShards);
}

// Builds a new record and ignores the one passed in, so nothing of an earlier PlayerMeta is mixed
// into the loaded one.
PlayerMetaConverter::Ptr PlayerMetaConverter::ReadObj(BinaryDataReader& reader, Ptr /*populate*/) {
  const std::uint8_t version = ReadVersion;
  auto m = Common::IO::Serialize::MakeRecord<MG::PlayerMeta>();
  m->Name = reader.ReadString();
  reader.ReadList<TribesEnum>(m->Tribes);
  reader.ReadList<TechnologyEnum>(m->Technologies);
  reader.ReadList<std::shared_ptr<MG::ResearchTechnology>>(m->ResearchingTechnology);
  reader.ReadList<UnitTypeEnum>(m->Champions);
  m->DefaultChampion = reader.ReadEnum<UnitTypeEnum>();
  m->DefaultTribe = reader.ReadEnum<TribesEnum>();
  m->MetaBuildings = OrNew(reader.ReadObj<std::shared_ptr<MG::MetaBuildings::MetaBuildingsEntity>>(nullptr));
  // Version 0 has no end date, and versions 0 and 1 have no shards and levels; those members then
  // stay as the new record has them. The line relies on MakeRecord giving a PlayerMeta whose
  // DailyDeals is set.
  if (version > 0) m->DailyDeals->DateEnd = FromUnixSeconds(reader.ReadLong());
  if (version > 1) {
    m->UnitShards = OrNew(reader.ReadObj<std::shared_ptr<MG::ShardsCollection>>(nullptr));
    m->UnitsLevels = OrNew(reader.ReadObj<std::shared_ptr<MG::UnitsLevelEntity>>(nullptr));
    m->ChampionShards = OrNew(reader.ReadObj<std::shared_ptr<MG::ShardsCollection>>(nullptr));
  }
  return m;
}

// The three buildings have the same type and form, so a different order in the reader would raise
// no error but would swap their levels.
void MetaBuildingsEntityConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) {
  writer.WriteObj(value->Fortress);
  writer.WriteObj(value->Harbor);
  writer.WriteObj(value->Ship);
}

MetaBuildingsEntityConverter::Ptr MetaBuildingsEntityConverter::ReadObj(BinaryDataReader& reader, Ptr populate) {
  using B = std::shared_ptr<MG::MetaBuildings::MetaBuilding>;
  // nullptr is passed so that the building already in populate is not reused; a null building in
  // the file becomes a new record.
  populate->Fortress = OrNew(reader.ReadObj<B>(nullptr));
  populate->Harbor = OrNew(reader.ReadObj<B>(nullptr));
  populate->Ship = OrNew(reader.ReadObj<B>(nullptr));
  return populate;
}

void MetaBuildingConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) {
  writer.WriteInt(value->Level);
  writer.WriteBool(value->IsUpgradeNow);
  // Both dates are kept as the clock reading in ticks, with no conversion to UTC. A date of 2
  // seconds after the zero date-time is written as 20,000,000.
  writer.WriteLong(ToTicks(value->DateStartUpgrade));
  writer.WriteLong(ToTicks(value->DateEndUpgrade));
}

MetaBuildingConverter::Ptr MetaBuildingConverter::ReadObj(BinaryDataReader& reader, Ptr populate) {
  populate->Level = reader.ReadInt();
  populate->IsUpgradeNow = reader.ReadBool();
  // FromTicks throws on a number outside the range of dates, and by then Level and IsUpgradeNow
  // have already been changed in populate.
  populate->DateStartUpgrade = FromTicks(reader.ReadLong());
  populate->DateEndUpgrade = FromTicks(reader.ReadLong());
  return populate;
}

void MetaGameSettingsConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) {
  writer.WriteObj(value->Version);
  writer.WriteDict<TechnologyEnum, std::shared_ptr<GS::Meta::MetaTechnologySettings>>(value->Technologies);
  writer.WriteDict<UnitTypeEnum, std::shared_ptr<GS::Meta::MetaUnitSettings>>(value->Champions);
  writer.WriteDict<TribesEnum, std::shared_ptr<GS::Meta::MetaTribesSettings>>(value->Tribes);
  writer.WriteInt(value->PriceChampion);
}

// Fills the given settings in the order of WriteObj: version, technologies, champions, tribes,
// price.
MetaGameSettingsConverter::Ptr MetaGameSettingsConverter::ReadObj(BinaryDataReader& reader, Ptr populate) {
  populate->Version = OrNew(reader.ReadObj<std::shared_ptr<GS::VersionSettingsData>>(nullptr));
  // Each table is read into an empty local one and then moved in. Entries that populate held
  // before are gone afterwards, and if reading a table throws, the member keeps its former
  // content.
  decltype(populate->Technologies) technologies;
  reader.ReadDict<TechnologyEnum, std::shared_ptr<GS::Meta::MetaTechnologySettings>>(technologies);
  populate->Technologies = std::move(technologies);
  decltype(populate->Champions) champions;
  reader.ReadDict<UnitTypeEnum, std::shared_ptr<GS::Meta::MetaUnitSettings>>(champions);
  populate->Champions = std::move(champions);
  decltype(populate->Tribes) tribes;
  reader.ReadDict<TribesEnum, std::shared_ptr<GS::Meta::MetaTribesSettings>>(tribes);
  populate->Tribes = std::move(tribes);
  populate->PriceChampion = reader.ReadInt();
  return populate;
}

void ResearchTechnologyConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) {
  writer.WriteEnum(value->Technology);
  // Written as UTC file time, unlike the tick dates of buildings and chests. One second after the
  // start of 1601 gives 10,000,000, and a date before 1601 gives 0.
  writer.WriteLong(ToFileTime(value->StartDate));
}

ResearchTechnologyConverter::Ptr ResearchTechnologyConverter::ReadObj(BinaryDataReader& reader, Ptr populate) {
  populate->Technology = reader.ReadEnum<TechnologyEnum>();
  // The result is a UTC value, so a start date that was local comes back as the same moment but
  // with another clock reading. A stored 0 gives the zero date-time.
  populate->StartDate = FromFileTime(reader.ReadLong());
  return populate;
}

void MetaTechnologySettingsConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) {
  writer.WriteInt(value->Cost);
  // Follows the cost as a second int, so the order of the two is all that tells a price from a
  // duration.
  writer.WriteInt(value->ResearchingTechnologyTimeSeconds);
}

MetaTechnologySettingsConverter::Ptr MetaTechnologySettingsConverter::ReadObj(BinaryDataReader& reader, Ptr populate) {
  populate->Cost = reader.ReadInt();
  populate->ResearchingTechnologyTimeSeconds = reader.ReadInt();
  return populate;
}

// One int without a version test of its own; a further field here would also shift what follows it
// in the champions table.
void MetaUnitSettingsConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) { writer.WriteInt(value->Cost); }

MetaUnitSettingsConverter::Ptr MetaUnitSettingsConverter::ReadObj(BinaryDataReader& reader, Ptr populate) {
  populate->Cost = reader.ReadInt();
  return populate;
}

void MetaTribesSettingsConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) { writer.WriteInt(value->Cost); }

// The same form as a unit's settings: a single int, put into the given record.
MetaTribesSettingsConverter::Ptr MetaTribesSettingsConverter::ReadObj(BinaryDataReader& reader, Ptr populate) {
  populate->Cost = reader.ReadInt();
  return populate;
}

void ListIntConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) { writer.WriteList<std::int32_t>(*value); }

// Makes a new list, so one that is shared with other owners is not changed by the load. An empty
// stored list gives an empty vector, not null.
ListIntConverter::Ptr ListIntConverter::ReadObj(BinaryDataReader& reader, Ptr /*populate*/) {
  auto list = std::make_shared<std::vector<std::int32_t>>();
  reader.ReadList<std::int32_t>(*list);
  return list;
}

void VersionSettingsDataConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) {
  // This enum goes through WriteInt and a cast, not WriteEnum, so the reader has to use ReadInt
  // and cast back in the same way.
  writer.WriteInt(static_cast<std::int32_t>(value->TypeSettings));
  writer.WriteString(value->NameSettings);
  writer.WriteString(value->VersionPage);
}

VersionSettingsDataConverter::Ptr VersionSettingsDataConverter::ReadObj(BinaryDataReader& reader, Ptr populate) {
  populate->TypeSettings = static_cast<GS::TypeGameSettingsEnum>(reader.ReadInt());
  populate->NameSettings = reader.ReadString();
  populate->VersionPage = reader.ReadString();
  return populate;
}

void JourneyConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) {
  writer.WriteObsDict<std::string, std::shared_ptr<MG::JourneyLevelResult>>(value->Results);
}

JourneyConverter::Ptr JourneyConverter::ReadObj(BinaryDataReader& reader, Ptr populate) {
  // Fills the Results of the given journey, which is how the profile keeps its own Journey object
  // through a load.
  reader.ReadObsDict<std::string, std::shared_ptr<MG::JourneyLevelResult>>(populate->Results, true);
  return populate;
}

void JourneyLevelResultConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) {
  writer.WriteInt(value->Star);
  writer.WriteInt(value->Score);
  // Stands between the score and the flag in both methods; the first three values are all ints and
  // would be exchanged unnoticed if their order differed.
  writer.WriteInt(value->ClaimedRewardForStars);
  writer.WriteBool(value->Passed);
}

// The test below compares pointers, not contents: only the shared object itself is replaced, while
// another record with the same values is filled in place. Callers must therefore use the returned
// pointer, which can differ from the one they passed.
JourneyLevelResultConverter::Ptr JourneyLevelResultConverter::ReadObj(BinaryDataReader& reader, Ptr populate) {
  // The shared empty result is never filled: a stored result gets a record of its own.
  if (populate == MG::JourneyLevelResult::Empty()) populate = Common::IO::Serialize::MakeRecord<MG::JourneyLevelResult>();
  populate->Star = reader.ReadInt();
  populate->Score = reader.ReadInt();
  populate->ClaimedRewardForStars = reader.ReadInt();
  populate->Passed = reader.ReadBool();
  return populate;
}

// The waiting chests come first, then the three counters, and last the slots with their index as
// the key.
void ChestPoolConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) {
  writer.WriteList<std::shared_ptr<Chest>>(value->PendingChests);
  writer.WriteInt(value->SequenceIndex.Get());
  writer.WriteInt(value->OpeningChestIndex.Get());
  writer.WriteInt(value->SlotCount.Get());
  writer.WriteObsDict<std::int32_t, std::shared_ptr<Chest>>(value->chests);
}

ChestPoolConverter::Ptr ChestPoolConverter::ReadObj(BinaryDataReader& reader, Ptr populate) {
  reader.ReadList<std::shared_ptr<Chest>>(populate->PendingChests);
  populate->SequenceIndex.Set(reader.ReadInt());
  populate->OpeningChestIndex.Set(reader.ReadInt());
  populate->SlotCount.Set(reader.ReadInt());
  // The slots are read into a local table first, so the pool's own slots are still whole if a
  // chest cannot be read. Reading with ReadDict what WriteObsDict wrote relies on both using the
  // same layout.
  Common::DataKeepers::OrderedDictionary<std::int32_t, std::shared_ptr<Chest>> slots;
  reader.ReadDict<std::int32_t, std::shared_ptr<Chest>>(slots);
  // Removes slots the file does not have: with 0, 1 and 2 in the pool and only 1 in the file, 0
  // and 2 would otherwise stay. The loop then sets the slots in their stored order.
  populate->chests.Clear();
  for (const auto& pair : slots) populate->chests.Set(pair.first, pair.second);
  return populate;
}

void ChestConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) {
  writer.WriteEnum(value->Type);
  writer.WriteBool(value->Openned);
  // The start comes before the end, both in ticks without the clock's kind, so they read back as
  // Unspecified.
  writer.WriteLong(ToTicks(value->StartUnlockTime));
  writer.WriteLong(ToTicks(value->UnlockTime));
}

// As with journey results, the shared object is recognised by its address and the returned pointer
// is the one to use. Filling it instead would change every place that refers to the empty chest.
ChestConverter::Ptr ChestConverter::ReadObj(BinaryDataReader& reader, Ptr populate) {
  // The shared empty chest is never filled.
  if (populate == Chest::EmptyChest()) populate = Common::IO::Serialize::MakeRecord<Chest>();
  populate->Type = reader.ReadEnum<ChestType>();
  populate->Openned = reader.ReadBool();
  populate->StartUnlockTime = FromTicks(reader.ReadLong());
  populate->UnlockTime = FromTicks(reader.ReadLong());
  return populate;
}

// The table of counts by unit type is the whole stored form. PlayerMeta uses it twice, for units
// and for champions, and only the position tells the two apart.
void ShardsCollectionConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) {
  writer.WriteDict<UnitTypeEnum, std::int32_t>(value->Values);
}

ShardsCollectionConverter::Ptr ShardsCollectionConverter::ReadObj(BinaryDataReader& reader, Ptr populate) {
  reader.ReadDict<UnitTypeEnum, std::int32_t>(populate->Values);
  return populate;
}

// The bytes have the same shape as those of a shards collection, so reading one as the other would
// not fail; PlayerMeta has to keep its order of shards, levels, champion shards.
void UnitsLevelEntityConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) {
  writer.WriteDict<UnitTypeEnum, std::int32_t>(value->UnitsData);
}

UnitsLevelEntityConverter::Ptr UnitsLevelEntityConverter::ReadObj(BinaryDataReader& reader, Ptr populate) {
  reader.ReadDict<UnitTypeEnum, std::int32_t>(populate->UnitsData);
  return populate;
}

// One line for each converter here that works on a pointer. PlayerIdConverter, which handles a
// plain value, is not among them.
TORVANE_META_FILE_CONVERTER_MAKER(PlayerMetaConverter)
TORVANE_META_FILE_CONVERTER_MAKER(MetaBuildingsEntityConverter)
TORVANE_META_FILE_CONVERTER_MAKER(MetaBuildingConverter)
TORVANE_META_FILE_CONVERTER_MAKER(MetaGameSettingsConverter)
TORVANE_META_FILE_CONVERTER_MAKER(ResearchTechnologyConverter)
TORVANE_META_FILE_CONVERTER_MAKER(MetaTechnologySettingsConverter)
TORVANE_META_FILE_CONVERTER_MAKER(MetaUnitSettingsConverter)
TORVANE_META_FILE_CONVERTER_MAKER(MetaTribesSettingsConverter)
TORVANE_META_FILE_CONVERTER_MAKER(ListIntConverter)
TORVANE_META_FILE_CONVERTER_MAKER(VersionSettingsDataConverter)
TORVANE_META_FILE_CONVERTER_MAKER(JourneyConverter)
TORVANE_META_FILE_CONVERTER_MAKER(JourneyLevelResultConverter)
TORVANE_META_FILE_CONVERTER_MAKER(ChestPoolConverter)
TORVANE_META_FILE_CONVERTER_MAKER(ChestConverter)
TORVANE_META_FILE_CONVERTER_MAKER(ShardsCollectionConverter)
TORVANE_META_FILE_CONVERTER_MAKER(UnitsLevelEntityConverter)

}  // namespace Torvane::Meta::Files
