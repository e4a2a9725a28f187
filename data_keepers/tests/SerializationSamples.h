/*
 * Declares records that cover the shapes a serializer meets: plain values, inheritance, an
 * abstract base, shared and self-referring pointers, keepers, and members with special flags. Each
 * record names its members in a static Reflect template, and the visitor passed in decides what is
 * done with them. A TORVANE_RECORD line after the class ties it to its base and its full name.
 * Derived records run the base's Reflect first, so inherited members lead the field order.
 */
#pragma once
// Small records shared by the JSON, object-graph and copy tests.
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
// The pairs repeat the enumerators by hand, so a new one in Kind has to be added here as well to
// get its name.
TORVANE_ENUM(Kind, "Sample.Forms.Kind", "Sample", {Kind::None, "None"}, {Kind::Fast, "Fast"}, {Kind::Slow, "Slow"});

struct Point {
  int X = 0;
  int Y = 0;
  // Memberwise comparison lets a test compare a whole Point with its copy in one step.
  bool operator==(const Point&) const = default;
  template <class V>
  static void Reflect(V& v) {
    v.Field("X", &Point::X);
    v.Field("Y", &Point::Y);
  }
};
// The second argument is void for a record without a base; Weapon below passes Item there.
TORVANE_RECORD(Point, void, "Sample.Forms.Point", "Sample");

class Item {
 public:
  // The virtual destructor makes Item polymorphic, so a Weapon held through a pointer to Item can
  // be recognised by typeid and is destroyed completely.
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
    // Gives the order Id, Name, Count, Damage, Range, Speed, Kind.
    Item::Reflect(v);
    v.Field("Damage", &Weapon::Damage);
    v.Field("Range", &Weapon::Range);
    v.Field("Speed", &Weapon::Speed);
    // This one is a getter, not a data member, so there is nothing to assign when reading. It
    // yields Fast whatever Speed holds.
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
  // Computed from Side, so Reflect leaves it out and it is right again as soon as Side is
  // restored.
  double Area() const override { return Side * Side; }
  template <class V>
  static void Reflect(V& v) {
    Shape::Reflect(v);
    v.Field("Side", &Square::Side);
  }
};
TORVANE_RECORD(Square, Shape, "Sample.Forms.Square", "Sample");

class Bag {
 public:
  // A new Bag already holds {7}, so a reader that appended to Fixed without clearing it would
  // leave an extra 7 at the front.
  Bag() { Fixed.push_back(7); }
  virtual ~Bag() = default;
  std::vector<std::shared_ptr<Item>> Items;
  std::shared_ptr<Item> Main;
  Common::DataKeepers::OrderedDictionary<Kind, int> Counts;
  Point Where;
  std::vector<int> Fixed;  // made by the constructor; read in place
  Common::DataKeepers::IntHolder Coins;
  Common::DataKeepers::StringHolder Title;
  // The default of -1 lets a test tell a member left alone from one that was set to zero.
  int Cache = -1;            // never serialized
  std::string Hidden;        // not in JSON, kept by the other forms
  bool Restored = false;     // set by the after-read step
  // Counts the calls, since a second run of the step would not show in Restored. Neither member is
  // listed in Reflect, so neither travels with the data.
  int RestoredCount = 0;
  void OnDeserialized() {
    Restored = true;
    ++RestoredCount;
  }
  template <class V>
  static void Reflect(V& v) {
    v.Field("Items", &Bag::Items);
    v.Field("Main", &Bag::Main);
    v.Field("Counts", &Bag::Counts);
    v.Field("Where", &Bag::Where);
    v.Field("Fixed", &Bag::Fixed, Member::ReadOnly);
    v.Field("Coins", &Bag::Coins);
    v.Field("Title", &Bag::Title);
    v.Field("Cache", &Bag::Cache, Member::NotSerialized);
    v.Field("Hidden", &Bag::Hidden, Member::JsonIgnore);
  }
};
TORVANE_RECORD(Bag, void, "Sample.Forms.Bag", "Sample");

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
  // Can be null as well as "", a difference that S cannot express.
  std::optional<std::string> OS;
  std::optional<int> OI;
  Kind E = Kind::None;
  Common::Guid G;
  Common::DateTime When;
  Common::TimeSpan Span;
  std::vector<Point> Points;
  Common::DataKeepers::OrderedDictionary<std::string, double> Table;
  // Shape is abstract, so a non-null Figure is always of a subclass such as Square, and the
  // declared type alone does not tell a reader what to create.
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

// A node of a chain, for nesting and loop tests.
class Node {
 public:
  virtual ~Node() = default;
  int Value = 0;
  // Owning pointer: a chain closed into a loop keeps itself alive, so a test that builds one must
  // reset a Next to free it.
  std::shared_ptr<Node> Next;
  template <class V>
  static void Reflect(V& v) {
    v.Field("Value", &Node::Value);
    v.Field("Next", &Node::Next);
  }
};
TORVANE_RECORD(Node, void, "Sample.Forms.Node", "Sample");

// Every keeper kind as a member.
class Keepers {
 public:
  // Owner is set by construction and is not among the members in Reflect, so it always means this
  // object and not the one the data came from. Only Numbers gets an owner here.
  Keepers() { Numbers.Owner = this; }
  virtual ~Keepers() = default;
  Common::DataKeepers::ObsList<int> Numbers;
  Common::DataKeepers::ObsList<std::shared_ptr<Item>> Things;
  Common::DataKeepers::ObsDictionary<Common::Guid, std::shared_ptr<Item>> ById;
  Common::DataKeepers::ObsDictionary<Kind, Point> Places;
  Common::DataKeepers::Holder<std::shared_ptr<Item>> Chosen;
  Common::DataKeepers::SecretIntHolder Gems;
  template <class V>
  static void Reflect(V& v) {
    // All six keepers are ReadOnly, as Fixed is in Bag: the constructor has already made them.
    v.Field("Numbers", &Keepers::Numbers, Member::ReadOnly);
    v.Field("Things", &Keepers::Things, Member::ReadOnly);
    v.Field("ById", &Keepers::ById, Member::ReadOnly);
    v.Field("Places", &Keepers::Places, Member::ReadOnly);
    v.Field("Chosen", &Keepers::Chosen, Member::ReadOnly);
    v.Field("Gems", &Keepers::Gems, Member::ReadOnly);
  }
};
TORVANE_RECORD(Keepers, void, "Sample.Forms.Keepers", "Sample");

}  // namespace Sample::Forms
