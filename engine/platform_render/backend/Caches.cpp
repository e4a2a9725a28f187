/*
 * Makes textures, glyphs and meshes when they are first asked for and hands the same ones out
 * afterwards. A name without a usable file is remembered as null, so the disk is not searched
 * again for it. Render textures differ: their pixels are copied again whenever the source's
 * version changes, and `DropReleased` removes their textures once the source is gone. That call
 * also advances the frame count by which tinted copies are aged, so it has to run once before each
 * frame's drawing. Glyphs and small pictures go through one packing routine into shared pages, and
 * glyphs that find no place there get textures of their own.
 */
#include <algorithm>
#include <stdexcept>

#include "platform_render/backend/Backend.h"

#include "platform_render/RenderTexture.h"

namespace Torvane::Platform::Render {

using namespace irr;

// The packed ARGB value is the key, so colours that differ only in alpha get separate textures.
// They are kept without a bound.
video::ITexture* TextureCache::Plain(video::SColor colour) {
  if (auto it = plain_.find(colour.color); it != plain_.end()) return it->second;
  video::IImage* image = driver_->createImage(video::ECF_A8R8G8B8, core::dimension2d<u32>(2, 2));
  image->fill(colour);
  video::ITexture* texture = driver_->addTexture(("torvane:plain:" + std::to_string(colour.color)).c_str(), image);
  image->drop();
  plain_.emplace(colour.color, texture);
  return texture;
}

namespace {
// The file of a texture name, or empty: names are resource names, never paths out of the folder.
std::filesystem::path TextureFile(const std::filesystem::path& folder, const std::string& name) {
  // Subfolders are allowed: "icons/coin" gives icons/coin.png under the folder. Two dots in a row
  // are refused anywhere, so "a..b" has no file either.
  if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') return {};
  auto file = folder / (name + ".png");
  // With an error code the check does not throw; a path that cannot be examined counts as missing.
  std::error_code ec;
  return std::filesystem::exists(file, ec) ? file : std::filesystem::path();
}
}  // namespace

// Only the images are owned here. The textures belong to the driver, which frees them with itself.
TextureCache::~TextureCache() {
  for (auto& [name, image] : images_) {
    if (image != nullptr) image->drop();
  }
}

video::ITexture* TextureCache::Get(const std::string& name) {
  if (name.empty()) return nullptr;
  // Render textures are handled before the lookup because their pixels change; an entry in
  // `textures_` would never be refreshed.
  if (RenderTexture::IsRenderTextureName(name)) return Rendered(name);
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  const auto file = TextureFile(folder_, name);
  // A null result is stored as well, so a file added later is not noticed while this cache lives.
  video::ITexture* texture = file.empty() ? nullptr : driver_->getTexture(file.c_str());
  textures_.emplace(name, texture);
  if (texture != nullptr) fullSizes_.emplace(texture, texture->getSize());
  return texture;
}

video::ITexture* TextureCache::Rendered(const std::string& name) {
  const RenderTexture* source = RenderTexture::Find(name);
  if (source == nullptr) return nullptr;
  // A new entry has version 0 and no texture. A source that is itself at version 0 therefore
  // matches it below and shows the opaque black fill without a copy.
  RenderedEntry& entry = rendered_[name];
  const core::dimension2d<u32> size(static_cast<u32>(source->Width()), static_cast<u32>(source->Height()));
  if (entry.texture == nullptr) {
    video::IImage* image = driver_->createImage(video::ECF_A8R8G8B8, size);
    image->fill(video::SColor(255, 0, 0, 0));
    // Without mipmaps: a frame is shown at about its own size, and is written once per change.
    const bool mipmaps = driver_->getTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS);
    driver_->setTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS, false);
    entry.texture = driver_->addTexture(name.c_str(), image);
    driver_->setTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS, mipmaps);
    image->drop();
    if (entry.texture == nullptr) {
      // The empty entry is removed so that the next call tries again and `DropReleased` never
      // meets a null texture.
      rendered_.erase(name);
      return nullptr;
    }
    fullSizes_[entry.texture] = entry.texture->getSize();
  }
  if (entry.version == source->Version()) return entry.texture;
  // The driver may keep the texture at another size (a power of two) or in 16 bits: the pixels
  // are sampled to its stored size and written in its format.
  const core::dimension2d<u32> stored = FullSize(*entry.texture);
  auto* bytes = static_cast<u8*>(entry.texture->lock(video::ETLM_WRITE_ONLY));
  // The version stays as it was, so the copy is tried again at the next request; until then the
  // old pixels are shown.
  if (bytes == nullptr) return entry.texture;
  // Rows are stepped by the pitch in bytes, which may be more than the width times the pixel size.
  const u32 pitch = entry.texture->getPitch();
  const bool wide = entry.texture->getColorFormat() == video::ECF_A8R8G8B8;
  const std::uint8_t* rgba = source->Rgba().data();
  for (u32 y = 0; y < stored.Height; ++y) {
    // Takes the nearest source row at or before the scaled position. With 300 rows stored as 512,
    // row 511 reads 511 * 300 / 512 = 299, the last one, so the index stays inside the source.
    // Columns work the same way.
    const u32 sy = y * size.Height / stored.Height;
    for (u32 x = 0; x < stored.Width; ++x) {
      const std::uint8_t* p = rgba + (static_cast<std::size_t>(sy) * size.Width + x * size.Width / stored.Width) * 4;
      const u32 argb = video::SColor(p[3], p[0], p[1], p[2]).color;
      if (wide) {
        reinterpret_cast<u32*>(bytes + y * pitch)[x] = argb;
      } else {
        // The 16-bit format has a single bit of alpha, so partly transparent pixels become either
        // opaque or clear.
        reinterpret_cast<u16*>(bytes + y * pitch)[x] = video::A8R8G8B8toA1R5G5B5(argb);
      }
    }
  }
  entry.texture->unlock();
  // Set only once the pixels are written, so an unchanged source costs no further copy.
  entry.version = source->Version();
  ++uploads_;
  return entry.texture;
}

