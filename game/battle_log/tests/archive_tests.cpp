// The log archive: a folder goes through the zip and comes back whole, and hostile archives are
// refused without a file written outside (or inside) the target folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "battle_log/LogArchive.h"

namespace {

namespace fs = std::filesystem;
using namespace Torvane::GameLogServerApi;

struct Entry {
  std::string Name;
  std::string Content;
  // Stores the entry as a symbolic link whose target is Content.
  bool Link = false;
};

// An archive made by libzip itself with the given names, which it does not judge.
std::string MakeArchive(const std::vector<Entry>& entries) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  // zip_close releases the archive's reference to the buffer; this extra one keeps the written
  // bytes readable until zip_source_free below.
  zip_source_keep(buffer);
  zip_t* za = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
  std::vector<std::string> keep;
  // libzip does not copy the contents and reads them only in zip_close. Without the reserve, a
  // growing vector would move its strings, and the pointers to short ones, held inside the string
  // object, would dangle.
  keep.reserve(entries.size());
  for (const auto& e : entries) {
    keep.push_back(e.Content);
    zip_source_t* s = zip_source_buffer(za, keep.back().data(), keep.back().size(), 0);
    const zip_int64_t at = zip_file_add(za, e.Name.c_str(), s, ZIP_FL_ENC_UTF_8);
    // For Unix entries the upper 16 bits of the external attributes hold the file mode, hence the
    // shift.
    if (e.Link) zip_file_set_external_attributes(za, static_cast<zip_uint64_t>(at), 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
  }
  zip_close(za);
  zip_source_open(buffer);
  // The position at the end is the archive's size; the source is then rewound to be read in one
  // go.
  zip_source_seek(buffer, 0, SEEK_END);
  std::string bytes(static_cast<std::size_t>(zip_source_tell(buffer)), '\0');
  zip_source_seek(buffer, 0, SEEK_SET);
  zip_source_read(buffer, bytes.data(), bytes.size());
  zip_source_close(buffer);
  zip_source_free(buffer);
  return bytes;
}

// A folder of this process's own, emptied on entry and removed on exit. The path depends only on
// the process id, so two live instances would share it, and the second would wipe the first one's
// files.
struct Scratch {
  fs::path Dir = fs::temp_directory_path() / ("torvane-archive-" + std::to_string(::getpid()));
  Scratch() {
    fs::remove_all(Dir);
    fs::create_directories(Dir);
  }
  ~Scratch() { fs::remove_all(Dir); }
  // Every file under the scratch folder, as paths below it.
  std::vector<std::string> Files() const {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(Dir))
      if (!e.is_directory()) out.push_back(fs::relative(e.path(), Dir).generic_string());
    return out;
  }
};

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(LogArchive, AFolderComesBackWholeThroughTheZip) {
  Scratch scratch;
  const fs::path room = scratch.Dir / "room";
  fs::create_directories(room / "GenerateRoom" / "AddPlayersToState");
  fs::create_directories(room / "Step0PhasePlanning");
  // The temporary stream closes at the end of the statement, so the file is complete before
  // ZipFolder reads it.
  std::ofstream(room / "GenerateRoom" / "RoomLog.txt") << "one\ntwo\n";
  std::ofstream(room / "Step0PhasePlanning" / "PhaseEvents.json") << std::string(100000, 'x');
  const std::string zip = ZipFolder(room);

  // Neither "back" nor "room" exists yet, so this also covers the making of parent folders.
  const fs::path back = scratch.Dir / "back" / "room";
  ExtractZip(zip, back);
  EXPECT_EQ(Read(back / "GenerateRoom" / "RoomLog.txt"), "one\ntwo\n");
  EXPECT_EQ(Read(back / "Step0PhasePlanning" / "PhaseEvents.json"), std::string(100000, 'x'));
  // A second download of the same room replaces the folder.
  std::ofstream(back / "stale.txt") << "old";
  ExtractZip(zip, back);
  EXPECT_FALSE(fs::exists(back / "stale.txt"));
}

TEST(LogArchive, HostileArchivesAreRefusedAndLeaveNothing) {
  // Noise hardly compresses, so the entry's data stays about 800 bytes long and the damaged byte
  // below surely falls inside it. A fixed start value makes the archive the same on each run.
  std::string noise(800, '\0');
  std::uint32_t x = 12345;
  for (auto& c : noise) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
  const std::string valid = MakeArchive({{"GenerateRoom/RoomLog.txt", noise}, {"b.txt", "b"}});
  struct Case {
    const char* Why;
    std::string Archive;
  };
  const std::vector<Case> cases = {
      {"a name climbing out", MakeArchive({{"ok.txt", "fine"}, {"../escaped.txt", "x"}})},
      {"a name climbing out midway", MakeArchive({{"a/../../escaped.txt", "x"}})},
      {"an absolute name", MakeArchive({{"/tmp/escaped.txt", "x"}})},
      {"a drive name", MakeArchive({{"C:/escaped.txt", "x"}})},
      {"a backslash name", MakeArchive({{"..\\escaped.txt", "x"}})},
      {"a link", MakeArchive({{"link", "/etc/passwd", true}})},
      {"an entry above the bound", MakeArchive({{"big.txt", std::string(2048, 'z')}})},
      {"a truncated archive", valid.substr(0, valid.size() / 2)},
      {"a damaged entry", [&] {
         std::string broken = valid;
         // The local header takes 30 bytes and the name 24, so the data begins near byte 54, well
         // before 100.
         broken[100] = static_cast<char>(broken[100] ^ 0x5a);  // inside the first entry's data
         return broken;
       }()},
      {"no archive at all", "not a zip"},
  };
  ArchiveLimits limits;
  limits.MaxEntryBytes = 1024;  // the big entry is 2 KiB, the valid archive's entries below
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Why);
    Scratch scratch;
    const fs::path into = scratch.Dir / "logs" / "room";
    EXPECT_THROW(ExtractZip(c.Archive, into, limits), ArchiveError);
    // The whole scratch folder is listed, not just the target, so a file that climbed out into
    // "logs" or beside it is caught too. Folders are not counted.
    EXPECT_EQ(scratch.Files(), std::vector<std::string>{});
  }
}

TEST(LogArchive, EntryNamesThatStayInside) {
  // A trailing slash marks a folder entry, and dots within a longer part, as in "a..b", do not
  // climb.
  for (const char* name : {"a.txt", "GenerateRoom/AddPlayersToState/p.json", "Step3PhaseGap/", "a..b/c"}) EXPECT_TRUE(IsSafeEntryName(name)) << name;
  // Names are refused by their form, not by where they lead: "a/../b" would stay inside and is
  // still refused.
  for (const char* name : {"", "/a", "..", "a/../b", "./a", "a//b", "a\\b", "c:x"}) EXPECT_FALSE(IsSafeEntryName(name)) << name;
}

}  // namespace
