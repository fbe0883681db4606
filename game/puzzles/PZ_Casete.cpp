/*
 * The tape action starts a recording on the player's audio source and lowers the exposed mixer
 * volume. A delayed call to DetenerCasete ends it after the clip's length, and a drop ends it
 * sooner. clipSonando_ and volumenBajado_ remember what the play changed, so the stop can check
 * the source and the mixer before it touches them.
 */
#include "game/puzzles/PZ_Casete.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/Eventos.h"
#include "game/core/Sonidos.h"
#include "game/player/JG_Jugador.h"
#include "game/puzzles/PZ_Textos.h"

// invoke and cancelInvoke below name DetenerCasete by this same string, so a rename has to change
// them together.
static const engine::ComponentClass<PZ_Casete> registration("PZ_Casete", [](auto& c) {
  c.template base<IT_Recogible>();
  c.field("numeroCasete", &PZ_Casete::numeroCasete);
  c.field("objetoActivar", &PZ_Casete::objetoActivar);
  c.operation("DetenerCasete", &PZ_Casete::DetenerCasete);
});

namespace {

// Null without a scene state or a global group; callers then leave the volume alone and the tape
// still plays.
engine::AudioMixer* mezclador() {
  const ES_EstadoEscena* escena = ES_EstadoEscena::estadoEscena.get();
  return escena && escena->audioGlobal ? &escena->audioGlobal->audioMixer() : nullptr;
}

engine::AudioSource* fuenteJugador(const engine::Ref<JG_Jugador>& jugador) {
  const JG_Jugador* j = jugador.get();
  return j ? j->audioJugador.get() : nullptr;
}

}  // namespace

void PZ_Casete::onEnable() { VisibleParaMano = true; }

void PZ_Casete::Interaccionar(Accion accion, bool seSolto) {
  IT_Recogible::Interaccionar(accion, seSolto);
  if (accion == Accion::Casete && !seSolto) ReproducirCasete();
}

// The caller's arm object is ignored: the name comes from objetoActivar, or is kSinObjetoBrazo
// when that is unset.
void PZ_Casete::Recoger(const std::string& /*ObjetoBrazo*/) {
  const engine::SceneObject* brazo = objetoActivar.get();
  IT_Recogible::Recoger(brazo ? brazo->name() : JG_Brazo::kSinObjetoBrazo);
}

void PZ_Casete::Soltar(ModoCaida caida) {
  IT_Recogible::Soltar(caida);
  DetenerCasete();
}

void PZ_Casete::ReproducirCasete() {
  const Sonidos* banco = Sonidos::sonidos.get();
  // With three clips in the bank, 0 to 2 pass while -1 and 3 are logged and refused, as is an
  // empty slot. The negative test comes before the cast to an unsigned index.
  if (!banco || numeroCasete < 0 || static_cast<std::size_t>(numeroCasete) >= banco->audios_casete.size() ||
      !banco->audios_casete[static_cast<std::size_t>(numeroCasete)]) {
    engine::log::warning("PZ_Casete " + object().path() + ": no recording number " + std::to_string(numeroCasete));
    return;
  }
  engine::AudioSource* fuente = fuenteJugador(jugador);
  if (!fuente) {
    engine::log::warning("PZ_Casete " + object().path() + ": the player has no audio source");
    return;
  }
  // Drops the timer of an earlier play: replaying a 30-second tape after 10 seconds would
  // otherwise be cut off 20 seconds into the replay.
  cancelInvoke("DetenerCasete");
  if (engine::AudioMixer* m = mezclador()) volumenBajado_ = m->setFloat(PZ_Textos::ParametroVolumen, kVolumenBajado);
  clipSonando_ = banco->audios_casete[static_cast<std::size_t>(numeroCasete)];
  fuente->clip = clipSonando_;
  fuente->loop = false;
  fuente->volume = kVolumen;
  fuente->play();
  Eventos::Registrar(Eventos::CaseteReproducido, &object());
  invoke("DetenerCasete", static_cast<float>(clipSonando_->length()));
}

void PZ_Casete::DetenerCasete() {
  cancelInvoke("DetenerCasete");
  // A tape that is not playing ends here, so dropping it changes no sound and records no event.
  if (!clipSonando_) return;
  if (engine::AudioMixer* m = mezclador(); m && volumenBajado_) {
    // Only while the mixer still reads what this tape set: the ending may have silenced it since.
    float actual = 0;
    if (m->getFloat(PZ_Textos::ParametroVolumen, actual) && std::abs(actual - kVolumenBajado) < 0.01f)
      m->setFloat(PZ_Textos::ParametroVolumen, 0);
  }
  // The clip comparison leaves the source running when a different recording has replaced this
  // one. It needs clipSonando_, so the reset comes afterwards.
  if (engine::AudioSource* fuente = fuenteJugador(jugador);
      fuente && fuente->clip == clipSonando_ && fuente->isPlaying())
    fuente->stop();
  clipSonando_.reset();
  volumenBajado_ = false;
  Eventos::Registrar(Eventos::CaseteDetenido, &object());
}
