#pragma once
// A pilot that plays the cellar through its input only: it reads where things are to decide what to
// press, and every key, mouse motion and touch it sends goes through the input script player, timed
// half a frame after the frame that decided it, so that the events it wrote replay frame for frame
// from a file (`--input`). It never changes the scene itself.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavPath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/player/JG_Jugador.h"
#include "game/puzzles/BearTrapTevra.h"
#include "game/puzzles/CrackingFloors.h"
#include "tests/support/EngineFixture.h"

class PilotoBodega {
 public:
  explicit PilotoBodega(SceneRun& c) : c_(c) {}

  // The events sent so far, as an input script.
  std::string guion() const {
    std::string s = "{ \"events\": [\n";
    for (std::size_t i = 0; i < eventos_.size(); ++i)
      s += "  " + eventos_[i] + (i + 1 < eventos_.size() ? ",\n" : "\n");
    return s + "] }\n";
  }

  void frames(int n) { c_.frames(n); }
  engine::World& world() { return c_.world(); }

  void enviar(const std::string& cuerpo) {
    char t[32];
    std::snprintf(t, sizeof t, "%.6f", engine::Time::unscaledTime() + 0.5 / 60);
    const std::string e = std::string("{\"t\": ") + t + ", " + cuerpo + "}";
    eventos_.push_back(e);
    engine::Input::playScript(engine::InputScript::fromText("{\"events\": [" + e + "]}"));
  }
  void tecla(const std::string& k, bool abajo) {
    enviar("\"key\": \"" + k + "\", \"down\": " + (abajo ? "true" : "false"));
  }
  void pulsarTecla(const std::string& k) {
    tecla(k, true);
    frames(2);
    tecla(k, false);
    frames(2);
  }
  void raton(float dx, float dy) {
    char d[96];
    std::snprintf(d, sizeof d, "\"mouse\": \"delta\", \"dx\": %.0f, \"dy\": %.0f", dx, dy);
    enviar(d);
  }
  // A tap in the middle of a widget.
  void tocar(const engine::SceneObject& widget) {
    engine::Vec3 esquinas[4];
    widget.getComponent<engine::RectTransform>()->worldCorners(esquinas);
    const engine::Vec3 centro = (esquinas[0] + esquinas[2]) * 0.5f;
    char d[128];
    std::snprintf(d, sizeof d, "\"touch\": \"down\", \"id\": 1, \"x\": %.0f, \"y\": %.0f", centro.x, centro.y);
    enviar(d);
    frames(2);
    enviar("\"touch\": \"up\", \"id\": 1");
    frames(2);
    tocado_ = true;
  }
  // After a touch the desktop look has let the mouse go: a click on the view takes it again.
  void retomarRaton() {
    if (!tocado_) return;
    tocado_ = false;
    enviar("\"mouse\": \"move\", \"x\": 640, \"y\": 400");
    frames(2);
    enviar("\"mouse\": \"down\", \"button\": 0");
    frames(2);
    enviar("\"mouse\": \"up\", \"button\": 0");
    frames(2);
  }

  // The camera's yaw (degrees, 0 north, 90 east) and pitch (down positive).
  // The player's camera (the building's player carries it elsewhere in his rig than the cellar's).
  engine::SceneObject& camara() {
    if (engine::SceneObject* c = world().find("Jugador/Cabeza/Camara")) return *c;
    return world().findObjectOfType<JG_Jugador>(true)->camaraJugador->object();
  }
  engine::SceneObject& jugador() { return *world().find("Jugador"); }

