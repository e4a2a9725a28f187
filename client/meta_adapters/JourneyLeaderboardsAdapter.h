#pragma once
// The leaderboard of each journey level: fetched from the meta server for the journey's current
// level, cached per level (the stored part, kept across restarts) and replaced by each answer.
// The meta-server client and the navigation are set by the game; offline a request refuses with
// the failure toast. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "app/GameAdapter.h"
#include "data_keepers/BoolHolder.h"
#include "data_keepers/Events.h"
#include "data_keepers/ObsList.h"
#include "data_keepers/OrderedDictionary.h"
#include "meta_client/MetaServerApi.h"

namespace Torvane::Core::View {
class IViews;
class Toasts;
}  // namespace Torvane::Core::View

namespace Torvane::Core::Adapters {

class JourneyAdapter;

class JourneyLeaderboard {
 public:
  using Row = CommonsEntity::NetworkCommunication::ServerClientDataEntities::JourneyLeaderboardRow;
  Common::DataKeepers::ObsList<std::shared_ptr<Row>> LeaderboardRows;
  // The first row of that user and true; else a new empty row and false.
  std::pair<bool, std::shared_ptr<Row>> GetUserRow(const std::string& userId) const;
};

class JourneyLeaderboardsAdapter final : public GameAdapter {
 public:
  enum class JourneyLeaderboardsEventType : std::int32_t { UpdateResult = 0 };

  // Keyed by GetKey.
  Common::DataKeepers::OrderedDictionary<std::string, std::shared_ptr<JourneyLeaderboard>> CachedLeaderboards;
  Common::DataKeepers::BoolHolder Loading{false};
  // UpdateResult: a level's rows were replaced.
  Common::DataKeepers::Events<JourneyLeaderboardsEventType> Events;

  // Injected.
  JourneyAdapter* journeyAdapter = nullptr;
  template <class V>
  static void InjectFields(V& v) {
    v.Field(&JourneyLeaderboardsAdapter::journeyAdapter);
  }
  // Set by the game; null views: the registry's navigation, null toast: the queue that lives.
  Api::MetaServerApi* metaServerApi = nullptr;
  View::IViews* views = nullptr;
  View::Toasts* toast = nullptr;

  ~JourneyLeaderboardsAdapter() override;

  bool IsPersistent() const override { return true; }
  // The cached leaderboards, through the journey leaderboards file's layout.
  void Write(Persistence::BinaryDataWriter& writer, Persistence::BinarySerializer& serializer) override;
  void Read(Persistence::BinaryDataReader& reader, Persistence::BinarySerializer& serializer) override;

  static std::string GetKey(const std::string& chapterId, const std::string& levelId) { return chapterId + "_" + levelId; }
  // The current level's leaderboard, made empty and cached on first use.
  const std::shared_ptr<JourneyLeaderboard>& GetLeaderboard();
  // Requests the current level's leaderboard when it has no rows.
  void LoadIfNeed();
  // Asks the server for the current level's rows. The answer replaces the rows of the level it
  // was asked for, even when another level has become current meanwhile.
  void RequestLeaderboard();
  // Requests, then shows the leaderboard popup over the current level's leaderboard.
  void ShowLeaderboard();

 private:
  const std::shared_ptr<JourneyLeaderboard>& Cached(const std::string& key);
  View::IViews* Navigation();
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Torvane::Core::Adapters

#include "app/AdaptersManager.h"
namespace Torvane::Core::Adapters {
TORVANE_ADAPTER(JourneyLeaderboardsAdapter, 36);
}  // namespace Torvane::Core::Adapters