video::ITexture* TextureCache::Shaded(const std::string& name, video::SColor colour) {
  // Rounds to the nearest multiple of 4, capped at 255: 1 gives 0, 2 gives 4, 253 gives 252, and
  // 254 and 255 both give 255, so full strength stays full. A fade thus needs at most 65 alpha
  // steps, not 256.
  auto step = [](u32 v) { return std::min<u32>(255, (v + 2) / 4 * 4); };
  const video::SColor key(step(colour.getAlpha()), step(colour.getRed()), step(colour.getGreen()), step(colour.getBlue()));
  if (auto it = shaded_.find(std::pair{name, key.color}); it != shaded_.end()) {
    // Marks the copy as used in this frame, which protects it from the removal below.
    it->second.used = frame_;
    return it->second.texture;
  }
  video::IImage* source = RenderTexture::IsRenderTextureName(name) ? nullptr : Image(name);
  if (source == nullptr) return nullptr;
  const core::dimension2d<u32> size = source->getDimension();
  video::IImage* image = driver_->createImage(video::ECF_A8R8G8B8, size);
  const u32 a = key.getAlpha(), r = key.getRed(), g = key.getGreen(), b = key.getBlue();
  auto shade = [&](video::SColor p) {
    // The whole-number product is rounded down: 200 shaded by 128 gives 200 * 128 / 255 = 100. A
    // factor of 255 leaves the channel unchanged.
    return video::SColor(p.getAlpha() * a / 255, p.getRed() * r / 255, p.getGreen() * g / 255, p.getBlue() * b / 255);
  };
  if (source->getColorFormat() == video::ECF_A8R8G8B8) {
    // Read in place: the pictures are 32-bit, and a large one is shaded on a fade's frames.
    const auto* from = static_cast<const u8*>(source->lock());
    auto* to = static_cast<u8*>(image->lock());
    for (u32 y = 0; y < size.Height; ++y) {
      const auto* in = reinterpret_cast<const u32*>(from + y * source->getPitch());
      auto* out = reinterpret_cast<u32*>(to + y * image->getPitch());
      for (u32 x = 0; x < size.Width; ++x) out[x] = shade(video::SColor(in[x])).color;
    }
    image->unlock();
    source->unlock();
  } else {
    // The slower path for other formats: `getPixel` and `setPixel` do the conversion.
    for (u32 y = 0; y < size.Height; ++y) {
      for (u32 x = 0; x < size.Width; ++x) image->setPixel(x, y, shade(source->getPixel(x, y)));
    }
  }
  video::ITexture* texture =
      driver_->addTexture(("torvane:shaded:" + std::to_string(key.color) + ":" + name).c_str(), image);
  image->drop();
  // A failure is not stored, so the next call builds the copy again.
  if (texture == nullptr) return nullptr;
  fullSizes_.emplace(texture, texture->getSize());
  // Four bytes a pixel: a 512 x 512 picture counts as 1 MiB, so 32 of them just fill the bound and
  // the next one starts the removal.
  const std::size_t bytes = static_cast<std::size_t>(size.Width) * size.Height * 4;
  shaded_.emplace(std::pair{name, key.color}, ShadedEntry{texture, bytes, frame_});
  shadedBytes_ += bytes;
  // Over the bound, the copies least recently drawn go (never one drawn this frame).
  while (shadedBytes_ > kShadedBytes) {
    auto oldest = std::min_element(shaded_.begin(), shaded_.end(),
                                   [](const auto& x, const auto& y) { return x.second.used < y.second.used; });
    // If even the oldest copy was used in this frame, they all were, and the total may stay over
    // the bound until a later call. The copy just added carries this frame's number, so the
    // texture returned is never the one removed.
    if (oldest == shaded_.end() || oldest->second.used == frame_) break;
    // The size goes together with the texture: a later texture could get the same address, and
    // `emplace` would keep the stale size.
    fullSizes_.erase(oldest->second.texture);
    driver_->removeTexture(oldest->second.texture);
    shadedBytes_ -= oldest->second.bytes;
    shaded_.erase(oldest);
  }
  return texture;
}

