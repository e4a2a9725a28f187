/*
 * Fills the leaderboard test screen's drop-downs with enumeration names and turns the chosen names
 * back into values. OnBind has to run first, since GetLeaderboard reads the option texts that it
 * put into the lists. SetLeaderboard sends one fixed result, and both the answer and the refusal
 * end in ResultLabel, reached through an ObjectRef because they may arrive after the view is gone.
 */
#include "menus/DebugLeaderboardView.h"

#include "data_keepers/serialize/JsonSerialization.h"
#include "menus/DebugMetaControls.h"
#include "menus/MenuContext.h"
#include "menus/DebugUpgradeViews.h"
#include "meta_client/MetaServerApi.h"
#include "meta_wire/ProgressRecords.h"
#include "model/enums/SingleGameDifficultyEnum.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View {

namespace {

namespace Wire = Api::Wire;
namespace Serialize = ::Common::IO::Serialize;
using Meta::Rules::LeaderboardsTimeFrequencyType;

// The time choices' names (the enumeration has no name table).
constexpr const char* kTimeNames[] = {"Non", "Monthly", "Total"};

// Goes by the option's text, not its position, because a list may leave out members: in the tribe
// list position 0 is not the member of value 0. A missing drop-down or a negative value gives
// none.
template <class E>
std::optional<E> Chosen(const Platform::UI::Dropdown* dropdown) {
  if (dropdown == nullptr || dropdown->Value() < 0) return std::nullopt;
  return Serialize::ParseEnum<E>(dropdown->Options()[static_cast<std::size_t>(dropdown->Value())]);
}

}  // namespace

TestLeaderboardsScreen::TestLeaderboardsScreen() = default;
TestLeaderboardsScreen::~TestLeaderboardsScreen() = default;

Core::View::ViewModel TestLeaderboardsScreen::SampleModel() const {
  if (const auto* services = Menus::MenuContext::Current(); services != nullptr && services->Profile != nullptr) {
    return Core::View::ViewModel::Value(services->Profile);
  }
  // Static, since the view model is given the sample's address, which must stay valid after the
  // return.
  static Core::Adapters::Profile sample;
  return Core::View::ViewModel::Value(&sample);
}

void TestLeaderboardsScreen::OnBind() {
  if (auto* views = Core::View::Views::Current()) BindClick(ButtonClose, [views] { views->OnBack(); });
  BindClick(ButtonSet, [this] { SetLeaderboard(); });
  BindClick(ButtonGet, [this] { GetLeaderboard(); });
  using CommonsEntity::CoreGame::TribesEnum;
  using CommonsEntity::CoreGame::Enums::GameTypeEnum;
  // The tribes come without the member of value 0, while the game types below are listed whole.
  Debug::BindChoice(*this, DropdownTribes, Debug::NamesOf(Debug::MembersWithoutNone<TribesEnum>()), 0);
  Debug::BindChoice(*this, DropdownTypeGame, Debug::NamesOf(Debug::Members<GameTypeEnum>()), 0);
  Debug::BindChoice(*this, DropdownTime, {kTimeNames[1], kTimeNames[2]}, 0);
  Debug::MirrorTypedText(*this, ScoresInputField);
}

void TestLeaderboardsScreen::SetLeaderboard() {
  const auto* services = Menus::MenuContext::Current();
  // Without a context or a server nothing is sent and the label keeps its text.
  if (services == nullptr || services->MetaServer == nullptr) return;
  auto request = std::make_shared<Wire::PlayerEndSingleGameRequest>();
  request->MaxPlayerInRoom = 2;
  request->PlaceResult = 0;
  request->MaxCountRounds = 30;
  request->EndCountRounds = 30;
  request->IdBattle = ::Common::Guid::NewGuid();
  request->Scores = 1800;
  request->SingleGameDifficulty = CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum::Medium;
  request->CountEliminationEnemy = 1;
  // The server takes results only of battles it issued, so it refuses this one. The request goes
  // past the waiting overlay, where a refusal offers only a retry of the same request (refused
  // again, with nothing leading back): the answer or the refusal is written into the label.
  Platform::ObjectRef<TestLeaderboardsScreen> self(this);
  services->MetaServer->PlayerEndSingleGame(
      request,
      [self](const std::shared_ptr<Wire::PlayerEndSingleGameResponse>& reply) {
        if (auto* view = self.Get()) view->setLeaderboardCallback(Utils::Serializable::JsonSerialization::Serialization(reply, true, false, true));
      },
      [self](const Api::ServerError& error) {
        if (auto* view = self.Get(); view != nullptr && view->ResultLabel != nullptr) view->ResultLabel->SetText(DebugView::ErrorText(error));
      });
}

void TestLeaderboardsScreen::setLeaderboardCallback(const std::string& answerJson) {
  if (ResultLabel != nullptr) ResultLabel->SetText(answerJson);
}

TestLeaderboardsScreen::Selection TestLeaderboardsScreen::GetLeaderboard() const {
  Selection selection;
  selection.Tribe = Chosen<CommonsEntity::CoreGame::TribesEnum>(DropdownTribes);
  selection.GameType = Chosen<CommonsEntity::CoreGame::Enums::GameTypeEnum>(DropdownTypeGame);
  if (DropdownTime != nullptr && DropdownTime->Value() >= 0) {
    // The position is one less than the value here, so the name is looked up in the whole table:
    // "Monthly" at position 0 matches i = 1 and gives value 1. A name outside the table leaves
    // Time empty.
    const std::string& name = DropdownTime->Options()[static_cast<std::size_t>(DropdownTime->Value())];
    for (int i = 0; i < 3; ++i)
      if (name == kTimeNames[i]) selection.Time = static_cast<LeaderboardsTimeFrequencyType>(i);
  }
  return selection;
}

}  // namespace Torvane::Quarn::View
