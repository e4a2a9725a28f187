#pragma once
// The header of a hand-made object-graph stream of a given format version.
#include <cstdint>

#include "data_keepers/serialize/Codec.h"

namespace Torvane::Utils::Serializable::Testing {

inline void StreamHeader(Common::IO::Serialize::BinOut& out, std::uint16_t version) {
  out.Bytes = "TVOG";
  out.Fixed(version);
}

}  // namespace Torvane::Utils::Serializable::Testing
