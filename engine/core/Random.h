#pragma once
// The engine's one random source. Integer ranges exclude the top, float ranges include both ends.
// Seeded from the clock at start-up unless a seed is given (headless runs and tests always give one).
#include <cstdint>
#include <optional>

namespace engine {

class Random {
 public:
  static void seed(std::uint64_t seed);
  // The seed the run was given explicitly, if any (helpers that must repeat per run read it).
  static std::optional<std::uint64_t> explicitSeed();
  static void seedFromClock();
  // Counts the seedings, so that helpers with streams of their own can tell a fresh seeding (even
  // with the same seed) and start their stream again.
  static std::uint64_t seedings();

  static int range(int minInclusive, int maxExclusive);
  static float range(float minInclusive, float maxInclusive);
  static float value();  // [0, 1]
  static std::uint64_t next();

 private:
  static std::uint64_t state_;
  static std::optional<std::uint64_t> explicitSeed_;
  static std::uint64_t seedings_;
};

// A small, fast, portable generator (xoshiro-like, splitmix seeded) for helpers that keep their own
// stream; the same seed gives the same numbers on every machine.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 1);
  std::uint64_t next();
  int range(int minInclusive, int maxExclusive);
  float range(float minInclusive, float maxInclusive);
  float value();

 private:
  std::uint64_t s_[4];
};

}  // namespace engine
