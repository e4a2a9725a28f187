/*
 * Keeps recent breadcrumb lines in a fixed ring and turns them into report files, from a signal
 * handler on a crash or directly for a caught failure. Install opens a partial file, writes its id
 * line and takes over the fatal signals; the handler appends the rest and renames the file so that
 * it ends in .report, the extension PendingReports looks for. SendPendingReports reads the files
 * back and sends them one at a time, removing each once it is answered. The ring, the descriptor
 * and the paths are globals because a signal handler is passed nothing but the signal number.
 */
#include "platform_services/CrashReporter.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <fstream>
#include <memory>

#include "data_keepers/Guid.h"
#include "meta_client/MetaServerApi.h"
#include "platform_services/ServiceFiles.h"

namespace Torvane::Api::CrashReporter {

namespace {

namespace fs = std::filesystem;

constexpr const char* kReportExtension = ".report";
constexpr std::array<int, 5> kFatalSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// The breadcrumb ring: fixed storage, so the signal handler reads it without allocating.
struct Slot {
  // One byte beyond the limit, for the terminator that Log adds.
  char Text[kBreadcrumbBytes + 1];
};
std::array<Slot, kBreadcrumbs> gRing{};
std::atomic<std::uint64_t> gWritten{0};

// What the handler needs, made at Install: the open file and the two names of the rename.
int gReportFd = -1;
// Plain arrays, so the handler can pass them to rename without building a string.
char gPartialPath[4096];
char gReportPath[4096];
// Parallel to kFatalSignals: entry i is the earlier action of signal i of that list.
std::array<struct sigaction, kFatalSignals.size()> gPrevious{};
bool gInstalled = false;
// A stack of its own for the handler: a stack overflow leaves none to run on.
std::unique_ptr<char[]> gAltStack;

// write may take fewer bytes than asked, so the loop goes on from where it stopped. A failed write
// ends it quietly, as the handler has nobody to tell.
void WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n <= 0) return;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
}
void WriteText(int fd, const char* text) { WriteAll(fd, text, std::strlen(text)); }
// Formats by hand because printf is not async-signal-safe. The digits come out lowest first and
// are written backwards: 135 is stored as 5, 3, 1.
void WriteNumber(int fd, long value) {
  char digits[24];
  std::size_t n = 0;
  bool negative = value < 0;
  // Negated as unsigned, since negating the smallest long as a signed value would overflow.
  unsigned long v = negative ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
  do {
    digits[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0 && n < sizeof(digits));
  if (negative) WriteText(fd, "-");
  while (n > 0) WriteAll(fd, &digits[--n], 1);
}
// A breadcrumb's text as a field: tabs, newlines and backslashes cannot be in it (Log drops them).
void WriteBreadcrumbs(int fd) {
  const std::uint64_t written = gWritten.load(std::memory_order_acquire);
  const std::uint64_t first = written > kBreadcrumbs ? written - kBreadcrumbs : 0;
  for (std::uint64_t i = first; i < written; ++i) {
    WriteText(fd, "crumb\t");
    WriteText(fd, gRing[i % kBreadcrumbs].Text);
    WriteText(fd, "\n");
  }
}

// Runs inside the dying process, so it keeps to async-signal-safe calls and to what Install
// prepared. The signal stays blocked while its handler runs, so the raise at the end takes effect
// on return, when the restored action receives it.
void OnFatalSignal(int signal) {
  if (gReportFd >= 0) {
    WriteText(gReportFd, "signal\t");
    WriteNumber(gReportFd, signal);
    WriteText(gReportFd, "\nfatal\t1\n");
    WriteBreadcrumbs(gReportFd);
    ::fsync(gReportFd);
    ::close(gReportFd);
    // Another fatal signal arriving later finds no file and goes straight to its earlier handling.
    gReportFd = -1;
    ::rename(gPartialPath, gReportPath);
  }
  // The handling from before Install takes the signal now (a sanitizer's report, or the
  // default action): the game ends as it would have.
  for (std::size_t i = 0; i < kFatalSignals.size(); ++i)
    if (kFatalSignals[i] == signal) ::sigaction(signal, &gPrevious[i], nullptr);
  ::raise(signal);
}

bool CopyPath(char* to, const fs::path& path) {
  const std::string text = path.string();
  // Uses >= because the terminator needs a byte too: the longest path that fits has 4095 bytes.
  // Both target arrays have this same size.
  if (text.size() >= sizeof(gPartialPath)) return false;
  std::memcpy(to, text.c_str(), text.size() + 1);
  return true;
}

}  // namespace

// Fills the slot first and moves the count last, with release order, so a reader that loads the
// new count also finds the finished text. Only one thread may call it, as the count is read and
// stored in two separate steps.
void Log(std::string_view line) {
  const std::uint64_t index = gWritten.load(std::memory_order_relaxed);
  Slot& slot = gRing[index % kBreadcrumbs];
  std::size_t n = 0;
  for (char c : line) {
    if (n == kBreadcrumbBytes) break;
    // Each character that would break a tab-separated report line becomes one space, so the
    // handler can write the text as it is, without escaping.
    slot.Text[n++] = (c == '\t' || c == '\n' || c == '\r' || c == '\\') ? ' ' : c;
  }
  slot.Text[n] = '\0';
  gWritten.store(index + 1, std::memory_order_release);
}

std::vector<std::string> Breadcrumbs() {
  std::vector<std::string> lines;
  const std::uint64_t written = gWritten.load(std::memory_order_acquire);
  for (std::uint64_t i = written > kBreadcrumbs ? written - kBreadcrumbs : 0; i < written; ++i)
    lines.emplace_back(gRing[i % kBreadcrumbs].Text);
  return lines;
}

