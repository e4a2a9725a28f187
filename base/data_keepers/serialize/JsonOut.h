#pragma once
// The text writer of the JSON form: members in the order written, no whitespace or an indented
// layout (two blanks per level, "\n" line breaks, a blank after each colon), numbers and
// strings spelled exactly as the stored and transmitted forms expect.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include <utility>

namespace Common::IO::Serialize {

struct RecordType;

class JsonOut {
 public:
  JsonOut(bool indented, bool typeNames) : indented_(indented), typeNames_(typeNames) {}

  // Whether "$type" members are written.
  bool TypeNames() const { return typeNames_; }

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  void Key(std::string_view name);

  void Null();
  void Bool(bool v);
  void Int(std::int64_t v);
  void UInt(std::uint64_t v);
  // Shortest text that reads back to the same value, ".0" added to whole numbers, the
  // exponent form "1E+20" for large and small magnitudes; NaN and the infinities as the
  // strings "NaN", "Infinity", "-Infinity".
  void Float(float v);
  void Double(double v);
  void String(std::string_view v);

  std::string& Text() { return text_; }

  // The records being written, innermost last, with their run-time types: the same record met
  // again while it is open is a loop, which the writer refuses. The type is part of the key
  // because a record held by value as its parent's first member shares the parent's address.
  std::vector<std::pair<const void*, const RecordType*>> Open;

  static std::string FormatFloat(float v);
  static std::string FormatDouble(double v);

 private:
  void BeforeValue();
  void Quoted(std::string_view v);
  void NewLine(std::size_t level);

  struct Level {
    bool Empty = true;
  };
  bool indented_;
  bool typeNames_;
  bool afterKey_ = false;
  std::vector<Level> levels_;
  std::string text_;
};

}  // namespace Common::IO::Serialize
