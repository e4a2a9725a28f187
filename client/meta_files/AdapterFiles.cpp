/*
 * Turns each small stored state into a run of binary fields and back, with one WriteObj and
 * ReadObj pair per type. The data carries no field names, so the two methods of a pair must handle
 * the same fields in the same order and with the same types. Nested states go through each other's
 * converters: the notifications run from file to channel dictionary, to list, to single record,
 * and the leaderboards from file to board to row. Most readers fill the object they are given and
 * return it, while the two for bare lists of records return a new one.
 */
#include "meta_files/AdapterFiles.h"

#include "meta_files/FileTimes.h"

namespace Torvane::Meta::Files {

using Persistence::BinaryDataReader;
using Persistence::BinaryDataWriter;

// The order here is the stored format and differs from the struct, where Quality comes third; here
// it is fifth. Reordering the struct is harmless, reordering these lines is not.
void SettingsFileConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) {
  writer.WriteBool(value->Sound.Get());
  writer.WriteBool(value->Music.Get());
  writer.WriteString(value->SelectedGameSettings.Get());
  writer.WriteBool(value->TestMode.Get());
  writer.WriteEnum(value->Quality.Get());
  writer.WriteList<std::shared_ptr<BattleIdLogElement>>(value->BattlesIds);
  writer.WriteBool(value->IsPvpRoomsNotificationsShow.Get());
}

// Values go in through Set so that listeners hear of them. The holders are set one after another,
// so a listener run by an early one can still find the old values in those further down.
SettingsFileConverter::Ptr SettingsFileConverter::ReadObj(BinaryDataReader& reader, Ptr populate) {
  populate->Sound.Set(reader.ReadBool());
  populate->Music.Set(reader.ReadBool());
  populate->SelectedGameSettings.Set(reader.ReadString());
  populate->TestMode.Set(reader.ReadBool());
  populate->Quality.Set(reader.ReadEnum<DisplayingQuality>());
  reader.ReadList<std::shared_ptr<BattleIdLogElement>>(populate->BattlesIds);
  populate->IsPvpRoomsNotificationsShow.Set(reader.ReadBool());
  return populate;
}

// Both fields are bools, so swapping them in only one of the two methods would raise no error and
// simply exchange the flags. The same holds for the other pairs of like fields below.
void MenuFileConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) {
  writer.WriteBool(value->IsCommunityNotificationShow);
  writer.WriteBool(value->IsHallOfFameNotificationShow);
}

MenuFileConverter::Ptr MenuFileConverter::ReadObj(BinaryDataReader& reader, Ptr populate) {
  populate->IsCommunityNotificationShow = reader.ReadBool();
  populate->IsHallOfFameNotificationShow = reader.ReadBool();
  return populate;
}

void BattleIdLogElementConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) {
  writer.WriteString(value->battleId);
  // The date is stored as a file time, and the reader has to use the matching inverse.
  // Notifications use ticks instead, so the two conversions must not be mixed.
  writer.WriteLong(ToFileTime(value->dateTime));
}

BattleIdLogElementConverter::Ptr BattleIdLogElementConverter::ReadObj(BinaryDataReader& reader, Ptr populate) {
  populate->battleId = reader.ReadString();
  populate->dateTime = FromFileTime(reader.ReadLong());
  return populate;
}

// Both lists hold strings, so only their order tells preset names from game settings.
void PresetsFileConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) {
  writer.WriteList<std::string>(value->Presets);
  writer.WriteList<std::string>(value->GameSettings);
}

PresetsFileConverter::Ptr PresetsFileConverter::ReadObj(BinaryDataReader& reader, Ptr populate) {
  reader.ReadList<std::string>(populate->Presets);
  reader.ReadList<std::string>(populate->GameSettings);
  return populate;
}

// The list has a converter of its own because it is the value type of the channel dictionary in
// LocalPushFile.
void ListLocalPushDataConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) {
  writer.WriteList<std::shared_ptr<LocalPushData>>(*value);
}

// The object passed in is ignored and left unchanged. Callers must take the returned list, which
// holds only what was read.
ListLocalPushDataConverter::Ptr ListLocalPushDataConverter::ReadObj(BinaryDataReader& reader, Ptr /*populate*/) {
  auto list = std::make_shared<LocalPushList>();
  reader.ReadList<std::shared_ptr<LocalPushData>>(*list);
  return list;
}

void LocalPushDataConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) {
  writer.WriteInt(value->Id);
  writer.WriteString(value->Channel);
  // Ticks, unlike the file times of the battle log and the first offer; ReadObj turns them back
  // with FromTicks.
  writer.WriteLong(ToTicks(value->FireTime));
  writer.WriteString(value->Title);
  writer.WriteString(value->Text);
  writer.WriteString(value->IconLarge);
  writer.WriteString(value->IconSmall);
  writer.WriteString(value->IntentData);
  writer.WriteString(value->Tag);
}

// Six strings follow the time in a row, so a field left out or moved on one side would shift texts
// into the wrong members, such as an icon name into IntentData.
LocalPushDataConverter::Ptr LocalPushDataConverter::ReadObj(BinaryDataReader& reader, Ptr populate) {
  populate->Id = reader.ReadInt();
  populate->Channel = reader.ReadString();
  populate->FireTime = FromTicks(reader.ReadLong());
  populate->Title = reader.ReadString();
  populate->Text = reader.ReadString();
  populate->IconLarge = reader.ReadString();
  populate->IconSmall = reader.ReadString();
  populate->IntentData = reader.ReadString();
  populate->Tag = reader.ReadString();
  return populate;
}

void LocalPushFileConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) {
  writer.WriteDict<std::string, std::shared_ptr<LocalPushList>>(value->PushCollection);
}

LocalPushFileConverter::Ptr LocalPushFileConverter::ReadObj(BinaryDataReader& reader, Ptr populate) {
  // The dictionary is read into a local and moved in when complete. Channels held before are
  // replaced rather than mixed with the loaded ones, and a read that throws leaves the old
  // collection as it was.
  decltype(populate->PushCollection) pushes;
  reader.ReadDict<std::string, std::shared_ptr<LocalPushList>>(pushes);
  populate->PushCollection = std::move(pushes);
  return populate;
}

void AnalyticsFileConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) {
  writer.WriteList<std::string>(value->OneTimeEvents);
}

// ReadVersion is not consulted, since both versions are laid out alike.
AnalyticsFileConverter::Ptr AnalyticsFileConverter::ReadObj(BinaryDataReader& reader, Ptr populate) {
  reader.ReadList<std::string>(populate->OneTimeEvents);
  return populate;
}

void LobbyPopupsQueueFileConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) {
  writer.WriteBool(value->ShowedPermission);
}

LobbyPopupsQueueFileConverter::Ptr LobbyPopupsQueueFileConverter::ReadObj(BinaryDataReader& reader, Ptr populate) {
  populate->ShowedPermission = reader.ReadBool();
  return populate;
}

void LoginDaysFileConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) {
  writer.WriteInt(value->LastLoginDayInCount.Get());
  writer.WriteInt(value->LoginDaysInRowCount.Get());
}

// When the first Set runs its listeners, the count of days in a row still has its earlier value,
// which is 1 in a fresh object.
LoginDaysFileConverter::Ptr LoginDaysFileConverter::ReadObj(BinaryDataReader& reader, Ptr populate) {
  populate->LastLoginDayInCount.Set(reader.ReadInt());
  populate->LoginDaysInRowCount.Set(reader.ReadInt());
  return populate;
}

void JourneyProgressFileConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) {
  writer.WriteFloat(value->lastScrollPos);
  writer.WriteList<std::string>(value->CompletedLevels);
}

JourneyProgressFileConverter::Ptr JourneyProgressFileConverter::ReadObj(BinaryDataReader& reader, Ptr populate) {
  populate->lastScrollPos = reader.ReadFloat();
  // Data of version 0 or 1 ends after the scroll position, so reading a list there would take
  // bytes that are not part of this record. For those versions CompletedLevels keeps what the
  // passed object held; from version 2 on the list is read.
  if (ReadVersion > 1) reader.ReadList<std::string>(populate->CompletedLevels);
  return populate;
}

void JourneyLeaderboardConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) {
  writer.WriteList<std::shared_ptr<JourneyLeaderboardRow>>(value->LeaderboardRows);
}

// As with the notification list, the argument is unused and a new board is returned, so its rows
// are only those just read.
JourneyLeaderboardConverter::Ptr JourneyLeaderboardConverter::ReadObj(BinaryDataReader& reader, Ptr /*populate*/) {
  auto board = std::make_shared<JourneyLeaderboard>();
  reader.ReadList<std::shared_ptr<JourneyLeaderboardRow>>(board->LeaderboardRows);
  return board;
}

