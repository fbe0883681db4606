#pragma once
// Stand-in sounds for clips that content declares without a file. The sound is made from the clip's
// name alone, so a name always sounds the same and two names usually sound different: a tone whose
// pitch comes from a hash of the name, a burst of noise at each onset, and a short fade in and out.
// Clips longer than a second and a half repeat the onset as a pulse so that loops stay recognisable.
#include <cstdint>
#include <string>

#include "engine/audio/PcmSound.h"

namespace engine {

inline constexpr int kSynthSampleRate = 22050;

// 64-bit FNV-1a of the name's bytes.
std::uint64_t synthHash(const std::string& name);
// The tone's frequency in Hz for a name: 110 to 880 Hz, spread evenly over three octaves.
double synthPitch(const std::string& name);
// Mono at kSynthSampleRate; ceil(lengthSeconds × rate) frames.
PcmSound synthesizeSound(const std::string& name, double lengthSeconds);

}  // namespace engine
