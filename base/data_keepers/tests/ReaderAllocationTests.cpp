// Readers of outside input allocate by what the input holds, not by what it declares: a tiny
// input that declares a huge length or count fails having allocated little.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "AllocationCounter.h"
#include "SerializationSamples.h"
#include "StreamHeader.h"
#include "data_keepers/serialize/BinarySerialization.h"

namespace Torvane::Utils::Serializable {
namespace {

using namespace Sample::Forms;
using Common::IO::Serialize::BinOut;
using Common::IO::Serialize::SerializationError;

// Packed text whose length prefix says `declared` bytes while its gzip stream holds `text`.
[[maybe_unused]] std::string PackedDeclaring(std::int32_t declared, std::string_view text) {
  std::string bytes = CompressString::FromBase64(CompressString::Compress(text));
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((static_cast<std::uint32_t>(declared) >> (8 * i)) & 0xFF);
  return CompressString::ToBase64(bytes);
}

// An object-graph stream of the given format version of a record that defines one member,
// `member`, whose value starts with a variable-length number `declared` and then a few bytes.
[[maybe_unused]] std::string StreamDeclaring(std::string_view type, std::string_view member, std::uint64_t declared,
                                             std::uint16_t version) {
  BinOut out;
  Testing::StreamHeader(out, version);
  out.Byte(1);  // a record referenced once
  out.VarUInt(0);
  out.Text(type);
  out.VarUInt(1);
  out.Text(member);
  if (version >= 2) out.Byte(static_cast<std::uint8_t>(Common::IO::Serialize::WireKind::Sized));
  std::size_t blob = version >= 2 ? out.BeginMember() : out.BeginBlob();
  out.VarUInt(declared);
  out.Bytes += "abcdefgh";
  if (version >= 2) {
    out.EndMember(blob);
  } else {
    out.EndBlob(blob);
  }
  return CompressString::ToBase64(out.Bytes);
}

TEST(ReaderAllocation, TinyInputWithHugeDeclaredSizeAllocatesLittle) {
#if !defined(TORVANE_COUNT_ALLOCATIONS)
  GTEST_SKIP() << "allocation hooks need the sanitizer build";
#else
  const std::string packed = PackedDeclaring(CompressString::MaxLength, "x");
  ASSERT_LE(packed.size(), 40u);
  struct Case {
    const char* Name;
    std::function<void()> Read;
  };
  const Case cases[] = {
      {"packed text", [&] { CompressString::Decompress(packed); }},
      {"packed JSON", [&] { JsonSerialization::Deserialization<Bag>(packed); }},
      {"packed object graph", [&] { BinarySerialization::Deserialization<Bag>(packed, true); }},
      {"list count", [] {
         BinarySerialization::Deserialization<Bag>(StreamDeclaring("Sample.Forms.Bag, Sample", "Items", 1ull << 40, 1), false);
       }},
      {"dictionary count", [] {
         BinarySerialization::Deserialization<Bag>(StreamDeclaring("Sample.Forms.Bag, Sample", "Counts", 1ull << 40, 1), false);
       }},
      {"text length", [] {
         BinarySerialization::Deserialization<Scalars>(StreamDeclaring("Sample.Forms.Scalars, Sample", "S", 1ull << 40, 1), false);
       }},
      {"list count, version 2", [] {
         BinarySerialization::Deserialization<Bag>(StreamDeclaring("Sample.Forms.Bag, Sample", "Items", 1ull << 40, 2), false);
       }},
      {"text length, version 2", [] {
         BinarySerialization::Deserialization<Scalars>(StreamDeclaring("Sample.Forms.Scalars, Sample", "S", 1ull << 40, 2), false);
       }},
      {"skipped member, version 2", [] {
         BinOut out;
         Testing::StreamHeader(out, 2);
         out.Byte(1);
         out.VarUInt(0);
         out.Text("Sample.Forms.Bag, Sample");
         out.VarUInt(1);
         out.Text("Gone");
         out.Byte(static_cast<std::uint8_t>(Common::IO::Serialize::WireKind::Sized));
         out.VarUInt(1ull << 40);
         out.Bytes += "abcdefgh";
         BinarySerialization::Deserialization<Bag>(CompressString::ToBase64(out.Bytes), false);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    bool failed = false;
    auto count = TestSupport::CountAllocations([&] {
      try {
        c.Read();
      } catch (const SerializationError&) {
        failed = true;
      } catch (const PackedTextError&) {
        failed = true;
      }
    });
    EXPECT_TRUE(failed);
    EXPECT_LT(count.Bytes, 256u * 1024u);
  }
#endif
}

// Copies of an earlier record read its bytes again: a small stream of many copies of a large
// record fails once they pass the bound tied to the stream's length, having made few records.
TEST(ReaderAllocation, CopiesOfALargeRecordStayWithinTheStreamsBound) {
  BinOut out;
  Testing::StreamHeader(out, 3);
  constexpr int kCopies = 30000;
  out.VarUInt(kCopies + 2);
  out.Byte(1);  // the first item defines the type
  out.VarUInt(0);
  out.Text("Sample.Forms.Item, Sample");
  out.VarUInt(1);
  out.Text("Name");
  out.Byte(static_cast<std::uint8_t>(Common::IO::Serialize::WireKind::Sized));
  out.VarUInt(1);
  out.Byte(0);  // no name
  out.Byte(5);  // a copyable item with a long name
  out.VarUInt(1);
  const std::size_t at = out.BeginMember();
  out.Byte(1);
  out.Text(std::string(1000, 'n'));
  out.EndMember(at);
  for (int i = 0; i < kCopies; ++i) out.Bytes += std::string("\x04\x00", 2);
  const std::string text = CompressString::ToBase64(out.Bytes);
  // Of the order of the stream's length: without the bound, 30,000 items of a thousand bytes.
  TestSupport::ExpectFailureAllocatingUnder(
      [&] { BinarySerialization::Deserialization<std::vector<std::shared_ptr<Item>>>(text, false); },
      "copies of earlier records exceed", 48 * out.Bytes.size());
}

TEST(ReaderAllocation, LongTextStillUnpacksWhole) {
  // The output grows in steps: a text far longer than the first step comes back whole, and one
  // byte more or less than declared still fails.
  std::string text(3 * 1024 * 1024 + 17, 'a');
  for (std::size_t i = 0; i < text.size(); i += 101) text[i] = static_cast<char>('b' + i % 23);
  EXPECT_EQ(CompressString::Decompress(CompressString::Compress(text)), text);
  auto n = static_cast<std::int32_t>(text.size());
  EXPECT_THROW(CompressString::Decompress(PackedDeclaring(n - 1, text)), PackedTextError);
  EXPECT_THROW(CompressString::Decompress(PackedDeclaring(n + 1, text)), PackedTextError);
}

}  // namespace
}  // namespace Torvane::Utils::Serializable
