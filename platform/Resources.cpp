/*
 * Finds text files below one root folder, which comes from SetRoot, the environment or the working
 * directory. LoadText refuses names that SafeRelative rejects, then tries the rest under Root()
 * with each extension in turn. The mutex guards gRoot alone, and Root returns a copy, so files are
 * read without the lock.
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
    // Compares whole path parts: "a..b" passes, while "a/../b" is refused although it would stay
    // inside.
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
  if (!gRoot.empty()) return gRoot;
  if (const char* env = std::getenv("TORVANE_RESOURCES"); env && *env) return env;
  return std::filesystem::current_path() / "resources";
}

bool Resources::IsResourceName(std::string_view name) { return SafeRelative(std::filesystem::path(name)); }

std::optional<std::string> Resources::LoadText(std::string_view name) {
  const std::filesystem::path relative(name);
  if (!SafeRelative(relative)) return std::nullopt;
  const std::filesystem::path base = Root() / relative;
  for (const char* ext : {"", ".txt", ".json", ".cfg"}) {
    std::filesystem::path candidate = base;
    // This appends to the last path part, so "log" becomes "log.txt"; the / operator would look
    // inside a folder "log".
    candidate += ext;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(candidate, ec)) continue;
    std::ifstream in(candidate, std::ios::binary);
    if (!in) continue;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return std::nullopt;
}

}  // namespace Torvane::Platform
