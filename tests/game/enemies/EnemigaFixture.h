#pragma once
// The second enemy built in code as its template builds it (root with agent, kinematic body, trigger
// capsule, sight, voices and brain, the body under it), beside EnemyTest's first enemy, player and
// floor. Like the level set-up, `encender` switches its components on.
#include <functional>

#include "game/core/Eventos.h"
#include "game/enemies/EN_EnemigoOrl.h"
#include "game/enemies/EN_VisionOrl.h"
#include "tests/game/enemies/EnemyFixture.h"

class EnemigaTest : public EnemyTest {
 protected:
  struct Enemiga {
    engine::SceneObject* root = nullptr;
    engine::SceneObject* body = nullptr;
    engine::NavAgent* agent = nullptr;
    EN_EnemigoOrl* brain = nullptr;
    EN_VisionOrl* vision = nullptr;
    EN_Voces* voces = nullptr;
    engine::AudioSource* voz = nullptr;
    engine::Vec3 position() const { return root->transform().position(); }
  };

  // Switched off as the scene has her until the level set-up calls for her. Level 3 speeds are set
  // here, since her own table comes 1.5 s after her set-up.
  Enemiga enemiga(engine::Vec3 at, EN_Recorrido* ruta, const std::function<void(Enemiga&)>& wire = nullptr) {
    Enemiga e;
    e.root = &make("Enemiga");
    e.root->setActive(false);
    e.root->setTag(ES_Tags::EnemigoOrl);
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
    e.voz->setEnabled(false);
    e.vision = &e.root->addComponent<EN_VisionOrl>();
    e.vision->_ignorarJugador = false;
    e.vision->ojos = &ojos;
    e.vision->jugador = jugadorRoot;
    e.vision->layer = engine::Layers::mask({"Default", "Estatico"});
    e.vision->setEnabled(false);
    e.voces = &e.root->addComponent<EN_Voces>();
    e.voces->audioEnemigo = e.voz;
    e.voces->tiempoMinimo = 5;
    e.voces->tiempoMaximo = 10;
    e.voces->vocesEspañol = voces();
    e.voces->setEnabled(false);
    e.brain = &e.root->addComponent<EN_EnemigoOrl>();
    e.brain->levelGame = 3;
    e.brain->distanciaMinimaAtacar = 1.6f;
    e.brain->StopDelay = 1;
    e.brain->jugador = jugadorRoot;
    e.brain->agente = e.agent;
    e.brain->visionOrl = e.vision;
    e.brain->recorrido = ruta;
    e.brain->voces = e.voces;
    e.brain->velocidad_Patrulla = 1;
    e.brain->velocidad_Persecucion = 1.7f;
    e.brain->tiempo_Alerta = 5.5f;
    e.brain->setEnabled(false);
    e.vision->enemigoOrl = e.brain;
    if (ruta) ruta->kestraParentOrl = e.body;
    if (wire) wire(e);
    e.root->setActive(true);
    return e;
  }

  static void encender(Enemiga& e) {
    e.vision->setEnabled(true);
    e.voces->setEnabled(true);
    e.voz->setEnabled(true);
    e.brain->setEnabled(true);
  }
};
