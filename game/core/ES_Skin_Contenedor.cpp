/*
 * Names the skin's fields for the engine's struct registry, so that scene data can fill them in by
 * name.
 */
#include "game/core/ES_Skin_Contenedor.h"

void ES_Skin_Contenedor::describe(engine::StructFields<ES_Skin_Contenedor>& f) {
  f.field("nombre", &ES_Skin_Contenedor::nombre);
  f.field("descripcion", &ES_Skin_Contenedor::descripcion);
  f.field("rareza", &ES_Skin_Contenedor::rareza);
  f.field("textura", &ES_Skin_Contenedor::textura);
  f.field("probabilidad", &ES_Skin_Contenedor::probabilidad);
}
