#pragma once
// The cellar's pieces, built in code on the scene-services fixture: the level's manager, the code book
// with its text, the spawn-spot registry, and the clips of the cellar and the phone synthesized under
// their field names.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/core/Eventos.h"
#include "game/core/SceneCellarManager.h"
#include "game/interaction/OJ_Contenido.h"
#include "game/puzzles/BookPizzaPuzzle.h"
#include "tests/game/interaction/EscenaFixture.h"

class BodegaTest : public EscenaTest {
 protected:
  BodegaTest() {
    for (auto [campo, nombre] :
         {std::pair{&Sonidos::pickUpItemCellar, "pickUpItemCellar"},
          std::pair{&Sonidos::magicPickLock, "magicPickLock"}, std::pair{&Sonidos::PhoneNabor, "PhoneNabor"},
          std::pair{&Sonidos::PhoneGudok, "PhoneGudok"}})
      sonidos->*campo = engine::AudioClip::synthesized(nombre, 0.1);
    make("Oido").addComponent<engine::AudioListener>();
    manager = &make("Bodega").addComponent<SceneCellarManager>();
    engine::SceneObject& libro = make("Libro de codigos");
    codigo = &make("Codigo", &libro).addComponent<engine::Text>();
    libroCodigos = &libro.addComponent<BookPizzaPuzzle>();
    libroCodigos->CodeText = codigo;
    contenido = &make("Contenido").addComponent<OJ_Contenido>();
  }

  // The warnings and errors logged so far, one a line.
  static std::string avisos() {
    std::string texto;
    for (const auto& l : engine::log::lines())
      if (l.level != engine::LogLevel::Info) texto += l.text + "\n";
    return texto;
  }

  // Journal entries of the cellar's counts for `objeto` (their detail follows the name).
  static int recogidas(const std::string& objeto) {
    int n = 0;
    for (const engine::JournalEntry& e : engine::Journal::entries())
      if (e.event == Eventos::RecogidoBodega && e.object.rfind(objeto + " ", 0) == 0) ++n;
    return n;
  }

  SceneCellarManager* manager = nullptr;
  BookPizzaPuzzle* libroCodigos = nullptr;
  engine::Text* codigo = nullptr;
  OJ_Contenido* contenido = nullptr;
};
