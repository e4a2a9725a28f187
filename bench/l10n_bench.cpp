// Text look-ups of the localisation service over the shipped English table: 10,000 look-ups by
// precomputed key hash (the catalogue's constants), by key text hashed per look-up, and the
// loading of the whole table.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/LangIds.h"
#include "persistence/binary/PrimitiveReader.h"
#include "persistence/files/MemoryStreamEx.h"
#include "ui_toolkit/l10n/LangTableSource.h"
#include "ui_toolkit/l10n/LocaleApi.h"

namespace {

using Common::Quarn::Api::L10n::LocaleApi;

// Measures the localisation service on a table converted once per process and kept in a static
// string. The first call reads and converts the source file; later calls return the same string. A
// file that cannot be opened gives an empty source text, not an exception from the stream. Each
// benchmark fills its own LocaleApi through Load, and the look-up benchmarks do so before their
// timed loop.
const std::string& EnglishTable() {
  static const std::string table = [] {
    const auto path = std::filesystem::path(TORVANE_SOURCE_DIR) / "resources" / "LocalizedTexts" / "EN.l10n";
    std::ifstream in(path, std::ios::binary);
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Common::Quarn::Api::L10n::WriteLangTable(Common::Quarn::Api::L10n::ParseLangSource(source));
  }();
  return table;
}

void Load(LocaleApi& locale) {
  const std::string& table = EnglishTable();
  auto stream = std::make_shared<Torvane::Persistence::MemoryStreamEx>();
  stream->Write(reinterpret_cast<const std::uint8_t*>(table.data()), table.size());
  // Writing leaves the position at the end of the data, so without the rewind the reader would
  // start past the table.
  stream->SetPosition(0);
  Torvane::Persistence::PrimitiveReader reader(stream);
  locale.ReadLangTable(reader);
}

constexpr int kLookups = 10000;

void BM_LookupByHash(benchmark::State& state) {
  LocaleApi locale;
  Load(locale);
  const auto& ids = Torvane::Core::LangIds::Values;
  for (auto _ : state) {
    std::size_t found = 0;
    // The modulo cycles through the ids: with 3 of them, i = 0, 1, 2, 3 would pick 0, 1, 2, 0.
    // Counting the non-null results gives each look-up a use.
    for (int i = 0; i < kLookups; ++i) found += locale.Get(ids[static_cast<std::size_t>(i) % ids.size()]) != nullptr;
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_LookupByHash);

void BM_LookupByKeyText(benchmark::State& state) {
  LocaleApi locale;
  Load(locale);
  const auto& names = Torvane::Core::LangIds::Names;
  for (auto _ : state) {
    std::size_t found = 0;
    for (int i = 0; i < kLookups; ++i) found += locale.Get(names[static_cast<std::size_t>(i) % names.size()]) != nullptr;
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_LookupByKeyText);

void BM_LoadEnglishTable(benchmark::State& state) {
  for (auto _ : state) {
    // A new service per iteration, so each load starts from an empty one.
    LocaleApi locale;
    Load(locale);
    benchmark::DoNotOptimize(locale.Count());
  }
}
BENCHMARK(BM_LoadEnglishTable);

}  // namespace

BENCHMARK_MAIN();
