// The popups' stored forms register their records with the template store from this source,
// which the game links whole (an object library).
#include "match_popups/PopupsData.h"
