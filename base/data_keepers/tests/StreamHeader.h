#pragma once
// Hand-made object-graph streams: the header of a given format version, and the check of a
// stream of one Scalars record whose B and I32 members are written by the case.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "SerializationSamples.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "data_keepers/serialize/Codec.h"

namespace Torvane::Utils::Serializable::Testing {

inline void StreamHeader(Common::IO::Serialize::BinOut& out, std::uint16_t version) {
  out.Bytes = "TVOG";
  out.Fixed(version);
  out.RootAt = out.Bytes.size();
}

// The stream text reads back as B true and I32 7 when message is empty; else its read fails
// with a SerializationError whose text holds message.
inline void ExpectScalarsReadOrFailure(const std::string& text, const char* message) {
  using Sample::Forms::Scalars;
  if (*message == '\0') {
    const auto s = BinarySerialization::Deserialization<Scalars>(text, false);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->B);
    EXPECT_EQ(s->I32, 7);
    return;
  }
  try {
    BinarySerialization::Deserialization<Scalars>(text, false);
    ADD_FAILURE() << "no error for " << message;
  } catch (const Common::IO::Serialize::SerializationError& e) {
    EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << message << " -> " << e.what();
  }
}

}  // namespace Torvane::Utils::Serializable::Testing
