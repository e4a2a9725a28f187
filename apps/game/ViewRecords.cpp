// Stored forms of views that no other source of the game includes register their records with
// the template store from this source, which the game links whole (an object library): the
// popups' and the HUD's tip views'.
#include "match_hud/tips/TipData.h"
#include "match_popups/PopupsData.h"
