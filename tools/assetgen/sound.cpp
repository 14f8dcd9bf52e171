// The two sound effects: a short bright shot and a rumbling explosion, 16-bit mono PCM.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/audio.h"
#include "tools/assetgen/rng.h"

namespace assetgen {

namespace {

// Both effects peak at -12 dBFS: the mixer adds every sounding copy at full gain (three of
// each effect can overlap) on top of the music, so single sounds stay well under full scale
// while still sitting a little above the music.
constexpr double kEffectPeak = 0.2512;  // 10^(-12/20)

// Scales the sound so that its largest sample lands on kEffectPeak of full scale.
std::vector<std::int16_t> ToPcm(const std::vector<double>& v) {
  const double peak = kEffectPeak;
  double m = 1e-9;
  for (double s : v) m = std::max(m, std::abs(s));
  std::vector<std::int16_t> out(v.size());
  for (size_t i = 0; i < v.size(); ++i) {
    out[i] =
        static_cast<std::int16_t>(std::lround(std::clamp(v[i] / m * peak, -1.0, 1.0) * 32767.0));
  }
  return out;
}

// One-pole low-pass.
struct LowPass {
  double y = 0;
  double Step(double x, double cutoff) {
    const double a = 1.0 - std::exp(-2.0 * M_PI * cutoff / kSoundRate);
    y += a * (x - y);
    return y;
  }
};

}  // namespace

Bytes ShotSound() {
  const int n = kSoundRate * 14 / 100;  // 0.14 s
  std::vector<double> v(n);
  Rng rng("SHOT");
  double phase1 = 0, phase2 = 0;
  LowPass click;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kSoundRate;
    // A fast downward sweep: a bright zap that settles into a short tone.
    const double f = 620 + 2300 * std::exp(-t * 38);
    phase1 += f / kSoundRate;
    phase2 += f * 1.503 / kSoundRate;
    const double square = (phase1 - std::floor(phase1)) < 0.5 ? 1.0 : -1.0;
    const double saw = 2 * (phase2 - std::floor(phase2)) - 1;
    const double env = std::min(1.0, t * 900) * std::exp(-t * 26);
    const double noise = click.Step(rng.Range(-1, 1), 6000) * std::exp(-t * 120);
    v[i] = env * (0.55 * square + 0.3 * saw) + 0.8 * noise;
  }
  // Soften the square's edges a little.
  LowPass tone;
  for (double& s : v) s = tone.Step(s, 7000);
  return EncodeWav(ToPcm(v), kSoundRate);
}

Bytes ExplosionSound() {
  const int n = kSoundRate * 13 / 10;  // 1.3 s
  std::vector<double> v(n);
  Rng rng("BOM");
  LowPass lp1, lp2, lp3;
  double thump = 0, crackleHold = 0;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kSoundRate;
    const double cutoff = 180 + 2600 * std::exp(-t * 7);
    const double white = rng.Range(-1, 1);
    const double rumble = lp2.Step(lp1.Step(white, cutoff), cutoff * 0.9);
    const double deep = lp3.Step(white, 90);
    // A low body that drops in pitch.
    thump += (55 + 60 * std::exp(-t * 9)) / kSoundRate;
    const double body = std::sin(2 * M_PI * thump) * std::exp(-t * 5.5);
    // Sparse crackles in the first half second.
    if (rng.Chance(0.0009 * std::exp(-t * 4))) crackleHold = rng.Range(0.4, 1.0);
    crackleHold *= 0.993;
    const double crackle = crackleHold * rng.Range(-1, 1);
    const double env = std::min(1.0, t * 400) *
                       (0.75 * std::exp(-t * 3.2) + 0.25 * std::exp(-t * 1.2));
    v[i] = env * (1.6 * rumble + 2.4 * deep + 0.9 * body + 0.35 * crackle);
  }
  // Fade the tail to silence.
  const int fade = kSoundRate / 5;
  for (int i = 0; i < fade; ++i) v[n - 1 - i] *= static_cast<double>(i) / fade;
  return EncodeWav(ToPcm(v), kSoundRate);
}

}  // namespace assetgen
