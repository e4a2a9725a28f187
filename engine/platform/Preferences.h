#pragma once
// Key-value preferences kept in one file of the persistent data folder. Values are integers,
// floats or texts; Save writes the file (atomically: a temporary file renamed over it).
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace Torvane::Platform {

class Preferences {
 public:
  // Reads `file` when it exists. A file that cannot be read as preferences is kept aside as
  // `file` + ".corrupt" (with a warning line) and the preferences start empty.
  explicit Preferences(std::filesystem::path file);

  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  void SetInt(const std::string& key, std::int32_t value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  // The stored value, or `fallback` when the key is absent or holds another kind of value.
  std::int32_t GetInt(const std::string& key, std::int32_t fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;

  // Writes the file when something changed since the last load or save; throws
  // std::runtime_error when it cannot be written.
  void Save();
  const std::filesystem::path& File() const { return file_; }

 private:
  using Value = std::variant<std::int32_t, float, std::string>;
  void Load();

  std::filesystem::path file_;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
};

}  // namespace Torvane::Platform
