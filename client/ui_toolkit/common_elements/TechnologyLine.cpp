/*
 * Draws the link between two technologies of a tree as a thin image, stretched to the distance
 * between their points and turned toward the child. MakeLine stores its arguments, then runs the
 * name, point, length and object steps in that order, because each later step reads fields the
 * earlier ones fill. Both points are looked up before the scene is touched, so a failed lookup
 * throws without leaving a half-made object.
 */
#include "ui_toolkit/common_elements/TechnologyLine.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "data_keepers/serialize/EnumInfo.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_ui/Image.h"
#include "platform_ui/RectTransform.h"

namespace Torvane::Quarn::View::CommonElements {

namespace {
// A template because the core and meta tables hold different settings types; all it needs of an
// entry is X and Y.
template <class Table>
Platform::Vector3 PointOf(const Table* table, TechTreePoints::TechnologyEnum technology, const char* what) {
  // A null table, an absent technology and a null entry all end in the same exception.
  const auto* entry = table ? table->Find(technology) : nullptr;
  if (!entry || !*entry) {
    throw std::runtime_error(std::string("Can not find point for ") + what + " " + Common::IO::Serialize::EnumName(technology));
  }
  return {(*entry)->X, (*entry)->Y, 0};
}
}  // namespace

TechnologyLine& TechnologyLine::MakeLine(TechnologyEnum parent, TechnologyEnum child, Platform::SceneObject& root, float width,
                                         Platform::UI::SpriteRef avaliableImage, Platform::UI::SpriteRef unAvaliableImage) {
  parentTechnology = parent;
  childTechnology = child;
  rootObject = &root;
  lineWidth_ = width;
  availableElementLine = std::move(avaliableImage);
  unavailableElementLine = std::move(unAvaliableImage);
  SetLineName();
  SetPoints();
  SetLineLenght();
  MakeLineObject();
  return *this;
}

void TechnologyLine::SetLineName() {
  technologyLineName = Common::IO::Serialize::EnumName(parentTechnology);
  technologyLineName += LINE_ELEMENT_SEPARATOR;
  technologyLineName += Common::IO::Serialize::EnumName(childTechnology);
  technologyLineName += LINE_ELEMENT_SEPARATOR;
  technologyLineName += LINE_ELEMENT_POSTFIX;
}

void TechnologyLine::SetPoints() {
  // An unset Playing callback counts as no match, so the meta points are used.
  if (points_.Playing && points_.Playing()) {
    SetCoreTechTreePoints();
  } else {
    SetMetaTechTreePoints();
  }
}

void TechnologyLine::SetCoreTechTreePoints() {
  const auto* table = points_.Core ? points_.Core() : nullptr;
  parentPoint = PointOf(table, parentTechnology, "core parent");
  childPoint = PointOf(table, childTechnology, "core child");
}

void TechnologyLine::SetMetaTechTreePoints() {
  const auto* table = points_.Meta ? points_.Meta() : nullptr;
  parentPoint = PointOf(table, parentTechnology, "meta parent");
  childPoint = PointOf(table, childTechnology, "meta child");
}

void TechnologyLine::SetLineLenght() {
  const float dx = childPoint.x - parentPoint.x;
  const float dy = childPoint.y - parentPoint.y;
  // Points (0, 0) and (30, 40) give a length of 50.
  lineLenght = std::sqrt(dx * dx + dy * dy);
}

void TechnologyLine::MakeLineObject() {
  Platform::SceneObject& line = rootObject->Host().NewObject(technologyLineName, &rootObject->GetTransform());
  auto& rect = line.AddComponent<Platform::UI::RectTransform>();
  // With the pivot at the middle of the left edge, position and rotation both act at the parent's
  // end; a centred pivot would leave half the line behind the parent.
  rect.SetPivot({0, 0.5f});
  lineImage = &line.AddComponent<Platform::UI::Image>();
  rect.SetSizeDelta({lineLenght, lineWidth_});
  lineImage->SetSprite(unavailableElementLine);
  line.GetTransform().SetLocalPosition(parentPoint);
  // atan2 also copes with a vertical line, where dx is 0: a child straight above its parent gives
  // 90 degrees.
  const float degrees = static_cast<float>(std::atan2(childPoint.y - parentPoint.y, childPoint.x - parentPoint.x) * 180.0 /
                                           std::numbers::pi);
  line.GetTransform().SetEulerAngles({0, 0, degrees});
  lineObject = &line;
}

void TechnologyLine::MakeLineOpened() {
  // Does nothing until MakeLineObject has set the image.
  if (lineImage) lineImage->SetSprite(availableElementLine);
}

}  // namespace Torvane::Quarn::View::CommonElements
