#pragma once
// A first enemy built in code as the enemy template builds it (root with agent, kinematic body and
// trigger capsule, eyes, voices and route; the sensor, brain and route on the root), a player root on
// a 30 m floor, and the navigation mesh baked from the static boxes. Frames are 1/60 s.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Journal.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Layers.h"
#include "game/core/ES_Tags.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/enemies/EN_Recorrido.h"
#include "game/enemies/EN_Vision.h"
#include "game/enemies/EN_Voces.h"
#include "game/enemies/IKnowYouNerby.h"
#include "game/player/JG_Jugador.h"
#include "tests/game/player_controls/PlayerFixture.h"

class EnemyTest : public PlayerTest {
 protected:
  struct Enemy {
    engine::SceneObject* root = nullptr;
    engine::SceneObject* body = nullptr;
    engine::NavAgent* agent = nullptr;
    EN_Enemigo* brain = nullptr;
    EN_Vision* vision = nullptr;
    EN_Voces* voces = nullptr;
    engine::AudioSource* voz = nullptr;
    EN_Recorrido* ruta = nullptr;
    engine::SceneObject* spawn = nullptr;
    std::vector<engine::SceneObject*> puntos;
    engine::Vec3 position() const { return root->transform().position(); }
  };

  EnemyTest() { engine::Journal::clear(); }

  engine::Navigation& nav() { return *world().subsystem<engine::Navigation>(); }

  // The floor (30 m square, top at y = 0) and whatever `walls` adds, then the bake.
  void room(const std::function<void()>& walls = nullptr) {
    solid("Suelo", {0, -0.5f, 0}, {30, 1, 30});
    if (walls) walls();
    nav().bake();
  }
  engine::SceneObject& wall(const std::string& name, engine::Vec3 center, engine::Vec3 size) {
    return solid(name, center, size, ES_Tags::Nulo);
  }

  // The player root standing at `at` (floor level), with JG_Jugador wired to its camera.
  Player& jugadorEn(engine::Vec3 at) {
    jugador_ = player({at.x, kDePie + at.y, at.z}, false, [this](Player& p) {
      jugadorRoot = &p.root->addComponent<JG_Jugador>();
      jugadorRoot->fp_Controller = p.motor;
      jugadorRoot->fp_CameraLook = p.look;
      jugadorRoot->camaraJugador = p.camera->getComponent<engine::Camera>();
    });
    return jugador_;
  }

  // Three takes in each group so that a test can tell that a line played.
  static EN_Voces_Contenido voces(double segundos = 1.0) {
    EN_Voces_Contenido c;
    auto grupo = [segundos](const std::string& n) {
      EN_Voces_Grupo g;
      g.audios.push_back(engine::AudioClip::synthesized(n, segundos));
      return std::vector<EN_Voces_Grupo>{g};
    };
    c.patrullar = grupo("patrullar");
    c.perseguir = grupo("perseguir");
    c.observar = grupo("observar");
    c.atacar = grupo("atacar");
    c.verDron = grupo("verDron");
    c.escucharMuñeco = grupo("escucharMuñeco");
    c.escucharTelefono = grupo("escucharTelefono");
    c.romperTelefono = grupo("romperTelefono");
    c.escucharCrujido = grupo("escucharCrujido");
    return c;
  }

  // The enemy at `at` facing +z, with patrol points `puntos` and its reappearance point at `spawn`.
  // Level 3 speeds; the brain sees (its scene flag cleared). `wire` runs before the root wakes.
  Enemy enemigo(engine::Vec3 at, std::vector<engine::Vec3> puntos = {{8, 0, 8}, {-8, 0, 8}},
                engine::Vec3 spawn = {0, 0, -10}, const std::function<void(Enemy&)>& wire = nullptr) {
    Enemy e;
    e.root = &make("Enemigo");
    e.root->setActive(false);
    e.root->setTag(ES_Tags::Enemigo);
    e.root->transform().setPosition(at);
    auto& rb = e.root->addComponent<engine::RigidBody>();
    rb.isKinematic = true;
    auto& cap = e.root->addComponent<engine::CapsuleCollider>();
    cap.isTrigger = true;
    cap.radius = 0.45f;
    cap.height = 1.9f;
    cap.center = {0, 0.95f, 0};
    e.body = &make("Cuerpo", e.root);
    engine::SceneObject& ojos = make("Ojos", e.body);
    ojos.transform().setLocalPosition({0, 1.7f, 0.2f});
    e.agent = &e.root->addComponent<engine::NavAgent>();
    e.agent->stoppingDistance = 0.4f;
    e.agent->angularSpeed = 720;
    e.voz = &e.root->addComponent<engine::AudioSource>();
    e.voz->playOnAwake = false;
    e.spawn = &make("Reaparicion");
    e.spawn->transform().setPosition(spawn);
    engine::SceneObject& ruta = make("Recorrido");
    e.ruta = &ruta.addComponent<EN_Recorrido>();
    for (std::size_t i = 0; i < puntos.size(); ++i) {
      engine::SceneObject& p = make("Punto" + std::to_string(i), &ruta);
      p.transform().setPosition(puntos[i]);
      auto& n = p.addComponent<IKnowYouNerby>();
      n.d1 = 0.5f;
      n.d2 = 8;
      e.ruta->puntosRecorrido.push_back(&p);
      e.puntos.push_back(&p);
    }
    e.ruta->kestraParent = e.body;
    e.vision = &e.root->addComponent<EN_Vision>();
    e.vision->_ignorarJugador = false;
    e.vision->ojos = &ojos;
    e.vision->jugador = jugadorRoot;
    e.vision->layer = engine::Layers::mask({"Default", "Estatico"});
    e.voces = &e.root->addComponent<EN_Voces>();
    e.voces->audioEnemigo = e.voz;
    e.voces->tiempoMinimo = 5;
    e.voces->tiempoMaximo = 10;
    e.voces->vocesEspañol = voces();
    e.brain = &e.root->addComponent<EN_Enemigo>();
    e.brain->levelGame = 3;
    e.brain->distanciaMinimaAtacar = 1.6f;
    e.brain->StopDelay = 1;
    e.brain->jugador = jugadorRoot;
    e.brain->agente = e.agent;
    e.brain->vision = e.vision;
    e.brain->recorrido = e.ruta;
    e.brain->voces = e.voces;
    e.brain->SpawnHesperaPoint = e.spawn;
    e.vision->enemigo = e.brain;
    e.voces->enemigo = e.brain;
    if (jugadorRoot) jugadorRoot->enemigo = e.brain;
    if (wire) wire(e);
    e.root->setActive(true);
    return e;
  }

  // Frames until `done` holds, at most `seconds`; false when it never did.
  template <class F>
  bool until(F done, double seconds = 30) {
    for (int i = 0, n = static_cast<int>(seconds * 60); i < n; ++i) {
      if (done()) return true;
      step();
    }
    return done();
  }

  // How many journal entries of `event` there are.
  static int count(std::string_view event) {
    int n = 0;
    for (const auto& e : engine::Journal::entries())
      if (e.event == event) ++n;
    return n;
  }

  JG_Jugador* jugadorRoot = nullptr;
  Player jugador_;
};
