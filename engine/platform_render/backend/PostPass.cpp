/*
 * Post-processes a frame by having the scene drawn into a texture of the screen's size, then
 * putting that texture on the screen with a colour grade and, under OpenGL, optional edge
 * smoothing. Begin goes before the scene is drawn and End after it; intoTarget_ carries Begin's
 * decision to End, which does nothing when Begin returned false. Under OpenGL, End fills the
 * shared Constants and draws one full-screen quad through the shader. Other drivers get the grade
 * from GradeOnCpu, which rewrites the texture's pixels before a plain 2D copy.
 */
#include <algorithm>
#include <cmath>

#include "platform_render/SceneRegistry.h"
#include "platform_render/backend/Drawing.h"

namespace Torvane::Platform::Render {

using namespace irr;

namespace {

// The scene's texture over the screen: uv follows the quad's corners, so the texture is read
// the way it was drawn.
constexpr const char* VertexShader = R"(
varying vec2 uv;
void main() {
  gl_Position = vec4(gl_Vertex.xy, 0.0, 1.0);
  uv = gl_Vertex.xy * 0.5 + 0.5;
}
)";

// FXAA: along an edge found from the luma of the four diagonal neighbours, two or four samples
// are averaged; the wider average is kept unless it leaves the neighbourhood's luma range.
constexpr const char* FragmentShader = R"(
uniform sampler2D scene;
uniform vec2 texel;
uniform vec4 grade;
uniform float smoothing;
varying vec2 uv;
float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
vec3 at(vec2 p) { return texture2D(scene, p).rgb; }
vec3 smoothed(vec2 p) {
  float nw = luma(at(p + vec2(-1.0, 1.0) * texel));
  float ne = luma(at(p + vec2(1.0, 1.0) * texel));
  float sw = luma(at(p + vec2(-1.0, -1.0) * texel));
  float se = luma(at(p + vec2(1.0, -1.0) * texel));
  vec3 centre = at(p);
  float m = luma(centre);
  float low = min(m, min(min(nw, ne), min(sw, se)));
  float high = max(m, max(max(nw, ne), max(sw, se)));
  if (high - low < max(0.0312, high * 0.125)) return centre;
  vec2 dir = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
  float reduce = max((nw + ne + sw + se) * 0.03125, 0.0078125);
  float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
  dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * texel;
  vec3 two = 0.5 * (at(p - dir / 6.0) + at(p + dir / 6.0));
  vec3 four = 0.5 * two + 0.25 * (at(p - dir * 0.5) + at(p + dir * 0.5));
  float l = luma(four);
  return (l < low || l > high) ? two : four;
}
void main() {
  vec3 c = smoothing > 0.5 ? smoothed(uv) : at(uv);
  gl_FragColor = vec4(mix(c, grade.rgb, grade.a), 1.0);
}
)";

}  // namespace

// Holds the values End writes for the shader. The driver calls back for them while applying the
// material, so they must be filled in before Quad runs.
struct PostPass::Constants : video::IShaderConstantSetCallBack {
  f32 texel[2] = {0, 0};
  f32 grade[4] = {0, 0, 0, 0};
  f32 smoothing = 0;
  void OnSetConstants(video::IMaterialRendererServices* services, s32 /*userData*/) override {
    // A sampler uniform takes the index of a texture unit, here the layer End binds target_ to.
    const s32 unit = 0;
    services->setPixelShaderConstant("scene", &unit, 1);
    services->setPixelShaderConstant("texel", texel, 2);
    services->setPixelShaderConstant("grade", grade, 4);
    services->setPixelShaderConstant("smoothing", &smoothing, 1);
  }
};

// The shader's material keeps the constants alive as long as it needs them.
PostPass::PostPass(video::IVideoDriver& driver) : driver_(&driver), constants_(new Constants) {}

// The driver must still be alive here. Dropping constants_ gives up this object's own reference; a
// shader material that was created holds another.
PostPass::~PostPass() {
  if (target_ != nullptr) driver_->removeTexture(target_);
  constants_->drop();
}

bool PostPass::Begin(const SceneRegistry& registry, video::SColor sky) {
  // Reset first, so that every early return below also turns the matching End into a no-op.
  intoTarget_ = false;
  const bool opengl = driver_->getDriverType() == video::EDT_OPENGL;
  // Smoothing exists only in the shader, so on other drivers an identity grade alone is enough to
  // skip the pass.
  if (registry.Grade.IsIdentity() && (registry.AntiAlias == AntiAliasing::None || !opengl)) return false;
  // The flag is set before the attempt, so a shader that fails to build is not built again each
  // frame; shader_ then stays negative and the pass is skipped.
  if (opengl && !shaderTried_) {
    shaderTried_ = true;
    if (video::IGPUProgrammingServices* gpu = driver_->getGPUProgrammingServices()) {
      shader_ = gpu->addHighLevelShaderMaterial(VertexShader, "main", video::EVST_VS_1_1, FragmentShader, "main",
                                                video::EPST_PS_1_1, constants_, video::EMT_SOLID);
    }
  }
  if ((opengl && shader_ < 0) || !driver_->queryFeature(video::EVDF_RENDER_TO_TARGET)) return false;
  const core::dimension2d<u32> screen = driver_->getScreenSize();
  if (target_ == nullptr || targetSize_ != screen) {
    if (target_ != nullptr) driver_->removeTexture(target_);
    target_ = driver_->addRenderTargetTexture(screen, "torvane:post", video::ECF_A8R8G8B8);
    targetSize_ = screen;
    // targetSize_ already matches the screen here, but the null target_ makes the next Begin try
    // again.
    if (target_ == nullptr) return false;
  }
  // Colour and depth are both cleared, the colour to the sky's.
  intoTarget_ = driver_->setRenderTarget(target_, true, true, sky);
  return intoTarget_;
}

