#pragma once
// The crash reporter: the last breadcrumb lines of the game in memory, and a report of them
// written when the game dies on a fatal signal. The report file is opened when the reporter is
// installed, so the signal handler only writes, syncs and renames (all async-signal-safe); a
// report is sent to the meta server at the next start and leaves the device once the server
// has it (the server keeps a report id once, so a report sent again is stored once).
// Failures the game catches and goes on from are filed the same way, as not fatal.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Torvane::Api {

class MetaServerApi;

namespace CrashReporter {

// Lines kept, and the bytes of one line kept (longer lines are cut).
inline constexpr std::size_t kBreadcrumbs = 64;
inline constexpr std::size_t kBreadcrumbBytes = 200;

// Adds a breadcrumb line (main thread).
void Log(std::string_view line);
// The kept breadcrumbs, oldest first.
std::vector<std::string> Breadcrumbs();
void ClearBreadcrumbs();

// Opens the next report file in `folder` (made when missing) and handles SIGSEGV, SIGBUS,
// SIGFPE, SIGILL and SIGABRT: the handler writes the report and hands the signal to the
// handling from before (a sanitizer's, or the default action), so the process ends as it
// would have. False when the folder or file cannot be made (then no handler is installed).
bool Install(const std::filesystem::path& folder);
// Restores the signals' handling from before Install and drops the unused report file.
void Uninstall();

// Files a report of a failure the game went on from, with the breadcrumbs so far.
void RecordNonFatal(const std::filesystem::path& folder, const std::string& reason);

// A report as filed: its id, the signal (0 when not fatal), the reason and the breadcrumbs.
struct Report {
  std::string Id;
  std::int32_t Signal = 0;
  bool Fatal = true;
  std::string Reason;
  std::vector<std::string> Breadcrumbs;
  std::filesystem::path File;
};
// The reports in `folder` not yet sent, oldest first.
std::vector<Report> PendingReports(const std::filesystem::path& folder);
// Sends the pending reports one after another; each is removed from the folder once the
// server answered for it. done(true) when every one went.
void SendPendingReports(const std::filesystem::path& folder, MetaServerApi& api, std::function<void(bool)> done = {});

}  // namespace CrashReporter
}  // namespace Torvane::Api
