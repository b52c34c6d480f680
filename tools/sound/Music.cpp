#include "tools/sound/Music.h"

#include "tools/sound/Dsp.h"
#include "tools/sound/Instruments.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

namespace synth {

namespace {

constexpr int kMusicRate = 44100;
constexpr int kBeatsPerBar = 4;

int PitchClass(char letter) {
  switch (letter) {
    case 'C':
      return 0;
    case 'D':
      return 2;
    case 'E':
      return 4;
    case 'F':
      return 5;
    case 'G':
      return 7;
    case 'A':
      return 9;
    case 'B':
      return 11;
    default:
      return -1;
  }
}

// Reads a note name ("F#4", "Bb3", "C5") into a MIDI pitch.
bool ParseNoteName(const std::string& name, int& pitch) {
  if (name.size() < 2) return false;
  int pc = PitchClass(name[0]);
  if (pc < 0) return false;
  std::size_t pos = 1;
  if (name[pos] == '#') {
    ++pc;
    ++pos;
  } else if (name[pos] == 'b') {
    --pc;
    ++pos;
  }
  if (pos + 1 != name.size() || name[pos] < '0' || name[pos] > '8') return false;
  pitch = (name[pos] - '0' + 1) * 12 + pc;
  return true;
}

// A group of instruments rendered into one mono canvas, then panned into
// the stereo mix with its own level and reverb send.
struct Layer {
  Canvas canvas;
  double gain;
  double pan;   // -1 left .. 1 right
  double send;  // share sent to the reverb
};

// The score being rendered: tempo, loop length and the layers.
class Arrangement {
 public:
  Arrangement(double bpm, int bars, int rate)
      : rate_(rate),
        secondsPerBeat_(60.0 / bpm),
        length_(static_cast<std::size_t>(std::llround(bars * kBeatsPerBar * secondsPerBeat_ * rate))) {}

  int Rate() const { return rate_; }
  double SecondsPerBeat() const { return secondsPerBeat_; }
  long long At(double beat) const { return std::llround(beat * secondsPerBeat_ * rate_); }
  double Seconds(double beats) const { return beats * secondsPerBeat_; }

  // Adds a layer; the reference stays valid (layers are never removed).
  Canvas& AddLayer(const std::string& name, double gain, double pan, double send) {
    layers_.emplace(name, Layer{Canvas(length_, true), gain, pan, send});
    return layers_.at(name).canvas;
  }
  Canvas& LayerCanvas(const std::string& name) { return layers_.at(name).canvas; }

  Sound Render(double reverbRoom) const {
    std::vector<float> left(length_, 0.0f), right(length_, 0.0f), bus(length_, 0.0f);
    // std::map: layers mix in name order, the same on every run.
    for (const auto& [name, layer] : layers_) {
      const double angle = (layer.pan + 1.0) * kPi / 4.0;
      const double gl = layer.gain * std::cos(angle) * std::sqrt(2.0);
      const double gr = layer.gain * std::sin(angle) * std::sqrt(2.0);
      const auto& data = layer.canvas.Data();
      for (std::size_t i = 0; i < length_; ++i) {
        left[i] += static_cast<float>(data[i] * gl);
        right[i] += static_cast<float>(data[i] * gr);
        bus[i] += static_cast<float>(data[i] * layer.gain * layer.send);
      }
    }
    std::vector<float> wetL, wetR;
    Reverb(bus, rate_, true, reverbRoom, 0.3, wetL, wetR);
    Sound out;
    out.rate = rate_;
    out.channels = 2;
    out.samples.resize(length_ * 2);
    for (std::size_t i = 0; i < length_; ++i) {
      out.samples[2 * i] = left[i] + wetL[i];
      out.samples[2 * i + 1] = right[i] + wetR[i];
    }
    // Peak to 0.95 of full scale, then a gentle saturation that keeps
    // the loudest peaks round; both keep the loop seamless.
    Normalize(out, 1.0);
    for (float& s : out.samples) s = static_cast<float>(std::tanh(1.2 * s) / std::tanh(1.2) * 0.95);
    return out;
  }

