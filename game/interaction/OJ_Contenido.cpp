/*
 * Hands out spawn spots so that each is used at most once per list. Encontrar sorts the scene's
 * spots into one free list per group, Libres maps a group to its list, and tomar removes a random
 * entry. Throw spots have a list of their own. The items ask in their start, so the lists must be
 * ready by the end of awake.
 */
#include "game/interaction/OJ_Contenido.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

static const engine::ComponentClass<OJ_Contenido> registration("OJ_Contenido", [](auto& c) {
  c.field("posiciones", &OJ_Contenido::posiciones);
  c.field("posiciones_tamaño_pequeño", &OJ_Contenido::posiciones_tamaño_pequeño);
  c.field("posiciones_tamaño_grande", &OJ_Contenido::posiciones_tamaño_grande);
  c.field("posiciones_tamaño_muy_grande", &OJ_Contenido::posiciones_tamaño_muy_grande);
  c.field("posiciones_bateria", &OJ_Contenido::posiciones_bateria);
  c.field("posiciones_para_tirar", &OJ_Contenido::posiciones_para_tirar);
  c.field("Screw", &OJ_Contenido::Screw);
  c.field("Crank", &OJ_Contenido::Crank);
  c.field("piece2", &OJ_Contenido::piece2);
  c.field("piece4", &OJ_Contenido::piece4);
  c.field("leverControl", &OJ_Contenido::leverControl);
  c.field("Wire", &OJ_Contenido::Wire);
  c.field("startKey", &OJ_Contenido::startKey);
  c.field("note", &OJ_Contenido::note);
  c.operation("Encontrar", &OJ_Contenido::Encontrar);
});

namespace {

// Takes a uniformly random element off `lista` (later elements shift down); null when it is empty.
template <class T>
T* tomar(std::vector<engine::Ref<T>>& lista) {
  // A spot destroyed since the lists were made is dropped, never handed out.
  std::erase_if(lista, [](const engine::Ref<T>& r) { return !r; });
  if (lista.empty()) return nullptr;
  // The upper end is excluded: with three spots left, i is 0, 1 or 2.
  const auto i = static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(lista.size())));
  T* elegido = lista[i].get();
  lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(i));
  return elegido;
}

// An empty name adds nothing to the message; "box" adds " for box".
std::string para(const std::string& quien) { return quien.empty() ? std::string() : " for " + quien; }

}  // namespace

void OJ_Contenido::awake() {
  // Lists already filled are kept; the scene is searched only when both are empty.
  if (posiciones.empty() && posiciones_para_tirar.empty()) Encontrar();
}

// The cast turns a negative number into a huge index, so values outside the table are printed as
// plain numbers.
std::string OJ_Contenido::NombreGrupo(OJ_Posicion::Grupo grupo) {
  const auto& nombres = engine::EnumNames<OJ_Posicion::Grupo>::names();
  const auto i = static_cast<std::size_t>(grupo);
  return i < nombres.size() ? nombres[i] : std::to_string(static_cast<int>(grupo));
}

// Returns the member list by reference, because tomar and Encontrar change it in place.
OJ_Contenido::Lista& OJ_Contenido::Libres(OJ_Posicion::Grupo grupo) {
  switch (grupo) {
    case OJ_Posicion::Grupo::TamañoPequeño:
      return posiciones_tamaño_pequeño;
    case OJ_Posicion::Grupo::TamañoGrande:
      return posiciones_tamaño_grande;
    case OJ_Posicion::Grupo::TamañoMuyGrande:
      return posiciones_tamaño_muy_grande;
    case OJ_Posicion::Grupo::Bateria:
      return posiciones_bateria;
    case OJ_Posicion::Grupo::Screw:
      return Screw;
    case OJ_Posicion::Grupo::Crank:
      return Crank;
    case OJ_Posicion::Grupo::piece2:
      return piece2;
    case OJ_Posicion::Grupo::piece4:
      return piece4;
    case OJ_Posicion::Grupo::leverControl:
      return leverControl;
    case OJ_Posicion::Grupo::Wire:
      return Wire;
    case OJ_Posicion::Grupo::StartKey:
      return startKey;
    case OJ_Posicion::Grupo::Note:
      return note;
  }
  // A group number outside the table (a broken field) has no spots.
  static Lista ninguna;
  // The list is shared between calls, so it is emptied each time in case a caller added to it.
  ninguna.clear();
  return ninguna;
}

// Logs the failure here, so callers need only return on null. The spot leaves its group's list but
// remains in posiciones.
OJ_Posicion* OJ_Contenido::ObtenerPosicion_Elemento(OJ_Posicion::Grupo grupo, const std::string& quien) {
  OJ_Posicion* spot = tomar(Libres(grupo));
  if (!spot)
    engine::log::error("OJ_Contenido " + object().path() + ": no free spawn spot left in group " + NombreGrupo(grupo) +
                       para(quien) + "; it stays where the scene put it");
  return spot;
}

// Returns the transform rather than the spot, and null once the list has run out.
engine::Transform* OJ_Contenido::ObtenerPosicion_ParaTirar(const std::string& quien) {
  OJ_Posicion_ParaTirar* spot = tomar(posiciones_para_tirar);
  if (!spot) {
    engine::log::error("OJ_Contenido " + object().path() + ": no free throw spot left" + para(quien) +
                       "; it stays where the scene put it");
    return nullptr;
  }
  return &spot->transform();
}

// Rebuilds all lists from the scene, so running it again makes spots already handed out available
// once more.
void OJ_Contenido::Encontrar() {
  posiciones.clear();
  for (OJ_Posicion* p : world().findObjectsOfType<OJ_Posicion>(true)) posiciones.emplace_back(p);
  posiciones_para_tirar.clear();
  for (OJ_Posicion_ParaTirar* p : world().findObjectsOfType<OJ_Posicion_ParaTirar>(true))
    posiciones_para_tirar.emplace_back(p);
  // Each group is emptied before the refill; otherwise a second run would list a spot twice.
  for (int g = 0; g < OJ_Posicion::kGrupos; ++g) Libres(static_cast<OJ_Posicion::Grupo>(g)).clear();
  for (const auto& r : posiciones) {
    OJ_Posicion* p = r.get();
    const auto g = static_cast<int>(p->grupo);
    // A spot with an invalid group stays in posiciones but is never handed out.
    if (g < 0 || g >= OJ_Posicion::kGrupos) continue;
    Libres(p->grupo).emplace_back(p);
  }
}
