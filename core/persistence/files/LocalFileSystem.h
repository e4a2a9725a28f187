#pragma once
// The file store of a folder on disk. Names are plain relative names below Root: an empty,
// absolute or ".."-containing name is refused, so a name read from disk (the journal) cannot
// reach outside the folder.
#include <filesystem>
#include <string>
#include <vector>

#include "persistence/files/FileSystem.h"

namespace Common::IO::FileSystem {

class LocalFileSystem final : public FileSystem {
 public:
  // Root is the absolute form of `root` (the folder is not created here).
  explicit LocalFileSystem(const std::filesystem::path& root);

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path GetPath(const std::string& name) const;

  // Missing file for reading: null. For writing, the file's folder is made first.
  std::shared_ptr<Stream> GetStream(const std::string& name, bool write) override;
  // Fails with "File not exists: " and the full old path; replaces an existing target; writes
  // the old name and the new full path to the engine log.
  void Move(const std::string& nameFrom, const std::string& nameTo) override;
  void Delete(const std::string& name) override;
  bool Exists(const std::string& name) override;
  // The names of the files directly in Root.
  const std::vector<std::string>& List() override;
  void Sync(const std::string& name) override;
  void SyncNames() override;

 private:
  std::filesystem::path root_;
  std::vector<std::string> list_;
};

}  // namespace Common::IO::FileSystem
