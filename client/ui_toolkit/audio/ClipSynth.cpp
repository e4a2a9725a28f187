/*
 * Turns a sound id into a complete WAV file in memory, computed from oscillators and filtered
 * noise. Make sends music ids to MakeMusic, which composes an eight-bar piece from a style row,
 * and handles the effects in one switch. Both routes create a Clip, mix Voices into its buffer
 * through Add, Note and the small instrument helpers, and finish with Wav, which scales and
 * serialises the buffer. Start times and lengths are seconds from the beginning of the clip.
 * Nothing is kept between calls and the seeds depend on the id alone, so one id gives the same
 * samples again.
 */
#include "ui_toolkit/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Torvane::Core::Audio {

namespace {

constexpr float kRate = static_cast<float>(ClipSynth::SampleRate);
constexpr float kTwoPi = 6.28318530718f;

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// One sound event: a tone (or filtered noise) with a pitch glide, an attack and an exponential
// decay, optionally a vibrato. Noise uses the frequencies as a low-pass cutoff glide.
struct Voice {
  // The brace lists below fill these fields by position, so inserting or moving a field changes
  // what their numbers mean. Trailing fields left out keep the defaults given here.
  Wave wave = Wave::Sine;
  float start = 0;    // seconds
  float length = 0;   // seconds
  // The glide divides by f0 and raises f1 / f0 to a power, so both frequencies must be above zero.
  float f0 = 440;     // Hz at the start
  float f1 = 440;     // Hz at the end
  float amp = 0.5f;
  float attack = 0.005f;
  float decay = 1e9f;  // time constant of the exponential fall
  float highPass = 0;  // Hz, noise and tones alike
  // 0.04 bends the pitch by up to 4 percent either way, so 300 Hz moves between 288 and 312 Hz.
  float vibrato = 0;   // depth as a frequency ratio
  float vibratoRate = 6;
};

// A deterministic noise source (a 32-bit linear congruential generator).
struct Noise {
  std::uint32_t state;
  float Next() {
    // Unsigned overflow wraps, which supplies the generator's modulus of 2^32. The shift drops the
    // low eight bits, the least random ones in such a generator, and leaves 0 to 16777215;
    // dividing by 2^23 and subtracting 1 maps that to -1 up to just below 1.
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
  }
};

float Osc(Wave wave, float phase) {
  const float p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return std::sin(kTwoPi * p);
    case Wave::Square: return p < 0.5f ? 0.6f : -0.6f;
    case Wave::Saw: return (2.0f * p - 1.0f) * 0.7f;
    // Rises from -1 at p = 0 to 1 at p = 0.5 and falls back; both branches give 1 at 0.5, so the
    // wave has no jump.
    case Wave::Triangle: return p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p;
    case Wave::Noise: return 0;
  }
  return 0;
}

class Clip {
 public:
  // The buffer starts as silence and its length is fixed here. The noise state runs on from voice
  // to voice, so reordering the Add calls that use noise changes their samples.
  explicit Clip(float seconds, std::uint32_t seed) : samples_(static_cast<std::size_t>(seconds * kRate)), noise_{seed} {}

