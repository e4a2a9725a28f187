#pragma once
// Private to platform_render: the Irrlicht side of the window. Only this library's sources
// include it (the Irrlicht include folder is not given to anything that links the library).
#include <irrlicht.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Color.h"
#include "platform/Rect.h"
#include "platform_render/MeshRenderer.h"
#include "platform_render/Window.h"
#include "platform_ui/CodePoints.h"

namespace Torvane::Platform::Render {

inline irr::video::SColor ToIrr(const Platform::Color& c) {
  auto channel = [](float v) { return static_cast<irr::u32>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); };
  return irr::video::SColor(channel(c.a), channel(c.r), channel(c.g), channel(c.b));
}

// Textures by name (sprites, material textures), read once from the texture folder; a
// missing one is remembered as missing and drawn as plain colour.
class TextureCache {
 public:
  TextureCache(irr::video::IVideoDriver& driver, std::filesystem::path folder)
      : driver_(&driver), folder_(std::move(folder)) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  irr::video::ITexture* Get(const std::string& name);
  // The stored size of a texture's full-size level, as it was when read: the software driver's
  // `getSize()` answers the mipmap level its last triangles used, while its blits read the
  // full-size level. A texture not read here answers its `getSize()`.
  irr::core::dimension2d<irr::u32> FullSize(const irr::video::ITexture& texture) const;
  // The pixels of a named texture, read once (null when there is none), for colouring merged
  // meshes on the CPU.
  irr::video::IImage* Image(const std::string& name);
  // A small texture of one colour, made once per colour: the software driver blends what it
  // draws in 3D by the texture's alpha, not by the vertices' alpha.
  irr::video::ITexture* Plain(irr::video::SColor colour);
  // A copy of a named texture with its colour and alpha multiplied by `colour` (each channel
  // rounded to a step of 4), for the software driver, which neither tints nor fades what it
  // blits: drawn white by the texture's alpha it shows the sprite tinted and faded. Made once
  // per texture and shade; the least recently used copies go once they hold more than
  // `kShadedBytes`. Null where the texture has no file (a render texture, a missing one).
  irr::video::ITexture* Shaded(const std::string& name, irr::video::SColor colour);
  static constexpr std::size_t kShadedBytes = std::size_t{32} << 20;
  // The bytes the shaded copies hold now.
  std::size_t ShadedBytes() const { return shadedBytes_; }
  // Removes the textures of render textures released since (once a frame, before drawing).
  void DropReleased();
  // The copies of render textures' pixels made so far.
  int RenderTextureUploads() const { return uploads_; }

 private:
  // The texture of a live render texture, its pixels copied when they changed; null for none.
  irr::video::ITexture* Rendered(const std::string& name);
  struct RenderedEntry {
    irr::video::ITexture* texture = nullptr;
    std::uint64_t version = 0;
  };
  struct ShadedEntry {
    irr::video::ITexture* texture = nullptr;
    std::size_t bytes = 0;
    std::uint64_t used = 0;  // the frame it was last drawn in
  };
  irr::video::IVideoDriver* driver_;
  std::map<irr::u32, irr::video::ITexture*> plain_;
  std::map<std::pair<std::string, irr::u32>, ShadedEntry, std::less<>> shaded_;
  std::size_t shadedBytes_ = 0;
  std::uint64_t frame_ = 0;
  std::map<std::string, RenderedEntry, std::less<>> rendered_;
  int uploads_ = 0;
  std::filesystem::path folder_;
  std::unordered_map<std::string, irr::video::ITexture*> textures_;
  std::unordered_map<const irr::video::ITexture*, irr::core::dimension2d<irr::u32>> fullSizes_;
  std::map<std::string, irr::video::IImage*, std::less<>> images_;
};

