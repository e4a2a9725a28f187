/*
 * Forwards both text lookups to the shop popups' functions, so the two families share one lookup.
 */
#include "match_popups/BuildingPopupContext.h"

#include "match_popups/ShopPopupContext.h"

namespace Torvane::Quarn::View::Popups {

std::string BuildingText(std::string_view key) { return ShopText(key); }
std::string BuildingFormat(std::string_view key, const std::string& value) { return ShopFormat(key, value); }

}  // namespace Torvane::Quarn::View::Popups
