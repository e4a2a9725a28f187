#pragma once
// Small records shared by the JSON, object-graph and copy tests. Each of the three sample headers
// holds a share of them, so that the build makes their engines in three sources.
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


#include "SerializationSampleScalars.h"
#include "SerializationSampleTypes.h"

namespace Sample::Forms {


class Bag {
 public:
  Bag() { Fixed.push_back(7); }
  virtual ~Bag() = default;
  std::vector<std::shared_ptr<Item>> Items;
  std::shared_ptr<Item> Main;
  Common::DataKeepers::OrderedDictionary<Kind, int> Counts;
  Point Where;
  std::vector<int> Fixed;  // made by the constructor; read in place
  Common::DataKeepers::IntHolder Coins;
  Common::DataKeepers::StringHolder Title;
  int Cache = -1;            // never serialized
  std::string Hidden;        // not in JSON, kept by the other forms
  bool Restored = false;     // set by the after-read step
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


// A node of a chain, for nesting and loop tests.
class Node {
 public:
  virtual ~Node() = default;
  int Value = 0;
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
    v.Field("Numbers", &Keepers::Numbers, Member::ReadOnly);
    v.Field("Things", &Keepers::Things, Member::ReadOnly);
    v.Field("ById", &Keepers::ById, Member::ReadOnly);
    v.Field("Places", &Keepers::Places, Member::ReadOnly);
    v.Field("Chosen", &Keepers::Chosen, Member::ReadOnly);
    v.Field("Gems", &Keepers::Gems, Member::ReadOnly);
  }
};
TORVANE_RECORD(Keepers, void, "Sample.Forms.Keepers", "Sample");

// Lists of ids, as a player's record of its losses keeps them.
class Roster {
 public:
  virtual ~Roster() = default;
  std::vector<Common::Guid> Ids;
  Common::DataKeepers::ObsList<Common::Guid> Lost;
  int Turn = 0;
  template <class V>
  static void Reflect(V& v) {
    v.Field("Ids", &Roster::Ids);
    v.Field("Lost", &Roster::Lost, Member::ReadOnly);
    v.Field("Turn", &Roster::Turn);
  }
};
TORVANE_RECORD(Roster, void, "Sample.Forms.Roster", "Sample");

}  // namespace Sample::Forms