  // Turns the view toward `objetivo` (yaw, and pitch unless `soloGiro`) by mouse motion.
  bool mirar(engine::Vec3 objetivo, bool soloGiro = false, float tolerancia = 2) {
    retomarRaton();
    for (int i = 0; i < 400; ++i) {
      const engine::Vec3 desde = camara().transform().position();
      const engine::Vec3 d = objetivo - desde;
      const engine::Vec3 f = camara().transform().forward();
      const float errorGiro = angulo(std::atan2(d.x, d.z) - std::atan2(f.x, f.z));
      const float horizontal = std::sqrt(d.x * d.x + d.z * d.z);
      const float errorPaso =
          soloGiro ? 0 : angulo(std::atan2(-d.y, horizontal) - std::atan2(-f.y, std::sqrt(f.x * f.x + f.z * f.z)));
      if (std::fabs(errorGiro) < tolerancia && std::fabs(errorPaso) < tolerancia) {
        frames(6);
        return true;
      }
      raton(std::clamp(errorGiro * ganancia_, -80.f, 80.f), std::clamp(-errorPaso * ganancia_, -80.f, 80.f));
      frames(3);
    }
    return false;
  }

  // The floor under `p` on the navigation mesh (the building has floors one above the other); the
  // ground plane where the mesh is out of reach.
  static engine::Vec3 suelo(engine::Vec3 p) {
    engine::NavMeshHit h;
    if (engine::NavMesh::samplePosition(p, 2.5f, -1, h)) return h.position;
    return {p.x, 0, p.z};
  }

  // Places to run to from the enemy: `escapar` picks the one farthest from it whose path keeps clear
  // of it.
  std::vector<engine::Vec3> refugios;

  engine::SceneObject* enemigo() {
    for (auto* e : world().findObjectsOfType<EN_Enemigo>()) return &e->object();
    return nullptr;
  }
  bool cercaDelEnemigo(float metros) {
    const engine::SceneObject* e = enemigo();
    if (!e) return false;
    const engine::Vec3 d = e->transform().position() - jugador().transform().position();
    return std::sqrt(d.x * d.x + d.z * d.z) < metros;
  }
  // The refuge farthest from the enemy at `e` among those whose way keeps 2 m clear of it; without
  // one, the one whose way keeps clearest.
  engine::Vec3 refugio(engine::Vec3 e) {
    const engine::Vec3 p = jugador().transform().position();
    float mejor = -1, masLibre = -1;
    engine::Vec3 destino = p, alternativa = p;
    for (const engine::Vec3& r : refugios) {
      engine::NavPath camino;
      engine::NavMesh::calculatePath(suelo(p), r, engine::NavMesh::kAllAreas, camino);
      if (camino.corners().size() < 2) continue;
      float libre = 1e9f;
      for (std::size_t i = 1; i < camino.corners().size(); ++i)
        libre = std::min(libre, distanciaASegmento(e, camino.corners()[i - 1], camino.corners()[i]));
      const float lejos = glm::length(engine::Vec2(r.x - e.x, r.z - e.z));
      if (libre > 2.0f && lejos > mejor) mejor = lejos, destino = r;
      if (libre > masLibre) masLibre = libre, alternativa = r;
    }
    return mejor >= 0 ? destino : alternativa;
  }
  bool enemigoCercaDe(engine::Vec3 punto, float metros) {
    const engine::SceneObject* e = enemigo();
    if (!e) return false;
    const engine::Vec3 d = e->transform().position() - punto;
    return std::sqrt(d.x * d.x + d.z * d.z) < metros;
  }
  // Goes to the refuge farthest from the enemy whose way keeps clear of it.
  void huir(engine::Vec3 /*de*/) {
    const engine::SceneObject* e = enemigo();
    if (!e) return;
    huyendo_ = true;
    irA(refugio(e->transform().position()), 0.8f);
    huyendo_ = false;
  }
  // Runs off to a refuge while the enemy is near, up to `veces` times.
  void escapar(int veces = 4) {
    for (int n = 0; n < veces && cercaDelEnemigo(3); ++n) {
      const engine::Vec3 e = enemigo()->transform().position();
      huyendo_ = true;
      irA(refugio(e), 0.8f);
      huyendo_ = false;
    }
  }
  // Waits `segundos`, running off whenever the enemy comes near.
  void esperar(double segundos) {
    const double fin = engine::Time::unscaledTime() + segundos;
    while (engine::Time::unscaledTime() < fin) {
      if (cercaDelEnemigo(6)) escapar(1);
      frames(10);
    }
  }

