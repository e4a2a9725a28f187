#pragma once
// The analytics and crash-report service of the client. On the desktop it stands over the
// game's own layer: events go to the analytics queue (AnalyticsQueue.h), sent to the meta
// server in batches by Upload, and the crash reporter (CrashReporter.h) keeps the breadcrumbs
// and files the reports, sent by Upload too. Before the service is initialised every call
// does nothing and nothing is queued. No user id leaves the device: the events carry only
// their names and parameters. Main thread only.
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data_keepers/BoolHolder.h"
#include "platform_services/AnalyticsQueue.h"
#include "platform_services/Bundle.h"

namespace Torvane::Api {

class MetaServerApi;

class KestrelApi {
 public:
  // What the dependency check found: the service's folder usable, or not.
  enum class DependencyStatusKind : std::int32_t { Available = 0, UnavailableOther = 1 };
  // Runs the continuation of the dependency check on the main thread.
  using MainThread = std::function<void(std::function<void()>)>;

  // `folder` holds the analytics queue and the crash reports; `errorLog` takes the service's
  // error lines (none: standard error).
  explicit KestrelApi(std::filesystem::path folder, std::function<void(const std::string&)> errorLog = {});
  ~KestrelApi();
  KestrelApi(const KestrelApi&) = delete;
  KestrelApi& operator=(const KestrelApi&) = delete;

  DependencyStatusKind DependencyStatus = DependencyStatusKind::UnavailableOther;
  Common::DataKeepers::BoolHolder IsInitialized{false};

  // Checks the service's folder and continues through `toMain` (none: at once). Nothing when
  // initialised or while a check runs.
  void Initialize(MainThread toMain = {});
  // Opens the queue and installs the crash handler.
  void InitializeKestrel();
  void LogEvent(const std::string& name, const Core::Analytics::Bundle& bundle);
  void LogEvent(const std::string& name);
  // A breadcrumb line of the crash reporter.
  void LogTessary(const std::string& text);
  // A report of a failure the game went on from.
  void LogException(const std::exception& exception);
  // Kept on the device only: the reports and events this service sends carry no user id.
  void SetUserId(const std::string& id);
  const std::string& UserId() const { return userId_; }

  // Sends the crash reports waiting from earlier runs, then the queued events; done(true)
  // when everything went. Nothing before initialisation (done(false)).
  void Upload(MetaServerApi& api, std::function<void(bool)> done = {});
  // The queue (none before initialisation).
  AnalyticsQueue* Queue() { return queue_.get(); }
  const std::filesystem::path& CrashFolder() const { return crashFolder_; }

 private:
  std::filesystem::path folder_;
  std::filesystem::path crashFolder_;
  std::function<void(const std::string&)> errorLog_;
  std::unique_ptr<AnalyticsQueue> queue_;
  bool isStartInitialization_ = false;
  std::string userId_;
};

}  // namespace Torvane::Api
