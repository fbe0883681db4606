// Every screen of the menu drawn in a real (hidden) window: each picture has its text drawn and is no
// flat fill, and no two screens look the same.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "engine/app/Application.h"
#include "engine/render/Window.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"
#include "game/core/ES_Escenas.h"
#include "game/menus/SC_Cofre.h"
#include "game/menus/UI_Boton_Ajustes.h"
#include "game/menus/UI_Boton_Empezar.h"
#include "game/menus/UI_Boton_Tienda.h"
#include "game/menus/UI_OpcionesDePrivacidad.h"
#include "game/menus/UI_Ver_Comic.h"
#include "tests/support/EngineFixture.h"

namespace {

// Opens each menu screen in turn in a hidden window and judges the pixels read back from it. A
// table pairs a screen's name with the call that opens it, and the one test walks that table: it
// reloads the menu scene, opens the screen, lets 80 frames pass and then checks colours, bright
// pixels and a hash. The set of hashes outlives the loop, which is how a screen is compared with
// those before it. Where no window can be opened the test is skipped instead of failing.
constexpr int kAncho = 640, kAlto = 360;

struct Pantalla {
  const char* nombre;
  void (*abrir)(engine::World&);
};

template <class T>
T& en(engine::World& w, const char* ruta) {
  // Neither step is checked, so the path must lead to an object that has a T.
  return *w.find(ruta)->getComponent<T>();
}

const Pantalla kPantallas[] = {
    {"inicio", [](engine::World&) {}},
    {"empezar", [](engine::World& w) { en<UI_Boton_Empezar>(w, "Menu").AbrirPanelEmpezar(); }},
    {"creditos", [](engine::World& w) { en<UI_Boton_Empezar>(w, "Menu").AbrirPanelCredits(); }},
    {"ajustes", [](engine::World& w) { en<UI_Boton_Ajustes>(w, "Menu").Abrir_Ajustes(); }},
    {"niveles", [](engine::World& w) { w.find("Canvas Menu")->transform().find("Panel Niveles")->object().setActive(true); }},
    {"privacidad", [](engine::World& w) { en<UI_OpcionesDePrivacidad>(w, "Privacidad").Activar_OpcionesDePrivacidad(); }},
    {"comic", [](engine::World& w) { en<UI_Ver_Comic>(w, "Canvas Menu/Panel Inicio/Boton Comic").Activar_Comic(); }},
    {"tienda", [](engine::World& w) { en<UI_Boton_Tienda>(w, "Canvas Menu/Panel Inicio/Contenido/Boton Tienda").onTap(); }},
    {"cofre", [](engine::World& w) {
       en<SC_Cofre>(w, "Sistema Cofre").VideoRecompensadoCerrado(true);
       for (const auto& raiz : w.roots())  // the chest button shows the chest screen's canvas too
         if (raiz->name() == "Canvas Cofre") raiz->setActive(true);
     }},
};

class PantallasTest : public EngineTest {
 protected:
  void SetUp() override {
    // A function-local static opens the window once per process and keeps the result for later
    // set-ups.
    static const bool abierta = engine::Window::open("menu", kAncho, kAlto, true);
    if (!abierta) GTEST_SKIP() << "no OpenGL context can be made here: " << engine::Window::lastError();
    engine::Screen::setSize(kAncho, kAlto);
    engine::Quality::setLevel(5);
    engine::Quality::setVSyncCount(0);
    world().setBuildList(engine::BuildList::load(engine::Assets::contentRoot()));
    world().loadSceneNow(ES_Escenas::Menu);
    step();
  }
};

TEST_F(PantallasTest, EveryScreenIsDrawnWithItsText) {
  std::set<std::uint64_t> vistas;  // a hash of each picture
  for (const Pantalla& p : kPantallas) {
    SCOPED_TRACE(p.nombre);
    // A fresh scene closes whatever the previous row opened, so one picture cannot leak into the
    // next.
    world().loadSceneNow(ES_Escenas::Menu);
    step();
    p.abrir(world());
    step(80);  // fades are over, the comic's first caption mostly in
    int w = 0, h = 0;
    const std::vector<std::uint8_t> px = engine::Window::readScreen(w, h);
    ASSERT_EQ(px.size(), static_cast<std::size_t>(w) * h * 4);
    std::set<std::uint32_t> colores;
    int claros = 0;
    for (std::size_t i = 0; i + 3 < px.size(); i += 4) {
      // Four bits per channel are kept, so near shades count as one: 200, 100, 50 gives 12, 6, 3,
      // that is 0xC63.
      colores.insert((px[i] >> 4) << 8 | (px[i + 1] >> 4) << 4 | (px[i + 2] >> 4));
      claros += (px[i] + px[i + 1] + px[i + 2]) > 400;
    }
    EXPECT_GT(colores.size(), 6u) << "not a flat fill";
    EXPECT_GT(claros, 200) << "bright text is drawn";
    std::uint64_t hash = 1469598103934665603ull;
    for (std::uint8_t b : px) hash = (hash ^ b) * 1099511628211ull;
    // insert().second is false when an earlier screen already gave this hash.
    EXPECT_TRUE(vistas.insert(hash).second) << "looks like another screen";
  }
}

}  // namespace
