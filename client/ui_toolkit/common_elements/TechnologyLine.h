#pragma once
// One line of a technology tree: an image on the tree's canvas from a technology's point to its
// child's, drawn locked until MakeLineOpened. The points come from the match's settings while a
// match is played, else from the meta game's. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "model/enums/TechnologyEnum.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/MetaGameSettings.h"
#include "platform/Vector3.h"
#include "platform_ui/Sprite.h"

namespace Torvane::Platform {
class SceneObject;
namespace UI {
class Image;
}
}  // namespace Torvane::Platform

namespace Torvane::Quarn::View::CommonElements {

// Where a tree's points come from: whether a match is played (the client match controller),
// the match's technologies and the meta game's (either may be absent).
struct TechTreePoints {
  using TechnologyEnum = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
  using CoreTable = CommonsEntity::GameSettings::Core::Table<TechnologyEnum,
                                                             std::shared_ptr<CommonsEntity::GameSettings::Core::TechnologySettings>>;
  using MetaTable = CommonsEntity::GameSettings::Meta::Table<
      TechnologyEnum, std::shared_ptr<CommonsEntity::GameSettings::Meta::MetaTechnologySettings>>;
  std::function<bool()> Playing;
  std::function<const CoreTable*()> Core;
  std::function<const MetaTable*()> Meta;
};

class TechnologyLine {
 public:
  using TechnologyEnum = TechTreePoints::TechnologyEnum;
  static constexpr std::string_view LINE_ELEMENT_SEPARATOR = "_";
  static constexpr std::string_view LINE_ELEMENT_POSTFIX = "Line";

  explicit TechnologyLine(TechTreePoints points) : points_(std::move(points)) {}

  // Names the line, finds both points (parent first; std::runtime_error "Can not find point
  // for core parent <name>" and the like, with nothing created), measures it and creates it
  // under `rootObject`, locked.
  TechnologyLine& MakeLine(TechnologyEnum parentTechnology, TechnologyEnum childTechnology, Platform::SceneObject& rootObject,
                           float lineWidth, Platform::UI::SpriteRef avaliableImage, Platform::UI::SpriteRef unAvaliableImage);
  void MakeLineOpened();

  TechnologyEnum GetParentTechnology() const { return parentTechnology; }
  TechnologyEnum GetChildTechnology() const { return childTechnology; }

  std::string technologyLineName;
  TechnologyEnum parentTechnology{};
  TechnologyEnum childTechnology{};
  Platform::Vector3 parentPoint;
  Platform::Vector3 childPoint;
  float lineLenght = 0;
  Platform::SceneObject* rootObject = nullptr;
  Platform::SceneObject* lineObject = nullptr;
  Platform::UI::Image* lineImage = nullptr;
  Platform::UI::SpriteRef availableElementLine;
  Platform::UI::SpriteRef unavailableElementLine;

 private:
  void SetLineName();
  void SetPoints();
  void SetCoreTechTreePoints();
  void SetMetaTechTreePoints();
  void SetLineLenght();
  void MakeLineObject();

  TechTreePoints points_;
  float lineWidth_ = 0;
};

}  // namespace Torvane::Quarn::View::CommonElements
