#pragma once
// Makes a batch of file writes to a store all-or-nothing across a crash, a killed process or a
// power loss. While a transaction is open, each file opened for writing goes to its temporary
// name (name + ".$$$") and is listed in the journal "$$$.txt"; End makes the temporary files
// and the journal durable, writes the line "*", and moves every temporary file onto its name.
// Check, at start-up, completes the moves of a journal that ends with "*" and ignores one that
// does not.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "persistence/files/FileSystem.h"
#include "persistence/files/TextWriter.h"

namespace Common::IO::FileSystem {

class FileSystemTransaction final : public FileSystem {
 public:
  static constexpr const char* LogFileName = "$$$.txt";
  static constexpr const char* TempSuffix = ".$$$";
  static constexpr const char* LogEntryEnd = "*";

  explicit FileSystemTransaction(FileSystem& provider) : provider_(provider) {}

  bool InProgress() const { return logWriter_ != nullptr; }

  // Opens the journal (create or truncate); fails with "Something went wrong" when a
  // transaction is open.
  void Begin();
  // Writing inside a transaction: the temporary file, its name journaled. Otherwise the
  // provider's stream of the name itself.
  std::shared_ptr<Stream> GetStream(const std::string& name, bool write) override;
  // Leaves the file out of the open transaction's commit (its write failed): the target keeps
  // its last good contents and the journal will not list it.
  void Discard(const std::string& name);
  // Syncs the temporary files, writes "*" and syncs the journal and the folder, then moves each
  // temporary file onto its name, syncs the folder and deletes the journal. Fails with
  // "Something went wrong" when no transaction is open.
  void End();
  const std::string& GetTempName(const std::string& name);
  // The start-up recovery; fails with "Something went wrong" while a transaction is open.
  void Check();

 private:
  FileSystem& provider_;
  std::vector<std::string> transactionNames_;
  std::map<std::string, std::string> nameToTempName_;
  std::unique_ptr<Torvane::Persistence::TextWriter> logWriter_;
  bool rewriteLog_ = false;
};

}  // namespace Common::IO::FileSystem
