/*
 * Puts the analytics queue and the crash reporter behind one flag, IsInitialized. Initialize
 * checks the folder and passes the outcome through `toMain`; on success InitializeKestrel creates
 * the queue, installs the crash reporter and sets the flag. From then on events go to the queue,
 * breadcrumbs and exceptions go to the crash reporter, and Upload sends what both have gathered.
 */
#include "platform_services/KestrelApi.h"

#include <iostream>
#include <sstream>
#include <variant>

#include "platform_services/CrashReporter.h"

namespace Torvane::Api {

namespace fs = std::filesystem;

// crashFolder_ is built from folder_, not from the moved parameter, so folder_ must stay declared
// before it.
KestrelApi::KestrelApi(fs::path folder, std::function<void(const std::string&)> errorLog)
    : folder_(std::move(folder)), crashFolder_(folder_ / "crash-reports"), errorLog_(std::move(errorLog)) {
  if (!errorLog_) errorLog_ = [](const std::string& line) { std::cerr << line << "\n"; };
}

// The crash reporter is process-wide, so it is taken down only if this object got as far as
// starting it.
KestrelApi::~KestrelApi() {
  if (IsInitialized.Get()) CrashReporter::Uninstall();
}

void KestrelApi::Initialize(MainThread toMain) {
  if (IsInitialized.Get() || isStartInitialization_) return;
  isStartInitialization_ = true;
  // The check: the service's folders can be made.
  std::optional<std::string> failure;
  DependencyStatusKind status = DependencyStatusKind::Available;
  try {
    fs::create_directories(crashFolder_);
  } catch (const std::exception& e) {
    failure = e.what();
  }
  if (!failure && !fs::is_directory(crashFolder_)) status = DependencyStatusKind::UnavailableOther;
  // Holds `this`, so the service must live until `toMain` has run it. isStartInitialization_ stays
  // set until then, which turns away a second Initialize in between.
  auto outcome = [this, failure, status] {
    isStartInitialization_ = false;
    DependencyStatus = status;
    if (failure) {
      errorLog_("Task failed with " + *failure);
      IsInitialized.Set(false);
    } else if (status == DependencyStatusKind::Available) {
      InitializeKestrel();
    } else {
      errorLog_("Could not resolve all dependencies: " + std::to_string(static_cast<std::int32_t>(status)));
      IsInitialized.Set(false);
    }
  };
  if (toMain) toMain(std::move(outcome));
  else outcome();
}

// The queue must exist before the flag is set, because LogEvent and Upload use queue_ on the
// flag's word alone. A failed Install is only logged: the service starts anyway, without catching
// crashes.
void KestrelApi::InitializeKestrel() {
  queue_ = std::make_unique<AnalyticsQueue>(folder_ / "analytics-queue.txt");
  if (!CrashReporter::Install(crashFolder_)) errorLog_("the crash reporter could not open its report file");
  IsInitialized.Set(true);
}

// Parameters are kept as text. A double goes through a default stream with six significant digits,
// so 0.1234567 becomes 0.123457; a value of none of the three tested types leaves an empty text.
void KestrelApi::LogEvent(const std::string& name, const Core::Analytics::Bundle& bundle) {
  if (!IsInitialized.Get()) return;
  AnalyticsQueue::Event event{name, {}};
  for (const auto& [key, value] : bundle.Value()) {
    std::string text;
    if (const auto* whole = std::get_if<std::int64_t>(&value)) text = std::to_string(*whole);
    else if (const auto* floating = std::get_if<double>(&value)) {
      std::ostringstream out;
      out << *floating;
      text = out.str();
    } else if (const auto* plain = std::get_if<std::string>(&value)) text = *plain;
    event.Parameters.emplace_back(key, std::move(text));
  }
  queue_->Add(std::move(event));
}

void KestrelApi::LogEvent(const std::string& name) { LogEvent(name, Core::Analytics::Bundle{}); }

void KestrelApi::LogTessary(const std::string& text) {
  if (IsInitialized.Get()) CrashReporter::Log(text);
}

void KestrelApi::LogException(const std::exception& exception) {
  if (IsInitialized.Get()) CrashReporter::RecordNonFatal(crashFolder_, exception.what());
}

void KestrelApi::SetUserId(const std::string& id) {
  if (IsInitialized.Get()) userId_ = id;
}

// The events are sent even when the reports failed; done gets true only if both went. The
// callbacks hold this object and `api` by reference, so both must outlive the upload.
void KestrelApi::Upload(MetaServerApi& api, std::function<void(bool)> done) {
  if (!IsInitialized.Get()) {
    if (done) done(false);
    return;
  }
  CrashReporter::SendPendingReports(crashFolder_, api, [this, &api, done](bool reportsSent) {
    queue_->Send(api, [done, reportsSent](bool eventsSent) {
      if (done) done(reportsSent && eventsSent);
    });
  });
}

}  // namespace Torvane::Api
