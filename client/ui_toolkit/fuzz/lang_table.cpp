// Text tables from outside: any bytes read as a table either load or fail with a format error,
// never read past the end or allocate what a length announces beyond the bytes there.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "persistence/binary/BinaryFormatError.h"
#include "persistence/binary/PrimitiveReader.h"
#include "persistence/files/MemoryStreamEx.h"
#include "ui_toolkit/l10n/LocaleApi.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto stream = std::make_shared<Torvane::Persistence::MemoryStreamEx>();
  stream->Write(data, size);
  stream->SetPosition(0);
  Torvane::Persistence::PrimitiveReader reader(stream);
  Common::Quarn::Api::L10n::LocaleApi locale;
  try {
    locale.ReadLangTable(reader);
  } catch (const Torvane::Persistence::BinaryFormatError&) {
  }
  return 0;
}
