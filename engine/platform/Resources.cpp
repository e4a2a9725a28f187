/*
 * Finds resource files by relative name and reads them whole. LoadText, Find and LoadFrom all go
 * through FindIn, which checks the name before it looks at the disk and answers nullopt when
 * nothing fits. gMutex guards gRoot alone, and Root hands out a copy, so a lookup under way keeps
 * its folder when SetRoot is called.
 */
#include "platform/Resources.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>

namespace Torvane::Platform {

namespace {
std::mutex gMutex;
std::filesystem::path gRoot;

bool SafeRelative(const std::filesystem::path& p) {
  if (p.empty() || p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  for (const auto& part : p) {
    // Compares whole path parts, so "a..b" passes, while "a/../b" is refused although it would
    // stay inside.
    if (part == "..") return false;
  }
  return true;
}
}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
  std::lock_guard lock(gMutex);
  gRoot = std::move(root);
}

std::filesystem::path Resources::Root() {
  std::lock_guard lock(gMutex);
  // An empty root counts as unset, so SetRoot with an empty path brings back the environment
  // variable or the default folder.
  if (!gRoot.empty()) return gRoot;
  if (const char* env = std::getenv("TORVANE_RESOURCES"); env && *env) return env;
  return std::filesystem::current_path() / "resources";
}

bool Resources::IsResourceName(std::string_view name) { return SafeRelative(std::filesystem::path(name)); }

namespace {
// The file of `name` below `root` with the first of `extensions` that exists.
std::optional<std::filesystem::path> FindIn(const std::filesystem::path& root, std::string_view name,
                                            std::initializer_list<std::string_view> extensions) {
  const std::filesystem::path relative(name);
  if (!SafeRelative(relative)) return std::nullopt;
  const std::filesystem::path base = root / relative;
  for (const std::string_view ext : extensions) {
    std::filesystem::path candidate = base;
    // Appends instead of replacing: "log.cfg" with ".txt" becomes "log.cfg.txt".
    candidate += ext;
    std::error_code ec;
    // A folder of the same name is passed over and the next extension tried.
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> ReadAll(const std::optional<std::filesystem::path>& path) {
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view name) {
  // The order decides: with both "log.txt" and "log.json" present, "log" gives the first.
  return ReadAll(FindIn(Root(), name, {"", ".txt", ".json", ".cfg"}));
}

std::optional<std::string> Resources::LoadFrom(const std::filesystem::path& root, std::string_view name,
                                               std::initializer_list<std::string_view> extensions) {
  return ReadAll(FindIn(root, name, extensions));
}

std::optional<std::filesystem::path> Resources::Find(std::string_view name,
                                                    std::initializer_list<std::string_view> extensions) {
  return FindIn(Root(), name, extensions);
}

}  // namespace Torvane::Platform