  // Computes the voice sample by sample as source, high-pass and envelope, and adds it to what the
  // buffer already holds, so voices may overlap. Samples beyond the end of the clip are dropped.
  // Phase and filter memory are local, so only the noise state carries over to the next voice.
  void Add(const Voice& v) {
    const auto first = static_cast<std::size_t>(v.start * kRate);
    const auto count = static_cast<std::size_t>(v.length * kRate);
    float phase = 0, low = 0, prevIn = 0, high = 0;
    const float hpAlpha = v.highPass > 0 ? 1.0f / (1.0f + kTwoPi * v.highPass / kRate) : 0;
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
      const float t = static_cast<float>(i) / kRate;
      // Runs from 0 on the first sample to 1 on the last; a single-sample voice gets 0 instead of
      // a division by zero. The glide is geometric, so 110 to 440 Hz passes 220 Hz halfway, one
      // octave in each half.
      const float u = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0;
      // Exponential glide between the two frequencies.
      float f = v.f0 * std::pow(v.f1 / v.f0, u);
      if (v.vibrato > 0) f *= 1.0f + v.vibrato * std::sin(kTwoPi * v.vibratoRate * t);
      float s;
      if (v.wave == Wave::Noise) {
        // For a cutoff above kRate / kTwoPi the coefficient would pass 1 and the filter would
        // overshoot its input; the cap lets the raw noise through instead.
        const float a = std::min(1.0f, kTwoPi * f / kRate);
        low += a * (noise_.Next() - low);
        s = low * 1.6f;
      } else {
        // Adding up small phase steps keeps the wave continuous while f changes; computing f * t
        // afresh would give the wrong pitch during a glide.
        phase += f / kRate;
        s = Osc(v.wave, phase);
      }
      if (v.highPass > 0) {
        high = hpAlpha * (high + s - prevIn);
        prevIn = s;
        s = high;
      }
      // A linear rise to 1, then a fall to about 37 percent one decay constant later: with attack
      // 0.001 and decay 0.08 that is reached at 0.081 s. A zero attack skips the first branch, so
      // nothing divides by it.
      float env = t < v.attack ? t / v.attack : std::exp(-(t - v.attack) / v.decay);
      // A short fade at the end keeps the cut silent.
      const float tail = v.length - t;
      if (tail < 0.01f) env *= std::max(0.0f, tail / 0.01f);
      samples_[first + i] += s * env * v.amp;
    }
  }

  // A tone of the given wave at a note number (MIDI numbering, 69 = 440 Hz).
  void Note(Wave wave, float start, float length, int note, float amp, float attack = 0.005f, float decay = 0.3f) {
    const float f = 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f);
    Add({wave, start, length, f, f, amp, attack, decay});
  }

  // Scales to a peak of 0.8 and writes the WAV file: RIFF, PCM, mono, 16-bit.
  std::string Wav() const {
    float peak = 0;
    for (float s : samples_) peak = std::max(peak, std::fabs(s));
    // The gain follows the clip's own peak, so amp values set only the balance between voices
    // inside one clip; doubling all of them leaves the file practically unchanged. A silent clip
    // gets gain 0 rather than a division by zero.
    const float gain = peak > 0 ? 0.8f / peak : 0;
    std::string out;
    // Writes the low byte first, as WAV requires, whatever the byte order of the machine.
    auto put32 = [&](std::uint32_t v) { for (int k = 0; k < 4; ++k) out += static_cast<char>((v >> (8 * k)) & 0xFF); };
    auto put16 = [&](std::uint16_t v) { out += static_cast<char>(v & 0xFF); out += static_cast<char>(v >> 8); };
    const auto dataBytes = static_cast<std::uint32_t>(samples_.size() * 2);
    out += "RIFF";
    // The RIFF size leaves out the first 8 bytes of the file: 4 for WAVE, 24 for the fmt chunk and
    // 8 for the data header make 36, plus the samples.
    put32(36 + dataBytes);
    out += "WAVEfmt ";
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(ClipSynth::SampleRate);
    // Bytes per second for one channel of two bytes a sample. This, the block size of 2 and the 16
    // bits below have to change together.
    put32(ClipSynth::SampleRate * 2);
    put16(2);
    put16(16);
    out += "data";
    put32(dataBytes);
    for (float s : samples_) {
      // A peak scaled to 0.8 becomes 26214; the clamp keeps a value from leaving the 16-bit range
      // should the gain above be changed.
      const long q = std::lround(std::clamp(s * gain, -1.0f, 1.0f) * 32767.0f);
      put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(q)));
    }
    return out;
  }

 private:
  std::vector<float> samples_;
  Noise noise_;
};

Voice NoiseBurst(float start, float length, float cutoff0, float cutoff1, float amp, float decay, float highPass = 0) {
  return {Wave::Noise, start, length, cutoff0, cutoff1, amp, 0.002f, decay, highPass};
}

// A metal clash: a noise crack and a few inharmonic partials ringing down.
void Clash(Clip& c, float start, float base, float amp) {
  c.Add(NoiseBurst(start, 0.12f, 9000, 3000, amp, 0.03f, 1500));
  // Ratios that are not whole numbers sound metallic rather than like one pitched note. From base
  // 2100 the partials start at 2100, 3087, 4389 and 5796 Hz, each weaker than the one before and
  // sinking by 1 percent.
  const float ratios[] = {1.0f, 1.47f, 2.09f, 2.76f};
  for (int k = 0; k < 4; ++k) c.Add({Wave::Sine, start, 0.45f, base * ratios[k], base * ratios[k] * 0.99f, amp * 0.35f / (1 + k * 0.4f), 0.001f, 0.12f});
}

// A coin: two bright partials that ring briefly.
void Coin(Clip& c, float start, float base, float amp) {
  c.Add({Wave::Sine, start, 0.25f, base, base, amp, 0.001f, 0.08f});
  c.Add({Wave::Sine, start, 0.25f, base * 2.4f, base * 2.4f, amp * 0.5f, 0.001f, 0.05f});
  c.Add(NoiseBurst(start, 0.02f, 12000, 8000, amp * 0.3f, 0.005f, 4000));
}

