/*
 * Fetches, caches and stores the score rows of journey levels, one board for each key. The level
 * is taken from journeyAdapter at the moment of the call, so its current ids must be set before a
 * board is read or requested. An answer refills the cached board in place, then marks the adapter
 * dirty and fires the event, so a view holding the shared board sees the new rows.
 */
#include "meta_adapters/JourneyLeaderboardsAdapter.h"

#include "app/DependencyInjection.h"
#include "app/LangIds.h"
#include "app/Log.h"
#include "meta_adapters/JourneyAdapter.h"
#include "meta_files/AdapterFiles.h"
#include "persistence/binary/BinarySerializer.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Core::Adapters {

TORVANE_INJECT(JourneyLeaderboardsAdapter, void);

namespace W = Api::Wire;

// A hit returns the row object that sits in the list, so changing it changes the board. A miss
// returns a new object outside the list, which spares callers a null check.
std::pair<bool, std::shared_ptr<JourneyLeaderboard::Row>> JourneyLeaderboard::GetUserRow(const std::string& userId) const {
  for (const auto& row : LeaderboardRows)
    if (row && row->UserId == userId) return {true, row};
  return {false, std::make_shared<Row>()};
}

// Callbacks still under way share this flag and learn from it that the adapter is gone.
JourneyLeaderboardsAdapter::~JourneyLeaderboardsAdapter() { *alive_ = false; }

void JourneyLeaderboardsAdapter::Write(Persistence::BinaryDataWriter& writer, Persistence::BinarySerializer& serializer) {
  Meta::Files::JourneyLeaderboardsFile file;
  for (const auto& [key, board] : CachedLeaderboards) {
    // A null board is written as an empty one, so its key is kept.
    auto stored = std::make_shared<Meta::Files::JourneyLeaderboard>();
    if (board) {
      for (const auto& row : board->LeaderboardRows) {
        if (!row) continue;
        stored->LeaderboardRows.push_back(std::make_shared<Meta::Files::JourneyLeaderboardRow>(
            Meta::Files::JourneyLeaderboardRow{row->UserId, row->Name, row->Place, row->Score}));
      }
    }
    file.CachedLeaderboards.Set(key, stored);
  }
  serializer.WriteSelf(writer, file);
}

void JourneyLeaderboardsAdapter::Read(Persistence::BinaryDataReader& reader, Persistence::BinarySerializer& serializer) {
  Meta::Files::JourneyLeaderboardsFile file;
  serializer.ReadSelf(reader, file);
  CachedLeaderboards.Clear();
  for (const auto& [key, stored] : file.CachedLeaderboards) {
    auto board = std::make_shared<JourneyLeaderboard>();
    if (stored) {
      for (const auto& row : stored->LeaderboardRows) {
        if (!row) continue;
        auto copy = std::make_shared<JourneyLeaderboard::Row>();
        copy->UserId = row->UserId;
        copy->Name = row->Name;
        copy->Place = row->Place;
        copy->Score = row->Score;
        board->LeaderboardRows.Add(copy);
      }
    }
    CachedLeaderboards.Set(key, board);
  }
}

View::IViews* JourneyLeaderboardsAdapter::Navigation() {
  if (views == nullptr) views = DependencyInjection::Resolve<View::Views>();
  return views;
}

// A null entry counts as missing and is replaced, so the result is never null.
const std::shared_ptr<JourneyLeaderboard>& JourneyLeaderboardsAdapter::Cached(const std::string& key) {
  if (auto* found = CachedLeaderboards.Find(key); found != nullptr && *found != nullptr) return *found;
  CachedLeaderboards.Set(key, std::make_shared<JourneyLeaderboard>());
  return *CachedLeaderboards.Find(key);
}

const std::shared_ptr<JourneyLeaderboard>& JourneyLeaderboardsAdapter::GetLeaderboard() {
  return Cached(GetKey(journeyAdapter->currentChapterId, journeyAdapter->currentLevelId));
}

// A board the server answered with no rows still counts as not loaded and is requested again on
// the next call.
void JourneyLeaderboardsAdapter::LoadIfNeed() {
  if (GetLeaderboard()->LeaderboardRows.Count() == 0) RequestLeaderboard();
}

void JourneyLeaderboardsAdapter::RequestLeaderboard() {
  if (metaServerApi == nullptr) {
    Log::Warn("A journey leaderboard needs the meta server: offline");
    View::Toasts* toasts = toast != nullptr ? toast : View::Toasts::Current();
    if (toasts != nullptr) toasts->ShowToast(LangIds::TXT_FAILED);
    return;
  }
  Loading.Set(true);
  auto request = std::make_shared<W::JourneyLeaderboardRequest>();
  request->ChapterId = journeyAdapter->currentChapterId;
  request->LevelId = journeyAdapter->currentLevelId;
  // Fixed before sending: for "Chapter0" and "level1" the answer goes to "Chapter0_level1",
  // whatever level is current by then.
  const std::string key = GetKey(request->ChapterId, request->LevelId);
  metaServerApi->GetJourneyLeaderboards(
      request,
      [this, alive = alive_, key](const std::shared_ptr<W::JourneyLeaderboardResponse>& reply) {
        // Must come before any member is touched, since the adapter may have ended.
        if (!*alive) return;
        auto& rows = Cached(key)->LeaderboardRows;
        rows.Clear();
        if (reply->Rows) {
          for (const auto& row : *reply->Rows)
            if (row) rows.Add(row);
        }
        // Loading drops before the event fires, so listeners find the new rows and no load in
        // progress.
        Loading.Set(false);
        DirtySet();
        Events.Fire(JourneyLeaderboardsEventType::UpdateResult);
      },
      [this, alive = alive_](const Api::ServerError&) {
        if (*alive) Loading.Set(false);
      });
}

void JourneyLeaderboardsAdapter::ShowLeaderboard() {
  RequestLeaderboard();
  // The popup does not wait for the answer: it opens over the rows cached so far, also when the
  // request was refused offline.
  if (auto* v = Navigation()) v->Show(View::ViewType::Popup_JourneyLeaderboardPopup, GetLeaderboard(), View::ViewLayer::Popups, true);
}

}  // namespace Torvane::Core::Adapters
