#pragma once
// The currency holder as a plain int32. Reading needs an existing holder and sets the value
// into it (an equal value fires nothing).
#include <memory>

#include "data_keepers/SecretIntHolder.h"
#include "persistence/binary/BinaryConverter.h"

namespace Torvane::Persistence {

class SecretIntHolderConverter final : public BinaryConverter<std::shared_ptr<Common::DataKeepers::SecretIntHolder>> {
 public:
  using Handle = std::shared_ptr<Common::DataKeepers::SecretIntHolder>;
  void Write(BinaryDataWriter& writer, const Handle& value) override;
  Handle Read(BinaryDataReader& reader, Handle populate) override;
};

}  // namespace Torvane::Persistence
