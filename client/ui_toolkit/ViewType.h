/*
 * Defines the vocabulary that the navigation facade and its callers share: which view, on which
 * layer, and which announcement. The macro list is expanded below into the enumeration and again
 * in the source file into the name table, so one new row adds a view to both. A caller passes a
 * ViewType and a ViewLayer to IViews::Show, and the facade's Events channel pairs a ViewsEventType
 * with a ViewType. The lookup functions go between values and text, and report an unknown value by
 * an empty name or nullopt instead of throwing.
 */
#pragma once
// Every view of the game, by its fixed number. The prefix before the first "_" is the view's
// group; the name with "_" read as "/" is its template path. Numbers are stable: stored
// settings and requests from the application core carry them.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace Torvane::Core::View {

// The members, in declaration order, with their numbers: the one list the enumeration and its
// name table follow from.
#define TORVANE_VIEW_TYPES(X) \
  X(None, 0)                                      \
  X(Menu_IntroScreen, 1)                          \
  X(Menu_MainMenuScreen, 2)                       \
  X(Menu_LobbyScreen, 3)                          \
  X(Menu_CreateRoomScreen, 4)                     \
  X(Menu_LoadingScreen, 5)                        \
  X(Menu_DebugScreen, 6)                          \
  X(Menu_AutoCheatsScreen, 7)                     \
  X(Menu_GamePreferencesScreen, 8)                \
  X(Menu_TribeSelectionScreen, 9)                 \
  X(Menu_LobbyPopUp, 11)                          \
  X(Menu_LaboratoryScreen, 12)                    \
  X(Menu_SettingsScreen, 13)                      \
  X(Menu_FtueTaskScreen, 14)                      \
  X(Menu_TestLeaderboardsScreen, 15)              \
  X(Menu_LeaderboardsScreen, 16)                  \
  X(Menu_TempQuestsScreen, 17)                    \
  X(Menu_QuestsScreen, 18)                        \
  X(Menu_NavigationBar, 21)                       \
  X(Menu_DeckScreen, 22)                          \
  X(Menu_RaidDeckScreen, 23)                      \
  X(Menu_RaidStartingScreen, 24)                  \
  X(Menu_ShopScreenView, 25)                      \
  X(Menu_DebugMetaCurrenciesScreen, 26)           \
  X(Menu_DebugMetaRaidsScreen, 27)                \
  X(Menu_LoadingTransitionScreen, 28)             \
  X(Menu_LandsScreenUi, 29)                       \
  X(Menu_DebugDeckScreen, 291)                    \
  X(Tutor_TutorialScreen, 30)                     \
  X(Common_TopBarScreen, 31)                      \
  X(Common_FooterScreen, 32)                      \
  X(Common_NetworkInteraction, 150)               \
  X(Game_CoreGameScreen, 33)                      \
  X(Game_BattleResultsScreen, 34)                 \
  X(Game_BattleResultsTransitionScreen, 35)       \
  X(Game_RaidResultScreen, 36)                    \
  X(Popup_InfoPopupView, 37)                      \
  X(Popup_TribeSelectionPopup, 38)                \
  X(Popup_BuildingDeployPopup, 39)                \
  X(Popup_HarvestPopup, 40)                       \
  X(Popup_CityLevelUpPopup, 41)                   \
  X(Popup_UnitInfoPopup, 42)                      \
  X(Popup_UnitDeployPopup, 43)                    \
  X(Popup_TechTreeView, 44)                       \
  X(Popup_TechnologyInfoPopup, 45)                \
  X(Popup_BuildingInfoPopup, 46)                  \
  X(Popup_TileInfoPopup, 47)                      \
  X(Popup_CityInfoPopup, 48)                      \
  X(Popup_TerraformingPopup, 49)                  \
  X(Popup_CoreDebugPopup, 50)                     \
  X(Popup_ErrorPopupView, 51)                     \
  X(Popup_LayRoadPopup, 52)                       \
  X(Popup_BattleResultsInfoPopup, 53)             \
  X(Popup_DisassemblePopup, 55)                   \
  X(Popup_TutorialTipPopup, 56)                   \
  X(Popup_TutorialNotePopup, 57)                  \
  X(Popup_FirstTribeSelectionPopup, 58)           \
  X(Popup_RevertedActionsPopup, 59)               \
  X(Popup_MenuPopup, 61)                          \
  X(Popup_HelpPopup, 62)                          \
  X(Popup_PaymentProcessingPopup, 63)             \
  X(Popup_FtueTaskRewardPopup, 65)                \
  X(Popup_PaymentRewardPopup, 68)                 \
  X(Popup_TutorialQuestStartPopup, 69)            \
  X(Popup_TutorialQuestFinishPopup, 70)           \
  X(Popup_TutorialLosingAdvantagePopup, 71)       \
  X(Popup_TutorialWelcomePopup, 72)               \
  X(Popup_TutorialTipQuestInfoPopup, 73)          \
  X(Popup_UpdateClientPopup, 74)                  \
  X(Popup_PvpJoinPopup, 75)                       \
  X(Popup_WaitingForPlayersPopup, 76)             \
  X(Popup_NoPlayersJoinedPopup, 77)               \
  X(Popup_TournamentPopup, 78)                    \
  X(Popup_PlayerEliminatedPopup, 79)              \
  X(Popup_ExploreRuinsRewardPopup, 80)            \
  X(Popup_TechUnitInfoPopup, 81)                  \
  X(Popup_TechBaseInfoPopup, 82)                  \
  X(Popup_CheatsGamePopup, 83)                    \
  X(Popup_MeetEnemyBonusPopup, 84)                \
  X(Popup_LandDebugGamePopup, 86)                 \
  X(Popup_DebugControlsUIPopup, 87)               \
  X(Popup_RewardInfoPopup, 88)                    \
  X(Popup_RankBuyItemPopup, 89)                   \
  X(Popup_RankRewardPopup, 90)                    \
  X(Popup_IdfaPopupView, 91)                      \
  X(Popup_SyncWaitPhasePopup, 92)                 \
  X(Popup_RankReachedPopup, 93)                   \
  X(Popup_MaintenancePopup, 94)                   \
  X(Popup_LeaderboardsInfoPopup, 95)              \
  X(Popup_InspirationPopup, 97)                   \
  X(Popup_MultiplayerGameModeInfoPopup, 98)       \
  X(Popup_SingleGameModeInfoPopup, 99)            \
  X(Popup_InfoSmallPopup, 100)                    \
  X(Popup_LandEmptyStatePopup, 101)               \
  X(Popup_LandAttackedStatePopup, 102)            \
  X(Popup_LandNormalStatePopup, 103)              \
  X(Popup_LandBlockedStatePopup, 104)             \
  X(Popup_LandReplacingPopup, 105)                \
  X(Popup_DeckUnitPopup, 106)                     \
  X(Popup_PillageBonusPopup, 107)                 \
  X(Popup_SelectChampionToSummonPopup, 108)       \
  X(Popup_OpenRewardContainerPopup, 109)          \
  X(Popup_ShopUnitPopup, 110)                     \
  X(Popup_ShopTribePopup, 111)                    \
  X(Popup_NoRaidUnitsInDeckPopup, 112)            \
  X(Popup_ChestOperationsPopup, 113)              \
  X(Popup_PendingChestPopup, 114)                 \
  X(Popup_JourneyRewardPopup, 115)                \
  X(Popup_JourneyInfoPopup, 116)                  \
  X(Popup_JourneyLeaderboardPopup, 1161)          \
  X(Popup_WaitingPopup, 1162)                     \
  X(Toast_ToastView, 117)                         \
  X(Toast_DisconnectView, 118)                    \
  X(Test_MeleeBattle, 119)                        \
  X(Test_WaterUnit, 120)                          \
  X(Test_Capture, 121)                            \
  X(Test_RangeAttacks, 122)                       \
  X(Test_SavedGameState, 123)                     \
  X(Test_CityRenderer, 96)                        \
  X(Menu_UnitsUpgrade, 124)                       \
  X(Menu_MetaBuildingsUpgrade, 125)               \
  X(Menu_FortressScreen, 126)                     \
  X(Popup_FortressUpgradePopup, 127)              \
  X(Popup_UnitUpgradePopup, 128)                  \
  X(Menu_HarbourAndShipUpgradeScreen, 129)        \
  X(Popup_HarbourAndShipUpgradePopup, 130)        \
  X(Popup_ToFortressPopup, 131)                   \
  X(Popup_TribalTokensFlawPopup, 132)             \
  X(Tutor_TutorialMessageScreen, 133)             \
  X(Tutor_TutorialBattleScreen, 134)              \
  X(Tutor_TutorialScenarioInfoView, 135)          \
  X(Tutor_TutorialBattleMessageView, 136)         \
  X(Tutor_TutorialBattleTipView, 137)             \
  X(Tutor_TutorialBattleActionTipView, 138)       \
  X(Tutor_TutorialBattleDeviantMessageView, 139)  \
  X(Popup_UnlockedStuffPopup, 140)                \
  X(Popup_ShopDailyDealPurchasePopup, 141)        \
  X(Popup_ShopCurrencyPurchasePopup, 142)         \
  X(Popup_TestDailyDealsPopup, 143)               \
  X(Popup_ShopCratePurchasePopup, 144)            \
  X(Popup_PlayerRankInfoPopup, 145)               \
  X(Popup_ContinueSavedGameDialogPopup, 146)      \
  X(Popup_CityBonusPopup, 147)                    \
  X(Popup_DebugTestPopup, 148)                    \
  X(Popup_NewTurnPopup, 149)                      \
  X(Popup_FirstOfferPopup, 151)                   \
  X(Popup_NotEnoughCurrencyPopup, 152)            \
  X(Menu_UpcomingScreen, 153)                     \
  X(Popup_FirstUnitSelectionPopup, 154)           \
  X(Popup_EmptyDeckWarningPopup, 155)             \
  X(Popup_RewardedAdPopup, 156)

