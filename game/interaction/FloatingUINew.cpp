/*
 * Ties one image on the shared icon canvas to one object in the world. start creates the image;
 * update moves it to the object's screen point and then tests, in order, view direction, Ready,
 * distance and a line to the player. mostrar switches the image without touching Ready, so a
 * hidden icon can come back on a later frame. With MyRenderer set, the end of update rewrites
 * Ready from the renderer's visibility, overriding what enableImage or disableImage left there.
 */
#include "game/interaction/FloatingUINew.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_Tags.h"
#include "game/core/NombresEscena.h"
#include "game/player/SphereCast.h"

static const engine::ComponentClass<FloatingUINew> registration("FloatingUINew", [](auto& c) {
  c.field("objetoReferencia", &FloatingUINew::objetoReferencia);
  c.field("plantillaUI", &FloatingUINew::plantillaUI);
  c.field("canvasGroup", &FloatingUINew::canvasGroup);
  c.field("d1", &FloatingUINew::d1);
  c.field("d2", &FloatingUINew::d2);
  c.field("d3", &FloatingUINew::d3);
  c.field("Ready", &FloatingUINew::Ready);
  c.field("noHand", &FloatingUINew::noHand);
  c.field("ObjItem", &FloatingUINew::ObjItem);
  c.field("MyRenderer", &FloatingUINew::MyRenderer);
  c.field("distanciaMaxima", &FloatingUINew::distanciaMaxima);
  c.field("layerMask", &FloatingUINew::layerMask);
  c.operation("enableImage", &FloatingUINew::enableImage);
  c.operation("disableImage", &FloatingUINew::disableImage);
});

namespace {
// Closer than this the icon would sit on the player's face.
constexpr float kDistanciaMinima = 0.2f;
}  // namespace

void FloatingUINew::start() {
  if (engine::SceneObject* c = world().findWithTag(NombresEscena::CanvasIconos)) canvass = c;
  // The tagged player object becomes both the distance reference and the end of the line test,
  // replacing any objetoReferencia set beforehand.
  if (engine::SceneObject* p = world().findWithTag(NombresEscena::PresenciaJugador)) {
    objetoReferencia = p;
    MainCamera = p;
  }
  // Needs both canvas and template; otherwise uiUse stays null and update gives its warning.
  if (engine::SceneObject* c = canvass.get(); c && plantillaUI) {
    engine::SceneObject& icono = world().instantiate(*plantillaUI, c);
    icono_ = &icono;
    uiUse = icono.getComponentInChildren<engine::Image>(true);
  }
  mostrar(false);
  Vision = world().findObjectOfType<SphereCast>();
}

void FloatingUINew::enableImage() {
  Ready = true;
  mostrar(true);
}

void FloatingUINew::disableImage() {
  Ready = false;
  noHand = false;
  mostrar(false);
}

void FloatingUINew::mostrar(bool visible) {
  if (engine::Image* imagen = uiUse.get()) imagen->setEnabled(visible);
}

// Asks the image itself, not Ready: a ready object may still be too far away or covered.
bool FloatingUINew::Visible() const {
  const engine::Image* imagen = uiUse.get();
  return imagen && imagen->isActiveAndEnabled();
}

void FloatingUINew::update() {
  engine::Image* imagen = uiUse.get();
  engine::SceneObject* referencia = objetoReferencia.get();
  engine::SceneObject* destino = MainCamera.get();
  // Tested every frame because the handles can become empty later; the flag limits the warning to
  // one per component.
  if (!imagen || !referencia || !destino) {
    if (!avisado_) {
      avisado_ = true;
      engine::log::warning("FloatingUINew " + object().path() + ": no icon, icon canvas (tag " +
                           NombresEscena::CanvasIconos + ") or player (tag " + NombresEscena::PresenciaJugador +
                           "): the icon stays hidden");
    }
    return;
  }

  const engine::Vec3 aqui = transform().position();
  const ES_EstadoEscena* escena = ES_EstadoEscena::estadoEscena.get();
  const engine::Camera* camara = escena ? escena->camaraPrincipal.get() : nullptr;
  if (!camara) camara = engine::Camera::main();
  // Behind the camera the projection mirrors the point: there is nothing to point at on screen.
  bool delante = false;
  if (camara) {
    const engine::Vec3 pantalla = camara->worldToScreenPoint(aqui);
    delante = pantalla.z > 0;
    // The depth has served its purpose as the front test and is dropped for the canvas position.
    if (delante) imagen->transform().setPosition({pantalla.x, pantalla.y, 0});
  }

  // With d1 = 0 and d2 = 4, an object at 1.5 m goes on to the line test, while one at 3 m fails d2
  // / 2 = 2. One at 9 m is clamped to 4 and fails too.
  const float d = std::min(std::max(glm::distance(aqui, referencia->transform().position()), d1), d2);
  if (!delante || !Ready || d <= kDistanciaMinima || d >= d2 / 2) {
    mostrar(false);
  } else {
    engine::RaycastHit hit;
    // The line starts at the object, so the first thing hit must carry the player's tag; anything
    // nearer counts as cover. With no hit at all the icon keeps its previous state.
    if (engine::Physics::linecast(aqui, destino->transform().position(), hit, layerMask)) {
      const engine::SceneObject* primero = hit.object();
      if (primero && primero->compareTag(ES_Tags::Jugador)) {
        mostrar(true);
        distanciaImpacto = hit.distance;
      } else {
        mostrar(false);
        distanciaImpacto = distanciaMaxima;
      }
    }
  }

  // Runs after the tests above, so the new Ready is first used on the next frame. A missing
  // renderer counts as not visible.
  if (MyRenderer) {
    noHand = true;
    const engine::Renderer* r = ObjItem.get();
    if (r && r->isVisible()) {
      Ready = true;
    } else {
      Ready = false;
      mostrar(false);
    }
  }
}

void FloatingUINew::onDisable() {
  // The icon lives on the canvas, not under the object: it must not stay behind when the object goes.
  mostrar(false);
}

void FloatingUINew::onDestroy() {
  // The icon is not a child of the object and would outlive it. The handle is empty if the canvas
  // took the icon with it.
  if (engine::SceneObject* icono = icono_.get()) world().destroy(*icono);
}

void FloatingUINew::onBecameVisible() {
  // Only allows the icon; the next update decides whether it shows.
  if (noHand) Ready = true;
}

void FloatingUINew::onBecameInvisible() {
  // A carried object has noHand lowered, so leaving the view does not alter its Ready.
  if (!noHand) return;
  Ready = false;
  mostrar(false);
}
