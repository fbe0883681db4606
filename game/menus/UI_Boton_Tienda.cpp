/*
 * Opens and closes the shop panel around one flag and one routine handle. Opening raises the flag,
 * lowers the music, lets the panel take input and fades it in over several frames; closing is
 * immediate, from whatever point the fade had reached. Taps are ignored while the flag is up.
 */
#include "game/menus/UI_Boton_Tienda.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Registry.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/ES_Escenas.h"
#include "game/core/SD_SonidosMenu.h"

static const engine::ComponentClass<UI_Boton_Tienda> registration("UI_Boton_Tienda", [](auto& c) {
  c.field("tienda", &UI_Boton_Tienda::tienda);
  c.field("camaraDesactivar", &UI_Boton_Tienda::camaraDesactivar);
  c.field("audioMixerGroup", &UI_Boton_Tienda::audioMixerGroup);
  c.operation("CerrarTienda", &UI_Boton_Tienda::CerrarTienda);
});

void UI_Boton_Tienda::onTap() {
  if (!tiendaAbierta) rutina_ = startRoutine(Abrir());
}

engine::Routine UI_Boton_Tienda::Abrir() {
  tiendaAbierta = true;
  if (audioMixerGroup) audioMixerGroup->audioMixer().setFloat(ES_Mezclador::VolumenMenu, kVolumenAbierta);
  if (tienda) tienda->blocksRaycasts = true;
  float t = 0;
  while (t < 1) {
    if (tienda) tienda->alpha = t;
    t += engine::Time::deltaTime() / kFundido;
    co_await engine::NextFrame();
  }
  // Left until after the fade, as the 3-D view can still show through the panel before then. A
  // mask of 0 selects no layer.
  if (camaraDesactivar) camaraDesactivar->cullingMask = 0;
}

void UI_Boton_Tienda::CerrarTienda() {
  // This comes first: a fade left running would raise the panel's opacity again and then blank the
  // camera behind a closed shop.
  stopRoutine(rutina_);
  if (tienda) {
    tienda->alpha = 0;
    tienda->blocksRaycasts = false;
  }
  tiendaAbierta = false;
  if (camaraDesactivar) camaraDesactivar->cullingMask = 1;
  if (SD_SonidosMenu* sonidos = SD_SonidosMenu::sonidosMenu.get()) sonidos->ReproducirSonido(sonidos->seleccionar_2, 0.6f);
  if (audioMixerGroup) audioMixerGroup->audioMixer().setFloat(ES_Mezclador::VolumenMenu, kVolumenCerrada);
}
