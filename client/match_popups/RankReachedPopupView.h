#pragma once
// The rank-reached popup (Popup_RankReachedPopup): scales in over the menus and names the rank
// the player's rating reached by its place in the rank table ("Rank 3 reached!" and the place
// in the badge). The back button hides it. Without a rank table, or with a rating outside it,
// the texts keep what they hold. `ShouldAnnounce` tells the host when to show it: once the
// player's rank differs from the one last seen.
#include <optional>
#include <string>
#include <vector>

#include "match_popups/AnimationPopupBase.h"
#include "match_popups/PopupRecord.h"
#include "meta/rules/RanksAdapter.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Core::Adapters {
class PresetsHolder;
class Profile;
}  // namespace Torvane::Core::Adapters
namespace Torvane::Platform::UI {
class Button;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

#define TORVANE_RANK_REACHED_POPUP_VIEW_LINKS(L) \
  L(Platform::Transform, mainContainer)          \
  L(Platform::UI::Button, backButton)            \
  L(Platform::UI::Label, title)                  \
  L(Platform::UI::Label, placeRank)
// Its model is the player's profile, whose rating the rank is read from.
class RankReachedPopupView final : public AnimationPopupBase<Core::Adapters::Profile*> {
 public:
  RankReachedPopupView();
  ~RankReachedPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_RANK_REACHED_POPUP_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  // The player's current rank by the profile's rating and the installed presets' rank table (or
  // `presets`' table); none without either, or with a rating outside the table.
  static std::optional<Meta::Rules::RankPlace> CurrentRank(const Core::Adapters::Profile* profile);
  static std::optional<Meta::Rules::RankPlace> CurrentRank(const Core::Adapters::Profile* profile,
                                                           const Core::Adapters::PresetsHolder* presets);
  // True once the player's current rank differs from the one last seen in `preferences`
  // (RanksAdapter::IsNewRank); the first look only stores it.
  static bool ShouldAnnounce(const Core::Adapters::Profile* profile, Meta::Rules::IRankPreferences& preferences);

 protected:
  void OnStartBind() override;
};

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(RankReachedPopupViewData, RankReachedPopupView, TORVANE_RANK_REACHED_POPUP_VIEW_LINKS,
                    "Project.Scripts.Torvane.Quarn.View.Popup.RankReachedPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