void PostPass::GradeOnCpu(const ColourGrade& g) {
  if (target_->getColorFormat() != video::ECF_A8R8G8B8) return;
  auto* pixels = static_cast<u32*>(target_->lock());
  if (pixels == nullptr) return;
  // Each channel through a table of the mix: three look-ups a pixel.
  const u32 amount = static_cast<u32>(std::lround(std::clamp(g.Amount, 0.0f, 1.0f) * 256));
  const video::SColor to = ToIrr(g.Colour);
  u32 table[3][256];
  const u32 targets[3] = {to.getRed(), to.getGreen(), to.getBlue()};
  for (u32 c = 0; c < 3; ++c) {
    // Fixed-point mix with weights adding up to 256 and 128 for rounding. With Amount 0.25, amount
    // is 64, so 200 mixed towards 0 gives (200 * 192 + 128) >> 8 = 150. Results never exceed 255,
    // so each entry, already shifted to its channel's place, cannot spill into the next.
    for (u32 v = 0; v < 256; ++v) table[c][v] = ((v * (256 - amount) + targets[c] * amount + 128) >> 8) << (16 - 8 * c);
  }
  // The driver may have made the texture in another size than asked for, so the loops stay within
  // both.
  const u32 width = std::min(targetSize_.Width, target_->getSize().Width);
  const u32 height = std::min(targetSize_.Height, target_->getSize().Height);
  // The pitch is in bytes and may include padding, so rows are stepped by it and not by the width.
  const u32 stride = target_->getPitch() / 4;
  for (u32 y = 0; y < height; ++y) {
    u32* row = pixels + y * stride;
    for (u32 x = 0; x < width; ++x) {
      const u32 p = row[x];
      row[x] = 0xff000000u | table[0][(p >> 16) & 0xff] | table[1][(p >> 8) & 0xff] | table[2][p & 0xff];
    }
  }
  target_->unlock();
}

void PostPass::Quad(const video::SMaterial& material) {
  // The caller's transforms are saved and put back at the end; under identity matrices the corners
  // are already in clip space.
  const core::matrix4 projection = driver_->getTransform(video::ETS_PROJECTION);
  const core::matrix4 view = driver_->getTransform(video::ETS_VIEW);
  const core::matrix4 world = driver_->getTransform(video::ETS_WORLD);
  driver_->setTransform(video::ETS_PROJECTION, core::matrix4());
  driver_->setTransform(video::ETS_VIEW, core::matrix4());
  driver_->setTransform(video::ETS_WORLD, core::matrix4());
  const video::SColor white(255, 255, 255, 255);
  video::S3DVertex corners[4] = {
      {-1, 1, 0.5f, 0, 0, -1, white, 0, 0},
      {1, 1, 0.5f, 0, 0, -1, white, 1, 0},
      {1, -1, 0.5f, 0, 0, -1, white, 1, 1},
      {-1, -1, 0.5f, 0, 0, -1, white, 0, 1},
  };
  const u16 indices[6] = {0, 1, 2, 0, 2, 3};
  driver_->setMaterial(material);
  driver_->drawIndexedTriangleList(corners, 4, indices, 2);
  driver_->setTransform(video::ETS_PROJECTION, projection);
  driver_->setTransform(video::ETS_VIEW, view);
  driver_->setTransform(video::ETS_WORLD, world);
}

void PostPass::End(const SceneRegistry& registry) {
  if (!intoTarget_) return;
  intoTarget_ = false;
  const ColourGrade& g = registry.Grade;
  // Back to the screen, clearing neither its colour nor its depth.
  driver_->setRenderTarget(nullptr, false, false);
  if (driver_->getDriverType() != video::EDT_OPENGL) {
    // No shaders: the frame drawn into the texture is graded on the CPU and copied to the screen.
    GradeOnCpu(g);
    driver_->draw2DImage(target_, core::position2d<s32>(0, 0),
                         core::rect<s32>(0, 0, static_cast<s32>(targetSize_.Width), static_cast<s32>(targetSize_.Height)));
    return;
  }
  // The size of one pixel in texture coordinates, the shader's sampling step: 800 pixels across
  // give 0.00125.
  constants_->texel[0] = 1.0f / static_cast<f32>(targetSize_.Width);
  constants_->texel[1] = 1.0f / static_cast<f32>(targetSize_.Height);
  const float amount = std::clamp(g.Amount, 0.0f, 1.0f);
  constants_->grade[0] = g.Colour.r, constants_->grade[1] = g.Colour.g, constants_->grade[2] = g.Colour.b;
  constants_->grade[3] = amount;
  constants_->smoothing = registry.AntiAlias == AntiAliasing::Fxaa ? 1.0f : 0.0f;
  video::SMaterial material;
  material.Lighting = false;
  material.BackfaceCulling = false;
  material.ZWriteEnable = false;
  // The quad has to cover every pixel, whatever depths the screen's buffer still holds.
  material.ZBuffer = video::ECFN_ALWAYS;
  material.MaterialType = static_cast<video::E_MATERIAL_TYPE>(shader_);
  material.setTexture(0, target_);
  // Smoothing samples up to four texels away; clamping keeps those at the border from wrapping to
  // the opposite edge.
  material.TextureLayer[0].TextureWrapU = material.TextureLayer[0].TextureWrapV = video::ETC_CLAMP_TO_EDGE;
  // Smoothing also samples between texel centres, where filtering supplies the blend of
  // neighbours.
  material.TextureLayer[0].BilinearFilter = true;
  Quad(material);
}

}  // namespace Torvane::Platform::Render
