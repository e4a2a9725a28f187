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

std::optional<std::string> Resources::LoadText(std::string_view name) {
  return LoadFrom(Root(), name, {".txt", ".json", ".cfg"});
}

std::optional<std::string> Resources::LoadFrom(const std::filesystem::path& root, std::string_view name,
                                               std::initializer_list<const char*> extensions) {
  const std::filesystem::path relative(name);
  if (!SafeRelative(relative)) return std::nullopt;
  const std::filesystem::path base = root / relative;
  auto load = [&](const char* ext) -> std::optional<std::string> {
    std::filesystem::path candidate = base;
    candidate += ext;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(candidate, ec)) return std::nullopt;
    std::ifstream in(candidate, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  if (auto bytes = load("")) return bytes;
  for (const char* ext : extensions) {
    if (auto bytes = load(ext)) return bytes;
  }
  return std::nullopt;
}

}  // namespace Torvane::Platform
