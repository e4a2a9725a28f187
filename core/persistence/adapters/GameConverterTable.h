#pragma once
// The converters of the game's records, which the layers that define those records register at
// fixed positions of the persistence service's list (the persistence layer cannot name them).
// Each registers once, in its own header, right after the converter class:
//   TORVANE_GAME_CONVERTER(ProfileAdapterConverter, 1);
#include <functional>
#include <memory>
#include <vector>

#include "persistence/binary/BinaryConverter.h"

namespace Torvane::Serialize {

class GameConverterTable {
 public:
  GameConverterTable() = delete;
  using Factory = std::function<std::shared_ptr<Persistence::IBinaryConverter>()>;
  static bool Register(int position, Factory factory);
  // One new instance of each registered converter, in position order; two converters at one
  // position fail with std::logic_error.
  static std::vector<std::shared_ptr<Persistence::IBinaryConverter>> Make();
};

}  // namespace Torvane::Serialize

#define TORVANE_GAME_CONVERTER_CAT2(a, b) a##b
#define TORVANE_GAME_CONVERTER_CAT(a, b) TORVANE_GAME_CONVERTER_CAT2(a, b)
#define TORVANE_GAME_CONVERTER(TYPE, POSITION)                                                         \
  [[maybe_unused]] inline const bool TORVANE_GAME_CONVERTER_CAT(kTorvaneGameConverter_, TYPE) =        \
      ::Torvane::Serialize::GameConverterTable::Register(POSITION, [] {                                \
        return std::shared_ptr<::Torvane::Persistence::IBinaryConverter>(std::make_shared<TYPE>());   \
      })
