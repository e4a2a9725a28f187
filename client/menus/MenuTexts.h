#pragma once
// The menus' texts by key, through the toolkit's locale: the key itself when the table has no
// text, so a missing entry shows rather than vanishes; and the toast of a key's text.
#include <string>
#include <string_view>

#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Menus {

inline std::string MenuText(std::string_view key) {
  const std::string* text = ::Common::Quarn::Utils::ViewsUtils::Locale().Get(key);
  return text != nullptr && !text->empty() ? *text : std::string(key);
}

inline void MenuToast(std::string_view key) {
  if (auto* toasts = Core::View::Toasts::Current()) toasts->ShowToast(MenuText(key));
}

}  // namespace Torvane::Quarn::View::Menus
