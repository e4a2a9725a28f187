/*
 * Measures text through a single FreeType face and remembers the answers, so a repeated query is a
 * map lookup. Face holds the library, the font, its current pixel size and the caches together. A
 * query that misses its cache sets the size, asks FreeType, divides the 26.6 fixed-point result by
 * 64 to get pixels and stores it. Entries stay until the measurer is destroyed, and no lock guards
 * them.
 */
#include "platform_render/FontMeasurer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <map>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace Torvane::Platform::Render {

struct FontMeasurer::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  int size = 0;
  std::unordered_map<std::uint64_t, float> advances;  // by code point and size
  std::unordered_map<std::uint64_t, float> kerning;   // by pair and size
  std::map<int, UI::FontMetrics> metrics;

  // FreeType keeps one active size per face, so this must run before anything that depends on the
  // size is read; `size` mirrors it to skip repeated calls.
  void SetSize(int px) {
    if (px == size) return;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px));
    size = px;
  }
};

std::filesystem::path FontMeasurer::DefaultFont() { return TORVANE_DEFAULT_FONT; }

FontMeasurer::FontMeasurer(const std::filesystem::path& font) : face_(std::make_unique<Face>()) {
  const std::filesystem::path file = font.empty() ? DefaultFont() : font;
  if (FT_Init_FreeType(&face_->library) != 0) throw std::runtime_error("FreeType cannot start");
  if (FT_New_Face(face_->library, file.c_str(), 0, &face_->face) != 0) {
    // A constructor that throws never reaches the destructor, and Face frees only its own memory,
    // so the library is released by hand.
    FT_Done_FreeType(face_->library);
    throw std::runtime_error("cannot read the font " + file.string());
  }
}

FontMeasurer::~FontMeasurer() {
  if (UI::TextMeasurer::Installed(this)) UI::TextMeasurer::Install(nullptr);
  // The face belongs to the library, which frees its remaining faces when it goes, so the face
  // must be released first.
  FT_Done_Face(face_->face);
  FT_Done_FreeType(face_->library);
}

UI::FontMetrics FontMeasurer::Metrics(int px) {
  if (auto it = face_->metrics.find(px); it != face_->metrics.end()) return it->second;
  face_->SetSize(px);
  // The second value comes from the pixel size and not from the font: 20 px gives 24.
  const UI::FontMetrics m{static_cast<float>(face_->face->size->metrics.ascender) / 64.0f,
                          static_cast<float>(px) * 1.2f};
  return face_->metrics.emplace(px, m).first->second;
}

float FontMeasurer::Advance(char32_t cp, int px) {
  const std::uint64_t key = (static_cast<std::uint64_t>(cp) << 16) | static_cast<std::uint16_t>(px);
  if (auto it = face_->advances.find(key); it != face_->advances.end()) return it->second;
  face_->SetSize(px);
  float advance = 0;
  // A glyph that fails to load measures 0, and that answer is cached too.
  if (FT_Load_Char(face_->face, cp, FT_LOAD_DEFAULT) == 0) {
    advance = static_cast<float>(face_->face->glyph->advance.x) / 64.0f;
  }
  return face_->advances.emplace(key, advance).first->second;
}

bool FontMeasurer::HasGlyph(char32_t cp) const { return FT_Get_Char_Index(face_->face, cp) != 0; }

float FontMeasurer::Kerning(char32_t left, char32_t right, int px) {
  if (!FT_HAS_KERNING(face_->face)) return 0;
  // A code point fits in 21 bits, so the size takes bits 0 to 15, `right` 16 to 36 and `left`
  // starts at 37; the order matters, as kerning differs between "AV" and "VA".
  const std::uint64_t key = (static_cast<std::uint64_t>(left) << 37) | (static_cast<std::uint64_t>(right) << 16) |
                            static_cast<std::uint16_t>(px);
  if (auto it = face_->kerning.find(key); it != face_->kerning.end()) return it->second;
  face_->SetSize(px);
  FT_Vector k{};
  float value = 0;
  const FT_UInt a = FT_Get_Char_Index(face_->face, left), b = FT_Get_Char_Index(face_->face, right);
  if (a != 0 && b != 0 && FT_Get_Kerning(face_->face, a, b, FT_KERNING_DEFAULT, &k) == 0) {
    value = static_cast<float>(k.x) / 64.0f;
  }
  return face_->kerning.emplace(key, value).first->second;
}

}  // namespace Torvane::Platform::Render
