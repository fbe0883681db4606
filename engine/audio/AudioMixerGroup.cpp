/*
 * Resolves a mixer-and-group key by loading the mixer through Assets and looking the group up
 * once; the result shares ownership of the mixer and keeps the index, so later volume changes show
 * through it.
 */
#include "engine/audio/AudioMixerGroup.h"

namespace engine {

std::shared_ptr<AudioMixerGroup> AudioMixerGroup::load(const std::string& key) {
  const auto hash = key.find('#');
  // Splits at the first '#', with text required on both sides; a further '#' belongs to the group
  // name.
  if (hash == std::string::npos || hash == 0 || hash + 1 == key.size())
    throw ContentError("audio mixer group \"" + key + "\": write it as \"audio/NAME.mixer#GROUP\"");
  auto mixer = Assets::load<AudioMixer>(key.substr(0, hash));
  const std::string groupName = key.substr(hash + 1);
  const int index = mixer->findGroup(groupName);
  if (index < 0)
    throw ContentError("audio mixer group \"" + key + "\": the mixer has no single group \"" + groupName +
                       "\" (a name shared by two groups needs its path)");
  return std::make_shared<AudioMixerGroup>(std::move(mixer), index);
}

namespace {
[[maybe_unused]] const bool registered = [] {
  Assets::registerLoader<AudioMixerGroup>([](const std::string& key) { return AudioMixerGroup::load(key); });
  return true;
}();
}  // namespace

}  // namespace engine
