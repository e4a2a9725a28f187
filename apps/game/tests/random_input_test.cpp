// The game under random input: taps, drags, wheel notches, Escape and Return at random places
// and times, posted into the game's window as a player's hands would make them. For each seed a
// burst of such input runs for a while in a single-player match; then the match must still move
// on: with the phase button pressed whenever it may be (and Escape closing whatever popup the
// burst left), the next turn must begin within the time allowed. The run fails when the game
// dies, ends early, or a match stops moving.
//
//   torvane-input-test [--seeds 1,2,3] [--burst-s S] [--turn-s S] [--data DIR] [--driver software|opengl]
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "match_hud/GameUiView.h"
#include "match_hud/GameViewController.h"
#include "app/LoggerApi.h"
#include "app/AppQuarnHelper.h"
#include "game/GameFlow.h"
#include "game/GameHost.h"
#include "match_client/CorePlay.h"
#include "match_client/PhaseSequencer.h"
#include "match_client/Selection.h"
#include "platform/Input.h"
#include "platform_ui/Button.h"
#include "platform_ui/EventSystem.h"
#include "platform_ui/LayoutAudit.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/view/Views.h"

namespace {

using namespace Torvane::Apps::Game;
using Torvane::MatchClient::CorePlayState;
using Torvane::Platform::KeyCode;
using Torvane::Platform::Vector2;
using Clock = std::chrono::steady_clock;

struct Args {
  std::vector<std::uint32_t> seeds{1, 2, 3};
  double burstSeconds = 20;
  double turnSeconds = 150;
  HostOptions host;
};

[[noreturn]] void Usage(const std::string& problem) {
  std::cerr << "torvane-input-test: " << problem << "\n"
            << "usage: torvane-input-test [--seeds 1,2,3] [--burst-s S] [--turn-s S] [--data DIR] [--driver software|opengl]\n";
  std::exit(2);
}

Args Parse(int argc, char** argv) {
  Args a;
  a.host.Driver = Torvane::Platform::Render::DriverKind::Software;
  a.host.Fps = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) Usage("missing value for " + arg);
    const std::string value = argv[++i];
    try {
      if (arg == "--seeds") {
        a.seeds.clear();
        std::stringstream list(value);
        for (std::string s; std::getline(list, s, ',');) a.seeds.push_back(static_cast<std::uint32_t>(std::stoul(s)));
      } else if (arg == "--burst-s") {
        a.burstSeconds = std::stod(value);
      } else if (arg == "--turn-s") {
        a.turnSeconds = std::stod(value);
      } else if (arg == "--data") {
        a.host.DataFolder = value;
      } else if (arg == "--driver") {
        a.host.Driver = Torvane::Platform::Render::ParseDriver(value);
        if (a.host.Driver == Torvane::Platform::Render::DriverKind::Auto) Usage("unknown driver " + value);
      } else {
        Usage("unknown option " + arg);
      }
    } catch (const std::logic_error&) {
      Usage("bad value for " + arg);
    }
  }
  if (a.seeds.empty()) Usage("no seeds");
  if (a.host.DataFolder.empty()) {
    a.host.DataFolder = std::filesystem::temp_directory_path() / ("torvane-input-" + std::to_string(::getpid()));
  }
  return a;
}

// The random hands, then the check that the match moves on, seed after seed.
class RandomPlayer {
 public:
  explicit RandomPlayer(const Args& args) : args_(args) {}

  void AfterFrame(GameFlow& flow, Torvane::Platform::Render::Window& window) {
    auto& play = flow.Play();
    // Input planned for later frames first: a press is released on a later frame.
    if (!pending_.empty()) {
      auto next = std::move(pending_.front());
      pending_.erase(pending_.begin());
      next(window);
      return;
    }
    if (!play.Playing.Get() || flow.Screen() == nullptr) {
      // Between matches nothing is pressed; a match that does not come back is a failure.
      if (started_ && Seconds(since_) > args_.turnSeconds) Fail("no match running for " + std::to_string(args_.turnSeconds) + " s");
      return;
    }
    if (!started_) {
      started_ = true;
      StartBurst(play);
    }
    if (bursting_) {
      if (Seconds(since_) < args_.burstSeconds) {
        // Over a popup only keys and the wheel: a random tap there could leave the match or
        // quit the game, which ends the run rather than testing the map.
        RandomInput(window, flow.Views().IsShownPopup());
        return;
      }
      bursting_ = false;
      since_ = Clock::now();
      turnAtEnd_ = play.TurnNumber.Get();
      std::cout << "seed " << args_.seeds[seed_] << ": " << events_ << " inputs in " << args_.burstSeconds
                << " s; turn " << turnAtEnd_ + 1 << ", state " << static_cast<int>(play.State.Get()) << "\n";
    }
    CarryOn(flow, window);
  }

  bool Done() const { return done_; }
  const std::vector<std::string>& Failures() const { return failures_; }

 private:
  static double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

  void Fail(const std::string& why) {
    failures_.push_back("seed " + std::to_string(args_.seeds[seed_]) + ": " + why);
    done_ = true;
  }

