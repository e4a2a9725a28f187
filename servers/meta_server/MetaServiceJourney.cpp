// The journey: a level starts only when its requirements hold on the stored profile, its end
// counts once per start (a battle the server opened), stars come from the level's score
// thresholds, star rewards are the settings' and are claimed once, and the leaderboard is read
// from every stored profile.
#include <algorithm>

#include "meta_server/MetaServiceDetail.h"
#include "meta_server/ServerRewards.h"

namespace Torvane::MetaServer {

using namespace Detail;
using Wire::PlayerMeta;

namespace {
// Highest score an end report may carry; a larger one is refused rather than lowered to this.
constexpr std::int32_t kMaxJourneyScore = 1000000;
constexpr std::size_t kLeaderboardRows = 100;

// A required level is one of the same chapter.
bool Passed(const PlayerMeta& m, const std::string& chapterId, const std::string& levelId) {
  return m.Journey->GetLevelResult(chapterId, levelId)->Passed;
}

bool Unlocked(const PlayerMeta& m, CommonsEntity::MetaGame::Enums::UnlockContentTypeEnum content) {
  // None stands for no requirement, so it passes without looking at the profile.
  return content == CommonsEntity::MetaGame::Enums::UnlockContentTypeEnum::None || m.UnlockContents.Contains(content);
}
}  // namespace

// Registers the calls to start a level, end it, claim its star rewards and read its leaderboard.
// All four pass their ids through `find`, which refuses unknown levels. Start opens a battle under
// an id built from the player and level, and end must consume that same battle before it records a
// result. Claim then pays for the stars that end stored.
void MetaService::RegisterJourney() {
  using S = const Session&;
  using Chapter = CommonsEntity::GameSettings::Journey::JourneyChapterSettings;
  using Level = CommonsEntity::GameSettings::Journey::JourneyLevelSettings;
  // Plain pointers into the settings held by options_; they own nothing and must not outlive them.
  struct Found {
    const Chapter* chapter;
    const Level* level;
  };
  // The chapter and level of the settings; refused when either is unknown.
  auto find = [this](const std::string& chapterId, const std::string& levelId) {
    // Later code relies on this check: the claim handler dereferences GameState straight after
    // `find`.
    Require(options_.JourneySettings && options_.GameState, Code::ServiceDontInited, "the journey is not served");
    const auto* chapter = options_.JourneySettings->Chapters.Find(chapterId);
    // Two things can be missing: the key, which gives a null pointer, and the object stored under
    // it.
    Require(chapter && *chapter, Code::ErrorParams, "no such chapter");
    const auto* level = (*chapter)->Levels.Find(levelId);
    Require(level && *level, Code::ErrorParams, "no such level");
    return Found{chapter->get(), level->get()};
  };
  // Start and end each derive the id from the session and the request, so the client never has to
  // carry it. The same player and level give the same id every time.
  auto battleId = [](const Session& s, const std::string& chapterId, const std::string& levelId) {
    return "journey:" + s.PlayerId + ":" + CommonsEntity::MetaGame::Journey::GetKey(chapterId, levelId);
  };

  Serve<Calls::PlayerStartJourney>([this, find, battleId](S session, auto& request) {
    auto at = find(request.ChapterId, request.LevelId);
    auto reply = std::make_shared<Wire::PlayerStartJourneyResponse>();
    bool started = false;
    Mutate(
        session,
        [&](PlayerMeta& m, IProfileTransaction& tx) {
          std::int32_t fortress = m.MetaBuildings->Fortress->Level;
          // The stricter of the two requirements counts: a chapter asking 100 experience and a
          // level asking 250 need 250.
          if (m.Experience < std::max(at.chapter->ExpRequirement, at.level->ExpRequirement) ||
              fortress < std::max(at.chapter->FortressRequirement, at.level->FortressRequirement))
            return false;
          if (!Unlocked(m, at.chapter->ReqiurementUnlockContent)) return false;
          for (const auto& required : at.level->GetLevelCompletedRequirement())
            if (!Passed(m, request.ChapterId, required)) return false;
          // Comes last so that no battle is opened for a level whose requirements fail. Its own
          // answer decides whether the start succeeded.
          return tx.ReopenBattle(battleId(session, request.ChapterId, request.LevelId), "journey",
                                 (options_.NowTicks() - kUnixEpochTicks) / kTicksPerSecond);
        },
        &started);
    reply->Result = started ? Wire::ResultCommonEnum::Ok : Wire::ResultCommonEnum::Failed;
    return reply;
  });

  Serve<Calls::PlayerEndJourney>([this, find, battleId](S session, auto& request) {
    auto at = find(request.ChapterId, request.LevelId);
    Require(request.Score >= 0 && request.Score <= kMaxJourneyScore, Code::ErrorParams, "implausible score");
    auto reply = std::make_shared<Wire::PlayerEndJourneyResponse>();
    bool counted = false;
    reply->PlayerMeta = Mutate(
        session,
        [&](PlayerMeta& m, IProfileTransaction& tx) {
          // Consumed before anything is recorded, so a repeated end report finds no open battle
          // and ends in the MisbehaveError below.
          if (!tx.ConsumeBattle(battleId(session, request.ChapterId, request.LevelId), "journey")) return false;
          if (!request.Win) return true;  // the start is spent; nothing is recorded
          auto old = m.Journey->GetLevelResult(request.ChapterId, request.LevelId);
          // Works on a copy, which leaves `old` intact for the comparisons below and carries over
          // the stars already claimed.
          auto result = std::make_shared<CommonsEntity::MetaGame::JourneyLevelResult>(*old);
          std::int32_t stars = 0;
          // The last threshold reached sets the stars: with thresholds 100, 200 and 300, a score
          // of 250 gives 2.
          for (std::int32_t i = 0; i < 3; ++i)
            if (request.Score >= at.level->GetScore(i)) stars = i + 1;
          // Only a strictly higher score counts as an update; equalling the old one does not.
          reply->UpdatedResult = request.Score > old->Score;
          // Score and stars each keep their best, so a weaker win never lowers a result.
          result->Score = std::max(old->Score, request.Score);
          result->Star = std::max(old->Star, stars);
          result->Passed = true;
          m.Journey->SetLevelResult(request.ChapterId, request.LevelId, result);
          KeepJourneyScore(m, tx);
          return true;
        },
        &counted);
    Require(counted, Code::MisbehaveError, "the level was not started");
    reply->Result = Wire::ResultCommonEnum::Ok;
    return reply;
  });

  Serve<Calls::ClaimJourneyReward>([this, find](S session, auto& request) {
    auto at = find(request.ChapterId, request.LevelId);
    ServerRewards grant(*options_.GameState);
    auto reply = std::make_shared<Wire::ClaimJourneyRewardResponse>();
    bool claimed = false;
    reply->PlayerMeta = Mutate(
        session,
        [&](PlayerMeta& m, IProfileTransaction&) {
          auto old = m.Journey->GetLevelResult(request.ChapterId, request.LevelId);
          // Also refuses a level without stars, where both numbers are zero.
          if (old->ClaimedRewardForStars >= old->Star) return false;
          auto result = std::make_shared<CommonsEntity::MetaGame::JourneyLevelResult>(*old);
          // Every star reached and not yet claimed, each once.
          for (std::int32_t i = std::max(0, old->ClaimedRewardForStars); i < std::min(old->Star, 3); ++i)
            if (const auto& reward = at.level->GetReward(i)) grant.Apply(m, *reward);
          // With 3 stars and 1 claimed, the loop pays indexes 1 and 2, and this then stores 3, so
          // a second claim finds nothing left. A star with no reward set is marked claimed as
          // well.
          result->ClaimedRewardForStars = result->Star;
          m.Journey->SetLevelResult(request.ChapterId, request.LevelId, result);
          return true;
        },
        &claimed);
    reply->Result = claimed ? Wire::ResultCommonEnum::Ok : Wire::ResultCommonEnum::Failed;
    return reply;
  });

  Serve<Calls::GetJourneyLeaderboards>([this, find](S session, auto& request) {
    // Called only to refuse unknown ids; the result is not needed.
    find(request.ChapterId, request.LevelId);
    // The rows are the store's index of results, kept with every profile change.
    const std::string key = CommonsEntity::MetaGame::Journey::GetKey(request.ChapterId, request.LevelId);
    auto reply = std::make_shared<Wire::JourneyLeaderboardResponse>();
    reply->Rows.emplace();
    for (const JourneyRank& rank : store_.JourneyLeaderboard(key, kLeaderboardRows, session.PlayerId)) {
      auto row = std::make_shared<Wire::JourneyLeaderboardRow>();
      row->UserId = rank.PlayerId;
      row->Name = rank.Name;
      row->Place = rank.Place - 1;  // the client counts places from 0 and shows them from 1
      row->Score = rank.Score;
      reply->Rows->push_back(row);
    }
    return reply;
  });
}

}  // namespace Torvane::MetaServer
