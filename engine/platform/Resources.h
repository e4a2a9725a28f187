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
  // Whether `name` is a resource name: relative and never climbing out of the folder.
  static bool IsResourceName(std::string_view name);
  // The file of `name` with the first of `extensions` that exists ("" tries the name as
  // given); nullopt when none does or when the name is absolute or climbs out of the folder.
  static std::optional<std::filesystem::path> Find(std::string_view name,
                                                   std::initializer_list<std::string_view> extensions);
  // The bytes of the file Find would give, looked for below another folder `root` (the assets a
  // build writes).
  static std::optional<std::string> LoadFrom(const std::filesystem::path& root, std::string_view name,
                                             std::initializer_list<std::string_view> extensions);
};

}  // namespace Torvane::Platform