  void StartBurst(Torvane::MatchClient::CorePlay&) {
    random_.seed(args_.seeds[seed_]);
    events_ = 0;
    bursting_ = true;
    since_ = Clock::now();
  }

  Vector2 Anywhere() {
    return {std::uniform_real_distribution<float>(0, static_cast<float>(args_.host.Width - 1))(random_),
            std::uniform_real_distribution<float>(0, static_cast<float>(args_.host.Height - 1))(random_)};
  }

  // Idles some frames, or makes one tap, drag, wheel notch or key press.
  void RandomInput(Torvane::Platform::Render::Window&, bool keysOnly) {
    const int kind = std::uniform_int_distribution<int>(keysOnly ? 6 : 0, 9)(random_);
    const int pause = std::uniform_int_distribution<int>(0, 6)(random_);
    ++events_;
    switch (kind) {
      case 0:
      case 1:
      case 2: {  // a tap
        const Vector2 at = Anywhere();
        pending_.push_back([at](auto& w) {
          w.PostPointerMove(at);
          w.PostButton(0, true, at);
        });
        pending_.push_back([at](auto& w) { w.PostButton(0, false, at); });
        break;
      }
      case 3:
      case 4:
      case 5: {  // a drag of a few frames
        const Vector2 from = Anywhere(), to = Anywhere();
        const int steps = std::uniform_int_distribution<int>(1, 6)(random_);
        pending_.push_back([from](auto& w) {
          w.PostPointerMove(from);
          w.PostButton(0, true, from);
        });
        for (int i = 1; i <= steps; ++i) {
          const Vector2 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
          pending_.push_back([at](auto& w) { w.PostPointerMove(at); });
        }
        pending_.push_back([to](auto& w) { w.PostButton(0, false, to); });
        break;
      }
      case 6:
      case 7: {  // wheel notches over a random place
        const Vector2 at = Anywhere();
        const float notches = std::uniform_int_distribution<int>(0, 1)(random_) == 0 ? -1.0f : 1.0f;
        pending_.push_back([at, notches](auto& w) {
          w.PostPointerMove(at);
          w.PostWheel(notches);
        });
        break;
      }
      default: {  // Escape or Return
        const KeyCode key = kind == 8 ? KeyCode::Escape : KeyCode::Return;
        pending_.push_back([key](auto& w) { w.PostKey(key, true); });
        pending_.push_back([key](auto& w) { w.PostKey(key, false); });
        break;
      }
    }
    for (int i = 0; i < pause; ++i) pending_.push_back([](auto&) {});
  }

  // What the match shows and waits for, for a failure's message.
  static std::string Describe(GameFlow& flow) {
    auto& play = flow.Play();
    std::string d = "state " + std::to_string(static_cast<int>(play.State.Get()));
    d += play.PhaseController->FinishedTurn.Get() ? ", step ended" : ", step open";
    d += flow.Views().IsShownPopup() ? ", a popup shown" : ", no popup";
    const auto* button = PhaseButton(flow);
    d += button == nullptr                          ? ", no phase button"
         : !button->Object().ActiveInHierarchy()   ? ", phase button hidden"
         : !button->IsInteractable()               ? ", phase button disabled"
                                                   : ", phase button ready";
    // What a press on the button's middle reaches: the button, or what lies over it.
    const auto* rect = button != nullptr ? button->Object().GetComponent<Torvane::Platform::UI::RectTransform>() : nullptr;
    std::array<Vector2, 4> corners;
    if (rect != nullptr && rect->ScreenCorners(corners)) {
      const auto* hit = button->Host().System<Torvane::Platform::UI::EventSystem>().RaycastTop((corners[0] + corners[2]) * 0.5f);
      d += ", its middle reaches " + (hit != nullptr ? Torvane::Platform::UI::PathOf(*hit) : std::string("nothing"));
    }
    return d;
  }

  // The middle of the welcome greeting's action button on the screen, found from what a tap on
  // the phase button reaches (the greeting's dim).
  static std::optional<Vector2> WelcomeAction(GameFlow& flow) {
    const auto* button = PhaseButton(flow);
    if (button == nullptr) return std::nullopt;
    const Torvane::Platform::SceneObject* hit = button->Host().System<Torvane::Platform::UI::EventSystem>().RaycastTop({640, 360});
    const Torvane::Platform::Transform* view = hit != nullptr ? &hit->GetTransform() : nullptr;
    while (view != nullptr && view->Parent() != nullptr && view->Parent()->Object().Name() != "Views") view = view->Parent();
    if (view == nullptr || view->Object().Name() != "TutorialWelcomePopup") return std::nullopt;
    std::vector<const Torvane::Platform::Transform*> open{view};
    while (!open.empty()) {
      const auto* t = open.back();
      open.pop_back();
      if (t->Object().Name() == "ActionButton") {
        const auto* rect = t->Object().GetComponent<Torvane::Platform::UI::RectTransform>();
        std::array<Vector2, 4> c;
        if (rect != nullptr && rect->ScreenCorners(c)) return (c[0] + c[2]) * 0.5f;
      }
      for (const auto* child : t->Children()) open.push_back(child);
    }
    return std::nullopt;
  }

