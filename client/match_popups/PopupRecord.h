#pragma once
// What a popup's stored form stands on. A popup's header holds its record below the view's class,
// in namespace Data: the references its template stores for the view's links (the view's own
// TORVANE_..._LINKS list, platform_templates/ViewLinks.h), under the links' names and in the
// list's order, and any value the template sets. The build finds the record there and defines it
// in the library's generated record sources; every program that links match_popups registers it.
// This header brings the complete types the records' connections resolve.
#include <memory>
#include <string>

#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_templates/ComponentData.h"
#include "platform_templates/SpriteLink.h"
#include "platform_templates/TemplateReference.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/Sprite.h"

namespace Torvane::Quarn::View::Popups {

// The popups' picture link: a sprite the template names (a file of the texture folder), with the
// icons' 128 pixels as its preferred size, so the popups' layout groups size its images as they
// size their other pictures. An empty name leaves none, and the link is then reported missing.
using PopupSprite = Platform::Templates::SizedSprite<128>;

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {

namespace T = Torvane::Platform::Templates;
using Ref = T::TemplateReference;
namespace UI = Torvane::Platform::UI;

using T::Linked;

}  // namespace Torvane::Quarn::View::Popups::Data

#define TORVANE_POPUP_FIELD(Name) v.Field(#Name, &Self::Name)
