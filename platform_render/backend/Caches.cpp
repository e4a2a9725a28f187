/*
 * Builds textures, glyphs and meshes on first request and keeps them for later ones. Textures and
 * file meshes belong to the driver or scene manager, whereas loaded images and generated meshes
 * carry a reference that the caches must drop. Lookups by file name store null for a miss too, so
 * a missing file is searched for once and not noticed if it appears later. The driver must outlive
 * GlyphCache, whose destructor removes textures through it.
 */
#include <stdexcept>

#include "platform_render/backend/Backend.h"

namespace Torvane::Platform::Render {

using namespace irr;

video::ITexture* TextureCache::Plain(video::SColor colour) {
  if (auto it = plain_.find(colour.color); it != plain_.end()) return it->second;
  video::IImage* image = driver_->createImage(video::ECF_A8R8G8B8, core::dimension2d<u32>(2, 2));
  image->fill(colour);
  // The packed colour makes the name unique: opaque white is 0xFFFFFFFF, giving
  // torvane:plain:4294967295.
  video::ITexture* texture = driver_->addTexture(("torvane:plain:" + std::to_string(colour.color)).c_str(), image);
  // The driver builds its own texture from the image, so the reference from createImage is
  // released here.
  image->drop();
  plain_.emplace(colour.color, texture);
  return texture;
}

namespace {
// The file of a texture name, or empty: names are resource names, never paths out of the folder.
std::filesystem::path TextureFile(const std::filesystem::path& folder, const std::string& name) {
  if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') return {};
  auto file = folder / (name + ".png");
  std::error_code ec;
  return std::filesystem::exists(file, ec) ? file : std::filesystem::path();
}
}  // namespace

TextureCache::~TextureCache() {
  for (auto& [name, image] : images_) {
    // createImageFromFile hands over a reference, which the cache owns; callers of Image must not
    // drop what they get.
    if (image != nullptr) image->drop();
  }
}

video::ITexture* TextureCache::Get(const std::string& name) {
  if (name.empty()) return nullptr;
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  const auto file = TextureFile(folder_, name);
  video::ITexture* texture = file.empty() ? nullptr : driver_->getTexture(file.c_str());
  textures_.emplace(name, texture);
  return texture;
}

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
    // A destructor does not run for an object whose constructor throws, so the library is closed
    // here.
    FT_Done_FreeType(library_);
    throw std::runtime_error("cannot read the font " + font.string());
  }
}

GlyphCache::~GlyphCache() {
  for (auto& [key, glyph] : glyphs_) {
    if (glyph.Texture != nullptr) driver_->removeTexture(glyph.Texture);
  }
  // The face goes first because closing the library frees its faces too.
  FT_Done_Face(face_);
  FT_Done_FreeType(library_);
}

void GlyphCache::SetSize(int pixelSize) {
  // All sizes share one face, so the size must be set before metrics or glyphs are read.
  if (pixelSize == currentSize_) return;
  FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
  currentSize_ = pixelSize;
}

float GlyphCache::Ascender(int pixelSize) {
  SetSize(pixelSize);
  // FreeType gives this in 64ths of a pixel, so 1216 means 19 pixels.
  return static_cast<float>(face_->size->metrics.ascender) / 64.0f;
}

const GlyphCache::Glyph& GlyphCache::Get(char32_t codePoint, int pixelSize) {
  const auto key = std::make_pair(codePoint, pixelSize);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  SetSize(pixelSize);
  Glyph glyph;
  // A failed load stores an empty glyph, so it is not tried again. The next load overwrites the
  // slot, which is why its values are copied out.
  if (FT_Load_Char(face_, codePoint, FT_LOAD_RENDER) == 0) {
    const FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.Left = slot->bitmap_left;
    glyph.Top = slot->bitmap_top;
    glyph.Width = static_cast<int>(bitmap.width);
    glyph.Height = static_cast<int>(bitmap.rows);
    glyph.Advance = static_cast<float>(slot->advance.x) / 64.0f;
    // A space has no pixels: it keeps its advance and gets no texture.
    if (glyph.Width > 0 && glyph.Height > 0 && bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
      // Power-of-two sides, so no driver rescales the glyph; it is drawn from the top-left corner.
      const core::dimension2d<u32> side =
          core::dimension2d<u32>(static_cast<u32>(glyph.Width), static_cast<u32>(glyph.Height)).getOptimalSize();
      // A 9 by 13 glyph gets a 16 by 16 image.
      video::IImage* image = driver_->createImage(video::ECF_A8R8G8B8, side);
      // Clear pixels are white too, so filtering at an edge mixes in no dark colour.
      image->fill(video::SColor(0, 255, 255, 255));
      for (int y = 0; y < glyph.Height; ++y) {
        for (int x = 0; x < glyph.Width; ++x) {
          // The pitch is the byte step between rows and may exceed the width: with pitch 12, x 3
          // in row 2 is byte 27.
          const u32 coverage = bitmap.buffer[y * bitmap.pitch + x];
          image->setPixel(static_cast<u32>(x), static_cast<u32>(y), video::SColor(coverage, 255, 255, 255));
        }
      }
      const std::string name = "glyph:" + std::to_string(serial_++);
      glyph.Texture = driver_->addTexture(name.c_str(), image);
      image->drop();
    }
  }
  return glyphs_.emplace(key, glyph).first->second;
}

MeshCache::~MeshCache() {
  // Meshes in files_ are left alone, since the scene manager holds them.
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
      // Radius 0.5 gives a sphere one unit across, matching the cube.
      mesh = g->createSphereMesh(0.5f, 12, 12);
      break;
    case MeshShape::Cylinder:
      mesh = g->createCylinderMesh(0.5f, 1, 12, video::SColor(255, 255, 255, 255), true);
      break;
  }
  shapes_.emplace(shape, mesh);
  return mesh;
}

scene::IMesh* MeshCache::File(const std::string& name) {
  if (auto it = files_.find(name); it != files_.end()) return it->second;
  scene::IMesh* mesh = nullptr;
  // Unlike a texture name, which gets ".png" added, this name must carry its own extension.
  if (name.find("..") == std::string::npos && !name.empty() && name.front() != '/') {
    // The scene manager keeps what it reads in its mesh cache.
    if (scene::IAnimatedMesh* animated = scene_->getMesh((folder_ / name).c_str())) mesh = animated->getMesh(0);
  }
  files_.emplace(name, mesh);
  return mesh;
}

}  // namespace Torvane::Platform::Render
