/*
 * Shows one skin at a time on a preview object, fades the viewer in with a coroutine and records
 * the skin as selected on request. Visualizar_Skin looks the skin up, keeps its index and kind and
 * starts Mostrar; selecting and the test for being selected later work on that stored pair.
 * _visualizando is set while the fade runs and turns new requests away. Cerrar ends the fade and
 * hides the viewer but leaves the component's own object active, because Visualizar_Skin refuses
 * when that object is inactive.
 */
#include "game/menus/UI_VisualizadorSkins.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ES_Datos_Contenido.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/core/ES_ExtrasSkin.h"
#include "game/core/SD_SonidosMenu.h"
#include "game/menus/UI_Rareza_Skin.h"
#include "game/menus/UI_Usar.h"

static const engine::ComponentClass<UI_VisualizadorSkins> registration("UI_VisualizadorSkins", [](auto& c) {
  c.field("camara", &UI_VisualizadorSkins::camara);
  c.field("canvasGroup", &UI_VisualizadorSkins::canvasGroup);
  c.field("ui_nombre", &UI_VisualizadorSkins::ui_nombre);
  c.field("ui_descripcion", &UI_VisualizadorSkins::ui_descripcion);
  c.field("ui_rareza", &UI_VisualizadorSkins::ui_rareza);
  c.field("meshRenderer_Gorro", &UI_VisualizadorSkins::meshRenderer_Gorro);
  c.field("meshRenderer_Arma", &UI_VisualizadorSkins::meshRenderer_Arma);
  c.field("meshRenderer_Puerta", &UI_VisualizadorSkins::meshRenderer_Puerta);
  c.field("meshRenderer_PantallaCine", &UI_VisualizadorSkins::meshRenderer_PantallaCine);
  c.field("meshRenderer_Dron", &UI_VisualizadorSkins::meshRenderer_Dron);
  c.field("meshRenderer_Muñeco", &UI_VisualizadorSkins::meshRenderer_Muñeco);
  c.field("fondoPanel", &UI_VisualizadorSkins::fondoPanel);
  c.field("botonUsar", &UI_VisualizadorSkins::botonUsar);
  c.field("skinGorroMenu", &UI_VisualizadorSkins::skinGorroMenu);
  c.field("visualizador_Skins_Aplicar_Cambios", &UI_VisualizadorSkins::visualizador_Skins_Aplicar_Cambios);
  c.operation("Seleccionar_Skin_Globalmente", &UI_VisualizadorSkins::Seleccionar_Skin_Globalmente);
  c.operation("Cerrar", &UI_VisualizadorSkins::Cerrar);
  c.operation("Desactivar_Skins", &UI_VisualizadorSkins::Desactivar_Skins);
});

namespace {

// Switches the renderer's object on as well as texturing it, because Mostrar has just turned the
// previews off. The same texture goes on each material that is set.
void Vestir(engine::Renderer* r, const ES_Skin_Contenedor& skin) {
  if (!r) return;
  r->object().setActive(true);
  for (const auto& m : r->materials())
    if (m) m->mainTexture = skin.textura;
}

}  // namespace

void UI_VisualizadorSkins::start() {
  // Fires once with nothing newly selected, so that listeners can apply the skins the store
  // already holds.
  visualizador_Skins_Aplicar_Cambios.invoke();
  Cerrar(false);
}

void UI_VisualizadorSkins::update() {
  if (engine::Input::getKeyDown("Escape")) Cerrar(true);
}

// The skin is looked up before anything is stored, so a refused request leaves _index and
// _tipoSkin describing the skin still on show.
bool UI_VisualizadorSkins::Visualizar_Skin(int index, TipoSkin tipoSkin) {
  if (_visualizando || !object().activeInHierarchy()) return false;
  ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.get();
  const ES_Skin_Contenedor* skin =
      estado && estado->DatosContenido() ? estado->DatosContenido()->ObtenerSkin_Contenedor(index, tipoSkin) : nullptr;
  if (!skin) return false;
  _index = index;
  _tipoSkin = tipoSkin;
  stopRoutine(rutina_);
  rutina_ = startRoutine(Mostrar(*skin));
  return true;
}

