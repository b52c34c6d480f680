/*
 * Produces sound one sample at a time: oscillators, filters and the noise source keep their own
 * state and advance it on every call, so a voice needs its own objects and steps them once per
 * sample, in order. The saw and pulse share PolyBlep to soften their jumps, while Adsr keeps no
 * state and can be asked about any time. Reverb builds new delay lines on each call, so no tail
 * carries over from one call to the next.
 */
#include "tools/sound/Dsp.h"

#include <algorithm>
#include <cmath>

namespace synth {

// The shifts turn a zero state into zero again, so the state must never be 0; the constructor
// swaps a zero seed for that reason.
std::uint32_t Rng::Next() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return static_cast<std::uint32_t>((state_ * 0x2545F4914F6CDD1Dull) >> 32);
}

double Rng::Uniform() { return Next() / 4294967296.0; }

double NoteFrequency(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

// Nonzero only within one step of the wrap: -1 at t = 0 and close to 1 just before t = 1. The saw
// subtracts it, so both sides of its jump meet at 0: -1 + 1 and 1 - 1.
double PolyBlep(double t, double dt) {
  if (dt <= 0.0) return 0.0;
  if (t < dt) {
    const double x = t / dt;
    return x + x - x * x - 1.0;
  }
  if (t > 1.0 - dt) {
    const double x = (t - 1.0) / dt;
    return x * x + x + x + 1.0;
  }
  return 0.0;
}

double SawOsc::Step(double frequency, double rate) {
  // With the step capped at 0.5 the phase stays below 1.5, so one subtraction is enough to wrap
  // it. The frequency must not be negative, as nothing lifts a phase below 0.
  const double dt = std::min(frequency / rate, 0.5);
  const double value = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt);
  phase_ += dt;
  if (phase_ >= 1.0) phase_ -= 1.0;
  return value;
}

double PulseOsc::Step(double frequency, double rate, double duty) {
  const double dt = std::min(frequency / rate, 0.5);
  double value = phase_ < duty ? 1.0 : -1.0;
  value += PolyBlep(phase_, dt);
  // Phase measured from the falling edge: with duty 0.5, phase 0.2 becomes 0.7. This edge goes
  // down, so its correction is subtracted where the rising edge's is added.
  double shifted = phase_ - duty;
  if (shifted < 0.0) shifted += 1.0;
  value -= PolyBlep(shifted, dt);
  phase_ += dt;
  if (phase_ >= 1.0) phase_ -= 1.0;
  return value;
}

double SineOsc::Step(double frequency, double rate) {
  const double value = std::sin(2.0 * kPi * phase_);
  phase_ += frequency / rate;
  phase_ -= std::floor(phase_);
  return value;
}

Svf::Out Svf::Step(double input, double cutoff, double resonance, double rate) {
  // The tangent below grows without bound as the cutoff nears half the rate, so the limit stops
  // short of it: 9922.5 Hz at a rate of 22050.
  cutoff = std::clamp(cutoff, 10.0, rate * 0.45);
  // Most filters hold their cutoff: compute the coefficient only when it moves.
  if (cutoff != lastCutoff_ || rate != lastRate_) {
    lastCutoff_ = cutoff;
    lastRate_ = rate;
    g_ = std::tan(kPi * cutoff / rate);
  }
  const double g = g_;
  const double k = 2.0 - 2.0 * std::clamp(resonance, 0.0, 0.98);
  const double a1 = 1.0 / (1.0 + g * (g + k));
  const double a2 = g * a1;
  const double a3 = g * a2;
  const double v3 = input - ic2_;
  const double v1 = a1 * ic1_ + a2 * v3;
  const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  return {v2, v1, input - k * v1 - v2};
}

double OnePole::Low(double input, double cutoff, double rate) {
  const double a = 1.0 - std::exp(-2.0 * kPi * std::clamp(cutoff, 1.0, rate * 0.49) / rate);
  state_ += a * (input - state_);
  return state_;
}

