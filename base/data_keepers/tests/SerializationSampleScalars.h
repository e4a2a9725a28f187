/*
 * Gives the serialization tests one record that covers the integer widths, both floating types,
 * text, optionals, an enumeration, an id, two time types and a few composite members. Reflect
 * hands a visitor each member's name with a pointer to it, and TORVANE_RECORD registers the type
 * under its name. A member added to the class must be added to Reflect as well, or visitors will
 * not see it.
 */
#pragma once
// A record with a member of every scalar kind, for the JSON, object-graph and copy tests.
#include <optional>
#include <string>
#include <vector>

#include "SerializationSampleTypes.h"

namespace Sample::Forms {

// Every scalar kind once.
class Scalars {
 public:
  virtual ~Scalars() = default;
  bool B = false;
  std::int8_t I8 = 0;
  std::uint8_t U8 = 0;
  std::int16_t I16 = 0;
  std::uint16_t U16 = 0;
  std::int32_t I32 = 0;
  std::uint32_t U32 = 0;
  std::int64_t I64 = 0;
  std::uint64_t U64 = 0;
  float F = 0;
  double D = 0;
  std::string S;
  // Starts with no value, which is a different state from an empty string.
  std::optional<std::string> OS;
  std::optional<int> OI;
  Kind E = Kind::None;
  Common::Guid G;
  Common::DateTime When;
  Common::TimeSpan Span;
  std::vector<Point> Points;
  Common::DataKeepers::OrderedDictionary<std::string, double> Table;
  // Shape is abstract, so a non-null Figure points to a subclass such as Square.
  std::shared_ptr<Shape> Figure;
  template <class V>
  static void Reflect(V& v) {
    v.Field("B", &Scalars::B);
    v.Field("I8", &Scalars::I8);
    v.Field("U8", &Scalars::U8);
    v.Field("I16", &Scalars::I16);
    v.Field("U16", &Scalars::U16);
    v.Field("I32", &Scalars::I32);
    v.Field("U32", &Scalars::U32);
    v.Field("I64", &Scalars::I64);
    v.Field("U64", &Scalars::U64);
    v.Field("F", &Scalars::F);
    v.Field("D", &Scalars::D);
    v.Field("S", &Scalars::S);
    v.Field("OS", &Scalars::OS);
    v.Field("OI", &Scalars::OI);
    v.Field("E", &Scalars::E);
    v.Field("G", &Scalars::G);
    v.Field("When", &Scalars::When);
    v.Field("Span", &Scalars::Span);
    v.Field("Points", &Scalars::Points);
    v.Field("Table", &Scalars::Table);
    v.Field("Figure", &Scalars::Figure);
  }
};
TORVANE_RECORD(Scalars, void, "Sample.Forms.Scalars", "Sample");

}  // namespace Sample::Forms
