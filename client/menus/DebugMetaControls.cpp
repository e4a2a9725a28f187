/*
 * Parses typed amounts strictly and shows refused calls as toasts.
 */
#include "menus/DebugMetaControls.h"

#include <charconv>

#include "meta_client/MetaServerApi.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Debug {

std::optional<std::int32_t> ParseAmount(std::string_view text) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [next, error] = std::from_chars(text.data(), end, value);
  // The end check refuses "12a", of which from_chars would accept the 12; "+5" and 2147483648 fail
  // through the error code.
  if (text.empty() || error != std::errc() || next != end) return std::nullopt;
  return value;
}

void ToastError(const Api::ServerError& error) {
  if (auto* toasts = Core::View::Toasts::Current()) toasts->ShowToast(error.Data);
}

}  // namespace Torvane::Quarn::View::Debug
