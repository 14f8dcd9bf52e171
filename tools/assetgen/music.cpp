// Procedurally composed General MIDI pieces: melody, counter-arpeggio, chords, bass and drums
// over a fixed form, each piece with its own key, mode, tempo, instruments and groove. A piece
// ends exactly at the end of its last bar, on a turnaround that leads back to its first bar,
// so that playing it again from the start loops without a seam.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tools/assetgen/audio.h"
#include "tools/assetgen/rng.h"

namespace assetgen {

namespace {

// Note times are whole ticks: a bar is 1920 and a sixteenth 120. The resolution must stay
// divisible by 4 for the sixteenth grid to fill the bar.
constexpr int kPpq = 480;
constexpr int kBar = kPpq * 4;
constexpr int kSixteenth = kPpq / 4;

// Channels.
constexpr int kLead = 0, kPad = 1, kBass = 2, kArp = 3, kDrums = 9;

// General MIDI drum keys.
constexpr int kKick = 36, kSnare = 38, kSideStick = 37, kClap = 39, kHatClosed = 42, kHatPedal = 44,
              kHatOpen = 46, kCrash = 49, kRide = 51, kTomLow = 45, kTomMid = 47, kTomHigh = 50,
              kRideBell = 53;

// Besides choosing the drum pattern, kCalm softens the chords, slows the arpeggio to eighths and
// keeps it playing throughout.
enum class Groove { kRock, kDrive, kHeavy, kCalm, kBreak };
enum class BassStyle { kEighths, kGallop, kLong, kWalk };
enum class PadStyle { kSustain, kStabs };

// The table below fills this by position, so a new or moved field has to be matched in every
// entry.
struct Style {
  // Seeds the random stream, so changing this text changes the melody and the velocities even when
  // all else stays the same.
  const char* seed;
  int tempo;
  int tonic;  // MIDI key of the tonic in the bass register's octave above (e.g. 57 = A3)
  std::array<int, 7> scale;  // semitones of the seven degrees
  int lead, pad, bass, arp;  // General MIDI programs
  Groove groove;
  BassStyle bassStyle;
  PadStyle padStyle;
  double density;                        // melody busyness, 0..1
  // Bars index these modulo their size, so none may be empty.
  std::vector<int> progA, progB, progC;  // chord degree per bar (0 = tonic), 4 or 8 bars, repeated
  int turnaround;                        // degree of the last bar, leading back to the start
};

// Each scale starts at 0 and rises within one octave; ScaleKey relies on exactly seven degrees.
// Dorian differs from minor in its sixth (9 for 8), harmonic in its seventh (11 for 10) and
// phrygian in its second (1 for 2).
constexpr std::array<int, 7> kMinor = {0, 2, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> kDorian = {0, 2, 3, 5, 7, 9, 10};
constexpr std::array<int, 7> kHarmonic = {0, 2, 3, 5, 7, 8, 11};
constexpr std::array<int, 7> kPhrygian = {0, 1, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};

// The position in this table is the piece number that MusicFiles hands out, so reordering entries
// moves music to other files.
const Style kStyles[] = {
    // Stage 1: bright and heroic, A minor, rock groove.
    {"stage1",
     148,
     57,
     kMinor,
     81,
     50,
     38,
     80,
     Groove::kRock,
     BassStyle::kEighths,
     PadStyle::kSustain,
     0.55,
     {0, 5, 2, 6},
     {3, 4, 5, 6},
     {5, 6, 0, 0, 3, 4, 5, 4},
     4},
    // Stage 2: driving, D dorian, four on the floor with brass stabs.
    {"stage2",
     158,
     62,
     kDorian,
     80,
     61,
     33,
     84,
     Groove::kDrive,
     BassStyle::kGallop,
     PadStyle::kStabs,
     0.65,
     {0, 3, 0, 6},
     {2, 3, 4, 6},
     {5, 4, 3, 2, 0, 6, 3, 4},
     6},
    // Stage 3: dark and tense, E harmonic minor, heavy half-time.
    {"stage3",
     134,
     52,
     kHarmonic,
     81,
     48,
     39,
     90,
     Groove::kHeavy,
     BassStyle::kLong,
     PadStyle::kSustain,
     0.45,
     {0, 0, 5, 4},
     {3, 3, 0, 4},
     {5, 1, 4, 4, 0, 5, 3, 4},
     4},
    // Ending: calm, F major, flute over strings and harp.
    {"ending",
     84,
     53,
     kMajor,
     73,
     48,
     35,
     46,
     Groove::kCalm,
     BassStyle::kWalk,
     PadStyle::kSustain,
     0.35,
     {0, 4, 5, 3},
     {3, 4, 2, 5},
     {1, 4, 0, 5, 3, 4, 0, 0},
     4},
    // Extra stage 4: G minor, broken beat, synth brass lead.
    {"extra4",
     142,
     55,
     kMinor,
     62,
     89,
     38,
     81,
     Groove::kBreak,
     BassStyle::kEighths,
     PadStyle::kStabs,
     0.55,
     {0, 6, 5, 6},
     {3, 5, 4, 4},
     {5, 3, 0, 4, 5, 6, 2, 4},
     4},
    // Extra stage 5: B minor, fast drive.
    {"extra5",
     168,
     59,
     kDorian,
     80,
     90,
     39,
     81,
     Groove::kDrive,
     BassStyle::kGallop,
     PadStyle::kSustain,
     0.7,
     {0, 2, 6, 3},
     {5, 6, 0, 4},
     {3, 4, 5, 6, 3, 4, 5, 4},
     6},
    // Extra stage 6: C sharp phrygian, slow and heavy, choir pad.
    {"extra6",
     126,
     49,
     kPhrygian,
     81,
     91,
     38,
     80,
     Groove::kHeavy,
     BassStyle::kLong,
     PadStyle::kSustain,
     0.45,
     {0, 1, 0, 6},
     {5, 1, 6, 0},
     {3, 1, 0, 6, 5, 1, 6, 6},
     6},
    // Extra stage 7: C minor, the last fight, organ and saw lead.
    {"extra7",
     152,
     48,
     kHarmonic,
     81,
     19,
     38,
     80,
     Groove::kRock,
     BassStyle::kGallop,
     PadStyle::kStabs,
     0.6,
     {0, 5, 3, 4},
     {0, 5, 1, 4},
     {5, 3, 0, 4, 5, 3, 1, 4},
     4},
};

struct Event {
  int tick;
  // Releasing before striking matters when a key repeats at once: the other order would let the
  // old note's release cut off the new note.
  int order;  // at one tick: 0 controllers, 1 note-offs, 2 note-ons
  std::vector<std::uint8_t> data;
};

// Collects events in whatever order the writers produce them, with absolute ticks; sorting and
// conversion to delta times wait until Encode.
class Track {
 public:
  void Add(int tick, int order, std::vector<std::uint8_t> data) {
    events_.push_back({tick, order, std::move(data)});
  }
  void Note(int ch, int tick, int len, int key, int vel) {
    key = std::clamp(key, 0, 127);
    // A note-on with velocity 0 means note-off in MIDI, hence the lower limit of 1.
    vel = std::clamp(vel, 1, 127);
    // A minimum length keeps the release after the strike, because at an equal tick the sort would
    // put the release first.
    len = std::max(len, 10);
    Add(tick, 2,
        {static_cast<std::uint8_t>(0x90 | ch), static_cast<std::uint8_t>(key),
         static_cast<std::uint8_t>(vel)});
    Add(tick + len, 1, {static_cast<std::uint8_t>(0x80 | ch), static_cast<std::uint8_t>(key), 64});
  }
  void Control(int ch, int tick, int cc, int value) {
    Add(tick, 0,
        {static_cast<std::uint8_t>(0xB0 | ch), static_cast<std::uint8_t>(cc),
         static_cast<std::uint8_t>(value)});
  }
  void Program(int ch, int tick, int program) {
    Add(tick, 0, {static_cast<std::uint8_t>(0xC0 | ch), static_cast<std::uint8_t>(program)});
  }
  Bytes Encode(int endTick) {
    // The sort must be stable: events with equal tick and order, such as a channel's program
    // change and controllers at tick 0, keep the order in which they were added.
    std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) {
      return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    Bytes body;
    int last = 0;
    for (const Event& e : events_) {
      // A release that falls beyond the end is pulled back to it, so no note hangs over the loop
      // point. Clamping after the sort keeps the deltas from going negative.
      const int tick = std::min(e.tick, endTick);
      PutVarLen(body, tick - last);
      last = tick;
      body.insert(body.end(), e.data.begin(), e.data.end());
    }
    // The end-of-track event sits at endTick in every track, even where the notes stop earlier, so
    // all tracks share the length of the piece.
    PutVarLen(body, endTick - last);
    body.push_back(0xFF);
    body.push_back(0x2F);
    body.push_back(0x00);
    Bytes chunk = {'M', 'T', 'r', 'k'};
    PutBe32(chunk, static_cast<std::uint32_t>(body.size()));
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
  }
  static void PutVarLen(Bytes& b, std::uint32_t v) {
    // Seven-bit groups are collected from the lowest up and written out in reverse, all but the
    // last byte with the top bit set. A delta of 480 becomes 0x83 0x60. Five bytes are enough for
    // 32 bits.
    std::uint8_t buf[5];
    int n = 0;
    buf[n++] = v & 0x7F;
    while ((v >>= 7) != 0) buf[n++] = 0x80 | (v & 0x7F);
    while (n > 0) b.push_back(buf[--n]);
  }

 private:
  std::vector<Event> events_;
};

struct MotifNote {
  int start;  // sixteenths from the motif start
  int len;    // sixteenths
  int step;   // contour in scale steps from the anchor
};

// Turns one Style into a complete MIDI file. Compose appends to the bar list and moves the random
// stream and the last voicing along, so an object is meant for a single call.
class Composer {
 public:
  explicit Composer(const Style& s) : s_(s), rng_(s.seed) {}

  Bytes Compose() {
    // The form comes first, since the end tick and all the writers depend on the finished bar
    // list.
    PlanForm();
    const int endTick = static_cast<int>(bars_.size()) * kBar;
    Track conductor, lead, pad, bass, arp, drums;
    // Tempo and 4/4 metre.
    const int usPerQuarter = 60000000 / s_.tempo;
    // Tempo is stored as microseconds per quarter in three bytes, high byte first: 148 beats a
    // minute gives 405405, or 06 2F 9D.
    conductor.Add(0, 0,
                  {0xFF, 0x51, 0x03, static_cast<std::uint8_t>(usPerQuarter >> 16),
                   static_cast<std::uint8_t>((usPerQuarter >> 8) & 255),
                   static_cast<std::uint8_t>(usPerQuarter & 255)});
    // The denominator is a power of two, so 4 and 2 mean 4/4; then come 24 MIDI clocks per
    // metronome click and 8 thirty-seconds per quarter.
    conductor.Add(0, 0, {0xFF, 0x58, 0x04, 4, 2, 24, 8});
    Setup(lead, kLead, s_.lead, 100, 58, 40);
    Setup(pad, kPad, s_.pad, 78, 70, 60);
    Setup(bass, kBass, s_.bass, 104, 64, 20);
    Setup(arp, kArp, s_.arp, 70, 40, 50);
    drums.Control(kDrums, 0, 7, 100);
    drums.Control(kDrums, 0, 91, 30);

    // Motifs, drums and melody draw from one random stream, so the order of these calls is part of
    // the result: moving one changes the notes or velocities of those after it.
    MakeMotifs();
    for (size_t b = 0; b < bars_.size(); ++b) {
      const int t0 = static_cast<int>(b) * kBar;
      // Chords need the bars in rising order, because each voicing is chosen from the one before.
      WriteChords(pad, b, t0);
      WriteBass(bass, b, t0);
      WriteArp(arp, b, t0);
      WriteDrums(drums, b, t0);
    }
    WriteMelody(lead);

    Bytes file = {'M', 'T', 'h', 'd'};
    PutBe32(file, 6);
    PutBe16(file, 1);  // several tracks played together
    // The track count has to match the list in the loop below.
    PutBe16(file, 6);
    PutBe16(file, kPpq);
    for (Track* t : {&conductor, &lead, &pad, &bass, &arp, &drums}) {
      Bytes chunk = t->Encode(endTick);
      file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
  }

 private:
  enum class Part { kIntro, kA, kB, kC, kOutro };
  // One bar of the plan, shared by all the writers so that the parts agree on chord, phrase
  // position and section.
  struct Bar {
    Part part;
    int chord;     // degree
    int inPhrase;  // 0..7
    bool sectionStart;
    bool last;         // the piece's last bar
    int sectionIndex;  // which occurrence of the part
  };

  // Sends the program, then volume (7), pan (10, with 64 in the middle), reverb (91) and chorus
  // (93), all at tick 0 ahead of the first note.
  void Setup(Track& t, int ch, int program, int volume, int pan, int reverb) {
    t.Program(ch, 0, program);
    t.Control(ch, 0, 7, volume);
    t.Control(ch, 0, 10, pan);
    t.Control(ch, 0, 91, reverb);
    t.Control(ch, 0, 93, 10);
  }

  void AddSection(Part part, const std::vector<int>& prog, int count, int occurrence) {
    for (int i = 0; i < count; ++i) {
      // The chord cycle and the phrase position both restart with the section; in a 16-bar section
      // the phrase position also wraps after 8.
      Bar b{part, prog[i % prog.size()], i % 8, i == 0, false, occurrence};
      bars_.push_back(b);
    }
  }

  void PlanForm() {
    // Intro, A, B, A, bridge, B, outro. The sections are as long as the tempo allows for a
    // piece of one to two minutes: 72 bars when fast, 48 in the middle, 40 when slow.
    const double secondsPerBar = 240.0 / s_.tempo;
    // At tempo 148 a bar lasts 1.62 s and 72 bars take 117 s, so sections get 16 bars. At 134 they
    // would take 129 s, so sections get 8 bars and the form 48. At 84 even 48 bars take 137 s, and
    // the second B is left out to give 40.
    const int section = 72 * secondsPerBar <= 118 ? 16 : 8;
    const bool slow = 48 * secondsPerBar > 118;
    AddSection(Part::kIntro, s_.progA, 4, 0);
    AddSection(Part::kA, s_.progA, section, 0);
    AddSection(Part::kB, s_.progB, section, 0);
    AddSection(Part::kA, s_.progA, section, 1);
    AddSection(Part::kC, s_.progC, 8, 0);
    if (!slow) AddSection(Part::kB, s_.progB, 8, 1);
    AddSection(Part::kOutro, s_.progA, 4, 0);
    // Replaces the chord the cycle gave the final bar, so this has to follow the last AddSection.
    bars_.back().chord = s_.turnaround;
    bars_.back().last = true;
  }

  int ScaleKey(int degree, int octaveBase) const {
    // Rounding down keeps d within 0 to 6 for negative degrees too. In minor on 57, degree -1
    // gives octave -1 and d = 6, so 57 + 10 - 12 = 55, the note just below the tonic.
    const int oct = static_cast<int>(std::floor(degree / 7.0));
    const int d = degree - oct * 7;
    return octaveBase + s_.scale[d] + 12 * oct;
  }
  // Chord tones (degrees) of a triad on `degree`.
  std::array<int, 3> Triad(int degree) const { return {degree, degree + 2, degree + 4}; }

  // Walks through two bars of 32 sixteenths, choosing a length, then perhaps a rest, then the next
  // height. Higher density means shorter notes and fewer rests.
  std::vector<MotifNote> MakeMotif(double density) {
    std::vector<MotifNote> m;
    int pos = 0;
    int step = 0;
    bool secondBar = false;
    while (pos < 32) {
      if (!secondBar && pos >= 16) {
        // The second bar answers the first from another height.
        secondBar = true;
        step += (rng_.Chance(0.5) ? 1 : -1) * rng_.Int(1, 3);
      }
      int len;
      const double r = rng_.Uniform();
      // With density 0.55 the limits are about 0.08 for one sixteenth and 0.43 for two, then the
      // fixed 0.72 for three and 0.88 for four.
      if (r < 0.15 * density) len = 1;
      else if (r < 0.6 * density + 0.1) len = 2;
      else if (r < 0.72) len = 3;
      else if (r < 0.88) len = 4;
      else len = 6;
      // An odd position can only follow an odd length, so a single sixteenth brings the line back
      // to the eighth grid: a length of 3 from 0 ends at 3, and the next ends at 4.
      if (pos % 2 == 1) len = 1;
      if (pos + len > 32) len = 32 - pos;
      // Position 0 is never a rest, so a motif has at least one note.
      const bool rest = pos != 0 && rng_.Chance(0.12 + 0.15 * (1 - density));
      if (!rest) {
        m.push_back({pos, len, step});
        int delta = rng_.Int(-2, 2);
        // A zero step becomes one up or down so the line keeps moving; beyond 4 or below -3 the
        // sign is forced to turn it back towards the anchor.
        if (delta == 0) delta = rng_.Chance(0.5) ? 1 : -1;
        if (step > 4) delta = -std::abs(delta);
        if (step < -3) delta = std::abs(delta);
        if (rng_.Chance(0.15)) delta *= 2;
        step += delta;
      }
      pos += len;
    }
    return m;
  }

  // Each part keeps one motif for the whole piece, which makes its returns recognisable. Density
  // 0.55 gives 0.65 for B and 0.275 for the bridge.
  void MakeMotifs() {
    motifA_ = MakeMotif(s_.density);
    motifB_ = MakeMotif(std::min(1.0, s_.density + 0.1));
    motifC_ = MakeMotif(s_.density * 0.5);
  }

  // Compares the three chord tones in five octaves, counting in scale degrees. On a tie the first
  // one tried wins: degree 1 over chord 0 goes to 0, not 2.
  int NearestChordTone(int degree, int chord) const {
    int best = degree, bestDist = 99;
    for (int t : Triad(chord)) {
      for (int o = -14; o <= 14; o += 7) {
        const int cand = t + o;
        if (std::abs(cand - degree) < bestDist) {
          bestDist = std::abs(cand - degree);
          best = cand;
        }
      }
    }
    return best;
  }

  void WriteMelody(Track& lead) {
    const int base = s_.tonic + 12;  // lead register
    // A motif spans two bars and all sections have an even length, so b always lands on an even
    // phrase position within one section.
    for (size_t b = 0; b < bars_.size(); b += 2) {
      const Bar& bar = bars_[b];
      if (bar.part == Part::kIntro || bar.part == Part::kOutro) continue;
      const std::vector<MotifNote>* motif = bar.part == Part::kA   ? &motifA_
                                            : bar.part == Part::kB ? &motifB_
                                                                   : &motifC_;
      const int phraseBar = bar.inPhrase;  // 0, 2, 4 or 6
      // B starts its search four degrees higher and the bridge two, which sets the sections apart
      // in height before the anchor snaps to the chord.
      const int anchorBase = bar.part == Part::kB ? 4 : bar.part == Part::kC ? 2 : 0;
      int anchor = NearestChordTone(anchorBase + bar.chord % 7, bar.chord);
      if (phraseBar == 2) anchor += 1;
      const bool cadence = phraseBar == 6;
      // b / 8 counts from the start of the piece, not of the section. With 16-bar sections the
      // second A covers bars 36 to 51, and bars 40 to 47 go up an octave; with 8-bar sections it
      // covers 20 to 27, and 24 to 27 go up.
      const bool lift = bar.part == Part::kA && bar.sectionIndex == 1 && (b / 8) % 2 == 1;
      const int t0 = static_cast<int>(b) * kBar;
      for (size_t i = 0; i < motif->size(); ++i) {
        const MotifNote& n = (*motif)[i];
        // The last pair of bars plays only the motif's first half, leaving its second bar to the
        // closing note.
        if (cadence && n.start >= 16) break;
        const size_t barIndex = b + static_cast<size_t>(n.start / 16);
        const int chord = bars_[std::min(barIndex, bars_.size() - 1)].chord;
        int degree = anchor + n.step;
        // Notes on the first and third beats move to a chord tone of their own bar; those between
        // may stay as passing tones.
        if (n.start % 8 == 0) degree = NearestChordTone(degree, chord);
        if (phraseBar == 2 && i + 1 == motif->size()) degree = NearestChordTone(degree + 2, chord);
        int len = n.len * kSixteenth;
        const int vel = (n.start % 4 == 0 ? 100 : 84) + rng_.Int(-6, 6);
        // Ending 12 ticks early separates neighbouring notes: a sixteenth sounds for 108 of its
        // 120 ticks.
        lead.Note(kLead, t0 + n.start * kSixteenth, len - 12,
                  ScaleKey(degree, base) + (lift ? 12 : 0), vel);
      }
      if (cadence) {
        // The phrase closes on a long chord tone of the bar's chord.
        const int chord = bars_[std::min(b + 1, bars_.size() - 1)].chord;
        const int degree = NearestChordTone(anchor, chord);
        // Stops a sixteenth short of the bar line, a breath before the next phrase.
        lead.Note(kLead, t0 + kBar, kBar - kSixteenth, ScaleKey(degree, base) + (lift ? 12 : 0),
                  96);
      }
    }
  }

  // Tries three inversions in three octaves and keeps the one whose notes move least, so
  // successive chords glide instead of jumping.
  std::array<int, 3> Voicing(int chord) {
    // Close voicing near the previous chord.
    const int centre = s_.tonic + 7;
    std::array<int, 3> best{};
    int bestCost = 1 << 30;
    for (int inv = 0; inv < 3; ++inv) {
      for (int oct = -1; oct <= 1; ++oct) {
        std::array<int, 3> v{};
        for (int k = 0; k < 3; ++k) {
          // Tones that wrap round to the front go up an octave, or seven degrees: the first
          // inversion of chord 0 is 2, 4, 7.
          const int d = Triad(chord)[(k + inv) % 3] + ((k + inv) >= 3 ? 7 : 0);
          v[k] = ScaleKey(d, s_.tonic) + 12 * oct;
        }
        std::sort(v.begin(), v.end());
        // The middle voice is counted here and again in the loop, so its movement weighs double. A
        // stored 0 means no chord has been played yet, and the centre stands in for it.
        int cost = std::abs(v[1] - (lastVoice_[1] != 0 ? lastVoice_[1] : centre));
        for (int k = 0; k < 3; ++k)
          cost += std::abs(v[k] - (lastVoice_[k] != 0 ? lastVoice_[k] : centre));
        // The penalty steers away from extremes without forbidding them; for tonic 57 the
        // preferred range is 54 to 79.
        if (v[0] < s_.tonic - 3 || v[2] > s_.tonic + 22) cost += 100;
        if (cost < bestCost) {
          bestCost = cost;
          best = v;
        }
      }
    }
    lastVoice_ = best;
    return best;
  }

  void WriteChords(Track& pad, size_t b, int t0) {
    const Bar& bar = bars_[b];
    // Called for every bar before the style is looked at, so lastVoice_ follows the harmony
    // through sustained and stabbed bars alike.
    const std::array<int, 3> v = Voicing(bar.chord);
    const bool calm = s_.groove == Groove::kCalm;
    if (s_.padStyle == PadStyle::kSustain || bar.part == Part::kIntro || bar.part == Part::kC) {
      for (int k : v) pad.Note(kPad, t0, kBar - 20, k, calm ? 70 : 76);
    } else {
      // Stabs on 1, the "and" of 2 and 4.
      const int hits[] = {0, 6, 12};
      const int lens[] = {5, 5, 3};
      for (int i = 0; i < 3; ++i) {
        for (int k : v)
          pad.Note(kPad, t0 + hits[i] * kSixteenth, lens[i] * kSixteenth - 30, k, i == 0 ? 96 : 84);
      }
    }
  }

  void WriteBass(Track& bass, size_t b, int t0) {
    const Bar& bar = bars_[b];
    // Roots from the fifth degree up drop an extra octave so the line stays in a narrow low band:
    // minor on 57 puts them between 28 and 38, where the seventh would otherwise reach 43.
    const int root = ScaleKey(bar.chord % 7, s_.tonic - 24 + (bar.chord % 7 >= 4 ? -12 : 0));
    const int fifth = ScaleKey(bar.chord % 7 + 4, s_.tonic - 24 + (bar.chord % 7 >= 4 ? -12 : 0));
    // Outside the calm groove the first two bars hold one long root, so the pattern's entry in the
    // third bar is felt.
    if (bar.part == Part::kIntro && bar.inPhrase < 2 && s_.groove != Groove::kCalm) {
      bass.Note(kBass, t0, kBar - 40, root, 100);
      return;
    }
    switch (s_.bassStyle) {
      case BassStyle::kEighths:
        for (int i = 0; i < 8; ++i) {
          // In every second bar the fourth and eighth notes jump up an octave.
          const int key = (i == 3 || i == 7) && bar.inPhrase % 2 == 1 ? root + 12 : root;
          bass.Note(kBass, t0 + i * 2 * kSixteenth, 2 * kSixteenth - 40, key,
                    i % 2 == 0 ? 104 : 88);
        }
        break;
      case BassStyle::kGallop:
        for (int beat = 0; beat < 4; ++beat) {
          const int t = t0 + beat * 4 * kSixteenth;
          // Each beat is an eighth and two sixteenths, with an octave jump on the second beat and
          // the fifth leading out of the fourth.
          bass.Note(kBass, t, 2 * kSixteenth - 30, root, 108);
          bass.Note(kBass, t + 2 * kSixteenth, kSixteenth - 20, beat == 3 ? fifth : root, 86);
          bass.Note(kBass, t + 3 * kSixteenth, kSixteenth - 20, root + (beat == 1 ? 12 : 0), 90);
        }
        break;
      case BassStyle::kLong:
        bass.Note(kBass, t0, 6 * kSixteenth - 30, root, 108);
        bass.Note(kBass, t0 + 6 * kSixteenth, 2 * kSixteenth - 30, root, 92);
        bass.Note(kBass, t0 + 8 * kSixteenth, 6 * kSixteenth - 30, root, 104);
        // The lengths 6, 2, 6 and 2 fill the 16 sixteenths, and the closing fifth leads into the
        // next bar.
        bass.Note(kBass, t0 + 14 * kSixteenth, 2 * kSixteenth - 30, fifth, 92);
        break;
      case BassStyle::kWalk: {
        const int third =
            ScaleKey(bar.chord % 7 + 2, s_.tonic - 24 + (bar.chord % 7 >= 4 ? -12 : 0));
        bass.Note(kBass, t0, 8 * kSixteenth - 40, root, 92);
        bass.Note(kBass, t0 + 8 * kSixteenth, 4 * kSixteenth - 40, fifth, 80);
        bass.Note(kBass, t0 + 12 * kSixteenth, 4 * kSixteenth - 40, third, 76);
        break;
      }
    }
  }

  void WriteArp(Track& arp, size_t b, int t0) {
    const Bar& bar = bars_[b];
    const bool calm = s_.groove == Groove::kCalm;
    // The arpeggio plays in the second half of each section, through the bridge and the ends.
    const bool on = bar.part == Part::kC || bar.part == Part::kIntro || bar.part == Part::kOutro ||
                    bar.inPhrase >= 4 || calm;
    // In a 16-bar section inPhrase restarts halfway, so the arpeggio plays in bars 4 to 7 and
    // again in 12 to 15, counting from 0.
    if (!on) return;
    const std::array<int, 3> tri = Triad(bar.chord);
    // Entries 0 to 2 pick a tone of the triad and 3 stands for its root an octave higher. The
    // eight steps fill a bar of eighths once or a bar of sixteenths twice.
    const int pattern[8] = {0, 1, 2, 3, 2, 1, 0, 1};
    const int stepLen = calm ? 2 : 1;  // eighths when calm, sixteenths otherwise
    for (int i = 0; i < 16 / stepLen; ++i) {
      const int p = pattern[i % 8];
      const int deg = p == 3 ? tri[0] + 7 : tri[p];
      const int vel = (i % 4 == 0 ? 78 : 62) + (calm ? -8 : 0);
      arp.Note(kArp, t0 + i * stepLen * kSixteenth, stepLen * kSixteenth - 20,
               ScaleKey(deg, s_.tonic + 12), vel);
    }
  }

  void Hit(Track& d, int t, int key, int vel) {
    // The small random change in force keeps repeated hits from sounding mechanical. Each hit
    // draws from the shared stream, so adding one also alters the later drums and the melody's
    // velocities.
    d.Note(kDrums, t, kSixteenth, key, vel + rng_.Int(-4, 4));
  }

  void WriteDrums(Track& d, size_t b, int t0) {
    const Bar& bar = bars_[b];
    // The outro is only four bars long and never reaches phrase position 7, so the final bar is
    // named separately to get its fill.
    const bool fill = bar.inPhrase == 7 || bar.last;
    const int S = kSixteenth;
    if (bar.sectionStart && bar.part != Part::kIntro) Hit(d, t0, kCrash, 104);
    if (b == 0) Hit(d, t0, kCrash, 100);
    if (s_.groove == Groove::kCalm) {
      // Soft ride and side stick; silent in the intro.
      if (bar.part == Part::kIntro) return;
      for (int i = 0; i < 4; ++i) Hit(d, t0 + i * 4 * S, kRide, i % 2 == 0 ? 62 : 50);
      Hit(d, t0, kKick, 64);
      Hit(d, t0 + 8 * S, kSideStick, 56);
      if (fill) Hit(d, t0 + 14 * S, kRideBell, 58);
      return;
    }
    // The first two intro bars leave out the main backbeat, which then enters with the bass
    // pattern.
    const bool sparse = bar.part == Part::kIntro && bar.inPhrase < 2;
    const int beats = fill ? 12 : 16;  // the fill takes the last beat
    for (int i = 0; i < beats; ++i) {
      const int t = t0 + i * S;
      switch (s_.groove) {
        case Groove::kRock:
          // Kicks fall on sixteenths 0, 8 and 10, with the snare on 4 and 12 between them.
          if (i % 8 == 0 || i == 10) Hit(d, t, kKick, 110);
          if (i % 8 == 4 && !sparse) Hit(d, t, kSnare, 106);
          if (i % 2 == 0) Hit(d, t, kHatClosed, i % 4 == 0 ? 84 : 66);
          break;
        case Groove::kDrive:
          if (i % 4 == 0) Hit(d, t, kKick, 112);
          if (i % 8 == 4 && !sparse) Hit(d, t, kClap, 100);
          if (i % 4 == 2) Hit(d, t, kHatOpen, 76);
          else Hit(d, t, kHatClosed, i % 2 == 0 ? 70 : 54);
          break;
        case Groove::kHeavy:
          if (i == 0 || i == 6 || i == 10) Hit(d, t, kKick, 114);
          // One snare on the third beat instead of two on the second and fourth makes the bar feel
          // half as fast.
          if (i == 8 && !sparse) Hit(d, t, kSnare, 112);
          if (i % 2 == 0) Hit(d, t, i % 8 == 0 ? kHatPedal : kHatClosed, 70);
          if (i == 12 && bar.inPhrase % 2 == 1) Hit(d, t, kTomLow, 90);
          break;
        case Groove::kBreak:
          if (i == 0 || i == 7 || i == 10) Hit(d, t, kKick, 110);
          if ((i == 4 || i == 12) && !sparse) Hit(d, t, kSnare, 104);
          // Quiet snare strokes off the beat fill the gaps between the loud ones at 4 and 12.
          if (i == 9 || i == 15) Hit(d, t, kSnare, 52);
          if (i % 2 == 0) Hit(d, t, kHatClosed, 72);
          break;
        case Groove::kCalm: break;
      }
    }
    if (fill) {
      const int toms[4] = {kTomHigh, kTomHigh, kTomMid, kTomLow};
      for (int i = 0; i < 4; ++i) {
        const int t = t0 + (12 + i) * S;
        // Snare and toms alternate in an ordinary fill, while the last bar uses toms alone. The
        // force climbs from 90 to 105 towards the next downbeat.
        Hit(d, t, bar.last || i % 2 == 0 ? toms[i] : kSnare, 90 + 5 * i);
      }
      Hit(d, t0 + 12 * S, kKick, 100);
    }
  }

  // A reference, so the Style must outlive the Composer; the entries of kStyles last for the whole
  // run.
  const Style& s_;
  Rng rng_;
  std::vector<Bar> bars_;
  std::vector<MotifNote> motifA_, motifB_, motifC_;
  // Zeros mark that no chord has been voiced yet.
  std::array<int, 3> lastVoice_{};
};

}  // namespace

// The list is built on the first call and shared afterwards. Each number is a place in kStyles,
// and paths are relative to the output folder.
const std::vector<MusicFile>& MusicFiles() {
  static const std::vector<MusicFile> files = {
      {"MIDI/QXNM1.MID", 0}, {"MIDI/QXNM2.MID", 1}, {"MIDI/QXNM3.MID", 2}, {"MIDI/QXNM4.MID", 3},
      {"WDZ4.MID", 4},       {"WDZ5.MID", 5},       {"WDZ6.MID", 6},       {"WDZ7.MID", 7},
  };
  return files;
}

// piece must be 0 to 7, as it indexes the table directly. A fresh Composer for each call makes a
// piece independent of which others were composed before it.
Bytes ComposeMusic(int piece) { return Composer(kStyles[piece]).Compose(); }

}  // namespace assetgen
