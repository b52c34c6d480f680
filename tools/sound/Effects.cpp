#include "tools/sound/Effects.h"

#include "tools/sound/Dsp.h"
#include "tools/sound/Instruments.h"

#include <cmath>
#include <string>
#include <vector>

namespace synth {

namespace {

constexpr int kRate = 22050;

Sound FromCanvas(const Canvas& canvas, double peak) {
  Sound s;
  s.rate = kRate;
  s.channels = 1;
  s.samples = canvas.Data();
  Normalize(s, peak);
  return s;
}

long long At(double seconds) { return std::llround(seconds * kRate); }

// A fade to silence over the last milliseconds, so that no clip ends with a step.
void FadeTail(Canvas& canvas, double seconds) {
  auto& data = canvas.Data();
  const std::size_t n = std::min(data.size(), static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < n; ++i) data[data.size() - 1 - i] *= static_cast<float>(static_cast<double>(i) / n);
}

// Low rumbling noise burst: noise through a falling low-pass, with decay.
void Rumble(Canvas& canvas, long long start, double length, double cutoffFrom, double cutoffTo, double decay,
            double level, std::uint64_t seed) {
  Rng rng(seed);
  Svf filter;
  OnePole smooth;
  const long long n = At(length);
  for (long long i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double cutoff = cutoffTo + (cutoffFrom - cutoffTo) * std::exp(-t / (length * 0.25));
    const double x = smooth.Low(rng.Bipolar(), cutoff * 2.0, kRate);
    const double y = filter.Step(x, cutoff, 0.2, kRate).low;
    const double attack = std::min(1.0, t / 0.003);
    canvas.Add(start + i, y * level * attack * std::exp(-t / decay));
  }
}

// A falling sine thump (the body of a blast).
void Thump(Canvas& canvas, long long start, double fromHz, double toHz, double length, double decay, double level) {
  SineOsc osc;
  const long long n = At(length);
  for (long long i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f = toHz + (fromHz - toHz) * std::exp(-t / 0.04);
    const double attack = std::min(1.0, t / 0.002);
    canvas.Add(start + i, osc.Step(f, kRate) * level * attack * std::exp(-t / decay));
  }
}

// A struck metal plate: inharmonic partials with their own decays.
void Clang(Canvas& canvas, long long start, double base, double level, double decayScale) {
  static const double kRatio[] = {1.0, 2.32, 3.91, 5.45, 7.13};
  static const double kLevel[] = {1.0, 0.7, 0.5, 0.3, 0.18};
  static const double kDecay[] = {0.32, 0.22, 0.15, 0.09, 0.06};
  const long long n = At(0.9 * decayScale);
  for (long long i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    double y = 0.0;
    for (int p = 0; p < 5; ++p)
      y += kLevel[p] * std::sin(2.0 * kPi * base * kRatio[p] * t) * std::exp(-t / (kDecay[p] * decayScale));
    canvas.Add(start + i, y * level * std::min(1.0, t / 0.0007));
  }
}

// Short bright noise crack (a muzzle blast or an impact).
void Crack(Canvas& canvas, long long start, double length, double level, std::uint64_t seed) {
  Rng rng(seed);
  OnePole high;
  const long long n = At(length);
  for (long long i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double onset = std::min(1.0, t / 0.0005);
    canvas.Add(start + i, high.High(rng.Bipolar(), 1200.0, kRate) * level * onset * std::exp(-t / (length * 0.25)));
  }
}

// A soft tone with a quick attack and exponential decay (chimes and blips).
void Tone(Canvas& canvas, long long start, double hz, double length, double decay, double level, bool square) {
  SineOsc sine;
  PulseOsc pulse;
  Svf filter;
  const long long n = At(length);
  for (long long i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    double x = square ? filter.Step(pulse.Step(hz, kRate, 0.5), hz * 3.0, 0.1, kRate).low : sine.Step(hz, kRate);
    const double release = t > length - 0.01 ? (length - t) / 0.01 : 1.0;
    canvas.Add(start + i, x * level * std::min(1.0, t / 0.002) * std::exp(-t / decay) * release);
  }
}

}  // namespace

Sound GunFire() {
  Canvas c(At(1.4), false);
  Crack(c, 0, 0.03, 0.9, 101);
  Thump(c, 0, 140.0, 42.0, 0.6, 0.16, 1.0);
  Rumble(c, 0, 1.4, 2600.0, 160.0, 0.38, 1.3, 102);
  // The echo of the shot rolling back from the terrain.
  Rumble(c, At(0.18), 1.2, 700.0, 120.0, 0.35, 0.4, 103);
  FadeTail(c, 0.05);
  return FromCanvas(c, 0.95);
}

Sound ArmourHit() {
  Canvas c(At(0.7), false);
  Crack(c, 0, 0.02, 1.0, 201);
  Clang(c, 0, 410.0, 0.5, 0.8);
  Clang(c, At(0.004), 587.0, 0.3, 0.6);
  Thump(c, 0, 220.0, 90.0, 0.2, 0.05, 0.6);
  FadeTail(c, 0.04);
  return FromCanvas(c, 0.9);
}

Sound TankDestroyed() {
  Canvas c(At(2.4), false);
  Crack(c, 0, 0.05, 0.9, 301);
  Thump(c, 0, 110.0, 35.0, 1.2, 0.35, 1.0);
  Rumble(c, 0, 2.4, 3500.0, 140.0, 0.7, 1.6, 302);
  // Ammunition cooking off, then the turret and debris landing.
  Thump(c, At(0.32), 90.0, 40.0, 0.6, 0.18, 0.6);
  Rumble(c, At(0.32), 0.8, 2000.0, 200.0, 0.22, 0.7, 303);
  Clang(c, At(0.55), 260.0, 0.22, 1.0);
  Clang(c, At(0.78), 330.0, 0.14, 0.7);
  Clang(c, At(0.97), 190.0, 0.1, 0.8);
  // Crackling fire: sparse short ticks fading out.
  Rng rng(304);
  for (double t = 0.4; t < 2.2; t += 0.015 + 0.06 * rng.Uniform()) {
    const double level = 0.25 * std::exp(-(t - 0.4) / 0.8) * (0.4 + 0.6 * rng.Uniform());
    Crack(c, At(t), 0.006, level, rng.Next());
  }
  FadeTail(c, 0.1);
  return FromCanvas(c, 0.95);
}

Sound Explosion() {
  Canvas c(At(1.8), false);
  Crack(c, 0, 0.04, 0.8, 401);
  Thump(c, 0, 95.0, 32.0, 1.0, 0.3, 1.0);
  Rumble(c, 0, 1.8, 3000.0, 120.0, 0.5, 1.5, 402);
  // Earth and stones falling back.
  Rng rng(403);
  for (double t = 0.25; t < 1.3; t += 0.02 + 0.07 * rng.Uniform()) {
    const double level = 0.18 * std::exp(-(t - 0.25) / 0.4) * (0.3 + 0.7 * rng.Uniform());
    Crack(c, At(t), 0.01, level, rng.Next());
  }
  FadeTail(c, 0.08);
  return FromCanvas(c, 0.95);
}

Sound StrengthenStep() {
  Canvas c(At(0.16), false);
  Crack(c, 0, 0.008, 0.6, 501);
  Tone(c, At(0.005), 880.0, 0.06, 0.03, 0.5, true);
  Tone(c, At(0.055), 1318.5, 0.1, 0.04, 0.5, true);
  FadeTail(c, 0.01);
  return FromCanvas(c, 0.7);
}

Sound ButtonClick() {
  Canvas c(At(0.07), false);
  Crack(c, 0, 0.004, 0.7, 601);
  Tone(c, 0, 1600.0, 0.05, 0.012, 0.8, false);
  Tone(c, 0, 800.0, 0.06, 0.02, 0.4, false);
  FadeTail(c, 0.008);
  return FromCanvas(c, 0.6);
}

Sound Confirmation() {
  Canvas c(At(0.75), false);
  // Two notes a fifth apart (C6, G6), each bell-like.
  for (int k = 0; k < 2; ++k) {
    Note n;
    n.start = At(k * 0.11);
    n.pitch = k == 0 ? 84 : 91;
    n.velocity = k == 0 ? 0.8 : 1.0;
    Glockenspiel(c, kRate, n);
    Tone(c, n.start, NoteFrequency(n.pitch - 12), 0.4, 0.15, 0.35, false);
  }
  FadeTail(c, 0.08);
  return FromCanvas(c, 0.8);
}

Sound Refusal() {
  Canvas c(At(0.42), false);
  Tone(c, 0, 233.1, 0.16, 0.2, 0.9, true);
  Tone(c, At(0.2), 185.0, 0.2, 0.25, 0.9, true);
  FadeTail(c, 0.02);
  return FromCanvas(c, 0.8);
}

Sound PrizeFanfare() {
  constexpr double kBeat = 60.0 / 120.0;
  Canvas c(At(4.2), false);
  // Trumpet call: G4 G4 G4 C5 (triplet pick-up), E5, G5, then a long C6
  // over a C major chord in the horns, with a snare roll and a cymbal.
  struct Call {
    double beat, beats;
    int pitch;
  };
  const Call calls[] = {{0.0, 1.0 / 3, 67}, {1.0 / 3, 1.0 / 3, 67}, {2.0 / 3, 1.0 / 3, 67}, {1.0, 1.0, 72},
                        {2.0, 0.5, 76},     {2.5, 0.5, 79},         {3.0, 3.0, 84}};
  for (const Call& call : calls) {
    Note n;
    n.start = At(call.beat * kBeat);
    n.held = call.beats * kBeat * 0.92;
    n.pitch = call.pitch;
    n.velocity = 1.0;
    Brass(c, kRate, n, 0.9);
  }
  for (int pitch : {48, 55, 60, 64, 67}) {
    Note n;
    n.start = At(3.0 * kBeat);
    n.held = 3.0 * kBeat;
    n.pitch = pitch;
    n.velocity = 0.45;
    Brass(c, kRate, n, 0.4);
  }
  for (int stroke = 0; stroke < 12; ++stroke)
    Snare(c, kRate, At((1.5 + stroke * 0.125) * kBeat), 0.15 + 0.03 * stroke, 801 + stroke);
  Snare(c, kRate, At(3.0 * kBeat), 0.7, 820);
  Crash(c, kRate, At(3.0 * kBeat), 0.5, 821);
  Timpani(c, kRate, At(3.0 * kBeat), 36, 0.9, 822);
  FadeTail(c, 0.25);
  return FromCanvas(c, 0.9);
}

Sound EngineLoop() {
  // 2 s hold exactly 80 firing strokes at 40 strokes a second, and every
  // tone below completes whole cycles, so the loop is periodic. Written
  // into a wrapping canvas, each stroke's ring carries over the seam.
  constexpr double kLength = 2.0;
  constexpr int kStrokes = 80;
  Canvas c(At(kLength), true);
  Rng rng(901);
  // A V12 fires unevenly: a repeating pattern of stroke strengths, plus
  // a little random variation.
  static const double kPattern[6] = {1.0, 0.78, 0.9, 0.7, 0.95, 0.82};
  for (int k = 0; k < kStrokes; ++k) {
    const double jitter = 0.0006 * rng.Bipolar();
    // Strokes fall between sample times of the seam (half a stroke in).
    const long long start = At((k + 0.5) * kLength / kStrokes + jitter);
    const double level = kPattern[k % 6] * (0.85 + 0.15 * rng.Uniform());
    // Each stroke: a low thud ringing in the exhaust.
    const long long n = At(0.08);
    for (long long i = 0; i < n; ++i) {
      const double t = static_cast<double>(i) / kRate;
      const double ring = std::sin(2.0 * kPi * 82.0 * t) * std::exp(-t / 0.018) +
                          0.5 * std::sin(2.0 * kPi * 165.0 * t) * std::exp(-t / 0.009);
      c.Add(start + i, ring * level * std::min(1.0, t / 0.001));
    }
  }
  // Steady mechanical tones: the firing rate, its half (the crankshaft)
  // and a faint gearbox whine.
  auto& data = c.Data();
  for (std::size_t i = 0; i < data.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    data[i] += static_cast<float>(0.25 * std::sin(2.0 * kPi * 40.0 * t) + 0.2 * std::sin(2.0 * kPi * 20.0 * t) +
                                  0.04 * std::sin(2.0 * kPi * 610.0 * t));
  }
  // Intake and track hiss: noise band-passed, filtered around the loop
  // twice so that the filter state at the seam is the one of the end.
  std::vector<double> noise(data.size());
  for (double& v : noise) v = rng.Bipolar();
  Svf band;
  std::vector<double> hiss(data.size());
  for (int pass = 0; pass < 2; ++pass)
    for (std::size_t i = 0; i < noise.size(); ++i) hiss[i] = band.Step(noise[i], 450.0, 0.3, kRate).band;
  // Fuller low end: a gentle low-pass over the whole loop, also twice round.
  OnePole tone;
  std::vector<double> mixed(data.size());
  for (std::size_t i = 0; i < data.size(); ++i) mixed[i] = data[i] + 0.18 * hiss[i];
  for (int pass = 0; pass < 2; ++pass)
    for (std::size_t i = 0; i < mixed.size(); ++i) data[i] = static_cast<float>(tone.Low(mixed[i], 1800.0, kRate));
  return FromCanvas(c, 0.85);
}

}  // namespace synth
