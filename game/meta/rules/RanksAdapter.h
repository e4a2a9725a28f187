#pragma once
// The ranks screen's side of the rank rules: the rank list (highest first), the player's
// current rank from the profile's rating, and whether it changed since the last look (kept in
// the engine's key-value preferences, given here as an interface). It keeps no file.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data_keepers/Callback.h"
#include "data_keepers/Holder.h"
#include "data_keepers/ObsList.h"
#include "model/settings/MetaGameSettings.h"

namespace Torvane::Meta::Rules {

// The local key-value preferences the adapter keeps its last seen rank in.
class IRankPreferences {
 public:
  virtual ~IRankPreferences() = default;
  virtual std::optional<std::string> GetString(const std::string& key) const = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void Save() = 0;
};

// Preferences that keep nothing, for a reader of the current rank that never asks IsNewRank.
class NoRankPreferences final : public IRankPreferences {
 public:
  std::optional<std::string> GetString(const std::string&) const override { return std::nullopt; }
  void SetString(const std::string&, const std::string&) override {}
  void Save() override {}
};

struct RankPlace {
  // 1-based position in rank order.
  std::int32_t Place = 0;
  std::shared_ptr<CommonsEntity::RankSystem::Settings::RankSettings> RankSettings;
};

class RanksAdapter {
 public:
  using MetaGameSettings = CommonsEntity::GameSettings::Meta::MetaGameSettings;
  static constexpr const char* CURRENT_RANK_KEY = "CURRENT_RANK_KEY";
  static constexpr const char* ITEM_RANK_KEY = "ITEM_RANK_KEY";

  // `elo` reads the profile's rating; `warn` takes the adapter's warnings (none: dropped).
  using MetaSettingsHolder = Common::DataKeepers::Holder<std::shared_ptr<MetaGameSettings>>;

  RanksAdapter(std::function<std::int32_t()> elo, IRankPreferences& preferences,
               std::function<void(const std::string&)> warn = {});
  ~RanksAdapter();
  RanksAdapter(const RanksAdapter&) = delete;
  RanksAdapter& operator=(const RanksAdapter&) = delete;

  // Follows the presets' meta settings: InitRanks at once with the current value and again on
  // every change, until Stop or the adapter's end. A second Start moves to the new holder.
  void Start(MetaSettingsHolder& metaSettings);
  void Stop();

  // Called with the current meta settings at start and again whenever they change.
  void InitRanks(std::shared_ptr<MetaGameSettings> settings);
  // The first rank with Experience <= rating < ExperienceMax; none without ranks or a match.
  std::optional<RankPlace> GetCurrentRank();
  // True once after the current rank differs from the one last seen; the first look is false.
  bool IsNewRank();
  void SaveCurrentRank(const std::string& name);
  static constexpr bool IsPersistent() { return false; }

  Common::DataKeepers::ObsList<std::shared_ptr<CommonsEntity::RankSystem::Settings::RankSettings>> RankSettingsList;

 private:
  std::function<std::int32_t()> elo_;
  IRankPreferences& preferences_;
  std::function<void(const std::string&)> warn_;
  std::shared_ptr<MetaGameSettings> settings_;
  MetaSettingsHolder* followed_ = nullptr;
  Common::DataKeepers::ListenerKey listenerKey_;
};

}  // namespace Torvane::Meta::Rules
