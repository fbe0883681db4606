/*
 * Disables and greys out the chest button once all skins are unlocked. It checks at start and
 * again whenever the viewer announces a change, which a chest win also does, so the button goes
 * dead as soon as the last skin is won.
 */
#include "game/menus/UI_Boton_Cofre.h"

#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/menus/SC_Cofre.h"
#include "game/menus/UI_VisualizadorSkins.h"

static const engine::ComponentClass<UI_Boton_Cofre> registration("UI_Boton_Cofre", [](auto& c) {
  c.field("cofre", &UI_Boton_Cofre::cofre);
  c.field("visualizadorSkins", &UI_Boton_Cofre::visualizadorSkins);
  c.field("boton", &UI_Boton_Cofre::boton);
});

void UI_Boton_Cofre::start() {
  Consultar_TodasLasSkins();
  // The listener holds a reference that it tests before use, in case the button is gone when the
  // event comes. The handle is kept so that onDestroy can remove the listener.
  if (visualizadorSkins)
    escucha_ = visualizadorSkins->visualizador_Skins_Aplicar_Cambios.addListener(
        [self = engine::Ref<UI_Boton_Cofre>(this)] {
          if (self) self->Consultar_TodasLasSkins();
        });
}

void UI_Boton_Cofre::onDestroy() {
  if (visualizadorSkins && escucha_) visualizadorSkins->visualizador_Skins_Aplicar_Cambios.removeListener(escucha_);
}

void UI_Boton_Cofre::onTap() {
  if (cofre) cofre->Activar();
}

void UI_Boton_Cofre::Consultar_TodasLasSkins() {
  ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.get();
  // Leaves the button as it is while a skin is still locked; nothing here turns it back on once it
  // is disabled.
  if (!estado || !estado->DatosControlador().Consultar_Todas_Las_Skins_Desbloqueadas()) return;
  todasDesbloqueadas = true;
  if (auto* b = object().getComponent<engine::Button>()) b->interactable = false;
  if (boton) boton->color = {0.3f, 0.3f, 0.3f, 1};
}
