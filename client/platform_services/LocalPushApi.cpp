/*
 * Keeps scheduled notifications in memory and mirrors them in a text file, which is rewritten
 * whenever the schedule changes. The constructor only loads that file; due notifications are shown
 * by Update, which PreparePushSystem also calls. The file holds a line with the next id and then
 * one line of eight fields per notification, so ids go on counting across restarts.
 */
#include "platform_services/LocalPushApi.h"

#include <algorithm>

#include "platform_services/ServiceFiles.h"

namespace Torvane::Api {

namespace {

using Meta::Files::LocalPushData;

// The first line of the schedule: the id the next notification gets.
constexpr const char* kNextTag = "next";

// An absent text is stored as an empty field, which keeps each row at eight fields. After a reload
// it is therefore an empty string and no longer absent.
std::string Field(const std::optional<std::string>& text) { return ServiceFiles::Escape(text.value_or("")); }

}  // namespace

LocalPushApi::LocalPushApi(std::filesystem::path file, INotificationShower& shower, Clock localNow)
    : file_(std::move(file)), shower_(shower), localNow_(std::move(localNow)) {
  std::error_code error;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
  if (!localNow_) localNow_ = [] { return Common::DateTime::UtcNow().ToLocalTime(); };
  auto lines = ServiceFiles::ReadLines(file_);
  if (!lines) return;
  for (const auto& line : *lines) {
    auto f = ServiceFiles::SplitFields(line);
    try {
      if (f.size() == 2 && f[0] == kNextTag) {
        // Takes the larger value here and for each row below, so a loaded id is not given out
        // again: a stored next of 5 and a row with id 7 lead to 8.
        nextId_ = std::max(nextId_, static_cast<std::int32_t>(std::stol(f[1])));
      } else if (f.size() == 8) {
        Scheduled s;
        s.Id = static_cast<std::int32_t>(std::stol(f[0]));
        s.Push.Id = s.Id;
        // The file holds bare ticks, so the local kind has to be put back here.
        s.Push.FireTime = Common::DateTime(std::stoll(f[1]), Common::DateTimeKind::Local);
        s.Push.Channel = f[2];
        s.Push.Title = f[3];
        s.Push.Text = f[4];
        s.Push.IconLarge = f[5];
        s.Push.IconSmall = f[6];
        s.Push.IntentData = f[7];
        nextId_ = std::max(nextId_, s.Id + 1);
        scheduled_.push_back(std::move(s));
      }
    } catch (const std::exception&) {
      // an unreadable line is a notification lost, not a reason to lose the others
    }
  }
}

void LocalPushApi::PreparePushSystem() {
  // Starts from an empty list, so a repeated call does not register the channels twice.
  channels_.clear();
  const char* description = "Generic notifications";
  channels_.push_back({ChannelScrollsId, "Channel for scrolls", description});
  channels_.push_back({ChannelTechnologyId, "Channel for technology", description});
  channels_.push_back({ChannelDaysLostId, "Channel for daysLostChannelPush", description});
  channels_.push_back({ChannelOpenChestId, "Channel for openChestChannelPush", description});
  // Notifications received while the game runs need nothing more here: the shower shows them.
  Update();
}

// A fire time equal to now is accepted, and the next Update shows it. The caller's record receives
// the id; the stored copy loses its tag, which the file has no field for.
bool LocalPushApi::CreateNotification(LocalPushData& push) {
  if (push.FireTime < localNow_()) {
    push.Id = -1;
    return false;
  }
  Scheduled s;
  s.Id = nextId_++;
  s.Push = push;
  s.Push.Id = s.Id;
  s.Push.Tag.reset();
  scheduled_.push_back(std::move(s));
  push.Id = scheduled_.back().Id;
  Store();
  return true;
}

void LocalPushApi::CancelNotification(std::int32_t id) {
  const auto before = scheduled_.size();
  std::erase_if(scheduled_, [id](const Scheduled& s) { return s.Id == id; });
  // The file is rewritten only if something was removed. The shower is asked in every case, as the
  // id may belong to a notification already shown and gone from the schedule.
  if (scheduled_.size() != before) Store();
  shower_.Close(id);
}

void LocalPushApi::Update() {
  // The clock is read once for both passes. With two readings, a notification falling due in
  // between would be erased without being shown.
  const Common::DateTime now = localNow_();
  std::vector<Scheduled> due;
  for (const auto& s : scheduled_)
    if (s.Push.FireTime <= now) due.push_back(s);
  if (due.empty()) return;
  std::stable_sort(due.begin(), due.end(), [](const Scheduled& a, const Scheduled& b) { return a.Push.FireTime < b.Push.FireTime; });
  std::erase_if(scheduled_, [now](const Scheduled& s) { return s.Push.FireTime <= now; });
  // Stored before showing, so a game that ends in between does not show the same notifications
  // again at the next start.
  Store();
  // A notification the service could not show (no notification daemon) is not kept for later:
  // its moment has passed, as on a phone that was off.
  for (const auto& s : due) shower_.Show(s.Id, s.Push);
}

// Writes the whole schedule each time. The order of the fields must match the indexes the
// constructor reads, f[0] to f[7].
void LocalPushApi::Store() const {
  std::string text = std::string(kNextTag) + "\t" + std::to_string(nextId_) + "\n";
  for (const auto& s : scheduled_) {
    text += std::to_string(s.Id) + "\t" + std::to_string(s.Push.FireTime.Ticks()) + "\t" + Field(s.Push.Channel) + "\t" +
            Field(s.Push.Title) + "\t" + Field(s.Push.Text) + "\t" + Field(s.Push.IconLarge) + "\t" +
            Field(s.Push.IconSmall) + "\t" + Field(s.Push.IntentData) + "\n";
  }
  ServiceFiles::Replace(file_, text);
}

}  // namespace Torvane::Api