// A low thud: a falling sine and a dull noise puff.
void Thud(Clip& c, float start, float base, float amp) {
  c.Add({Wave::Sine, start, 0.25f, base, base * 0.5f, amp, 0.002f, 0.07f});
  c.Add(NoiseBurst(start, 0.12f, 900, 300, amp * 0.5f, 0.04f));
}

// A bell: a fundamental with its bright, slowly fading partials.
void Bell(Clip& c, float start, float base, float amp, float length = 1.2f) {
  const float ratios[] = {1.0f, 2.0f, 2.76f, 5.4f};
  // Higher partials are weaker and die sooner: with amp 0.4 and length 0.8 the levels are 0.4,
  // 0.2, 0.13 and 0.1, and the decay constants 0.4, 0.27, 0.2 and 0.16 s.
  for (int k = 0; k < 4; ++k) c.Add({Wave::Sine, start, length, base * ratios[k], base * ratios[k], amp / (1 + k), 0.002f, length / (2.0f + k)});
}

// A brass-like note: a saw through a soft attack.
void Horn(Clip& c, float start, float length, int note, float amp) {
  // The decay constant is 1.5 times the length, so the note is still at about half level when its
  // closing fade begins. The sine an octave below adds body.
  c.Note(Wave::Saw, start, length, note, amp, 0.04f, length * 1.5f);
  c.Note(Wave::Sine, start, length, note - 12, amp * 0.5f, 0.04f, length * 1.5f);
}

// The notes played one after another (an arpeggio or a short tune).
void Tune(Clip& c, Wave wave, float start, float step, std::initializer_list<int> notes, float amp, float decay = 0.25f) {
  float t = start;
  for (int n : notes) {
    // A 0 in the list is a rest: nothing sounds but time moves on. Notes last 2.5 steps and so
    // ring into the next two.
    if (n > 0) c.Note(wave, t, step * 2.5f, n, amp, 0.005f, decay);
    t += step;
  }
}

// An arrow: the bow string's twang and the whoosh of its flight.
void Arrow(Clip& c, float start, float pitch) {
  c.Add({Wave::Triangle, start, 0.2f, pitch, pitch * 0.9f, 0.5f, 0.001f, 0.05f});
  c.Add(NoiseBurst(start + 0.03f, 0.35f, 1500, 6000, 0.5f, 0.15f, 800));
}

// A splash of water: a noise swell with falling cutoff and a few bubbles.
void Splash(Clip& c, float start, float amp) {
  c.Add({Wave::Noise, start, 0.5f, 5000, 600, amp, 0.02f, 0.15f, 200});
  for (int k = 0; k < 3; ++k) c.Add({Wave::Sine, start + 0.08f + 0.07f * k, 0.08f, 500.0f + 150 * k, 1200.0f + 200 * k, amp * 0.3f, 0.002f, 0.04f});
}

