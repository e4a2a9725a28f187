/*
 * Packs a folder into zip bytes held in memory and unpacks such bytes into a folder, both through
 * libzip. ExtractZip checks each entry's name, kind and size and writes it into a temporary
 * folder, which takes the target's place after the last entry. Problems found in an archive are
 * thrown as ArchiveError, while folder operations may throw the filesystem library's own error.
 */
#include "battle_log/LogArchive.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <vector>

namespace Torvane::GameLogServerApi {

namespace fs = std::filesystem;

namespace {

// Copies the text before zip_error_fini releases it. The error is finished afterwards, so callers
// throw right away and do not use it again.
std::string ZipMessage(zip_error_t* error) {
  std::string text = zip_error_strerror(error);
  zip_error_fini(error);
  return text;
}

// Discarding closes without writing, which suits the read-only archive of ExtractZip; it also
// frees the source the archive took over.
struct ArchiveCloser {
  void operator()(zip_t* za) const { zip_discard(za); }
};
struct FileCloser {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};

}  // namespace

std::string ZipFolder(const fs::path& folder) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (buffer == nullptr) throw ArchiveError("zip: " + ZipMessage(&error));
  // The open archive owns one reference to the buffer and drops it on close. This second one keeps
  // the packed bytes readable after zip_close.
  zip_source_keep(buffer);
  zip_t* za = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
  if (za == nullptr) {
    zip_source_free(buffer);
    throw ArchiveError("zip: " + ZipMessage(&error));
  }
  // Used only while the archive is open: the discard drops the archive's reference to the buffer,
  // the free drops ours.
  auto fail = [&](const std::string& what) {
    zip_discard(za);
    zip_source_free(buffer);
    throw ArchiveError("zip: " + what);
  };
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(entry.path());
  // A directory walk has no fixed order; sorting gives the same entry order for the same set of
  // files.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    // Names are relative to the folder and use '/', as zip requires: GenerateRoom/RoomLog.txt,
    // without the folder's own name.
    const std::string name = fs::relative(file, folder).generic_string();
    zip_source_t* source = zip_source_file_create(file.c_str(), 0, -1, &error);
    if (source == nullptr) fail(name + ": " + ZipMessage(&error));
    if (zip_file_add(za, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
      // The archive owns the source only when the add succeeded, so a refused one is freed here.
      zip_source_free(source);
      fail(name + ": " + zip_strerror(za));
    }
  }
  // The files are read and compressed here, not when they were added, so they must still exist and
  // a read error shows up now. A failed close leaves the archive open, which is why fail can still
  // discard it.
  if (zip_close(za) < 0) {
    const std::string what = zip_strerror(za);
    fail(what);
  }
  std::string bytes;
  if (zip_source_open(buffer) < 0) {
    zip_source_free(buffer);
    throw ArchiveError("zip: the archive cannot be read back");
  }
  zip_source_seek(buffer, 0, SEEK_END);
  const zip_int64_t size = zip_source_tell(buffer);
  zip_source_seek(buffer, 0, SEEK_SET);
  // A failed tell gives -1: the string stays empty, read is 0, and 0 != -1 ends in the throw
  // below.
  bytes.resize(static_cast<std::size_t>(std::max<zip_int64_t>(size, 0)));
  const zip_int64_t read = bytes.empty() ? 0 : zip_source_read(buffer, bytes.data(), static_cast<zip_uint64_t>(bytes.size()));
  zip_source_close(buffer);
  zip_source_free(buffer);
  if (read != size) throw ArchiveError("zip: the archive cannot be read back");
  return bytes;
}

// Compares whole parts between slashes, so "a/../b" is refused while "a..b" passes. Names of up to
// 1024 bytes are accepted.
bool IsSafeEntryName(const std::string& name) {
  if (name.empty() || name.size() > 1024) return false;
  if (name.front() == '/') return false;
  // Backslashes and drive letters would be separators or roots on another system.
  if (name.find('\\') != std::string::npos || name.find(':') != std::string::npos) return false;
  if (name.find('\0') != std::string::npos) return false;
  std::size_t from = 0;
  // The loop also runs with from equal to the size, to see the empty part after a final slash. In
  // "a/b/" that part starts and ends at 4, the size, and is allowed; in "a//b" the empty part ends
  // at 2 of 4 and is refused.
  while (from <= name.size()) {
    const std::size_t to = std::min(name.find('/', from), name.size());
    const std::string part = name.substr(from, to - from);
    if (part == ".." || part == ".") return false;
    // An empty part is allowed only as the end of a folder's name ("a/b/").
    if (part.empty() && to != name.size()) return false;
    from = to + 1;
  }
  return true;
}

