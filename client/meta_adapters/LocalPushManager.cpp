/*
 * Turns game events into scheduled device notifications and keeps a record of each accepted one,
 * so that it can be found by tag and cancelled by id. The setup steps need both the registry's
 * start and a connected service, which may come in either order. Scheduling goes through one
 * helper that fills the record, hands it to the service and lists it under its channel. Chest
 * pushes follow the pool's sync event, reminders are made on the first start, and research pushes
 * are requested from outside.
 */
#include "meta_adapters/LocalPushManager.h"

#include <algorithm>
#include <cctype>
#include <iostream>

#include "app/DependencyInjection.h"
#include "app/StringHelper.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "meta/rules/ProgressRules.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "meta_client/SynchronizedTime.h"
#include "persistence/binary/BinarySerializer.h"
#include "platform/Preferences.h"
#include "platform_services/LocalPushApi.h"
#include "ui_toolkit/l10n/LocaleApi.h"

namespace Torvane::Core::Adapters {

TORVANE_INJECT(LocalPushManager, void);

namespace {

using Api::LocalPushApi;
using Meta::Files::LocalPushData;
using Meta::Files::LocalPushList;

// The return reminders: day after the first start, title and body text ids.
struct ReminderDay {
  // Counts calendar days from the first start and also ends the record's tag, by which a single
  // reminder is cleared.
  std::int32_t Day;
  const char* Title;
  const char* Body;
};
constexpr ReminderDay kReminderDays[] = {
    {0, "TXT_LPUSH_DAY0_TITLE", "TXT_LPUSH_DAY0_BODY"},    {1, "TXT_LPUSH_DAY1_TITLE", "TXT_LPUSH_DAY1_BODY"},
    {3, "TXT_LPUSH_DAY3_TITLE", "TXT_LPUSH_DAY3_BODY"},    {7, "TXT_LPUSH_DAY7_TITLE", "TXT_LPUSH_DAY7_BODY"},
    {10, "TXT_LPUSH_DAY10_TITLE", "TXT_LPUSH_DAY10_BODY"}, {14, "TXT_LPUSH_DAY14_TITLE", "TXT_LPUSH_DAY14_BODY"},
    {30, "TXT_LPUSH_DAY30_TITLE", "TXT_LPUSH_DAY30_BODY"},
};
// The hour of the day the reminders are shown at, on the local clock.
constexpr int kReminderHour = 20;

}  // namespace

LocalPushManager::LocalPushManager() = default;

LocalPushManager::~LocalPushManager() {
  // The pool is held weakly: if it is already gone, its listener list went with it and there is
  // nothing to remove.
  if (auto pool = chestPool_.lock()) pool->Events.RemoveListener(chestKey_);
}

void LocalPushManager::Write(Persistence::BinaryDataWriter& writer, Persistence::BinarySerializer& serializer) {
  serializer.WriteSelf(writer, static_cast<Meta::Files::LocalPushFile&>(*this));
}

void LocalPushManager::Read(Persistence::BinaryDataReader& reader, Persistence::BinarySerializer& serializer) {
  serializer.ReadSelf(reader, static_cast<Meta::Files::LocalPushFile&>(*this));
}

void LocalPushManager::Start() {
  // Remembered even without a service, so that a later Connect knows it may run the setup.
  started_ = true;
  if (localPushApi != nullptr) Begin();
}

void LocalPushManager::Connect(Api::LocalPushApi& api, Platform::Preferences& prefs) {
  localPushApi = &api;
  preferences = &prefs;
  // Before Start the pointers are only stored, and Start then runs the setup itself.
  if (started_) Begin();
}

void LocalPushManager::Begin() {
  // Start and Connect can both get here; without this guard a second pass would add another chest
  // listener and lose the key of the first.
  if (begun_) return;
  begun_ = true;
  localPushApi->PreparePushSystem();
  // Looking a channel up creates its list, so the four channels exist from here on.
  for (const char* channel : {LocalPushApi::ChannelScrollsId, LocalPushApi::ChannelTechnologyId,
                              LocalPushApi::ChannelDaysLostId, LocalPushApi::ChannelOpenChestId})
    Channel(channel);
  SaveDateInstallApp();
  if (profile != nullptr && profile->ChestPool) {
    chestPool_ = profile->ChestPool;
    chestKey_ = profile->ChestPool->Events.AddListener(
        [this](const CommonsEntity::MetaGame::ChestEventType& type, const CommonsEntity::MetaGame::ChestEventData&) {
          if (type == CommonsEntity::MetaGame::ChestEventType::Synced) OnChestPoolSynced();
        });
  }
}

// Also replaces a null list stored under an existing key, so the returned reference is always to a
// real list.
LocalPushList& LocalPushManager::Channel(const std::string& channel) {
  if (!PushCollection.ContainsKey(channel)) PushCollection.Set(channel, std::make_shared<LocalPushList>());
  auto& list = PushCollection[channel];
  if (!list) list = std::make_shared<LocalPushList>();
  return *list;
}

Common::DateTime LocalPushManager::LocalNow() const {
  return localNow ? localNow() : Common::DateTime::UtcNow().ToLocalTime();
}

void LocalPushManager::Warn(const std::string& line) const {
  if (warningLog) warningLog(line);
  else std::cerr << line << "\n";
}

void LocalPushManager::SaveDateInstallApp() {
  // The stored date doubles as the mark that the reminders were already requested. Any non-empty
  // text ends the method here, so later starts do not schedule them again.
  if (preferences == nullptr || !preferences->GetString(TAG_DATE_INSTALL_APP).empty()) return;
  preferences->SetString(TAG_DATE_INSTALL_APP, LocalNow().ToIsoString());
  // A failed save is only reported, and the reminders below are still attempted.
  try {
    preferences->Save();
  } catch (const std::exception& e) {
    Warn(std::string("the first-start date was not saved: ") + e.what());
  }
  // Must come after the date is set, because each reminder reads it back from the preferences.
  for (const auto& reminder : kReminderDays) GenerateInstallOutOfDayPush(reminder.Day, reminder.Title, reminder.Body);
}

std::optional<Common::DateTime> LocalPushManager::GetDateInstallApp() const {
  if (preferences == nullptr) return std::nullopt;
  const std::string text = preferences->GetString(TAG_DATE_INSTALL_APP);
  // Empty text passes this test too, so missing and blank dates both give no value.
  if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); })) return std::nullopt;
  auto parsed = Common::DateTime::TryParseIso(text);
  if (!parsed) return std::nullopt;
  return parsed->ToLocalTime();
}

