#pragma once
// Reports of this server's rooms to the meta server (room states, PvP results): HTTPS posts,
// each signed with the room key, sent in order by a thread of their own so that no room waits
// for the meta server. A report that meets no answer is tried again a few times. Internal to
// room_server.
#include <condition_variable>
#include <deque>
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
};

class MetaReporter {
 public:
  // The answer's body (a reply or an error record), or none when the meta server was not
  // reached or refused the sender.
  using Done = std::function<void(const std::optional<std::string>& body)>;

  MetaReporter(MetaReportTarget target, std::function<void(const std::string&)> log);
  ~MetaReporter();
  MetaReporter(const MetaReporter&) = delete;
  MetaReporter& operator=(const MetaReporter&) = delete;

  bool Enabled() const { return !target_.Host.empty(); }
  // Queues the call `path` with the JSON body; `done` runs on the reporter's thread.
  void Send(std::string path, std::string body, Done done);

 private:
  struct Job {
    std::string Path, Body;
    Done Finish;
  };
  void Run();
  std::optional<std::string> Post(const Job& job);

  MetaReportTarget target_;
  std::function<void(const std::string&)> log_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace Torvane::RoomServer