// Layers pad, bass, a pseudo-random lead and percussion over eight bars of four beats. The layers
// take their times from the bar start t0, and the pitched ones take their notes from the style's
// root, so one style row defines a whole track.
std::string MakeMusic(SoundType sound) {
  struct Style {
    float bpm;
    int root;
    int progression[8];  // chord roots, semitones from the root, one a bar
    bool minor;
    bool drums;
    Wave lead;
  };
  Style s{};
  switch (sound) {
    case SoundType::MenuTrack: s = {96, 50, {0, 5, 7, 0, 9, 5, 7, 0}, false, false, Wave::Triangle}; break;
    case SoundType::IntroTrack: s = {72, 45, {0, 8, 3, 10, 0, 5, 7, 0}, true, false, Wave::Sine}; break;
    case SoundType::PlanningPhase: s = {84, 48, {0, 9, 5, 7, 0, 9, 2, 7}, false, false, Wave::Triangle}; break;
    default: s = {132, 43, {0, 0, 8, 10, 0, 0, 3, 10}, true, true, Wave::Square}; break;
  }
  const float beat = 60.0f / s.bpm;
  // At 96 bpm a beat is 0.625 s and the eight bars last 20 s.
  const float seconds = beat * 4 * 8;
  Clip c(seconds, 0x5EED0000u + static_cast<std::uint32_t>(sound));
  const int third = s.minor ? 3 : 4;
  // Semitone offsets of the natural minor or the major scale, indexed by the lead's degree, 0 to
  // 6.
  const int scale[7] = {0, 2, third, 5, 7, s.minor ? 8 : 9, s.minor ? 10 : 11};
  std::uint32_t melody = 0x1234u + static_cast<std::uint32_t>(sound);
  for (int bar = 0; bar < 8; ++bar) {
    const float t0 = bar * beat * 4;
    // In the second bar of MenuTrack this is 50 + 5 = 55. The pad then sounds 67, 71 and 74, and
    // the bass plays 43, moving up to 50 on the third beat.
    const int chord = s.root + s.progression[bar];
    // Pad: the chord held over the bar, fading in and out inside it so the loop joins cleanly.
    for (int n : {0, third, 7}) c.Note(Wave::Sine, t0, beat * 4, chord + 12 + n, 0.12f, beat, beat * 6);
    // Bass on every beat.
    for (int b = 0; b < 4; ++b) c.Note(Wave::Triangle, t0 + b * beat, beat * 0.9f, chord - 12 + (b == 2 ? 7 : 0), 0.3f, 0.01f, beat * 0.5f);
    // Lead: a walk over the scale, chosen by a fixed sequence.
    for (int e = 0; e < 8; ++e) {
      // The generator steps before the rest test, so each eighth note has its own draw. This
      // sequence is separate from the clip's noise, so changing the drums does not alter the tune.
      melody = melody * 1103515245u + 12345u;
      if ((melody >> 16) % 4 == 0) continue;
      const int degree = static_cast<int>((melody >> 8) % 7);
      // Pitches are built on the root, not on the bar's chord, so the lead stays in one key
      // throughout. At 0.45 beat in a half-beat slot, a small gap separates the notes.
      c.Note(s.lead, t0 + e * beat * 0.5f, beat * 0.45f, s.root + 24 + scale[degree], 0.14f, 0.01f, beat * 0.3f);
    }
    if (s.drums) {
      for (int b = 0; b < 4; ++b) {
        Thud(c, t0 + b * beat, 110, 0.6f);
        if (b % 2 == 1) c.Add(NoiseBurst(t0 + b * beat, 0.15f, 7000, 3000, 0.35f, 0.05f, 1000));
        c.Add(NoiseBurst(t0 + (b + 0.5f) * beat, 0.05f, 12000, 9000, 0.12f, 0.015f, 5000));
      }
    } else {
      // A soft hand drum on the first and third beats.
      c.Add({Wave::Sine, t0, 0.3f, 160, 90, 0.25f, 0.003f, 0.1f});
      c.Add({Wave::Sine, t0 + 2 * beat, 0.3f, 180, 100, 0.18f, 0.003f, 0.1f});
    }
  }
  return c.Wav();
}

}  // namespace

