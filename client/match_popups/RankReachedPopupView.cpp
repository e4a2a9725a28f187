/*
 * Binds the popup that names the player's rank, and answers whether a new rank should be
 * announced. Both questions go through WithRanks, which builds a short-lived RanksAdapter from the
 * profile's rating and the presets' settings and hands it to a callback. The difference lies in
 * the preferences: ShouldAnnounce passes the caller's, where the last seen rank is kept, while
 * CurrentRank passes a throwaway object.
 */
#include "match_popups/RankReachedPopupView.h"

#include "app/StringHelper.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Popups {

namespace {

// The ranks adapter over the profile's rating and the presets' meta settings.
template <class F>
auto WithRanks(const Core::Adapters::Profile* profile, const Core::Adapters::PresetsHolder* presets,
               Meta::Rules::IRankPreferences& preferences, F use) {
  Meta::Rules::RanksAdapter ranks([profile] { return profile != nullptr ? profile->EloRating.Get() : 0; }, preferences);
  // With no profile or no presets the table is initialised from null, which is how CurrentRank
  // comes to answer none.
  ranks.InitRanks(profile != nullptr && presets != nullptr ? presets->MetaGameSettings.Get() : nullptr);
  return use(ranks);
}

}  // namespace

RankReachedPopupView::RankReachedPopupView() = default;
RankReachedPopupView::~RankReachedPopupView() = default;

Core::View::ViewModel RankReachedPopupView::SampleModel() const {
  // Static because the model holds only a pointer to it, which must stay valid after this returns.
  static Core::Adapters::Profile sample;
  return Core::View::ViewModel::Value(&sample);
}

std::optional<Meta::Rules::RankPlace> RankReachedPopupView::CurrentRank(const Core::Adapters::Profile* profile) {
  return CurrentRank(profile, PopupContext::Presets());
}

std::optional<Meta::Rules::RankPlace> RankReachedPopupView::CurrentRank(const Core::Adapters::Profile* profile,
                                                                        const Core::Adapters::PresetsHolder* presets) {
  Meta::Rules::NoRankPreferences none;
  return WithRanks(profile, presets, none, [](Meta::Rules::RanksAdapter& ranks) { return ranks.GetCurrentRank(); });
}

bool RankReachedPopupView::ShouldAnnounce(const Core::Adapters::Profile* profile, Meta::Rules::IRankPreferences& preferences) {
  // Leaves before IsNewRank runs, so the stored rank is untouched until profile and presets are
  // there.
  if (profile == nullptr || PopupContext::Presets() == nullptr) return false;
  return WithRanks(profile, PopupContext::Presets(), preferences, [](Meta::Rules::RanksAdapter& ranks) { return ranks.IsNewRank(); });
}

void RankReachedPopupView::OnStartBind() {
  // Over the menus as over a match: the navigation that is current hides it.
  BindClick(backButton, [] {
    if (auto* views = Core::View::Views::Current()) views->Hide(Core::View::ViewType::Popup_RankReachedPopup);
  });
  const auto rank = CurrentRank(Model());
  // The button is bound by now, so the popup can be closed even when there is no rank to show.
  if (!rank) return;
  const std::string* format = ::Common::Quarn::Utils::ViewsUtils::Locale().Get("TXT_VIEW_RANK_NUMBER_REACHED");
  SetText(title, Core::StringHelper::Format(format != nullptr ? *format : std::string("Rank {0} reached!"), std::to_string(rank->Place)));
  SetText(placeRank, std::to_string(rank->Place));
}

}  // namespace Torvane::Quarn::View::Popups
