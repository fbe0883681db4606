/*
 * Covers the opening of a scene with a black image, plays one sound where the player stands and
 * uncovers the scene after a fixed wait. A single routine does it all, and the uncovering does not
 * depend on the sound.
 */
#include "game/menus/UI_Iniciar_Escena_Juego.h"

#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ST_Audio.h"
#include "game/core/Sonidos.h"
#include "game/player/JG_Jugador.h"

static const engine::ComponentClass<UI_Iniciar_Escena_Juego> registration("UI_Iniciar_Escena_Juego", [](auto& c) {
  c.field("fondoNegro", &UI_Iniciar_Escena_Juego::fondoNegro);
});

void UI_Iniciar_Escena_Juego::start() { startRoutine(Iniciar()); }

engine::Routine UI_Iniciar_Escena_Juego::Iniciar() {
  if (fondoNegro) fondoNegro->object().setActive(true);
  Sonidos* sonidos = Sonidos::sonidos.get();
  ST_Audio* audio = ST_Audio::audio.get();
  const JG_Jugador* jugador = world().findObjectOfType<JG_Jugador>();
  // The sound needs all three objects; if one is missing the scene opens without it after the same
  // second.
  if (sonidos && audio && jugador) {
    const ES_EstadoEscena* escena = ES_EstadoEscena::estadoEscena.get();
    audio->ReproducirAudioEnPosicion(sonidos->suspenso_1, jugador->transform().position(), 0.5f,
                                     escena ? escena->audioGlobal : nullptr);
  }
  co_await engine::Wait(kEspera);
  if (fondoNegro) fondoNegro->object().setActive(false);
  co_await engine::NextFrame();
}
