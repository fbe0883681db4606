#pragma once
// A pilot for scripted runs of the main building: it plays the game only through input (keys held,
// mouse motion, taps on the on-screen buttons), deciding each step from what the scene shows (where
// the player stands, what the view ray names), and it records every event it sends with its time, so
// that a run can be kept as an input script and played again by the executable.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iomanip>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavPath.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/interaction/IT_Interactivo.h"
#include "game/player/JG_Jugador.h"
#include "game/player/JG_Vision.h"
#include "tests/support/EngineFixture.h"

class Piloto {
 public:
  explicit Piloto(SceneRun& run) : run_(run) {}

  engine::World& world() { return run_.world(); }
  double ahora() const { return engine::Time::unscaledTime(); }

  // One frame with the events sent since the last one.
  void frame() { run_.frames(1); }
  void esperar(double segundos) {
    const double fin = ahora() + segundos;
    while (ahora() < fin - 1e-9) frame();
  }
  template <class F>
  bool hasta(F listo, double plazo) {
    const double fin = ahora() + plazo;
    while (!listo()) {
      if (ahora() > fin) return false;
      frame();
    }
    return true;
  }

  // With touch controls the pilot walks with the on-screen stick, looks with the look pad and uses the
  // on-screen buttons where it would press keys.
  void tactil(bool si) { tactil_ = si; }

