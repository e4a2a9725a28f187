// Numbers and floating-point members are written and read in place; these tests hold that form
// to the general, checked path: the same values back at every width, and, for streams of version
// 1, the same errors for bad blobs.
#include <gtest/gtest.h>

#include <random>

#include "SerializationSamples.h"
#include "StreamHeader.h"
#include "data_keepers/serialize/BinarySerialization.h"

namespace Torvane::Utils::Serializable {
namespace {

using namespace Sample::Forms;
using Common::IO::Serialize::BinOut;
using Common::IO::Serialize::SerializationError;
namespace CodecDetail = Common::IO::Serialize::Detail;

// Values of every magnitude when `wide`, else of one byte's (the in-place path).
Scalars RandomScalars(std::mt19937_64& rng, bool wide) {
  Scalars s;
  const auto r = [&] { return wide ? rng() : rng() % 128 - 64; };
  s.B = r() % 2 == 1;
  s.I8 = static_cast<std::int8_t>(r());
  s.U8 = static_cast<std::uint8_t>(r());
  s.I16 = static_cast<std::int16_t>(r());
  s.U16 = static_cast<std::uint16_t>(r());
  s.I32 = static_cast<std::int32_t>(r());
  s.U32 = static_cast<std::uint32_t>(r());
  s.I64 = static_cast<std::int64_t>(r());
  s.U64 = r();
  s.F = static_cast<float>(static_cast<std::int32_t>(r())) / 7.0f;
  s.D = static_cast<double>(static_cast<std::int64_t>(r())) / 3.0;
  s.S = std::string(r() % 5, 'a');
  if (r() % 2 == 0) s.OI = static_cast<int>(r());
  s.E = static_cast<Kind>(r() % 3);
  s.Points.resize(r() % 3, Point{static_cast<int>(r() % 100), -1});
  return s;
}

TEST(FixedBlobs, EveryWidthReadsBack) {
  std::mt19937_64 rng(18);
  for (int i = 0; i < 400; ++i) {
    const Scalars s = RandomScalars(rng, i % 2 == 0);
    BinOut written;
    CodecDetail::WriteBinMembers(s, written);
    const auto back = BinarySerialization::Deserialization<Scalars>(
        BinarySerialization::Serialization(std::make_shared<Scalars>(s), false), false);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->I8, s.I8);
    EXPECT_EQ(back->U16, s.U16);
    EXPECT_EQ(back->I64, s.I64);
    EXPECT_EQ(back->E, s.E);
    BinOut again;
    CodecDetail::WriteBinMembers(*back, again);
    EXPECT_EQ(again.Bytes, written.Bytes) << i;
  }
}

// A version-1 Scalars stream that defines only the members B and I32, with their blobs as given.
std::string TwoMemberStream(std::string_view bBlob, std::string_view iBlob) {
  BinOut out;
  Testing::StreamHeader(out, 1);
  out.Byte(1);
  out.VarUInt(0);
  out.Text("Sample.Forms.Scalars, Sample");
  out.VarUInt(2);
  out.Text("B");
  out.Text("I32");
  out.Bytes += bBlob;
  out.Bytes += iBlob;
  return CompressString::ToBase64(out.Bytes);
}

TEST(FixedBlobs, BadBlobsFailByMember) {
  using namespace std::string_literals;
  const std::string b1 = "\x01\0\0\0\x01"s, i7 = "\x04\0\0\0\x07\0\0\0"s;
  struct Case {
    std::string B, I;
    const char* Message;  // empty: read
  };
  const Case cases[] = {
      {b1, i7, ""},
      {"\x01\0\0\0\x02"s, i7, ".B: a bool of value 2"},
      {"\x02\0\0\0\x01\0"s, i7, ".B: its length does not match its contents"},
      {"\0\0\0\0"s, i7, ".B: a bool of value 4"},  // the blob is empty: the bool is the next byte
      {b1, "\x05\0\0\0\x07\0\0\0\0"s, ".I32: its length does not match its contents"},
      {b1, "\x03\0\0\0\x07\0\0"s, ".I32: the stream ends early"},
      {b1, "\x04\0\0\x01\x07\0\0\0"s, ".I32: the stream ends early"},
      {b1, "\x04\0\0\0\x07\0\0"s, ".I32: the stream ends early"},
  };
  for (const auto& c : cases) {
    const std::string text = TwoMemberStream(c.B, c.I);
    SCOPED_TRACE(c.Message);
    Testing::ExpectScalarsReadOrFailure(text, c.Message);
  }
}

}  // namespace
}  // namespace Torvane::Utils::Serializable
