#pragma once
// The scene services doors, hiding spots and close-ups talk to, built in code on top of the player
// fixture: scene state, holder, sound pool and bank (every door and spot clip synthesized under its
// field's name), a hint box reached through the button bar, and the journal emptied. Helpers read
// what the pool plays and what the journal recorded.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Journal.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ST_Audio.h"
#include "game/core/Sonidos.h"
#include "game/interaction/IT_Cartera.h"
#include "game/player/UI_Canvas.h"
#include "game/player/UI_Observacion.h"
#include "tests/game/player_controls/PlayerFixture.h"

class EscenaTest : public PlayerTest {
 protected:
  using Sonido = std::pair<std::string, float>;  // clip name, volume

  EscenaTest() {
    engine::Journal::clear();
    engine::SceneObject& escena = make("Escena");
    escena.setActive(false);
    estado = &escena.addComponent<ES_EstadoEscena>();
    cartera = &escena.addComponent<IT_Cartera>();
    audio = &escena.addComponent<ST_Audio>();
    sonidos = &escena.addComponent<Sonidos>();
    nombrar(&Sonidos::puerta_abriendose, "puerta_abriendose");
    nombrar(&Sonidos::puerta_cerrandose, "puerta_cerrandose");
    nombrar(&Sonidos::puerta_cerrada, "puerta_cerrada");
    nombrar(&Sonidos::puerta_metal_abrir, "puerta_metal_abrir");
    nombrar(&Sonidos::boxOpen, "boxOpen");
    nombrar(&Sonidos::boxClose, "boxClose");
    nombrar(&Sonidos::shkaO, "shkaO");
    nombrar(&Sonidos::shkaclo, "shkaclo");
    nombrar(&Sonidos::openGates, "openGates");
    nombrar(&Sonidos::openCrank, "openCrank");
    nombrar(&Sonidos::openLever, "openLever");
    nombrar(&Sonidos::agarrarObjeto_1, "agarrarObjeto_1");
    nombrar(&Sonidos::Bedscreamer, "Bedscreamer");

    engine::SceneObject& hud = make("Barra");
    hud.setActive(false);
    barra = &hud.addComponent<UI_Canvas>();
    engine::SceneObject& panel = make("Pista", &hud);
    panel.addComponent<engine::Image>().setEnabled(false);
    textoPista = &make("Texto", &panel).addComponent<engine::Text>();
    textoPista->setEnabled(false);
    barra->observacion = &panel.addComponent<UI_Observacion>();
    escena.setActive(true);
    hud.setActive(true);
  }

  // What the sound pool is playing now, in pool order.
  std::vector<Sonido> sonando() const {
    std::vector<Sonido> out;
    for (int i = 0; i < ST_Audio::kFuentes; ++i) {
      const engine::AudioSource* f = audio->Fuente(i);
      if (f->isPlaying() && f->clip) out.emplace_back(f->clip->name(), f->volume);
    }
    return out;
  }
  // Lets every playing one-shot end (the synthesized clips last 0.1 s).
  void silencio() {
    while (!sonando().empty()) step();
  }
  // The hint on screen, or empty (hints show 0.25 s after they are asked for).
  std::string pista() const { return textoPista->enabled() ? textoPista->text : std::string(); }

  // How many times the journal holds `evento` (for `objeto`, when given).
  static int veces(std::string_view evento, const std::string& objeto = {}) {
    int n = 0;
    for (const engine::JournalEntry& e : engine::Journal::entries())
      if (e.event == evento && (objeto.empty() || e.object == objeto)) ++n;
    return n;
  }

  ES_EstadoEscena* estado = nullptr;
  IT_Cartera* cartera = nullptr;
  ST_Audio* audio = nullptr;
  Sonidos* sonidos = nullptr;
  UI_Canvas* barra = nullptr;
  engine::Text* textoPista = nullptr;

 private:
  void nombrar(Sonidos::Clip Sonidos::*campo, const char* nombre) {
    sonidos->*campo = engine::AudioClip::synthesized(nombre, 0.1);
  }
};
