/*
 * Turns input events that arrive between frames into state that holds still for one frame. The
 * feeding calls write raw and pending fields, BeginFrame copies them into the fields the getters
 * read and clears the one-shot flags, and LatchTouches rebuilds the touch list from the raw
 * records. There is no locking, so feeding and BeginFrame must not run at the same time.
 */
#include "platform/Input.h"

#include <algorithm>

namespace Torvane::Platform {

void Input::SetButton(int button, bool down) {
  if (!Valid(button)) return;
  const auto i = static_cast<std::size_t>(button);
  // An edge is noted when the state really changes, so a repeated down from the host adds no
  // second press. The flag outlives a release, which lets BeginFrame still see a quick click.
  if (down && !rawHeld_[i]) pressed_[i] = true;
  if (!down && rawHeld_[i]) released_[i] = true;
  rawHeld_[i] = down;
}

void Input::SetKey(KeyCode key, bool down) {
  if (key == KeyCode::Count) return;
  if (down && !rawKeyHeld_[Index(key)]) keyPressed_[Index(key)] = true;
  rawKeyHeld_[Index(key)] = down;
}

Input::RawTouch* Input::FindRaw(int fingerId) {
  for (auto& t : raw_) {
    if (t.fingerId == fingerId && !t.ended) return &t;
  }
  return nullptr;
}

void Input::BeginTouch(int fingerId, Vector2 position) {
  if (FindRaw(fingerId) != nullptr) return;
  raw_.push_back({fingerId, position, position, true, false, false});
}

void Input::MoveTouch(int fingerId, Vector2 position) {
  if (RawTouch* t = FindRaw(fingerId)) t->position = position;
}

void Input::EndTouch(int fingerId) {
  if (RawTouch* t = FindRaw(fingerId)) t->ended = true;
}

void Input::BeginFrame() {
  for (std::size_t i = 0; i < ButtonCount; ++i) {
    down_[i] = pressed_[i];
    up_[i] = released_[i];
    // After a press and release before this frame rawHeld_ is false, yet down, up and held all
    // read true for one frame.
    held_[i] = rawHeld_[i] || pressed_[i];
    pressed_[i] = released_[i] = false;
  }
  for (std::size_t i = 0; i < KeyCount; ++i) {
    keyDown_[i] = keyPressed_[i];
    keyHeld_[i] = rawKeyHeld_[i] || keyPressed_[i];
    keyPressed_[i] = false;
  }
  wheel_ = pendingWheel_;
  pendingWheel_ = {};

  if (!touchScreen_) {
    // The primary button stands in for one finger.
    if (down_[0]) {
      raw_.clear();
      raw_.push_back({0, pendingPointer_, pendingPointer_, true, false, false});
      emulatedDown_ = true;
    } else if (emulatedDown_) {
      if (RawTouch* t = FindRaw(0)) t->position = pendingPointer_;
    }
    if (emulatedDown_ && (up_[0] || !rawHeld_[0])) {
      if (RawTouch* t = FindRaw(0)) t->ended = true;
      emulatedDown_ = false;
    }
  }
  LatchTouches();

  lastPointer_ = pointer_;
  if (touchScreen_ && !touches_.empty()) {
    pointer_ = touches_.front().position;
  } else {
    pointer_ = pendingPointer_;
  }
  pointerDelta_ = pointer_ - lastPointer_;
}

void Input::LatchTouches() {
  // Touches that ended last frame are gone now.
  std::erase_if(raw_, [](const RawTouch& t) { return t.ended && t.reported; });
  touches_.clear();
  for (auto& t : raw_) {
    Touch out;
    out.fingerId = t.fingerId;
    out.position = t.position;
    out.deltaPosition = t.began ? Vector2{} : t.position - t.lastPosition;
    if (t.began) {
      out.phase = TouchPhase::Began;  // a touch that also ended reports that next frame
    } else if (t.ended) {
      out.phase = TouchPhase::Ended;
      // Marks the record for removal at the next latch; erasing on ended alone would drop a touch
      // before its Ended phase was seen.
      t.reported = true;
    } else {
      out.phase = out.deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    t.began = false;
    t.lastPosition = t.position;
    touches_.push_back(out);
  }
}

}  // namespace Torvane::Platform
