#pragma once
// The analytics events not yet sent, kept in one file, and their upload to the meta server a
// batch at a time. A batch is cut from the head of the queue and named by an id before it is
// sent; the file holds the batch's id and size with the events, so a batch whose reply was
// lost (or whose sending the game did not outlive) goes again under the same id and the server
// stores it once. The events leave the file only when the server has answered for them.
// Main thread only: the replies arrive there.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Torvane::Api {

class MetaServerApi;
class ServerError;

class AnalyticsQueue {
 public:
  struct Event {
    std::string Name;
    std::vector<std::pair<std::string, std::string>> Parameters;
  };

  // Reads the queue `file` when it exists (an unreadable line is dropped). At most `maxQueued`
  // events wait; events beyond are dropped (they are statistics, not state).
  explicit AnalyticsQueue(std::filesystem::path file, std::size_t batchSize = 50, std::size_t maxQueued = 2000);

  void Add(Event event);
  std::size_t Queued() const { return events_.size(); }
  const std::vector<Event>& Events() const { return events_; }
  // The id of the batch cut and not yet answered for; none when there is none.
  const std::optional<std::string>& PendingBatch() const { return batchId_; }

  // Sends batch after batch until the queue is empty (done(true)) or a batch fails
  // (done(false); it stays cut and goes again with the next Send). A Send while one runs only
  // waits for it (its `done` is not called).
  void Send(MetaServerApi& api, std::function<void(bool)> done = {});
  bool Sending() const { return sending_; }

 private:
  void SendNext(MetaServerApi& api, std::function<void(bool)> done);
  void Store() const;
  // The cut batch leaves the queue.
  void DropBatch();
  static bool IsRefusedContent(const ServerError& error);

  std::filesystem::path file_;
  std::size_t batchSize_;
  std::size_t maxQueued_;
  std::vector<Event> events_;
  std::optional<std::string> batchId_;
  std::size_t batchCount_ = 0;
  bool sending_ = false;
};

}  // namespace Torvane::Api
