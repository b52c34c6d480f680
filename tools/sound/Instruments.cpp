/*
 * Renders notes and drum hits by adding samples to a canvas, so overlapping sounds mix and the
 * order of the calls hardly matters. Each function creates its oscillators, filters and noise
 * source afresh, works out how many samples the sound lasts, then runs one loop that shapes a
 * source with a filter, an envelope or both. The pitched voices other than the bell take their
 * envelope from Adsr and last for the held time plus a release; the bell and the drums have fixed
 * lengths and fade themselves out. Positions past the end of the canvas are passed on unchecked,
 * as Canvas::Add deals with them.
 */
#include "tools/sound/Instruments.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

// Rounding up covers a fractional last sample while its time still lies before the end: 0.07 s at
// 22050 is 1543.5, so 1544 samples, the last at about 0.06998 s. The fade-outs below rely on this
// to end near 0 without going clearly negative.
long long Samples(double seconds, int rate) { return static_cast<long long>(std::ceil(seconds * rate)); }

// A fade over the first milliseconds of every hit, so that no hit starts
// with a step.
double Onset(double t, double length = 0.002) { return t < length ? t / length : 1.0; }

}  // namespace

void Brass(Canvas& canvas, int rate, const Note& note, double brightness) {
  constexpr double kAttack = 0.025, kDecay = 0.15, kSustain = 0.78, kRelease = 0.1;
  const double base = NoteFrequency(note.pitch);
  // Different starting phases keep the two saws from jumping at the same moment when the note
  // begins.
  SawOsc a(0.0), b(0.37);
  Svf filter;
  const long long n = Samples(note.held + kRelease, rate);
  for (long long i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double env = Adsr(t, note.held, kAttack, kDecay, kSustain, kRelease);
    // Players scoop into the note and add vibrato once it has settled.
    const double scoop = 1.0 - 0.018 * std::exp(-t / 0.025);
    // The depth grows from 0 at 0.2 s to its full 0.45 % at 0.45 s, so the vibrato comes in
    // without a jump in pitch.
    const double vibratoDepth = t > 0.2 ? 0.0045 * std::min(1.0, (t - 0.2) / 0.25) : 0.0;
    const double f = base * scoop * (1.0 + vibratoDepth * std::sin(2.0 * kPi * 5.3 * t));
    const double tone = 0.5 * a.Step(f * 1.0025, rate) + 0.5 * b.Step(f * 0.9975, rate);
    const double swell = std::min(1.0, t / 0.04) * (0.65 + 0.35 * std::exp(-t / 0.12));
    // The cutoff follows the note's own frequency, so high and low notes keep a similar colour.
    // With brightness 0.9 and velocity 1 it peaks near 6.7 times the base at 0.04 s and settles at
    // 1.3 + 6 * 0.65 = 5.2 times. Velocity acts here and on the level, so soft notes are also
    // duller.
    const double cutoff = base * (1.3 + (1.5 + 5.0 * brightness) * swell * note.velocity);
    const double y = filter.Step(tone, cutoff, 0.15, rate).low;
    canvas.Add(note.start + i, y * env * note.velocity);
  }
}

void Tuba(Canvas& canvas, int rate, const Note& note) {
  constexpr double kRelease = 0.07;
  const double f = NoteFrequency(note.pitch);
  PulseOsc pulse;
  SineOsc sub;
  Svf filter;
  const long long n = Samples(note.held + kRelease, rate);
  for (long long i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double env = Adsr(t, note.held, 0.018, 0.12, 0.7, kRelease);
    const double tone = 0.6 * pulse.Step(f, rate, 0.38) + 0.5 * sub.Step(f, rate);
    // Opens at 4.5 times the note's frequency and closes towards twice, which gives the start of
    // the note its punch.
    const double cutoff = f * (2.0 + 2.5 * std::exp(-t / 0.06));
    canvas.Add(note.start + i, filter.Step(tone, cutoff, 0.1, rate).low * env * note.velocity);
  }
}

void PluckBass(Canvas& canvas, int rate, const Note& note) {
  constexpr double kRelease = 0.05;
  const double f = NoteFrequency(note.pitch);
  SawOsc saw;
  PulseOsc pulse(0.25);
  SineOsc sub;
  Svf filter;
  const long long n = Samples(note.held + kRelease, rate);
  for (long long i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double env = Adsr(t, note.held, 0.003, 0.14, 0.55, kRelease);
    const double tone = 0.55 * saw.Step(f, rate) + 0.3 * pulse.Step(f * 1.003, rate, 0.5);
    // Velocity scales only the sweep above the fixed 180 Hz: a full note starts at 2580 Hz, one at
    // 0.5 at 1380 Hz.
    const double cutoff = 180.0 + 2400.0 * std::exp(-t / 0.07) * note.velocity;
    // The sine joins after the filter, so the low end stays steady while the cutoff sweeps.
    const double y = filter.Step(tone, cutoff, 0.4, rate).low + 0.45 * sub.Step(f, rate);
    canvas.Add(note.start + i, y * env * note.velocity);
  }
}

