#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include "room_server/MetaReporter.h"

#include <fcntl.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "room_wire/RoomTicket.h"

namespace Torvane::RoomServer {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSuffix = ".report";
constexpr double kFirstRetrySeconds = 0.5;

// Writes the file whole or not at all: a temporary file, flushed to disk, then renamed.
void WriteDurably(const fs::path& file, const std::string& text) {
  const fs::path temporary = file.string() + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) throw std::runtime_error("cannot write " + temporary.string());
  std::size_t done = 0;
  while (done < text.size()) {
    const auto n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) {
      ::close(fd);
      throw std::runtime_error("cannot write " + temporary.string());
    }
    done += static_cast<std::size_t>(n);
  }
  ::fsync(fd);
  ::close(fd);
  fs::rename(temporary, file);
  const int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

std::string FileName(std::uint64_t number) {
  char name[32];
  std::snprintf(name, sizeof name, "%020llu", static_cast<unsigned long long>(number));
  return std::string(name) + kSuffix;
}

}  // namespace

MetaReporter::MetaReporter(MetaReportTarget target, std::function<void(const std::string&)> log)
    : target_(std::move(target)), log_(std::move(log)) {
  if (!Enabled()) return;
  if (target_.SpoolDir.empty()) throw std::runtime_error("reports to a meta server need a state folder");
  fs::create_directories(target_.SpoolDir);
  Load();
  thread_ = std::thread([this] { Run(); });
}

MetaReporter::~MetaReporter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

// The reports an earlier process left, oldest first (a half-written file never has the name).
void MetaReporter::Load() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(target_.SpoolDir)) {
    const auto name = entry.path().filename().string();
    const bool numbered = name.size() == 20 + std::string(kSuffix).size() && name.ends_with(kSuffix) &&
                          std::all_of(name.begin(), name.begin() + 20, [](char c) { return c >= '0' && c <= '9'; });
    if (entry.is_regular_file() && numbered) {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    const auto line = all.find('\n');
    next_ = std::max<std::uint64_t>(next_, std::stoull(file.filename().string()) + 1);
    if (line == std::string::npos) {
      fs::remove(file);
      continue;
    }
    jobs_.push_back(Job{all.substr(0, line), all.substr(line + 1), nullptr, file});
  }
  if (!files.empty() && log_) log_(std::to_string(jobs_.size()) + " reports left by an earlier run are sent first");
}

void MetaReporter::Send(std::string path, std::string body, Done done) {
  if (!Enabled()) return;
  {
    std::lock_guard lock(mutex_);
    const fs::path file = target_.SpoolDir / FileName(next_++);
    try {
      WriteDurably(file, path + "\n" + body);
      jobs_.push_back(Job{std::move(path), std::move(body), std::move(done), file});
    } catch (const std::exception& e) {
      // A full disk must not stop the room: the report is still sent, only not kept.
      if (log_) log_(std::string("report not kept on disk: ") + e.what());
      jobs_.push_back(Job{std::move(path), std::move(body), std::move(done), {}});
    }
  }
  wake_.notify_one();
}

void MetaReporter::Beat(std::string path, std::string body) {
  if (!Enabled()) return;
  {
    std::lock_guard lock(mutex_);
    // Skipped while kept reports wait (the meta server is away) or the same beat is queued.
    const bool skip = std::any_of(jobs_.begin(), jobs_.end(), [&](const Job& j) {
      return !j.IsBeat || (j.Path == path && j.Body == body);
    });
    if (skip) return;
    jobs_.push_back(Job{std::move(path), std::move(body), nullptr, {}, true});
  }
  wake_.notify_one();
}

void MetaReporter::Run() {
  double wait = kFirstRetrySeconds;
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;
      job = jobs_.front();
    }
    std::string answer;
    const Outcome outcome = Post(job, answer);
    if (outcome == Outcome::Unreached) {
      std::unique_lock lock(mutex_);
      // At the stop what the meta server does not take stays on disk for the next run.
      if (stopping_) return;
      if (job.IsBeat) jobs_.pop_front();
      wake_.wait_for(lock, std::chrono::duration<double>(wait), [this] { return stopping_; });
      wait = std::min(wait * 2, std::max(kFirstRetrySeconds, target_.RetryMaxSeconds));
      continue;
    }
    wait = kFirstRetrySeconds;
    if (!job.File.empty()) {
      std::error_code ignored;
      fs::remove(job.File, ignored);
    }
    {
      std::lock_guard lock(mutex_);
      jobs_.pop_front();
    }
    if (job.Finish) job.Finish(outcome == Outcome::Answered ? std::optional<std::string>(answer) : std::nullopt);
  }
}

MetaReporter::Outcome MetaReporter::Post(const Job& job, std::string& answer) {
  std::unique_ptr<httplib::ClientImpl> client;
  if (target_.Tls) {
    auto tls = std::make_unique<httplib::SSLClient>(target_.Host, target_.Port);
    tls->enable_server_certificate_verification(true);
    if (!target_.CaFile.empty()) tls->set_ca_cert_path(target_.CaFile.c_str());
    client = std::move(tls);
  } else {
    client = std::make_unique<httplib::ClientImpl>(target_.Host, target_.Port);
  }
  client->set_connection_timeout(5, 0);
  client->set_read_timeout(10, 0);
  client->set_write_timeout(10, 0);
  client->set_keep_alive(false);
  client->set_follow_location(false);
  // Signed at each try: a report that waited longer than the signature's allowed age is still
  // heard.
  const httplib::Headers headers{{"Authorization", RoomWire::SignReport(target_.Key, std::time(nullptr), job.Path, job.Body)}};
  auto result = client->Post("/" + job.Path, headers, job.Body, "application/json");
  // A refusal of the call itself comes as an error record with status 200: the caller reads
  // the record and its error flag.
  if (result && result->status == 200) {
    answer = result->body;
    return Outcome::Answered;
  }
  // A refused signature (another key, a clock far off) may be mended by the operator: kept and
  // tried again, as are a meta server's faults and time-outs. Other refusals are final.
  const bool final = result && result->status >= 400 && result->status < 500 && result->status != 401 &&
                     result->status != 408 && result->status != 429;
  if (log_) {
    log_("meta server " + std::string(final ? "refused " : "did not take ") + job.Path +
         (result ? " with HTTP " + std::to_string(result->status) : std::string(" (not reached)")));
  }
  return final ? Outcome::Refused : Outcome::Unreached;
}

}  // namespace Torvane::RoomServer
