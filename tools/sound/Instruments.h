#pragma once

// The instruments of the generated music and effects. Each renders one note
// or hit into a canvas, starting at a sample index; the canvas decides
// whether a tail past its end wraps to the start (loops) or is dropped.

#include "tools/sound/Dsp.h"

#include <cstdint>

namespace synth {

// One pitched note: start sample, held length in seconds, MIDI pitch, loudness 0..1.
struct Note {
  long long start = 0;
  double held = 0.25;
  double pitch = 60.0;
  double velocity = 1.0;
};

// Trumpet-like lead: two detuned saws through a filter that swells on the
// attack, a short upward scoop and delayed vibrato. brightness 0..1 (a horn
// is darker than a trumpet).
void Brass(Canvas& canvas, int rate, const Note& note, double brightness);
// Tuba: round pulse tone with a sub octave, short and punchy.
void Tuba(Canvas& canvas, int rate, const Note& note);
// Plucked synth bass with a snappy filter envelope (the battle ostinato).
void PluckBass(Canvas& canvas, int rate, const Note& note);
// String section pad: three detuned saws, slow attack and release.
void Strings(Canvas& canvas, int rate, const Note& note);
// Glockenspiel: inharmonic bell partials with quick decays.
void Glockenspiel(Canvas& canvas, int rate, const Note& note);

// Unpitched and tuned percussion; seed varies the noise of each hit.
void Kick(Canvas& canvas, int rate, long long start, double velocity);
void BassDrum(Canvas& canvas, int rate, long long start, double velocity, std::uint64_t seed);
void Snare(Canvas& canvas, int rate, long long start, double velocity, std::uint64_t seed);
void HiHat(Canvas& canvas, int rate, long long start, double velocity, bool open, std::uint64_t seed);
void Crash(Canvas& canvas, int rate, long long start, double velocity, std::uint64_t seed);
void Tom(Canvas& canvas, int rate, long long start, double pitch, double velocity, std::uint64_t seed);
void Timpani(Canvas& canvas, int rate, long long start, double pitch, double velocity, std::uint64_t seed);

}  // namespace synth
