#pragma once
// Declares the converter of std::shared_ptr<RECORD> that writes layout VERSION and registers it
// at POSITION of the persistence service's list; its WriteObj and ReadObj are defined in a
// source of their own, and so is its maker (TORVANE_META_FILE_CONVERTER_MAKER there).
//
// The registration names the maker and does not make the converter here: a converter made in
// the header is generated in every source that includes it, with its base's Read, which makes
// the record, and so the construction and destruction of the record and of every keeper it
// owns (about 4 s of the checked build for a source that includes ProfileFile.h). The reference
// to the maker keeps the converter's object in every program whose sources include its header.
#include <cstdint>
#include <memory>

#include "persistence/adapters/GameConverterTable.h"
#include "persistence/binary/ClassConverter.h"

#define TORVANE_META_FILE_CONVERTER(NAME, RECORD, VERSION, POSITION)                                           \
  class NAME final : public ::Torvane::Persistence::ClassConverter<std::shared_ptr<RECORD>> {                   \
   public:                                                                                                      \
    using Ptr = std::shared_ptr<RECORD>;                                                                        \
    std::uint8_t WriteVersion() const override { return VERSION; }                                              \
    void WriteObj(::Torvane::Persistence::BinaryDataWriter& writer, const Ptr& value) override;                 \
    Ptr ReadObj(::Torvane::Persistence::BinaryDataReader& reader, Ptr populate) override;                       \
    static std::shared_ptr<::Torvane::Persistence::IBinaryConverter> Make();                                    \
  };                                                                                                            \
  [[maybe_unused]] inline const bool TORVANE_GAME_CONVERTER_CAT(kTorvaneGameConverter_, NAME) =                 \
      ::Torvane::Serialize::GameConverterTable::Register(POSITION, &NAME::Make)

// In the source that defines NAME's WriteObj and ReadObj.
#define TORVANE_META_FILE_CONVERTER_MAKER(NAME) \
  std::shared_ptr<::Torvane::Persistence::IBinaryConverter> NAME::Make() { return std::make_shared<NAME>(); }