void ClearBreadcrumbs() { gWritten.store(0, std::memory_order_release); }

bool Install(const fs::path& folder) {
  // Without this a second Install would save OnFatalSignal as the earlier handling, and the
  // handler would then hand the signal back to itself.
  if (gInstalled) Uninstall();
  std::error_code error;
  fs::create_directories(folder, error);
  const std::string id = Common::Guid::NewGuid().ToString();
  if (!CopyPath(gPartialPath, folder / "crash.partial") || !CopyPath(gReportPath, folder / (id + kReportExtension)))
    return false;
  // Truncates, so a partial file left by an earlier run does not mix with this one.
  gReportFd = ::open(gPartialPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (gReportFd < 0) return false;
  // The id line is written now, while allocating is still allowed; the handler only appends after
  // it.
  const std::string head = "id\t" + id + "\n";
  WriteAll(gReportFd, head.data(), head.size());
  // Made once and kept through Uninstall, because the system goes on holding the pointer to it.
  if (!gAltStack) {
    gAltStack = std::make_unique<char[]>(64 * 1024);
    stack_t stack{};
    stack.ss_sp = gAltStack.get();
    stack.ss_size = 64 * 1024;
    ::sigaltstack(&stack, nullptr);
  }
  struct sigaction action{};
  action.sa_handler = OnFatalSignal;
  sigemptyset(&action.sa_mask);
  // SA_RESETHAND takes the handler off a signal as it is entered, so each signal is caught at most
  // once per Install. SA_ONSTACK selects the separate stack set up above.
  action.sa_flags = SA_RESETHAND | SA_ONSTACK;
  for (std::size_t i = 0; i < kFatalSignals.size(); ++i) ::sigaction(kFatalSignals[i], &action, &gPrevious[i]);
  gInstalled = true;
  return true;
}

// The handlers go first, so that no signal during the cleanup writes to a descriptor already
// closed.
void Uninstall() {
  if (!gInstalled) return;
  for (std::size_t i = 0; i < kFatalSignals.size(); ++i) ::sigaction(kFatalSignals[i], &gPrevious[i], nullptr);
  if (gReportFd >= 0) ::close(gReportFd);
  gReportFd = -1;
  ::unlink(gPartialPath);
  gInstalled = false;
}

// Writes the same line format as the handler, with signal 0 and fatal 0. The reason is free text
// and is escaped; the breadcrumbs were already cleaned by Log. The ring is not cleared, so a later
// report can repeat the same lines.
void RecordNonFatal(const fs::path& folder, const std::string& reason) {
  std::error_code error;
  fs::create_directories(folder, error);
  const std::string id = Common::Guid::NewGuid().ToString();
  std::string text = "id\t" + id + "\nsignal\t0\nfatal\t0\nreason\t" + ServiceFiles::Escape(reason) + "\n";
  for (const auto& line : Breadcrumbs()) text += "crumb\t" + line + "\n";
  ServiceFiles::Replace(folder / (id + kReportExtension), text);
}

std::vector<Report> PendingReports(const fs::path& folder) {
  std::vector<std::pair<fs::file_time_type, Report>> found;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    // Passes over crash.partial, which the installed handler still owns, and the .new temporaries
    // of ServiceFiles::Replace.
    if (entry.path().extension() != kReportExtension) continue;
    auto lines = ServiceFiles::ReadLines(entry.path());
    if (!lines) continue;
    Report report;
    report.File = entry.path();
    report.Id = entry.path().stem().string();
    for (const auto& line : *lines) {
      auto fields = ServiceFiles::SplitFields(line);
      // The id comes from the file name, so the id line matches no tag below and is ignored, as
      // are lines without exactly two fields.
      if (fields.size() != 2) continue;
      if (fields[0] == "signal") report.Signal = std::atoi(fields[1].c_str());
      else if (fields[0] == "fatal") report.Fatal = fields[1] == "1";
      else if (fields[0] == "reason") report.Reason = fields[1];
      else if (fields[0] == "crumb") report.Breadcrumbs.push_back(fields[1]);
    }
    found.emplace_back(entry.last_write_time(error), std::move(report));
  }
  // Reports with equal write times keep the order the directory gave them.
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Report> reports;
  for (auto& [time, report] : found) reports.push_back(std::move(report));
  return reports;
}

namespace {
// Sends report `next` and lets its answer start the following one, so a single request is under
// way at a time. The shared pointer keeps the list alive between answers; `api` is held by
// reference and must outlive the chain. An error ends the chain with done(false), leaving that
// file and the later ones for another call.
void SendFrom(std::shared_ptr<std::vector<Report>> reports, std::size_t next, MetaServerApi& api,
              std::function<void(bool)> done) {
  if (next == reports->size()) {
    if (done) done(true);
    return;
  }
  const Report& report = (*reports)[next];
  auto request = std::make_shared<Wire::SendCrashReportRequest>();
  request->ReportId = report.Id;
  request->Signal = report.Signal;
  request->Fatal = report.Fatal;
  request->Reason = report.Reason;
  request->Breadcrumbs = report.Breadcrumbs;
  api.SendCrashReport(
      request,
      [reports, next, &api, done](const std::shared_ptr<Wire::SendCrashReportResponse>&) {
        std::error_code error;
        fs::remove((*reports)[next].File, error);
        SendFrom(reports, next + 1, api, done);
      },
      [done](const ServerError&) {
        if (done) done(false);
      });
}
}  // namespace

void SendPendingReports(const fs::path& folder, MetaServerApi& api, std::function<void(bool)> done) {
  SendFrom(std::make_shared<std::vector<Report>>(PendingReports(folder)), 0, api, std::move(done));
}

}  // namespace Torvane::Api::CrashReporter
