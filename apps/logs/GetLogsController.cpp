/*
 * Lists the rooms' battle logs, fetches one over HTTPS and unpacks it, and separately runs git to
 * compare two files. Each request goes through Get, which answers a complete body or throws. A
 * download passes over the disk: the zip is written at ArchivePath, read back, extracted into a
 * folder named by the room id and deleted, and that folder name is what GetListLogs later finds as
 * a local room. The macro must stand before httplib.h, or httplib::SSLClient is not declared.
 */
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include "logs/GetLogsController.h"

#include <httplib.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "battle_log/LogArchive.h"
#include "data_keepers/serialize/JsonSerialization.h"

extern char** environ;

namespace Torvane::GameLogServerApi {

namespace fs = std::filesystem;
using Json = Utils::Serializable::JsonSerialization;
using CommonsEditor::GameLogApi::BattleLogItem;
using CommonsEditor::GameLogApiClient::ClientBattleLogItem;

namespace GetLogsApi {

namespace {
// The largest archive taken from the server.
constexpr std::size_t kMaxArchiveBytes = 1024u * 1024 * 1024;
}  // namespace

std::string GetLogsController::Get(const std::string& path) const {
  httplib::SSLClient client(settings_.Host, settings_.Port);
  client.enable_server_certificate_verification(true);
  if (!settings_.CaFile.empty()) client.set_ca_cert_path(settings_.CaFile.c_str());
  client.set_connection_timeout(10, 0);
  client.set_read_timeout(120, 0);
  // A redirect comes back as its 3xx status and fails the check for 200 below, so the key is not
  // sent on to another address.
  client.set_follow_location(false);
  const httplib::Headers headers{{"Authorization", "Bearer " + settings_.ApiKey}};
  std::string body;
  bool tooLarge = false;
  auto result = client.Get(path, headers, [&](const char* data, std::size_t n) {
    // Tested before the append, so body cannot grow past the cap; an answer of exactly 1073741824
    // bytes still passes.
    if (body.size() + n > kMaxArchiveBytes) {
      tooLarge = true;
      return false;
    }
    body.append(data, n);
    return true;
  });
  // This test comes first: returning false cancels the request, so result is then an error too and
  // would be told as a server that did not answer.
  if (tooLarge) throw std::runtime_error("the log server's answer is above " + std::to_string(kMaxArchiveBytes) + " bytes");
  if (!result) throw std::runtime_error("the log server did not answer: " + httplib::to_string(result.error()));
  if (result->status != 200) throw std::runtime_error("the log server refused: status " + std::to_string(result->status));
  return body;
}

std::vector<BattleLogItem> GetLogsController::GetListServerLogs() const {
  const auto list = Json::Deserialization<std::vector<std::shared_ptr<BattleLogItem>>>(Get(GameLogApiSettings::UrlListLog));
  std::vector<BattleLogItem> out;
  for (const auto& item : list)
    if (item) out.push_back(*item);
  return out;
}

BattleLogItem GetLogsController::GetDataLocalFolder(const std::string& localItemId) {
  BattleLogItem item;
  item.IdRoom = Common::Guid::Parse(localItemId);
  return item;
}

// Example: the server lists A and B, the disk holds B and C. The answer is A (true, false), B
// (true, true), C (false, true), the first flag meaning on the server and the second on the disk.
std::vector<ClientBattleLogItem> GetLogsController::GetListLogs() const {
  const auto server = GetListServerLogs();
  std::vector<std::string> local;
  for (const auto& e : fs::directory_iterator(settings_.LocalPathLogs))
    if (e.is_directory()) local.push_back(e.path().filename().string());
  std::sort(local.begin(), local.end());
  std::vector<ClientBattleLogItem> out;
  for (const auto& item : server) {
    const auto at = std::find(local.begin(), local.end(), item.IdRoom.ToString());
    out.push_back({item.IdRoom, true, at != local.end()});
    // Taking out the matched names leaves just the rooms found only on the disk for the last loop.
    if (at != local.end()) local.erase(at);
  }
  for (const auto& name : local) out.push_back({GetDataLocalFolder(name).IdRoom, false, true});
  return out;
}

fs::path GetLogsController::ArchivePath(const Common::Guid& idBattle) const {
  return settings_.LocalPathLogs / (idBattle.ToString() + ".zip");
}

void GetLogsController::DownloadZipLogs(const Common::Guid& idBattle) const {
  // The body is complete in memory before the file is opened, so a failed request writes nothing.
  const std::string body = Get(std::string(GameLogApiSettings::UrlDownloadLog) + idBattle.ToString());
  fs::create_directories(settings_.LocalPathLogs);
  std::ofstream out(ArchivePath(idBattle), std::ios::binary | std::ios::trunc);
  out << body;
  // Closing flushes the last buffered bytes, so a full disk may show only here; the stream is
  // tested after it.
  out.close();
  if (!out) {
    std::error_code ec;
    fs::remove(ArchivePath(idBattle), ec);
    throw std::runtime_error("could not write " + ArchivePath(idBattle).string());
  }
}

void GetLogsController::UnZipAchieve(const Common::Guid& idBattle) const {
  std::ifstream in(ArchivePath(idBattle), std::ios::binary);
  if (!in) throw std::runtime_error("no archive " + ArchivePath(idBattle).string());
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ExtractZip(bytes, settings_.LocalPathLogs / idBattle.ToString());
}

void GetLogsController::DeleteZipArchive(const Common::Guid& idBattle) const {
  // A failure to delete is dropped: a throw here would replace the extraction's error while
  // DownloadLog handles it.
  std::error_code ec;
  fs::remove(ArchivePath(idBattle), ec);
}

void GetLogsController::DownloadLog(const Common::Guid& idBattle) const {
  DownloadZipLogs(idBattle);
  try {
    UnZipAchieve(idBattle);
  } catch (...) {
    DeleteZipArchive(idBattle);
    throw;
  }
  DeleteZipArchive(idBattle);
}

}  // namespace GetLogsApi

namespace DiffApi {

RawDiff GetRawDiffFiles::GetRawDiff(const std::string& gitPath, const std::string& file1, const std::string& file2) {
  if (gitPath.empty() || gitPath.front() != '/') throw std::runtime_error("the git program must be named by an absolute path");
  std::array<int, 2> out{-1, -1}, err{-1, -1};
  if (::pipe(out.data()) != 0 || ::pipe(err.data()) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, err[0]);
  // Each path is one argument, after "--": no shell reads it and git takes none for an option.
  std::vector<std::string> args = {gitPath, "--no-pager", "diff", "--no-index", "-U0", "--", file1, file2};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned = ::posix_spawn(&child, gitPath.c_str(), &actions, nullptr, argv.data(), environ);
  // The parent's copies of the write ends are closed next. While it held one, read would not reach
  // the end of the pipe and the loop below would not finish.
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  ::close(err[1]);
  // posix_spawn returns the error number itself, so the text comes from spawned and not from
  // errno.
  if (spawned != 0) {
    ::close(out[0]);
    ::close(err[0]);
    throw std::runtime_error("git could not be started: " + std::string(std::strerror(spawned)));
  }
  std::string output, errors;
  std::array<pollfd, 2> fds{{{out[0], POLLIN, 0}, {err[0], POLLIN, 0}}};
  int open = 2;
  std::array<char, 8192> buffer{};
  // Both pipes are drained together. Reading one to its end first could block forever, with git
  // stuck writing into the other, full pipe.
  while (open > 0) {
    if (::poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (std::size_t i = 0; i < fds.size(); ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      const ssize_t n = ::read(fds[i].fd, buffer.data(), buffer.size());
      if (n > 0) {
        (i == 0 ? output : errors).append(buffer.data(), static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        ::close(fds[i].fd);
        // poll skips a negative descriptor and clears its revents, so a closed pipe is not read
        // again.
        fds[i].fd = -1;
        --open;
      }
    }
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // A git ended by a signal has no exit code; 128 sends it into the failure branch below.
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
  // Git also answers 1 when it could not read a file; a real difference always has output.
  if (code > 1 || (code == 1 && output.empty())) throw std::runtime_error("git diff failed (" + std::to_string(code) + "): " + errors);
  return {code == 1, output};
}

}  // namespace DiffApi

}  // namespace Torvane::GameLogServerApi