std::string ClipSynth::Make(SoundType sound) {
  if (IsMusic(sound)) return MakeMusic(sound);
  using W = Wave;
  const auto seed = 0xC11Fu + static_cast<std::uint32_t>(sound) * 7919u;
  auto clip = [&](float seconds) { return Clip(seconds, seed); };
  // The braces around the cases are needed: without them a jump to a later label would cross the
  // initialisation of c, which C++ forbids.
  switch (sound) {
    case SoundType::Click: {
      Clip c = clip(0.08f);
      c.Add({W::Square, 0, 0.03f, 1400, 1100, 0.4f, 0.001f, 0.01f});
      c.Add(NoiseBurst(0, 0.02f, 9000, 6000, 0.3f, 0.005f, 3000));
      return c.Wav();
    }
    case SoundType::TilePick: {
      Clip c = clip(0.15f);
      c.Add({W::Sine, 0, 0.12f, 880, 620, 0.5f, 0.002f, 0.04f});
      return c.Wav();
    }
    case SoundType::UnitSelected: {
      Clip c = clip(0.3f);
      Tune(c, W::Triangle, 0, 0.07f, {76, 83}, 0.5f, 0.08f);
      c.Add(NoiseBurst(0, 0.05f, 3000, 1500, 0.2f, 0.02f, 500));
      return c.Wav();
    }
    case SoundType::Melee01: { Clip c = clip(0.6f); Clash(c, 0, 2100, 0.7f); return c.Wav(); }
    case SoundType::Melee02: { Clip c = clip(0.7f); Clash(c, 0, 1800, 0.6f); Clash(c, 0.14f, 2400, 0.5f); return c.Wav(); }
    case SoundType::Melee03: { Clip c = clip(0.6f); Thud(c, 0, 140, 0.7f); Clash(c, 0.02f, 1500, 0.5f); return c.Wav(); }
    case SoundType::Melee04: {
      Clip c = clip(0.8f);
      c.Add(NoiseBurst(0, 0.18f, 1200, 5000, 0.4f, 0.08f, 600));  // the swing
      Clash(c, 0.16f, 2600, 0.7f);
      return c.Wav();
    }
    case SoundType::BuildingBuilt: {
      Clip c = clip(1.2f);
      for (int k = 0; k < 3; ++k) { Thud(c, 0.15f * k, 200, 0.6f); c.Add(NoiseBurst(0.15f * k, 0.05f, 5000, 2000, 0.3f, 0.01f, 1500)); }
      Tune(c, W::Triangle, 0.5f, 0.1f, {72, 76, 79}, 0.35f, 0.3f);
      return c.Wav();
    }
    case SoundType::BoatBuilt: {
      Clip c = clip(1.6f);
      Splash(c, 0, 0.5f);
      Horn(c, 0.3f, 1.0f, 50, 0.35f);
      return c.Wav();
    }
    case SoundType::ChampionRising: {
      Clip c = clip(2.0f);
      // The saw climbs two octaves over 0.8 s, and the chord and shimmer enter as it ends, so its
      // length and their start times belong together.
      c.Add({W::Saw, 0, 0.8f, 110, 440, 0.3f, 0.3f, 1.0f});
      for (int n : {60, 64, 67, 72}) Horn(c, 0.8f, 1.1f, n, 0.18f);
      c.Add(NoiseBurst(0.8f, 0.8f, 10000, 6000, 0.12f, 0.3f, 5000));
      return c.Wav();
    }
    case SoundType::CityCaptured: {
      Clip c = clip(1.8f);
      Tune(c, W::Saw, 0, 0.13f, {67, 72, 76}, 0.25f, 0.2f);
      for (int n : {72, 76, 79}) Horn(c, 0.42f, 1.2f, n, 0.2f);
      Thud(c, 0.42f, 120, 0.5f);
      return c.Wav();
    }
    case SoundType::CityLost: {
      Clip c = clip(1.8f);
      Tune(c, W::Saw, 0, 0.28f, {67, 63, 60}, 0.25f, 0.35f);
      Horn(c, 0.84f, 0.9f, 55, 0.25f);
      return c.Wav();
    }
    case SoundType::Fishing: {
      Clip c = clip(0.9f);
      c.Add(NoiseBurst(0, 0.2f, 3000, 1500, 0.2f, 0.06f, 2000));  // the line
      Splash(c, 0.15f, 0.5f);
      c.Add({W::Sine, 0.45f, 0.15f, 900, 400, 0.4f, 0.002f, 0.06f});
      return c.Wav();
    }
    case SoundType::Forage: {
      Clip c = clip(0.7f);
      for (int k = 0; k < 4; ++k) c.Add(NoiseBurst(0.13f * k, 0.1f, 4000 + 500 * k, 2500, 0.35f, 0.04f, 1800));
      c.Add({W::Sine, 0.5f, 0.1f, 700, 500, 0.25f, 0.002f, 0.03f});  // a snap
      return c.Wav();
    }
    case SoundType::Hunting: {
      Clip c = clip(0.8f);
      Arrow(c, 0, 220);
      Thud(c, 0.4f, 180, 0.5f);
      return c.Wav();
    }
    case SoundType::PortBuilt: {
      Clip c = clip(1.6f);
      Splash(c, 0, 0.35f);
      Bell(c, 0.2f, 587, 0.4f, 1.3f);
      return c.Wav();
    }
    case SoundType::TempleBuilt: {
      Clip c = clip(2.2f);
      for (int n : {57, 64, 69, 73}) c.Note(W::Sine, 0, 2.0f, n, 0.18f, 0.4f, 1.2f);
      Bell(c, 0.3f, 440, 0.35f, 1.8f);
      return c.Wav();
    }
    case SoundType::TimerTickingOut: {
      Clip c = clip(1.0f);
      // The ticks sit 0.25 s apart in a 1 s clip, so the beat stays even if the clip is played
      // back to back. Odd ones start at 1800 Hz, the others at 2200 Hz.
      for (int k = 0; k < 4; ++k) c.Add({W::Square, 0.25f * k, 0.03f, k % 2 ? 1800.0f : 2200.0f, 2000, 0.4f, 0.001f, 0.01f});
      return c.Wav();
    }
    case SoundType::ShamanAttackFired: {
      Clip c = clip(1.4f);
      // The 0 before the last two numbers is highPass, given only to reach the vibrato: 4 percent,
      // nine times a second. The next voice runs an octave higher with a faster vibrato, so the
      // two waver against each other.
      c.Add({W::Sine, 0, 1.2f, 300, 900, 0.4f, 0.1f, 0.6f, 0, 0.04f, 9});
      c.Add({W::Sine, 0.1f, 1.1f, 600, 1800, 0.2f, 0.1f, 0.5f, 0, 0.05f, 11});
      c.Add(NoiseBurst(0, 1.2f, 8000, 3000, 0.15f, 0.5f, 3000));
      return c.Wav();
    }
    case SoundType::Victory01: {
      Clip c = clip(3.0f);
      // The 0 is a rest on the fifth step. Seven steps of 0.15 s end at 1.05 s, where chord, thud
      // and shimmer start; a change of step or note count has to move those too.
      Tune(c, W::Saw, 0, 0.15f, {60, 64, 67, 72, 0, 67, 72}, 0.22f, 0.25f);
      for (int n : {60, 64, 67, 72}) Horn(c, 1.05f, 1.8f, n + 12, 0.14f);
      Thud(c, 1.05f, 110, 0.6f);
      c.Add(NoiseBurst(1.05f, 1.5f, 9000, 5000, 0.1f, 0.6f, 4000));
      return c.Wav();
    }
    case SoundType::Defeat01: {
      Clip c = clip(2.6f);
      Tune(c, W::Triangle, 0, 0.4f, {64, 62, 60, 59}, 0.35f, 0.5f);
      for (int n : {47, 50, 53}) c.Note(W::Sine, 1.6f, 1.0f, n, 0.2f, 0.05f, 0.6f);
      return c.Wav();
    }
    case SoundType::Defeat02: {
      Clip c = clip(2.4f);
      Horn(c, 0, 0.7f, 55, 0.3f);
      Horn(c, 0.7f, 1.5f, 50, 0.3f);
      Thud(c, 0.7f, 90, 0.5f);
      return c.Wav();
    }
    case SoundType::Result01: {
      Clip c = clip(1.6f);
      Tune(c, W::Triangle, 0, 0.12f, {67, 69, 71, 74}, 0.35f, 0.3f);
      Bell(c, 0.5f, 784, 0.25f, 1.0f);
      return c.Wav();
    }
    case SoundType::ResearchStart: {
      Clip c = clip(1.0f);
      for (int k = 0; k < 6; ++k) c.Add({W::Sine, 0.1f * k, 0.09f, 400.0f + 90 * k, 700.0f + 120 * k, 0.35f, 0.003f, 0.04f});
      return c.Wav();
    }
    case SoundType::ResearchFinish: {
      Clip c = clip(1.6f);
      Tune(c, W::Sine, 0, 0.08f, {72, 76, 79, 84, 88}, 0.35f, 0.3f);
      c.Add(NoiseBurst(0.3f, 1.0f, 12000, 8000, 0.08f, 0.4f, 6000));
      return c.Wav();
    }
    case SoundType::NegativeNotif01: {
      Clip c = clip(0.6f);
      c.Add({W::Square, 0, 0.2f, 330, 330, 0.35f, 0.005f, 0.2f});
      c.Add({W::Square, 0.22f, 0.3f, 247, 247, 0.35f, 0.005f, 0.2f});
      return c.Wav();
    }
    case SoundType::NegativeNotif02: {
      Clip c = clip(0.5f);
      c.Add({W::Saw, 0, 0.4f, 220, 150, 0.4f, 0.005f, 0.2f});
      return c.Wav();
    }
    case SoundType::ChestOpen: {
      Clip c = clip(1.0f);
      c.Add({W::Saw, 0, 0.45f, 90, 140, 0.3f, 0.05f, 0.5f, 0, 0.08f, 25});  // the creaking lid
      Thud(c, 0.5f, 160, 0.6f);
      return c.Wav();
    }
    case SoundType::ChestItem: {
      Clip c = clip(0.8f);
      Bell(c, 0, 1319, 0.35f, 0.7f);
      Coin(c, 0.05f, 2637, 0.2f);
      return c.Wav();
    }
    case SoundType::ChestFinal: {
      Clip c = clip(2.2f);
      for (int n : {72, 76, 79, 84}) c.Note(W::Triangle, 0, 2.0f, n, 0.2f, 0.02f, 0.8f);
      for (int k = 0; k < 8; ++k) Coin(c, 0.1f + 0.09f * k, 2000.0f + 180 * (k % 4), 0.2f);
      return c.Wav();
    }
    case SoundType::SetUnitSlot: {
      Clip c = clip(0.4f);
      Thud(c, 0, 260, 0.5f);
      c.Add({W::Square, 0.05f, 0.03f, 1600, 1600, 0.25f, 0.001f, 0.01f});
      return c.Wav();
    }
    case SoundType::Upgrade01: {
      Clip c = clip(1.2f);
      c.Add({W::Triangle, 0, 0.6f, 300, 1200, 0.35f, 0.02f, 1.0f});
      Bell(c, 0.55f, 1047, 0.35f, 0.6f);
      return c.Wav();
    }
    case SoundType::Purchase01: {
      Clip c = clip(0.9f);
      const float times[] = {0, 0.07f, 0.12f, 0.2f, 0.26f};
      // Multiplying by 3 modulo 5 shuffles the steps to 0, 3, 1, 4, 2, so the coins ring at 2200,
      // 2710, 2370, 2880 and 2540 Hz instead of climbing evenly.
      for (int k = 0; k < 5; ++k) Coin(c, times[k], 2200.0f + 170 * ((k * 3) % 5), 0.3f);
      return c.Wav();
    }
    case SoundType::Purchase02: {
      Clip c = clip(1.4f);
      for (int k = 0; k < 4; ++k) Coin(c, 0.06f * k, 2400.0f - 150 * k, 0.25f);
      Bell(c, 0.3f, 1568, 0.35f, 0.9f);
      Bell(c, 0.45f, 2093, 0.25f, 0.8f);
      return c.Wav();
    }
    case SoundType::TurnStart: {
      Clip c = clip(1.3f);
      Thud(c, 0, 100, 0.7f);
      Horn(c, 0.1f, 0.9f, 62, 0.3f);
      return c.Wav();
    }
    case SoundType::EliminationJingle: {
      Clip c = clip(2.0f);
      for (int n : {57, 60, 64}) Horn(c, 0, 0.35f, n, 0.2f);
      for (int n : {56, 59, 62}) Horn(c, 0.4f, 1.3f, n, 0.2f);
      Thud(c, 0, 80, 0.6f);
      Thud(c, 0.4f, 70, 0.6f);
      return c.Wav();
    }
    case SoundType::ReadyBtn: {
      Clip c = clip(0.4f);
      Tune(c, W::Square, 0, 0.08f, {72, 79}, 0.3f, 0.08f);
      return c.Wav();
    }
    case SoundType::EnemyMeet: {
      Clip c = clip(2.0f);
      c.Add({W::Saw, 0, 1.6f, 98, 104, 0.4f, 0.15f, 1.2f, 0, 0.01f, 5});  // war horn
      c.Add({W::Sine, 0, 1.6f, 49, 52, 0.3f, 0.15f, 1.2f});
      return c.Wav();
    }
    case SoundType::RuinsExplored: {
      Clip c = clip(2.0f);
      // The start follows the pitch: notes 62, 65, 69 and 72 enter at 0, 0.1, 0.23 and 0.33 s.
      for (int n : {62, 65, 69, 72}) c.Note(W::Sine, 0.1f * (n - 62) / 3, 1.7f, n, 0.18f, 0.2f, 0.8f);
      c.Add(NoiseBurst(0.2f, 1.5f, 10000, 6000, 0.08f, 0.6f, 5000));
      return c.Wav();
    }
    case SoundType::LevelUpCity: {
      Clip c = clip(1.4f);
      Tune(c, W::Triangle, 0, 0.1f, {60, 64, 67, 72}, 0.35f, 0.3f);
      Bell(c, 0.4f, 523, 0.25f, 0.9f);
      return c.Wav();
    }
    case SoundType::LevelUpCityBonus: {
      Clip c = clip(1.6f);
      Tune(c, W::Triangle, 0, 0.08f, {67, 72, 76, 79, 84}, 0.3f, 0.3f);
      for (int k = 0; k < 4; ++k) Coin(c, 0.45f + 0.1f * k, 2600.0f + 200 * k, 0.15f);
      return c.Wav();
    }
    case SoundType::UnitWalk: {
      Clip c = clip(0.9f);
      for (int k = 0; k < 3; ++k) c.Add(NoiseBurst(0.25f * k, 0.12f, 700, 250, 0.6f, 0.035f));
      return c.Wav();
    }
    case SoundType::SelectCity: {
      Clip c = clip(0.9f);
      Bell(c, 0, 880, 0.4f, 0.8f);
      return c.Wav();
    }
    case SoundType::GapAttack01: { Clip c = clip(0.6f); Arrow(c, 0, 260); return c.Wav(); }
    case SoundType::GapAttack02: {
      Clip c = clip(0.7f);
      Arrow(c, 0, 200);
      Arrow(c, 0.12f, 240);
      return c.Wav();
    }
    case SoundType::GapHit01: {
      Clip c = clip(0.5f);
      Thud(c, 0, 170, 0.7f);
      c.Add(NoiseBurst(0, 0.06f, 6000, 2000, 0.3f, 0.02f, 1200));
      return c.Wav();
    }
    case SoundType::UnitDeath01: {
      Clip c = clip(1.1f);
      c.Add({W::Saw, 0, 0.6f, 300, 90, 0.3f, 0.01f, 0.4f});
      Thud(c, 0.55f, 120, 0.7f);
      return c.Wav();
    }
    case SoundType::UnitDeploy: {
      Clip c = clip(0.7f);
      Thud(c, 0, 130, 0.6f);
      Clash(c, 0.1f, 1300, 0.25f);
      return c.Wav();
    }
    case SoundType::UnitWaterMove: {
      Clip c = clip(1.1f);
      for (int k = 0; k < 2; ++k) c.Add({W::Noise, 0.45f * k, 0.4f, 2500, 700, 0.45f, 0.08f, 0.12f, 300});
      return c.Wav();
    }
    case SoundType::SelectWater: {
      Clip c = clip(0.4f);
      c.Add({W::Sine, 0, 0.15f, 300, 800, 0.45f, 0.003f, 0.06f});
      c.Add({W::Sine, 0.12f, 0.12f, 450, 1000, 0.3f, 0.003f, 0.05f});
      return c.Wav();
    }
    case SoundType::GatherMetaResources: {
      Clip c = clip(1.0f);
      c.Add(NoiseBurst(0, 0.4f, 800, 6000, 0.3f, 0.2f, 600));
      for (int k = 0; k < 3; ++k) Coin(c, 0.35f + 0.08f * k, 1900.0f + 250 * k, 0.25f);
      return c.Wav();
    }
    case SoundType::TapMetaLand: {
      Clip c = clip(0.3f);
      c.Add({W::Sine, 0, 0.15f, 420, 260, 0.5f, 0.002f, 0.05f});
      c.Add(NoiseBurst(0, 0.05f, 2000, 800, 0.2f, 0.02f));
      return c.Wav();
    }
    case SoundType::MenuSwoosh: {
      Clip c = clip(0.5f);
      c.Add({W::Noise, 0, 0.45f, 500, 7000, 0.5f, 0.12f, 0.15f, 400});
      return c.Wav();
    }
    case SoundType::UnlockStuff: {
      Clip c = clip(1.0f);
      c.Add({W::Square, 0, 0.03f, 2500, 2500, 0.25f, 0.001f, 0.01f});  // the key
      c.Add({W::Square, 0.08f, 0.03f, 1900, 1900, 0.25f, 0.001f, 0.01f});
      Tune(c, W::Sine, 0.2f, 0.08f, {79, 84, 91}, 0.35f, 0.3f);
      return c.Wav();
    }
    case SoundType::LevelUpUnit: {
      Clip c = clip(1.3f);
      c.Add({W::Saw, 0, 0.35f, 220, 660, 0.25f, 0.02f, 1.0f});
      for (int n : {67, 71, 74}) Horn(c, 0.35f, 0.8f, n, 0.15f);
      Clash(c, 0.35f, 2800, 0.2f);
      return c.Wav();
    }
    case SoundType::LaboratoryOpen: {
      Clip c = clip(1.2f);
      const float pitches[] = {620, 880, 540, 1020, 760, 940, 680};
      // Each blip rises to 1.6 times its start, the first from 620 to 992 Hz; the loop count has
      // to match the size of pitches.
      for (int k = 0; k < 7; ++k) c.Add({W::Sine, 0.13f * k, 0.1f, pitches[k], pitches[k] * 1.6f, 0.3f, 0.004f, 0.04f});
      Bell(c, 0, 1760, 0.15f, 0.6f);  // glass
      return c.Wav();
    }
    case SoundType::CityTax: {
      Clip c = clip(0.8f);
      for (int k = 0; k < 3; ++k) Coin(c, 0.1f * k, 1800.0f + 300 * k, 0.35f);
      Thud(c, 0.35f, 300, 0.25f);  // the purse
      return c.Wav();
    }
    case SoundType::DevelopTileSelect: {
      Clip c = clip(0.3f);
      c.Add({W::Triangle, 0, 0.1f, 520, 480, 0.5f, 0.001f, 0.03f});
      c.Add({W::Triangle, 0.08f, 0.1f, 700, 650, 0.35f, 0.001f, 0.03f});
      return c.Wav();
    }
    case SoundType::Demolition: {
      Clip c = clip(1.6f);
      c.Add({W::Noise, 0, 1.4f, 1500, 200, 0.6f, 0.01f, 0.5f});
      for (int k = 0; k < 4; ++k) Thud(c, 0.1f + 0.22f * k, 90.0f + 20 * k, 0.5f);
      return c.Wav();
    }
    case SoundType::CityFood: {
      Clip c = clip(0.9f);
      for (int k = 0; k < 6; ++k) c.Add(NoiseBurst(0.11f * k, 0.07f, 3500, 1200, 0.35f, 0.025f, 900));  // grain poured
      Tune(c, W::Triangle, 0.5f, 0.08f, {69, 76}, 0.3f, 0.15f);
      return c.Wav();
    }
    // Leaves the switch for the fallback below, so an id without a case still yields a playable
    // file.
    default: break;
  }
  // Every member is listed above; an unknown number keeps a short click.
  Clip c = clip(0.05f);
  c.Add({W::Square, 0, 0.03f, 1000, 1000, 0.3f, 0.001f, 0.01f});
  return c.Wav();
}

}  // namespace Torvane::Core::Audio
