// Reads hostile bytes through the binary reader: the first byte of each step picks the kind to
// read next (primitives, strings, enumerations, holders, lists, dictionaries, observable
// collections, nested records), the rest of the input is the stream. Every failure must be one
// of the format's errors, and no length or count may allocate beyond the input.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/IntHolder.h"
#include "data_keepers/ObsDictionary.h"
#include "data_keepers/ObsList.h"
#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/StringHolder.h"
#include "persistence/binary/BinaryDataReader.h"
#include "persistence/binary/ClassConverter.h"
#include "persistence/files/MemoryStreamEx.h"

using namespace Torvane::Persistence;
using namespace Common::DataKeepers;

namespace {

enum class Kind : std::int32_t { A = 0 };

// A record that holds a list of itself, so the input decides the nesting depth.
struct Node {
  std::string Name;
  IntHolder Value;
  std::vector<std::shared_ptr<Node>> Children;
};
class NodeConverter final : public ClassConverter<std::shared_ptr<Node>> {
 public:
  void WriteObj(BinaryDataWriter& w, const std::shared_ptr<Node>& v) override {
    w.WriteString(v->Name);
    w.WriteHolder<int, IntHolder>(v->Value);
    w.WriteList<std::shared_ptr<Node>>(v->Children);
  }
  std::shared_ptr<Node> ReadObj(BinaryDataReader& r, std::shared_ptr<Node> v) override {
    v->Name = r.ReadString().value_or("");
    r.ReadHolder<int, IntHolder>(v->Value);
    if (ReadVersion > 0) r.ReadList<std::shared_ptr<Node>>(v->Children);
    return v;
  }
};

const SerializerSettings& Settings() {
  static const SerializerSettings settings = [] {
    SerializerSettings s;
    s.Converters = {std::make_shared<NodeConverter>()};
    return s;
  }();
  return settings;
}

void Step(BinaryDataReader& r, std::uint8_t op) {
  switch (op % 12) {
    case 0: r.ReadBool(); break;
    case 1: r.ReadLong(); break;
    case 2: r.ReadDouble(); break;
    case 3: r.ReadString(); break;
    case 4: r.ReadEnum<Kind>(); break;
    case 5: {
      StringHolder h;
      r.ReadHolder<std::optional<std::string>, StringHolder>(h);
      break;
    }
    case 6: {
      std::vector<int> l{1, 2, 3};
      r.ReadList<int>(l, op & 0x10, op & 0x20);
      break;
    }
    case 7: {
      ObsList<std::string> l;
      r.ReadList<std::string>(l);
      break;
    }
    case 8: {
      OrderedDictionary<std::string, std::int64_t> d;
      r.ReadDict<std::string, std::int64_t>(d, op & 0x10);
      break;
    }
    case 9: {
      ObsDictionary<int, std::string> d;
      r.ReadObsDict<int, std::string>(d);
      break;
    }
    case 10: r.ReadValue<std::shared_ptr<Node>>(); break;
    default: {
      std::vector<std::shared_ptr<Node>> nodes;
      r.ReadList<std::shared_ptr<Node>>(nodes);
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::size_t ops = data[0] % 8 + 1;
  if (size < 1 + ops) return 0;
  auto stream = std::make_shared<MemoryStreamEx>();
  stream->Write(data + 1 + ops, size - 1 - ops);
  stream->SetPosition(0);
  BinaryDataReader reader(stream);
  reader.Settings = &Settings();
  try {
    for (std::size_t i = 0; i < ops; ++i) Step(reader, data[1 + i]);
  } catch (const BinaryFormatError&) {
    // A malformed stream: the expected way out.
  }
  return 0;
}
