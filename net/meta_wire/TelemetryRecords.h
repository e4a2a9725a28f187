#pragma once
// Diagnostics records: the client's analytics events, sent in batches, and the crash reports
// it files after a fatal signal. A batch or report carries an id of the client's making, so one
// sent again after its reply was lost is stored once.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meta_wire/WireBase.h"

namespace Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities {

// One named event with its parameters, the names and values as text, in the order given.
class AnalyticsEventData {
 public:
  virtual ~AnalyticsEventData() = default;
  std::string Name;
  std::vector<std::string> ParameterNames;
  std::vector<std::string> ParameterValues;
  template <class V>
  static void Reflect(V& v) {
    v.Field("Name", &AnalyticsEventData::Name);
    v.Field("ParameterNames", &AnalyticsEventData::ParameterNames);
    v.Field("ParameterValues", &AnalyticsEventData::ParameterValues);
  }
};
TORVANE_RECORD(AnalyticsEventData, void, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.AnalyticsEventData", "Torvane.CommonsEntity");

class SendAnalyticsEventsRequest : public BaseRequest {
 public:
  std::string BatchId;
  std::vector<Ptr<AnalyticsEventData>> Events;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("BatchId", &SendAnalyticsEventsRequest::BatchId);
    v.Field("Events", &SendAnalyticsEventsRequest::Events);
  }
};
TORVANE_RECORD(SendAnalyticsEventsRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SendAnalyticsEventsRequest", "Torvane.CommonsEntity");

// Stored: the batch was new; false when the server had it already (nothing stored again).
class SendAnalyticsEventsResponse : public BaseMetaResponse {
 public:
  bool Stored = false;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Stored", &SendAnalyticsEventsResponse::Stored);
  }
};
TORVANE_RECORD(SendAnalyticsEventsResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SendAnalyticsEventsResponse", "Torvane.CommonsEntity");

// A crash report: the signal that ended the game, whether it ended it (false: a failure the
// game caught and went on from), and the breadcrumbs written before, oldest first.
class SendCrashReportRequest : public BaseRequest {
 public:
  std::string ReportId;
  std::int32_t Signal = 0;
  bool Fatal = true;
  std::string Reason;
  std::vector<std::string> Breadcrumbs;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("ReportId", &SendCrashReportRequest::ReportId);
    v.Field("Signal", &SendCrashReportRequest::Signal);
    v.Field("Fatal", &SendCrashReportRequest::Fatal);
    v.Field("Reason", &SendCrashReportRequest::Reason);
    v.Field("Breadcrumbs", &SendCrashReportRequest::Breadcrumbs);
  }
};
TORVANE_RECORD(SendCrashReportRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SendCrashReportRequest", "Torvane.CommonsEntity");

class SendCrashReportResponse : public BaseMetaResponse {
 public:
  bool Stored = false;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Stored", &SendCrashReportResponse::Stored);
  }
};
TORVANE_RECORD(SendCrashReportResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SendCrashReportResponse", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities
