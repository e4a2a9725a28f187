#pragma once
// The player's journey (campaign) progress: the result of each level played, keyed by
// "<chapter id>:<level id>".
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data_keepers/Events.h"
#include "data_keepers/ObsDictionary.h"
#include "data_keepers/serialize/Record.h"

namespace Torvane::CommonsEntity::MetaGame {

class JourneyLevelResult {
 public:
  std::int32_t Star = 0;
  std::int32_t Score = 0;
  std::int32_t ClaimedRewardForStars = 0;
  bool Passed = false;

  // The one result of levels without a stored result (shared; never changed).
  static const std::shared_ptr<JourneyLevelResult>& Empty();

  template <class V>
  static void Reflect(V& v) {
    v.Field("Star", &JourneyLevelResult::Star);
    v.Field("Score", &JourneyLevelResult::Score);
    v.Field("ClaimedRewardForStars", &JourneyLevelResult::ClaimedRewardForStars);
    v.Field("Passed", &JourneyLevelResult::Passed);
  }
};
TORVANE_RECORD(JourneyLevelResult, void, "Torvane.CommonsEntity.MetaGame.JourneyLevelResult", "Torvane.CommonsEntity");

enum class JournayEventType : std::int32_t { UpdateResult = 0, Sync = 1 };

// Which level changed; `Star` is none on these events.
struct JournayEventData {
  std::string ChapterId;
  std::string LevelId;
  std::shared_ptr<JourneyLevelResult> Star;
};

class Journey {
 public:
  using ResultPtr = std::shared_ptr<JourneyLevelResult>;
  Common::DataKeepers::ObsDictionary<std::string, ResultPtr> Results;
  // Tells listeners of a level's new result and of a sync; no part of the stored or sent forms,
  // and a copy starts without listeners.
  Common::DataKeepers::Events<JournayEventType, JournayEventData> Events;

  // "<chapter id>:<level id>", e.g. "Chapter1:level3".
  static std::string GetKey(std::string_view chapterId, std::string_view levelId) {
    std::string key;
    key.reserve(chapterId.size() + 1 + levelId.size());
    key.append(chapterId).append(":").append(levelId);
    return key;
  }
  // The stored result, or the shared empty one.
  ResultPtr GetLevelResult(std::string_view chapterId, std::string_view levelId) const {
    ResultPtr result;
    if (Results.TryGetValue(GetKey(chapterId, levelId), result) && result) return result;
    return JourneyLevelResult::Empty();
  }
  void SetLevelResult(std::string_view chapterId, std::string_view levelId, ResultPtr result) {
    Results.Set(GetKey(chapterId, levelId), std::move(result));
    Events.Fire(JournayEventType::UpdateResult, JournayEventData{std::string(chapterId), std::string(levelId), nullptr});
  }
  // Takes over the other journey's results (the same result objects).
  void Sync(const Journey& other) {
    Results.Clear();
    for (const auto& [key, result] : other.Results) Results.Set(key, result);
    Events.Fire(JournayEventType::Sync, JournayEventData{});
  }

  template <class V>
  static void Reflect(V& v) {
    v.Field("Results", &Journey::Results);
  }
};
TORVANE_RECORD(Journey, void, "Torvane.CommonsEntity.MetaGame.Journey", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::MetaGame
