/*
 * Follows the meta settings and answers rank questions from the latest value it was given. Each
 * notification passes through InitRanks, which keeps the settings and rebuilds the public list in
 * reverse order; GetCurrentRank then matches the rating against those same settings, and IsNewRank
 * compares the result with the name stored in the preferences. The followed holder and the
 * preferences are not owned, so both must outlive their use here.
 */
#include "meta/rules/RanksAdapter.h"

#include <vector>

#include "meta/rules/ProgressRules.h"

namespace Torvane::Meta::Rules {

RanksAdapter::RanksAdapter(std::function<std::int32_t()> elo, IRankPreferences& preferences,
                           std::function<void(const std::string&)> warn)
    : elo_(std::move(elo)), preferences_(preferences), warn_(std::move(warn)) {}

// The listener captures this, so it has to be removed before the object goes.
RanksAdapter::~RanksAdapter() { Stop(); }

void RanksAdapter::Start(MetaSettingsHolder& metaSettings) {
  // Only one key is kept; without this, a second Start would overwrite it and the earlier listener
  // could no longer be removed.
  Stop();
  followed_ = &metaSettings;
  listenerKey_ = metaSettings.AddListenerNotify(
      [this](MetaSettingsHolder&, const std::shared_ptr<MetaGameSettings>& settings,
             const std::shared_ptr<MetaGameSettings>&) { InitRanks(settings); });
}

void RanksAdapter::Stop() {
  if (followed_ == nullptr) return;
  followed_->RemoveListener(listenerKey_);
  followed_ = nullptr;
}

void RanksAdapter::InitRanks(std::shared_ptr<MetaGameSettings> settings) {
  settings_ = std::move(settings);
  RankSettingsList.Clear();
  if (!settings_ || !settings_->Ranks) return;
  RankRules::FillExperienceMax(*settings_->Ranks);
  std::vector<std::shared_ptr<CommonsEntity::RankSystem::Settings::RankSettings>> highestFirst;
  for (const auto& [id, rank] : settings_->Ranks->Ranks) highestFirst.insert(highestFirst.begin(), rank);
  RankSettingsList.Add(highestFirst);
}

std::optional<RankPlace> RanksAdapter::GetCurrentRank() {
  if (!settings_ || !settings_->Ranks || settings_->Ranks->Ranks.size() == 0) return std::nullopt;
  RankRules::FillExperienceMax(*settings_->Ranks);
  const std::int32_t elo = elo_ ? elo_() : 0;
  std::int32_t place = 0;
  for (const auto& [id, rank] : settings_->Ranks->Ranks) {
    // Counted before the null check, so an empty entry still takes up a place.
    ++place;
    if (rank && rank->Experience <= elo && elo < rank->ExperienceMax) return RankPlace{place, rank};
  }
  return std::nullopt;
}

bool RanksAdapter::IsNewRank() {
  const auto current = GetCurrentRank();
  if (!current) {
    if (warn_) warn_("Current rank is null");
    return false;
  }
  const std::string name = current->RankSettings->Name.value_or("");
  const auto seen = preferences_.GetString(CURRENT_RANK_KEY);
  if (seen && *seen == name) return false;
  // Stored before returning, so the next call with the same rank finds it and gives false. A first
  // look is stored too, but is not reported as new.
  SaveCurrentRank(name);
  return seen.has_value();
}

void RanksAdapter::SaveCurrentRank(const std::string& name) {
  preferences_.SetString(CURRENT_RANK_KEY, name);
  preferences_.Save();
}

}  // namespace Torvane::Meta::Rules
