/*
 * Carries out the stages of a tutorial flow and reads flows from their JSON form. Stage work goes
 * through PrepareStage, PerformAction and CleanupStage, and whatever ends a stage reports back
 * through EndStage to the adapter. A page listener or timer belongs to the current stage and is
 * taken down by Disarm, so a late event can't end a later stage. Subclasses add start rules, such
 * as the chest pool or quest state, and waits tied to certain stage numbers; GetTutorialFlow picks
 * the class by tutorial kind. On the reading side, LoadTutorialFlows passes the text of each .json
 * file to ReadTutorialFlow, which refuses unknown members and names the place of the error.
 */
#include "menu_tutorial/TutorialFlow.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "data_keepers/serialize/EnumInfo.h"
#include "data_keepers/serialize/JsonValue.h"
#include "menu_tutorial/MenuTutorialAdapter.h"
#include "meta_adapters/Menu.h"
#include "meta_adapters/Profile.h"
#include "meta_adapters/QuestsAdapter.h"
#include "model/meta_types/Chest.h"
#include "model/meta_types/GameQuests.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/layout/FastLayoutGroup.h"
#include "ui_toolkit/utils/PointerOverUiChecker.h"

namespace Torvane::Core::Tutorial {

using Adapters::MenuScreen;
using Common::IO::Serialize::Json;
using Quarn::Game::Interaction::PointerOverUiChecker;

// The page listener and a pending timer both capture this, so they must be disarmed before the
// flow goes away.
TutorialFlow::~TutorialFlow() { Disarm(); }

// The adapter may move on to another stage inside this call, so callers that armed a wait take it
// down first.
void TutorialFlow::EndStage() {
  if (tutorialAdapter != nullptr) tutorialAdapter->OnStageAction();
}

// May be called at any time, also with nothing armed. A timer can't be taken back once handed
// over, so its shared flag is cleared and the callback finds that when it runs; the page listener
// is really removed.
void TutorialFlow::Disarm() {
  if (armed_) *armed_ = false;
  armed_.reset();
  if (listening_ && services != nullptr && services->menu != nullptr) services->menu->CurrentMenuScreen.RemoveListener(pageListener_);
  listening_ = false;
}

// Begins the wait that the stage's action asks for. What an earlier action armed goes first, so at
// most one timer or page listener is live per flow.
void TutorialFlow::PerformAction(const TutorialActionProperty& action) {
  Disarm();
  switch (action.TutorAction) {
    case TutorAction::ChangeMenuScreenOrSkip: {
      auto* menu = services != nullptr ? services->menu : nullptr;
      if (menu == nullptr) return;
      // The player is already on the page, so there is nothing to wait for and the stage ends
      // within this call.
      if (menu->CurrentMenuScreen.Get() == action.MenuScreen) {
        EndStage();
        return;
      }
      // Copied out because the listener outlives this call, while action is only a reference.
      const MenuScreen target = action.MenuScreen;
      pageListener_ = menu->CurrentMenuScreen.AddListener([this, target](auto&, const MenuScreen& now, const MenuScreen&) {
        // Changes to other pages are passed over and the wait goes on; listening_ guards against a
        // call that arrives after Disarm.
        if (now != target || !listening_) return;
        Disarm();
        EndStage();
      });
      listening_ = true;
      return;
    }
    case TutorAction::Timer: {
      armed_ = std::make_shared<bool>(true);
      // The callback holds its own share of the flag, so it can test it even after the flow is
      // destroyed, and touches this only while the flag is true. For example, a stage with a
      // Timeout of 3 that is cleaned up after 1 leaves a callback that later reads false and
      // returns.
      auto done = [this, armed = armed_] {
        if (!*armed) return;
        Disarm();
        EndStage();
      };
      // Never within the call that began the stage: the adapter is still beginning it.
      if (services != nullptr && services->after) {
        services->after(action.Timeout, done);
      } else if (services != nullptr && services->runNextTime) {
        // Without a timer service the Timeout is not used and the stage ends when the queue runs.
        // With neither service nothing fires, and the stage stays until something else ends it.
        services->runNextTime(done);
      }
      return;
    }
    // Nothing is armed for these two: a custom action ends through the click handler set in
    // PrepareStage, a plain one by a call to the adapter from outside the flow.
    case TutorAction::Action:
    case TutorAction::CustomAction:
      return;
  }
}

// For subclasses whose CleanupStage takes down the timer or page listener but leaves the
// OnOverClick handler alone.
void TutorialFlow::DisarmStage() { Disarm(); }

// OnOverClick is one handler shared by the whole program and here it holds a bare this.
// CleanupStage has to run before the flow is destroyed, since the destructor doesn't clear the
// handler.
void TutorialFlow::PrepareStage() {
  const auto* stage = CurrentStage();
  if (stage != nullptr && stage->TutorialAction.TutorAction == TutorAction::CustomAction) {
    PointerOverUiChecker::OnOverClick = [this] { OnPerformCustomAction(); };
  }
}

// Must run while the ending stage is still the current one: its action decides whether the click
// handler is cleared, and a handler set by others is left in place.
void TutorialFlow::CleanupStage() {
  Disarm();
  const auto* stage = CurrentStage();
  if (stage != nullptr && stage->TutorialAction.TutorAction == TutorAction::CustomAction) PointerOverUiChecker::OnOverClick = nullptr;
}

void TutorialFlow::OnPerformCustomAction() { EndStage(); }

// Gives one screen rectangle per element name, in the authored order, and an empty list when no
// stage is current. A name that can't be resolved throws logic_error instead of being skipped.
std::vector<Platform::Rect> TutorialFlow::GetActiveTutorRects() {
  std::vector<Platform::Rect> rects;
  const auto* stage = CurrentStage();
  if (stage == nullptr) return rects;
  for (const auto& name : stage->TutorialElementsName) {
    Platform::SceneObject* object = nullptr;
    // A find service takes precedence over the engine's own search, which is not tried as a
    // fallback when the service finds nothing.
    if (services != nullptr && services->find) {
      object = services->find(name);
    } else if (auto* engine = Platform::Engine::Current()) {
      object = engine->Find(name);
    }
    if (object == nullptr) throw std::logic_error("Object " + name + " don't found");
    const auto* rt = object->GetComponent<Platform::UI::RectTransform>();
    if (rt == nullptr) throw std::logic_error(name + " should have RectTransform for base tutorial");
    // A stage may begin in the frame its screen opened, before the layout phase has placed the
    // element: the groups above it that wait to lay out do it now, outermost first.
    std::vector<Common::Quarn::Layout::FastLayoutGroup*> groups;
    // The walk starts at the element itself and goes up to the root, so the groups are collected
    // innermost first; the loop below reads them backwards to rebuild parents before children.
    for (auto* t = &object->GetTransform(); t != nullptr; t = t->Parent()) {
      if (auto* group = t->Object().GetComponent<Common::Quarn::Layout::FastLayoutGroup>(); group != nullptr && group->IsDirty()) {
        groups.push_back(group);
      }
    }
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) (*it)->Rebuild();
    // Where the element is drawn on the screen (lower-left, upper-left, upper-right, lower-right),
    // which is where the overlay lays its cut-outs: its canvas covers the screen from the
    // lower-left corner. The world corners would miss what the element's canvas and layout
    // groups place it by.
    std::array<Platform::Vector2, 4> corners;
    if (!rt->ScreenCorners(corners)) throw std::logic_error("Object " + name + " don't found");
    // Corner 0 is the lower-left and corner 2 the upper-right: (100, 50) and (300, 130) give x
    // 100, y 50, width 200, height 80.
    rects.push_back({corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y});
  }
  return rects;
}

