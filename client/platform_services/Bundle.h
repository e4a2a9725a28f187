#pragma once
// The parameters of one analytics event: names to values in the order they were put. Putting
// a name twice is a programming error and throws std::invalid_argument.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Torvane::Core::Analytics {

class Bundle {
 public:
  // No value, a whole number, a floating number or a text.
  using Entry = std::variant<std::monostate, std::int64_t, double, std::string>;

  Bundle& PutString(const std::string& key, const std::string& value) { return Put(key, value); }
  Bundle& PutLong(const std::string& key, std::int64_t value) { return Put(key, value); }
  const std::vector<std::pair<std::string, Entry>>& Value() const { return value_; }

 private:
  Bundle& Put(const std::string& key, Entry entry);
  std::vector<std::pair<std::string, Entry>> value_;
};

}  // namespace Torvane::Core::Analytics
