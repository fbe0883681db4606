/*
 * Shared helpers for puzzle pieces: each looks up its scene-wide objects again on every call and
 * carries on without those that are absent.
 */
#include "game/puzzles/PZ_Comun.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/Eventos.h"
#include "game/core/ST_Audio.h"
#include "game/player/UI_Canvas.h"
#include "game/player/UI_Observacion.h"
#include "game/puzzles/PZ_Puerta_Final.h"

namespace PZ_Comun {

void Pista(const std::string& texto) {
  if (UI_Canvas* barra = UI_Canvas::canvas.get())
    if (UI_Observacion* caja = barra->observacion.get()) caja->Observar(texto);
}

// The clip is passed as a pointer to member, such as &Sonidos::colocarObjeto, and read from
// whichever bank is current at the call. A missing scene state does not stop the sound; it only
// goes out with a null group.
void Sonar(Sonidos::Clip Sonidos::* clip, const engine::Vec3& posicion, float volumen) {
  ST_Audio* audio = ST_Audio::audio.get();
  const Sonidos* banco = Sonidos::sonidos.get();
  if (!audio || !banco || !(banco->*clip)) return;
  const ES_EstadoEscena* escena = ES_EstadoEscena::estadoEscena.get();
  audio->ReproducirAudioEnPosicion(banco->*clip, posicion, volumen, escena ? escena->audioGlobal : nullptr);
}

void SonarEnPunto(Sonidos::Clip Sonidos::* clip, const engine::Vec3& posicion, float volumen) {
  const Sonidos* banco = Sonidos::sonidos.get();
  if (!banco || !(banco->*clip)) return;
  engine::AudioSource::playClipAtPoint(banco->*clip, posicion, volumen);
}

// Nothing here detects repeats, so a caller must report its puzzle once. The event is recorded
// even when no door counts it.
void PuzleResuelto(const engine::SceneObject& objeto) {
  if (PZ_Puerta_Final* puerta = PZ_Puerta_Final::puerta_Final.get())
    puerta->Nuevo_Puzle_Desbloqueado();
  else
    engine::log::warning(objeto.path() + ": a puzzle was solved in a scene without an exit door");
  Eventos::Registrar(Eventos::PuzleResuelto, &objeto);
}

}  // namespace PZ_Comun