// At these stages the element names are not even looked up, so a missing object can't throw there.
std::vector<Platform::Rect> DeckFlow::GetActiveTutorRects() {
  if (Stage() == 2 || Stage() == 4 || Stage() == 5) return {};
  return TutorialFlow::GetActiveTutorRects();
}

// ---- The flows of their own kinds ----

namespace {

using ChestType = CommonsEntity::RewardContainers::ChestType;

// The chest pool of the flow's profile, or none.
CommonsEntity::MetaGame::ChestPool* Chests(const TutorialFlowServices* services) {
  // The pool stays owned by the profile; callers must expect null.
  return services != nullptr && services->profile != nullptr ? services->profile->ChestPool.get() : nullptr;
}
// A slot without a chest may be null or hold a chest of type EmptyChest, and both count as empty.
bool FirstSlotHoldsAChest(const CommonsEntity::MetaGame::ChestPool& pool) {
  const auto chest = pool.GetChestAtIndex(0);
  return chest != nullptr && chest->Type != ChestType::EmptyChest;
}
// An OpeningChestIndex of -1 is taken as no chest being opened. With a chest in slot 0 and the
// index at 2 the answer is false, because another slot is busy.
bool FirstChestReadyToOpen(const TutorialFlowServices* services) {
  const auto* pool = Chests(services);
  return pool != nullptr && FirstSlotHoldsAChest(*pool) && pool->OpeningChestIndex.Get() == -1;
}

}  // namespace