void LocalPushManager::GenerateInstallOutOfDayPush(std::int32_t day, const std::string& titleId, const std::string& bodyId) {
  const auto installed = GetDateInstallApp();
  if (!installed) {
    Warn("!!! installTime = null");
    return;
  }
  const Common::DateTime date = *installed + Common::TimeSpan::FromDays(day);
  // Only the calendar date of the sum is kept and the hour is fixed: a first start on 5 March at
  // 09:15 puts the day 3 reminder on 8 March at 20:00.
  const Common::DateTime fire(date.Year(), date.Month(), date.Day(), kReminderHour, 0, 0, 0, Common::DateTimeKind::Local);
  Schedule(LocalPushApi::ChannelDaysLostId, fire, Localized(titleId), Localized(bodyId), TAG_DAY + std::to_string(day));
}

void LocalPushManager::OnChestPoolSynced() {
  const auto pool = chestPool_.lock();
  if (!pool) return;
  const std::int32_t index = pool->OpeningChestIndex.Get();
  // -1 means no chest is opening, so a reminder still listed has lost its reason and is cancelled.
  if (index == -1) {
    ClearNotificationForOpenChest();
    return;
  }
  const auto chest = pool->GetChestAtIndex(index);
  if (!chest) return;
  // The chest's id is the tag. The pool may sync many times while one chest opens, and the tag
  // search below keeps that from scheduling its push again.
  const std::string tag = chest->Id.ToString();
  const auto& listed = Channel(LocalPushApi::ChannelOpenChestId);
  if (std::none_of(listed.begin(), listed.end(), [&](const auto& p) { return p && p->Tag.value_or("") == tag; }))
    GenerateOpenChestPush(*chest);
}

void LocalPushManager::GenerateOpenChestPush(const CommonsEntity::RewardContainers::Chest& chest) {
  // The chest type's name is itself localized before it is put into the body text.
  const std::string body =
      StringHelper::Format(Localized("TXT_LPUSH_OPENCHEST_BODY"), GetLocalizedValue(Common::IO::Serialize::EnumName(chest.Type)));
  if (!Schedule(LocalPushApi::ChannelOpenChestId, GetPushTime(chest.UnlockTime), Localized("TXT_LPUSH_OPENCHEST_TITLE"), body,
                chest.Id.ToString()))
    Warn("Chest id push is \"-1\", push not added to collection");
}

void LocalPushManager::ClearNotificationForOpenChest() {
  auto& list = Channel(LocalPushApi::ChannelOpenChestId);
  for (const auto& p : list)
    if (p && localPushApi != nullptr) localPushApi->CancelNotification(p->Id);
  // Empties the list completely, null entries included, whereas ClearWhere leaves those in place.
  list.clear();
  DirtySet();
}

