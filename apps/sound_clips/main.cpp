// The sound clip writer: writes the clip of every sound (Audio/<name>.wav) below a folder.
//
//   torvane-sound-clips OUTPUT_FOLDER
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "data_keepers/serialize/EnumInfo.h"
#include "ui_toolkit/audio/ClipSynth.h"

// Walks the entry table of SoundType, synthesizes each clip in memory and writes it to a file
// named after the entry, stopping with 1 at the first failure.
int main(int argc, char** argv) {
  using namespace Torvane::Core::Audio;
  if (argc != 2) {
    std::cerr << "usage: torvane-sound-clips OUTPUT_FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder(argv[1]);
  std::filesystem::create_directories(folder);
  for (const auto& entry : Common::IO::Serialize::EnumTypeOf<SoundType>().Entries) {
    const std::string wav = ClipSynth::Make(entry.Value);
    const std::filesystem::path path = folder / (std::string(entry.Name) + ".wav");
    // Binary mode keeps newline translation from altering sample bytes.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(wav.data(), static_cast<std::streamsize>(wav.size()));
    // A failed open also leaves the stream failed, so this one test covers both open and write.
    if (!out) {
      std::cerr << path.string() << ": cannot be written\n";
      return 1;
    }
  }
  return 0;
}
