#pragma once

#include "tools/sound/Wav.h"

#include <string>
#include <vector>

namespace synth {

// One note of a written melody line: start and length in beats, MIDI pitch.
struct ScoreNote {
  double beat;
  double beats;
  int pitch;
};

// Reads a melody line such as "D5/1.5 A4/.5 r/2 | F#4/4": a note name
// (letter, optional # or b, octave; C4 = MIDI 60) or r for a rest, a slash
// and the length in beats. "|" marks a bar line; every bar must hold exactly
// beatsPerBar beats. Notes start at startBeat. Returns false with a reason
// on a malformed line.
bool ParseMelody(const std::string& line, double startBeat, int beatsPerBar, std::vector<ScoreNote>& notes,
                 std::string& error);

// A chord symbol of one bar ("F", "C7", "Dm", "Bb", "F#m"): its root as a
// pitch class (C = 0) and the intervals above the root.
struct Chord {
  int root = 0;
  std::vector<int> intervals;
};
bool ParseChord(const std::string& symbol, Chord& chord, std::string& error);

// The menu music: a brass-band march in F major with a trio in B flat,
// 32 bars at 112 beats a minute, stereo 44.1 kHz, a seamless loop.
bool MenuMarch(Sound& out, std::string& error);

// The battle music: a driving D minor theme over a galloping bass and
// drums, 32 bars at 150 beats a minute, stereo 44.1 kHz, a seamless loop.
bool BattleTheme(Sound& out, std::string& error);

}  // namespace synth
