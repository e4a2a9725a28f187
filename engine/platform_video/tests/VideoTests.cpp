// The clip format and the player: frames back from their packed changes, broken clips refused,
// and the player's prepare, play, loop point, stop and frame advance by game time.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform_ui/Image.h"
#include "platform_video/VideoClip.h"
#include "platform_video/VideoPlayer.h"

namespace Torvane::Platform::Video {
namespace {

constexpr int kW = 4, kH = 2;

// Frame k: every pixel (k * 40, 255 - k, k), opaque; pixel 0 also marks the frame in alpha.
std::vector<std::vector<std::uint8_t>> ClipFrames(int count) {
  std::vector<std::vector<std::uint8_t>> frames;
  for (int k = 0; k < count; ++k) {
    std::vector<std::uint8_t> f;
    for (int p = 0; p < kW * kH; ++p) {
      // Pixel 0's alpha is byte 3 of the frame, the byte FrameShown reads. Red wraps from k = 7 on
      // (280 becomes 24), beyond the five frames used here.
      f.insert(f.end(), {static_cast<std::uint8_t>(k * 40), static_cast<std::uint8_t>(255 - k), static_cast<std::uint8_t>(k),
                         static_cast<std::uint8_t>(p == 0 ? 200 + k : 255)});
    }
    frames.push_back(f);
  }
  return frames;
}

// Takes frames through Encode, Parse and Decode and compares whole buffers, so a change that is
// skipped or applied twice shows up.
TEST(VideoClip, FramesComeBackInAnyOrderOfDecoding) {
  const auto frames = ClipFrames(5);
  const auto clip = VideoClip::Parse(VideoClip::Encode(kW, kH, 10, frames));
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Width(), kW);
  EXPECT_EQ(clip->Height(), kH);
  EXPECT_EQ(clip->FrameCount(), 5);
  EXPECT_DOUBLE_EQ(clip->Length(), 0.5);
  VideoClip::Cursor cursor(clip);
  // Forward one by one, a skip, back to the start (a loop), and a jump from the start.
  for (int frame : {0, 1, 2, 4, 0, 3, 3}) {
    SCOPED_TRACE(frame);
    // Going from 2 to 4 must apply frame 3 on the way, 4 to 0 must restart from zeros, and the
    // repeated 3 must leave the pixels as they are, since a second XOR would undo the change.
    ASSERT_TRUE(cursor.Decode(frame));
    EXPECT_EQ(cursor.Frame(), frame);
    EXPECT_EQ(cursor.Rgba(), frames[static_cast<std::size_t>(frame)]);
  }
  // Valid indices are 0 to 4. Both calls are refused before the cursor's state is touched.
  EXPECT_FALSE(cursor.Decode(5));
  EXPECT_FALSE(cursor.Decode(-1));
}

// Most cases alter one thing in a good clip, so each refusal points at one check in Parse.
TEST(VideoClip, BrokenBytesAreNoClip) {
  const std::string good = VideoClip::Encode(kW, kH, 10, ClipFrames(2));
  auto with = [&](std::size_t at, char value) {
    std::string b = good;
    b[at] = value;
    return b;
  };
  struct Case {
    const char* name;
    std::string bytes;
  };
  // The offsets follow the header: 6 is the version, 8 the low byte of the width, 16 that of the
  // frame count and 20 that of the track count. Width and count are small, so clearing the low
  // byte makes them 0.
  const Case cases[] = {
      {"empty", ""},
      {"header only, cut", good.substr(0, 10)},
      {"another magic", with(0, 'X')},
      {"another version", with(6, 2)},
      {"no width", with(8, 0)},
      {"no frames", with(16, 0)},
      {"a sound track this format has not", with(20, 1)},
      {"last frame cut short", good.substr(0, good.size() - 3)},
      {"bytes after the last frame", good + "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(VideoClip::Parse(c.bytes), nullptr);
  }
  // A frame whose stream is damaged: the clip reads, that frame does not decode.
  std::string damaged = good;
  // A zlib stream ends with a four-byte checksum, so the sixth byte from the end is in the packed
  // data of the second frame. The length is unchanged, which is why Parse still accepts the clip.
  damaged[good.size() - 6] ^= 0x5A;
  const auto clip = VideoClip::Parse(damaged);
  ASSERT_NE(clip, nullptr);
  VideoClip::Cursor cursor(clip);
  EXPECT_TRUE(cursor.Decode(0));
  EXPECT_FALSE(cursor.Decode(1));
}

// Steps an engine at 0.05 s per frame and counts the calls of the player's two handlers in
// `starts` and `loops`.
class VideoPlayerTest : public ::testing::Test {
 protected:
  static EngineOptions Options() {
    EngineOptions o;
    o.DataFolder = std::filesystem::temp_directory_path() / ("torvane-video-" + std::to_string(::getpid()));
    o.FixedDeltaTime = 0.05f;  // two engine frames a clip frame
    return o;
  }
  VideoPlayer& MakePlayer(bool looping) {
    auto& player = engine.CreateObject<VideoPlayer>("video");
    image = &player.Object().AddComponent<UI::Image>();
    // Off, so that the tests choose when playing starts.
    player.playOnAwake = false;
    player.isLooping = looping;
    player.targetImage = image;
    player.SetClip(VideoClip::Parse(VideoClip::Encode(kW, kH, 10, ClipFrames(4))));  // 0.4 s
    player.started = [this](VideoPlayer&) { ++starts; };
    player.loopPointReached = [this](VideoPlayer&) { ++loops; };
    return player;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame();
  }
  // Reads the frame number back from the mark ClipFrames leaves: an alpha of 202 means frame 2. It
  // means something only once a frame has been written, not while the texture is still black.
  int FrameShown(const VideoPlayer& p) const { return p.TargetTexture() != nullptr ? p.TargetTexture()->Rgba()[3] - 200 : -1; }

  Engine engine{Options()};
  UI::Image* image = nullptr;
  int starts = 0;
  int loops = 0;
};

TEST_F(VideoPlayerTest, PrepareShowsBlackThenTheFirstFrameOnTheTargetImage) {
  VideoPlayer& player = MakePlayer(false);
  player.Prepare();
  EXPECT_FALSE(player.IsPrepared());
  ASSERT_NE(player.TargetTexture(), nullptr);  // black until the frame is read
  // A new texture is at version 1 before any frame is written to it.
  EXPECT_EQ(player.TargetTexture()->Version(), 1u);
  EXPECT_EQ(player.TargetTexture()->Rgba()[0], 0);
  // The player's Update runs in this frame and finishes what Prepare began, without starting to
  // play.
  Frames(1);
  EXPECT_TRUE(player.IsPrepared());
  EXPECT_FALSE(player.IsPlaying());
  ASSERT_NE(player.TargetTexture(), nullptr);
  EXPECT_EQ(FrameShown(player), 0);
  ASSERT_NE(image->GetSprite(), nullptr);
  EXPECT_EQ(image->GetSprite()->Name, player.TargetTexture()->Name());
  // A clip without sound tracks sends nothing, whatever is enabled.
  player.audioOutputMode = VideoAudioOutputMode::AudioSource;
  player.EnableAudioTrack(0, true);
  EXPECT_EQ(player.RoutedAudioTracks(), 0);
  // Released: the image shows nothing; the next frame shown makes a texture again.
  player.ReleaseTexture();
  EXPECT_EQ(image->GetSprite(), nullptr);
  // Still prepared, so Play goes straight to ShowFrame, which decodes frame 0 with the fresh
  // cursor and writes it to a new texture.
  player.Play();
  EXPECT_NE(image->GetSprite(), nullptr);
  EXPECT_EQ(FrameShown(player), 0);
}

// A clip frame lasts two engine frames, so the 0.4 s clip ends on the eighth. Each case checks the
// frame number, the pixels and the number of texture writes.
TEST_F(VideoPlayerTest, PlayAdvancesByGameTimeLoopsOrStopsAtTheEnd) {
  struct Case {
    const char* name;
    bool looping;
    int engineFrames;  // after Play, 0.05 s each
    int frame;         // shown
    bool playing;
    int loops;
    int writes;  // texture changes after the first frame
  };
  // In "second round", 11 engine frames are 0.55 s, which wraps to 0.15 s and frame 1. Its writes
  // are frames 1, 2, 3, then 0 and 1 again: five. Three full rounds write four frames each, twelve
  // in all.
  const Case cases[] = {
      {"first frame held", false, 1, 0, true, 0, 0},
      {"second frame", false, 2, 1, true, 0, 1},
      {"last frame", false, 7, 3, true, 0, 3},
      {"the end, once", false, 8, 3, false, 1, 3},
      {"long after the end", false, 20, 3, false, 1, 3},
      {"looped to the start", true, 8, 0, true, 1, 4},
      {"second round", true, 11, 1, true, 1, 5},
      {"three rounds", true, 24, 0, true, 3, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One fixture serves all the cases, so the counts start over for each.
    starts = loops = 0;
    VideoPlayer& player = MakePlayer(c.looping);
    player.Play();  // prepares at once
    EXPECT_EQ(starts, 1);
    ASSERT_NE(player.TargetTexture(), nullptr);
    // Taken after Play has written frame 0, so the difference later counts only the writes that
    // follow.
    const auto firstVersion = player.TargetTexture()->Version();
    EXPECT_EQ(FrameShown(player), 0);
    Frames(c.engineFrames);
    EXPECT_EQ(player.Frame(), c.frame);
    EXPECT_EQ(FrameShown(player), c.frame);
    EXPECT_EQ(player.IsPlaying(), c.playing);
    EXPECT_EQ(loops, c.loops);
    EXPECT_EQ(player.TargetTexture()->Version() - firstVersion, static_cast<std::uint64_t>(c.writes));
    // Going round the loop does not run the started handler again.
    EXPECT_EQ(starts, 1);
    // The player stays in the shared engine. Turning it off stops it, so it cannot add to the next
    // case's loop count.
    player.Object().SetActive(false);
  }
}

TEST_F(VideoPlayerTest, StopGoesBackToTheStartAndANewClipForgetsThePreparedState) {
  VideoPlayer& player = MakePlayer(true);
  player.Play();
  // 0.25 s played, which is in the middle of frame 2.
  Frames(5);
  EXPECT_EQ(FrameShown(player), 2);
  player.Stop();
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_TRUE(player.IsPrepared());
  EXPECT_EQ(player.Time(), 0);
  Frames(3);
  EXPECT_EQ(FrameShown(player), 2);  // stopped: nothing moves
  // Stop left frame 2 on the texture and the cursor. Play shows time 0, so the cursor has to go
  // back and decode from the start.
  player.Play();
  Frames(1);
  EXPECT_EQ(FrameShown(player), 0);
  // The handler runs for each successful Play, here the first one and the one after Stop.
  EXPECT_EQ(starts, 2);
  player.SetClip(nullptr);
  EXPECT_FALSE(player.IsPrepared());
  EXPECT_FALSE(player.IsPlaying());
  // With no clip, Prepare and Play return at once, so nothing becomes prepared and `starts` stays
  // at 2.
  player.Prepare();
  player.Play();
  Frames(1);
  EXPECT_FALSE(player.IsPrepared());
  EXPECT_EQ(starts, 2);
}

TEST_F(VideoPlayerTest, PlayOnAwakePlaysWhenTheObjectTurnsActive) {
  for (const bool onAwake : {true, false}) {
    SCOPED_TRACE(onAwake);
    auto& player = engine.NewObject("later").AddComponent<VideoPlayer>();
    // Turned off before it has a clip, so the SetActive(true) below is the first activation that
    // has something to play.
    player.Object().SetActive(false);
    player.playOnAwake = onAwake;
    player.SetClip(VideoClip::Parse(VideoClip::Encode(kW, kH, 10, ClipFrames(4))));
    // Having a clip and playOnAwake set is not enough: an inactive player must stay still through
    // a frame.
    Frames(1);
    EXPECT_FALSE(player.IsPlaying());
    player.Object().SetActive(true);
    EXPECT_EQ(player.IsPlaying(), onAwake);
    // Turning inactive stops it.
    player.Object().SetActive(false);
    EXPECT_FALSE(player.IsPlaying());
  }
}

}  // namespace
}  // namespace Torvane::Platform::Video
