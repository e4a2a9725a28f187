/*
 * Holds waiting events in memory and mirrors them to a text file, one tab-separated line per
 * event, rewriting the file after each change. Sending is a chain of replies: SendNext cuts a
 * batch or reuses the pending one, and its success callback drops that batch and calls SendNext
 * again. The batch is the first batchCount_ entries of events_, so new events may only be
 * appended.
 */
#include "platform_services/AnalyticsQueue.h"

#include <algorithm>

#include "data_keepers/Guid.h"
#include "meta_client/MetaServerApi.h"
#include "platform_services/ServiceFiles.h"

namespace Torvane::Api {

namespace {
// The first line of a file with a cut batch: "batch", its id, its size.
constexpr const char* kBatchTag = "batch";
}  // namespace

AnalyticsQueue::AnalyticsQueue(std::filesystem::path file, std::size_t batchSize, std::size_t maxQueued)
    : file_(std::move(file)), batchSize_(std::max<std::size_t>(batchSize, 1)), maxQueued_(maxQueued) {
  auto lines = ServiceFiles::ReadLines(file_);
  if (!lines) return;
  for (std::size_t i = 0; i < lines->size(); ++i) {
    auto fields = ServiceFiles::SplitFields((*lines)[i]);
    if (i == 0 && fields.size() == 3 && fields[0] == kBatchTag) {
      batchId_ = fields[1];
      batchCount_ = static_cast<std::size_t>(std::stoul(fields[2]));
      continue;
    }
    // An event line is a name followed by key and value pairs, so its field count is odd: 1
    // without parameters, 5 with two.
    if (fields.empty() || fields[0].empty() || fields.size() % 2 != 1) continue;
    Event e{fields[0], {}};
    for (std::size_t f = 1; f + 1 < fields.size(); f += 2) e.Parameters.emplace_back(fields[f], fields[f + 1]);
    events_.push_back(std::move(e));
  }
  // Skipped lines can leave fewer events than the header counted; 50 in the header with 48 read
  // gives 48, which keeps the indexing in SendNext and the erase in DropBatch in range.
  if (batchId_) batchCount_ = std::min(batchCount_, events_.size());
}

void AnalyticsQueue::Add(Event event) {
  // A full queue discards the new event, not the oldest, so a cut batch at the head stays intact.
  if (events_.size() >= maxQueued_) return;
  events_.push_back(std::move(event));
  Store();
}

void AnalyticsQueue::Store() const {
  std::string text;
  // The batch line must come first, because the constructor looks for it only there.
  if (batchId_)
    text += std::string(kBatchTag) + "\t" + ServiceFiles::Escape(*batchId_) + "\t" + std::to_string(batchCount_) + "\n";
  for (const auto& e : events_) {
    text += ServiceFiles::Escape(e.Name);
    for (const auto& [key, value] : e.Parameters) text += "\t" + ServiceFiles::Escape(key) + "\t" + ServiceFiles::Escape(value);
    text += "\n";
  }
  ServiceFiles::Replace(file_, text);
}

void AnalyticsQueue::DropBatch() {
  events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(batchCount_));
  batchId_.reset();
  batchCount_ = 0;
  Store();
}

bool AnalyticsQueue::IsRefusedContent(const ServerError& error) {
  return error.Status == ErrorApiCodeEnum::ErrorParams || error.Status == ErrorApiCodeEnum::WrongRequest;
}

void AnalyticsQueue::Send(MetaServerApi& api, std::function<void(bool)> done) {
  if (sending_) return;
  sending_ = true;
  SendNext(api, std::move(done));
}

void AnalyticsQueue::SendNext(MetaServerApi& api, std::function<void(bool)> done) {
  // An empty queue reports success before Send returns. The flag is cleared first, so done may
  // start another Send.
  if (!batchId_ && events_.empty()) {
    sending_ = false;
    if (done) done(true);
    return;
  }
  // A pending batch keeps its id and size even if events were added since. With a batch size of
  // 50, 120 events go as 50, 50 and 20.
  if (!batchId_) {
    batchId_ = Common::Guid::NewGuid().ToString();
    batchCount_ = std::min(batchSize_, events_.size());
    Store();
  }
  auto request = std::make_shared<Wire::SendAnalyticsEventsRequest>();
  request->BatchId = *batchId_;
  for (std::size_t i = 0; i < batchCount_; ++i) {
    auto event = std::make_shared<Wire::AnalyticsEventData>();
    event->Name = events_[i].Name;
    for (const auto& [key, value] : events_[i].Parameters) {
      event->ParameterNames.push_back(key);
      event->ParameterValues.push_back(value);
    }
    request->Events.push_back(std::move(event));
  }
  const std::string sent = *batchId_;
  api.SendAnalyticsEvents(
      request,
      [this, &api, done, sent](const std::shared_ptr<Wire::SendAnalyticsEventsResponse>&) {
        // Stored now or before: either way the server has the batch.
        if (batchId_ == sent) DropBatch();
        SendNext(api, done);
      },
      [this, done, sent](const ServerError& error) {
        // A batch the server refuses for its content would be refused for ever: it goes.
        if (IsRefusedContent(error) && batchId_ == sent) DropBatch();
        // Other errors leave the batch cut.
        sending_ = false;
        if (done) done(false);
      });
}

}  // namespace Torvane::Api
