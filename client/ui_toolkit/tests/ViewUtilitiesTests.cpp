/*
 * Covers the toolkit's small helpers: click hooks, postponed task cancelling, renderer placement,
 * PNG export, event trigger entries, resource folders, failure toasts and the adapter table. The
 * tests share only a fixture that gives each one a fresh engine. Click hooks, the resource root
 * and the locale are static, so a test that sets one puts it back at its end. Work that a helper
 * posts for the next tick goes into a queue that the test drains by hand.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "EngineTestSupport.h"
#include "LocaleTestSupport.h"
#include "app/AdaptersManager.h"
#include "app/TaskApi.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform_render/Pixels.h"
#include "platform_render/SpriteRenderer.h"
#include "platform_ui/EventTrigger.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/audio/Audio.h"
#include "ui_toolkit/utils/ClickManager.h"
#include "ui_toolkit/utils/MonoHelper.h"
#include "ui_toolkit/utils/NetworkUtils.h"
#include "ui_toolkit/utils/RendererPlacement.h"
#include "ui_toolkit/utils/Textures.h"
#include "ui_toolkit/utils/ViewExtensions.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "ui_toolkit/view/Views.h"

namespace Common::Quarn::Utils {
namespace {

using Torvane::Platform::Vector2;
using Torvane::Platform::Vector3;
using Lines = std::vector<std::string>;

class ViewUtilities : public ::testing::Test {
 protected:
  Torvane::Platform::Engine engine{Common::Quarn::Testing::EngineOptionsFor("view-utilities")};
};

TEST_F(ViewUtilities, TheSecondHubTellsItsListenersBeforeTheLabelAndTheSound) {
  auto& button = engine.NewObject("Play");
  // The child's text differs from the button's object name on purpose: the expected calls show
  // that the label hook receives "Play", not "Start".
  engine.NewObject("Text", &button.GetTransform()).AddComponent<Torvane::Platform::UI::Label>().SetText("Start");
  Lines calls;
  // The key is kept because the listener list is static and the lambda refers to the local calls;
  // it must be removed before calls goes away.
  const auto key = ClickManager::OnClickListeners.AddListener(
      [&calls](Torvane::Platform::SceneObject* const& o) { calls.push_back("listener " + o->Name()); });
  ClickManager::OnClickAnalitics = [&calls](const std::string& label) { calls.push_back("label " + label); };
  ClickManager::OnDefaultClickSound = [&calls] { calls.push_back("sound"); };
  ClickManager::OnButtonClick(button);
  // Passing false leaves out the sound only; listeners and the label hook still run, which makes
  // three calls for the first click and two for this one.
  ClickManager::OnButtonClick(button, false);
  ClickManager::OnClickListeners.RemoveListener(key);
  ClickManager::OnClickAnalitics = nullptr;
  ClickManager::OnDefaultClickSound = nullptr;
  EXPECT_EQ(calls, (Lines{"listener Play", "label Play", "sound", "listener Play", "label Play"}));
  EXPECT_NO_THROW(ClickManager::OnButtonClick(button));  // no hooks: nothing to call
}

TEST_F(ViewUtilities, ACancelWaitsForTheNextTickAndSparesATaskThatHasRun) {
  Torvane::Core::TaskApi tasks;
  std::vector<std::function<void()>> nextTick;
  // Takes the place of the next-tick queue: posted actions are stored and run only when drain is
  // called.
  const auto post = [&nextTick](std::function<void()> action) { nextTick.push_back(std::move(action)); };
  const auto drain = [&nextTick] {
    for (auto& action : nextTick) action();
    nextTick.clear();
  };

  // A null task is accepted and posts nothing.
  ViewsUtils::CancelTask(nullptr, post);
  EXPECT_TRUE(nextTick.empty());

  int runs = 0;
  const auto later = tasks.ScheduleAfterSec([&runs] { ++runs; }, 10);
  ViewsUtils::CancelTask(later, post);
  // CancelTask only posts the cancel, so the task still counts as scheduled until the queue is
  // drained.
  EXPECT_TRUE(later->Scheduled());  // not during the call
  EXPECT_EQ(tasks.GetSheduledTasksCount(), 1);
  drain();
  EXPECT_FALSE(later->Scheduled());
  EXPECT_EQ(tasks.GetSheduledTasksCount(), 0);

  // A task that has run to its end before the tick is left as it is.
  const auto now = tasks.ScheduleAfterSec([&runs] { ++runs; }, 0);
  // The cancel is queued before Update runs the task, so by the time it is drained it meets a task
  // that has already finished.
  ViewsUtils::CancelTask(now, post);
  tasks.Update();
  ASSERT_EQ(runs, 1);
  // Taken after the run and before the drain, so a late cancel that changed the finished task's
  // state would show up.
  const auto after = now->State;
  drain();
  EXPECT_EQ(now->State, after);
  EXPECT_EQ(runs, 1);
}

TEST_F(ViewUtilities, ARendererIsPlacedByThePointOfItsBoundsThatTheAlignmentNames) {
  // A box 4 wide and 2 high whose named point goes to (10, 20).
  struct Case {
    SpriteAlignment alignment;
    Vector2 centre;
  };
  // The half sizes are 2 and 1, and Y grows upwards. For TopLeft the centre lies right of and
  // below the named point: 10 + 2 = 12 and 20 - 1 = 19. BottomRight is the reverse: 10 - 2 = 8 and
  // 20 + 1 = 21. Custom is treated like Center.
  const Case cases[] = {
      {SpriteAlignment::Center, {10, 20}},      {SpriteAlignment::Custom, {10, 20}},
      {SpriteAlignment::TopLeft, {12, 19}},     {SpriteAlignment::TopCenter, {10, 19}},
      {SpriteAlignment::TopRight, {8, 19}},     {SpriteAlignment::LeftCenter, {12, 20}},
      {SpriteAlignment::RightCenter, {8, 20}},  {SpriteAlignment::BottomLeft, {12, 21}},
      {SpriteAlignment::BottomCenter, {10, 21}}, {SpriteAlignment::BottomRight, {8, 21}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QuarnHelper::AlignedCentre(10, 20, 4, 2, c.alignment), c.centre) << static_cast<int>(c.alignment);
  }
  // A 200 x 100 pixel sprite at 100 pixels per unit, scaled by 2: bounds 4 x 2; Z stays.
  auto& sprite = engine.NewObject("Flag").AddComponent<Torvane::Platform::Render::SpriteRenderer>();
  sprite.Sprite = std::make_shared<const Torvane::Platform::UI::Sprite>("flag", Vector2{200, 100});
  // Scaled before SetXY is called, since the placement works from the scaled bounds.
  sprite.GetTransform().SetLocalScale({2, 2, 1});
  sprite.GetTransform().SetPosition({0, 0, 7});
  // Without an alignment the top left corner is placed, hence 12 and 19 as in the TopLeft row.
  SetXY(sprite, 10, 20);
  EXPECT_EQ(sprite.GetTransform().Position(), (Vector3{12, 19, 7}));
  SetXY(sprite, Vector2{10, 20}, SpriteAlignment::BottomRight);
  EXPECT_EQ(sprite.GetTransform().Position(), (Vector3{8, 21, 7}));
}

// A texture kind ToPng does not know.
class Cubemap final : public Texture {
 public:
  // The name ends up in the exception text, which is how a caller learns which kind was refused.
  std::string TypeName() const override { return "Cubemap"; }
};

TEST_F(ViewUtilities, TexturesBecomePngFilesThatReadBackToTheirPixels) {
  Texture2D plain;
  plain.Width = 2;
  plain.Height = 2;
  // Four RGBA pixels with alphas 255, 128, 0 and 40. The fully transparent one still carries blue,
  // so an export that dropped or premultiplied colours would fail the comparison.
  plain.Rgba = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 40};
  // Export has to work even for a texture marked as not readable.
  plain.IsReadable = false;
  RenderTexture drawn;
  drawn.Width = 2;
  drawn.Height = 2;
  // A render texture holds no pixels here but fetches them through this callback, which refers to
  // plain, so plain must outlive it.
  drawn.ReadPixels = [&plain] { return plain.Rgba; };

  // The process id keeps test processes running at the same time from overwriting each other's
  // file.
  const auto file = std::filesystem::temp_directory_path() / ("torvane-topng-" + std::to_string(::getpid()) + ".png");
  // Both pointers are cast to the base class because the braced list needs a single element type.
  for (const Texture* texture : {static_cast<const Texture*>(&plain), static_cast<const Texture*>(&drawn)}) {
    const auto bytes = QuarnHelper::ToPng(*texture);
    // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
    // before LoadPng reads them.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const auto back = Torvane::Platform::Render::Pixels::LoadPng(file);
    ASSERT_TRUE(back.has_value()) << texture->TypeName();
    EXPECT_EQ(back->Width, 2);
    EXPECT_EQ(back->Height, 2);
    EXPECT_EQ(back->Rgba, plain.Rgba) << texture->TypeName();
  }
  std::filesystem::remove(file);

  try {
    QuarnHelper::ToPng(Cubemap{});
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Texture type Cubemap not supported.");
  }
  plain.Rgba.pop_back();  // a pixel short
  // Fifteen bytes are left where a 2 x 2 RGBA image needs 4 x 4 = 16, and the mismatch is refused.
  EXPECT_THROW(QuarnHelper::ToPng(plain), std::invalid_argument);
}

TEST_F(ViewUtilities, AnEntryOfAKindIsFoundAndExtendedOrAppended) {
  using Torvane::Platform::UI::EventTriggerType;
  using Torvane::Platform::UI::PointerEventData;
  auto& trigger = engine.NewObject("Cell").AddComponent<Torvane::Platform::UI::EventTrigger>();
  Lines calls;
  // An entry of another kind comes first, so the search has to compare types and not just take
  // what is there.
  trigger.Add(EventTriggerType::PointerUp, [&calls](PointerEventData&) { calls.push_back("up"); });
  auto& click = MonoHelper::GetOrCreateEntry(trigger, EventTriggerType::PointerClick,
                                             [&calls](PointerEventData&) { calls.push_back("first"); });
  EXPECT_EQ(click.Type, EventTriggerType::PointerClick);
  // The click entry exists by now, so the callback joins it: the trigger holds two entries, up and
  // click, not three.
  MonoHelper::GetOrCreateEntry(trigger, EventTriggerType::PointerClick,
                               [&calls](PointerEventData&) { calls.push_back("second"); });
  ASSERT_EQ(trigger.Triggers.size(), 2u);
  PointerEventData data;
  trigger.OnPointerClick(data);
  // Callbacks in one entry run in the order they were added, and the up entry stays silent on a
  // click.
  EXPECT_EQ(calls, (Lines{"first", "second"}));
}

TEST_F(ViewUtilities, TheDataFolderAndTheFolderAboveIt) {
  // The root is shared by the whole process, so it is saved here and put back below.
  const auto saved = Torvane::Platform::Resources::Root();
  Torvane::Platform::Resources::SetRoot("/opt/torvane/game/resources/");
  EXPECT_EQ(QuarnHelper::GetAssetsDir(), std::filesystem::path("/opt/torvane/game/resources/"));
  // The trailing slash must not count as a path element: plain parent_path would only strip the
  // slash and give the resources folder itself.
  EXPECT_EQ(QuarnHelper::GetProjectDir(), std::filesystem::path("/opt/torvane/game"));
  Torvane::Platform::Resources::SetRoot(saved);
  EXPECT_TRUE(QuarnHelper::GetAssetsDir().is_absolute());
  EXPECT_EQ(Torvane::Quarn::Game::MapRender::Units::ViewExtensions::Length(std::array<int, 3>{}), 3u);
}

// A failure record of the meta client's shape, with its status names next to its status type.
enum class Status { Unknown = 0, NoRoom = 4 };
// Has to stay in the namespace of Status: OnFailRequest is declared in a header included before
// this point and can find the function only by argument-dependent lookup.
std::string ErrorApiCodeName(Status s) { return s == Status::NoRoom ? "NoRoom" : "Unknown"; }
struct Failure {
  Status Status = Status::Unknown;
  std::optional<std::string> AdditionalData;
};

TEST_F(ViewUtilities, AFailedRequestBecomesAToastWithItsStatusAndEscapedDetail) {
  Api::L10n::LocaleApi locale;
  Api::L10n::Testing::LoadEntries(locale, {{"TXT_FAILED_TO_CONNECT", "Could not connect:"}});
  // The static helper refers to the local table from here on, which is why it is reset to null at
  // the end of the test.
  ViewsUtils::SetLocale(&locale);
  Torvane::Core::View::Views views;
  // OnFailRequest is passed no toast target, so this object has to exist before the failures are
  // reported.
  Torvane::Core::View::Toasts toasts(views, nullptr, nullptr, nullptr);
  Torvane::Quarn::View::Utils::NetworkUtils::OnFailRequest(Failure{Status::NoRoom, std::string("room <b>7</b> full")});
  Torvane::Quarn::View::Utils::NetworkUtils::OnFailRequest(Failure{Status::Unknown, std::nullopt});
  const auto shown = views.GetViewManager().Find(Torvane::Core::View::ViewType::Toast_ToastView);
  ASSERT_NE(shown, nullptr);
  // The angle brackets of the detail are replaced by ‹ and ›, so the label cannot take them for
  // markup tags.
  EXPECT_EQ(*shown->Model.Record<std::string>(), "Could not connect: NoRoom room ‹b›7‹/b› full");
  // The first toast is still up, so the second waits. Without a detail the space after the status
  // name remains.
  EXPECT_EQ(toasts.Waiting(), (Lines{"Could not connect: Unknown "}));
  ViewsUtils::SetLocale(nullptr);
}

TEST_F(ViewUtilities, TheNavigationAndTheSoundsAreAdaptersOfTheRegistry) {
  bool views = false, audio = false;
  for (const auto& entry : Torvane::Core::AdapterTable::Entries()) {
    // Position and type have to match in the same entry; the flags gather over the whole table, so
    // the order of entries does not matter.
    views |= entry.Position == 4 && entry.Type == std::type_index(typeid(Torvane::Core::View::Views));
    audio |= entry.Position == 17 && entry.Type == std::type_index(typeid(Torvane::Core::Audio::Audio));
  }
  EXPECT_TRUE(views);
  EXPECT_TRUE(audio);

  using Torvane::Core::View::OpenRewardContainerData;
  namespace R = Torvane::CommonsEntity::RewardContainers;
  // The answer depends on the container's actual class: a Chest is one, a Crate is not, and a null
  // container gives false.
  EXPECT_TRUE(OpenRewardContainerData(std::make_shared<R::Chest>(), nullptr).IsChest());
  EXPECT_FALSE(OpenRewardContainerData(std::make_shared<R::Crate>(), nullptr).IsChest());
  EXPECT_FALSE(OpenRewardContainerData(nullptr, nullptr).IsChest());
}

}  // namespace
}  // namespace Common::Quarn::Utils
