/*
 * Answers, from a view's type alone, which views accompany it, which layer it takes by default and
 * whether it may become the Main view outside a match. Views consults the layer and permission
 * rules before it opens anything, then walks the same companion list both when it shows a view and
 * when it hides one. Nothing here keeps state.
 */
#include "ui_toolkit/view/ViewTypeExtension.h"

#include <algorithm>
#include <string_view>

namespace Torvane::Core::View {

namespace {
constexpr ViewType kDebugDependency[] = {ViewType::Common_FooterScreen};

using T = ViewType;
// Searched only when no match runs; the order does not matter. Menu_ShopScreenView is listed in
// spite of its prefix, so being a menu view does not by itself allow a type on Main.
constexpr ViewType kMatchOnly[] = {
    T::Menu_ShopScreenView, T::Tutor_TutorialScreen, T::Popup_BuildingDeployPopup, T::Popup_HarvestPopup,
    T::Popup_CityLevelUpPopup, T::Popup_UnitDeployPopup, T::Popup_TechTreeView, T::Popup_TileInfoPopup,
    T::Popup_CityInfoPopup, T::Popup_TerraformingPopup, T::Popup_LayRoadPopup, T::Popup_DisassemblePopup,
    T::Popup_TutorialTipPopup, T::Popup_RevertedActionsPopup, T::Popup_MenuPopup, T::Popup_TutorialQuestStartPopup,
    T::Popup_TutorialQuestFinishPopup, T::Popup_TutorialLosingAdvantagePopup, T::Popup_TutorialWelcomePopup,
    T::Popup_TutorialTipQuestInfoPopup, T::Popup_WaitingForPlayersPopup, T::Popup_NoPlayersJoinedPopup,
    T::Popup_PlayerEliminatedPopup, T::Popup_ExploreRuinsRewardPopup, T::Popup_MeetEnemyBonusPopup,
    T::Popup_DebugControlsUIPopup, T::Popup_SyncWaitPhasePopup, T::Popup_InfoSmallPopup, T::Popup_PillageBonusPopup,
    T::Popup_SelectChampionToSummonPopup, T::Popup_OpenRewardContainerPopup, T::Popup_NoRaidUnitsInDeckPopup,
    T::Popup_ChestOperationsPopup, T::Popup_PendingChestPopup, T::Popup_JourneyRewardPopup, T::Popup_JourneyInfoPopup,
    T::Popup_FortressUpgradePopup, T::Tutor_TutorialMessageScreen, T::Tutor_TutorialBattleScreen,
    T::Tutor_TutorialScenarioInfoView, T::Tutor_TutorialBattleMessageView, T::Tutor_TutorialBattleTipView,
    T::Tutor_TutorialBattleActionTipView, T::Tutor_TutorialBattleDeviantMessageView, T::Popup_UnlockedStuffPopup,
    T::Popup_ShopDailyDealPurchasePopup, T::Popup_ShopCurrencyPurchasePopup, T::Popup_TestDailyDealsPopup,
    T::Popup_ShopCratePurchasePopup, T::Popup_ContinueSavedGameDialogPopup, T::Popup_CityBonusPopup,
    T::Popup_DebugTestPopup, T::Popup_NewTurnPopup, T::Common_NetworkInteraction, T::Popup_FirstUnitSelectionPopup,
};
}  // namespace

// Only the start of the name counts: Popup_MenuPopup contains the word but is no menu view.
// Renaming a type can therefore change its companions.
bool ViewTypeExtension::IsMenuView(ViewType type) { return std::string_view(ViewTypeName(type)).starts_with("Menu"); }

// The spans point at constant arrays that last as long as the program, so callers may keep them.
std::span<const ViewType> ViewTypeExtension::GetDependency(ViewType type) {
  switch (type) {
    case ViewType::Menu_IntroScreen:
    case ViewType::Menu_LoadingScreen:
    case ViewType::Menu_LoadingTransitionScreen: return {};
    case ViewType::Menu_DebugScreen: return kDebugDependency;
    default: return IsMenuView(type) ? std::span<const ViewType>(UiViewsDependency) : std::span<const ViewType>();
  }
}

// Popup types fall to Main here too, so whoever opens one above the current screen has to name its
// layer.
ViewLayer ViewTypeExtension::ResolveLayer(ViewType type) {
  return type == ViewType::Common_TopBarScreen || type == ViewType::Common_FooterScreen ? ViewLayer::OverMain
                                                                                         : ViewLayer::Main;
}

bool ViewTypeExtension::IsAllowedMain(ViewType type, bool playing) {
  if (playing) return true;
  const int n = static_cast<int>(type);
  // Numbers outside 1 to 155 are refused before the list is searched, Menu_DebugDeckScreen
  // excepted.
  if ((n < 1 || n > 155) && type != ViewType::Menu_DebugDeckScreen) return false;
  return std::find(std::begin(kMatchOnly), std::end(kMatchOnly), type) == std::end(kMatchOnly);
}

}  // namespace Torvane::Core::View
