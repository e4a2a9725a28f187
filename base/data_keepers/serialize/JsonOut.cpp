/*
 * Builds JSON text by appending to one string as the calls arrive. A stack of open levels records
 * whether each level is still empty, and that decides commas and line breaks. Key writes the
 * separator of an object member and raises a flag; the value that follows clears the flag in
 * BeforeValue instead of writing a second separator. A member's value must therefore come right
 * after its Key, and a Begin call needs its matching End. Floating-point numbers take their digits
 * from std::to_chars and are laid out again by FormatShortest.
 */
#include "data_keepers/serialize/JsonOut.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace Common::IO::Serialize {
namespace {

// Formats the shortest round-trip digits of a value the way the general format of the usual
// runtime does: fixed notation while the decimal exponent stays within maxDigits (at least
// `precision`) and above -5, otherwise d.dddE+XX with at least two exponent digits.
template <class F>
std::string FormatShortest(F v, int precision) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
  bool negative = false;
  if (!s.empty() && s.front() == '-') {
    negative = true;
    s.remove_prefix(1);
  }
  std::size_t e = s.find('e');
  std::string digits;
  // The point is dropped so that only digits remain: 1234.5 arrives as "1.2345e+03" and leaves
  // digits "12345" with exponent 3.
  for (char c : s.substr(0, e)) {
    if (c != '.') digits += c;
  }
  int exponent = 0;
  // std::from_chars accepts a minus sign but no plus sign, so a plus is stepped over first.
  std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), exponent);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  // For 1234.5 the scale is 4: the point belongs after the fourth digit. Zero or less means the
  // value starts with "0.".
  int scale = exponent + 1;  // position of the decimal point after the first digit count
  int nd = static_cast<int>(digits.size());
  int maxDigits = nd > precision ? nd : precision;
  std::string out = negative ? "-" : "";
  // Negative zero keeps its sign here and ends as "-0.0".
  if (digits == "0") {
    out += "0";
  } else if (scale > maxDigits || scale < -3) {
    // With precision 15, 1e14 has scale 15 and stays fixed, while 1e15 has scale 16 and becomes
    // "1E+15". At the small end 0.0001 has scale -3 and stays fixed; 0.00001 has scale -4 and
    // becomes "1E-05".
    out += digits[0];
    if (nd > 1) {
      out += '.';
      out.append(digits, 1, std::string::npos);
    }
    int x = scale - 1;
    char eb[16];
    std::snprintf(eb, sizeof eb, "E%c%02d", x < 0 ? '-' : '+', x < 0 ? -x : x);
    out += eb;
  } else if (scale <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-scale), '0');
    out += digits;
  } else if (scale >= nd) {
    out += digits;
    out.append(static_cast<std::size_t>(scale - nd), '0');
  } else {
    out.append(digits, 0, static_cast<std::size_t>(scale));
    out += '.';
    out.append(digits, static_cast<std::size_t>(scale), std::string::npos);
  }
  // A whole number such as 5 becomes "5.0"; text with a point or an exponent is left alone.
  if (out.find_first_of(".E") == std::string::npos) out += ".0";
  return out;
}

}  // namespace

std::string JsonOut::FormatFloat(float v) { return FormatShortest(v, 7); }
std::string JsonOut::FormatDouble(double v) { return FormatShortest(v, 15); }

void JsonOut::NewLine(std::size_t level) {
  text_ += '\n';
  text_.append(level * 2, ' ');
}

// Runs before a value's own text. After a key there is nothing to add, and a root value has no
// level to separate within, so only array elements get a comma and a line break here.
void JsonOut::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (levels_.empty()) return;
  Level& l = levels_.back();
  if (!l.Empty) text_ += ',';
  l.Empty = false;
  if (indented_) NewLine(levels_.size());
}

void JsonOut::BeginObject() {
  BeforeValue();
  text_ += '{';
  levels_.push_back({});
}

void JsonOut::EndObject() {
  // Read before the pop, which discards the level. An empty object or array closes on the same
  // line, as "{}" or "[]", even in the indented layout.
  bool empty = levels_.back().Empty;
  levels_.pop_back();
  if (indented_ && !empty) NewLine(levels_.size());
  text_ += '}';
}

void JsonOut::BeginArray() {
  BeforeValue();
  text_ += '[';
  levels_.push_back({});
}

// Shares the pop and line break of EndObject, then overwrites the brace it has just appended.
void JsonOut::EndArray() { EndObject(), text_.back() = ']'; }

void JsonOut::Key(std::string_view name) {
  // Needs an open object: back() on an empty stack is undefined.
  Level& l = levels_.back();
  if (!l.Empty) text_ += ',';
  l.Empty = false;
  if (indented_) NewLine(levels_.size());
  Quoted(name);
  text_ += indented_ ? ": " : ":";
  afterKey_ = true;
}

void JsonOut::Null() {
  BeforeValue();
  text_ += "null";
}

void JsonOut::Bool(bool v) {
  BeforeValue();
  text_ += v ? "true" : "false";
}

void JsonOut::Int(std::int64_t v) {
  BeforeValue();
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  text_.append(buf, r.ptr);
}

void JsonOut::UInt(std::uint64_t v) {
  BeforeValue();
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  text_.append(buf, r.ptr);
}

void JsonOut::Float(float v) {
  if (std::isfinite(v)) {
    BeforeValue();
    text_ += FormatFloat(v);
  } else {
    // String calls BeforeValue itself, so calling it here as well would write the separator twice.
    String(FormatFloat(v));
  }
}

void JsonOut::Double(double v) {
  if (std::isfinite(v)) {
    BeforeValue();
    text_ += FormatDouble(v);
  } else {
    String(FormatDouble(v));
  }
}

void JsonOut::String(std::string_view v) {
  BeforeValue();
  Quoted(v);
}

void JsonOut::Quoted(std::string_view v) {
  static constexpr char kHex[] = "0123456789abcdef";
  text_ += '"';
  for (std::size_t i = 0; i < v.size(); ++i) {
    // Where char is signed, bytes from 0x80 up would be negative and pass the control character
    // test below without this cast.
    unsigned char c = static_cast<unsigned char>(v[i]);
    switch (c) {
      case '"': text_ += "\\\""; continue;
      case '\\': text_ += "\\\\"; continue;
      case '\b': text_ += "\\b"; continue;
      case '\f': text_ += "\\f"; continue;
      case '\n': text_ += "\\n"; continue;
      case '\r': text_ += "\\r"; continue;
      case '\t': text_ += "\\t"; continue;
      default: break;
    }
    if (c < 0x20) {
      text_ += "\\u00";
      text_ += kHex[c >> 4];
      text_ += kHex[c & 15];
    } else if (c == 0xC2 && i + 1 < v.size() && static_cast<unsigned char>(v[i + 1]) == 0x85) {
      text_ += "\\u0085";  // next line
      // The second byte of the UTF-8 pair is already covered by the escape. Other multi-byte
      // sequences are copied through byte by byte.
      ++i;
    } else if (c == 0xE2 && i + 2 < v.size() && static_cast<unsigned char>(v[i + 1]) == 0x80 &&
               (static_cast<unsigned char>(v[i + 2]) == 0xA8 || static_cast<unsigned char>(v[i + 2]) == 0xA9)) {
      text_ += static_cast<unsigned char>(v[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";  // line, paragraph separators
      i += 2;
    } else {
      text_ += static_cast<char>(c);
    }
  }
  text_ += '"';
}

}  // namespace Common::IO::Serialize
