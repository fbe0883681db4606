/*
 * Picks the renderer's materials once on waking, then paints them with the chosen skin's texture
 * at start and whenever the operation is called. The choice comes from the persistent game state's
 * skin store, and the texture from the content that state found in the scene.
 */
#include "game/core/ES_ExtrasSkin.h"

#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ES_Datos_Contenido.h"
#include "game/core/ES_EstadoJuego.h"

static const engine::RegisterEnum<TipoSkin> tipoSkinNames({"Gorro", "Arma", "Puerta", "Muñeco", "PantallaCine",
                                                           "Dron"});

static const engine::ComponentClass<ES_ExtrasSkin> registration("ES_ExtrasSkin", [](auto& c) {
  c.field("tipoSkin", &ES_ExtrasSkin::tipoSkin);
  c.operation("Cargar_Skin", &ES_ExtrasSkin::Cargar_Skin);
});

void ES_ExtrasSkin::awake() {
  engine::Renderer* renderizador = nullptr;
  // A plain mesh wins over a skinned one. With neither, the list stays empty and loading a skin
  // changes nothing.
  if (auto* malla = object().getComponent<engine::MeshRenderer>()) {
    renderizadorMalla = malla;
    renderizador = malla;
  } else if (auto* piel = object().getComponent<engine::SkinnedMeshRenderer>()) {
    renderizadorPiel = piel;
    renderizador = piel;
  }
  if (renderizador) materiales = renderizador->materials();
}

void ES_ExtrasSkin::start() { Cargar_Skin(); }

void ES_ExtrasSkin::Cargar_Skin() {
  ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.get();
  // Leaves the textures as they are, and returns before the store is asked for and so initialised.
  if (!estado || !estado->DatosContenido()) return;
  const int index = estado->DatosControlador().Consultar_Skin_Seleccionada(tipoSkin);
  const ES_Skin_Contenedor* skin = estado->DatosContenido()->ObtenerSkin_Contenedor(index, tipoSkin);
  if (!skin) return;
  for (const auto& material : materiales)
    if (material) material->mainTexture = skin->textura;
}