  // Walks to within `cerca` metres of `destino` (on the floor plane), steering with the mouse.
  bool caminar(engine::Vec3 destino, float cerca = 0.4f, double segundos = 30) {
    retomarRaton();
    const double fin = engine::Time::unscaledTime() + segundos;
    bool andando = false;
    while (engine::Time::unscaledTime() < fin) {
      const engine::Vec3 p = jugador().transform().position();
      const engine::Vec2 falta(destino.x - p.x, destino.z - p.z);
      if (glm::length(falta) < cerca) break;
      if (!huyendo_ && cercaDelEnemigo(2.0f)) {
        if (andando) tecla("W", false);
        frames(2);
        cortado_ = true;
        return false;
      }
      const engine::Vec3 f = camara().transform().forward();
      const float error = angulo(std::atan2(falta.x, falta.y) - std::atan2(f.x, f.z));
      if (std::fabs(error) > 25) {
        if (andando) tecla("W", andando = false);
        raton(std::clamp(error * ganancia_, -80.f, 80.f), 0);
        frames(3);
        continue;
      }
      if (std::fabs(error) > 2) raton(std::clamp(error * ganancia_, -40.f, 40.f), 0);
      if (!andando) tecla("W", andando = true);
      frames(2);
    }
    if (andando) tecla("W", false);
    frames(10);
    const engine::Vec3 p = jugador().transform().position();
    return glm::length(engine::Vec2(destino.x - p.x, destino.z - p.z)) < cerca + 0.3f;
  }

  // What the floor holds that he keeps off: an armed trap, a creaking board that is on. Each is a
  // circle on the floor plane that his capsule (0.5 m) stays out of, with half a metre to spare.
  struct Peligro {
    engine::Vec3 centro;
    float radio;
  };
  std::vector<Peligro> peligros() {
    constexpr float kHolgura = 0.5f + 0.5f;
    std::vector<Peligro> hay;
    auto añadir = [&](const engine::SceneObject& o) {
      for (const engine::BoxCollider* caja : o.getComponentsInChildren<engine::BoxCollider>())
        if (caja->isTrigger) {
          const engine::Vec3 c = caja->transform().position() + caja->center;
          hay.push_back({engine::Vec3(c.x, 0, c.z),
                         0.5f * std::sqrt(caja->size.x * caja->size.x + caja->size.z * caja->size.z) + kHolgura});
        }
    };
    for (const BearTrapTevra* t : world().findObjectsOfType<BearTrapTevra>())
      if (t->dontUsed && !t->trapped) añadir(t->object());
    for (const CrackingFloors* f : world().findObjectsOfType<CrackingFloors>()) añadir(f->object());
    return hay;
  }

  // The path's corners with turns added around every hazard a leg would cross (a hazard he starts in
  // or walks to is left alone: nothing keeps him off it).
  std::vector<engine::Vec3> rodear(std::vector<engine::Vec3> esquinas) {
    const std::vector<Peligro> hay = peligros();
    auto dentro = [](const Peligro& h, engine::Vec3 p) {
      return glm::length(engine::Vec2(p.x - h.centro.x, p.z - h.centro.z)) < h.radio;
    };
    // A straight walk on the mesh from `desde` to `punto`.
    auto recto = [](engine::Vec3 desde, engine::Vec3 punto) {
      engine::NavPath camino;
      engine::NavMesh::calculatePath(desde, punto, engine::NavMesh::kAllAreas, camino);
      return camino.status() == engine::NavPathStatus::Complete && camino.corners().size() == 2 &&
             glm::length(engine::Vec2(camino.corners().back().x - punto.x, camino.corners().back().z - punto.z)) < 0.2f;
    };
    for (int vuelta = 0; vuelta < 12; ++vuelta) {
      bool añadido = false;
      for (std::size_t i = 1; i < esquinas.size() && !añadido; ++i) {
        const engine::Vec3 a = esquinas[i - 1], b = esquinas[i];
        for (const Peligro& h : hay) {
          if (dentro(h, esquinas.front()) || dentro(h, esquinas.back())) continue;
          if (distanciaASegmento(h.centro, a, b) >= h.radio) continue;
          // A turn out from the hazard through the leg's nearest point, just past its edge; on the other
          // side when the legs to and from it are not straight walks on the mesh.
          const engine::Vec2 ab(b.x - a.x, b.z - a.z);
          const float l = glm::dot(ab, ab);
          const float t =
              l > 0 ? std::clamp(glm::dot(engine::Vec2(h.centro.x - a.x, h.centro.z - a.z), ab) / l, 0.f, 1.f) : 0.f;
          engine::Vec2 fuera = engine::Vec2(a.x, a.z) + ab * t - engine::Vec2(h.centro.x, h.centro.z);
          if (glm::length(fuera) < 0.05f) fuera = engine::Vec2(-ab.y, ab.x);
          fuera = glm::normalize(fuera) * (h.radio + 0.3f);
          for (const float lado : {1.f, -1.f}) {
            const engine::Vec3 giro(h.centro.x + lado * fuera.x, 0, h.centro.z + lado * fuera.y);
            if (!recto(a, giro) || !recto(giro, b)) continue;
            esquinas.insert(esquinas.begin() + static_cast<std::ptrdiff_t>(i), giro);
            añadido = true;
            break;
          }
          if (añadido) break;
        }
      }
      if (!añadido) break;
    }
    return esquinas;
  }

