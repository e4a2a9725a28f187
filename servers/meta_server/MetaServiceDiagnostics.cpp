// The client's diagnostics: analytics batches and crash reports. Both are stored without the
// account that sent them (the session only admits the call), and both are bounded: a client
// sends a batch of its queued events at a time, a report per crash.
#include "meta_server/MetaServiceDetail.h"

namespace Torvane::MetaServer {

using namespace Detail;

namespace {

constexpr std::size_t kMaxIdChars = 64;
constexpr std::size_t kMaxBatchEvents = 200;
constexpr std::size_t kMaxNameChars = 100;
constexpr std::size_t kMaxParameters = 16;
constexpr std::size_t kMaxValueChars = 256;
constexpr std::size_t kMaxBreadcrumbs = 256;
constexpr std::size_t kMaxBreadcrumbChars = 512;

// Printable ASCII only: names and ids are shown by the server's count listing as they are.
bool Printable(const std::string& text, std::size_t maxChars) {
  if (text.empty() || text.size() > maxChars) return false;
  for (unsigned char c : text)
    if (c < 0x20 || c > 0x7e) return false;
  return true;
}

}  // namespace

void MetaService::RegisterDiagnostics() {
  using S = const Session&;
  auto nowUnix = [this] { return (options_.NowTicks() - kUnixEpochTicks) / kTicksPerSecond; };

  Serve<Calls::SendAnalyticsEvents>([this, nowUnix](S, auto& request) {
    Require(Printable(request.BatchId, kMaxIdChars), Code::ErrorParams, "bad batch id");
    Require(!request.Events.empty() && request.Events.size() <= kMaxBatchEvents, Code::ErrorParams, "bad batch size");
    std::vector<AnalyticsRow> rows;
    for (const auto& event : request.Events) {
      Require(event && Printable(event->Name, kMaxNameChars), Code::ErrorParams, "bad event name");
      Require(event->ParameterNames.size() == event->ParameterValues.size() &&
                  event->ParameterNames.size() <= kMaxParameters,
              Code::ErrorParams, "bad event parameters");
      for (std::size_t i = 0; i < event->ParameterNames.size(); ++i)
        Require(Printable(event->ParameterNames[i], kMaxNameChars) && event->ParameterValues[i].size() <= kMaxValueChars,
                Code::ErrorParams, "bad event parameter");
      rows.push_back(AnalyticsRow{event->Name, JsonSerialization::Serialization(event)});
    }
    auto reply = std::make_shared<Wire::SendAnalyticsEventsResponse>();
    reply->Stored = store_.SaveAnalyticsBatch(request.BatchId, rows, nowUnix());
    return reply;
  });

  Serve<Calls::SendCrashReport>([this, nowUnix](S, auto& request) {
    Require(Printable(request.ReportId, kMaxIdChars), Code::ErrorParams, "bad report id");
    Require(request.Reason.size() <= kMaxBreadcrumbChars && request.Breadcrumbs.size() <= kMaxBreadcrumbs,
            Code::ErrorParams, "report too large");
    for (const auto& line : request.Breadcrumbs)
      Require(line.size() <= kMaxBreadcrumbChars, Code::ErrorParams, "breadcrumb too long");
    request.Id = 0;
    auto reply = std::make_shared<Wire::SendCrashReportResponse>();
    reply->Stored = store_.SaveCrashReport(request.ReportId, JsonSerialization::Serialization(request), nowUnix());
    return reply;
  });
}

}  // namespace Torvane::MetaServer