 private:
  int rate_;
  double secondsPerBeat_;
  std::size_t length_;
  std::map<std::string, Layer> layers_;
};

// Writes a melody with a pitched instrument; `shape` shortens each note
// (1 = legato, 0.5 = half its length).
template <typename Play>
bool PlayLine(Arrangement& song, const std::string& line, double startBeat, double shape, double velocity,
              int transpose, Play play, std::string& error) {
  std::vector<ScoreNote> notes;
  if (!ParseMelody(line, startBeat, kBeatsPerBar, notes, error)) return false;
  for (const ScoreNote& n : notes) {
    Note note;
    note.start = song.At(n.beat);
    note.held = song.Seconds(n.beats * shape);
    note.pitch = n.pitch + transpose;
    // Long notes are played a little stronger, as a band would.
    note.velocity = velocity * (n.beats >= 2.0 ? 1.0 : 0.92);
    play(note);
  }
  return true;
}

// The notes of a chord, voiced upwards from the first pitch at or above low.
std::vector<int> Voicing(const Chord& chord, int low) {
  int root = low + ((chord.root - low) % 12 + 12) % 12;
  std::vector<int> notes;
  for (int interval : chord.intervals) notes.push_back(root + interval);
  return notes;
}

// The chord symbols of a progression written as "F F C7 F".
bool Progression(const std::string& text, std::vector<Chord>& chords, std::string& error) {
  std::istringstream in(text);
  std::string symbol;
  while (in >> symbol) {
    Chord chord;
    if (!ParseChord(symbol, chord, error)) return false;
    chords.push_back(chord);
  }
  return true;
}

std::uint64_t Seed(std::uint64_t base, long long index) {
  return base * 1000003ull + static_cast<std::uint64_t>(index) * 7919ull + 17ull;
}

}  // namespace

bool ParseMelody(const std::string& line, double startBeat, int beatsPerBar, std::vector<ScoreNote>& notes,
                 std::string& error) {
  std::istringstream in(line);
  std::string token;
  double beat = startBeat;
  double barStart = startBeat;
  int bar = 1;
  while (in >> token) {
    if (token == "|") {
      if (std::fabs(beat - barStart - beatsPerBar) > 1e-9) {
        error = "bar " + std::to_string(bar) + " of \"" + line + "\" does not hold " + std::to_string(beatsPerBar) +
                " beats";
        return false;
      }
      barStart = beat;
      ++bar;
      continue;
    }
    const auto slash = token.find('/');
    if (slash == std::string::npos) {
      error = "note without a length: " + token;
      return false;
    }
    const std::string name = token.substr(0, slash);
    const std::string lengthText = token.substr(slash + 1);
    // The "C" notation whatever the user's locale says.
    double beats = 0.0;
    const auto [end, fault] = std::from_chars(lengthText.data(), lengthText.data() + lengthText.size(), beats);
    if (fault != std::errc() || end != lengthText.data() + lengthText.size() || !(beats > 0.0)) {
      error = "bad length in " + token;
      return false;
    }
    if (name != "r") {
      int pitch = 0;
      if (!ParseNoteName(name, pitch)) {
        error = "bad note name in " + token;
        return false;
      }
      notes.push_back({beat, beats, pitch});
    }
    beat += beats;
  }
  if (beat > barStart && std::fabs(beat - barStart - beatsPerBar) > 1e-9) {
    error = "last bar of \"" + line + "\" does not hold " + std::to_string(beatsPerBar) + " beats";
    return false;
  }
  return true;
}

bool ParseChord(const std::string& symbol, Chord& chord, std::string& error) {
  if (symbol.empty() || PitchClass(symbol[0]) < 0) {
    error = "bad chord " + symbol;
    return false;
  }
  int root = PitchClass(symbol[0]);
  std::size_t pos = 1;
  if (pos < symbol.size() && symbol[pos] == '#') {
    ++root;
    ++pos;
  } else if (pos < symbol.size() && symbol[pos] == 'b') {
    --root;
    ++pos;
  }
  const std::string quality = symbol.substr(pos);
  chord.root = (root + 12) % 12;
  if (quality.empty()) {
    chord.intervals = {0, 4, 7};
  } else if (quality == "m") {
    chord.intervals = {0, 3, 7};
  } else if (quality == "7") {
    chord.intervals = {0, 4, 7, 10};
  } else if (quality == "m7") {
    chord.intervals = {0, 3, 7, 10};
  } else {
    error = "bad chord " + symbol;
    return false;
  }
  return true;
}

bool MenuMarch(Sound& out, std::string& error) {
  constexpr int kBars = 32;
  Arrangement song(112.0, kBars, kMusicRate);
  const int rate = song.Rate();

  // Form: A (bars 1-8), A again with bells (9-16), the trio in B flat
  // (17-24), A with the full band (25-32); the last bar's pick-up leads
  // back into bar 1.
  const std::string chordsA = "F F C7 F Bb F C7 F";
  const std::string chordsTrio = "Bb Bb F7 Bb Eb Bb F7 Bb";
  std::vector<Chord> chords;
  if (!Progression(chordsA + " " + chordsA + " " + chordsTrio + " " + chordsA, chords, error)) return false;
  if (chords.size() != kBars) {
    error = "march progression is not 32 bars";
    return false;
  }
  // The trio's last bar turns to C7 on beat 3 to lead back to F.
  Chord turn;
  ParseChord("C7", turn, error);

  const std::string tuneA =
      "C5/.75 A4/.25 F4/.5 A4/.5 C5/1 F5/1 | A5/.75 G5/.25 F5/.5 C5/.5 A4/2 | "
      "G4/.75 A4/.25 Bb4/.5 C5/.5 E5/1 G5/1 | F5/1 C5/1 F5/1 r/1 | "
      "D5/.75 D5/.25 F5/.5 D5/.5 Bb4/1 D5/1 | C5/.75 C5/.25 A4/.5 F4/.5 A4/1 C5/1 | "
      "Bb4/.75 A4/.25 G4/.5 A4/.5 Bb4/.5 C5/.5 E5/1 | F5/2 r/.5 C5/.5 C5/.5 C5/.5";
  const std::string tuneTrio =
      "D5/2 F5/1 D5/1 | C5/1.5 Bb4/.5 D5/2 | C5/2 Eb5/1 C5/1 | D5/1 C5/1 Bb4/2 | "
      "G5/2 Eb5/1 G5/1 | F5/1.5 D5/.5 Bb4/2 | F5/1 Eb5/1 C5/1 A4/1 | Bb4/2 G4/.5 A4/.5 Bb4/.5 B4/.5";
  // A horn counter-line for the last strain: long chord tones under the tune.
  const std::string counterA = "A3/4 | C4/4 | Bb3/2 G3/2 | A3/2 C4/2 | Bb3/2 D4/2 | C4/2 A3/2 | G3/2 Bb3/2 | A3/2 r/2";

  Canvas& trumpet = song.AddLayer("trumpet", 0.42, 0.1, 0.35);
  Canvas& horns = song.AddLayer("horns", 0.30, -0.35, 0.4);
  Canvas& bells = song.AddLayer("bells", 0.16, 0.45, 0.5);
  Canvas& tuba = song.AddLayer("tuba", 0.55, -0.05, 0.15);
  Canvas& pah = song.AddLayer("pah", 0.17, -0.2, 0.35);
  Canvas& snare = song.AddLayer("snare", 0.20, 0.25, 0.25);
  Canvas& bassDrum = song.AddLayer("bassdrum", 0.4, 0.0, 0.2);
  Canvas& cymbal = song.AddLayer("cymbal", 0.10, 0.35, 0.3);

  auto playTrumpet = [&](const Note& n) { Brass(trumpet, rate, n, 0.85); };
  auto playHorn = [&](const Note& n) { Brass(horns, rate, n, 0.35); };
  auto playBell = [&](const Note& n) { Glockenspiel(bells, rate, n); };

  // Tune: trumpets in A; trumpets and bells in A again; horns carry the
  // trio (an octave lower, softer); everyone in the last A.
  if (!PlayLine(song, tuneA, 0, 0.9, 0.85, 0, playTrumpet, error)) return false;
  if (!PlayLine(song, tuneA, 32, 0.9, 0.9, 0, playTrumpet, error)) return false;
  if (!PlayLine(song, tuneA, 32, 1.0, 0.7, 12, playBell, error)) return false;
  if (!PlayLine(song, tuneTrio, 64, 0.95, 0.9, -12, playHorn, error)) return false;
  if (!PlayLine(song, tuneTrio, 64, 0.95, 0.45, 0, playTrumpet, error)) return false;
  if (!PlayLine(song, tuneA, 96, 0.9, 1.0, 0, playTrumpet, error)) return false;
  if (!PlayLine(song, tuneA, 96, 1.0, 0.75, 12, playBell, error)) return false;
  if (!PlayLine(song, counterA, 96, 0.95, 0.8, 12, playHorn, error)) return false;

  for (int bar = 0; bar < kBars; ++bar) {
    const double b = bar * kBeatsPerBar;
    const bool trio = bar >= 16 && bar < 24;
    const bool full = bar >= 24;
    const bool phraseEnd = bar % 8 == 7;
    const double loud = trio ? 0.75 : (full ? 1.0 : 0.88);

    for (int half = 0; half < 2; ++half) {
      const Chord& chord = (trio && phraseEnd && half == 1) ? turn : chords[bar];
      // Oom: tuba on beats 1 and 3 (root, then the fifth); pah: the
      // chord on beats 2 and 4.
      const std::vector<int> low = Voicing(chord, 34);
      Note oom;
      oom.start = song.At(b + 2 * half);
      oom.held = song.Seconds(0.75);
      // The fifth goes below the root when it would climb out of the tuba's low register.
      oom.pitch = half == 0 ? low[0] : (low[2] <= 45 ? low[2] : low[2] - 12);
      oom.velocity = loud;
      Tuba(tuba, rate, oom);
      for (int pitch : Voicing(chord, 53)) {
        Note n;
        n.start = song.At(b + 2 * half + 1);
        n.held = song.Seconds(0.35);
        n.pitch = pitch;
        n.velocity = 0.7 * loud;
        Brass(pah, rate, n, 0.3);
      }
    }

    // Bass drum on 1 and 3, with a cymbal clash on the downbeat when the
    // full band plays.
    BassDrum(bassDrum, rate, song.At(b), loud, Seed(11, bar * 2));
    BassDrum(bassDrum, rate, song.At(b + 2), 0.8 * loud, Seed(11, bar * 2 + 1));
    if (bar % 8 == 0)
      Crash(cymbal, rate, song.At(b), full ? 1.0 : 0.75, Seed(13, bar));
    else if (full)
      Crash(cymbal, rate, song.At(b), 0.35, Seed(13, bar));

    // Street-beat snare on sixteenths; the last bar of each strain ends
    // with a roll into the next.
    static const double kCadence[16] = {1.0, 0, 0.45, 0.55, 0.8, 0, 0.45, 0, 1.0, 0, 0.45, 0.55, 0.8, 0.4, 0.6, 0.4};
    for (int step = 0; step < 16; ++step) {
      if (phraseEnd && step >= 8) break;
      if (kCadence[step] > 0.0)
        Snare(snare, rate, song.At(b + step * 0.25), kCadence[step] * loud, Seed(17, bar * 16 + step));
    }
    if (phraseEnd) {
      for (int stroke = 0; stroke < 16; ++stroke) {
        const double velocity = (0.3 + 0.6 * stroke / 15.0) * loud;
        Snare(snare, rate, song.At(b + 2 + stroke * 0.125), velocity, Seed(19, bar * 16 + stroke));
      }
    }
  }

  out = song.Render(0.82);
  return true;
}

bool BattleTheme(Sound& out, std::string& error) {
  constexpr int kBars = 32;
  Arrangement song(150.0, kBars, kMusicRate);
  const int rate = song.Rate();

  // Form: intro with horns (bars 1-8), the theme (9-16), the rising middle
  // (17-24), the theme high with the horn counter-line (25-32); the final
  // A major bar resolves into the D minor of bar 1.
  const std::string chordsA = "Dm Dm Bb C Dm Dm Bb A";
  const std::string chordsB = "Gm Gm Dm Dm Bb C A A";
  const std::string chordsC = "Dm Bb C Dm Bb C A A";
  std::vector<Chord> chords;
  if (!Progression(chordsA + " " + chordsA + " " + chordsB + " " + chordsC, chords, error)) return false;
  if (chords.size() != kBars) {
    error = "battle progression is not 32 bars";
    return false;
  }

  const std::string themeA =
      "D5/1.5 A4/.5 D5/.5 E5/.5 F5/1 | E5/1.5 D5/.5 C5/1 A4/1 | F5/1.5 D5/.5 Bb4/1 D5/1 | "
      "E5/1 G5/1 E5/1 C5/1 | D5/1.5 A4/.5 D5/.5 E5/.5 F5/1 | G5/1.5 F5/.5 E5/1 D5/1 | "
      "F5/1.5 E5/.5 D5/1 Bb4/1 | C#5/2 E5/1 A5/1";
  const std::string themeIntro =
      "r/4 | r/4 | r/4 | r/4 | D5/1.5 A4/.5 D5/.5 E5/.5 F5/1 | "
      "G5/1.5 F5/.5 E5/1 D5/1 | F5/1.5 E5/.5 D5/1 Bb4/1 | C#5/2 E5/1 A5/1";
  const std::string themeB =
      "G5/2 Bb5/1 A5/1 | G5/1 F5/1 D5/2 | F5/2 A5/1 F5/1 | E5/1 D5/1 A4/2 | "
      "Bb4/1 D5/1 F5/1 Bb5/1 | G5/1.5 E5/.5 C5/1 E5/1 | E5/1.5 F5/.5 E5/1 C#5/1 | A4/2 r/2";
  const std::string themeC =
      "D5/1.5 A4/.5 D5/.5 E5/.5 F5/1 | F5/1.5 D5/.5 Bb4/1 D5/1 | E5/1 G5/1 E5/1 C5/1 | "
      "D5/1.5 F5/.5 A5/2 | Bb5/1.5 A5/.5 F5/1 D5/1 | C5/1 E5/1 G5/1 C6/1 | C#6/2 A5/1 E5/1 | A5/2 r/2";
  const std::string counterC = "F4/4 | D4/4 | E4/4 | F4/4 | D4/4 | E4/4 | C#4/4 | E4/4";

  Canvas& lead = song.AddLayer("lead", 0.36, 0.1, 0.3);
  Canvas& horns = song.AddLayer("horns", 0.30, -0.3, 0.35);
  Canvas& strings = song.AddLayer("strings", 0.20, -0.45, 0.45);
  Canvas& stabs = song.AddLayer("stabs", 0.16, 0.4, 0.3);
  Canvas& bass = song.AddLayer("bass", 0.34, 0.0, 0.05);
  Canvas& kick = song.AddLayer("kick", 0.5, 0.0, 0.05);
  Canvas& snare = song.AddLayer("snare", 0.30, 0.1, 0.25);
  Canvas& hats = song.AddLayer("hats", 0.12, 0.35, 0.1);
  Canvas& crash = song.AddLayer("crash", 0.11, -0.3, 0.25);
  Canvas& toms = song.AddLayer("toms", 0.38, -0.15, 0.2);
  Canvas& timpani = song.AddLayer("timpani", 0.40, 0.2, 0.3);

  auto playLead = [&](const Note& n) { Brass(lead, rate, n, 0.95); };
  auto playHorn = [&](const Note& n) { Brass(horns, rate, n, 0.4); };
  if (!PlayLine(song, themeIntro, 0, 0.92, 0.85, -12, playHorn, error)) return false;
  if (!PlayLine(song, themeA, 32, 0.92, 0.95, 0, playLead, error)) return false;
  if (!PlayLine(song, themeB, 64, 0.92, 1.0, 0, playLead, error)) return false;
  if (!PlayLine(song, themeC, 96, 0.92, 1.0, 0, playLead, error)) return false;
  if (!PlayLine(song, counterC, 96, 0.97, 0.8, 0, playHorn, error)) return false;

  for (int bar = 0; bar < kBars; ++bar) {
    const double b = bar * kBeatsPerBar;
    const Chord& chord = chords[bar];
    const bool intro = bar < 4;
    const bool sectionEnd = bar % 8 == 7;

    // Strings hold the chord for the whole bar.
    for (int pitch : Voicing(chord, 50)) {
      Note n;
      n.start = song.At(b);
      n.held = song.Seconds(3.9);
      n.pitch = pitch;
      n.velocity = 0.8;
      Strings(strings, rate, n);
    }

    // Galloping bass: three notes a beat (on the beat, the "and", the
    // last sixteenth); the last beat climbs to the octave and the fifth.
    const int root = Voicing(chord, 36)[0];
    for (int beat = 0; beat < 4; ++beat) {
      const double offsets[3] = {0.0, 0.5, 0.75};
      for (int k = 0; k < 3; ++k) {
        Note n;
        n.start = song.At(b + beat + offsets[k]);
        n.held = song.Seconds(k == 0 ? 0.4 : 0.2);
        n.pitch = root + (beat == 3 ? (k == 0 ? 12 : 7) : 0);
        n.velocity = k == 0 ? 1.0 : 0.75;
        PluckBass(bass, rate, n);
      }
    }

    // Brass stabs on 1 and the "and" of 3 in the intro and the last section.
    if (intro || bar >= 24) {
      for (double at : {0.0, 2.5}) {
        for (int pitch : Voicing(chord, 57)) {
          Note n;
          n.start = song.At(b + at);
          n.held = song.Seconds(0.3);
          n.pitch = pitch;
          n.velocity = 0.85;
          Brass(stabs, rate, n, 0.7);
        }
      }
    }

    // Drums: kick on 1, the "and" of 2 and 3; snare on 2 and 4; hi-hat
    // eighths with an open hat before every second bar line.
    for (double at : {0.0, 1.5, 2.0}) Kick(kick, rate, song.At(b + at), at == 0.0 ? 1.0 : 0.85);
    if (!sectionEnd) {
      Snare(snare, rate, song.At(b + 1), 1.0, Seed(23, bar * 4 + 1));
      Snare(snare, rate, song.At(b + 3), 1.0, Seed(23, bar * 4 + 3));
    } else {
      // Fill: snare on 2, then sixteenth toms falling over beats 3 and 4.
      Snare(snare, rate, song.At(b + 1), 1.0, Seed(23, bar * 4 + 1));
      static const int kTomPitches[8] = {57, 57, 52, 52, 48, 48, 43, 43};
      for (int step = 0; step < 8; ++step)
        Tom(toms, rate, song.At(b + 2 + step * 0.25), kTomPitches[step], 0.7 + 0.04 * step, Seed(29, bar * 8 + step));
    }
    for (int eighth = 0; eighth < 8; ++eighth) {
      const bool open = eighth == 7 && bar % 2 == 1 && !sectionEnd;
      HiHat(hats, rate, song.At(b + eighth * 0.5), eighth % 2 ? 1.0 : 0.6, open, Seed(31, bar * 8 + eighth));
    }
    if (bar % 8 == 0 || bar % 8 == 4) Crash(crash, rate, song.At(b), bar % 8 == 0 ? 1.0 : 0.6, Seed(37, bar));

    // Timpani mark the chord roots in the middle section and roll into
    // the last one.
    if (bar >= 16 && bar < 24) {
      Timpani(timpani, rate, song.At(b), Voicing(chord, 41)[0], 0.9, Seed(41, bar));
      if (bar == 23) {
        for (int stroke = 0; stroke < 16; ++stroke)
          Timpani(timpani, rate, song.At(b + stroke * 0.25), 45, 0.3 + 0.04 * stroke, Seed(43, stroke));
      }
    }
  }

  out = song.Render(0.8);
  return true;
}

}  // namespace synth