// Calling this halfway through a frame would let copies already drawn in it be removed, because
// they would no longer carry the current number.
void TextureCache::DropReleased() {
  ++frame_;
  for (auto it = rendered_.begin(); it != rendered_.end();) {
    if (RenderTexture::Find(it->first) != nullptr) {
      ++it;
      continue;
    }
    fullSizes_.erase(it->second.texture);
    driver_->removeTexture(it->second.texture);
    it = rendered_.erase(it);
  }
}

// Textures not recorded here, such as the plain ones, fall back to the driver's answer.
core::dimension2d<u32> TextureCache::FullSize(const video::ITexture& texture) const {
  auto it = fullSizes_.find(&texture);
  return it != fullSizes_.end() ? it->second : texture.getSize();
}

// The cache owns the image, so callers must not drop it.
video::IImage* TextureCache::Image(const std::string& name) {
  if (name.empty()) return nullptr;
  if (auto it = images_.find(name); it != images_.end()) return it->second;
  const auto file = TextureFile(folder_, name);
  video::IImage* image = file.empty() ? nullptr : driver_->createImageFromFile(file.c_str());
  images_.emplace(name, image);
  return image;
}

GlyphCache::GlyphCache(video::IVideoDriver& driver, const std::filesystem::path& font) : driver_(&driver) {
  if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("FreeType could not start");
  if (FT_New_Face(library_, font.c_str(), 0, &face_) != 0) {
    // The destructor does not run when the constructor throws, so the library is released here.
    FT_Done_FreeType(library_);
    throw std::runtime_error("cannot read the font " + font.string());
  }
}

// The driver must still be alive. The face goes before the library, because closing the library
// frees its faces too.
GlyphCache::~GlyphCache() {
  for (const Page& page : pages_) driver_->removeTexture(page.texture);
  for (video::ITexture* texture : own_) driver_->removeTexture(texture);
  FT_Done_Face(face_);
  FT_Done_FreeType(library_);
}

// The face has one current size shared by all callers, so each use of its metrics or glyphs has to
// come through here first. A width of 0 means the same as the height.
void GlyphCache::SetSize(int pixelSize) {
  if (pixelSize == currentSize_) return;
  FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
  currentSize_ = pixelSize;
}

float GlyphCache::Ascender(int pixelSize) {
  SetSize(pixelSize);
  // FreeType gives metrics in 64ths of a pixel: 1152 is 18 pixels.
  return static_cast<float>(face_->size->metrics.ascender) / 64.0f;
}

namespace {
// Textures made without mipmaps: glyphs are drawn at their own size, and a page written glyph
// by glyph would otherwise have its smaller levels made again each time.
video::ITexture* AddTexture(video::IVideoDriver& driver, const std::string& name, video::IImage* image) {
  // The flag belongs to the driver and affects every texture made after it, so the old value is
  // put back.
  const bool mipmaps = driver.getTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS);
  driver.setTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS, false);
  video::ITexture* texture = driver.addTexture(name.c_str(), image);
  driver.setTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS, mipmaps);
  return texture;
}
}  // namespace

