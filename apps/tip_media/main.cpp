// torvane-tip-media: draws the tips' pictures and clips (TipScenes.h) and writes them below the
// built resources: OUT_DIR/textures/Tutorial/Images/<name>.png (the sprite "Tutorial/Images/<name>")
// and OUT_DIR/Tutorial/Videos/<name>.bytes (the clip "Tutorial/Videos/<name>", the engine's clip
// format). The same program gives the same bytes.
//
//   torvane-tip-media OUT_DIR
#include <filesystem>
#include <fstream>
#include <iostream>

#include "TipScenes.h"
#include "platform_video/VideoClip.h"
#include "ui_toolkit/utils/Textures.h"

namespace {

namespace fs = std::filesystem;

template <class Bytes>
void WriteFile(const fs::path& file, const Bytes& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

// The canvas opaque: the frames are shown on the card as they are.
std::vector<std::uint8_t> Opaque(const Torvane::GameIcons::Canvas& c) {
  auto bytes = c.Bytes();
  for (std::size_t i = 3; i < bytes.size(); i += 4) bytes[i] = 255;
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace Torvane::TipMedia;
  if (argc != 2) {
    std::cerr << "usage: torvane-tip-media OUT_DIR\n";
    return 2;
  }
  const fs::path out = argv[1];
  try {
    for (const Picture& p : Pictures()) {
      Torvane::GameIcons::Canvas c(Width, Height);
      p.draw(c);
      WriteFile(out / "textures" / "Tutorial" / "Images" / (p.name + ".png"), Common::Quarn::Utils::EncodePng(Width, Height, Opaque(c)));
    }
    for (const Clip& clip : Clips()) {
      std::vector<std::vector<std::uint8_t>> frames;
      for (int i = 0; i < clip.frames; ++i) {
        Torvane::GameIcons::Canvas c(Width, Height);
        clip.draw(c, i, clip.frames);
        frames.push_back(Opaque(c));
      }
      WriteFile(out / "Tutorial" / "Videos" / (clip.name + ".bytes"),
                Torvane::Platform::Video::VideoClip::Encode(Width, Height, FramesPerSecond, frames));
    }
  } catch (const std::exception& e) {
    std::cerr << "torvane-tip-media: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
