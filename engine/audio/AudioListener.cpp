/*
 * Passes a listener's enabling and disabling on to its world's AudioSystem, which knows the one in
 * use; without an audio system current() is null and both events do nothing.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Registry.h"

namespace engine {

AudioListener* AudioListener::current() {
  World* w = World::currentOrNull();
  AudioSystem* s = w ? AudioSystem::of(*w) : nullptr;
  return s ? s->listener() : nullptr;
}

void AudioListener::onEnable() {
  if (AudioSystem* s = AudioSystem::of(world())) s->listenerEnabled(*this);
}

void AudioListener::onDisable() {
  if (AudioSystem* s = AudioSystem::of(world())) s->listenerDisabled(*this);
}

namespace {
const ComponentClass<AudioListener> registration("AudioListener");
}  // namespace

}  // namespace engine
