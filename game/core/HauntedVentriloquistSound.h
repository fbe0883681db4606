#pragma once
// HauntedVentriloquistSound: the doll's four sound clips, played in order as its animation moves
// through four stages, once per cycle of the animation and never over each other: each stage waits
// for its animator state and for the doll to be silent.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

enum class DollStage : std::int32_t { creepiness = 0, creepiness2 = 1, standup = 2, totalHaunted = 3 };

class HauntedVentriloquistSound : public engine::Component {
 public:
  // The animator states (first layer) that start each stage's clip.
  inline static const std::string kEstados[4] = {"creepiness", "creepiness2", "standup", "totalHaunted"};
  static constexpr float kEsperaEtapa0 = 0.4f;  // seconds, from entering the first state to its clip
  static constexpr float kEsperaEtapa1 = 3.6f;  // seconds between looks at the second state
  static constexpr float kEsperaEtapa3 = 0.5f;  // seconds, from setting the last clip to playing it

  std::vector<std::shared_ptr<engine::AudioClip>> sounds;  // one per stage, in stage order
  engine::Ref<engine::AudioSource> fuente;                 // the doll's own source, taken at creation
  // The current stage, a DollStage value; 4 for a moment after the last stage, then back to 0.
  std::int32_t etapa = 0;

  void awake() override;
  void start() override;

  // Adds 1 to etapa at once and ends one frame later.
  engine::Routine __nextIteration();

 private:
  engine::Routine _mecanimSound();
  bool Silencio() const;
  void PonerClip(int etapaClip);
};
