/*
 * Mirrors on a tile the state its skin has in the store. On waking it finds its partners and
 * subscribes to the viewer's notice; each notice or enabling then rereads the store into two flags
 * and the matching look. A tap uses those flags, not a fresh read, to set the use button once the
 * viewer has accepted the skin.
 */
#include "game/menus/UI_Skin.h"

#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/menus/UI_Usar.h"
#include "game/menus/UI_VisualizadorSkins.h"

static const engine::ComponentClass<UI_Skin> registration("UI_Skin", [](auto& c) {
  c.field("tipoSkin", &UI_Skin::tipoSkin);
  c.field("skinIndex", &UI_Skin::skinIndex);
  c.field("colorDesbloqueada", &UI_Skin::colorDesbloqueada);
  c.field("colorBloqueada", &UI_Skin::colorBloqueada);
  c.operation("Boton_VisualizarSkin", &UI_Skin::Boton_VisualizarSkin);
});

void UI_Skin::awake() {
  visualizador = world().findObjectOfType<UI_VisualizadorSkins>(true);
  botonUsar = world().findObjectOfType<UI_Usar>(true);
  imagen = object().getComponent<engine::Image>();
  if (transform().childCount() > 0) marcaSeleccion = transform().child(0).object().getComponent<engine::Image>();
  // The locked, unselected look is set before the early return, so a tile without a viewer has it
  // too.
  Bloqueada();
  Deseleccionar();
  if (!visualizador) return;
  visualizador->Configurar(ConfiguracionVisualizador::Con_Interaccion);
  // The listener holds a Ref to the tile and tests it before use, in case a notice arrives when
  // the tile is gone. The id is kept so that onDestroy can remove the listener.
  escucha_ = visualizador->visualizador_Skins_Aplicar_Cambios.addListener([self = engine::Ref<UI_Skin>(this)] {
    if (self) self->Comprobar_Desbloqueo();
  });
}

void UI_Skin::onDestroy() {
  if (visualizador && escucha_) visualizador->visualizador_Skins_Aplicar_Cambios.removeListener(escucha_);
}

void UI_Skin::Comprobar_Desbloqueo() {
  ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.get();
  if (!estado) return;
  ES_Datos_Controlador& tienda = estado->DatosControlador();
  if (!tienda.Consultar_Skin_Desbloqueada(skinIndex, tipoSkin)) {
    Bloqueada();
    return;
  }
  Desbloqueada();
  // Selection is per kind: if the store's selected index for this kind is 2, unlocked tile 2 gets
  // the mark and unlocked tile 4 loses it.
  if (tienda.Consultar_Skin_Seleccionada(tipoSkin) == skinIndex)
    Seleccionar();
  else
    Deseleccionar();
}

void UI_Skin::Bloqueada() {
  if (imagen) imagen->color = colorBloqueada;
  desbloqueada = false;
}

void UI_Skin::Desbloqueada() {
  if (imagen) imagen->color = colorDesbloqueada;
  desbloqueada = true;
}

void UI_Skin::Seleccionar() {
  if (marcaSeleccion) marcaSeleccion->object().setActive(true);
  seleccionada = true;
}

void UI_Skin::Deseleccionar() {
  if (marcaSeleccion) marcaSeleccion->object().setActive(false);
  seleccionada = false;
}

void UI_Skin::Boton_VisualizarSkin() {
  if (!visualizador) return;
  visualizador->Configurar(ConfiguracionVisualizador::Con_Interaccion);
  // The use buttons follow the skin the viewer shows: a tile tapped during another tile's fade-in is
  // not shown, so it leaves them as they are.
  if (!visualizador->Visualizar_Skin(skinIndex, tipoSkin)) return;
  if (!botonUsar) return;
  // Locked is tested first, so a skin that is not unlocked disables the button whatever its
  // selected flag says.
  if (!desbloqueada)
    botonUsar->Asigar_Estado(EstadoBoton::Desactivar);
  else if (seleccionada)
    botonUsar->Asigar_Estado(EstadoBoton::Usando);
  else
    botonUsar->Asigar_Estado(EstadoBoton::Usar);
}
