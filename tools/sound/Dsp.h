#pragma once

// Small building blocks of the synthesiser: a seeded noise source,
// band-limited oscillators, filters, envelopes, a sample canvas that can
// wrap around (for seamless loops) and a stereo reverb.

#include <cstdint>
#include <vector>

namespace synth {

inline constexpr double kPi = 3.14159265358979323846;

// Seeded pseudo-random source (xorshift64*): the same seed gives the same
// numbers on every platform.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
  std::uint32_t Next();
  // Uniform in [0, 1).
  double Uniform();
  // Uniform in [-1, 1).
  double Bipolar() { return Uniform() * 2.0 - 1.0; }

 private:
  std::uint64_t state_;
};

// Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz).
double NoteFrequency(double midiNote);

// Correction of a naive saw or square edge (polyBLEP); t is the phase in
// [0, 1), dt the phase increment per sample.
double PolyBlep(double t, double dt);

// Band-limited sawtooth in [-1, 1].
class SawOsc {
 public:
  explicit SawOsc(double phase = 0.0) : phase_(phase) {}
  double Step(double frequency, double rate);

 private:
  double phase_;
};

// Band-limited pulse wave in [-1, 1] with the given duty cycle.
class PulseOsc {
 public:
  explicit PulseOsc(double phase = 0.0) : phase_(phase) {}
  double Step(double frequency, double rate, double duty = 0.5);

 private:
  double phase_;
};

// Sine oscillator that follows a changing frequency without jumps.
class SineOsc {
 public:
  explicit SineOsc(double phase = 0.0) : phase_(phase) {}
  double Step(double frequency, double rate);

 private:
  double phase_;
};

// State-variable filter (trapezoidal form): stable while its cutoff moves.
class Svf {
 public:
  struct Out {
    double low, band, high;
  };
  Out Step(double input, double cutoff, double resonance, double rate);

 private:
  double ic1_ = 0.0, ic2_ = 0.0;
  double lastCutoff_ = -1.0, lastRate_ = 0.0, g_ = 0.0;
};

// One-pole low-pass; the high-pass is the input minus the low-pass.
class OnePole {
 public:
  double Low(double input, double cutoff, double rate);
  double High(double input, double cutoff, double rate) { return input - Low(input, cutoff, rate); }

 private:
  double state_ = 0.0;
};

// Attack-decay-sustain-release level at time t (seconds) of a note held for
// `held` seconds; 0 after the release.
double Adsr(double t, double held, double attack, double decay, double sustain, double release);

// A mono buffer of samples. In wrap mode writes past the end land at the
// start again, so that a loop rendered into it joins without a seam; else
// they are dropped.
class Canvas {
 public:
  Canvas(std::size_t length, bool wrap) : data_(length, 0.0f), wrap_(wrap) {}
  void Add(long long index, double value);
  std::size_t Size() const { return data_.size(); }
  bool Wraps() const { return wrap_; }
  const std::vector<float>& Data() const { return data_; }
  std::vector<float>& Data() { return data_; }

 private:
  std::vector<float> data_;
  bool wrap_;
};

// Stereo reverb (parallel combs into series all-passes, different lengths
// per side). For a loop it runs over the input twice and keeps the second
// pass, so that the tail of the end rings into the start.
void Reverb(const std::vector<float>& input, int rate, bool loop, double roomSize, double damping,
            std::vector<float>& left, std::vector<float>& right);

}  // namespace synth
