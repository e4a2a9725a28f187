/*
 * Shows one gained thing by choosing a branch from the first field set in the record. Champion,
 * technology and tribe go through ShowIconBlock and building levels through ShowBuilding, while a
 * rank switches the layouts itself. As the same links serve several cases, a branch has to hide
 * what it does not use as well as show what it does. Texts come from the toolkit's locale table,
 * pictures from the icon registry or the view's own sprites.
 */
#include "match_popups/UnlockStuffPopupView.h"

#include "data_keepers/serialize/EnumInfo.h"
#include "game_icons/IconsHolder.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "meta_adapters/PresetsHolder.h"
#include "model/settings/MetaGameSettings.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/ViewType.h"
#include "ui_toolkit/audio/SoundType.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Torvane::Quarn::View::Popups {

using ::Common::Quarn::Utils::ViewsUtils;
using Core::Adapters::UnlockStuff;
using Core::View::ViewType;
using CommonsEntity::CoreGame::TribesEnum;
using CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using CommonsEntity::RankSystem::RankIdEnum;

namespace {

// The text of a key from the toolkit's table; the key itself when there is none.
std::string Local(std::string_view key) {
  const std::string* text = ViewsUtils::Locale().Get(key);
  return text != nullptr && !text->empty() ? *text : std::string(key);
}

// An unset link is skipped. The overload for components switches the whole object that carries the
// component, so whatever hangs below it goes too.
void Show(Platform::SceneObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}
void Show(Platform::Component* c, bool shown) {
  if (c != nullptr) c->Object().SetActive(shown);
}

}  // namespace

Core::View::ViewModel UnlockStuffPopupView::SampleModel() const {
  auto stuff = std::make_shared<UnlockStuff>();
  // The smallest level that passes the fortress test; the badge then shows it as 2.
  stuff->NewFortressLevel = 1;
  return Core::View::ViewModel(stuff);
}

void UnlockStuffPopupView::OnBind() {
  BindClick(closeButton, [] { HideView(ViewType::Popup_UnlockedStuffPopup); });
  BindClick(claimButton, [] { HideView(ViewType::Popup_UnlockedStuffPopup); });
  const UnlockStuff& stuff = *Model();
  const auto* icons = PopupContext::Icons();
  if (stuff.Champion != UnitTypeEnum::None) {
    const std::string name(::Common::IO::Serialize::EnumName(stuff.Champion));
    ShowIconBlock("TXT_NEW_CHAMPTION_UNLOCK", headerChampionSprite, Local(EnumKey(name)));
    if (icons != nullptr) SetIcon(icon, icons->GetUnitIcon(stuff.Champion));
    // The description is looked up by the plain enumeration name, whereas the title name above
    // goes through EnumKey first.
    ShowDescription(ViewsUtils::GetLocalizedValueDescription(name));
  } else if (stuff.Technology != TechnologyEnum::None) {
    const std::string name(::Common::IO::Serialize::EnumName(stuff.Technology));
    // The meta settings name the technology; without them its enumeration name stands.
    std::string shown = name;
    const auto* presets = PopupContext::Presets();
    const auto& meta = presets != nullptr ? presets->MetaGameSettings.Get() : nullptr;
    const auto* settings = meta != nullptr ? meta->Technologies.Find(stuff.Technology) : nullptr;
    // Find gives a pointer to a stored pointer, so both levels are tested before the key is read.
    // If any part is absent, `shown` keeps the enumeration name.
    if (settings != nullptr && *settings != nullptr && (*settings)->NameKey) shown = Local(*(*settings)->NameKey);
    ShowIconBlock("TXT_TECH_RESEARCHED", headerTechSprite, shown);
    if (icons != nullptr) SetIcon(icon, icons->GetTechnologyTreeElementIcon(stuff.Technology));
    ShowDescription(ViewsUtils::GetLocalizedTechValueDescription(name));
  } else if (stuff.Tribe != TribesEnum::Non) {
    ShowIconBlock("TXT_NEW_TRIBE", headerChampionSprite, Local(EnumKey(::Common::IO::Serialize::EnumName(stuff.Tribe))));
    if (icons != nullptr) SetIcon(icon, icons->GetTribeIcon(stuff.Tribe));
    // A tribe has no description here, and ShowIconBlock leaves that label alone, so it is hidden
    // explicitly.
    Show(descriptionLabel, false);
  } else if (stuff.Rank != RankIdEnum::None) {
    // The rank has its own layout in place of the icon's, so neither helper fits and the parts are
    // switched here.
    Show(iconLayout, false);
    Show(rankLayout, true);
    Show(nameLabel, false);
    Show(descriptionLabel, false);
    ShowHeader(headerLevelUpSprite);
    SetText(title, Local("TXT_RANKUP"));
    // The number shown is the enumeration's own value, without the + 1 that building levels get.
    // Renumbering RankIdEnum would change this text.
    SetText(rankLevel, std::to_string(static_cast<std::int32_t>(stuff.Rank)));
  } else if (stuff.NewFortressLevel >= 1) {
    // Stored level 0 counts as nothing gained, so the lowest building level announced here is a
    // stored 1.
    ShowBuilding("TXT_FORTRESS", fortressSprite, stuff.NewFortressLevel);
  } else if (stuff.NewHarbourLevel > 0) {
    ShowBuilding("TXT_HARBOUR", harbourSprite, stuff.NewHarbourLevel);
  } else if (stuff.NewShipLevel > 0) {
    ShowBuilding("TXT_SHIP", shipSprite, stuff.NewShipLevel);
  }
  // Played after the whole chain, so it sounds for every case, even for a record with no field
  // set.
  PlayPopupSound(Core::Audio::SoundType::UnlockStuff);
}

