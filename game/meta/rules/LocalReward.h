#pragma once
// A reward applied to the client's own profile at once, before the server's next profile
// arrives: gold, hammers and what it opens (a champion, a tribe, a technology) go into the
// profile's own holders and into its copy of the server profile. Gems, experience, shards and
// containers wait for that next profile. Written over the profile's shape so that the stored
// profile and a test stand-in both take it.
#include <functional>
#include <string>
#include <vector>

#include "model/meta_types/GameQuests.h"
#include "model/meta_types/MetaReward.h"
#include "model/meta_types/PlayerMeta.h"

namespace Torvane::Meta::Rules {

// What applying a reward shows: a toast by its text key, and the purchase sound when a champion
// is opened (the caller plays it; the rules know no audio).
struct RewardFeedback {
  std::function<void(const std::string& textKey)> Toast;
  std::function<void()> ChampionSound;
};

namespace LocalRewardDetail {

template <class T>
void AddOnce(std::vector<T>& list, T value) {
  for (const T& v : list)
    if (v == value) return;
  list.push_back(value);
}

template <class List, class T>
void AddOnceObs(List& list, T value) {
  if (!list.Contains(value)) list.Add(value);
}

}  // namespace LocalRewardDetail

// Each step only for a field that is not zero. An item already owned is not added again.
template <class Profile>
void SetReward(Profile& profile, const CommonsEntity::MetaGame::MetaReward& reward, const RewardFeedback& feedback = {}) {
  using namespace LocalRewardDetail;
  using Unit = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
  using Tribe = CommonsEntity::CoreGame::TribesEnum;
  using Tech = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
  auto meta = profile.PlayerMeta.Get();
  if (reward.Gold != 0) {
    profile.Gold.Set(profile.Gold.Get() + reward.Gold);
    if (meta) meta->Gold += reward.Gold;
  }
  if (reward.Hammers != 0) {
    profile.Hammers.Set(profile.Hammers.Get() + reward.Hammers);
    if (meta) meta->Hammers += reward.Hammers;
  }
  if (reward.Champion != Unit::None) {
    AddOnceObs(profile.OpenedChampions, reward.Champion);
    if (meta) AddOnce(meta->Champions, reward.Champion);
    if (feedback.ChampionSound) feedback.ChampionSound();
  }
  if (reward.Tribe != Tribe::Non) {
    AddOnceObs(profile.OpenedTribes, reward.Tribe);
    if (meta) AddOnce(meta->Tribes, reward.Tribe);
  }
  if (reward.Technology != Tech::None) {
    AddOnceObs(profile.OpenedTechnologies, reward.Technology);
    if (meta) AddOnce(meta->Technologies, reward.Technology);
  }
}

// A quest's end: its reward applied when it was granted, otherwise the toast of the refusal.
template <class Profile>
void SetReward(Profile& profile, CommonsEntity::GameQuests::ResultEndGameTaskEnum result,
               const CommonsEntity::MetaGame::MetaReward* reward, const RewardFeedback& feedback = {}) {
  using R = CommonsEntity::GameQuests::ResultEndGameTaskEnum;
  const char* toast = nullptr;
  switch (result) {
    case R::None: toast = "TXT_NONE"; break;
    case R::Ok:
      if (reward != nullptr) SetReward(profile, *reward, feedback);
      return;
    case R::EndOfDate: toast = "TXT_META_QUEST_END_OF_DATE"; break;
    case R::NoQuest: toast = "TXT_META_QUEST_NO_QUEST_MSG"; break;
    case R::CompletedQuest: toast = "TXT_META_QUEST_COMPLETED_MSG"; break;
    default: return;
  }
  if (feedback.Toast) feedback.Toast(toast);
}

}  // namespace Torvane::Meta::Rules
