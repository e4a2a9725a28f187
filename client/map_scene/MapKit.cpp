/*
 * Builds the map's models from simple shapes in code and writes them as OBJ meshes with two
 * palette images. Catalogue pairs each model's path with a maker; Write gives each maker an empty
 * MeshBuilder, drops the triangles hidden in domes and saves the text if it changed. Shapes carry
 * palette slots instead of colours, so the slot list, the colour table, the texture points and the
 * images must keep one layout. The path functions serve both the catalogue and whoever asks for a
 * model, which keeps names and files in step. Jitter comes from fixed seeds, so repeated runs give
 * the same shapes.
 */
#include "map_scene/MapKit.h"

#include "map_scene/city/CityRender.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>

#include "data_keepers/serialize/EnumInfo.h"
#include "platform/Vector3.h"
#include "platform_render/Pixels.h"

namespace Torvane::Quarn::Game::MapRender {

using Platform::Color;
using Platform::Vector3;
using CommonsEntity::CoreGame::TribesEnum;
using CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum;
using CommonsEntity::Map::EnviromentResourceTypeEnum;
using CommonsEntity::Map::ResourceTypeEnum;
using CommonsEntity::Map::TerrainTypeEnum;

namespace {

// Palette slots: each colour is a 4 x 4 texel cell of an 8 x 8 grid, sampled at its centre.
enum P : int {
  // A slot's place here is its index in the colour table, so a name put in the middle shifts the
  // ones after it and the table has to shift too. The eight player slots must stay next to each
  // other, because code elsewhere adds a player's index to the first.
  Grass, GrassSide, Sand, SandSide, Snow, SnowSide, Tundra, TundraSide,
  Rock, RockSide, Shallow, Deep, Soil, GridLine, Unknown, WaterSide,
  Leaf, LeafDark, Trunk, HillGreen, Stone, Peak, Fruit, Hide,
  FishOrange, WhaleBlue, Wheat, MineDark, Gold, RuinStone, SpringBlue, Road,
  Wood, RoofRed, Wall, RoofBlue, Cloud, Pink, Violet, Coral,
  Player0, Player1, Player2, Player3, Player4, Player5, Player6, Player7,
  Neutral, MarkYellow, MarkWhite, MarkRed, Glow, HillSand, HillSnow, HillRock,
  HillTundra, RoofGreen, RoofGold, Dark, Ice, CactusGreen, TundraLeaf, RoofPurple,
};
// Eight rows of eight cells; Obj and Write both count on that shape.
constexpr int kPaletteSlots = 64;

// One colour per slot in the order of the enum, with red in the high byte, then green, then blue.
constexpr std::array<std::uint32_t, kPaletteSlots> kPalette = {
    0x6dbb3f, 0x4f7f2c, 0xe8cf7c, 0xb79a52, 0xf2f6fa, 0xb9c7d6, 0x9fa765, 0x6f6d44,
    0xa39d92, 0x6e6a64, 0x4fc3d9, 0x1f5aa6, 0x7a5534, 0x3c4a2e, 0x3a3a40, 0x2c6f9e,
    0x2f9a3a, 0x1f6b2a, 0x6b4423, 0x89a84a, 0x8c8c8c, 0xe9eef2, 0xd8343a, 0xc49a6c,
    0xf08a24, 0x5b7ea0, 0xf2c230, 0x45434a, 0xffd84a, 0xb8ad98, 0x7fe3f0, 0xd9c39a,
    0x9a6a3c, 0xc2452d, 0xefe3c6, 0x3d6fb8, 0xfbfcfd, 0xf28bc6, 0x9a62d4, 0xff7f6a,
    0xe53935, 0x1e88e5, 0xfdd835, 0x8e24aa, 0x43a047, 0xfb8c00, 0x00acc1, 0xd81b60,
    0x9e9e9e, 0xffe14d, 0xffffff, 0xff4d3d, 0xfff3a8, 0xcdb36a, 0xdfe6ee, 0x8f8a80,
    0x7f8a52, 0x4caf50, 0xd4a017, 0x222226, 0xbfe6f5, 0x4f9a42, 0x557a3c, 0x7b4bb3,
};

Color PaletteColour(int slot) {
  // The checked access throws for a slot outside the table.
  const std::uint32_t c = kPalette.at(static_cast<std::size_t>(slot));
  return {static_cast<float>((c >> 16) & 0xff) / 255.0f, static_cast<float>((c >> 8) & 0xff) / 255.0f,
          static_cast<float>(c & 0xff) / 255.0f, 1};
}

// Flat-shaded triangles in the engine's left-handed axes (Y up), front faces wound clockwise
// as seen from outside.
class MeshBuilder {
 public:
  void Triangle(Vector3 a, Vector3 b, Vector3 c, int colour) {
    // The order of the corners decides which side is the front, and Obj takes the normal from it
    // as well.
    tris_.push_back({a, b, c, colour});
  }
  void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, int colour) {
    // The corners must go round the face in order: the quad is split along the line from a to c,
    // and corners given crosswise would fold it.
    Triangle(a, b, c, colour);
    Triangle(a, c, d, colour);
  }
  // An axis-aligned box from its centre and size; `top` colours the upper face. The map is only
  // seen from above, so shapes have no bottom faces.
  void Box(Vector3 c, Vector3 s, int side, int top = -1) {
    // The size is the full extent, so half of it lies on either side of the centre. A box that
    // stands on the ground needs its centre at half its height.
    const Vector3 h = s * 0.5f;
    const float x0 = c.x - h.x, x1 = c.x + h.x, y0 = c.y - h.y, y1 = c.y + h.y, z0 = c.z - h.z, z1 = c.z + h.z;
    // -1 stands for no separate colour, and the upper face then takes that of the sides.
    const int t = top < 0 ? side : top;
    Quad({x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}, t);       // up
    Quad({x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}, side);    // -z
    Quad({x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, {x0, y0, z1}, side);    // +z
    Quad({x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, {x0, y0, z0}, side);    // -x
    Quad({x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}, side);    // +x
  }
  // A prism or frustum about the vertical axis: radius r0 at the base y0, r1 at the top y1
  // (r1 0: a cone), `sides` faces, turned by `turn` degrees.
  void Frustum(Vector3 base, float r0, float r1, float height, int sides, int side, int top = -1, float turn = 0) {
    // The last argument asks for a top face, which Ring leaves out when the upper radius is 0.
    Ring(base, r0, r1, height, sides, side, top < 0 ? side : top, turn, true);
  }
  // A frustum's sides alone, for one whose top is hidden inside what stands on it.
  void Prism(Vector3 base, float r0, float r1, float height, int sides, int side) {
    Ring(base, r0, r1, height, sides, side, side, 0, false);
  }
  // A low dome: stacked frustums. The lower rings have no top face: it would lie inside the
  // dome, never seen but filled every frame.
  void Dome(Vector3 base, float radius, float height, int sides, int colour, int top = -1) {
    // The rings follow a quarter circle at 0, 45 and 90 degrees. A dome of radius 2.2 and height
    // 1.9 narrows to about 1.56 at a height of 1.34, then closes to a point.
    const int rings = 2;
    // Callers may ask for more sides, but 8 becomes 6 here. The record below takes the reduced
    // number, so the test for hidden points uses the dome as it was built.
    sides = std::min(sides, 6);
    // The end of the triangle range is not known yet and is filled in after the rings.
    domes_.push_back({base, radius, height, sides, tris_.size(), 0});
    for (int k = 0; k < rings; ++k) {
      const float f0 = static_cast<float>(k) / rings, f1 = static_cast<float>(k + 1) / rings;
      const float r0 = radius * std::cos(f0 * 1.5707963f), r1 = radius * std::cos(f1 * 1.5707963f);
      const float y0 = height * std::sin(f0 * 1.5707963f), y1 = height * std::sin(f1 * 1.5707963f);
      const bool last = k + 1 == rings;
      // The last radius is given as an exact 0. The cosine of a rounded quarter turn may be a tiny
      // positive number, and Ring would then build quads instead of closing the dome to a point.
      Ring({base.x, base.y + y0, base.z}, r0, last ? 0.0f : r1, y1 - y0, sides, last && top >= 0 ? top : colour,
           colour, 0, false);
    }
    domes_.back().end = tris_.size();
  }
  // Drops every triangle that lies wholly inside one of the model's domes other than its own:
  // never seen (a dome is convex and open only at its base, which the camera is always above),
  // but filled every frame. Any placement of the model keeps it hidden: an affine map keeps a
  // point inside a convex shape inside it.
  void DropHidden() {
    // Triangles are marked first and removed afterwards, since the domes' ranges refer to
    // positions in the full list.
    std::vector<bool> hidden(tris_.size(), false);
    for (std::size_t t = 0; t < tris_.size(); ++t) {
      for (std::size_t d = 0; d < domes_.size() && !hidden[t]; ++d) {
        const DomeSpec& dome = domes_[d];
        // A dome's own triangles lie on its surface and would pass the test within its tolerance,
        // so without this line the dome would remove itself.
        if (t >= dome.start && t < dome.end) continue;
        hidden[t] = dome.Holds(tris_[t].a) && dome.Holds(tris_[t].b) && dome.Holds(tris_[t].c);
      }
    }
    std::size_t kept = 0;
    for (std::size_t t = 0; t < tris_.size(); ++t) {
      // Moves the kept triangles forward in place, in their old order.
      if (!hidden[t]) tris_[kept++] = tris_[t];
    }
    tris_.resize(kept);
    // The ranges no longer match the shortened list. This is why the call belongs after the whole
    // model has been built.
    domes_.clear();
  }
  // A gabled roof over a box footprint, ridge along X.
  void Gable(Vector3 c, float w, float d, float h, int colour) {
    // The given point is the middle of the roof at eaves height; the ridge lies h above it,
    // halfway along the depth. Two quads make the slopes and two triangles close the ends.
    const float x0 = c.x - w / 2, x1 = c.x + w / 2, z0 = c.z - d / 2, z1 = c.z + d / 2, y0 = c.y, y1 = c.y + h;
    Quad({x0, y0, z0}, {x0, y1, c.z}, {x1, y1, c.z}, {x1, y0, z0}, colour);
    Quad({x1, y0, z1}, {x1, y1, c.z}, {x0, y1, c.z}, {x0, y0, z1}, colour);
    Triangle({x0, y0, z1}, {x0, y1, c.z}, {x0, y0, z0}, colour);
    Triangle({x1, y0, z0}, {x1, y1, c.z}, {x1, y0, z1}, colour);
  }
  // The tri-list written as OBJ text. OBJ is right-handed: x is mirrored and each triangle
  // written in the opposite order, which the reader undoes both of. A face's colour is a texture
  // point in the palette.
  std::string Obj() const {
    std::ostringstream out;
    out.precision(5);
    out << "# generated map model\n";
    for (int slot = 0; slot < kPaletteSlots; ++slot) {
      // Points at the middle of the slot's cell, so that filtering does not mix in a neighbour.
      // Slot 9 is column 1 of row 1: u is 1.5 / 8 = 0.1875, and v is written as 0.8125 because OBJ
      // counts it from the bottom.
      const float u = (static_cast<float>(slot % 8) + 0.5f) / 8.0f, v = (static_cast<float>(slot / 8) + 0.5f) / 8.0f;
      out << "vt " << u << ' ' << 1.0f - v << '\n';
    }
    std::vector<const Tri*> sorted;
    for (const Tri& t : tris_) sorted.push_back(&t);
    // Groups triangles of one colour. The stable sort keeps their building order within a colour,
    // so the same model gives the same text and WriteIfChanged can leave its file alone.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Tri* a, const Tri* b) { return a->colour < b->colour; });
    int n = 0;
    for (const Tri* t : sorted) {
      // One normal for the whole triangle gives the flat shading. It is taken from the unmirrored
      // corners and has its x mirrored below like theirs.
      const Vector3 normal = Vector3::Cross(t->b - t->a, t->c - t->a).Normalized();
      for (const Vector3& p : {t->a, t->c, t->b}) out << "v " << -p.x << ' ' << p.y << ' ' << p.z << '\n';
      out << "vn " << -normal.x << ' ' << normal.y << ' ' << normal.z << '\n';
      ++n;
      // OBJ counts from 1, so slot 0 uses texture point 1.
      const int vt = t->colour + 1;
      // Triangles share no vertices: the first uses 1 to 3, the second 4 to 6, and so on, with
      // normal n for the three corners of triangle n.
      out << "f " << 3 * n - 2 << '/' << vt << '/' << n << ' ' << 3 * n - 1 << '/' << vt << '/' << n << ' ' << 3 * n
          << '/' << vt << '/' << n << '\n';
    }
    return out.str();
  }
  bool Empty() const { return tris_.empty(); }

 private:
  // The sides of a frustum, and its top face when `capped` (a cone has none).
  void Ring(Vector3 base, float r0, float r1, float height, int sides, int side, int t, float turn, bool capped) {
    const float y0 = base.y, y1 = base.y + height;
    for (int i = 0; i < sides; ++i) {
      // The second angle of one side is the first of the next, so neighbouring sides meet along an
      // edge.
      const float a0 = Angle(i, sides, turn), a1 = Angle(i + 1, sides, turn);
      const Vector3 b0{base.x + r0 * std::cos(a0), y0, base.z + r0 * std::sin(a0)};
      const Vector3 b1{base.x + r0 * std::cos(a1), y0, base.z + r0 * std::sin(a1)};
      const Vector3 u0{base.x + r1 * std::cos(a0), y1, base.z + r1 * std::sin(a0)};
      const Vector3 u1{base.x + r1 * std::cos(a1), y1, base.z + r1 * std::sin(a1)};
      // With an upper radius of 0 the two upper corners fall together. A single triangle to the
      // tip replaces the quad, whose second half would have no area.
      if (r1 > 0) {
        Quad(b0, b1, u1, u0, side);
        if (capped) Triangle({base.x, y1, base.z}, u0, u1, t);
      } else {
        Triangle(b0, b1, {base.x, y1, base.z}, side);
      }
    }
  }
  struct Tri {
    Vector3 a, b, c;
    int colour;
  };
  // A dome as `Dome` made it (two rings, at most six sides, untilted) and its triangles.
  struct DomeSpec {
    // The middle of the base, not of the body.
    Vector3 base;
    float radius, height;
    int sides;
    // The dome's triangles run from start up to, but not including, end.
    std::size_t start, end;
    // Whether a point lies inside, within a small tolerance for points on the surface.
    bool Holds(Vector3 p) const {
      constexpr float eps = 1e-4f, quarter = 1.5707963f;
      // The height where the two rings meet. It must match the one in Dome, as must the radius
      // there, or visible triangles could be dropped.
      const float y = p.y - base.y, split = height * std::sin(0.5f * quarter);
      if (y < -eps || y > height + eps) return false;
      const float middle = radius * std::cos(0.5f * quarter);
      // Between the rings the radius changes in a straight line, as the flat faces do. The lower
      // ring goes from the full radius to the middle one, the upper from there to 0. The limits at
      // 0 keep points in the tolerance band from giving a radius outside that range.
      const float r = y <= split ? radius + (middle - radius) * std::max(y, 0.0f) / split
                                 : middle * std::max(height - y, 0.0f) / (height - split);
      // Each face is flat, its outward normal half-way between the ring's corners.
      const float apothem = r * std::cos(3.1415927f / static_cast<float>(sides));
      // A point is inside when it is behind every face. With six sides the faces are nearer than
      // the corners: at a radius of 1 they stand about 0.866 from the axis.
      for (int i = 0; i < sides; ++i) {
        const float a = (Angle(i, sides, 0) + Angle(i + 1, sides, 0)) / 2;
        if ((p.x - base.x) * std::cos(a) + (p.z - base.z) * std::sin(a) > apothem + eps) return false;
      }
      return true;
    }
  };
  std::vector<DomeSpec> domes_;
  static float Angle(int i, int sides, float turn) {
    // Clockwise from above in left-handed axes: the angle grows towards -z from +x.
    return -(static_cast<float>(i) / static_cast<float>(sides) * 6.2831853f + turn * 0.01745329f);
  }
  std::vector<Tri> tris_;
};

// A tile is 5 units wide and its model is centred on the origin, so it runs from -2.5 to 2.5 along
// x and z.
constexpr float kTile = 5.0f;
constexpr float kHalf = kTile / 2;

// A small deterministic stream for the shapes' jitter (placement of trees and stones): the
// models come out the same on every run.
struct ShapeNoise {
  std::uint32_t state;
  // Unsigned arithmetic wraps round. The 1 gives seed 0 a state other than zero; from a state of
  // zero the shifts below would return zero for good.
  explicit ShapeNoise(std::uint32_t seed) : state(seed * 2654435761u + 1) {}
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Gives steps of 1 / 10000 from 0 to 0.9999.
    return static_cast<float>(state % 10000) / 10000.0f;
  }
  // Uses up one number of the stream, so adding or reordering calls moves whatever is placed after
  // them.
  float Range(float a, float b) { return a + (b - a) * Next(); }
};

// Palette slots, not colours.
struct FamilyLook {
  int ground, hill, leaf, leafDark, flower;
};
FamilyLook LookOf(TerrainFamily f) {
  switch (f) {
    case TerrainFamily::Desert: return {Sand, HillSand, CactusGreen, LeafDark, Coral};
    case TerrainFamily::Frozen: return {Snow, HillSnow, LeafDark, TundraLeaf, Ice};
    case TerrainFamily::Grassland: return {Grass, HillGreen, Leaf, LeafDark, Pink};
    case TerrainFamily::Rocky: return {Rock, HillRock, TundraLeaf, LeafDark, Violet};
    case TerrainFamily::Tundra: return {Tundra, HillTundra, TundraLeaf, LeafDark, MarkWhite};
  }
  // A value outside the families looks like grassland.
  return {Grass, HillGreen, Leaf, LeafDark, Pink};
}
const char* FamilyName(TerrainFamily f) {
  static constexpr std::array<const char*, 5> names = {"Desert", "Frozen", "Grassland", "Rocky", "Tundra"};
  // The names are found by the enum's value, so they must stay in its order. They become part of
  // the file names.
  return names.at(static_cast<std::size_t>(f));
}

// Places one tree with its foot at the given point. The variant's parity picks the lighter or the
// darker leaf; a cactus ignores it.
void Tree(MeshBuilder& m, Vector3 at, float scale, const FamilyLook& look, TerrainFamily family, int variant) {
  if (family == TerrainFamily::Desert) {
    // A cactus: a column and an arm.
    m.Frustum(at, 0.3f * scale, 0.25f * scale, 1.8f * scale, 6, look.leaf);
    m.Box({at.x + 0.35f * scale, at.y + 1.0f * scale, at.z}, Vector3{0.3f, 0.6f, 0.3f} * scale, look.leaf);
    return;
  }
  const int leaf = variant % 2 == 0 ? look.leaf : look.leafDark;
  // The trunk ends where the crown begins, without a top: above that it would be inside.
  m.Prism(at, 0.18f * scale, 0.14f * scale, 0.5f * scale, 4, Trunk);
  // The first crown cone begins at 0.5, where the trunk stops. The second starts at 1.3, below the
  // first one's tip at 2.0, so there is no gap between them.
  m.Frustum({at.x, at.y + 0.5f * scale, at.z}, 0.85f * scale, 0, 1.5f * scale, 5, leaf);
  m.Frustum({at.x, at.y + 1.3f * scale, at.z}, 0.6f * scale, 0, 1.1f * scale, 5, leaf);
  // The cap ends at 2.4 like the cone beneath it. That cone is about 0.27 wide where the cap
  // starts, and the cap's 0.28 puts the snow just outside it.
  if (family == TerrainFamily::Frozen) m.Frustum({at.x, at.y + 1.9f * scale, at.z}, 0.28f * scale, 0, 0.5f * scale, 6, Snow);
}

void Forest(MeshBuilder& m, TerrainFamily family, int variant, bool clearing) {
  const FamilyLook look = LookOf(family);
  // The seed mixes family, variant and clearing so that the forests differ. Family 2, variant 1
  // with a clearing gives 62 + 7 + 101 = 170.
  ShapeNoise noise(static_cast<std::uint32_t>(static_cast<int>(family) * 31 + variant * 7 + (clearing ? 101 : 0)));
  // Trees at the centre and the four corners, each moved a little; a forest with something on
  // it leaves the middle free.
  static constexpr float kSpots[5][2] = {{0, 0}, {-1.4f, -1.3f}, {1.4f, -1.2f}, {-1.3f, 1.4f}, {1.3f, 1.3f}};
  // The first spot is the centre, so a clearing starts from the second.
  for (int i = clearing ? 1 : 0; i < 5; ++i) {
    // A trunk can stand up to 1.75 from the centre along one axis, within the tile's 2.5; its
    // crown may still reach over the edge.
    const float x = kSpots[i][0] + noise.Range(-0.35f, 0.35f), z = kSpots[i][1] + noise.Range(-0.35f, 0.35f);
    // Adding the variant to the spot's number swaps light and dark trees from one variant to the
    // next.
    Tree(m, {x, 0, z}, noise.Range(0.95f, 1.3f), look, family, i + variant);
  }
}

void Hill(MeshBuilder& m, TerrainFamily family, int variant) {
  const FamilyLook look = LookOf(family);
  // Variant 0 has its own placement and other values share the second. The two domes overlap, and
  // DropHidden removes the triangles that lie wholly inside the other one.
  m.Dome({variant == 0 ? -0.4f : 0.5f, 0, variant == 0 ? 0.3f : -0.3f}, 2.2f, 1.9f, 8, look.hill);
  m.Dome({variant == 0 ? 1.1f : -1.2f, 0, variant == 0 ? -0.9f : 1.0f}, 1.2f, 1.1f, 7, look.hill);
}

void Mountain(MeshBuilder& m, TerrainFamily family, int variant) {
  const FamilyLook look = LookOf(family);
  // Turning the cones by 30 degrees makes the second variant from the same shape.
  const float turn = variant == 0 ? 0.0f : 30.0f;
  m.Dome({0, 0, 0}, 2.4f, 0.8f, 8, look.hill);
  m.Frustum({-0.3f, 0.3f, 0.2f}, 1.9f, 0, 4.2f, 6, Stone, -1, turn);
  m.Frustum({-0.3f, 3.0f, 0.2f}, 0.62f, 0, 1.5f, 6, Peak, -1, turn);
  m.Frustum({1.3f, 0.3f, -1.0f}, 1.1f, 0, 2.4f, 5, RockSide, -1, turn + 20);
}

// A resource without a case adds nothing, and Write refuses a model without triangles. A new entry
// in the catalogue's list therefore needs a case here.
void Resource(MeshBuilder& m, ResourceTypeEnum r) {
  switch (r) {
    case ResourceTypeEnum::Fruits:
      for (int i = 0; i < 3; ++i) {
        // Puts the bushes at x -0.9, 0 and 0.9, the middle one moved along z so that they do not
        // stand in a row.
        const float x = -0.9f + 0.9f * static_cast<float>(i), z = i == 1 ? 0.7f : -0.3f;
        m.Frustum({x, 0, z}, 0.5f, 0.5f, 0.16f, 8, Trunk);
        m.Box({x, 0.5f, z}, {0.42f, 0.42f, 0.42f}, Fruit);
        m.Box({x + 0.1f, 0.85f, z}, {0.12f, 0.22f, 0.12f}, Leaf);
      }
      break;
    case ResourceTypeEnum::Animals:
      for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -0.6f : 0.7f, z = i == 0 ? 0.3f : -0.4f;
        m.Box({x, 0.55f, z}, {1.0f, 0.5f, 0.45f}, Hide);
        m.Box({x + 0.6f, 0.9f, z}, {0.35f, 0.35f, 0.3f}, Hide);
        // Two legs per animal, in the middle of the body's depth.
        for (float lx : {-0.35f, 0.35f}) m.Box({x + lx, 0.15f, z}, {0.12f, 0.3f, 0.12f}, Trunk);
        m.Box({x + 0.55f, 1.15f, z}, {0.05f, 0.3f, 0.3f}, Wood);
      }
      break;
    case ResourceTypeEnum::Fish:
      for (int i = 0; i < 3; ++i) {
        const float x = -0.8f + 0.8f * static_cast<float>(i), z = i == 1 ? -0.6f : 0.4f;
        m.Box({x, 0.1f, z}, {0.7f, 0.22f, 0.25f}, FishOrange);
        m.Frustum({x - 0.45f, 0.0f, z}, 0.2f, 0, 0.3f, 3, FishOrange);
      }
      break;
    case ResourceTypeEnum::Whale:
      // The body starts at -0.2, below the water's surface at -0.1, so no gap shows along the
      // waterline.
      m.Dome({0, -0.2f, 0}, 1.3f, 0.9f, 8, WhaleBlue);
      m.Box({-1.3f, 0.2f, 0}, {0.5f, 0.12f, 0.9f}, WhaleBlue);
      m.Box({0.4f, 0.9f, 0}, {0.1f, 0.7f, 0.1f}, SpringBlue);
      break;
    case ResourceTypeEnum::Crop:
      for (int i = 0; i < 3; ++i) m.Box({-1.0f + static_cast<float>(i), 0.35f, 0}, {0.55f, 0.7f, 2.2f}, Wheat);
      break;
    case ResourceTypeEnum::Mine:
      m.Frustum({0, 0, 0}, 1.3f, 0.6f, 0.8f, 6, MineDark);
      // The lumps reach below the heap's flat top at 0.8, so they look set into it.
      m.Box({0.5f, 0.95f, 0.2f}, {0.4f, 0.4f, 0.4f}, Gold);
      m.Box({-0.4f, 0.9f, -0.3f}, {0.35f, 0.3f, 0.35f}, Gold);
      break;
    case ResourceTypeEnum::Ruins:
      m.Box({0, 0.1f, 0}, {2.4f, 0.2f, 2.0f}, RuinStone);
      // The columns start at 0.1, inside the floor slab, and end at 1.7. The beam across them
      // begins at 1.625, so they run into it.
      for (float x : {-0.9f, 0.9f}) m.Box({x, 0.9f, -0.7f}, {0.4f, 1.6f, 0.4f}, RuinStone);
      // A shorter column, ending at 0.9 and carrying nothing.
      m.Box({0.9f, 0.5f, 0.7f}, {0.4f, 0.8f, 0.4f}, RuinStone);
      m.Box({0, 1.8f, -0.7f}, {2.2f, 0.35f, 0.45f}, RuinStone);
      break;
    case ResourceTypeEnum::Spring:
      // The separate top colour turns the upper face of the stone basin into water.
      m.Frustum({0, 0, 0}, 1.1f, 1.0f, 0.25f, 10, Stone, SpringBlue);
      m.Frustum({0, 0.25f, 0}, 0.25f, 0, 0.9f, 6, SpringBlue);
      break;
    default:
      break;
  }
}

void Decoration(MeshBuilder& m, TerrainFamily family, int index) {
  const FamilyLook look = LookOf(family);
  ShapeNoise noise(static_cast<std::uint32_t>(static_cast<int>(family) * 13 + index * 5 + 3));
  // Both numbers are drawn before the shape is chosen, so the place depends on the seed and not on
  // what stands there.
  const float x = noise.Range(-1.4f, 1.4f), z = noise.Range(-1.4f, 1.4f);
  switch (index) {
    case 0:  // stones
      m.Box({x, 0.15f, z}, {0.5f, 0.3f, 0.4f}, Stone);
      m.Box({x + 0.45f, 0.1f, z + 0.3f}, {0.3f, 0.2f, 0.3f}, RockSide);
      break;
    case 1:  // flowers
      // The odd ones are moved 0.3 along z, which gives a zigzag.
      for (int i = 0; i < 4; ++i) m.Box({x + 0.3f * static_cast<float>(i), 0.12f, z + (i % 2) * 0.3f}, {0.18f, 0.24f, 0.18f}, look.flower);
      break;
    case 2:  // a shrub
      m.Dome({x, 0, z}, 0.55f, 0.5f, 6, look.leafDark);
      break;
    case 3:  // grass tufts
      for (int i = 0; i < 3; ++i) m.Frustum({x + 0.35f * static_cast<float>(i), 0, z}, 0.15f, 0, 0.45f, 3, look.leaf);
      break;
    case 4:  // a boulder
      m.Dome({x, 0, z}, 0.6f, 0.55f, 5, RockSide);
      break;
    case 5:  // a log
      m.Box({x, 0.12f, z}, {1.1f, 0.24f, 0.24f}, Trunk);
      break;
    default:  // a small tree
      // Numbers without a case of their own become trees of about half size, with the number's
      // parity choosing the leaf.
      Tree(m, {x, 0, z}, 0.55f, look, family, index);
      break;
  }
}

int TerrainTop(TerrainTypeEnum t) {
  switch (t) {
    case TerrainTypeEnum::Winter: return Snow;
    case TerrainTypeEnum::Tundra: return Tundra;
    case TerrainTypeEnum::Grassland: return Grass;
    case TerrainTypeEnum::Desert: return Sand;
    case TerrainTypeEnum::Rocky: return Rock;
    case TerrainTypeEnum::ShallowWater: return Shallow;
    case TerrainTypeEnum::DeepWater: return Deep;
    // Types without a colour here get the slot for unknown ground.
    default: return Unknown;
  }
}
void GridLines(MeshBuilder& m, float y) {
  // Two edges per tile: with its neighbours' every tile is framed.
  const float w = 0.08f;
  m.Quad({-kHalf, y, -kHalf}, {-kHalf, y, kHalf}, {-kHalf + w, y, kHalf}, {-kHalf + w, y, -kHalf}, GridLine);
  m.Quad({-kHalf, y, -kHalf}, {-kHalf, y, -kHalf + w}, {kHalf, y, -kHalf + w}, {kHalf, y, -kHalf}, GridLine);
}

void TerrainTile(MeshBuilder& m, TerrainTypeEnum t, bool grid) {
  const bool water = t == TerrainTypeEnum::ShallowWater || t == TerrainTypeEnum::DeepWater;
  // Water stands a little below the land so coasts read as a step. A tile is its top: the slab's
  // sides (soil under land) are pieces of their own, placed only where a side shows.
  const float top = water ? -0.1f : 0.0f;
  // The corners go round clockwise as seen from above, which makes the upper side the front.
  m.Quad({-kHalf, top, -kHalf}, {-kHalf, top, kHalf}, {kHalf, top, kHalf}, {kHalf, top, -kHalf}, TerrainTop(t));
  if (t == TerrainTypeEnum::Rocky) {
    // Two flat stones with their lower faces at ground level, the same on each rocky tile.
    m.Box({1.2f, 0.08f, -1.1f}, {0.6f, 0.16f, 0.5f}, RockSide);
    m.Box({-1.3f, 0.06f, 1.0f}, {0.5f, 0.12f, 0.4f}, RockSide);
  }
  // The lines lie 0.02 above the surface; in the same plane the two would flicker through each
  // other.
  if (grid) GridLines(m, top + 0.02f);
}

// One side of a tile's slab, one unit deep from the tile's top down, on its -z edge facing out;
// the layer scales it to the drop to the neighbour and turns it to its side.
void SlabSide(MeshBuilder& m, bool water) {
  // The depth of exactly 1 is what lets a scale factor equal the drop: scaled by 0.1, the side
  // reaches down 0.1.
  m.Quad({-kHalf, -1, -kHalf}, {-kHalf, 0, -kHalf}, {kHalf, 0, -kHalf}, {kHalf, -1, -kHalf}, water ? WaterSide : Soil);
}

void WaterSkirt(MeshBuilder& m, bool deep) {
  // The skirt closes the far edge of the map under a water tile (the tile's +z side).
  m.Box({0, -2.2f, kHalf - 0.05f}, {kTile, 3.2f, 0.1f}, deep ? Deep : Shallow);
}

// Pieces are modelled in one direction and rely on being turned when placed.
void RoadPieceShape(MeshBuilder& m, RoadPiece p) {
  const float w = 0.9f, y = 0.05f;
  switch (p) {
    case RoadPiece::Center: m.Frustum({0, 0, 0}, 0.62f, 0.62f, 0.1f, 8, Road); break;
    // Bridge pieces use wood in place of the road colour.
    case RoadPiece::WaterCenter: m.Frustum({0, 0, 0}, 0.7f, 0.7f, 0.14f, 8, Wood); break;
    // Half pieces reach from the centre to the tile's left edge (-x) at 0 degrees, and to the
    // lower-left corner (-x, +z) for the diagonals.
    case RoadPiece::Line: m.Box({-kHalf / 2, y, 0}, {kHalf, 0.1f, w}, Road); break;
    // Runs from 0.03 to 0.17, where the flat piece runs from 0 to 0.1, so the road stays higher on
    // a slope.
    case RoadPiece::HillLine: m.Box({-kHalf / 2, y + 0.05f, 0}, {kHalf, 0.14f, w}, Road); break;
    case RoadPiece::WaterLine:
      m.Box({-kHalf / 2, y, 0}, {kHalf, 0.12f, w}, Wood);
      // The posts go down to -0.65, through the water's surface at -0.1, and end at 0.05 inside
      // the planks.
      for (float x : {-0.8f, -2.0f}) m.Box({x, -0.3f, 0.45f}, {0.15f, 0.7f, 0.15f}, Trunk);
      break;
    case RoadPiece::Diagonal:
    case RoadPiece::HillDiagonal:
    case RoadPiece::WaterDiagonal: {
      const int colour = p == RoadPiece::WaterDiagonal ? Wood : Road;
      // Half the road's width, split over x and z for a strip at 45 degrees: 0.45 x 0.7071 is
      // about 0.318.
      const float r = w / 2 * 0.7071f, y1 = p == RoadPiece::HillDiagonal ? 0.15f : 0.1f;
      // a and b lie on either side of the tile's centre, c and d on either side of its corner at
      // (-2.5, 2.5). The distance from a to b is the full width of 0.9. The far end reaches about
      // 0.318 past the tile's edges, where the strip goes on diagonally.
      const Vector3 a{r, y1, r}, b{-r, y1, -r}, c{-kHalf - r, y1, kHalf - r}, d{-kHalf + r, y1, kHalf + r};
      // Starting at b takes the corners round clockwise from above; the reverse order would show
      // the road from below.
      m.Quad(b, c, d, a, colour);
      break;
    }
    case RoadPiece::Sign:
      m.Box({0.9f, 0.7f, -0.9f}, {0.12f, 1.4f, 0.12f}, Wood);
      m.Box({0.9f, 1.25f, -0.9f}, {0.8f, 0.3f, 0.08f}, Wall);
      break;
  }
}

void BorderShape(MeshBuilder& m, BorderPiece p, int colour) {
  // Strips just inside the tile's edges: 0 degrees puts a line on the top side (-z); a corner
  // adds the right side (+x); a three-line adds the left; the inner corner is a small square
  // at the top-right corner.
  const float w = 0.5f, h = 0.3f, in = kHalf - w / 2;
  // The strips are centred 2.25 from the middle and 0.5 wide, so they cover 2.0 to 2.5 and stay on
  // their own tile. Borders of two neighbours therefore lie side by side instead of in one place.
  auto top = [&] { m.Box({0, h / 2, -in}, {kTile, h, w}, colour); };
  auto right = [&] { m.Box({in, h / 2, 0}, {w, h, kTile}, colour); };
  auto left = [&] { m.Box({-in, h / 2, 0}, {w, h, kTile}, colour); };
  switch (p) {
    case BorderPiece::Line: top(); break;
    case BorderPiece::Corner: top(); right(); break;
    case BorderPiece::ThreeLine: top(); right(); left(); break;
    case BorderPiece::InnerCorner: m.Box({in, h / 2, -in}, {w, h, w}, colour); break;
  }
}

void CloudShape(MeshBuilder& m) {
  // Wider than a tile, so that neighbouring clouds merge into one cover.
  m.Dome({0, 0, 0}, 3.0f, 2.0f, 6, Cloud);
  // The two lower domes make the outline uneven. Their parts inside the large one are dropped
  // before writing.
  m.Dome({1.9f, -0.3f, 0.9f}, 2.0f, 1.4f, 5, Cloud);
  m.Dome({-1.8f, -0.3f, -0.8f}, 2.1f, 1.5f, 5, Cloud);
}

// A house: walls and a roof in the given colour.
void House(MeshBuilder& m, Vector3 at, float w, float d, float h, int wall, int roof) {
  // The given point is on the floor, in the middle of the house, so the walls' box is raised by
  // half its height.
  m.Box({at.x, at.y + h / 2, at.z}, {w, h, d}, wall);
  // The roof stands out 0.1 beyond the walls on each side and is 0.6 of their height. Walls of 1.0
  // put the eaves at 1.0 and the ridge at 1.6.
  m.Gable({at.x, at.y + h, at.z}, w + 0.2f, d + 0.2f, h * 0.6f, roof);
}

void BuildingShape(MeshBuilder& m, BuildingTypeEnum type) {
  // The bed of soil comes before the choice of type, so each building has at least this shape. Its
  // top is at 0.1, and parts starting at 0 reach into it.
  m.Box({0, 0.05f, 0}, {3.6f, 0.1f, 3.6f}, Soil);
  switch (type) {
    case BuildingTypeEnum::Farm:
      for (int i = 0; i < 4; ++i) m.Box({-1.2f + 0.8f * static_cast<float>(i), 0.25f, 0.3f}, {0.55f, 0.3f, 2.4f}, Wheat);
      m.Box({0, 0.2f, -1.3f}, {3.2f, 0.2f, 0.2f}, Wood);
      break;
    case BuildingTypeEnum::Windmill:
      m.Frustum({0, 0, 0}, 0.9f, 0.6f, 2.6f, 8, Wall);
      // The cap is wider than the tower's top, 0.75 against 0.6, and so overhangs it.
      m.Frustum({0, 2.6f, 0}, 0.75f, 0, 0.8f, 8, RoofRed);
      // At the height of the hub the tower is about 0.65 in radius, so sails at a distance of 0.8
      // stand clear of it. The two crossed bars make the four sails.
      m.Box({0, 2.2f, -0.8f}, {3.0f, 0.25f, 0.08f}, Wood);
      m.Box({0, 2.2f, -0.8f}, {0.25f, 3.0f, 0.08f}, Wood);
      break;
    case BuildingTypeEnum::Orchard:
      for (int i = 0; i < 4; ++i) {
        // The parity of i picks the side along x and the half of the count picks it along z, which
        // gives the four corners.
        const float x = i % 2 == 0 ? -0.8f : 0.8f, z = i < 2 ? -0.8f : 0.8f;
        m.Frustum({x, 0, z}, 0.12f, 0.1f, 0.5f, 5, Trunk);
        // The crown starts at 0.45, just below the trunk's end at 0.5, so the trunk's top face is
        // inside it and gets dropped.
        m.Dome({x, 0.45f, z}, 0.6f, 0.7f, 6, Leaf);
        m.Box({x + 0.3f, 0.8f, z}, {0.2f, 0.2f, 0.2f}, Fruit);
      }
      break;
    case BuildingTypeEnum::Cottage: House(m, {0, 0, 0}, 1.8f, 1.4f, 1.0f, Wall, RoofRed); break;
    case BuildingTypeEnum::Market:
      for (int i = 0; i < 3; ++i) {
        const float x = -1.1f + 1.1f * static_cast<float>(i);
        m.Box({x, 0.45f, 0}, {0.8f, 0.7f, 0.8f}, Wood);
        // The stall ends at 0.8, where its roof begins.
        m.Gable({x, 0.8f, 0}, 1.0f, 1.0f, 0.4f, i == 1 ? RoofGold : RoofRed);
      }
      break;
    case BuildingTypeEnum::Pasture:
      for (float x : {-1.5f, 1.5f}) m.Box({x, 0.3f, 0}, {0.12f, 0.6f, 3.0f}, Wood);
      for (float z : {-1.5f, 1.5f}) m.Box({0, 0.45f, z}, {3.0f, 0.1f, 0.12f}, Wood);
      m.Box({0, 0.5f, 0.2f}, {0.9f, 0.45f, 0.45f}, Hide);
      break;
    case BuildingTypeEnum::Port:
      m.Box({0, 0.15f, 0.6f}, {3.4f, 0.2f, 1.6f}, Wood);
      House(m, {-0.8f, 0.25f, -0.8f}, 1.2f, 1.0f, 0.8f, Wall, RoofBlue);
      m.Box({1.2f, 1.2f, 0.9f}, {0.1f, 2.0f, 0.1f}, Wood);
      break;
    case BuildingTypeEnum::TradeHouse:
      House(m, {0, 0, 0}, 2.4f, 1.6f, 1.2f, Wall, RoofGold);
      m.Box({0, 0.3f, 1.1f}, {0.6f, 0.6f, 0.4f}, Wood);
      break;
    case BuildingTypeEnum::Trawler:
      m.Box({0, 0.25f, 0}, {2.6f, 0.5f, 1.0f}, Wood);
      m.Box({0.3f, 0.75f, 0}, {0.9f, 0.5f, 0.7f}, Wall);
      m.Box({-0.6f, 1.2f, 0}, {0.1f, 1.4f, 0.1f}, Wood);
      break;
    case BuildingTypeEnum::Cabin: House(m, {0, 0, 0}, 1.6f, 1.2f, 0.8f, Wood, RoofGreen); break;
    case BuildingTypeEnum::Sawmill:
      House(m, {-0.5f, 0, 0}, 1.8f, 1.3f, 0.9f, Wood, RoofGreen);
      // The logs are 0.25 high and rise by 0.25, so they lie on one another without a gap.
      for (int i = 0; i < 3; ++i) m.Box({1.2f, 0.2f + 0.25f * static_cast<float>(i), 0}, {0.25f, 0.25f, 1.6f}, Trunk);
      break;
    case BuildingTypeEnum::Palace:
      m.Box({0, 0.8f, 0}, {2.6f, 1.6f, 2.0f}, Wall);
      m.Frustum({0, 1.6f, 0}, 0.9f, 0, 1.4f, 8, RoofGold);
      // The towers take the roof's colour on their flat tops alone.
      for (float x : {-1.3f, 1.3f}) m.Frustum({x, 0, -1.0f}, 0.3f, 0.3f, 2.2f, 6, Wall, RoofGold);
      break;
    case BuildingTypeEnum::Mine:
      m.Frustum({0, 0, 0}, 1.4f, 0.7f, 1.0f, 6, MineDark);
      m.Box({0, 0.45f, 1.05f}, {0.8f, 0.9f, 0.3f}, Dark);
      m.Box({0.9f, 0.2f, 1.2f}, {0.5f, 0.3f, 0.4f}, Gold);
      break;
    case BuildingTypeEnum::Forge:
      House(m, {0, 0, 0}, 1.8f, 1.4f, 1.0f, Stone, RoofRed);
      m.Box({0.6f, 1.6f, 0.2f}, {0.35f, 1.2f, 0.35f}, RockSide);
      break;
    case BuildingTypeEnum::Bank:
      m.Box({0, 0.7f, 0}, {2.2f, 1.4f, 1.6f}, Wall);
      // The columns stand just in front of the wall at 0.8. The roof below is 2.0 deep and reaches
      // 1.0, so it covers them.
      for (int i = 0; i < 4; ++i) m.Box({-0.9f + 0.6f * static_cast<float>(i), 0.7f, 0.9f}, {0.18f, 1.4f, 0.18f}, MarkWhite);
      m.Gable({0, 1.4f, 0}, 2.4f, 2.0f, 0.5f, RoofGold);
      break;
    case BuildingTypeEnum::Fort:
      m.Box({0, 0.6f, 0}, {2.8f, 1.2f, 2.8f}, Stone);
      for (int i = 0; i < 4; ++i) {
        const float x = i % 2 == 0 ? -1.3f : 1.3f, z = i < 2 ? -1.3f : 1.3f;
        // The corner blocks start at 1.2, on top of the walls, and stand out 0.2 beyond them.
        m.Box({x, 1.5f, z}, {0.6f, 0.6f, 0.6f}, RockSide);
      }
      break;
    case BuildingTypeEnum::WaterTemple:
      // The temples are stacked tiers: the base height of one is the sum of the heights below it,
      // here 0.4 and then 0.4 + 1.2 = 1.6. Changing one height means moving what stands on it.
      m.Frustum({0, 0, 0}, 1.4f, 1.2f, 0.4f, 8, Wall);
      m.Frustum({0, 0.4f, 0}, 0.9f, 0.9f, 1.2f, 8, SpringBlue);
      m.Frustum({0, 1.6f, 0}, 1.1f, 0, 0.8f, 8, RoofBlue);
      break;
    case BuildingTypeEnum::EarthTemple:
      // With four sides the corners would lie on the axes; the turn of 45 degrees sets the steps
      // square to the tile. Each step begins narrower than the top of the one below, which leaves
      // a ledge.
      m.Frustum({0, 0, 0}, 1.6f, 1.3f, 0.5f, 4, RuinStone, -1, 45);
      m.Frustum({0, 0.5f, 0}, 1.2f, 0.9f, 0.5f, 4, RuinStone, -1, 45);
      m.Frustum({0, 1.0f, 0}, 0.8f, 0, 0.9f, 4, Gold, -1, 45);
      break;
    case BuildingTypeEnum::WoodsTemple:
      m.Frustum({0, 0, 0}, 1.4f, 1.2f, 0.4f, 8, Wood);
      m.Frustum({0, 0.4f, 0}, 0.8f, 0.8f, 1.0f, 8, Wood);
      m.Frustum({0, 1.4f, 0}, 1.3f, 0, 1.2f, 8, RoofGreen);
      break;
    case BuildingTypeEnum::Armory:
      House(m, {0, 0, 0}, 2.0f, 1.5f, 1.1f, Stone, RoofPurple);
      m.Box({1.2f, 0.6f, 0.9f}, {0.1f, 1.2f, 0.1f}, Wood);
      m.Box({1.2f, 1.2f, 0.9f}, {0.5f, 0.1f, 0.1f}, Stone);
      break;
    // Types without a case get a plain house, so the catalogue can list them without Write
    // failing.
    default:
      House(m, {0, 0, 0}, 1.4f, 1.2f, 0.8f, Wall, RoofPurple);
      break;
  }
}

int TribeRoof(TribesEnum tribe) {
  switch (tribe) {
    case TribesEnum::Persians: return RoofGold;
    case TribesEnum::Europeans: return RoofRed;
    case TribesEnum::Japanese: return Dark;
    case TribesEnum::Tribal: return Wheat;
    // Covers the list's Non entry as well as any tribe without its own colour.
    default: return RoofBlue;
  }
}
int TribeWall(TribesEnum tribe) {
  switch (tribe) {
    case TribesEnum::Persians: return Sand;
    case TribesEnum::Tribal: return Wood;
    default: return Wall;
  }
}

void CityHouseShape(MeshBuilder& m, TribesEnum tribe) {
  if (tribe == TribesEnum::Tribal) {
    m.Frustum({0, 0, 0}, 0.7f, 0.7f, 0.6f, 7, TribeWall(tribe));
    m.Frustum({0, 0.6f, 0}, 0.85f, 0, 0.8f, 7, TribeRoof(tribe));
  } else if (tribe == TribesEnum::Persians) {
    m.Box({0, 0.45f, 0}, {1.1f, 0.9f, 1.1f}, TribeWall(tribe));
    // The dome stands on the flat roof at 0.9, inside the walls' outline, so part of the flat roof
    // stays visible.
    m.Dome({0, 0.9f, 0}, 0.45f, 0.45f, 8, TribeRoof(tribe));
  } else if (tribe == TribesEnum::Japanese) {
    m.Box({0, 0.4f, 0}, {1.1f, 0.8f, 1.0f}, TribeWall(tribe));
    // Turned by 45 degrees, the four-sided cone is a square pyramid. Its corner radius of 0.95
    // puts the eaves about 0.67 from the middle, beyond walls at 0.55 and 0.5.
    m.Frustum({0, 0.8f, 0}, 0.95f, 0, 0.5f, 4, TribeRoof(tribe), -1, 45);
  } else {
    House(m, {0, 0, 0}, 1.1f, 1.0f, 0.8f, TribeWall(tribe), TribeRoof(tribe));
  }
}

void CityTowerShape(MeshBuilder& m, TribesEnum tribe) {
  m.Box({0, 0.08f, 0}, {2.2f, 0.16f, 2.2f}, RuinStone);
  // The body runs from 0.05 to 1.95: it starts inside the base slab and ends where the roof
  // begins.
  m.Box({0, 1.0f, 0}, {1.2f, 1.9f, 1.2f}, TribeWall(tribe));
  m.Frustum({0, 1.95f, 0}, 1.0f, 0, 1.2f, 4, TribeRoof(tribe), -1, 45);
}

void CityWallShape(MeshBuilder& m) {
  // The four walls overlap at the corners. They reach 2.3 from the middle, so the ring stays
  // inside the tile's 2.5.
  m.Box({0, 0.4f, -2.1f}, {4.6f, 0.8f, 0.3f}, Stone);
  m.Box({0, 0.4f, 2.1f}, {4.6f, 0.8f, 0.3f}, Stone);
  m.Box({-2.1f, 0.4f, 0}, {0.3f, 0.8f, 4.6f}, Stone);
  m.Box({2.1f, 0.4f, 0}, {0.3f, 0.8f, 4.6f}, Stone);
}

void MarkerShape(MeshBuilder& m, MarkerKind k) {
  switch (k) {
    case MarkerKind::SelectedTile: {
      const float w = 0.3f, in = kHalf - w / 2;
      // Both signs together draw the four edges, two along x and two along z.
      for (float s : {-1.0f, 1.0f}) {
        m.Box({0, 0.1f, s * in}, {kTile, 0.2f, w}, MarkWhite);
        m.Box({s * in, 0.1f, 0}, {w, 0.2f, kTile}, MarkWhite);
      }
      break;
    }
    case MarkerKind::MoveTarget:
      m.Frustum({0, 0, 0}, 1.2f, 1.2f, 0.12f, 12, MarkYellow);
      m.Frustum({0, 0.7f, 0}, 0.45f, 0, -0.7f, 4, MarkYellow);
      m.Frustum({0, 0.7f, 0}, 0.45f, 0.45f, 0.1f, 4, MarkYellow);
      break;
    case MarkerKind::PathDot: m.Frustum({0, 0, 0}, 0.32f, 0.32f, 0.12f, 8, MarkWhite); break;
    case MarkerKind::ActionMarker:
      m.Frustum({0, 0, 0}, 0.9f, 0.9f, 0.1f, 10, MarkYellow);
      // A bar from 0.9 to 1.9 with a separate cube from 0.5 to 0.8 below it; the gap between them
      // makes the two read as an exclamation mark.
      m.Box({0, 1.4f, 0}, {0.3f, 1.0f, 0.3f}, MarkYellow);
      m.Box({0, 0.65f, 0}, {0.3f, 0.3f, 0.3f}, MarkYellow);
      break;
    case MarkerKind::BattleLock:
      m.Box({-0.3f, 0.9f, 0}, {0.15f, 1.6f, 0.15f}, MarkRed);
      m.Box({0.3f, 0.9f, 0}, {0.15f, 1.6f, 0.15f}, MarkRed);
      m.Box({0, 1.2f, 0}, {1.2f, 0.15f, 0.15f}, Stone);
      break;
    // Leaves 0.3 free along each edge, so markers on neighbouring tiles stay apart.
    case MarkerKind::Highlight: m.Box({0, 0.04f, 0}, {kTile - 0.6f, 0.08f, kTile - 0.6f}, MarkYellow); break;
    case MarkerKind::ResourceHighlight: m.Frustum({0, 0, 0}, 1.7f, 1.7f, 0.06f, 12, Glow); break;
    case MarkerKind::RuinsGlow:
      // The cubes float from about 2.3 upwards, above the ruins model, which ends just under 2.0.
      for (int i = 0; i < 4; ++i) m.Box({0, 2.4f + 0.5f * static_cast<float>(i), 0}, {0.25f, 0.25f, 0.25f}, Glow);
      break;
    case MarkerKind::Terraforming:
      for (float x : {-1.6f, 1.6f})
        for (float z : {-1.6f, 1.6f}) m.Box({x, 0.9f, z}, {0.15f, 1.8f, 0.15f}, Wood);
      m.Box({0, 1.8f, -1.6f}, {3.4f, 0.12f, 0.12f}, Wood);
      break;
    case MarkerKind::RangeAreaOneOne:
    case MarkerKind::RangeAreaTwoTwo:
    case MarkerKind::RangeAreaOneTwo: {
      // The outline of the square ring of tiles from `inner` to `outer` tiles around the centre.
      const int outer = k == MarkerKind::RangeAreaOneOne ? 1 : 2;
      // An inner ring of 0 is the centre tile's own outline. The two-two kind starts outside the
      // first ring of tiles, so its inner line runs around that ring.
      const int inner = k == MarkerKind::RangeAreaTwoTwo ? 1 : 0;
      const float w = 0.22f;
      for (int r : {outer, inner}) {
        // The half tile counts for the centre: ring 0 lies at 2.5, ring 1 at 7.5 and ring 2 at
        // 12.5. The model is thus much larger than a tile and belongs on the centre one.
        const float half = (static_cast<float>(r) + 0.5f) * kTile, side = 2 * half;
        for (float s : {-1.0f, 1.0f}) {
          // Both outlines are drawn just inside their edge, so half the strip's width is taken
          // off.
          m.Box({0, 0.08f, s * (half - w / 2)}, {side, 0.16f, w}, MarkRed);
          m.Box({s * (half - w / 2), 0.08f, 0}, {w, 0.16f, side}, MarkRed);
        }
      }
      break;
    }
  }
}

const char* MarkerName(MarkerKind k) {
  // The order must follow the enum's values. The array's size comes from the number of kinds, so a
  // kind added without a name here would leave a null pointer at the end.
  static constexpr std::array<const char*, MarkerKinds> names = {
      "SelectedTile", "MoveTarget", "PathDot", "ActionMarker", "BattleLock", "Highlight", "ResourceHighlight", "RuinsGlow",
      "Terraforming", "RangeAreaOneOne", "RangeAreaTwoTwo", "RangeAreaOneTwo"};
  return names.at(static_cast<std::size_t>(k));
}
const char* RoadName(RoadPiece p) {
  static constexpr std::array<const char*, 9> names = {"Center", "Line", "Diagonal", "Sign", "HillLine", "HillDiagonal",
                                                       "WaterCenter", "WaterLine", "WaterDiagonal"};
  // Found by value, like the other names; the catalogue walks the same nine values.
  return names.at(static_cast<std::size_t>(p));
}
const char* BorderName(BorderPiece p) {
  static constexpr std::array<const char*, 5> names = {"", "Line", "Corner", "ThreeLine", "InnerCorner"};
  return names.at(static_cast<std::size_t>(p));
}

// Void is left out because it has no model; Unknown has one.
constexpr std::array<TerrainTypeEnum, 8> kTerrains = {
    TerrainTypeEnum::Unknown, TerrainTypeEnum::Winter,       TerrainTypeEnum::Tundra,   TerrainTypeEnum::Grassland,
    TerrainTypeEnum::Desert,  TerrainTypeEnum::Rocky,        TerrainTypeEnum::ShallowWater, TerrainTypeEnum::DeepWater};
constexpr std::array<ResourceTypeEnum, 8> kResources = {
    ResourceTypeEnum::Fruits, ResourceTypeEnum::Animals, ResourceTypeEnum::Fish,  ResourceTypeEnum::Whale,
    ResourceTypeEnum::Crop,   ResourceTypeEnum::Mine,    ResourceTypeEnum::Ruins, ResourceTypeEnum::Spring};
constexpr std::array<TribesEnum, 5> kTribes = {TribesEnum::Non, TribesEnum::Persians, TribesEnum::Europeans,
                                               TribesEnum::Japanese, TribesEnum::Tribal};

// Every model with its maker, in a fixed order.
std::vector<std::pair<std::string, std::function<void(MeshBuilder&)>>> Catalogue() {
  // The makers run after this function has returned, so they take the loop variables by copy.
  // Paths come from the same functions that callers use. They have to differ from one another, or
  // a later model would overwrite an earlier one.
  std::vector<std::pair<std::string, std::function<void(MeshBuilder&)>>> all;
  for (TerrainTypeEnum t : kTerrains) {
    // Each terrain comes twice, without and with grid lines.
    all.emplace_back(MapKit::Terrain(t), [t](MeshBuilder& m) { TerrainTile(m, t, false); });
    all.emplace_back(MapKit::Terrain(t, true), [t](MeshBuilder& m) { TerrainTile(m, t, true); });
  }
  for (bool deep : {false, true}) all.emplace_back(MapKit::WaterSide(deep), [deep](MeshBuilder& m) { WaterSkirt(m, deep); });
  for (bool water : {false, true}) all.emplace_back(MapKit::SlabSide(water), [water](MeshBuilder& m) { SlabSide(m, water); });
  for (ResourceTypeEnum r : kResources) all.emplace_back(MapKit::Resource(r), [r](MeshBuilder& m) { Resource(m, r); });
  for (int f = 0; f < MapKit::Families; ++f) {
    const auto family = static_cast<TerrainFamily>(f);
    // The four values match the four set names in Env. With three variants for forests and two for
    // the others, a family gets 3 + 2 + 2 + 2 = 9 models.
    for (int s = 0; s < 4; ++s) {
      const auto set = static_cast<EnvSet>(s);
      for (int v = 0; v < MapKit::Variants(set); ++v) {
        all.emplace_back(MapKit::Env(family, set, v), [family, set, v](MeshBuilder& m) {
          // The three tests exclude one another, so a model gets one kind of shape.
          if (set == EnvSet::Forests || set == EnvSet::ForestWithBuildingTiles) Forest(m, family, v, set == EnvSet::ForestWithBuildingTiles);
          if (set == EnvSet::Hills) Hill(m, family, v);
          if (set == EnvSet::Mountains) Mountain(m, family, v);
        });
      }
    }
    for (int d = 0; d < MapKit::DecorationsPerFamily; ++d) {
      all.emplace_back(MapKit::Decoration(family, d), [family, d](MeshBuilder& m) { Decoration(m, family, d); });
    }
  }
  all.emplace_back(MapKit::GreatTree(), [](MeshBuilder& m) {
    // The trunk ends at 2.2, inside the crown that starts at 1.8. Its top face is dropped as
    // hidden, while its sides stay because their lower corners are outside.
    m.Frustum({0, 0, 0}, 0.7f, 0.5f, 2.2f, 7, Trunk);
    m.Dome({0, 1.8f, 0}, 2.1f, 2.2f, 8, Leaf);
    m.Dome({0.9f, 2.6f, 0.4f}, 1.2f, 1.4f, 7, LeafDark);
  });
  all.emplace_back(MapKit::Reefs(), [](MeshBuilder& m) {
    for (int i = 0; i < 5; ++i) {
      const float x = -1.4f + 0.7f * static_cast<float>(i), z = (i % 2 == 0) ? -0.6f : 0.7f;
      // The corals rise from -0.3 to 0.35, so the water's surface at -0.1 cuts through them.
      m.Frustum({x, -0.3f, z}, 0.35f, 0.1f, 0.65f, 5, i % 2 == 0 ? Coral : Pink);
    }
  });
  for (int p = 0; p < 9; ++p) all.emplace_back(MapKit::Road(static_cast<RoadPiece>(p)), [p](MeshBuilder& m) { RoadPieceShape(m, static_cast<RoadPiece>(p)); });
  // The neutral set is the last number and takes its own colour. Those before it take the player
  // slot with the same index: set 3 uses Player3.
  for (int set = 0; set <= MapKit::NeutralBorders; ++set) {
    for (int piece = 1; piece <= 4; ++piece) {
      all.emplace_back(MapKit::Border(static_cast<BorderPiece>(piece), set),
                       [piece, set](MeshBuilder& m) { BorderShape(m, static_cast<BorderPiece>(piece), set == MapKit::NeutralBorders ? Neutral : Player0 + set); });
    }
  }
  all.emplace_back(MapKit::Cloud(), CloudShape);
  // Counts through the enum's numeric values, so a building type past 21 gets a file only if this
  // limit is raised.
  for (int b = 1; b <= 21; ++b) {
    const auto type = static_cast<BuildingTypeEnum>(b);
    all.emplace_back(MapKit::Building(type), [type](MeshBuilder& m) { BuildingShape(m, type); });
  }
  for (TribesEnum tribe : kTribes) {
    all.emplace_back(MapKit::CityHouse(tribe), [tribe](MeshBuilder& m) { CityHouseShape(m, tribe); });
    all.emplace_back(MapKit::CityTower(tribe), [tribe](MeshBuilder& m) { CityTowerShape(m, tribe); });
  }
  all.emplace_back(MapKit::CityWall(), CityWallShape);
  all.emplace_back(MapKit::CityFlag(), [](MeshBuilder& m) {
    m.Box({0, 1.1f, 0}, {0.1f, 2.2f, 0.1f}, MarkWhite);
    m.Box({0.45f, 1.85f, 0}, {0.8f, 0.5f, 0.06f}, MarkWhite);
  });
  // The banner of a city under capture: a taller pole with a red banner and a dark stripe.
  all.emplace_back(MapKit::WarBanner(), [](MeshBuilder& m) {
    m.Box({0, 1.6f, 0}, {0.12f, 3.2f, 0.12f}, Trunk);
    m.Box({0.6f, 2.7f, 0}, {1.1f, 0.8f, 0.06f}, MarkRed);
    // The stripe is 0.08 thick and the cloth 0.06, so it shows on both sides instead of sharing
    // their planes.
    m.Box({0.6f, 2.7f, 0}, {1.1f, 0.16f, 0.08f}, Dark);
  });
  all.emplace_back(MapKit::CabinOnTree(), [](MeshBuilder& m) {
    m.Box({0, 2.3f, 0}, {2.0f, 0.15f, 2.0f}, Wood);
    // The hut's floor height of 2.4 is just above the platform's top; the two have to move
    // together.
    House(m, {0, 2.4f, 0}, 1.4f, 1.1f, 0.7f, Wood, RoofGreen);
    m.Box({0.8f, 1.2f, 0.8f}, {0.1f, 2.3f, 0.1f}, Wood);
  });
  all.emplace_back(MapKit::MineOnMountain(), [](MeshBuilder& m) {
    // Holds no mountain, just the dark entrance, a beam over it and the ore, all towards +z.
    m.Box({0, 0.5f, 1.3f}, {1.0f, 1.0f, 0.3f}, Dark);
    m.Box({0, 1.05f, 1.3f}, {1.3f, 0.15f, 0.5f}, Wood);
    m.Box({0.9f, 0.2f, 1.6f}, {0.5f, 0.3f, 0.4f}, Gold);
  });
  for (int k = 0; k < MarkerKinds; ++k) all.emplace_back(MapKit::Marker(static_cast<MarkerKind>(k)), [k](MeshBuilder& m) { MarkerShape(m, static_cast<MarkerKind>(k)); });
  return all;
}

void WriteIfChanged(const std::filesystem::path& file, const std::string& text) {
  {
    // Binary reading and writing keep line ends as they are, so the comparison is exact. The inner
    // block closes the reader before the file is opened again for writing.
    std::ifstream in(file, std::ios::binary);
    if (in) {
      std::ostringstream old;
      old << in.rdbuf();
      // Leaving an equal file untouched keeps its time stamp.
      if (old.str() == text) return;
    }
  }
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  // Also catches a file that could not be opened, since writing to it leaves the stream in a
  // failed state.
  if (!out) throw std::runtime_error("can't write map model " + file.string());
}

}  // namespace

