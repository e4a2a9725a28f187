#pragma once
// Helpers of the meta tests: one registry of the registered game converters, writing a value
// into bytes and reading it back, and the stored fixtures (TORVANE_UPDATE_FIXTURES=1 rewrites
// them from what the code writes now).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "persistence/adapters/GameConverterTable.h"
#include "persistence/binary/BinaryDataReader.h"
#include "persistence/binary/BinaryDataWriter.h"
#include "persistence/files/MemoryStreamEx.h"

namespace Torvane::Meta::Testing {

using Bytes = std::vector<std::uint8_t>;

inline const Persistence::SerializerSettings& Registry() {
  static const Persistence::SerializerSettings settings = [] {
    Persistence::SerializerSettings s;
    s.Converters = Serialize::GameConverterTable::Make();
    return s;
  }();
  return settings;
}

template <class T>
Bytes Write(const T& value) {
  auto stream = std::make_shared<Persistence::MemoryStreamEx>();
  stream->PreventDispose = true;
  {
    Persistence::BinaryDataWriter writer(stream);
    writer.Settings = &Registry();
    writer.WriteObj<T>(value);
  }
  return Bytes(stream->Data(), stream->Data() + stream->Length());
}

// Reads one T from the bytes, which must be used up.
template <class T>
T Read(const Bytes& bytes, T populate = T()) {
  auto stream = std::make_shared<Persistence::MemoryStreamEx>();
  stream->Write(bytes.data(), bytes.size());
  stream->SetPosition(0);
  Persistence::BinaryDataReader reader(stream);
  reader.Settings = &Registry();
  T value = reader.ReadObj<T>(std::move(populate));
  EXPECT_EQ(reader.BaseStream().Remaining(), 0) << "bytes left after the record";
  return value;
}

inline std::string FixturePath(const std::string& name) { return "client/meta_files/tests/fixtures/" + name; }

inline Bytes LoadFixture(const std::string& name) {
  std::ifstream in(FixturePath(name), std::ios::binary);
  EXPECT_TRUE(in.good()) << "missing fixture " << name;
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The bytes equal the stored fixture (or become it when fixtures are being rewritten).
inline void ExpectFixture(const std::string& name, const Bytes& bytes) {
  const char* update = std::getenv("TORVANE_UPDATE_FIXTURES");
  if (update != nullptr && std::string(update) == "1") {
    std::ofstream out(FixturePath(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return;
  }
  EXPECT_EQ(bytes, LoadFixture(name)) << "fixture " << name;
}

inline Bytes Hex(std::initializer_list<int> values) {
  Bytes b;
  for (int v : values) b.push_back(static_cast<std::uint8_t>(v));
  return b;
}

}  // namespace Torvane::Meta::Testing
