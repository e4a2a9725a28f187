#pragma once
// The developer log server's client: the list of rooms whose logs the server keeps, merged with
// the rooms already downloaded, and the download of one room's log (a zip, extracted with its
// names and sizes checked, then deleted). HTTPS only; the access key travels in the
// Authorization header (never in the address, which servers and proxies log).
#include <filesystem>
#include <string>
#include <vector>

#include "battle_log/BattleLogItem.h"
#include "logs/ToolkitEntity.h"

namespace Torvane::GameLogServerApi {

struct GameLogApiSettings {
  static constexpr const char* UrlListLog = "/LogApi/GetListLogs";
  static constexpr const char* UrlDownloadLog = "/LogApi/DownloadRoomLog?idRoom=";
  // Where the rooms are downloaded to, relative to the working folder.
  std::filesystem::path LocalPathLogs = "Logs/DownloadedLogs";
  std::string Host = "127.0.0.1";
  int Port = 0;
  // The CA that signed the log server's certificate (none: the system's).
  std::string CaFile;
  std::string ApiKey;
};

namespace GetLogsApi {

class GetLogsController {
 public:
  explicit GetLogsController(GameLogApiSettings settings) : settings_(std::move(settings)) {}

  // Throws std::runtime_error on no answer, a refusal or a body that is no list of rooms.
  std::vector<CommonsEditor::GameLogApi::BattleLogItem> GetListServerLogs() const;
  // The server's rooms first (in its order), then the rooms found only here. Throws when the
  // download folder does not exist or holds a folder not named by a room id.
  std::vector<CommonsEditor::GameLogApiClient::ClientBattleLogItem> GetListLogs() const;
  static CommonsEditor::GameLogApi::BattleLogItem GetDataLocalFolder(const std::string& localItemId);

  // Downloads, extracts into LocalPathLogs/<id>/ and deletes the archive.
  void DownloadLog(const Common::Guid& idBattle) const;
  // Stores the archive as LocalPathLogs/<id>.zip (replacing one); a failed request leaves none.
  void DownloadZipLogs(const Common::Guid& idBattle) const;
  void UnZipAchieve(const Common::Guid& idBattle) const;
  void DeleteZipArchive(const Common::Guid& idBattle) const;

  std::filesystem::path ArchivePath(const Common::Guid& idBattle) const;

 private:
  std::string Get(const std::string& path) const;
  GameLogApiSettings settings_;
};

}  // namespace GetLogsApi

namespace DiffApi {

struct RawDiff {
  bool Differ = false;
  std::string Output;
};

class GetRawDiffFiles {
 public:
  // Runs `git --no-pager diff --no-index -U0 -- file1 file2` as a child process without a shell
  // (gitPath must be absolute) and answers its output. Exit 0: equal, 1: they differ; anything
  // else, or a git that cannot start, throws std::runtime_error with git's error output.
  static RawDiff GetRawDiff(const std::string& gitPath, const std::string& file1, const std::string& file2);
};

}  // namespace DiffApi

}  // namespace Torvane::GameLogServerApi