// The skin is taken by value because the coroutine goes on after Visualizar_Skin has returned; its
// copy lives in the coroutine's own frame.
engine::Routine UI_VisualizadorSkins::Mostrar(ES_Skin_Contenedor skin) {
  _visualizando = true;
  if (ui_nombre) ui_nombre->text = skin.nombre;
  if (ui_descripcion) ui_descripcion->text = skin.descripcion;
  if (ui_rareza) ui_rareza->AsignarRareza(skin.rareza);
  Desactivar_Skins();
  switch (_tipoSkin) {
    case TipoSkin::Gorro: Vestir(meshRenderer_Gorro.get(), skin); break;
    case TipoSkin::Arma: Vestir(meshRenderer_Arma.get(), skin); break;
    case TipoSkin::Puerta: Vestir(meshRenderer_Puerta.get(), skin); break;
    case TipoSkin::PantallaCine: Vestir(meshRenderer_PantallaCine.get(), skin); break;
    case TipoSkin::Dron: Vestir(meshRenderer_Dron.get(), skin); break;
    case TipoSkin::Muñeco:
      for (const auto& parte : meshRenderer_Muñeco) Vestir(parte.get(), skin);
      break;
  }
  if (camara) {
    // Cerrar leaves the camera's object inactive, so it is switched on before its animation is
    // started again.
    camara->object().setActive(true);
    camara->rebind();
    camara->play(kEstadoCamara, -1, 0);
  }
  if (SD_SonidosMenu* sonidos = SD_SonidosMenu::sonidosMenu.get()) {
    sonidos->ReproducirSonido(sonidos->whoosh, 0.8f);
    sonidos->ReproducirSonido(sonidos->seleccionar_1, 0.8f);
  }
  // Raycasts are blocked from the first moment of the fade, so touches do not pass through a
  // viewer that is still faint.
  if (canvasGroup) canvasGroup->blocksRaycasts = true;
  float t = 0;
  while (t < 1) {
    if (canvasGroup) canvasGroup->alpha = t;
    // t is the share of the fade that is done: with kFundido at 1, a frame of 0.02 s adds 0.02, so
    // the fade takes about 50 frames. A larger kFundido makes each step smaller.
    t += engine::Time::deltaTime() / kFundido;
    co_await engine::NextFrame();
  }
  _visualizando = false;
}

// A locked skin returns before the store, the event or the menu's hat is touched. The choice is
// registered before the event fires, so listeners that read the store find the new skin.
void UI_VisualizadorSkins::Seleccionar_Skin_Globalmente() {
  ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.get();
  if (!estado || !estado->DatosControlador().Consultar_Skin_Desbloqueada(_index, _tipoSkin)) return;
  estado->DatosControlador().Registrar_Skin(_index, _tipoSkin, AccionSkin::Seleccionar);
  visualizador_Skins_Aplicar_Cambios.invoke();
  if (skinGorroMenu) skinGorroMenu->Cargar_Skin();
}

// A matching index is not enough: a locked skin gives false even if the store names it as its
// kind's selected one.
bool UI_VisualizadorSkins::EsLaSeleccionada() const {
  ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.get();
  return estado && estado->DatosControlador().Consultar_Skin_Seleccionada(_tipoSkin) == _index &&
         estado->DatosControlador().Consultar_Skin_Desbloqueada(_index, _tipoSkin);
}

void UI_VisualizadorSkins::Configurar(ConfiguracionVisualizador configuracion) {
  if (fondoPanel) fondoPanel->object().setActive(configuracion == ConfiguracionVisualizador::Con_Interaccion);
}

void UI_VisualizadorSkins::Cerrar(bool reproducirSonidoCerrar) {
  stopRoutine(rutina_);
  // A fade stopped midway does not reach the line that clears this flag. Left set, it would make
  // Visualizar_Skin refuse the next request.
  _visualizando = false;
  if (camara) camara->object().setActive(false);
  if (canvasGroup) {
    canvasGroup->alpha = 0;
    // Without this the transparent viewer would go on taking touches meant for what lies behind
    // it.
    canvasGroup->blocksRaycasts = false;
  }
  if (reproducirSonidoCerrar)
    if (SD_SonidosMenu* sonidos = SD_SonidosMenu::sonidosMenu.get()) sonidos->ReproducirSonido(sonidos->seleccionar_2, 0.6f);
}

void UI_VisualizadorSkins::Desactivar_Skins() {
  for (engine::MeshRenderer* r : {meshRenderer_Gorro.get(), meshRenderer_Arma.get(), meshRenderer_Puerta.get(),
                                  meshRenderer_PantallaCine.get(), meshRenderer_Dron.get()})
    if (r) r->object().setActive(false);
  // The figure is made of several skinned renderers, a different type from the single meshes
  // above, so it needs its own loop.
  for (const auto& parte : meshRenderer_Muñeco)
    if (parte) parte->object().setActive(false);
}