double Adsr(double t, double held, double attack, double decay, double sustain, double release) {
  if (t < 0.0) return 0.0;
  auto levelAt = [&](double u) {
    // A zero attack or decay never reaches its division, because u is then not below the limit.
    if (u < attack) return u / attack;
    if (u < attack + decay) return 1.0 - (1.0 - sustain) * (u - attack) / decay;
    return sustain;
  };
  if (t < held) return levelAt(t);
  // The release starts from the level actually reached, not from sustain: held 0.01 with attack
  // 0.025 gives 0.4, and halfway through the release 0.4 * 0.25 = 0.1 is left.
  const double atRelease = levelAt(held);
  if (release <= 0.0 || t >= held + release) return 0.0;
  const double x = (t - held) / release;
  return atRelease * (1.0 - x) * (1.0 - x);
}

void Canvas::Add(long long index, double value) {
  const long long n = static_cast<long long>(data_.size());
  if (n == 0) return;
  if (wrap_) {
    // The remainder keeps the sign of the index: -1 in a canvas of 100 stays -1 and needs n added
    // to become 99.
    index %= n;
    if (index < 0) index += n;
  } else if (index < 0 || index >= n) {
    return;
  }
  data_[static_cast<std::size_t>(index)] += static_cast<float>(value);
}

namespace {

// Feedback comb with a damped loop, as in the classic Schroeder/Moorer design.
class Comb {
 public:
  Comb(std::size_t length, double feedback, double damping)
      : buffer_(length, 0.0), feedback_(feedback), damping_(damping) {}
  double Step(double input) {
    const double out = buffer_[pos_];
    filter_ = out * (1.0 - damping_) + filter_ * damping_;
    buffer_[pos_] = input + filter_ * feedback_;
    if (++pos_ == buffer_.size()) pos_ = 0;
    return out;
  }

 private:
  std::vector<double> buffer_;
  double feedback_, damping_, filter_ = 0.0;
  std::size_t pos_ = 0;
};

class AllPass {
 public:
  explicit AllPass(std::size_t length) : buffer_(length, 0.0) {}
  double Step(double input) {
    const double delayed = buffer_[pos_];
    const double out = delayed - input;
    buffer_[pos_] = input + delayed * 0.5;
    if (++pos_ == buffer_.size()) pos_ = 0;
    return out;
  }

 private:
  std::vector<double> buffer_;
  std::size_t pos_ = 0;
};

struct ReverbSide {
  std::vector<Comb> combs;
  std::vector<AllPass> allPasses;
  double Step(double input) {
    double sum = 0.0;
    for (Comb& c : combs) sum += c.Step(input);
    for (AllPass& a : allPasses) sum = a.Step(sum);
    return sum;
  }
};

ReverbSide MakeSide(int rate, int spread, double roomSize, double damping) {
  // Delay lengths tuned at 44.1 kHz, scaled to the rate.
  static const int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491};
  static const int kAllPasses[] = {556, 441, 341};
  // At a rate of 22050 the scale is 0.5, so the first comb is 558 samples long with spread 0 and
  // 569 with spread 23. The rate must leave every length at 1 or more, since the delay lines read
  // their buffer unconditionally.
  const double scale = rate / 44100.0;
  ReverbSide side;
  for (int length : kCombs)
    side.combs.emplace_back(static_cast<std::size_t>((length + spread) * scale), roomSize, damping);
  for (int length : kAllPasses) side.allPasses.emplace_back(static_cast<std::size_t>((length + spread) * scale));
  return side;
}

}  // namespace

void Reverb(const std::vector<float>& input, int rate, bool loop, double roomSize, double damping,
            std::vector<float>& left, std::vector<float>& right) {
  ReverbSide l = MakeSide(rate, 0, roomSize, damping);
  ReverbSide r = MakeSide(rate, 23, roomSize, damping);
  const std::size_t n = input.size();
  // The input must not be the same vector as left or right: it would be zeroed here before it is
  // read.
  left.assign(n, 0.0f);
  right.assign(n, 0.0f);
  const int passes = loop ? 2 : 1;
  constexpr double kInputGain = 0.015;
  for (int pass = 0; pass < passes; ++pass) {
    const bool keep = pass == passes - 1;
    for (std::size_t i = 0; i < n; ++i) {
      const double x = input[i] * kInputGain;
      const double a = l.Step(x);
      const double b = r.Step(x);
      if (keep) {
        left[i] = static_cast<float>(a);
        right[i] = static_cast<float>(b);
      }
    }
  }
}

}  // namespace synth