void ExtractZip(const std::string& archive, const fs::path& into, const ArchiveLimits& limits) {
  zip_error_t error;
  zip_error_init(&error);
  // The bytes are not copied, so the archive string must stay unchanged until za is closed.
  zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
  if (source == nullptr) throw ArchiveError("zip: " + ZipMessage(&error));
  std::unique_ptr<zip_t, ArchiveCloser> za(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
  if (!za) {
    // The source passes to the archive only on a successful open; until then it is freed by hand.
    zip_source_free(source);
    throw ArchiveError("not a readable zip archive: " + ZipMessage(&error));
  }
  const zip_int64_t count = zip_get_num_entries(za.get(), 0);
  if (count < 0 || static_cast<std::uint64_t>(count) > limits.MaxEntries) throw ArchiveError("too many entries in the archive");

  // Everything is checked and written into a folder beside the target, which takes the
  // target's place only when the whole archive was read.
  const fs::path part = into.string() + ".part-" + std::to_string(::getpid());
  std::error_code ec;
  fs::remove_all(part, ec);
  fs::create_directories(part);
  // Removes the partial folder on every throw below; Keep is set once the rename has succeeded.
  struct Cleanup {
    fs::path Path;
    bool Keep = false;
    ~Cleanup() {
      std::error_code e;
      if (!Keep) fs::remove_all(Path, e);
    }
  } cleanup{part};

  std::uint64_t total = 0;
  std::vector<char> chunk(64 * 1024);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(za.get(), static_cast<zip_uint64_t>(i), 0, &st) < 0 || (st.valid & ZIP_STAT_NAME) == 0)
      throw ArchiveError("an unreadable entry in the archive");
    const std::string name = st.name;
    if (!IsSafeEntryName(name)) throw ArchiveError("an entry name leaves the folder: " + name);
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(za.get(), static_cast<zip_uint64_t>(i), 0, &system, &attributes) == 0 &&
        system == ZIP_OPSYS_UNIX) {
      // For Unix entries the upper 16 bits hold the file mode: 0xA1FF0000 gives 0120777, a
      // symbolic link. Without this check the link would come out as a plain file holding its
      // target's path.
      const auto mode = static_cast<mode_t>(attributes >> 16);
      if (S_ISLNK(mode)) throw ArchiveError("a link in the archive: " + name);
    }
    if (name.back() == '/') {
      fs::create_directories(part / name);
      continue;
    }
    // Refuses an oversized entry by its declared size, before any of it is inflated.
    if ((st.valid & ZIP_STAT_SIZE) != 0 && st.size > limits.MaxEntryBytes) throw ArchiveError("an entry above the size bound: " + name);
    std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(za.get(), static_cast<zip_uint64_t>(i), 0));
    if (!file) throw ArchiveError("an unreadable entry: " + name + ": " + zip_strerror(za.get()));
    const fs::path target = part / name;
    fs::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    std::uint64_t written = 0;
    for (;;) {
      const zip_int64_t n = zip_fread(file.get(), chunk.data(), chunk.size());
      if (n < 0) throw ArchiveError("a damaged entry: " + name + ": " + zip_file_strerror(file.get()));
      if (n == 0) break;
      written += static_cast<std::uint64_t>(n);
      // written starts again for each entry, total runs over the whole archive. Both are checked
      // before the chunk goes to disk: with a bound of 100000 bytes, a first chunk of 65536 is
      // written and a second full one, making 131072, throws.
      total += static_cast<std::uint64_t>(n);
      // The declared size may lie: the bound holds for what is inflated.
      if (written > limits.MaxEntryBytes) throw ArchiveError("an entry above the size bound: " + name);
      if (total > limits.MaxTotalBytes) throw ArchiveError("the archive is above its size bound");
      out.write(chunk.data(), n);
    }
    out.close();
    if (!out) throw ArchiveError("could not write " + target.string());
  }
  // A rename cannot replace a folder that still has content, so the old target goes first. If that
  // removal failed, the rename throws.
  fs::remove_all(into, ec);
  // A bare name such as "log" has an empty parent, which stands for the current folder.
  fs::create_directories(into.parent_path().empty() ? fs::path(".") : into.parent_path());
  fs::rename(part, into);
  cleanup.Keep = true;
}

}  // namespace Torvane::GameLogServerApi
