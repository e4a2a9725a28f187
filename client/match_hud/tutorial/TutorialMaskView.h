#pragma once
// One cut-out's frame of the menu tutorial's overlay.
#include "match_hud/tutorial/TutorialMenuViews.h"

namespace Torvane::Quarn::View::Toast {

// Made from the overlay's mask template and placed by the overlay; the component only marks the
// template's root as a view the tools can make and check.
class TutorialMaskView final : public Common::Quarn::Bind::BindableMono<Platform::Rect> {};

}  // namespace Torvane::Quarn::View::Toast