// The numbers are neither dense nor sorted, so a value must not serve as an array index or be
// worked out from its neighbour: Menu_LandsScreenUi is 29, the next row is 291 and the one after
// it 30, while 10, 19, 20 and 54 have no row. Because the underlying type is fixed, a number
// without a row, such as 10, can still be cast to this type; ViewTypeName then returns the empty
// name, which is a way to test a number read from storage. None is a row like the others, so it
// has a name and appears in AllViewTypes.
enum class ViewType : std::int32_t {
// Each row becomes one enumerator with an explicit value: X(Popup_WaitingPopup, 1162) turns into
// `Popup_WaitingPopup = 1162,`. With the value written out, inserting or moving a row leaves the
// other numbers as they were and changes only the order that AllViewTypes reports.
#define TORVANE_VIEW_TYPE_MEMBER(NAME, NUMBER) NAME = NUMBER,
  // A new row needs a number that no other row has. The language accepts two enumerators with one
  // value, and ViewTypeName would then give the earlier row's name for both.
  TORVANE_VIEW_TYPES(TORVANE_VIEW_TYPE_MEMBER)
#undef TORVANE_VIEW_TYPE_MEMBER
};

// The layers views open on; the number is the layer's index (its sorting order is number x 1000).
enum class ViewLayer : std::int32_t {
  // Not a layer to open on, but the default argument of IViews::Show, which leaves the choice to
  // the view's own default.
  Undefined = 0,
  // The layer the history works with, and the one that RemoveNotMainLayerViews leaves alone. Its
  // sorting order is 1 x 1000 = 1000.
  Main = 1,
  // Sorting order 2000, between the main view and the popups. RemoveNotMainLayerViews hides its
  // views along with the popups.
  OverMain = 2,
  // The layer ShowInfoPopup uses. Its order of 3000 leaves 999 values free before the next layer
  // starts at 4000.
  Popups = 3,
  // Ranks above Popups, so a tutorial view is drawn over an open popup.
  Tutorial = 4,
  // The highest layer. One added above it needs a larger number here and a case in ViewLayerName,
  // which otherwise returns the empty name.
  Toast = 5,
};

// What the navigation facade announces on its Events channel, with the view type as payload.
enum class ViewsEventType : std::int32_t {
  // The event says what happened and the payload says to which view, so a listener interested in a
  // single view has to compare the payload.
  OpenView = 0,
  CloseView = 1,
  // Separate from CloseView, so a listener waiting for the loading screen can tell this from other
  // views closing by the event alone.
  CloseLoadingView = 2,
  // Concerns the popups as a group, yet the channel has one payload type, so this event carries a
  // ViewType too.
  AllPopupViewClosed = 3,
};

// The name of a view type ("Game_CoreGameScreen"); "" for a number outside the table.
const char* ViewTypeName(ViewType type);
// Every member of ViewType, in declaration order.
std::span<const ViewType> AllViewTypes();
// The member with that name; nullopt for a name outside the table.
std::optional<ViewType> ViewTypeFromName(std::string_view name);
// "Main", "Popups", ...; "" for a number outside the table.
const char* ViewLayerName(ViewLayer layer);

}  // namespace Torvane::Core::View