// FreeType glyphs, packed into a few atlas pages (alpha textures shared by many glyphs, so a
// label's glyphs come from one texture and are drawn as one batch). A glyph too big for a page
// gets a texture of its own.
class GlyphCache {
 public:
  struct Glyph {
    irr::video::ITexture* Texture = nullptr;  // the page (or own texture); null for blank glyphs (space)
    irr::core::rect<irr::s32> Source;         // where the glyph lies in Texture
    int Left = 0, Top = 0;                     // bitmap offset from the pen, y up
    int Width = 0, Height = 0;
    float Advance = 0;
  };
  // The side of an atlas page in pixels, and the largest glyph side packed into pages.
  static constexpr int PageSide = 512;
  static constexpr int LargestPacked = 128;

  GlyphCache(irr::video::IVideoDriver& driver, const std::filesystem::path& font);
  ~GlyphCache();
  GlyphCache(const GlyphCache&) = delete;
  GlyphCache& operator=(const GlyphCache&) = delete;

  const Glyph& Get(char32_t codePoint, int pixelSize);
  // Distance from the top of a line to its baseline, and the line height.
  float Ascender(int pixelSize);
  float LineHeight(int pixelSize) { return static_cast<float>(pixelSize) * 1.2f; }
  // Textures made so far (pages and glyphs of their own).
  int TexturesMade() const { return texturesMade_; }
  // A texture and a point of it (texture coordinates) that is opaque white: plain colours drawn
  // through it share a batch with the glyphs of that texture. Every page keeps its top-left
  // WhiteSide x WhiteSide pixels white; `preferred` is taken when it is a page, else the first
  // page (made when there is none). Null when no page can be made.
  struct WhiteSpot {
    irr::video::ITexture* Texture = nullptr;
    float U = 0, V = 0;
  };
  WhiteSpot White(const irr::video::ITexture* preferred);
  static constexpr int WhiteSide = 2;
  // Copies a picture (a sprite's pixels) into a page, so that it shares runs with the text:
  // the page and where it lies there, or no texture when it is larger than a glyph may be or no
  // page can take it.
  struct Placed {
    irr::video::ITexture* Texture = nullptr;
    irr::core::rect<irr::s32> Source;
  };
  Placed PackImage(irr::video::IImage& image);

 private:
  struct Key {
    char32_t codePoint;
    int pixelSize;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const noexcept {
      return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(k.codePoint) << 16) ^ static_cast<std::uint64_t>(k.pixelSize));
    }
  };
  // Where the next glyph goes: rows of glyphs filled left to right, the last page's free corner.
  struct Page {
    irr::video::ITexture* texture = nullptr;
    int x = 0, y = 0, rowHeight = 0;
  };
  void SetSize(int pixelSize);
  // Copies a rendered bitmap into a page (or a texture of its own); false when it could not.
  bool Pack(const FT_Bitmap& bitmap, Glyph& glyph);
  // Writes w x h pixels (ARGB, `pixel(x, y)`) into the free corner of the last page, or of a
  // new one; no texture when the pages cannot be used.
  template <typename Pixel>
  Placed Place(int w, int h, const Pixel& pixel);
  irr::video::ITexture* OwnTexture(const FT_Bitmap& bitmap, int width, int height);
  irr::video::ITexture* NewPage();
  irr::video::IVideoDriver* driver_;
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  int currentSize_ = 0;
  int serial_ = 0;
  int texturesMade_ = 0;
  bool pagesUsable_ = true;  // false when the driver cannot give a page as asked
  std::vector<Page> pages_;
  std::vector<irr::video::ITexture*> own_;
  std::unordered_map<Key, Glyph, KeyHash> glyphs_;
};

// Unit meshes for the generated shapes and meshes read from files, kept for the window's life.
class MeshCache {
 public:
  MeshCache(irr::scene::ISceneManager& scene, std::filesystem::path folder)
      : scene_(&scene), folder_(std::move(folder)) {}
  ~MeshCache();
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;
  irr::scene::IMesh* Shape(MeshShape shape);
  irr::scene::IMesh* File(const std::string& name);

 private:
  irr::scene::ISceneManager* scene_;
  std::filesystem::path folder_;
  std::map<MeshShape, irr::scene::IMesh*> shapes_;
  std::map<std::string, irr::scene::IMesh*, std::less<>> files_;
};

using UI::NextCodePoint;

}  // namespace Torvane::Platform::Render