bool BaseUnlockFlow::IsCanRun() { return FirstChestReadyToOpen(services); }
bool ChestFlow::IsCanRun() { return FirstChestReadyToOpen(services); }

ChestSpeedUpOpenFlow::~ChestSpeedUpOpenFlow() { StopWatching(); }

// Unlike the opening flows, this one may start while a chest is being opened; if it is the first
// slot's, PrepareStage ends stage 0 at once.
bool ChestSpeedUpOpenFlow::IsCanRun() {
  const auto* pool = Chests(services);
  return pool != nullptr && FirstSlotHoldsAChest(*pool);
}

// Asking has effects at stage 3. If the first chest is already opened, the whole tutorial is
// completed and the answer is false; otherwise, also when there is no chest, the stage is ended
// here and the answer is true.
bool ChestSpeedUpOpenFlow::IsCanRunStage() {
  if (Stage() != 3) return true;
  const auto* pool = Chests(services);
  const auto chest = pool != nullptr ? pool->GetChestAtIndex(0) : nullptr;
  if (chest != nullptr && chest->Openned) {
    if (tutorialAdapter != nullptr) tutorialAdapter->OnTutorCompleted();
    return false;
  }
  EndStage();
  return true;
}

// Stage 0 waits for the first slot's chest to start opening; the other stages need no preparation.
// The base version isn't called, so no click handler is set for this flow.
void ChestSpeedUpOpenFlow::PrepareStage() {
  if (Stage() != 0) return;
  auto* pool = Chests(services);
  if (pool == nullptr) return;
  // Checked before listening, since an index that is already 0 need not change again and the stage
  // could wait forever.
  if (pool->OpeningChestIndex.Get() == 0) {
    EndStage();
    return;
  }
  // There is room for one listener key only; a second registration would overwrite it and leave
  // the first listener impossible to remove.
  StopWatching();
  openingListener_ = pool->OpeningChestIndex.AddListener([this](auto&, const std::int32_t& now, const std::int32_t&) {
    if (now != 0 || !watching_ || Stage() != 0) return;
    // The watch ends before the stage does, because EndStage may already begin the next stage.
    StopWatching();
    EndStage();
  });
  watching_ = true;
}

void ChestSpeedUpOpenFlow::CleanupStage() {
  DisarmStage();
  if (Stage() == 0) StopWatching();
}

// The flag makes repeated calls harmless, and it is cleared even when the pool is gone and there
// is nothing to remove the listener from.
void ChestSpeedUpOpenFlow::StopWatching() {
  if (watching_) {
    if (auto* pool = Chests(services)) pool->OpeningChestIndex.RemoveListener(openingListener_);
  }
  watching_ = false;
}

// Deck scrolling is blocked for stages 1 and 3, and CleanupStage of the same stage releases it.
void UpgradeUnitFlow::PrepareStage() {
  if ((Stage() == 1 || Stage() == 3) && services != nullptr && services->blockDeckScroll) services->blockDeckScroll(true);
}

