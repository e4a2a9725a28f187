#pragma once
// Declares the converter of std::shared_ptr<RECORD> that writes layout VERSION and registers it
// at POSITION of the persistence service's list; its WriteObj and ReadObj are defined in a
// source of their own.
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
  };                                                                                                            \
  TORVANE_GAME_CONVERTER(NAME, POSITION)
