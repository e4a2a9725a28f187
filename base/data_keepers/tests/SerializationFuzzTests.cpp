// A short fixed-seed fuzz of the readers: mutated JSON texts, object-graph streams and packed
// texts must either read or fail with the readers' own errors, never crash or hang.
#include <gtest/gtest.h>

#include <random>

#include "SerializationSamples.h"
#include "data_keepers/serialize/BinarySerialization.h"

namespace Torvane::Utils::Serializable {
namespace {

using namespace Sample::Forms;
using Common::IO::Serialize::SerializationError;

// One weapon sits at both ends of Items and in Main, so the sample holds a shared object, and a
// derived one behind Item pointers. Counts, Coins and Title add a dictionary and two holders to
// the mutated forms.
std::shared_ptr<Bag> FuzzBag() {
  auto bag = std::make_shared<Bag>();
  auto w = std::make_shared<Weapon>();
  w->Name = "x";
  w->Damage = 1.25f;
  bag->Items = {w, std::make_shared<Item>(), w};
  bag->Main = w;
  bag->Counts.Add(Kind::Fast, 2);
  bag->Coins.RawValue() = 5;
  bag->Title.RawValue() = "title";
  return bag;
}

// Makes one to four edits, each at a place drawn from the current length, so later edits work on
// the result of earlier ones. An empty text skips the draw, since a modulo by zero is undefined;
// of the five edits only the insertion changes it.
std::string Mutate(std::string s, std::mt19937& rng) {
  int edits = 1 + static_cast<int>(rng() % 4);
  for (int e = 0; e < edits; ++e) {
    std::size_t at = s.empty() ? 0 : rng() % s.size();
    switch (rng() % 5) {
      case 0:
        if (!s.empty()) s[at] = static_cast<char>(rng());
        break;
      case 1:
        if (!s.empty()) s[at] = static_cast<char>(s[at] ^ (1 << (rng() % 8)));
        break;
      case 2:
        s.insert(at, 1, static_cast<char>(rng()));
        break;
      case 3:
        // erase stops at the end of the text: with 10 bytes, at 8 and a count of 5, two bytes go.
        if (!s.empty()) s.erase(at, 1 + rng() % 8);
        break;
      default:
        // Cuts the text to its first `at` bytes, so a place of 0 empties it.
        s.resize(at);
        break;
    }
  }
  return s;
}

// A read that succeeds passes too. The handlers are tried in order, so the general one must stay
// last. ADD_FAILURE does not stop the test, and the remaining inputs still run.
template <class F>
void ExpectOwnErrorsOnly(const F& read, const std::string& input) {
  try {
    read(input);
  } catch (const SerializationError&) {
  } catch (const PackedTextError&) {
  } catch (const std::exception& e) {
    ADD_FAILURE() << "foreign error " << typeid(e).name() << ": " << e.what();
  }
}

TEST(SerializationFuzz, MutatedInputsFailCleanly) {
  // The four reads in the loop draw from this one generator, so adding, removing or reordering a
  // call changes the mutations of those after it.
  std::mt19937 rng(20240611);
  auto bag = FuzzBag();
  const std::string json = JsonSerialization::Serialization(bag, false, false, true);
  const std::string keepers = JsonSerialization::Serialization(std::make_shared<Keepers>(), false, false, true);
  // The base64 layer is taken off so that edits hit the bytes of the stream; readStream and
  // readPacked put it back, and the damage reaches the reader behind it.
  const std::string stream = CompressString::FromBase64(BinarySerialization::Serialization(bag, false));
  const std::string packed = CompressString::FromBase64(BinarySerialization::Serialization(bag, true));

  auto readJson = [](const std::string& s) { JsonSerialization::Deserialization<Bag>(s); };
  auto readKeepers = [](const std::string& s) { JsonSerialization::Deserialization<Keepers>(s); };
  auto readStream = [](const std::string& s) { BinarySerialization::Deserialization<Bag>(CompressString::ToBase64(s), false); };
  auto readPacked = [](const std::string& s) { BinarySerialization::Deserialization<Bag>(CompressString::ToBase64(s), true); };
  for (int i = 0; i < 750; ++i) {
    ExpectOwnErrorsOnly(readJson, Mutate(json, rng));
    ExpectOwnErrorsOnly(readKeepers, Mutate(keepers, rng));
    ExpectOwnErrorsOnly(readStream, Mutate(stream, rng));
    ExpectOwnErrorsOnly(readPacked, Mutate(packed, rng));
  }
}

}  // namespace
}  // namespace Torvane::Utils::Serializable
