/*
 * Delivers queued reports to the meta server from one background thread. Send puts a job in the
 * queue under the mutex and wakes Run, which takes jobs in order, posts each with the lock
 * released and hands the answer to the job's callback. The destructor sets the stop flag and joins
 * the thread, which returns only once the queue is empty.
 */
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include "room_server/MetaReporter.h"

#include <httplib.h>

#include <chrono>
#include <ctime>
#include <memory>

#include "room_wire/RoomTicket.h"

namespace Torvane::RoomServer {

namespace {
constexpr int kAttempts = 3;
}

MetaReporter::MetaReporter(MetaReportTarget target, std::function<void(const std::string&)> log)
    : target_(std::move(target)), log_(std::move(log)) {
  // Started in the body, when the queue, mutex and flag that Run uses are already constructed.
  if (Enabled()) thread_ = std::thread([this] { Run(); });
}

MetaReporter::~MetaReporter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void MetaReporter::Send(std::string path, std::string body, Done done) {
  if (!Enabled()) return;
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(Job{std::move(path), std::move(body), std::move(done)});
  }
  wake_.notify_one();
}

void MetaReporter::Run() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      // What is still queued at the stop is sent first: a finished match's results are not lost
      // to a server that stops right after it.
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // The lock is released by now, so Send does not wait for the network or for the callback.
    const auto answer = Post(job);
    if (job.Finish) job.Finish(answer);
  }
}

std::optional<std::string> MetaReporter::Post(const Job& job) {
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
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
    // Signed anew on each attempt, so a retry carries the current time.
    const httplib::Headers headers{{"Authorization", RoomWire::SignReport(target_.Key, std::time(nullptr), job.Path, job.Body)}};
    auto result = client->Post("/" + job.Path, headers, job.Body, "application/json");
    // A refusal of the call itself comes as an error record with status 200: the caller reads
    // the record and its error flag.
    if (result && result->status == 200) return result->body;
    // Other statuses below 500 are final, as repeating the call would not help; a missing answer
    // or a status from 500 up leads to another attempt.
    if (result && result->status != 200 && result->status < 500) {
      if (log_) log_("meta server refused " + job.Path + " with HTTP " + std::to_string(result->status));
      return std::nullopt;
    }
    if (log_) log_("meta server not reached for " + job.Path + " (attempt " + std::to_string(attempt) + ")");
    // The pause grows with the attempt, 200 ms after the first and 400 ms after the second, and
    // holds up the jobs behind this one too.
    std::this_thread::sleep_for(std::chrono::milliseconds(200 * attempt));
  }
  return std::nullopt;
}

}  // namespace Torvane::RoomServer