// A glyph of 200 x 60 gets a texture of 256 x 64. The unused part is transparent white rather than
// black, so filtering at the edge does not darken the glyph.
video::ITexture* GlyphCache::OwnTexture(const FT_Bitmap& bitmap, int width, int height) {
  // Power-of-two sides, so no driver rescales the glyph; it is drawn from the top-left corner.
  const core::dimension2d<u32> side =
      core::dimension2d<u32>(static_cast<u32>(width), static_cast<u32>(height)).getOptimalSize();
  video::IImage* image = driver_->createImage(video::ECF_A8R8G8B8, side);
  image->fill(video::SColor(0, 255, 255, 255));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The glyph's grey level becomes alpha over white, which leaves the colour to whoever draws
      // it. Rows in the bitmap are `pitch` bytes apart, not `width`.
      const u32 coverage = bitmap.buffer[y * bitmap.pitch + x];
      image->setPixel(static_cast<u32>(x), static_cast<u32>(y), video::SColor(coverage, 255, 255, 255));
    }
  }
  video::ITexture* texture = AddTexture(*driver_, "glyph:" + std::to_string(serial_++), image);
  image->drop();
  if (texture != nullptr) {
    own_.push_back(texture);
    ++texturesMade_;
  }
  return texture;
}

// The first picture on a page starts at x = 3, and its row counts as at least 2 high, so the next
// row begins at y = 3 or lower. Nothing is ever written over the white corner.
video::ITexture* GlyphCache::NewPage() {
  const auto side = static_cast<u32>(PageSide);
  video::IImage* image = driver_->createImage(video::ECF_A8R8G8B8, core::dimension2d<u32>(side, side));
  image->fill(video::SColor(0, 255, 255, 255));
  for (u32 y = 0; y < static_cast<u32>(WhiteSide); ++y) {
    for (u32 x = 0; x < static_cast<u32>(WhiteSide); ++x) image->setPixel(x, y, video::SColor(255, 255, 255, 255));
  }
  video::ITexture* texture = AddTexture(*driver_, "glyphs:" + std::to_string(serial_++), image);
  image->drop();
  if (texture == nullptr) return nullptr;
  ++texturesMade_;
  // Pages are written in place, so they must be kept as asked: full size, 32-bit ARGB.
  if (texture->getSize() != core::dimension2d<u32>(side, side) || texture->getColorFormat() != video::ECF_A8R8G8B8) {
    // A page of another size or format is given back at once and not listed, so the destructor
    // does not remove it twice.
    driver_->removeTexture(texture);
    return nullptr;
  }
  // The first row starts after the white corner (and the gap a glyph keeps to its neighbours).
  pages_.push_back({texture, WhiteSide + 1, 0, WhiteSide});
  return texture;
}

GlyphCache::WhiteSpot GlyphCache::White(const video::ITexture* preferred) {
  // One failure turns the pages off for good, so it is not tried again at every call.
  if (pages_.empty() && pagesUsable_ && NewPage() == nullptr) pagesUsable_ = false;
  if (pages_.empty()) return {};
  video::ITexture* texture = pages_.front().texture;
  for (const Page& page : pages_) {
    if (page.texture == preferred) texture = page.texture;
  }
  // The middle of the white corner: every filter samples white there.
  constexpr float at = static_cast<float>(WhiteSide) / 2 / static_cast<float>(PageSide);
  // Both coordinates are 1/512, the point where the four white pixels meet.
  return {texture, at, at};
}

template <typename Pixel>
GlyphCache::Placed GlyphCache::Place(int w, int h, const Pixel& pixel) {
  // Pictures that are too big are turned away before a page is touched, so they do not end the row
  // being filled.
  if (!pagesUsable_ || w > LargestPacked || h > LargestPacked) return {};
  // One pixel of space between pictures, so a filtering driver never takes in a neighbour.
  constexpr int gap = 1;
  Page* page = pages_.empty() ? nullptr : &pages_.back();
  // At x = 480, a picture 40 wide would reach 520, past 512, so a new row starts. Under a row at y
  // = 0 whose tallest picture is 30 high, it starts at y = 31. Earlier rows and pages are not
  // searched for free space.
  if (page != nullptr && page->x + w > PageSide) {
    page->x = 0;
    page->y += page->rowHeight + gap;
    page->rowHeight = 0;
  }
  if (page == nullptr || page->y + h > PageSide) {
    if (NewPage() == nullptr) {
      pagesUsable_ = false;
      return {};
    }
    // `NewPage` appends to the vector, which may move its elements, so the old pointer cannot be
    // used.
    page = &pages_.back();
  }
  video::ITexture* texture = page->texture;
  auto* pixels = static_cast<u8*>(texture->lock(video::ETLM_WRITE_ONLY));
  if (pixels == nullptr) {
    pagesUsable_ = false;
    return {};
  }
  const u32 pitch = texture->getPitch();
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<u32*>(pixels + static_cast<std::size_t>(page->y + y) * pitch) + page->x;
    for (int x = 0; x < w; ++x) row[x] = pixel(x, y);
  }
  texture->unlock();
  const Placed placed{texture, core::rect<s32>(page->x, page->y, page->x + w, page->y + h)};
  // The free corner moves only after the pixels are written and the rectangle is taken; a failed
  // lock uses up no space.
  page->x += w + gap;
  page->rowHeight = std::max(page->rowHeight, h);
  return placed;
}

