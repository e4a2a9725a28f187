#pragma once
// Draws a mesh at its object's transform: a generated shape (unit sized, centred on the
// object) or a mesh file read by the window (relative to its mesh folder), with a material.
#include <string>

#include "platform/Component.h"
#include "platform_render/Material.h"

namespace Torvane::Platform::Render {

enum class MeshShape { Cube, Plane, Sphere, Cylinder };

class MeshRenderer : public Component {
 public:
  MeshShape Shape = MeshShape::Cube;
  // When set, the mesh file drawn instead of the shape.
  std::string MeshFile;
  Render::Material Material;
  // Whether it casts a shadow on the ground (the ground's own tiles need not).
  bool CastShadows = true;
  // A mesh that stays where it is (ground tiles, trees, buildings): the window merges static
  // meshes that stand near each other into one draw, coloured from their texture at their
  // vertices (meant for flat-coloured palette textures), and draws the merged chunk again
  // only while it is in view. A static mesh that moves or changes is drawn on its own until it
  // has been still for a few frames, so moving one costs a rebuild of its chunk, not a wrong
  // picture.
  bool Static = false;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Torvane::Platform::Render
