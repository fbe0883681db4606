/*
 * Runs one endless routine that waits, stage by stage, for an animator state and a silent source,
 * then plays the clip whose index is the stage. awake fetches the source and start launches the
 * routine. The two routines share etapa: __nextIteration raises it and _mecanimSound wraps it back
 * to 0.
 */
#include "game/core/HauntedVentriloquistSound.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"

static const engine::ComponentClass<HauntedVentriloquistSound> registration("HauntedVentriloquistSound", [](auto& c) {
  c.field("sounds", &HauntedVentriloquistSound::sounds);
  c.field("etapa", &HauntedVentriloquistSound::etapa);
});

void HauntedVentriloquistSound::awake() { fuente = object().getComponent<engine::AudioSource>(); }

void HauntedVentriloquistSound::start() { startRoutine(_mecanimSound()); }

engine::Routine HauntedVentriloquistSound::__nextIteration() {
  ++etapa;
  co_await engine::NextFrame();
}

// A missing source counts as silent, so the stages still advance without sound.
bool HauntedVentriloquistSound::Silencio() const { return !fuente || !fuente->isPlaying(); }

void HauntedVentriloquistSound::PonerClip(int etapaClip) {
  // A stage beyond the list leaves the current clip in place.
  if (fuente && etapaClip < static_cast<int>(sounds.size())) fuente->clip = sounds[static_cast<std::size_t>(etapaClip)];
}

engine::Routine HauntedVentriloquistSound::_mecanimSound() {
  engine::Ref<engine::Animator> animador = object().getComponent<engine::Animator>();
  int estados[4];
  // Hashed once, so that each pass compares integers and not strings.
  for (int i = 0; i < 4; ++i) estados[i] = engine::Animator::stringToHash(kEstados[i]);
  auto actual = [&] { return animador ? animador->currentState(0).nameHash : 0; };
  auto siguiente = [&] { return animador ? animador->nextState(0).nameHash : 0; };
  auto reproducir = [&] {
    if (fuente) fuente->play();
  };

  for (;;) {
    bool esperoTemporizador = false;
    switch (etapa) {
      case static_cast<std::int32_t>(DollStage::creepiness):
        if (actual() == estados[0] && Silencio()) {
          co_await engine::Wait(kEsperaEtapa0);
          esperoTemporizador = true;
          PonerClip(0);
          reproducir();
          co_await startRoutine(__nextIteration());
        }
        break;
      case static_cast<std::int32_t>(DollStage::creepiness2):
        // Waiting before the test means that a failed look costs another full 3.6 seconds.
        co_await engine::Wait(kEsperaEtapa1);
        esperoTemporizador = true;
        if (actual() == estados[1] && Silencio()) {
          PonerClip(1);
          reproducir();
          co_await startRoutine(__nextIteration());
        }
        break;
      case static_cast<std::int32_t>(DollStage::standup):
        // Reads the animator's next state, where the two stages before read the current one.
        if (siguiente() == estados[2] && Silencio()) {
          PonerClip(2);
          reproducir();
          co_await startRoutine(__nextIteration());
        }
        break;
      case static_cast<std::int32_t>(DollStage::totalHaunted):
        if (siguiente() == estados[3] && Silencio()) {
          PonerClip(3);
          co_await engine::Wait(kEsperaEtapa3);
          esperoTemporizador = true;
          reproducir();
          co_await startRoutine(__nextIteration());
        }
        break;
      default:
        break;
    }
    // A pass that waited on a timer goes straight on to the next; every other pass ends the frame.
    if (esperoTemporizador) continue;
    // The last stage waits on a timer, so it skips this line with etapa at 4; the following pass
    // falls into default, waits on nothing and resets it here.
    if (etapa == 4) etapa = 0;
    co_await engine::NextFrame();
  }
}