void UpgradeUnitFlow::CleanupStage() {
  TutorialFlow::CleanupStage();
  const int ending = Stage();
  // Stage 6 releases too, although PrepareStage doesn't block there, so the service must accept a
  // release with no block in force.
  if ((ending == 1 || ending == 3 || ending == 6) && services != nullptr && services->blockDeckScroll) services->blockDeckScroll(false);
}

// The first EndTutorialBattle quest found decides: the flow may run only while that quest is not
// completed. Null quests and quests without Params are passed over, and with no such quest the
// flow can't run.
bool QuestFlow::IsCanRun() {
  if (services == nullptr || services->quests == nullptr) return false;
  const auto& quests = services->quests->Quests;
  for (int i = 0; i < quests.Count(); ++i) {
    const auto& quest = quests[i];
    if (quest == nullptr || quest->Params == nullptr) continue;
    if (quest->Params->TypeGameQuest != CommonsEntity::GameQuests::TypeGameQuestEnum::EndTutorialBattle) continue;
    return !quest->IsQuestCompleted();
  }
  return false;
}

// Only what the stage armed goes; no custom action was set.
void QuestFlow::CleanupStage() { DisarmStage(); }

// Kinds without a case of their own get the plain TutorialFlow, so a new kind needs a case only if
// it has its own start rule or stage handling.
std::shared_ptr<TutorialFlow> GetTutorialFlow(TutorialFlowProperty property) {
  switch (property.TutorialType) {
    case TutorialType::DeckIntro:
      return std::make_shared<DeckFlow>(std::move(property));
    case TutorialType::BaseUnlock:
      return std::make_shared<BaseUnlockFlow>(std::move(property));
    case TutorialType::Chest1stOpen:
    case TutorialType::Chest2ndOpen:
      return std::make_shared<ChestFlow>(std::move(property));
    case TutorialType::Chest1stSpeedUp:
    case TutorialType::Chest2ndSpeedUp:
      return std::make_shared<ChestSpeedUpOpenFlow>(std::move(property));
    case TutorialType::UnitUpgrade:
      return std::make_shared<UpgradeUnitFlow>(std::move(property));
    case TutorialType::Champion2Unlock:
      return std::make_shared<ChampionUnlockFlow>(std::move(property));
    case TutorialType::Quests:
      return std::make_shared<QuestFlow>(std::move(property));
    default:
      return std::make_shared<TutorialFlow>(std::move(property));
  }
}

// ---- The authored form ----

namespace {

// Being noreturn lets readers such as Named and Page end with this call instead of a return value.
// A message reads like "flow.Stages[2].TutorialAction.Timeout: not a number".
[[noreturn]] void Bad(const std::string& where, const std::string& what) { throw std::invalid_argument(where + ": " + what); }

// The callback returns false for a key it doesn't know, which turns a misspelt member into an
// error. Members that are absent are not reported and keep the defaults of the property struct.
template <class F>
void Members(const Json& object, const std::string& where, F&& member) {
  if (!object.is_object()) Bad(where, "not an object");
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (!member(it.key(), it.value())) Bad(where, "unknown member \"" + it.key() + "\"");
  }
}

bool Bool(const Json& v, const std::string& where) {
  if (!v.is_boolean()) Bad(where, "not true or false");
  return v.get<bool>();
}
float Float(const Json& v, const std::string& where) {
  if (!v.is_number()) Bad(where, "not a number");
  return static_cast<float>(v.get<double>());
}
std::string Text(const Json& v, const std::string& where) {
  if (!v.is_string()) Bad(where, "not a text");
  return v.get<std::string>();
}
// The name must match an entry of the enum's registered names exactly, including case.
template <class E>
E Named(const Json& v, const std::string& where) {
  const std::string name = Text(v, where);
  for (const auto& e : Common::IO::Serialize::EnumTypeOf<E>().Entries) {
    if (e.Name == name) return e.Value;
  }
  Bad(where, "unknown name \"" + name + "\"");
}
View::ViewType ViewOf(const Json& v, const std::string& where) {
  const auto type = View::ViewTypeFromName(Text(v, where));
  if (!type) Bad(where, "unknown view \"" + v.get<std::string>() + "\"");
  return *type;
}
// The index is added to the path handed to the item reader, so an error points at one element,
// such as "flow.StartViews[1]".
template <class T, class F>
std::vector<T> List(const Json& v, const std::string& where, F&& item) {
  if (!v.is_array()) Bad(where, "not a list");
  std::vector<T> out;
  for (std::size_t i = 0; i < v.size(); ++i) out.push_back(item(v[i], where + "[" + std::to_string(i) + "]"));
  return out;
}