void LocalPushManager::GenerateStartResearchingTechnologyPush(const CommonsEntity::MetaGame::ResearchTechnology& research) {
  if (presets == nullptr || !presets->MetaGameSettings.Get()) return;
  std::function<Common::DateTime()> serverNow;
  // Stays empty without a synchronized clock; the rule then receives no clock function.
  if (synchronizedTime != nullptr) serverNow = [this] { return synchronizedTime->GetSynchronizedTime(); };
  const Common::DateTime end = Meta::Rules::MetaTechnologyRules::GetDateEndResearch(research, *presets->MetaGameSettings.Get(), serverNow);
  const std::string name = Common::IO::Serialize::EnumName(research.Technology);
  // The plain enum name serves as the tag, and ClearNotificationForTechnology rebuilds the same
  // string to find the record.
  Schedule(LocalPushApi::ChannelTechnologyId, GetPushTime(end), Localized("TXT_LPUSH_TECHRESEARCHED_TITLE"),
           StringHelper::Format(Localized("TXT_LPUSH_TECHRESEARCHED_BODY"), name), name);
}

void LocalPushManager::ClearNotificationForTechnology(CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum technology) {
  const std::string tag = Common::IO::Serialize::EnumName(technology);
  ClearWhere(LocalPushApi::ChannelTechnologyId, [&](const LocalPushData& p) { return p.Tag.value_or("") == tag; });
}

void LocalPushManager::ClearNotificationForInstallOutOfDay(std::int32_t day) {
  // Must be built exactly as in GenerateInstallOutOfDayPush: day 7 gives "TAG_DAY7".
  const std::string tag = TAG_DAY + std::to_string(day);
  ClearWhere(LocalPushApi::ChannelDaysLostId, [&](const LocalPushData& p) { return p.Tag.value_or("") == tag; });
}

void LocalPushManager::ClearScrollsNotifications() {
  ClearWhere(LocalPushApi::ChannelScrollsId, [](const LocalPushData&) { return true; });
}

void LocalPushManager::ClearWhere(const std::string& channel, const std::function<bool(const LocalPushData&)>& match) {
  auto& list = Channel(channel);
  // Matches are gathered first because erasing while looping over the list would invalidate the
  // loop's iterators. The shared pointers also keep each record alive until its id has been
  // cancelled.
  std::vector<std::shared_ptr<LocalPushData>> found;
  for (const auto& p : list)
    if (p && match(*p)) found.push_back(p);
  for (const auto& p : found) {
    if (localPushApi != nullptr) localPushApi->CancelNotification(p->Id);
    list.erase(std::find(list.begin(), list.end(), p));
  }
  DirtySet();
}

Common::DateTime LocalPushManager::GetPushTime(Common::DateTime serverTime) const {
  const Common::DateTime serverNow = synchronizedTime != nullptr ? synchronizedTime->GetSynchronizedTime() : Common::DateTime::UtcNow();
  // Only the time left is taken from the server clock, then added to the local one. With the
  // server at 12:00, an instant of 15:00 and a local clock at 18:30, the push is due at 21:30,
  // even if the device clock is wrong.
  return LocalNow() + (serverTime - serverNow);
}

std::string LocalPushManager::GetLocalizedValue(const std::string& text) const {
  std::string key = "TXT_" + text;
  // The unsigned char parameter matters: toupper is undefined for negative char values.
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return Localized(key);
}

std::string LocalPushManager::Localized(const std::string& key) const {
  const std::string* text = localeApi != nullptr ? localeApi->Get(key) : nullptr;
  // A missing text shows its key instead of leaving the notification blank.
  return text != nullptr ? *text : key;
}

bool LocalPushManager::Schedule(const std::string& channel, Common::DateTime fireTime, const std::string& title,
                                const std::string& text, const std::string& tag) {
  if (localPushApi == nullptr) return false;
  auto push = std::make_shared<LocalPushData>();
  push->Channel = channel;
  push->FireTime = fireTime;
  push->Title = title;
  push->Text = text;
  push->IconLarge = NameIconLarge;
  push->IconSmall = NameIconSmall;
  push->Tag = tag;
  localPushApi->CreateNotification(*push);
  // The id is read only after the service was given the record. -1 counts as refused, and such a
  // record is not listed, as it has no id to cancel by.
  const bool listed = push->Id != -1;
  if (listed) Channel(channel).push_back(push);
  DirtySet();
  return listed;
}

}  // namespace Torvane::Core::Adapters
