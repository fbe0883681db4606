/*
 * Publishes the game's shared sounds as named fields of one component, so that scene data can fill
 * them in and other code can reach them through `sonidos`. Nothing is played or loaded here: the
 * work is the registration below, which runs during static initialization, and awake, which makes
 * this instance the current one.
 */
#include "game/core/Sonidos.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Registry.h"
#include "game/core/MS_MusicaPersecucion.h"

// Each line pairs a text name with a member. Renaming a member alone fails to compile, but a
// changed or mistyped text compiles without complaint and registers a different name. A new sound
// needs its own line here as well as its member.
static const engine::ComponentClass<Sonidos> registration("Sonidos", [](auto& c) {
  c.field("puerta_abriendose", &Sonidos::puerta_abriendose);
  c.field("puerta_cerrandose", &Sonidos::puerta_cerrandose);
  c.field("openGates", &Sonidos::openGates);
  c.field("openCrank", &Sonidos::openCrank);
  c.field("openLever", &Sonidos::openLever);
  c.field("descrew", &Sonidos::descrew);
  c.field("oven_open", &Sonidos::oven_open);
  c.field("oven_close", &Sonidos::oven_close);
  c.field("boxOpen", &Sonidos::boxOpen);
  c.field("boxClose", &Sonidos::boxClose);
  c.field("shkaO", &Sonidos::shkaO);
  c.field("shkaclo", &Sonidos::shkaclo);
  c.field("OilclothOpen1", &Sonidos::OilclothOpen1);
  c.field("OilclothOpen2", &Sonidos::OilclothOpen2);
  c.field("plugIn_Wire", &Sonidos::plugIn_Wire);
  c.field("PhoneNabor", &Sonidos::PhoneNabor);
  c.field("PhoneGudok", &Sonidos::PhoneGudok);
  c.field("cajon_abriendose", &Sonidos::cajon_abriendose);
  c.field("metal_1", &Sonidos::metal_1);
  c.field("metal_2", &Sonidos::metal_2);
  c.field("suspenso_1", &Sonidos::suspenso_1);
  c.field("voces_1", &Sonidos::voces_1);
  c.field("agarrarObjeto_1", &Sonidos::agarrarObjeto_1);
  c.field("baulAbriendose", &Sonidos::baulAbriendose);
  c.field("colocarObjeto", &Sonidos::colocarObjeto);
  c.field("abrirCajaFuerte", &Sonidos::abrirCajaFuerte);
  c.field("autoDeJuguete", &Sonidos::autoDeJuguete);
  c.field("maquina_comenzar", &Sonidos::maquina_comenzar);
  c.field("maquina_ganaste", &Sonidos::maquina_ganaste);
  c.field("maquina_ingresar_moneda", &Sonidos::maquina_ingresar_moneda);
  c.field("maquina_loop_mover", &Sonidos::maquina_loop_mover);
  c.field("maquina_musica", &Sonidos::maquina_musica);
  c.field("marcador_girar", &Sonidos::marcador_girar);
  c.field("puerta_cerrada", &Sonidos::puerta_cerrada);
  c.field("puerta_metal_abrir", &Sonidos::puerta_metal_abrir);
  // The ñ is part of the registered text, so its bytes depend on how this file is encoded. Saving
  // the file in another encoding could change the name while it still looks the same; the same
  // holds for `abrir_puerta_pequeña_1`.
  c.field("expulsar_muñeco", &Sonidos::expulsar_muñeco);
  c.field("escopeta_disparo", &Sonidos::escopeta_disparo);
  c.field("escopeta_recarga", &Sonidos::escopeta_recarga);
  c.field("reload_ammo", &Sonidos::reload_ammo);
  c.field("abrir_puerta_pequeña_1", &Sonidos::abrir_puerta_pequeña_1);
  c.field("acuchillar", &Sonidos::acuchillar);
  c.field("cuerpo_golpeando_suelo", &Sonidos::cuerpo_golpeando_suelo);
  c.field("bajar_palanca", &Sonidos::bajar_palanca);
  c.field("cerrar_compuerta", &Sonidos::cerrar_compuerta);
  c.field("estas_muerto", &Sonidos::estas_muerto);
  c.field("puerta_abriendose_y_rechinando", &Sonidos::puerta_abriendose_y_rechinando);
  c.field("pickUpItemCellar", &Sonidos::pickUpItemCellar);
  c.field("magicPickLock", &Sonidos::magicPickLock);
  c.field("Bedscreamer", &Sonidos::Bedscreamer);
  c.field("BearTrap", &Sonidos::BearTrap);
  c.field("BearTrapCatch", &Sonidos::BearTrapCatch);
  // Names differ by case: the second "untrap" part is lower case here, unlike the capital in
  // BearTrapCatch.
  c.field("BearTrapuntrap", &Sonidos::BearTrapuntrap);
  c.field("Push1", &Sonidos::Push1);
  c.field("Push2", &Sonidos::Push2);
  c.field("crackings", &Sonidos::crackings);
  // A separate entry from `metal_1` and `metal_2`, despite the near-identical spelling.
  c.field("metall", &Sonidos::metall);
  c.field("keyMetal", &Sonidos::keyMetal);
  c.field("shotgun", &Sonidos::shotgun);
  c.field("screwdriver", &Sonidos::screwdriver);
  c.field("wire", &Sonidos::wire);
  // The spelling is the name itself. Tidying the text here would also require changing all data
  // that uses it.
  c.field("PictOueces", &Sonidos::PictOueces);
  c.field("book", &Sonidos::book);
  c.field("huyna_wood", &Sonidos::huyna_wood);
  c.field("audios_casete", &Sonidos::audios_casete);
  c.field("YsoldePhrases", &Sonidos::YsoldePhrases);
  c.field("musicaAmbiente", &Sonidos::musicaAmbiente);
  c.field("sonidoAmbiente", &Sonidos::sonidoAmbiente);
  c.field("sonidoFinal", &Sonidos::sonidoFinal);
  c.field("vocesAmbiente", &Sonidos::vocesAmbiente);
  c.field("musicaPersecucion", &Sonidos::musicaPersecucion);
});

void Sonidos::awake() {
  // The assignment has no condition, so it replaces any earlier value. Code that uses `sonidos`
  // must run after this awake; another component's awake may come too early.
  sonidos = this;
}
