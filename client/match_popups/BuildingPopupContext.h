#pragma once
// What the meta buildings' popups (the fortress's, the harbour's and the ship's) are given: the
// buildings' adapter, which hands out the fortress and harbour-and-ship calculators and sends the
// upgrade and speed-up requests to the meta server. The host installs it with the menus'
// adapters; without it the popups show their template as it stands. Main thread only.
#include <string>
#include <string_view>

namespace Torvane::Core::Adapters {
class MetaBuildingsAdapter;
}

namespace Torvane::Quarn::View::Popups {

class BuildingPopupContext {
 public:
  static Core::Adapters::MetaBuildingsAdapter* Buildings() { return buildings_; }
  static void Install(Core::Adapters::MetaBuildingsAdapter* buildings) { buildings_ = buildings; }

 private:
  static inline Core::Adapters::MetaBuildingsAdapter* buildings_ = nullptr;
};

// The text of a key in the current language (the menus' table, else the match's); the key when
// neither has it.
std::string BuildingText(std::string_view key);
// The format's text with `value` in place of {0}.
std::string BuildingFormat(std::string_view key, const std::string& value);

}  // namespace Torvane::Quarn::View::Popups
