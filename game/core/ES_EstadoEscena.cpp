/*
 * Registers the scene state's fields and operations and publishes the instance through a static
 * reference when it awakes.
 */
#include "game/core/ES_EstadoEscena.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/scene/Registry.h"

static const engine::ComponentClass<ES_EstadoEscena> registration("ES_EstadoEscena", [](auto& c) {
  c.field("camaraPrincipal", &ES_EstadoEscena::camaraPrincipal);
  c.field("camaraJugador", &ES_EstadoEscena::camaraJugador);
  c.field("audioListenerJugador", &ES_EstadoEscena::audioListenerJugador);
  c.field("audioGlobal", &ES_EstadoEscena::audioGlobal);
  c.field("vidas", &ES_EstadoEscena::vidas);
  c.operation("SumarVida", &ES_EstadoEscena::SumarVida);
  c.operation("RestarVida", &ES_EstadoEscena::RestarVida);
});

// The last instance to awake is the one found through the reference; code running before this
// awake does not find it.
void ES_EstadoEscena::awake() { estadoEscena = this; }