  // Walks to `destino` along the navigation mesh's path, around the hazards (again from wherever he
  // stands when a walk is cut short, by a catch say).
  bool irA(engine::Vec3 destino, float cerca = 0.4f) {
    for (int intento = 0; intento < 4; ++intento) {
      const engine::Vec3 p = jugador().transform().position();
      engine::NavPath camino;
      engine::NavMesh::calculatePath(suelo(p), destino, engine::NavMesh::kAllAreas, camino);
      if (camino.corners().empty()) return false;
      const std::vector<engine::Vec3> esquinas = rodear(camino.corners());
      bool bien = true;
      cortado_ = false;
      for (std::size_t i = 1; i < esquinas.size() && bien; ++i) {
        const bool ultimo = i + 1 == esquinas.size();
        bien = caminar(esquinas[i], ultimo ? cerca : 0.5f, 20);
      }
      if (bien) return true;
      if (cortado_ && !huyendo_) escapar(2);
    }
    return false;
  }

  // Goes up to `objeto`, looks at it and presses the hand key until `hecho()` holds.
  template <class F>
  bool usar(const engine::SceneObject& objeto, F hecho, int intentos = 12, float distancia = 1.2f) {
    for (int intento = 0; intento < intentos && !hecho(); ++intento) {
      const engine::Vec3 en = objeto.transform().position();
      if (cercaDelEnemigo(3)) escapar();
      if (enemigoCercaDe(en, 2.6f)) {
        // It waits by the object: keep away for a while.
        huir(en);
        esperar(4);
        continue;
      }
      if (!irA(en, distancia)) continue;
      if (cercaDelEnemigo(2.6f)) {
        escapar();
        continue;
      }
      if (!mirar(en)) continue;
      pulsarTecla("F");
      frames(20);
    }
    return hecho();
  }

 private:
  static float distanciaASegmento(engine::Vec3 p, engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec2 ab(b.x - a.x, b.z - a.z), ap(p.x - a.x, p.z - a.z);
    const float l = glm::dot(ab, ab);
    const float t = l > 0 ? std::clamp(glm::dot(ap, ab) / l, 0.f, 1.f) : 0.f;
    return glm::length(ap - ab * t);
  }
  static float angulo(float radianes) {
    float g = glm::degrees(radianes);
    while (g > 180) g -= 360;
    while (g < -180) g += 360;
    return g;
  }

  SceneRun& c_;
  std::vector<std::string> eventos_;
  float ganancia_ = 4.0f;
  bool huyendo_ = false;
  bool tocado_ = false;  // a touch came last: the mouse is free
  bool cortado_ =
      false;  // the last walk stopped because the enemy came close  // pixels of mouse motion per degree still to turn
};
