#pragma once
// The game modes' leaderboards as the leaderboards screen shows them: one board's rows asked of
// the meta server by its key and turned into table rows in place order, the player's own row
// marked and, when the player stands below the board's first rows, an empty row before it for
// the places between. A request's answer comes on the main thread; one that comes after the
// adapter's end is dropped. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "meta/rules/ProgressRules.h"
#include "meta_client/MetaServerApi.h"
#include "model/enums/GameTypeEnum.h"
#include "model/enums/RankIdEnum.h"

namespace Torvane::Core::Adapters {

// One row of the table.
struct LeaderboardsItem {
  LeaderboardsItem() = default;
  LeaderboardsItem(std::int32_t position, std::string name, std::int32_t scores, bool isMe, bool isEmpty)
      : Position(position), Name(std::move(name)), Scores(scores), IsMe(isMe), IsEmpty(isEmpty) {}
  std::int32_t Position = 0;  // from 1
  std::string Name;
  std::int32_t Scores = 0;
  bool IsMe = false;     // the player's own row
  bool IsEmpty = false;  // a placeholder for the places between the first rows and the player's
  bool operator==(const LeaderboardsItem&) const = default;
};

class LeaderboardsAdapter {
 public:
  using Row = CommonsEntity::NetworkCommunication::ServerClientDataEntities::JourneyLeaderboardRow;
  using Items = std::vector<LeaderboardsItem>;

  explicit LeaderboardsAdapter(Api::MetaServerApi* metaServerApi) : metaServerApi_(metaServerApi) {}
  ~LeaderboardsAdapter() { *alive_ = false; }
  LeaderboardsAdapter(const LeaderboardsAdapter&) = delete;
  LeaderboardsAdapter& operator=(const LeaderboardsAdapter&) = delete;

  using GameTypeEnum = CommonsEntity::CoreGame::Enums::GameTypeEnum;
  using Frequency = Meta::Rules::LeaderboardsTimeFrequencyType;
  using RankIdEnum = CommonsEntity::RankSystem::RankIdEnum;

  // The key of the board a choice shows: the journey's board of the rank, or the mode's board
  // of the rank and period ("NoLeaderboard" when the choice has none).
  static std::string KeyOf(GameTypeEnum gameType, Frequency frequency, RankIdEnum rank);
  // The server's rows (places from 0, in place order) as table rows (positions from 1); the row
  // of `playerId` is the player's. Null rows are skipped.
  static Items ToItems(const std::vector<std::shared_ptr<Row>>& rows, const std::string& playerId);

  bool Online() const { return metaServerApi_ != nullptr; }
  // Asks for the board's rows; `done` gets them, `failed` is called when the server refuses or
  // cannot be reached, and at once without a server.
  void Request(const std::string& key, const std::string& playerId, std::function<void(Items)> done,
               std::function<void()> failed);

 private:
  Api::MetaServerApi* metaServerApi_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Torvane::Core::Adapters
