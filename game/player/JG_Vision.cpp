/*
 * Turns one raycast per frame into the object in view and its label text. The result is kept in a
 * reference that others read through ElementoEnVista, so they get the answer of the latest test.
 */
#include "game/player/JG_Vision.h"

#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/interaction/IT_Interactivo.h"
#include "game/player/JG_Jugador.h"

static const engine::ComponentClass<JG_Vision> registration("JG_Vision", [](auto& c) {
  c.field("distanciaMaxima", &JG_Vision::distanciaMaxima);
  c.field("layerMask", &JG_Vision::layerMask);
  c.field("TextoNombre", &JG_Vision::TextoNombre);
  c.field("jugador", &JG_Vision::jugador);
});

void JG_Vision::update() { ActualizarVision(transform()); }

void JG_Vision::ActualizarVision(const engine::Transform& t) {
  engine::RaycastHit hit;
  IT_Interactivo* enVista = nullptr;
  if (engine::Physics::raycast(t.position(), t.forward(), hit, distanciaMaxima, layerMask)) {
    if (engine::SceneObject* objeto = hit.object()) enVista = objeto->getComponent<IT_Interactivo>();
  }
  // Written on a miss too, so looking away clears the previous object and empties the label.
  elementoEnVista_ = enVista;
  if (engine::Text* etiqueta = TextoNombre.get()) etiqueta->text = enVista ? enVista->Nombre : std::string();
}