  // ---- the events, sent and recorded
  void tecla(const std::string& nombre, bool abajo) {
    if (tactil_) {
      teclaTactil(nombre, abajo);
      return;
    }
    enviar(engine::InputEvent::keyEvent(engine::keyFromName(nombre), abajo),
           "\"key\": \"" + nombre + "\", \"down\": " + (abajo ? "true" : "false"));
  }
  void pulsar(const std::string& nombre) {
    if (tactil_) {
      engine::SceneObject* b = botonDe(nombre);
      if (!b) return;
      // A dark button takes no taps: wait for it to light (the hand lights a frame after the view).
      const engine::Image* imagen = b->getComponent<engine::Image>();
      hasta([&] { return imagen && imagen->enabled(); }, 0.5);
      frame();
      tocar(*b);
      return;
    }
    tecla(nombre, true);
    frame();
    tecla(nombre, false);
    frame();
  }
  void raton(float dx, float dy) {
    if (dx == 0 && dy == 0) return;
    if (tactil_) {
      arrastrarMirada(dx, dy);
      return;
    }
    engine::InputEvent e;
    e.kind = engine::InputEvent::Kind::MouseDelta;
    e.delta = {dx, dy};
    std::ostringstream s;
    s << std::setprecision(9) << "\"mouse\": \"delta\", \"dx\": " << dx << ", \"dy\": " << dy;
    enviar(e, s.str());
  }
  void dedo(const char* que, int id, engine::Vec2 en) {
    engine::InputEvent e;
    e.kind = std::string(que) == "down"   ? engine::InputEvent::Kind::TouchDown
             : std::string(que) == "move" ? engine::InputEvent::Kind::TouchMove
                                          : engine::InputEvent::Kind::TouchUp;
    e.fingerId = id;
    e.position = en;
    e.hasPosition = true;
    std::ostringstream s;
    s << std::setprecision(9) << "\"touch\": \"" << que << "\", \"id\": " << id << ", \"x\": " << en.x
      << ", \"y\": " << en.y;
    enviar(e, s.str());
  }
  // A tap on the middle of an on-screen widget.
  void tocar(const engine::SceneObject& widget) {
    const engine::RectTransform* r = widget.getComponent<engine::RectTransform>();
    engine::Vec2 centro(640, 360);
    if (r) {
      engine::Vec3 c[4];
      r->worldCorners(c);
      centro = engine::Vec2((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2);
    }
    dedo("down", 1, centro);
    frame();
    frame();
    dedo("up", 1, centro);
    frame();
  }
  void tocar(engine::Vec2 en) {
    dedo("down", 1, en);
    frame();
    frame();
    dedo("up", 1, en);
    frame();
  }

  // ---- touch controls
  engine::SceneObject* hud(const std::string& ruta) {
    engine::SceneObject* raiz = world().find("HUD");
    engine::Transform* t = raiz ? raiz->transform().find(ruta) : nullptr;
    return t ? &t->object() : nullptr;
  }
  static engine::Vec2 centro(const engine::SceneObject& widget) {
    const engine::RectTransform* r = widget.getComponent<engine::RectTransform>();
    if (!r) return {640, 360};
    engine::Vec3 c[4];
    r->worldCorners(c);
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  }
  // The on-screen button a key stands for.
  engine::SceneObject* botonDe(const std::string& tecla) {
    if (tecla == "F") return hud("Barra/BotonMano");
    if (tecla == "Space") return hud("Barra/BotonBajarGancho");
    if (tecla == "Z") return hud("Barra/BotonSalir");
    if (tecla == "I") return hud("Barra/BotonMoverArriba");
    if (tecla == "K") return hud("Barra/BotonMoverAbajo");
    if (tecla == "J") return hud("Barra/BotonMoverIzquierda");
    if (tecla == "L") return hud("Barra/BotonMoverDerecha");
    return nullptr;
  }
  void teclaTactil(const std::string& nombre, bool abajo) {
    if (nombre == "W" || nombre == "S") {
      engine::SceneObject* stick = hud("ControlesTactiles/Joystick");
      if (!stick) return;
      const engine::Vec2 c = centro(*stick);
      if (abajo) {
        dedo("down", kDedoStick, c);
        frame();
        dedo("move", kDedoStick, c + engine::Vec2(0, nombre == "W" ? 60.0f : -60.0f));
      } else {
        dedo("up", kDedoStick, c);
      }
      return;
    }
    engine::SceneObject* b = botonDe(nombre);
    if (!b) return;
    dedo(abajo ? "down" : "up", kDedoBoton, centro(*b));
  }
  // A finger on the look pad, moved by (dx, dy) pixels this frame; lifted and put back when it nears
  // the pad's edge. It goes down where no button lies (a lit button there would take the touch).
  void arrastrarMirada(float dx, float dy) {
    const engine::Vec2 origen(600, 470);
    if (!dedoMirada_ || glm::length(posMirada_ - origen) > 220) {
      if (dedoMirada_) {
        dedo("up", kDedoMirada, posMirada_);
        frame();
      }
      dedo("down", kDedoMirada, origen);
      frame();
      posMirada_ = origen;
      dedoMirada_ = true;
    }
    posMirada_ += engine::Vec2(dx, dy);
    dedo("move", kDedoMirada, posMirada_);
  }
  void soltarMirada() {
    if (!dedoMirada_) return;
    dedo("up", kDedoMirada, posMirada_);
    dedoMirada_ = false;
  }

  // ---- the player
  // Thrown where the pilot reads a player that is no longer there: out of lives, the building is gone.
  struct SinJugador : std::runtime_error {
    SinJugador() : std::runtime_error("the building and its player are gone (the lives ran out)") {}
  };
  bool hayJugador() { return world().findObjectOfType<JG_Jugador>(true) != nullptr; }
  JG_Jugador& jugador() {
    if (JG_Jugador* j = world().findObjectOfType<JG_Jugador>(true)) return *j;
    throw SinJugador();
  }
  engine::Vec3 pies() { return jugador().transform().position(); }
  engine::Transform& camara() { return jugador().camaraJugador->transform(); }
  IT_Interactivo* enVista() {
    JG_Vision* v = jugador().vision.get();
    return v ? v->ElementoEnVista() : nullptr;
  }
  static float normalizar(float a) {
    while (a > 180) a -= 360;
    while (a < -180) a += 360;
    return a;
  }
  float guinada() { return jugador().transform().eulerAngles().y; }
  float cabeceo() { return -normalizar(camara().eulerAngles().x); }  // up is positive

  // Turns toward a yaw and pitch by mouse motion, a small step per frame; true once within `tolerancia`.
  bool girarHacia(float guinadaObjetivo, float cabeceoObjetivo, float tolerancia = 2) {
    const float eg = normalizar(guinadaObjetivo - guinada());
    const float ec = cabeceoObjetivo - cabeceo();
    if (std::abs(eg) < tolerancia && std::abs(ec) < tolerancia) return true;
    raton(std::clamp(eg * 0.6f, -40.0f, 40.0f), std::clamp(ec * 0.6f, -30.0f, 30.0f));
    return false;
  }
  static float guinadaHacia(engine::Vec3 desde, engine::Vec3 hasta) {
    return glm::degrees(std::atan2(hasta.x - desde.x, hasta.z - desde.z));
  }

  // The way from `desde` (where he stands, put on the floor within 2.5 m) to `destino` over the
  // building's floor plan.
  bool trazar(engine::Vec3 desde, engine::Vec3 destino, engine::NavPath& ruta) {
    engine::NavMeshHit h;
    if (enSuelo(desde, 2.5f, h)) desde = h.position;
    ruta.clear();
    const engine::NavMeshData* m = mapa();
    return m && m->calculatePath(desde, destino, -1, ruta);
  }
  // The nearest point of the floor plan within `radio` of `punto`.
  bool enSuelo(engine::Vec3 punto, float radio, engine::NavMeshHit& h) {
    h = engine::NavMeshHit{};
    const engine::NavMeshData* m = mapa();
    return m && m->samplePosition(punto, radio, -1, h);
  }
  // The floor plan he walks by: the scene's navigation mesh, with what keeps the enemies off (locked
  // doors) but not the hole that his own obstacle cuts round his feet while it is on (the enemies walk
  // round him): that hole goes wherever he goes and would cut him off from the way on in any
  // doorway. Then it is a copy of the scene's mesh carved by every other obstacle.
  const engine::NavMeshData* mapa() {
    engine::Navigation* nav = engine::Navigation::current();
    const engine::NavMeshData* escena = nav ? nav->mesh(0) : nullptr;
    const engine::NavObstacle* propio = hayJugador() ? jugador().navMeshObstacle.get() : nullptr;
    if (!escena || !propio || !propio->isActiveAndEnabled()) return escena;
    if (!copia_ || copiaDe_ != escena || copiaEscena_ != world().activeSceneName()) {
      std::vector<std::uint8_t> bloque;
      escena->write(bloque);
      const std::uint8_t* cursor = bloque.data();
      copia_ = engine::NavMeshData::read(cursor, bloque.data() + bloque.size());
      copiaDe_ = escena;
      copiaEscena_ = world().activeSceneName();
      tallas_.clear();
    }
    // The other obstacles as the navigation carves them.
    std::vector<Talla> ahora;
    for (const engine::NavObstacle* o : world().findObjectsOfType<engine::NavObstacle>())
      if (o != propio && o->isActiveAndEnabled()) ahora.push_back({o->carving()});
    if (ahora != tallas_) {
      for (const Talla& c : tallas_) copia_->removeObstacle(c.id);
      for (Talla& c : ahora) {
        const engine::NavObstacle::Carving& f = c.forma;
        c.id = f.box ? copia_->addBox(f.center, f.half, f.yaw) : copia_->addCylinder(f.center, f.half.x, f.half.y);
      }
      copia_->update();
      tallas_ = std::move(ahora);
    }
    return copia_.get();
  }

  // Walks through each of `paso` (doorways' middles) and on to `destino`.
  bool irPor(const std::vector<engine::Vec3>& paso, engine::Vec3 destino, double plazo = 40) {
    for (const engine::Vec3& v : paso)
      if (!irA(v, plazo, 0.3f)) return false;
    return irA(destino, plazo);
  }
  // Walks to `destino` along the navigation mesh, steering with the mouse and holding W.
  bool irA(engine::Vec3 destino, double plazo = 40, float llegada = 0.5f) {
    const double fin = ahora() + plazo;
    bool avanzando = false;
    engine::NavPath ruta;
    double recalculo = -1;
    std::size_t siguiente = 1;
    engine::Vec3 ultimo = pies();
    double progreso = ahora();
    while (ahora() < fin) {
      const engine::Vec3 p = pies();
      // Stuck on a jamb or a leaf: a step back and a new path.
      if (glm::length(engine::Vec2(p.x - ultimo.x, p.z - ultimo.z)) > 0.15f) {
        ultimo = p;
        progreso = ahora();
      } else if (ahora() - progreso > 1.2) {
        if (avanzando) tecla("W", false);
        avanzando = false;
        tecla("S", true);
        esperar(0.35);
        tecla("S", false);
        frame();
        recalculo = -1;
        ultimo = pies();
        progreso = ahora();
        continue;
      }
      if (recalculo < 0 || ahora() > recalculo) {
        trazar(p, destino, ruta);
        siguiente = 1;
        recalculo = ahora() + 1;
      }
      const auto& esquinas = ruta.corners();
      engine::Vec3 meta = destino;
      while (siguiente < esquinas.size()) {
        const engine::Vec3 c = esquinas[siguiente];
        if (glm::length(engine::Vec2(c.x - p.x, c.z - p.z)) > 0.2f || siguiente + 1 == esquinas.size()) break;
        ++siguiente;
      }
      if (siguiente < esquinas.size()) meta = esquinas[siguiente];
      const float dist = glm::length(engine::Vec2(destino.x - p.x, destino.z - p.z));
      if (dist < llegada) break;
      const float objetivo = guinadaHacia(p, meta);
      const float error = std::abs(normalizar(objetivo - guinada()));
      girarHacia(objetivo, 0, 0.5f);
      const bool avanzar = error < 35;
      if (avanzar != avanzando) {
        tecla("W", avanzar);
        avanzando = avanzar;
      }
      frame();
    }
    if (avanzando) tecla("W", false);
    frame();
    return glm::length(engine::Vec2(destino.x - pies().x, destino.z - pies().z)) < llegada + 0.3f;
  }

  // Stands `distancia` from `punto` on the line from it toward where he is (to look down at something
  // on the floor without it being under his feet).
  bool apartarseDe(engine::Vec3 punto, float distancia = 1.3f) {
    engine::Vec2 d(pies().x - punto.x, pies().z - punto.z);
    const float l = glm::length(d);
    if (l > distancia - 0.25f && l < distancia + 0.5f) return true;
    d = l > 1e-3f ? d / l : engine::Vec2(0, 1);
    return irA({punto.x + d.x * distancia, 0, punto.z + d.y * distancia}, 10, 0.2f);
  }
  // Turns the view onto `punto` until the view ray names `objetivo`.
  bool mirar(const IT_Interactivo& objetivo, engine::Vec3 punto, double plazo = 6) {
    const double fin = ahora() + plazo;
    while (ahora() < fin) {
      if (enVista() == &objetivo) return true;
      const engine::Vec3 c = camara().position();
      const float horizontal = glm::length(engine::Vec2(punto.x - c.x, punto.z - c.z));
      girarHacia(guinadaHacia(c, punto), glm::degrees(std::atan2(punto.y - c.y, horizontal)), 0.3f);
      frame();
    }
    return enVista() == &objetivo;
  }
  bool mirar(const IT_Interactivo& objetivo, double plazo = 6) {
    return mirar(objetivo, objetivo.transform().position(), plazo);
  }

  // The recorded events as an input script.
  std::string script() const {
    std::string s = "{\"events\": [\n";
    for (std::size_t i = 0; i < eventos_.size(); ++i)
      s += "  " + eventos_[i] + (i + 1 < eventos_.size() ? ",\n" : "\n");
    return s + "]}\n";
  }
  void guardar(const std::string& ruta) const { std::ofstream(ruta) << script(); }

 private:
  void enviar(const engine::InputEvent& e, const std::string& campos) {
    engine::Input::pushEvent(e);
    // Applied at the start of the next frame, whose clock is one frame on.
    std::ostringstream t;
    t << std::fixed << std::setprecision(4) << (ahora() + 1.0 / 60 - 0.002);
    eventos_.push_back("{\"t\": " + t.str() + ", " + campos + "}");
  }

  // An obstacle carved into the floor plan's copy; equal when it carves the same shape.
  struct Talla {
    engine::NavObstacle::Carving forma;
    engine::NavMeshData::ObstacleId id = 0;
    bool operator==(const Talla& o) const {
      const engine::NavObstacle::Carving &a = forma, &b = o.forma;
      return a.box == b.box && glm::length(a.center - b.center) < 0.01f && glm::length(a.half - b.half) < 0.01f &&
             std::abs(normalizar(a.yaw - b.yaw)) < 0.5f;
    }
  };

  static constexpr int kDedoBoton = 1, kDedoStick = 2, kDedoMirada = 3;
  SceneRun& run_;
  std::vector<std::string> eventos_;
  bool tactil_ = false;
  bool dedoMirada_ = false;
  engine::Vec2 posMirada_{0};
  std::unique_ptr<engine::NavMeshData> copia_;    // the floor plan without his own hole
  const engine::NavMeshData* copiaDe_ = nullptr;  // the scene's mesh it was copied from
  std::string copiaEscena_;
  std::vector<Talla> tallas_;  // what is carved into it

 public:
  // Whether the touch controls stand in for the keys.
  bool conTactil() const { return tactil_; }
};
