#pragma once
// One-line guards: a caller states a condition that must hold and the message to raise when it
// does not. The raised exception is a plain std::runtime_error whose what() is the message
// exactly, with nothing added. Messages are taken as string_view so that a passing check
// allocates nothing.
#include <string_view>

namespace Common::Utils {

class ValidateCondition {
 public:
  ValidateCondition() = delete;

  // Raises errorString when condition is false.
  static void ThrowExceprtionIfFalse(bool condition, std::string_view errorString) {
    if (!condition) Throw(errorString);
  }
  // Raises errorString when condition is true.
  static void ThrowExceprtionIfTrue(bool condition, std::string_view errorString) {
    if (condition) Throw(errorString);
  }
  // Raises errorString when data is null (a raw or smart pointer, or an empty callable).
  template <class P>
  static void ThrowExceptionIfNull(const P& data, std::string_view errorString) {
    if (data == nullptr) Throw(errorString);
  }
  // Always raises errorString.
  [[noreturn]] static void Throw(std::string_view errorString);
};

}  // namespace Common::Utils