  static Torvane::Platform::UI::Button* PhaseButton(GameFlow& flow) {
    auto* screen = flow.Screen();
    auto* ui = screen != nullptr ? screen->gameUiView : nullptr;
    return ui != nullptr && ui->phaseButtonView != nullptr ? ui->phaseButtonView->phaseButton : nullptr;
  }

  // Closes what is open and presses the phase button until the next turn begins.
  void CarryOn(GameFlow& flow, Torvane::Platform::Render::Window& window) {
    auto& play = flow.Play();
    if (play.TurnNumber.Get() > turnAtEnd_) {
      std::cout << "seed " << args_.seeds[seed_] << ": the match moved on to turn " << play.TurnNumber.Get() + 1 << " after "
                << Seconds(since_) << " s\n";
      if (++seed_ >= args_.seeds.size()) {
        done_ = true;
        return;
      }
      StartBurst(play);
      return;
    }
    if (Seconds(since_) > args_.turnSeconds) {
      Fail("the match did not move on from turn " + std::to_string(turnAtEnd_ + 1) + " (" + Describe(flow) + ")");
      return;
    }
    if (++carryFrame_ % 10 != 0) return;
    if (flow.Views().IsShown(Torvane::Core::View::ViewType::Popup_TutorialWelcomePopup)) {
      // The new player's greeting lies over the whole screen and is answered by its own button.
      if (auto at = WelcomeAction(flow)) {
        pending_.push_back([at = *at](auto& w) {
          w.PostPointerMove(at);
          w.PostButton(0, true, at);
        });
        pending_.push_back([at = *at](auto& w) { w.PostButton(0, false, at); });
      }
      return;
    }
    if (flow.Views().IsShownPopup()) {
      pending_.push_back([](auto& w) { w.PostKey(KeyCode::Escape, true); });
      pending_.push_back([](auto& w) { w.PostKey(KeyCode::Escape, false); });
      return;
    }
    const auto state = play.State.Get();
    if ((state != CorePlayState::PlaningPhase && state != CorePlayState::GapPhase) || play.PhaseController->FinishedTurn.Get()) return;
    auto* button = PhaseButton(flow);
    if (button != nullptr && !button->Object().ActiveInHierarchy() && play.Selection != nullptr) {
      // The burst's taps may leave a unit, city or tile selected, and the footer hides the phase
      // button while anything is; the player's way out (a tap on nothing) needs a spot free of
      // map and interface, so the selection is let go directly.
      play.Selection->DeSelectAll();
      return;
    }
    if (button == nullptr || !button->Object().ActiveInHierarchy() || !button->IsInteractable()) return;
    const auto* rect = button->Object().GetComponent<Torvane::Platform::UI::RectTransform>();
    std::array<Vector2, 4> corners;
    if (rect == nullptr || !rect->ScreenCorners(corners)) return;
    const Vector2 at = (corners[0] + corners[2]) * 0.5f;
    (void)window;
    pending_.push_back([at](auto& w) {
      w.PostPointerMove(at);
      w.PostButton(0, true, at);
    });
    pending_.push_back([at](auto& w) { w.PostButton(0, false, at); });
  }

  const Args& args_;
  std::mt19937 random_;
  std::vector<std::function<void(Torvane::Platform::Render::Window&)>> pending_;
  std::size_t seed_ = 0;
  bool started_ = false, bursting_ = false, done_ = false;
  Clock::time_point since_ = Clock::now();
  int turnAtEnd_ = 0;
  int events_ = 0;
  int carryFrame_ = 0;
  std::vector<std::string> failures_;
};

}  // namespace

int main(int argc, char** argv) {
  const Args a = Parse(argc, argv);
  Torvane::Core::QuarnHelper::ProcessStart();
  Torvane::Core::LoggerApi::Init();
  GameOptions game;
  game.Offline = true;  // the input alone is under test
  game.Seed = 7;
  game.Turns = 40;
  RandomPlayer player(a);
  HostHooks hooks;
  hooks.AfterFrame = [&player](GameFlow& flow, Torvane::Platform::Render::Window& window) { player.AfterFrame(flow, window); };
  hooks.Stop = [&player] { return player.Done(); };
  // Straight into a match: the menus' road is the play test's.
  hooks.Begin = [](GameFlow& flow) { flow.StartNew(); };
  const int code = RunGame(a.host, game, hooks);
  int failed = 0;
  if (code != 0) {
    std::cerr << "the game exited with " << code << "\n";
    failed = 1;
  }
  for (const auto& why : player.Failures()) {
    std::cerr << why << "\n";
    failed = 1;
  }
  if (!player.Done()) {
    std::cerr << "the game ended before the random player was done\n";
    failed = 1;
  }
  std::error_code ec;
  if (failed == 0) std::filesystem::remove_all(a.host.DataFolder, ec);
  return failed;
}