// Name is written before UserId, although the struct declares them the other way round. Both are
// optional strings, so matching the struct's order in one method alone would exchange them without
// an error.
void JourneyLeaderboardRowConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) {
  writer.WriteString(value->Name);
  writer.WriteString(value->UserId);
  writer.WriteLong(value->Place);
  writer.WriteLong(value->Score);
}

JourneyLeaderboardRowConverter::Ptr JourneyLeaderboardRowConverter::ReadObj(BinaryDataReader& reader, Ptr populate) {
  populate->Name = reader.ReadString();
  populate->UserId = reader.ReadString();
  // Place and Score are both 64-bit and told apart only by their order.
  populate->Place = reader.ReadLong();
  populate->Score = reader.ReadLong();
  return populate;
}

// Only the keys are written here directly; each board goes through JourneyLeaderboardConverter,
// which passes its rows on to the row converter.
void JourneyLeaderboardsFileConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) {
  writer.WriteDict<std::string, std::shared_ptr<JourneyLeaderboard>>(value->CachedLeaderboards);
}

JourneyLeaderboardsFileConverter::Ptr JourneyLeaderboardsFileConverter::ReadObj(BinaryDataReader& reader, Ptr populate) {
  reader.ReadDict<std::string, std::shared_ptr<JourneyLeaderboard>>(populate->CachedLeaderboards);
  return populate;
}

void FtueFileConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) {
  writer.WriteBool(value->IntroShown);
  writer.WriteBool(value->FirstFightComplete);
}

FtueFileConverter::Ptr FtueFileConverter::ReadObj(BinaryDataReader& reader, Ptr populate) {
  populate->IntroShown = reader.ReadBool();
  populate->FirstFightComplete = reader.ReadBool();
  return populate;
}

void OffersFileConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) {
  // The zero date-time, meaning that the offer has not started, takes this same conversion, so it
  // has to come back from FromFileTime as zero.
  writer.WriteLong(ToFileTime(value->FirstOfferStartDate));
  writer.WriteBool(value->IsFirstOfferPurchased);
}

OffersFileConverter::Ptr OffersFileConverter::ReadObj(BinaryDataReader& reader, Ptr populate) {
  populate->FirstOfferStartDate = FromFileTime(reader.ReadLong());
  populate->IsFirstOfferPurchased = reader.ReadBool();
  return populate;
}

void RateUsFileConverter::WriteObj(BinaryDataWriter& writer, const Ptr& value) { writer.WriteBool(value->AskedToRate); }

RateUsFileConverter::Ptr RateUsFileConverter::ReadObj(BinaryDataReader& reader, Ptr populate) {
  populate->AskedToRate = reader.ReadBool();
  return populate;
}

// Each converter declared in the header has its line here, so a new one needs both. The last
// number of the header's declaration, such as 2 for the settings and 46 for the rating flag, gives
// the position in the service's list; the order of these lines does not.
TORVANE_META_FILE_CONVERTER_MAKER(SettingsFileConverter)
TORVANE_META_FILE_CONVERTER_MAKER(MenuFileConverter)
TORVANE_META_FILE_CONVERTER_MAKER(BattleIdLogElementConverter)
TORVANE_META_FILE_CONVERTER_MAKER(PresetsFileConverter)
TORVANE_META_FILE_CONVERTER_MAKER(ListLocalPushDataConverter)
TORVANE_META_FILE_CONVERTER_MAKER(LocalPushDataConverter)
TORVANE_META_FILE_CONVERTER_MAKER(LocalPushFileConverter)
TORVANE_META_FILE_CONVERTER_MAKER(AnalyticsFileConverter)
TORVANE_META_FILE_CONVERTER_MAKER(LobbyPopupsQueueFileConverter)
TORVANE_META_FILE_CONVERTER_MAKER(LoginDaysFileConverter)
TORVANE_META_FILE_CONVERTER_MAKER(JourneyProgressFileConverter)
TORVANE_META_FILE_CONVERTER_MAKER(JourneyLeaderboardConverter)
TORVANE_META_FILE_CONVERTER_MAKER(JourneyLeaderboardRowConverter)
TORVANE_META_FILE_CONVERTER_MAKER(JourneyLeaderboardsFileConverter)
TORVANE_META_FILE_CONVERTER_MAKER(FtueFileConverter)
TORVANE_META_FILE_CONVERTER_MAKER(OffersFileConverter)
TORVANE_META_FILE_CONVERTER_MAKER(RateUsFileConverter)

}  // namespace Torvane::Meta::Files
