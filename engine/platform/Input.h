#pragma once
// Input as data. The host (or a test) feeds events between frames; each frame starts by
// latching them, so "this frame" answers (button down or up, key down, touch phases, wheel)
// hold for exactly one frame and a press and release between two frames are both seen.
// Without a touch screen, the primary mouse button is reported as one emulated touch.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/Vector2.h"

namespace Torvane::Platform {

enum class KeyCode : std::uint8_t { Escape, Return, Space, Backspace, Tab, Count };

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  static constexpr int ButtonCount = 3;

  explicit Input(bool touchScreen = false) : touchScreen_(touchScreen) {
    touches_.reserve(10);
    raw_.reserve(10);
  }

  // Feeding (host and tests).
  void SetPointerPosition(Vector2 position) { pendingPointer_ = position; }
  void SetButton(int button, bool down);
  void AddWheel(Vector2 delta) { pendingWheel_ += delta; }
  void SetKey(KeyCode key, bool down);
  // A press and release within the same frame.
  void TapKey(KeyCode key) {
    SetKey(key, true);
    SetKey(key, false);
  }
  void BeginTouch(int fingerId, Vector2 position);
  void MoveTouch(int fingerId, Vector2 position);
  void EndTouch(int fingerId);

  // Called by the engine at the start of each frame.
  void BeginFrame();

  // Reading.
  bool TouchSupported() const { return touchScreen_; }
  // The mouse position, or the first touch's while a finger is down on a touch screen.
  Vector2 PointerPosition() const { return pointer_; }
  Vector2 PointerDelta() const { return pointerDelta_; }
  bool GetButton(int button) const { return Valid(button) && held_[static_cast<std::size_t>(button)]; }
  bool GetButtonDown(int button) const { return Valid(button) && down_[static_cast<std::size_t>(button)]; }
  bool GetButtonUp(int button) const { return Valid(button) && up_[static_cast<std::size_t>(button)]; }
  Vector2 WheelDelta() const { return wheel_; }
  bool GetKey(KeyCode key) const { return keyHeld_[Index(key)]; }
  bool GetKeyDown(KeyCode key) const { return keyDown_[Index(key)]; }
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }

 private:
  struct RawTouch {
    int fingerId;
    Vector2 position;
    Vector2 lastPosition;
    bool began;
    bool ended;
    bool reported;
  };
  static bool Valid(int button) { return button >= 0 && button < ButtonCount; }
  static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
  RawTouch* FindRaw(int fingerId);
  void LatchTouches();

  bool touchScreen_;
  Vector2 pendingPointer_, pointer_, lastPointer_, pointerDelta_;
  Vector2 pendingWheel_, wheel_;
  std::array<bool, ButtonCount> rawHeld_{}, pressed_{}, released_{};
  std::array<bool, ButtonCount> held_{}, down_{}, up_{};
  static constexpr std::size_t KeyCount = static_cast<std::size_t>(KeyCode::Count);
  std::array<bool, KeyCount> rawKeyHeld_{}, keyPressed_{};
  std::array<bool, KeyCount> keyHeld_{}, keyDown_{};
  std::vector<RawTouch> raw_;
  std::vector<Touch> touches_;
  bool emulatedDown_ = false;
};

}  // namespace Torvane::Platform