// Only the names in this table can be used in a flow, so a page added to MenuScreen must also be
// added here.
MenuScreen Page(const Json& v, const std::string& where) {
  static const std::pair<const char*, MenuScreen> pages[] = {{"Non", MenuScreen::Non},   {"Shop", MenuScreen::Shop},
                                                             {"Deck", MenuScreen::Deck}, {"Lobby", MenuScreen::Lobby},
                                                             {"Journey", MenuScreen::Journey}, {"Land", MenuScreen::Land}};
  const std::string name = Text(v, where);
  for (const auto& [n, page] : pages) {
    if (name == n) return page;
  }
  Bad(where, "unknown page \"" + name + "\"");
}

TutorAction ActionKind(const Json& v, const std::string& where) {
  static const std::pair<const char*, TutorAction> kinds[] = {{"Action", TutorAction::Action},
                                                              {"ChangeMenuScreenOrSkip", TutorAction::ChangeMenuScreenOrSkip},
                                                              {"Timer", TutorAction::Timer},
                                                              {"CustomAction", TutorAction::CustomAction}};
  const std::string name = Text(v, where);
  for (const auto& [n, kind] : kinds) {
    if (name == n) return kind;
  }
  Bad(where, "unknown action \"" + name + "\"");
}

// A nested block goes through Members again with a longer path. An unknown key inside it throws
// there with that path, so the final return true is reached only when the whole member was
// understood.
TutorialStageProperty ReadStage(const Json& json, const std::string& where) {
  TutorialStageProperty s;
  Members(json, where, [&](const std::string& key, const Json& v) {
    const std::string at = where + "." + key;
    if (key == "DevelopmentDescription") {
      s.DevelopmentDescription = Text(v, at);
    } else if (key == "ViewType") {
      s.ViewType = ViewOf(v, at);
    } else if (key == "TutorialElementsName") {
      s.TutorialElementsName = List<std::string>(v, at, Text);
    } else if (key == "IsSkipIfNotAvailableView") {
      s.IsSkipIfNotAvailableView = Bool(v, at);
    } else if (key == "AllowedOnlyWithoutCacheLand") {
      s.AllowedOnlyWithoutCacheLand = Bool(v, at);
    } else if (key == "TutorialFade") {
      Members(v, at, [&](const std::string& k, const Json& f) {
        if (k == "disabled") s.TutorialFade.disabled = Bool(f, at + "." + k);
        else if (k == "maxAlpha") s.TutorialFade.maxAlpha = Float(f, at + "." + k);
        else if (k == "fadeTime") s.TutorialFade.fadeTime = Float(f, at + "." + k);
        else return false;
        return true;
      });
    } else if (key == "TutorialAction") {
      Members(v, at, [&](const std::string& k, const Json& a) {
        auto& action = s.TutorialAction;
        if (k == "TutorAction") action.TutorAction = ActionKind(a, at + "." + k);
        else if (k == "MenuScreen") action.MenuScreen = Page(a, at + "." + k);
        else if (k == "Timeout") action.Timeout = Float(a, at + "." + k);
        else if (k == "CompleteTutorial") action.CompleteTutorial = Bool(a, at + "." + k);
        else return false;
        return true;
      });
    } else if (key == "TutorialPointer") {
      Members(v, at, [&](const std::string& k, const Json& p) {
        auto& pointer = s.TutorialPointer;
        if (k == "Active") pointer.Active = Bool(p, at + "." + k);
        else if (k == "OffsetX") pointer.OffsetX = Float(p, at + "." + k);
        else if (k == "OffsetY") pointer.OffsetY = Float(p, at + "." + k);
        else if (k == "Angle") pointer.Angle = Float(p, at + "." + k);
        else return false;
        return true;
      });
    } else if (key == "MessageDialog") {
      Members(v, at, [&](const std::string& k, const Json& m) {
        auto& dialog = s.MessageDialog;
        if (k == "HasMessage") {
          dialog.HasMessage = Bool(m, at + "." + k);
        } else if (k == "HeaderLocalizationKey") {
          dialog.HeaderLocalizationKey = Text(m, at + "." + k);
        } else if (k == "MessageLocalizationKey") {
          dialog.MessageLocalizationKey = Text(m, at + "." + k);
        } else if (k == "ContinueButtonAvailable") {
          dialog.ContinueButtonAvailable = Bool(m, at + "." + k);
        } else if (k == "MessageSize") {
          auto& r = dialog.MessageSize;
          Members(m, at + "." + k, [&](const std::string& c, const Json& n) {
            if (c == "x") r.x = Float(n, at + ".MessageSize." + c);
            else if (c == "y") r.y = Float(n, at + ".MessageSize." + c);
            else if (c == "width") r.width = Float(n, at + ".MessageSize." + c);
            else if (c == "height") r.height = Float(n, at + ".MessageSize." + c);
            else return false;
            return true;
          });
        } else {
          return false;
        }
        return true;
      });
    } else {
      return false;
    }
    return true;
  });
  return s;
}

}  // namespace

