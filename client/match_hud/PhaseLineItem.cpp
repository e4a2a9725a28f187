/*
 * Defines the phase mark's constructor and destructor once, outside the header.
 */
#include "match_hud/PhaseLineItem.h"

namespace Torvane::Quarn::Game::Ui {

PhaseLineItem::PhaseLineItem() = default;
PhaseLineItem::~PhaseLineItem() = default;

}  // namespace Torvane::Quarn::Game::Ui
