// Reads hostile bytes as a meta server's reply, the way the client does: first as the common
// reply base, then (the first byte picks which) as the error record or one of the reply records
// with the largest members. Nothing may crash or leak; a failure is a SerializationError.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "data_keepers/serialize/JsonSerialization.h"
#include "meta_wire/Endpoints.h"

namespace W = Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities;
using Torvane::Utils::Serializable::JsonSerialization;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    auto base = JsonSerialization::Deserialization<W::BaseResponse>(text);
    switch (data[0] % 8) {
      case 0: JsonSerialization::Deserialization<W::MetaApiErrorResponse>(text); break;
      case 1: JsonSerialization::Deserialization<W::LoginResponse>(text); break;
      case 2: JsonSerialization::Deserialization<W::RegisterUserResponse>(text); break;
      case 3: JsonSerialization::Deserialization<W::GetPlayerMetaDataResponse>(text); break;
      case 4: JsonSerialization::Deserialization<W::ResultAttackRaidLandResponse>(text); break;
      case 5: JsonSerialization::Deserialization<W::CompleteGameQuestResponse>(text); break;
      case 6: JsonSerialization::Deserialization<W::PurchaseIAPResponse>(text); break;
      default: JsonSerialization::Deserialization<W::GetRaidLandsDataResponse>(text); break;
    }
  } catch (const std::exception&) {
  }
  return 0;
}
