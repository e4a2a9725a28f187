#pragma once
// Reports of this server's rooms to the meta server (room states, PvP results): HTTPS posts,
// each signed with the room key, sent in order by a thread of their own so that no room waits
// for the meta server. A report is written to the spool folder before it is queued and removed
// only once the meta server answered it; one it does not answer is tried again, with waits that
// double up to a limit, for as long as it takes, and a server started on the same folder sends
// what an earlier one left. Beats (the repeated reports of live rooms) are not kept: one is
// dropped while kept reports wait or the same beat is queued. Internal to room_server.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Torvane::RoomServer {

struct MetaReportTarget {
  std::string Host;  // empty: nothing is reported
  int Port = 443;
  bool Tls = true;     // plain HTTP only to a meta server on loopback
  std::string CaFile;  // the meta server's certificate is checked against it
  std::string Key;     // the room key
  std::filesystem::path SpoolDir;  // where unanswered reports wait (required with a host)
  double RetryMaxSeconds = 30;
};

class MetaReporter {
 public:
  // The answer's body (a reply or an error record), or none when the meta server refused the
  // report for good (or a report of an earlier process, which has no caller).
  using Done = std::function<void(const std::optional<std::string>& body)>;

  // Throws std::runtime_error when the spool folder cannot be made.
  MetaReporter(MetaReportTarget target, std::function<void(const std::string&)> log);
  ~MetaReporter();
  MetaReporter(const MetaReporter&) = delete;
  MetaReporter& operator=(const MetaReporter&) = delete;

  bool Enabled() const { return !target_.Host.empty(); }
  // Keeps the call `path` with the JSON body on disk and queues it; `done` runs on the
  // reporter's thread once the meta server answered.
  void Send(std::string path, std::string body, Done done);
  // Queues a call that is not kept, unless a kept report or the same call waits.
  void Beat(std::string path, std::string body);

 private:
  struct Job {
    std::string Path, Body;
    Done Finish;
    std::filesystem::path File;  // empty: not kept
    bool IsBeat = false;         // dropped when not answered
  };
  enum class Outcome { Answered, Refused, Unreached };
  void Load();
  void Run();
  Outcome Post(const Job& job, std::string& answer);

  MetaReportTarget target_;
  std::function<void(const std::string&)> log_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  std::uint64_t next_ = 1;  // the number of the next spool file
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace Torvane::RoomServer
