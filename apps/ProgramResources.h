#pragma once
// Where a command-line program finds the game's resources folder, wherever it is started from.
#include <array>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace Torvane::Apps {

// $TORVANE_RESOURCES when set; else ./resources when it holds the settings; else the nearest
// "resources" folder with the settings above the executable (a build tree); else the installed
// folder <prefix>/share/torvane/resources beside the executable's bin/. The last candidate tried
// is answered when none holds the settings, so that the error names a path.
inline std::filesystem::path ProgramResources(const char* argv0) {
  namespace fs = std::filesystem;
  if (const char* env = std::getenv("TORVANE_RESOURCES"); env != nullptr && *env != '\0') return env;
  std::error_code ec;
  const auto holdsSettings = [&](const fs::path& folder) { return fs::is_directory(folder / "ConfigFiles", ec); };
  const fs::path here = fs::current_path(ec) / "resources";
  if (holdsSettings(here)) return here;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) exe = fs::absolute(argv0 != nullptr ? argv0 : "", ec);
  fs::path folder = exe.parent_path();
  for (int up = 0; up < 6 && !folder.empty(); ++up) {
    if (holdsSettings(folder / "resources")) return folder / "resources";
    if (folder == folder.parent_path()) break;
    folder = folder.parent_path();
  }
  const fs::path installed = exe.parent_path().parent_path() / "share" / "torvane" / "resources";
  return holdsSettings(installed) ? installed : here;
}

}  // namespace Torvane::Apps
