#pragma once
// Text resources by path below one resources folder (the game's resources/ tree). A name is
// relative ("BadWords/badwords", "log.cfg"); names that leave the folder are refused.
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Torvane::Platform {

class Resources {
 public:
  Resources() = delete;
  // The folder; until set: $TORVANE_RESOURCES, else ./resources.
  static void SetRoot(std::filesystem::path root);
  static std::filesystem::path Root();
  // The text of `name` (tried as given, then with ".txt", ".json", ".cfg"); nullopt when absent
  // or when the name is absolute or climbs out of the folder.
  static std::optional<std::string> LoadText(std::string_view name);
  // The bytes of `name` below `root`, tried as given and then with each extension in turn;
  // nullopt when absent or when the name is absolute or climbs out of `root`.
  static std::optional<std::string> LoadFrom(const std::filesystem::path& root, std::string_view name,
                                             std::initializer_list<const char*> extensions);
};

}  // namespace Torvane::Platform