void Strings(Canvas& canvas, int rate, const Note& note) {
  constexpr double kRelease = 0.4;
  const double f = NoteFrequency(note.pitch);
  SawOsc a(0.1), b(0.5), c(0.8);
  Svf filter;
  const long long n = Samples(note.held + kRelease, rate);
  for (long long i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    // With this slow attack a short note never gets to full level: held for 0.11 s, it releases
    // from 0.5.
    const double env = Adsr(t, note.held, 0.22, 0.3, 0.85, kRelease);
    const double vib = 1.0 + 0.002 * std::sin(2.0 * kPi * 4.7 * t);
    const double tone = (a.Step(f * vib * 1.004, rate) + b.Step(f * vib * 0.996, rate) + c.Step(f * vib, rate)) / 3.0;
    // The cutoff stays fixed for the whole note (1780 Hz for A4), so the filter computes its
    // coefficient just once.
    const double y = filter.Step(tone, 900.0 + f * 2.0, 0.05, rate).low;
    canvas.Add(note.start + i, y * env * note.velocity);
  }
}

// The held time of the note is ignored: a struck bar rings for 1.2 s whatever its value.
void Glockenspiel(Canvas& canvas, int rate, const Note& note) {
  const double f = NoteFrequency(note.pitch);
  const long long n = Samples(1.2, rate);
  for (long long i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    // The frequency is constant, so the phase can come straight from t without an oscillator
    // object. Nothing limits the band here: the top partial at 5.40 * f has to stay below half the
    // rate, which at 22050 means f under about 2041 Hz.
    const double y = std::sin(2.0 * kPi * f * t) * std::exp(-t / 0.45) +
                     0.35 * std::sin(2.0 * kPi * 2.76 * f * t) * std::exp(-t / 0.12) +
                     0.12 * std::sin(2.0 * kPi * 5.40 * f * t) * std::exp(-t / 0.05);
    const double fadeOut = t > 1.1 ? (1.2 - t) / 0.1 : 1.0;
    canvas.Add(note.start + i, y * Onset(t, 0.001) * fadeOut * note.velocity);
  }
}

void Kick(Canvas& canvas, int rate, long long start, double velocity) {
  SineOsc body;
  const long long n = Samples(0.45, rate);
  for (long long i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double f = 46.0 + 95.0 * std::exp(-t / 0.03);
    const double env = std::exp(-t / 0.2) * (t > 0.4 ? (0.45 - t) / 0.05 : 1.0);
    // The envelope sits inside tanh, so the loud start is driven into saturation and the tail
    // turns into a clean sine as it decays.
    const double y = std::tanh(1.6 * body.Step(f, rate) * env);
    canvas.Add(start + i, y * Onset(t, 0.001) * velocity);
  }
}

void BassDrum(Canvas& canvas, int rate, long long start, double velocity, std::uint64_t seed) {
  Rng rng(seed);
  SineOsc body;
  OnePole thump;
  const long long n = Samples(0.9, rate);
  for (long long i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double f = 52.0 + 35.0 * std::exp(-t / 0.05);
    const double env = std::exp(-t / 0.32) * (t > 0.8 ? (0.9 - t) / 0.1 : 1.0);
    // This noise needs no fade-out of its own: with a decay of 0.03 s it is long inaudible when
    // the hit ends.
    const double noise = thump.Low(rng.Bipolar(), 300.0, rate) * std::exp(-t / 0.03);
    canvas.Add(start + i, (body.Step(f, rate) * env + 1.5 * noise) * Onset(t) * velocity);
  }
}

void Snare(Canvas& canvas, int rate, long long start, double velocity, std::uint64_t seed) {
  Rng rng(seed);
  SineOsc tone;
  Svf band;
  OnePole rattle;
  const long long n = Samples(0.32, rate);
  for (long long i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    // One noise value feeds both filters, so crack and wires are two bands of the same noise.
    // Drawing a second value would change the sound of every seed.
    const double noise = rng.Bipolar();
    const double head = tone.Step(190.0 * (1.0 + 0.25 * std::exp(-t / 0.01)), rate) * std::exp(-t / 0.045);
    const double crack = band.Step(noise, 3200.0, 0.3, rate).band * std::exp(-t / 0.09);
    const double wires = rattle.High(noise, 5000.0, rate) * std::exp(-t / 0.13);
    const double fadeOut = t > 0.28 ? (0.32 - t) / 0.04 : 1.0;
    canvas.Add(start + i, (0.55 * head + 1.1 * crack + 0.45 * wires) * Onset(t) * fadeOut * velocity);
  }
}

