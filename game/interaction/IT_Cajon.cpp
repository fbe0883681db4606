/*
 * Holds the drawer's state in one flag: Interaccionar flips cajonAbierto, Destino turns it into a
 * local position, and update eases toward that. start must record the resting position first,
 * since Destino measures from it. A drawer that begins with cajonAbierto true is therefore placed
 * closed and slides open by itself.
 */
#include "game/interaction/IT_Cajon.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/Eventos.h"
#include "game/core/ST_Audio.h"
#include "game/core/Sonidos.h"

static const engine::RegisterEnum<IT_Cajon::Eje> ejeNames({"X", "Y", "Z"});

static const engine::ComponentClass<IT_Cajon> registration("IT_Cajon", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("eje", &IT_Cajon::eje);
  c.field("recorrido", &IT_Cajon::recorrido);
  c.field("positivo", &IT_Cajon::positivo);
  c.field("cajonAbierto", &IT_Cajon::cajonAbierto);
  c.field("posicion", &IT_Cajon::posicion);
});

void IT_Cajon::onEnable() { VisibleParaMano = true; }

void IT_Cajon::start() { posicionCerrada = transform().localPosition(); }

engine::Vec3 IT_Cajon::Destino() const {
  engine::Vec3 destino = posicionCerrada;
  // With eje Z, recorrido 0.4 and positivo false, the open position is the closed one with 0.4
  // taken from z.
  if (cajonAbierto) destino[static_cast<int>(eje)] += positivo ? recorrido : -recorrido;
  return destino;
}

void IT_Cajon::Interaccionar(Accion accion, bool seSolto) {
  // Ahead of the filter below, so the spot hears of every action, releases included.
  if (OJ_Posicion* spot = posicion.get()) spot->Interaccionar();
  if (accion != Accion::Recoger || seSolto) return;
  cajonAbierto = !cajonAbierto;
  // Without a sound player or bank the drawer still moves and the event is still registered.
  if (ST_Audio* audio = ST_Audio::audio.get())
    if (const Sonidos* banco = Sonidos::sonidos.get()) {
      const ES_EstadoEscena* escena = ES_EstadoEscena::estadoEscena.get();
      audio->ReproducirAudioEnPosicion(banco->cajon_abriendose, transform().position(), kVolumen,
                                       escena ? escena->audioGlobal : nullptr);
    }
  Eventos::Registrar(cajonAbierto ? Eventos::CajonAbierto : Eventos::CajonCerrado, &object());
}

void IT_Cajon::update() {
  // Along the straight line of its slide: the drawer keeps to its runner wherever its parent's origin is.
  const float t = std::clamp(engine::Time::deltaTime() * kRapidez, 0.0f, 1.0f);
  transform().setLocalPosition(glm::mix(transform().localPosition(), Destino(), t));
}