// Reads one flow or throws invalid_argument. Parser errors are turned into that type too, because
// it is the one LoadTutorialFlows catches to add the file name.
TutorialFlowProperty ReadTutorialFlow(std::string_view text) {
  Common::IO::Serialize::JsonDocument doc;
  try {
    doc = Common::IO::Serialize::JsonDocument::Parse(text);
  } catch (const std::exception& e) {
    Bad("flow", e.what());
  }
  TutorialFlowProperty flow;
  Members(doc.Root(), "flow", [&](const std::string& key, const Json& v) {
    const std::string at = "flow." + key;
    if (key == "DevelopmentDescription") {
      flow.DevelopmentDescription = Text(v, at);
    } else if (key == "TutorialType") {
      flow.TutorialType = Named<TutorialType>(v, at);
    } else if (key == "RequiredRank") {
      // A fractional rank such as 2.5 is refused rather than rounded.
      if (!v.is_number_integer()) Bad(at, "not a whole number");
      flow.RequiredRank = static_cast<std::int32_t>(v.get<std::int64_t>());
    } else if (key == "RequiredCompletedTutorial") {
      flow.RequiredCompletedTutorial = List<TutorialType>(v, at, Named<TutorialType>);
    } else if (key == "StartViews") {
      flow.StartViews = List<View::ViewType>(v, at, ViewOf);
    } else if (key == "AllowedOnlyWithoutPopup") {
      flow.AllowedOnlyWithoutPopup = Bool(v, at);
    } else if (key == "Stages") {
      flow.Stages = List<TutorialStageProperty>(v, at, ReadStage);
    } else {
      return false;
    }
    return true;
  });
  // Catches both an empty Stages list and a missing one.
  if (flow.Stages.empty()) Bad("flow", "no stages");
  return flow;
}

// A missing folder gives an empty list and no error, while one bad file makes the whole load fail.
std::vector<TutorialFlowProperty> LoadTutorialFlows(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return {};
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // Directory order is unspecified, and the adapter lets a later flow of a kind replace an earlier
  // one. Sorting by path makes the outcome the same everywhere: with a.json and b.json of one
  // kind, b.json wins.
  std::sort(files.begin(), files.end());
  std::vector<TutorialFlowProperty> flows;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    try {
      flows.push_back(ReadTutorialFlow(text.str()));
    } catch (const std::invalid_argument& e) {
      // The file name is put in front of the path, giving for example "a.json: flow: no stages".
      throw std::invalid_argument(file.filename().string() + ": " + e.what());
    }
  }
  return flows;
}

}  // namespace Torvane::Core::Tutorial
