// Links the stored forms of the HUD's views into every program that links the HUD, so the
// template reader knows them.
#include "match_hud/HudData.h"
