#pragma once
// The zip form a room's battle log travels in (libzip), and its careful reading: an archive
// comes from another machine, so every entry name is checked before anything is written (no
// absolute name, no "..", no backslash or drive, no link), every entry's size is bounded both as
// declared and as read, and a damaged archive leaves nothing behind.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Torvane::GameLogServerApi {

class ArchiveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ArchiveLimits {
  std::uint64_t MaxEntryBytes = 256ull * 1024 * 1024;
  std::uint64_t MaxTotalBytes = 4ull * 1024 * 1024 * 1024;
  std::uint64_t MaxEntries = 200000;
};

// The zip of every file under `folder`, named by their paths below it with '/'.
std::string ZipFolder(const std::filesystem::path& folder);

// Whether an entry name stays inside the folder it is extracted into.
bool IsSafeEntryName(const std::string& name);

// Extracts the archive's bytes into `into`, which must not exist yet (it is made; a folder of
// the same name is replaced only once the whole archive has been read). Throws ArchiveError.
void ExtractZip(const std::string& archive, const std::filesystem::path& into, const ArchiveLimits& limits = {});

}  // namespace Torvane::GameLogServerApi
