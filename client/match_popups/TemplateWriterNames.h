#pragma once
// The names the template writers of the popups and the menus share: the template records, the
// drawing kit with its references, colours and text anchors. A writer opens them inside its own
// namespace (unity builds join the writers' sources, so each keeps its helpers apart):
//
//   namespace journey_templates {
//   using namespace Popups::TemplateWriterNames;
#include "match_hud/TemplateKit.h"
#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::View::Popups::TemplateWriterNames {

namespace T = Platform::Templates;
namespace Kit = Game::Ui::TemplateKit;
using Kit::At;
using Platform::Color;
using Platform::UI::TextAnchor;
using T::TemplateObject;

}  // namespace Torvane::Quarn::View::Popups::TemplateWriterNames
