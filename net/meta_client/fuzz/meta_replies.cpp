// Reads hostile bytes as a meta server's reply, the way the client does: parsed once, read first
// as the common reply base, then (the first byte picks which) as the error record or one of the reply records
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
    const auto doc = JsonSerialization::Parse(text);
    const auto root = doc.Root();
    auto base = JsonSerialization::Deserialization<W::BaseResponse>(root);
    switch (data[0] % 8) {
      case 0: JsonSerialization::Deserialization<W::MetaApiErrorResponse>(root); break;
      case 1: JsonSerialization::Deserialization<W::LoginResponse>(root); break;
      case 2: JsonSerialization::Deserialization<W::RegisterUserResponse>(root); break;
      case 3: JsonSerialization::Deserialization<W::GetPlayerMetaDataResponse>(root); break;
      case 4: JsonSerialization::Deserialization<W::ResultAttackRaidLandResponse>(root); break;
      case 5: JsonSerialization::Deserialization<W::CompleteGameQuestResponse>(root); break;
      case 6: JsonSerialization::Deserialization<W::PurchaseIAPResponse>(root); break;
      default: JsonSerialization::Deserialization<W::GetRaidLandsDataResponse>(root); break;
    }
  } catch (const std::exception&) {
  }
  return 0;
}
