#pragma once
// Sonidos: the scene's bank of sound clips and of its long-running sources, reached through one
// static instance. Every field is set in the scene; each component names the fields it plays.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class MS_MusicaPersecucion;

class Sonidos : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;
  using Clips = std::vector<Clip>;

  // The scene's bank, set at creation.
  inline static engine::Ref<Sonidos> sonidos;

  // Single clips. The doors take opening and closing clips in pairs: puerta_abriendose and
  // puerta_cerrandose, oven_open and oven_close, boxOpen and boxClose, shkaO and shkaclo.
  Clip puerta_abriendose;
  Clip puerta_cerrandose;
  Clip openGates;
  Clip openCrank;
  Clip openLever;
  Clip descrew;
  Clip oven_open;
  Clip oven_close;
  Clip boxOpen;
  Clip boxClose;
  Clip shkaO;
  Clip shkaclo;
  Clip OilclothOpen1;
  Clip OilclothOpen2;
  Clip plugIn_Wire;
  Clip PhoneNabor;
  Clip PhoneGudok;
  Clip cajon_abriendose;
  Clip metal_1;
  Clip metal_2;
  Clip suspenso_1;
  Clip voces_1;
  Clip agarrarObjeto_1;
  Clip baulAbriendose;
  Clip colocarObjeto;
  Clip abrirCajaFuerte;
  Clip autoDeJuguete;
  Clip maquina_comenzar;
  Clip maquina_ganaste;
  Clip maquina_ingresar_moneda;
  Clip maquina_loop_mover;
  Clip maquina_musica;
  Clip marcador_girar;
  Clip puerta_cerrada;
  Clip puerta_metal_abrir;
  Clip expulsar_muñeco;
  Clip escopeta_disparo;
  Clip escopeta_recarga;
  Clip reload_ammo;
  Clip abrir_puerta_pequeña_1;
  Clip acuchillar;
  Clip cuerpo_golpeando_suelo;
  Clip bajar_palanca;
  Clip cerrar_compuerta;
  Clip estas_muerto;
  Clip puerta_abriendose_y_rechinando;
  Clip pickUpItemCellar;
  Clip magicPickLock;
  Clip Bedscreamer;
  Clip BearTrap;
  Clip BearTrapCatch;
  Clip BearTrapuntrap;
  Clip Push1;
  Clip Push2;

  // Clip arrays: landing sounds by an item's sound kind, the cassettes by number, the visitor's
  // phrases, the creaking floors.
  Clips crackings;
  Clips metall;
  Clips keyMetal;
  Clips shotgun;
  Clips screwdriver;
  Clips wire;
  Clips PictOueces;
  Clips book;
  Clips huyna_wood;
  Clips audios_casete;
  Clips YsoldePhrases;

  // Long-running players, started, stopped and faded by the death sequences and the enemy voices.
  engine::Ref<engine::AudioSource> musicaAmbiente;
  engine::Ref<engine::AudioSource> sonidoAmbiente;
  engine::Ref<engine::AudioSource> sonidoFinal;
  engine::Ref<engine::AudioSource> vocesAmbiente;
  engine::Ref<MS_MusicaPersecucion> musicaPersecucion;

  void awake() override;
};
