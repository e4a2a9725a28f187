#pragma once
// The low-poly solids the unit and city models are made of, and their OBJ form.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Vector3.h"

namespace Torvane::Quarn::Game::MapRender::Units {

using Platform::Vector3;

// Closed flat-shaded solids in the engine's left-handed axes, front faces clockwise seen from
// outside; written as OBJ (mirrored on x with reversed windings, which the reader undoes).
class PartMesh {
 public:
  void Tri(Vector3 a, Vector3 b, Vector3 c) { tris_.push_back({a, b, c}); }
  void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    Tri(a, b, c);
    Tri(a, c, d);
  }
  // A box from its centre and size; without `bottom` the face underneath is left out (the map
  // is seen from above, and every triangle costs the software driver).
  void Box(Vector3 c, Vector3 s, bool bottom = false) {
    const Vector3 h = s * 0.5f;
    const float x0 = c.x - h.x, x1 = c.x + h.x, y0 = c.y - h.y, y1 = c.y + h.y, z0 = c.z - h.z, z1 = c.z + h.z;
    Quad({x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0});
    if (bottom) Quad({x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}, {x0, y0, z0});
    Quad({x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0});
    Quad({x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, {x0, y0, z1});
    Quad({x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, {x0, y0, z0});
    Quad({x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1});
  }
  // A prism or frustum about the vertical axis (r1 0: a cone, r0 0: an upside-down cone), open
  // underneath unless the base is a point.
  // `turn` (radians) turns the corners; the default puts an octagon's faces on the axes.
  void Prism(Vector3 base, float r0, float r1, float height, int sides, float turn = 0.3926991f) {
    const float y0 = base.y, y1 = base.y + height;
    for (int i = 0; i < sides; ++i) {
      const float a0 = Angle(i, sides, turn), a1 = Angle(i + 1, sides, turn);
      const Vector3 b0{base.x + r0 * std::cos(a0), y0, base.z + r0 * std::sin(a0)};
      const Vector3 b1{base.x + r0 * std::cos(a1), y0, base.z + r0 * std::sin(a1)};
      const Vector3 u0{base.x + r1 * std::cos(a0), y1, base.z + r1 * std::sin(a0)};
      const Vector3 u1{base.x + r1 * std::cos(a1), y1, base.z + r1 * std::sin(a1)};
      if (r1 > 0) Tri({base.x, y1, base.z}, u0, u1);
      if (r0 > 0 && r1 > 0) {
        Quad(b0, b1, u1, u0);
      } else if (r0 > 0) {
        Tri(b0, b1, {base.x, y1, base.z});
      } else {
        Tri({base.x, y0, base.z}, u1, u0);
      }
    }
  }
  // The same solid lying along z (a barrel, a hull's body), centred at c.
  void LyingPrism(Vector3 c, float r0, float r1, float length, int sides) {
    PartMesh p;
    p.Prism({0, -length / 2, 0}, r0, r1, length, sides);
    for (const auto& t : p.tris_) Tri(Turn(t.a, c), Turn(t.b, c), Turn(t.c, c));
  }
  void Scale(float s) {
    for (auto& t : tris_) t = {t.a * s, t.b * s, t.c * s};
  }
  std::string Obj() const {
    std::ostringstream out;
    out.precision(4);
    out << "# generated unit part\n";
    int n = 0;
    for (const auto& t : tris_) {
      const Vector3 normal = Vector3::Cross(t.b - t.a, t.c - t.a).Normalized();
      for (const Vector3& p : {t.a, t.c, t.b}) out << "v " << -p.x << ' ' << p.y << ' ' << p.z << '\n';
      out << "vn " << -normal.x << ' ' << normal.y << ' ' << normal.z << '\n';
      ++n;
      out << "f " << 3 * n - 2 << "//" << n << ' ' << 3 * n - 1 << "//" << n << ' ' << 3 * n << "//" << n << '\n';
    }
    return out.str();
  }
  std::size_t Triangles() const { return tris_.size(); }

 private:
  struct T {
    Vector3 a, b, c;
  };
  static float Angle(int i, int sides, float turn) { return -(static_cast<float>(i) / static_cast<float>(sides) * 6.2831853f + turn); }
  // (x, y, z) of a solid made along y, laid along z.
  static Vector3 Turn(Vector3 p, Vector3 c) { return {c.x + p.x, c.y + p.z, c.z + p.y}; }
  std::vector<T> tris_;
};

// Writes a model file unless it already holds exactly this text.
inline void WritePartIfChanged(const std::filesystem::path& file, const std::string& text) {
  {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream old;
    if (in) old << in.rdbuf();
    if (in && old.str() == text) return;
  }
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error("can't write model " + file.string());
}

}  // namespace Torvane::Quarn::Game::MapRender::Units