// Writes the catalogue's models, the city view's meshes and the two palettes. The result counts
// the catalogue's models alone.
int MapKit::Write(const std::filesystem::path& meshFolder, const std::filesystem::path& textureFolder) {
  int n = 0;
  for (const auto& [name, make] : Catalogue()) {
    MeshBuilder m;
    make(m);
    // Needs the finished model: a dome can hide parts that were added before or after it.
    m.DropHidden();
    // Stops the run and names the entry, instead of saving a mesh that shows nothing.
    if (m.Empty()) throw std::logic_error("map model without a shape: " + name);
    WriteIfChanged(meshFolder / name, m.Obj());
    ++n;
  }
  // The cities layer's towns are made of the city view's meshes.
  CityRender::CitiesBlocksHolder::Write(meshFolder);
  std::filesystem::create_directories(textureFolder);
  // The two images differ in brightness but not in layout, so a mesh's texture points fit either.
  for (const auto& [file, scale] : {std::pair{Palette, 1.0f}, std::pair{DarkPalette, kDarkScale}}) {
    Platform::Render::Pixels palette;
    // Eight cells of four texels make 32 on each side.
    palette.Width = palette.Height = 32;
    palette.Rgba.resize(32 * 32 * 4);
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        // Finds the cell a texel lies in: x 13 and y 6 are column 3 of row 1, which is slot 11.
        // Obj points that slot at u 3.5 / 8, texel position 14, the middle of the cell from 12 to
        // 15.
        const std::uint32_t c = kPalette[static_cast<std::size_t>((y / 4) * 8 + x / 4)];
        auto* px = &palette.Rgba[static_cast<std::size_t>((y * 32 + x) * 4)];
        // The cast drops the fraction. A scale above 1 could exceed what a byte holds.
        px[0] = static_cast<std::uint8_t>(static_cast<float>((c >> 16) & 0xff) * scale);
        px[1] = static_cast<std::uint8_t>(static_cast<float>((c >> 8) & 0xff) * scale);
        px[2] = static_cast<std::uint8_t>(static_cast<float>(c & 0xff) * scale);
        // Opacity is not scaled, so the dark palette stays solid.
        px[3] = 255;
      }
    }
    if (!palette.SavePng(textureFolder / (std::string(file) + ".png"))) throw std::runtime_error("can't write the map palette");
  }
  return n;
}

