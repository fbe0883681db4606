#include "game/puzzles/Puzles.h"

#include "game/core/ES_EstadoEscena.h"
#include "game/core/ST_Audio.h"
#include "game/player/UI_Canvas.h"
#include "game/player/UI_Observacion.h"

namespace Puzles {

void Sonar(const Sonidos::Clip Sonidos::*clip, const engine::Vec3& posicion, float volumen) {
  ST_Audio* audio = ST_Audio::audio.get();
  const Sonidos* sonidos = Sonidos::sonidos.get();
  if (!audio || !sonidos || !(sonidos->*clip)) return;
  const ES_EstadoEscena* estado = ES_EstadoEscena::estadoEscena.get();
  audio->ReproducirAudioEnPosicion(sonidos->*clip, posicion, volumen, estado ? estado->audioGlobal : nullptr);
}

void Pista(const std::string& texto) {
  const UI_Canvas* barra = UI_Canvas::canvas.get();
  if (!barra) return;
  if (UI_Observacion* caja = barra->observacion.get()) caja->Observar(texto);
}

}  // namespace Puzles
