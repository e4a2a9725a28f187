// QuarnHelper::ToPng and the PNG encoder behind it (zlib's deflate and CRC).
#include "ui_toolkit/utils/Textures.h"

#include <stdexcept>

#include <zlib.h>

#include "ui_toolkit/utils/QuarnHelper.h"

namespace Common::Quarn::Utils {

namespace {

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void Chunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::vector<std::uint8_t>& data) {
  PutU32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
  PutU32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    throw std::invalid_argument("PNG of " + std::to_string(width) + " x " + std::to_string(height) + " needs " +
                                "that many RGBA pixels, got " + std::to_string(rgba.size()) + " bytes");
  }
  // Every row with filter type 0 (none) before its pixels.
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> raw;
  raw.reserve((row + 1) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    const auto* begin = rgba.data() + row * static_cast<std::size_t>(y);
    raw.insert(raw.end(), begin, begin + row);
  }
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_SPEED) != Z_OK) {
    throw std::runtime_error("PNG compression failed");
  }
  packed.resize(packedSize);

  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  PutU32(header, static_cast<std::uint32_t>(width));
  PutU32(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter variants, no interlace
  Chunk(out, "IHDR", header);
  Chunk(out, "IDAT", packed);
  Chunk(out, "IEND", {});
  return out;
}

std::vector<std::uint8_t> QuarnHelper::ToPng(const Texture& texture) {
  if (const auto* plain = dynamic_cast<const Texture2D*>(&texture)) {
    // A readable texture is encoded as it is; an unreadable one would go through a temporary
    // render texture of its size, which holds the very same pixels here.
    return EncodePng(plain->Width, plain->Height, plain->Rgba);
  }
  if (const auto* target = dynamic_cast<const RenderTexture*>(&texture)) {
    if (!target->ReadPixels) throw std::invalid_argument("RenderTexture without pixels to read");
    return EncodePng(target->Width, target->Height, target->ReadPixels());
  }
  throw std::invalid_argument("Texture type " + texture.TypeName() + " not supported.");
}

}  // namespace Common::Quarn::Utils
