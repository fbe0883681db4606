#pragma once
// OJ_Contenido: the scene's one registry of spawn spots. It keeps the free spots of each group and
// the free throw spots; each pick takes a uniformly random spot of its list and removes it, so no two
// objects share a spot. The lists are normally stored with the scene (the authoring command
// Encontrar fills them); a registry whose scene left them all empty runs Encontrar at creation.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/interaction/OJ_Posicion.h"
#include "game/interaction/OJ_Posicion_ParaTirar.h"

namespace engine {
class Transform;
}

class OJ_Contenido : public engine::Component {
 public:
  using Lista = std::vector<engine::Ref<OJ_Posicion>>;

  Lista posiciones;  // every spot of the scene
  Lista posiciones_tamaño_pequeño;
  Lista posiciones_tamaño_grande;
  Lista posiciones_tamaño_muy_grande;
  Lista posiciones_bateria;
  std::vector<engine::Ref<OJ_Posicion_ParaTirar>> posiciones_para_tirar;
  Lista Screw;
  Lista Crank;
  Lista piece2;
  Lista piece4;
  Lista leverControl;
  Lista Wire;
  Lista startKey;
  Lista note;

  // A random free spot of the group, taken off its list. With none left, an error naming the group
  // (and `quien`, the asking object, when given) and null.
  OJ_Posicion* ObtenerPosicion_Elemento(OJ_Posicion::Grupo grupo, const std::string& quien = {});
  // A random free throw spot's transform, taken off the list; null (with an error) when none is left.
  engine::Transform* ObtenerPosicion_ParaTirar(const std::string& quien = {});
  // Gathers every spot and throw spot of the scene (inactive ones too) and sorts the spots by group.
  void Encontrar();

  // The free spots of one group.
  Lista& Libres(OJ_Posicion::Grupo grupo);
  static std::string NombreGrupo(OJ_Posicion::Grupo grupo);

  void awake() override;
};