// The icon block with the name shown, the level badge hidden (the unlock cases).
void UnlockStuffPopupView::ShowIconBlock(const std::string& titleKey, const Platform::UI::SpriteRef& header, const std::string& name) {
  // Parts are set both ways, on and off, so that the result does not depend on an earlier bind.
  // The description label is not touched: the caller must show or hide it afterwards.
  Show(iconLayout, true);
  Show(rankLayout, false);
  Show(lvl, false);
  Show(lvlBadge, false);
  Show(icon, true);
  Show(nameLabel, true);
  ShowHeader(header);
  SetText(title, Local(titleKey));
  SetText(nameLabel, name);
}

void UnlockStuffPopupView::ShowBuilding(const std::string& nameKey, const Platform::UI::SpriteRef& picture, std::int32_t storedLevel) {
  // Sets the same parts as the icon block but with the level and its badge on and the description
  // off. The building's picture goes to the icon, while the header takes the common level-up
  // sprite.
  Show(iconLayout, true);
  Show(rankLayout, false);
  Show(nameLabel, true);
  Show(descriptionLabel, false);
  SetIcon(icon, picture);
  Show(lvl, true);
  Show(lvlBadge, true);
  ShowHeader(headerLevelUpSprite);
  SetText(title, Local("TXT_LEVEL_UP"));
  SetText(nameLabel, Local(nameKey));
  // Levels are stored from 0 and shown from 1, after the level's word and one full stop.
  std::string word = Local("TXT_LVL");
  // Removes one full stop if the word ends in it, since the next line adds one: "Lvl" and "Lvl."
  // with a stored level of 2 both give "Lvl.3".
  if (!word.empty() && word.back() == '.') word.pop_back();
  SetText(lvl, word + "." + std::to_string(storedLevel + 1));
}

// The header band keeps its place and its title whatever it shows; it is drawn untinted.
void UnlockStuffPopupView::ShowHeader(const Platform::UI::SpriteRef& header) {
  if (headerImage != nullptr) headerImage->SetSprite(header);
}

void UnlockStuffPopupView::ShowDescription(const std::string* text) {
  Show(descriptionLabel, true);
  // A missing description empties the label instead of leaving an earlier text in it; the label
  // itself stays shown.
  SetText(descriptionLabel, text != nullptr ? *text : std::string());
}

UnlockStuffPopupView::UnlockStuffPopupView() = default;
UnlockStuffPopupView::~UnlockStuffPopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
