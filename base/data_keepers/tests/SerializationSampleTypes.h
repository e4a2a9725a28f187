/*
 * Defines the building blocks that the larger sample records hold by value or by shared pointer.
 * Each record lists its members in a static Reflect template, and a subclass calls its base's
 * Reflect before naming its own members. The macro after each type registers it with its base, or
 * void when it has none, and with the name used for it in the tests' forms.
 */
#pragma once
// The small sample records that the others are built from: an enumeration, a value record and
// two class hierarchies.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data_keepers/Guid.h"
#include "data_keepers/Holder.h"
#include "data_keepers/IntHolder.h"
#include "data_keepers/ObsDictionary.h"
#include "data_keepers/ObsList.h"
#include "data_keepers/SecretIntHolder.h"
#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/StringHolder.h"
#include "data_keepers/serialize/DateTime.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "data_keepers/serialize/Record.h"
#include "data_keepers/serialize/TimeSpan.h"

namespace Sample::Forms {

using Common::IO::Serialize::Member;

enum class Kind { None = 0, Fast = 1, Slow = 2 };
TORVANE_ENUM(Kind, "Sample.Forms.Kind", "Sample", {Kind::None, "None"}, {Kind::Fast, "Fast"}, {Kind::Slow, "Slow"});

// A plain value with no virtual functions; the defaulted comparison holds when both X and Y are
// equal.
struct Point {
  int X = 0;
  int Y = 0;
  bool operator==(const Point&) const = default;
  template <class V>
  static void Reflect(V& v) {
    v.Field("X", &Point::X);
    v.Field("Y", &Point::Y);
  }
};
TORVANE_RECORD(Point, void, "Sample.Forms.Point", "Sample");

class Item {
 public:
  // Makes the class polymorphic, so a Weapon held by an Item pointer can be recognised at run time
  // and is destroyed properly through it.
  virtual ~Item() = default;
  Common::Guid Id;
  std::optional<std::string> Name;
  int Count = 0;
  virtual Kind GetKind() const { return Kind::None; }
  template <class V>
  static void Reflect(V& v) {
    v.Field("Id", &Item::Id);
    v.Field("Name", &Item::Name);
    v.Field("Count", &Item::Count);
  }
};
TORVANE_RECORD(Item, void, "Sample.Forms.Item", "Sample");

class Weapon : public Item {
 public:
  float Damage = 0;
  double Range = 0;
  Kind Speed = Kind::None;
  Kind GetKind() const override { return Kind::Fast; }
  template <class V>
  static void Reflect(V& v) {
    // Weapon's Reflect hides the one of Item, so without this call a visitor would miss Id, Name
    // and Count.
    Item::Reflect(v);
    v.Field("Damage", &Weapon::Damage);
    v.Field("Range", &Weapon::Range);
    v.Field("Speed", &Weapon::Speed);
    // Passes a getter and no data member, so there is no field to write a value back into. It
    // yields Fast for a Weapon whatever Speed holds.
    v.Property("Kind", &Weapon::GetKind);
  }
};
TORVANE_RECORD(Weapon, Item, "Sample.Forms.Weapon", "Sample");

// Abstract: only its subclasses can be made.
class Shape {
 public:
  virtual ~Shape() = default;
  virtual double Area() const = 0;
  std::string Label;
  template <class V>
  static void Reflect(V& v) {
    v.Field("Label", &Shape::Label);
  }
};
TORVANE_RECORD(Shape, void, "Sample.Forms.Shape", "Sample");

class Square : public Shape {
 public:
  double Side = 0;
  // Derived from Side, so 3 gives 9; Reflect does not list it, and a visitor sees only Label and
  // Side.
  double Area() const override { return Side * Side; }
  template <class V>
  static void Reflect(V& v) {
    Shape::Reflect(v);
    v.Field("Side", &Square::Side);
  }
};
TORVANE_RECORD(Square, Shape, "Sample.Forms.Square", "Sample");

}  // namespace Sample::Forms
