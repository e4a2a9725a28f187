#include "ui_toolkit/ViewType.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Torvane::Core::View {

namespace {
constexpr std::pair<ViewType, const char*> kNames[] = {
            {ViewType::None, "None"},
            {ViewType::Menu_IntroScreen, "Menu_IntroScreen"},
            {ViewType::Menu_MainMenuScreen, "Menu_MainMenuScreen"},
            {ViewType::Menu_LobbyScreen, "Menu_LobbyScreen"},
            {ViewType::Menu_CreateRoomScreen, "Menu_CreateRoomScreen"},
            {ViewType::Menu_LoadingScreen, "Menu_LoadingScreen"},
            {ViewType::Menu_DebugScreen, "Menu_DebugScreen"},
            {ViewType::Menu_AutoCheatsScreen, "Menu_AutoCheatsScreen"},
            {ViewType::Menu_GamePreferencesScreen, "Menu_GamePreferencesScreen"},
            {ViewType::Menu_TribeSelectionScreen, "Menu_TribeSelectionScreen"},
            {ViewType::Menu_LobbyPopUp, "Menu_LobbyPopUp"},
            {ViewType::Menu_LaboratoryScreen, "Menu_LaboratoryScreen"},
            {ViewType::Menu_SettingsScreen, "Menu_SettingsScreen"},
            {ViewType::Menu_FtueTaskScreen, "Menu_FtueTaskScreen"},
            {ViewType::Menu_TestLeaderboardsScreen, "Menu_TestLeaderboardsScreen"},
            {ViewType::Menu_LeaderboardsScreen, "Menu_LeaderboardsScreen"},
            {ViewType::Menu_TempQuestsScreen, "Menu_TempQuestsScreen"},
            {ViewType::Menu_QuestsScreen, "Menu_QuestsScreen"},
            {ViewType::Menu_NavigationBar, "Menu_NavigationBar"},
            {ViewType::Menu_DeckScreen, "Menu_DeckScreen"},
            {ViewType::Menu_RaidDeckScreen, "Menu_RaidDeckScreen"},
            {ViewType::Menu_RaidStartingScreen, "Menu_RaidStartingScreen"},
            {ViewType::Menu_ShopScreenView, "Menu_ShopScreenView"},
            {ViewType::Menu_DebugMetaCurrenciesScreen, "Menu_DebugMetaCurrenciesScreen"},
            {ViewType::Menu_DebugMetaRaidsScreen, "Menu_DebugMetaRaidsScreen"},
            {ViewType::Menu_LoadingTransitionScreen, "Menu_LoadingTransitionScreen"},
            {ViewType::Menu_LandsScreenUi, "Menu_LandsScreenUi"},
            {ViewType::Menu_DebugDeckScreen, "Menu_DebugDeckScreen"},
            {ViewType::Tutor_TutorialScreen, "Tutor_TutorialScreen"},
            {ViewType::Common_TopBarScreen, "Common_TopBarScreen"},
            {ViewType::Common_FooterScreen, "Common_FooterScreen"},
            {ViewType::Common_NetworkInteraction, "Common_NetworkInteraction"},
            {ViewType::Game_CoreGameScreen, "Game_CoreGameScreen"},
            {ViewType::Game_BattleResultsScreen, "Game_BattleResultsScreen"},
            {ViewType::Game_BattleResultsTransitionScreen, "Game_BattleResultsTransitionScreen"},
            {ViewType::Game_RaidResultScreen, "Game_RaidResultScreen"},
            {ViewType::Popup_InfoPopupView, "Popup_InfoPopupView"},
            {ViewType::Popup_TribeSelectionPopup, "Popup_TribeSelectionPopup"},
            {ViewType::Popup_BuildingDeployPopup, "Popup_BuildingDeployPopup"},
            {ViewType::Popup_HarvestPopup, "Popup_HarvestPopup"},
            {ViewType::Popup_CityLevelUpPopup, "Popup_CityLevelUpPopup"},
            {ViewType::Popup_UnitInfoPopup, "Popup_UnitInfoPopup"},
            {ViewType::Popup_UnitDeployPopup, "Popup_UnitDeployPopup"},
            {ViewType::Popup_TechTreeView, "Popup_TechTreeView"},
            {ViewType::Popup_TechnologyInfoPopup, "Popup_TechnologyInfoPopup"},
            {ViewType::Popup_BuildingInfoPopup, "Popup_BuildingInfoPopup"},
            {ViewType::Popup_TileInfoPopup, "Popup_TileInfoPopup"},
            {ViewType::Popup_CityInfoPopup, "Popup_CityInfoPopup"},
            {ViewType::Popup_TerraformingPopup, "Popup_TerraformingPopup"},
            {ViewType::Popup_CoreDebugPopup, "Popup_CoreDebugPopup"},
            {ViewType::Popup_ErrorPopupView, "Popup_ErrorPopupView"},
            {ViewType::Popup_LayRoadPopup, "Popup_LayRoadPopup"},
            {ViewType::Popup_BattleResultsInfoPopup, "Popup_BattleResultsInfoPopup"},
            {ViewType::Popup_DisassemblePopup, "Popup_DisassemblePopup"},
            {ViewType::Popup_TutorialTipPopup, "Popup_TutorialTipPopup"},
            {ViewType::Popup_TutorialNotePopup, "Popup_TutorialNotePopup"},
            {ViewType::Popup_FirstTribeSelectionPopup, "Popup_FirstTribeSelectionPopup"},
            {ViewType::Popup_RevertedActionsPopup, "Popup_RevertedActionsPopup"},
            {ViewType::Popup_MenuPopup, "Popup_MenuPopup"},
            {ViewType::Popup_HelpPopup, "Popup_HelpPopup"},
            {ViewType::Popup_PaymentProcessingPopup, "Popup_PaymentProcessingPopup"},
            {ViewType::Popup_FtueTaskRewardPopup, "Popup_FtueTaskRewardPopup"},
            {ViewType::Popup_PaymentRewardPopup, "Popup_PaymentRewardPopup"},
            {ViewType::Popup_TutorialQuestStartPopup, "Popup_TutorialQuestStartPopup"},
            {ViewType::Popup_TutorialQuestFinishPopup, "Popup_TutorialQuestFinishPopup"},
            {ViewType::Popup_TutorialLosingAdvantagePopup, "Popup_TutorialLosingAdvantagePopup"},
            {ViewType::Popup_TutorialWelcomePopup, "Popup_TutorialWelcomePopup"},
            {ViewType::Popup_TutorialTipQuestInfoPopup, "Popup_TutorialTipQuestInfoPopup"},
            {ViewType::Popup_UpdateClientPopup, "Popup_UpdateClientPopup"},
            {ViewType::Popup_PvpJoinPopup, "Popup_PvpJoinPopup"},
            {ViewType::Popup_WaitingForPlayersPopup, "Popup_WaitingForPlayersPopup"},
            {ViewType::Popup_NoPlayersJoinedPopup, "Popup_NoPlayersJoinedPopup"},
            {ViewType::Popup_TournamentPopup, "Popup_TournamentPopup"},
            {ViewType::Popup_PlayerEliminatedPopup, "Popup_PlayerEliminatedPopup"},
            {ViewType::Popup_ExploreRuinsRewardPopup, "Popup_ExploreRuinsRewardPopup"},
            {ViewType::Popup_TechUnitInfoPopup, "Popup_TechUnitInfoPopup"},
            {ViewType::Popup_TechBaseInfoPopup, "Popup_TechBaseInfoPopup"},
            {ViewType::Popup_CheatsGamePopup, "Popup_CheatsGamePopup"},
            {ViewType::Popup_MeetEnemyBonusPopup, "Popup_MeetEnemyBonusPopup"},
            {ViewType::Popup_LandDebugGamePopup, "Popup_LandDebugGamePopup"},
            {ViewType::Popup_DebugControlsUIPopup, "Popup_DebugControlsUIPopup"},
            {ViewType::Popup_RewardInfoPopup, "Popup_RewardInfoPopup"},
            {ViewType::Popup_RankBuyItemPopup, "Popup_RankBuyItemPopup"},
            {ViewType::Popup_RankRewardPopup, "Popup_RankRewardPopup"},
            {ViewType::Popup_IdfaPopupView, "Popup_IdfaPopupView"},
            {ViewType::Popup_SyncWaitPhasePopup, "Popup_SyncWaitPhasePopup"},
            {ViewType::Popup_RankReachedPopup, "Popup_RankReachedPopup"},
            {ViewType::Popup_MaintenancePopup, "Popup_MaintenancePopup"},
            {ViewType::Popup_LeaderboardsInfoPopup, "Popup_LeaderboardsInfoPopup"},
            {ViewType::Popup_InspirationPopup, "Popup_InspirationPopup"},
            {ViewType::Popup_MultiplayerGameModeInfoPopup, "Popup_MultiplayerGameModeInfoPopup"},
            {ViewType::Popup_SingleGameModeInfoPopup, "Popup_SingleGameModeInfoPopup"},
            {ViewType::Popup_InfoSmallPopup, "Popup_InfoSmallPopup"},
            {ViewType::Popup_LandEmptyStatePopup, "Popup_LandEmptyStatePopup"},
            {ViewType::Popup_LandAttackedStatePopup, "Popup_LandAttackedStatePopup"},
            {ViewType::Popup_LandNormalStatePopup, "Popup_LandNormalStatePopup"},
            {ViewType::Popup_LandBlockedStatePopup, "Popup_LandBlockedStatePopup"},
            {ViewType::Popup_LandReplacingPopup, "Popup_LandReplacingPopup"},
            {ViewType::Popup_DeckUnitPopup, "Popup_DeckUnitPopup"},
            {ViewType::Popup_PillageBonusPopup, "Popup_PillageBonusPopup"},
            {ViewType::Popup_SelectChampionToSummonPopup, "Popup_SelectChampionToSummonPopup"},
            {ViewType::Popup_OpenRewardContainerPopup, "Popup_OpenRewardContainerPopup"},
            {ViewType::Popup_ShopUnitPopup, "Popup_ShopUnitPopup"},
            {ViewType::Popup_ShopTribePopup, "Popup_ShopTribePopup"},
            {ViewType::Popup_NoRaidUnitsInDeckPopup, "Popup_NoRaidUnitsInDeckPopup"},
            {ViewType::Popup_ChestOperationsPopup, "Popup_ChestOperationsPopup"},
            {ViewType::Popup_PendingChestPopup, "Popup_PendingChestPopup"},
            {ViewType::Popup_JourneyRewardPopup, "Popup_JourneyRewardPopup"},
            {ViewType::Popup_JourneyInfoPopup, "Popup_JourneyInfoPopup"},
            {ViewType::Popup_JourneyLeaderboardPopup, "Popup_JourneyLeaderboardPopup"},
            {ViewType::Popup_WaitingPopup, "Popup_WaitingPopup"},
            {ViewType::Toast_ToastView, "Toast_ToastView"},
            {ViewType::Toast_DisconnectView, "Toast_DisconnectView"},
            {ViewType::Test_MeleeBattle, "Test_MeleeBattle"},
            {ViewType::Test_WaterUnit, "Test_WaterUnit"},
            {ViewType::Test_Capture, "Test_Capture"},
            {ViewType::Test_RangeAttacks, "Test_RangeAttacks"},
            {ViewType::Test_SavedGameState, "Test_SavedGameState"},
            {ViewType::Menu_UnitsUpgrade, "Menu_UnitsUpgrade"},
            {ViewType::Menu_MetaBuildingsUpgrade, "Menu_MetaBuildingsUpgrade"},
            {ViewType::Menu_FortressScreen, "Menu_FortressScreen"},
            {ViewType::Popup_FortressUpgradePopup, "Popup_FortressUpgradePopup"},
            {ViewType::Popup_UnitUpgradePopup, "Popup_UnitUpgradePopup"},
            {ViewType::Menu_HarbourAndShipUpgradeScreen, "Menu_HarbourAndShipUpgradeScreen"},
            {ViewType::Popup_HarbourAndShipUpgradePopup, "Popup_HarbourAndShipUpgradePopup"},
            {ViewType::Popup_ToFortressPopup, "Popup_ToFortressPopup"},
            {ViewType::Popup_TribalTokensFlawPopup, "Popup_TribalTokensFlawPopup"},
            {ViewType::Tutor_TutorialMessageScreen, "Tutor_TutorialMessageScreen"},
            {ViewType::Tutor_TutorialBattleScreen, "Tutor_TutorialBattleScreen"},
            {ViewType::Tutor_TutorialScenarioInfoView, "Tutor_TutorialScenarioInfoView"},
            {ViewType::Tutor_TutorialBattleMessageView, "Tutor_TutorialBattleMessageView"},
            {ViewType::Tutor_TutorialBattleTipView, "Tutor_TutorialBattleTipView"},
            {ViewType::Tutor_TutorialBattleActionTipView, "Tutor_TutorialBattleActionTipView"},
            {ViewType::Tutor_TutorialBattleDeviantMessageView, "Tutor_TutorialBattleDeviantMessageView"},
            {ViewType::Popup_UnlockedStuffPopup, "Popup_UnlockedStuffPopup"},
            {ViewType::Popup_ShopDailyDealPurchasePopup, "Popup_ShopDailyDealPurchasePopup"},
            {ViewType::Popup_ShopCurrencyPurchasePopup, "Popup_ShopCurrencyPurchasePopup"},
            {ViewType::Popup_TestDailyDealsPopup, "Popup_TestDailyDealsPopup"},
            {ViewType::Popup_ShopCratePurchasePopup, "Popup_ShopCratePurchasePopup"},
            {ViewType::Popup_PlayerRankInfoPopup, "Popup_PlayerRankInfoPopup"},
            {ViewType::Popup_ContinueSavedGameDialogPopup, "Popup_ContinueSavedGameDialogPopup"},
            {ViewType::Popup_CityBonusPopup, "Popup_CityBonusPopup"},
            {ViewType::Popup_DebugTestPopup, "Popup_DebugTestPopup"},
            {ViewType::Popup_NewTurnPopup, "Popup_NewTurnPopup"},
            {ViewType::Popup_FirstOfferPopup, "Popup_FirstOfferPopup"},
            {ViewType::Popup_NotEnoughCurrencyPopup, "Popup_NotEnoughCurrencyPopup"},
            {ViewType::Menu_UpcomingScreen, "Menu_UpcomingScreen"},
            {ViewType::Popup_FirstUnitSelectionPopup, "Popup_FirstUnitSelectionPopup"},
            {ViewType::Popup_EmptyDeckWarningPopup, "Popup_EmptyDeckWarningPopup"},
};
}  // namespace

const char* ViewTypeName(ViewType type) {
  const auto* found = std::find_if(std::begin(kNames), std::end(kNames), [type](const auto& e) { return e.first == type; });
  return found == std::end(kNames) ? "" : found->second;
}

std::span<const ViewType> AllViewTypes() {
  static const auto all = [] {
    std::array<ViewType, std::size(kNames)> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = kNames[i].first;
    return out;
  }();
  return all;
}

std::optional<ViewType> ViewTypeFromName(std::string_view name) {
  for (const auto& [type, text] : kNames) {
    if (name == text) return type;
  }
  return std::nullopt;
}

const char* ViewLayerName(ViewLayer layer) {
  switch (layer) {
    case ViewLayer::Undefined: return "Undefined";
    case ViewLayer::Main: return "Main";
    case ViewLayer::OverMain: return "OverMain";
    case ViewLayer::Popups: return "Popups";
    case ViewLayer::Tutorial: return "Tutorial";
    case ViewLayer::Toast: return "Toast";
  }
  return "";
}

}  // namespace Torvane::Core::View
