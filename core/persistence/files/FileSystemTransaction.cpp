#include "persistence/files/FileSystemTransaction.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "data_keepers/ValidateCondition.h"

namespace Common::IO::FileSystem {

using Common::Utils::ValidateCondition;

namespace {
constexpr std::string_view kWrong = "Something went wrong";
}

void FileSystemTransaction::Begin() {
  ValidateCondition::ThrowExceprtionIfTrue(InProgress(), kWrong);
  logWriter_ = provider_.TextWriter(LogFileName);
  rewriteLog_ = false;
}

std::shared_ptr<Stream> FileSystemTransaction::GetStream(const std::string& name, bool write) {
  if (!write || !InProgress()) return provider_.GetStream(name, write);
  const std::string& temp = GetTempName(name);
  transactionNames_.push_back(name);
  logWriter_->WriteLine(name);
  return provider_.GetStream(temp, true);
}

void FileSystemTransaction::Discard(const std::string& name) {
  auto it = std::find(transactionNames_.rbegin(), transactionNames_.rend(), name);
  if (it == transactionNames_.rend()) return;
  transactionNames_.erase(std::next(it).base());
  // The journal already lists the name; End writes it again without it.
  rewriteLog_ = true;
}

void FileSystemTransaction::End() {
  ValidateCondition::ThrowExceprtionIfFalse(InProgress(), kWrong);
  std::unique_ptr<Torvane::Persistence::TextWriter> log = std::move(logWriter_);
  std::vector<std::string> names = std::move(transactionNames_);
  transactionNames_.clear();
  if (rewriteLog_) {
    log->Dispose();
    log = provider_.TextWriter(LogFileName);
    for (const std::string& name : names) log->WriteLine(name);
    rewriteLog_ = false;
  }
  // Nothing may be moved before every temporary file and the completed journal, with their
  // names, are on the storage device: a power loss then leaves the old batch or the new one.
  for (const std::string& name : names) provider_.Sync(GetTempName(name));
  log->WriteLine(LogEntryEnd);
  log->Sync();
  log->Dispose();
  provider_.SyncNames();
  for (const std::string& name : names) provider_.Move(GetTempName(name), name);
  provider_.SyncNames();
  provider_.Delete(LogFileName);
  // The journal's removal reaches the device too; otherwise a power loss brings it back and the
  // next start moves again what a later batch may have replaced.
  provider_.SyncNames();
}

const std::string& FileSystemTransaction::GetTempName(const std::string& name) {
  auto it = nameToTempName_.find(name);
  if (it == nameToTempName_.end()) it = nameToTempName_.emplace(name, name + TempSuffix).first;
  return it->second;
}

void FileSystemTransaction::Check() {
  ValidateCondition::ThrowExceprtionIfTrue(InProgress(), kWrong);
  auto reader = provider_.TextReader(LogFileName);
  if (!reader) return;
  std::vector<std::string> names;
  bool complete = false;
  std::string line;
  while (reader->ReadLine(line)) {
    if (line == LogEntryEnd) {
      complete = true;
      break;
    }
    names.push_back(line);
  }
  reader->Dispose();
  if (!complete) return;
  for (const std::string& name : names) {
    // A line naming a folder ("." or one ending in "/") names no file of the store: moving a file
    // onto it fails with an I/O error, which would stop every later start.
    const std::filesystem::path path(name);
    if (name.empty() || name.back() == '/' || path.filename() == "." || path.filename() == "..") continue;
    const std::string& temp = GetTempName(name);
    try {
      if (provider_.Exists(temp)) provider_.Move(temp, name);
    } catch (const std::invalid_argument&) {
      // A line that is no file name of the store (the journal was altered): nothing to move.
    }
  }
  provider_.SyncNames();
  provider_.Delete(LogFileName);
  provider_.SyncNames();
}

}  // namespace Common::IO::FileSystem