bool GlyphCache::Pack(const FT_Bitmap& bitmap, Glyph& glyph) {
  const int w = glyph.Width, h = glyph.Height;
  const Placed placed = Place(w, h, [&bitmap](int x, int y) {
    return video::SColor(bitmap.buffer[y * bitmap.pitch + x], 255, 255, 255).color;
  });
  if (placed.Texture != nullptr) {
    glyph.Texture = placed.Texture;
    glyph.Source = placed.Source;
    return true;
  }
  // Reached for a glyph too big for a page and whenever pages cannot be used. The source rectangle
  // covers the glyph only, not the padding around it.
  glyph.Texture = OwnTexture(bitmap, w, h);
  glyph.Source = core::rect<s32>(0, 0, w, h);
  return glyph.Texture != nullptr;
}

// There is no texture of its own to fall back on here: the caller gets an empty result and has to
// draw the picture another way.
GlyphCache::Placed GlyphCache::PackImage(video::IImage& image) {
  const core::dimension2d<u32> size = image.getDimension();
  return Place(static_cast<int>(size.Width), static_cast<int>(size.Height), [&image](int x, int y) {
    return image.getPixel(static_cast<u32>(x), static_cast<u32>(y)).color;
  });
}

// The reference stays valid while other glyphs are added, since an unordered map does not move its
// elements.
const GlyphCache::Glyph& GlyphCache::Get(char32_t codePoint, int pixelSize) {
  const Key key{codePoint, pixelSize};
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  SetSize(pixelSize);
  Glyph glyph;
  // A character that fails to load is stored as a blank glyph with no advance, so it is tried once
  // per size.
  if (FT_Load_Char(face_, codePoint, FT_LOAD_RENDER) == 0) {
    const FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.Left = slot->bitmap_left;
    glyph.Top = slot->bitmap_top;
    glyph.Width = static_cast<int>(bitmap.width);
    glyph.Height = static_cast<int>(bitmap.rows);
    glyph.Advance = static_cast<float>(slot->advance.x) / 64.0f;
    // A space has no pixels but keeps its advance. Only 8-bit grey bitmaps are packed, because the
    // copying reads one byte a pixel; others stay without a texture.
    if (glyph.Width > 0 && glyph.Height > 0 && bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) Pack(bitmap, glyph);
  }
  return glyphs_.emplace(key, glyph).first->second;
}

// Only the generated shapes carry a reference of ours. Meshes from files belong to the scene
// manager's cache and must not be dropped here.
MeshCache::~MeshCache() {
  for (auto& [shape, mesh] : shapes_) mesh->drop();
}

scene::IMesh* MeshCache::Shape(MeshShape shape) {
  if (auto it = shapes_.find(shape); it != shapes_.end()) return it->second;
  const scene::IGeometryCreator* g = scene_->getGeometryCreator();
  scene::IMesh* mesh = nullptr;
  switch (shape) {
    case MeshShape::Cube:
      mesh = g->createCubeMesh(core::vector3df(1, 1, 1));
      break;
    case MeshShape::Plane:
      // One unit square in the XZ plane, facing up.
      mesh = g->createPlaneMesh(core::dimension2d<f32>(1, 1), core::dimension2d<u32>(1, 1));
      break;
    case MeshShape::Sphere:
      // A radius of 0.5 makes the sphere one unit across, matching the cube; the cylinder is
      // likewise one unit wide and one long.
      mesh = g->createSphereMesh(0.5f, 12, 12);
      break;
    case MeshShape::Cylinder:
      mesh = g->createCylinderMesh(0.5f, 1, 12, video::SColor(255, 255, 255, 255), true);
      break;
  }
  shapes_.emplace(shape, mesh);
  return mesh;
}

// The name includes its extension, unlike a texture's. For an animated mesh the first frame is
// used, and a name that is refused or cannot be read is remembered as null.
scene::IMesh* MeshCache::File(const std::string& name) {
  if (auto it = files_.find(name); it != files_.end()) return it->second;
  scene::IMesh* mesh = nullptr;
  if (name.find("..") == std::string::npos && !name.empty() && name.front() != '/') {
    // The scene manager keeps what it reads in its mesh cache.
    if (scene::IAnimatedMesh* animated = scene_->getMesh((folder_ / name).c_str())) mesh = animated->getMesh(0);
  }
  files_.emplace(name, mesh);
  return mesh;
}

}  // namespace Torvane::Platform::Render
