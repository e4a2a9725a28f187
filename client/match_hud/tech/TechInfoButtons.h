#pragma once
// The list of what a technology unlocks, as the technology information popup and the
// laboratory show it: one button per entry (ButtonTechInfoView, "Game/ButtonTechInfo") with the
// entry's icon, its name and, for a unit of a single tribe, that tribe's badge; a tap opens the
// unit's or the element's information popup. ButtonTechInfoScrollView lists them.
// Both views have their own headers beside this one; this one includes them for the popups.
#include "match_hud/tech/ButtonTechInfoScrollView.h"
#include "match_hud/tech/ButtonTechInfoView.h"
