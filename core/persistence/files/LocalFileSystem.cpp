/*
 * Maps store names to paths below one root folder and works on them with std::filesystem and POSIX
 * calls. Names go through GetPath before the disk is touched, so a refused name throws
 * std::invalid_argument, while a failed fsync or rename surfaces as IOError with the errno text.
 * FileSystemTransaction orders its commit around two separate steps here: Sync for one file's
 * bytes and SyncNames for the root folder's entries.
 */
#include "persistence/files/LocalFileSystem.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "data_keepers/ValidateCondition.h"
#include "persistence/files/FileStream.h"
#include "platform/EngineLog.h"

namespace Common::IO::FileSystem {

using Torvane::Persistence::FileStream;
using Torvane::Persistence::IOError;

namespace {
// Reads errno, so call it straight after the failing call, before anything else can change the
// value.
[[noreturn]] void Fail(const char* what, const std::filesystem::path& path) {
  throw IOError(std::string("IOException: ") + what + " '" + path.string() + "': " + std::strerror(errno));
}

void SyncPath(const std::filesystem::path& path, int flags) {
  int fd;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) Fail("open", path);
  const int rc = ::fsync(fd);
  const int e = errno;
  ::close(fd);
  // close may overwrite errno, so the value left by fsync is put back for Fail to report.
  errno = e;
  if (rc != 0) Fail("fsync", path);
}
}  // namespace

LocalFileSystem::LocalFileSystem(const std::filesystem::path& root) : root_(std::filesystem::absolute(root)) {}

std::filesystem::path LocalFileSystem::GetPath(const std::string& name) const {
  const std::filesystem::path relative(name);
  // The test is lexical and compares whole path parts: "a/../b" is refused, "a..b" passes. An
  // absolute name must be refused because operator/ would drop root_ and keep only that name.
  const bool bad = name.empty() || relative.is_absolute() || relative.has_root_name() ||
                   std::any_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; });
  if (bad) throw std::invalid_argument("Invalid file name: '" + name + "'");
  return root_ / relative;
}

std::shared_ptr<Stream> LocalFileSystem::GetStream(const std::string& name, bool write) {
  const std::filesystem::path path = GetPath(name);
  std::error_code ec;
  // A folder of this name counts as missing too, so reading it gives null.
  const bool exists = std::filesystem::is_regular_file(path, ec);
  if (!exists && !write) return nullptr;
  if (!exists) {
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) throw IOError("IOException: cannot create '" + path.parent_path().string() + "': " + ec.message());
  }
  return std::make_shared<FileStream>(path, write);
}

void LocalFileSystem::Move(const std::string& nameFrom, const std::string& nameTo) {
  const std::filesystem::path from = GetPath(nameFrom), to = GetPath(nameTo);
  std::error_code ec;
  Common::Utils::ValidateCondition::ThrowExceprtionIfFalse(std::filesystem::is_regular_file(from, ec),
                                                            "File not exists: " + from.string());
  // A folder is no file of the store: a file is never moved onto one (rename would fail with an
  // I/O error, and recovery would stop at that journal line at every start).
  if (std::filesystem::is_directory(to, ec)) throw std::invalid_argument("Invalid file name: '" + nameTo + "' is a folder");
  Torvane::Platform::EngineLog::Write(Torvane::Platform::LogType::Log, nameFrom);
  Torvane::Platform::EngineLog::Write(Torvane::Platform::LogType::Log, to.string());
  // rename replaces an existing target in one step, so the name always holds a whole file.
  if (::rename(from.c_str(), to.c_str()) != 0) Fail("rename", from);
}

void LocalFileSystem::Delete(const std::string& name) {
  const std::filesystem::path path = GetPath(name);
  // A file that is already gone counts as deleted, so repeating a delete does not fail.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path);
}

bool LocalFileSystem::Exists(const std::string& name) {
  std::error_code ec;
  return std::filesystem::is_regular_file(GetPath(name), ec);
}

const std::vector<std::string>& LocalFileSystem::List() {
  // The one list object is refilled, so a reference kept from an earlier call sees the new names.
  list_.clear();
  std::error_code ec;
  for (std::filesystem::directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec)) list_.push_back(it->path().filename().string());
  }
  // Directory iteration has no defined order; sorting makes the result repeatable.
  std::sort(list_.begin(), list_.end());
  return list_;
}

void LocalFileSystem::Sync(const std::string& name) { SyncPath(GetPath(name), O_RDONLY); }

void LocalFileSystem::SyncNames() { SyncPath(root_, O_RDONLY | O_DIRECTORY); }

}  // namespace Common::IO::FileSystem
