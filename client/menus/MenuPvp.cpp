/*
 * Asks the notifications manager here, where its full type is included; null means none.
 */
#include "menus/MenuPvp.h"

#include "room_lobby/RoomsNotificationsManager.h"

namespace Torvane::Quarn::View::Menus {

bool PvpGameLink::IsNotificationsPresent() const { return notifications_ != nullptr && notifications_->IsNotificationsPresent(); }

}  // namespace Torvane::Quarn::View::Menus