void HiHat(Canvas& canvas, int rate, long long start, double velocity, bool open, std::uint64_t seed) {
  Rng rng(seed);
  OnePole low;
  Svf high;
  const double decay = open ? 0.22 : 0.03;
  const double length = open ? 0.6 : 0.12;
  const long long n = Samples(length, rate);
  for (long long i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double noise = low.High(rng.Bipolar(), 6000.0, rate);
    // A second high-pass after the first cuts the lows more steeply. At rates below about 18.9 kHz
    // the filter's own limit of 0.45 times the rate would pull 8500 down.
    const double y = high.Step(noise, 8500.0, 0.2, rate).high;
    const double fadeOut = t > length - 0.03 ? (length - t) / 0.03 : 1.0;
    canvas.Add(start + i, y * std::exp(-t / decay) * Onset(t, 0.001) * fadeOut * velocity);
  }
}

void Crash(Canvas& canvas, int rate, long long start, double velocity, std::uint64_t seed) {
  Rng rng(seed);
  OnePole high;
  Svf shimmer;
  constexpr double kLength = 2.6;
  const long long n = Samples(kLength, rate);
  for (long long i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double noise = high.High(rng.Bipolar(), 3500.0, rate);
    const double y = 0.7 * noise + 0.5 * shimmer.Step(noise, 6500.0, 0.5, rate).band;
    // Starts at 1, loses the 0.4 share within a few tenths of a second, and leaves the slower 0.9
    // s decay to carry the wash.
    const double env = std::exp(-t / 0.9) * (0.6 + 0.4 * std::exp(-t / 0.08));
    const double fadeOut = t > kLength - 0.2 ? (kLength - t) / 0.2 : 1.0;
    canvas.Add(start + i, y * env * Onset(t, 0.003) * fadeOut * velocity);
  }
}

void Tom(Canvas& canvas, int rate, long long start, double pitch, double velocity, std::uint64_t seed) {
  Rng rng(seed);
  SineOsc body;
  OnePole stick;
  const double f0 = NoteFrequency(pitch);
  const long long n = Samples(0.55, rate);
  for (long long i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double f = f0 * (1.0 + 0.45 * std::exp(-t / 0.04));
    const double env = std::exp(-t / 0.2) * (t > 0.5 ? (0.55 - t) / 0.05 : 1.0);
    const double noise = stick.Low(rng.Bipolar(), 2500.0, rate) * std::exp(-t / 0.012);
    // Here the envelope multiplies after tanh, unlike in the kick, so the body keeps the same
    // saturated colour while it fades.
    canvas.Add(start + i, (std::tanh(1.3 * body.Step(f, rate)) * env + 0.6 * noise) * Onset(t) * velocity);
  }
}

void Timpani(Canvas& canvas, int rate, long long start, double pitch, double velocity, std::uint64_t seed) {
  Rng rng(seed);
  OnePole mallet;
  const double f0 = NoteFrequency(pitch);
  static const double kRatio[] = {1.0, 1.5, 1.98, 2.44};
  static const double kLevel[] = {1.0, 0.45, 0.25, 0.12};
  static const double kDecay[] = {0.9, 0.6, 0.4, 0.25};
  // The pitch drops during the hit, so each partial needs an oscillator that accumulates its
  // phase; a sine of frequency times t would bend the pitch wrongly. The array's size, the three
  // tables and the loop bound of 4 must agree.
  SineOsc partials[4];
  constexpr double kLength = 1.8;
  const long long n = Samples(kLength, rate);
  for (long long i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    // Every partial starts 1.2 % sharp and relaxes together, which keeps their ratios unchanged.
    const double drop = 1.0 + 0.012 * std::exp(-t / 0.05);
    double y = 0.0;
    for (int p = 0; p < 4; ++p)
      y += kLevel[p] * partials[p].Step(f0 * kRatio[p] * drop, rate) * std::exp(-t / kDecay[p]);
    y += 0.8 * mallet.Low(rng.Bipolar(), 800.0, rate) * std::exp(-t / 0.015);
    const double fadeOut = t > kLength - 0.2 ? (kLength - t) / 0.2 : 1.0;
    canvas.Add(start + i, y * Onset(t) * fadeOut * velocity);
  }
}

}  // namespace synth
