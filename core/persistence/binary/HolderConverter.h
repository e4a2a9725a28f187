#pragma once
// The converter of a holder H of T: the held value in T's encoding with nothing before it;
// reading sets the value into the given holder (or a new one), so its listeners see the change.
#include <memory>

#include "persistence/binary/BinaryConverter.h"
#include "persistence/binary/BinaryDataReader.h"
#include "persistence/binary/BinaryDataWriter.h"

namespace Torvane::Persistence {

template <class T, class H>
class HolderConverter final : public BinaryConverter<std::shared_ptr<H>> {
 public:
  void Write(BinaryDataWriter& writer, const std::shared_ptr<H>& value) override {
    writer.WriteHolder<T, H>(value.get());
  }
  std::shared_ptr<H> Read(BinaryDataReader& reader, std::shared_ptr<H> populate) override {
    return reader.ReadHolder<T, H>(std::move(populate));
  }
};

}  // namespace Torvane::Persistence
