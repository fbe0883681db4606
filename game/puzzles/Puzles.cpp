/*
 * Looks up the scene's shared objects at each call and holds no state of its own, so a puzzle
 * needs no references to show a hint, play a sound or count a solve.
 */
#include "game/puzzles/Puzles.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/Eventos.h"
#include "game/core/ST_Audio.h"
#include "game/player/UI_Canvas.h"
#include "game/player/UI_Observacion.h"
#include "game/puzzles/PZ_Puerta_Final.h"

namespace Puzles {

void Pista(const std::string& texto) {
  UI_Canvas* barra = UI_Canvas::canvas.get();
  if (UI_Observacion* caja = barra ? barra->observacion.get() : nullptr) caja->Observar(texto);
}

void Sonar(Sonidos::Clip Sonidos::*clip, const engine::Vec3& posicion, float volumen) {
  ST_Audio* audio = ST_Audio::audio.get();
  const Sonidos* banco = Sonidos::sonidos.get();
  if (!audio || !banco) return;
  const ES_EstadoEscena* escena = ES_EstadoEscena::estadoEscena.get();
  audio->ReproducirAudioEnPosicion(banco->*clip, posicion, volumen, escena ? escena->audioGlobal : nullptr);
}

// Nothing here remembers `numero`: a second call for the same puzzle notifies the door again, so
// the caller must report a solve once. The number only goes into the warning and the journal text.
void Resuelto(std::int32_t numero, const engine::SceneObject& quien) {
  if (PZ_Puerta_Final* puerta = PZ_Puerta_Final::puerta_Final.get())
    puerta->Nuevo_Puzle_Desbloqueado();
  else
    engine::log::warning("puzzle " + std::to_string(numero) + " solved with no exit door in the scene to count it");
  Eventos::Registrar(Eventos::PuzleResuelto, &quien, "puzzle " + std::to_string(numero));
}

}  // namespace Puzles