std::vector<std::string> MapKit::AllModels() {
  std::vector<std::string> names;
  // Runs no maker, so listing the names costs little. They come in the order in which Write saves
  // the models.
  for (const auto& entry : Catalogue()) names.push_back(entry.first);
  return names;
}

std::string MapKit::Terrain(TerrainTypeEnum terrain, bool grid) {
  // Void has no model, so the caller gets an empty path to test for.
  if (terrain == TerrainTypeEnum::Void) return "";
  return "kit/terrain/" + Common::IO::Serialize::EnumName(terrain) + (grid ? "_Grid.obj" : ".obj");
}
std::string MapKit::SlabSide(bool water) { return water ? "kit/terrain/WaterSlabSide.obj" : "kit/terrain/SoilSlabSide.obj"; }
std::string MapKit::WaterSide(bool deep) { return deep ? "kit/terrain/DeepWaterSide.obj" : "kit/terrain/ShallowSide.obj"; }
std::string MapKit::Resource(ResourceTypeEnum resource) {
  if (resource == ResourceTypeEnum::None) return "";
  return "kit/resource/" + Common::IO::Serialize::EnumName(resource) + ".obj";
}
// The catalogue writes exactly this many, so callers should take a variant from 0 up to one less.
int MapKit::Variants(EnvSet set) { return set == EnvSet::Forests ? 3 : 2; }
std::string MapKit::Env(TerrainFamily family, EnvSet set, int variant) {
  static constexpr std::array<const char*, 4> sets = {"Forests", "ForestWithBuildingTiles", "Hills", "Mountains"};
  // The desert's first forest becomes kit/env/DesertForests_0.obj.
  return std::string("kit/env/") + FamilyName(family) + sets.at(static_cast<std::size_t>(set)) + "_" +
         std::to_string(variant) + ".obj";
}
std::string MapKit::GreatTree() { return "kit/env/GreatTree.obj"; }
std::string MapKit::Reefs() { return "kit/env/Reefs.obj"; }
std::string MapKit::Decoration(TerrainFamily family, int index) {
  // The index is not checked. The catalogue writes those below DecorationsPerFamily, and a higher
  // one names a file it does not make.
  return std::string("kit/decoration/") + FamilyName(family) + "_" + std::to_string(index) + ".obj";
}
std::string MapKit::Road(RoadPiece piece) { return std::string("kit/road/") + RoadName(piece) + ".obj"; }
std::string MapKit::Border(BorderPiece piece, int colourSet) {
  // Set 3 gives the prefix P3, as in kit/border/P3_Line.obj. Other numbers are not checked, and
  // ColourSetOf keeps callers within the sets that exist.
  const std::string owner = colourSet == NeutralBorders ? "Neutral" : "P" + std::to_string(colourSet);
  return "kit/border/" + owner + "_" + BorderName(piece) + ".obj";
}
std::string MapKit::Cloud() { return "kit/fog/Cloud.obj"; }
std::string MapKit::Building(BuildingTypeEnum type) {
  // The name comes from the enum, so renaming a value changes the path for writer and reader
  // alike.
  return "kit/building/" + Common::IO::Serialize::EnumName(type) + ".obj";
}
std::string MapKit::CityHouse(TribesEnum tribe) { return "kit/city/" + Common::IO::Serialize::EnumName(tribe) + "_House.obj"; }
std::string MapKit::CityTower(TribesEnum tribe) { return "kit/city/" + Common::IO::Serialize::EnumName(tribe) + "_Tower.obj"; }
std::string MapKit::CityWall() { return "kit/city/Wall.obj"; }
std::string MapKit::CityFlag() { return "kit/city/Flag.obj"; }
std::string MapKit::WarBanner() { return "kit/city/WarBanner.obj"; }
std::string MapKit::CabinOnTree() { return "kit/building/CabinOnTree.obj"; }
std::string MapKit::MineOnMountain() { return "kit/building/MineOnMountain.obj"; }
std::string MapKit::Marker(MarkerKind kind) { return std::string("kit/marker/") + MarkerName(kind) + ".obj"; }

Platform::Color MapKit::PlayerColour(int index) {
  // The same fallback as for borders: an index outside the player colours counts as neutral. A
  // valid one uses the slot its borders are made with, so the two match.
  if (index < 0 || index >= PlayerColours) return PaletteColour(Neutral);
  return PaletteColour(Player0 + index);
}

}  // namespace Torvane::Quarn::Game::MapRender
