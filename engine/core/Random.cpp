/*
 * Draws all shared random numbers from one global stream, which seeding replaces as a whole. Until
 * the first seeding it runs from a fixed seed, so its numbers repeat from run to run.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {
// Advances x as well as returning a mixed value, so repeated calls on one seed fill the state with
// different words.
std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

RandomStream& global() {
  static RandomStream stream(0x5EEDull);
  return stream;
}

// The upper bound is excluded: for lo = -2 and hi = 3 the span is 5, and a remainder of 4 gives 2.
// An empty or reversed range returns lo without drawing, so the stream does not advance. The
// 64-bit difference keeps wide ranges from overflowing int.
int rangeOf(RandomStream& s, int lo, int hi) {
  if (hi <= lo) return lo;
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
  return static_cast<int>(lo + static_cast<std::int64_t>(s.next() % span));
}

float rangeOf(RandomStream& s, float lo, float hi) {
  if (hi <= lo) return lo;
  // At value() == 1 the rounding of lo + (hi - lo) can land a hair above hi.
  return std::min(hi, lo + (hi - lo) * s.value());
}
}  // namespace

std::uint64_t Random::state_ = 0;
std::optional<std::uint64_t> Random::explicitSeed_;
std::uint64_t Random::seedings_ = 0;

RandomStream::RandomStream(std::uint64_t seed) {
  for (auto& word : s_) word = splitmix(seed);
}

std::uint64_t RandomStream::next() {
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

// 24 random bits over 2^24 - 1, so that both 0 and 1 can come out.
float RandomStream::value() { return static_cast<float>(next() >> 40) / 16777215.0f; }
int RandomStream::range(int lo, int hi) { return rangeOf(*this, lo, hi); }
float RandomStream::range(float lo, float hi) { return rangeOf(*this, lo, hi); }

std::uint64_t Random::seedings() { return seedings_; }

// Seeding again with the same value restarts the same sequence, yet still raises the count.
void Random::seed(std::uint64_t seed) {
  ++seedings_;
  explicitSeed_ = seed;
  state_ = seed;
  global() = RandomStream(seed);
}

std::optional<std::uint64_t> Random::explicitSeed() { return explicitSeed_; }

void Random::seedFromClock() {
  ++seedings_;
  // A clock seed is not an explicit one, so any earlier explicit seed is forgotten.
  explicitSeed_.reset();
  state_ = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  global() = RandomStream(state_);
}

int Random::range(int lo, int hi) { return global().range(lo, hi); }
float Random::range(float lo, float hi) { return global().range(lo, hi); }
float Random::value() { return global().value(); }
std::uint64_t Random::next() { return global().next(); }

}  // namespace engine
