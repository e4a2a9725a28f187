#pragma once
// The four tribes' mask templates.
#include <string>

#include "model/enums/TribesEnum.h"
#include "platform_render/Material.h"

namespace Torvane::Quarn::Game::MapRender::Units {

// A mask template: the model and the material the layer gives it before it is worn.
struct MaskTemplate {
  std::string Prefab;
  Platform::Render::Material material;
};

class MasksHolder {
 public:
  MaskTemplate europeans{"Units/Masks/Europeans", {}};
  MaskTemplate persian{"Units/Masks/Persians", {}};
  MaskTemplate japanese{"Units/Masks/Japanese", {}};
  MaskTemplate tiki{"Units/Masks/Tribal", {}};
  // Throws "unsupported tribe mask" for any tribe but the four.
  MaskTemplate& GetMask(CommonsEntity::CoreGame::TribesEnum tribe);
};

}  // namespace Torvane::Quarn::Game::MapRender::Units
