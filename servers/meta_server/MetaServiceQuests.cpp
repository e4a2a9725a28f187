// Game quests: the server keeps each player's quests in the profile, fills the list up from the
// quest-generation settings, takes a client's progress only within what a quest can hold (never
// lower than stored, never past the target), and pays a quest's stored reward once, within its
// period.
#include "meta_server/MetaServiceDetail.h"
#include "meta_server/ServerRewards.h"
#include "app_base/RandomGenerator.h"

namespace Torvane::MetaServer {

using namespace Detail;
using Wire::PlayerMeta;
namespace Quests = CommonsEntity::GameQuests;

namespace {
// How many quests a player holds at a time.
constexpr std::size_t kQuestCount = 3;

// Picks one element by a random index, or gives the fallback for an empty list, where there is no
// index to draw. The index must stay below the list's size, as nothing checks it afterwards.
template <class T>
T RandomItem(const std::vector<T>& list, T fallback) {
  return list.empty() ? fallback : list[static_cast<std::size_t>(Core::RandomGenerator::GetRandom(static_cast<std::int32_t>(list.size())))];
}

// Builds one new quest without storing it; RefreshQuests adds it to the profile. Returns null when
// the settings offer nothing to draw from, and callers must expect that.
std::shared_ptr<Quests::GameQuestParameters> Generate(const Quests::QuestGeneratorSettings& settings, Common::DateTime now) {
  // A kind by its probability, then one of its difficulties and a value of each list.
  float total = 0.0f;
  // The probabilities are weights and need not add up to 1, because the draw below runs over their
  // actual sum.
  for (const auto& [type, item] : settings.Quests)
    if (item && !item->Difficulty.empty()) total += std::max(0.0f, item->Probability);
  if (total <= 0.0f) return nullptr;
  float r = Core::RandomGenerator::GetRandomFromFloatInterval(0.0f, total);
  const Quests::QuestItemGeneratorSettings* chosen = nullptr;
  Quests::TypeGameQuestEnum kind = Quests::TypeGameQuestEnum::None;
  for (const auto& [type, item] : settings.Quests) {
    // Skips the same items that added nothing to the total, so the weights walked here match the
    // range r was drawn from.
    if (!item || item->Difficulty.empty() || item->Probability <= 0.0f) continue;
    chosen = item.get();
    kind = type;
    // With weights 1 and 3 and r = 2.5, the first step leaves 1.5 and the second -1.5, so the
    // second kind is taken. If r equals the full total of 4, it ends at 0 and the loop runs out,
    // leaving the last eligible kind chosen.
    if ((r -= item->Probability) < 0.0f) break;
  }
  if (!chosen) return nullptr;
  std::vector<Quests::TypeDifficultyGameQuest> difficulties;
  // Difficulties without values are left out, which makes the dereference of the drawn one valid.
  for (const auto& [difficulty, values] : chosen->Difficulty)
    if (values) difficulties.push_back(difficulty);
  if (difficulties.empty()) return nullptr;
  auto difficulty = RandomItem(difficulties, Quests::TypeDifficultyGameQuest::None);
  const auto& values = **chosen->Difficulty.Find(difficulty);
  auto quest = std::make_shared<Quests::GameQuestParameters>();
  quest->IdQuest = Common::Guid::NewGuid();
  quest->TypeGameQuest = kind;
  quest->Difficulty = difficulty;
  quest->DateStart = now;
  // Hours become ticks: 24 hours are 86400 seconds, times the ticks per second. The widening to 64
  // bits comes before the multiplications so that the product cannot overflow 32 bits. A listed
  // duration of zero or less counts as one hour.
  quest->Duration = Common::TimeSpan(static_cast<std::int64_t>(std::max(1, RandomItem(values.HourDuration, 24))) * 3600 * kTicksPerSecond);
  // A target of at least 1 means that progress of 0 never completes a quest.
  quest->TargetValue = std::max(1, RandomItem(values.TargetCountValue, 1));
  // Rewards are floored at zero, so a negative entry in the settings cannot make a quest take gold
  // or gems away.
  quest->Reward->Gold = std::max(0, RandomItem(values.GoldRewards, 0));
  quest->Reward->Gems = std::max(0, RandomItem(values.GemsRewards, 0));
  return quest;
}
}  // namespace

// Drops ended quests and claimed ones past their refresh time, then fills the list up.
void MetaService::RefreshQuests(PlayerMeta& m) const {
  // Without quest settings the stored list stays as it is, ended quests included.
  if (!options_.MetaSettings || !options_.MetaSettings->GameQuestSettings) return;
  const auto& settings = *options_.MetaSettings->GameQuestSettings;
  auto now = Now();
  auto& quests = m.GameQuests;
  quests.erase(std::remove_if(quests.begin(), quests.end(),
                              [&](const auto& q) {
                                // A claimed quest leaves at its refresh time or its end, whichever
                                // comes first, and keeps its slot until then. Claimed at 10:00
                                // with a two-hour refresh time, it goes at 12:00, or at 11:00 if
                                // its period ends then.
                                return !q || q->DateEnd() <= now ||
                                       (q->IsCompleted && q->DateCompleted + settings.TimeUpdateCompleteQuest <= now);
                              }),
               quests.end());
  // Only fills up: a longer list is not cut. The break on a null quest matters, since the list
  // would otherwise never reach its size and the loop would not end.
  while (quests.size() < kQuestCount) {
    auto quest = Generate(settings, now);
    if (!quest) break;
    quests.push_back(quest);
  }
}

void MetaService::RegisterQuests() {
  using S = const Session&;

  Serve<Calls::UpdateGameQuestStatus>([this](S session, auto& request) {
    // Bounds the work below, where each report is compared with each of the player's quests.
    Require(!request.PlayerStatusGameQuest || request.PlayerStatusGameQuest->size() <= kMaxListItems, Code::ErrorParams,
            "too many quest reports");
    auto meta = Mutate(session, [&](PlayerMeta& m, IProfileTransaction&) {
      if (request.PlayerStatusGameQuest) {
        for (const auto& status : *request.PlayerStatusGameQuest) {
          if (!status) continue;
          // Reports carry the total progress, not an increment, so repeating one changes nothing.
          // With 4 stored and a target of 10, a report of 2 stays 4, 7 becomes 7 and 50 becomes
          // 10. The inner max keeps clamp's upper bound from falling below its lower one when the
          // stored value already exceeds the target. Unknown ids and claimed quests are ignored.
          for (auto& quest : m.GameQuests)
            if (quest && quest->IdQuest == status->IdQuest && !quest->IsCompleted)
              quest->Value = std::clamp(status->Progress, quest->Value, std::max(quest->Value, quest->TargetValue));
        }
      }
      // Runs after the reports, so progress on a quest whose period has ended is dropped with it.
      RefreshQuests(m);
      return true;
    });
    auto reply = std::make_shared<Wire::UpdateGameQuestStatusResponse>();
    reply->GameQuests = meta->GameQuests;
    return reply;
  });

  Serve<Calls::ForceUpdateGameQuest>([this](S session, auto&) {
    // Refreshes what is due; open quests stay, so that asking again cannot redraw them.
    auto meta = Mutate(session, [&](PlayerMeta& m, IProfileTransaction&) {
      RefreshQuests(m);
      return true;
    });
    auto reply = std::make_shared<Wire::ClearAndUpdateGameQuestsResponse>();
    reply->Result = true;
    reply->GameQuests = meta->GameQuests;
    return reply;
  });

  Serve<Calls::CompleteGameQuest>([this](S session, auto& request) {
    Require(options_.GameState != nullptr, Code::ServiceDontInited, "quests are not served");
    ServerRewards grant(*options_.GameState);
    using R = Wire::ResultEndGameTaskEnum;
    auto reply = std::make_shared<Wire::CompleteGameQuestResponse>();
    // Stands for an id not found in the list, since the callback then returns before setting a
    // result.
    reply->Result = R::NoQuest;
    auto meta = Mutate(session, [&](PlayerMeta& m, IProfileTransaction&) {
      auto it = std::find_if(m.GameQuests.begin(), m.GameQuests.end(),
                             [&](const auto& q) { return q && q->IdQuest == request.IdQuest; });
      if (it == m.GameQuests.end()) return false;
      auto& quest = **it;
      // The order decides the answer when several apply: a claimed quest past its end reports
      // CompletedQuest, not EndOfDate, and an ended one with too little progress reports
      // EndOfDate. None means the target is not reached yet.
      if (quest.IsCompleted) reply->Result = R::CompletedQuest;
      else if (quest.DateEnd() <= Now()) reply->Result = R::EndOfDate;
      else if (quest.Value < quest.TargetValue) reply->Result = R::None;
      else reply->Result = R::Ok;
      if (reply->Result != R::Ok) return false;
      // Marked in the same profile change that pays the reward, so a repeated request finds the
      // quest completed and is not paid again.
      quest.IsCompleted = true;
      quest.DateCompleted = Now();
      reply->Reward = quest.Reward;
      if (quest.Reward) grant.Apply(m, *quest.Reward);
      // Must come last: it may erase this very quest when the refresh time is zero, and the
      // reference to it must not be used afterwards.
      RefreshQuests(m);
      return true;
    });
    reply->MetaData = meta;
    if (reply->Result == R::Ok) reply->GameQuests = meta->GameQuests;
    return reply;
  });
}

}  // namespace Torvane::MetaServer
