/*
 * Turns a name into a repeatable sound: one hash of the name supplies pitch, harmonic share, noise
 * share and pulse period from separate 16-bit slices, and also seeds the noise. Each frame then
 * mixes a decaying tone with a decaying noise burst under one fade envelope.
 */
#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::uint64_t synthHash(const std::string& name) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : name) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

namespace {
// Maps 16 bits of the hash to 0 to 1, both ends included.
double unit(std::uint64_t h, int shift) { return static_cast<double>((h >> shift) & 0xFFFF) / 65535.0; }
}  // namespace

double synthPitch(const std::string& name) { return 110.0 * std::exp2(3.0 * unit(synthHash(name), 0)); }

PcmSound synthesizeSound(const std::string& name, double lengthSeconds) {
  const std::uint64_t h = synthHash(name);
  const double rate = kSynthSampleRate;
  const double f0 = synthPitch(name);
  const double harmonic = 0.2 + 0.4 * unit(h, 16);  // share of the octave above
  const double noiseShare = 0.15 + 0.35 * unit(h, 32);
  const double length = std::max(0.0, lengthSeconds);
  // Up to 1.5 s the period is the whole length, giving a single onset; longer clips pulse every
  // 0.35 to 0.75 s. The floor keeps fmod's divisor above zero.
  const double period = length > 1.5 ? 0.35 + 0.4 * unit(h, 48) : std::max(length, 1e-3);
  const double fade = std::max(1e-3, std::min(0.05, length / 4));
  constexpr double kTwoPi = 6.283185307179586;

  PcmSound pcm;
  pcm.sampleRate = kSynthSampleRate;
  pcm.channels = 1;
  const auto frames = static_cast<std::size_t>(std::ceil(length * rate - 1e-9));
  pcm.samples.resize(frames);

  // Setting the low bit matters because xorshift started from 0 would stay at 0.
  std::uint64_t noiseState = h | 1;  // xorshift64: fixed sequence per name
  double noiseLow = 0;
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double tau = std::fmod(t, period);  // time since the last onset
    const double edge = std::clamp(std::min(t / 0.008, (length - t) / fade), 0.0, 1.0);
    const double toneEnv = 0.35 + 0.65 * std::exp(-tau * 5.0 / period);
    const double noiseEnv = std::exp(-tau * 40.0);
    noiseState ^= noiseState << 13;
    noiseState ^= noiseState >> 7;
    noiseState ^= noiseState << 17;
    const double white = static_cast<double>(noiseState >> 11) / 4503599627370496.0 - 1.0;  // [-1, 1)
    noiseLow += 0.3 * (white - noiseLow);
    // Dividing by the summed amplitudes keeps the tone within -1 to 1.
    const double tone = (std::sin(kTwoPi * f0 * t) + harmonic * std::sin(2 * kTwoPi * f0 * t)) / (1 + harmonic);
    const double s = 0.5 * edge * ((1 - noiseShare) * toneEnv * tone + noiseShare * noiseEnv * noiseLow * 2);
    pcm.samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0));
  }
  return pcm;
}

}  // namespace engine
