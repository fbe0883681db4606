// The puzzle chains of the main building played end to end through input only: the pilot walks with
// the keys, looks with the mouse and uses things with the hand key or a tap on the hand button.
#include <cstdlib>

#include "engine/core/Random.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Image.h"
#include "game/core/Eventos.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/enemies/EN_Vision.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Puerta.h"
#include "game/interaction/IT_PuertaBase.h"
#include "game/interaction/IT_Recogible.h"
#include "game/puzzles/PZ_1_BotonDiamante.h"
#include "game/puzzles/PZ_1_CajaFuerte.h"
#include "game/puzzles/PZ_1_Celular.h"
#include "game/puzzles/PZ_1_Codigo.h"
#include "game/puzzles/PZ_1_Puerta.h"
#include "game/puzzles/PZ_3_Maquina.h"
#include "game/puzzles/PZ_3_Maquina_Moneda.h"
#include "game/puzzles/PZ_3_Moneda.h"
#include "game/puzzles/PZ_3_Peluche.h"
#include "game/puzzles/PZ_3_Peluches.h"
#include "game/puzzles/PZ_3_Puerta.h"
#include "game/puzzles/PZ_Bateria.h"
#include "game/puzzles/PZ_Palanca.h"
#include "game/puzzles/PZ_Puerta_Final.h"
#include "tests/game/puzzles/JuegoPuzles.h"
#include "tests/game/puzzles/Piloto.h"

namespace {

// A step of a run: on failure the run stops and names the step.
#define PASO(x)     \
  do {              \
    if (!(x)) {     \
      fallo_ = #x;  \
      return false; \
    }               \
  } while (0)

class RecorridoTest : public JuegoPuzlesTest {
 protected:
  void SetUp() override {
    cargar();
    piloto_ = std::make_unique<Piloto>(*run_);
  }
  Piloto& piloto() { return *piloto_; }
  IT_Interactivo* llevado() { return IT_Cartera::cartera()->ElementoEnCartera(); }
  // Walks up to `objetivo` (standing `distancia` short of it on the way from where he is) and uses it
  // with the hand key.
  bool usar(IT_Interactivo& objetivo, engine::Vec3 punto, engine::Vec3 desde) {
    if (!piloto().irA(desde)) return false;
    if (!piloto().mirar(objetivo, punto)) return false;
    piloto().pulsar("F");
    return true;
  }
  // Opens a door in the way unless it is open (or there is none), then walks through its middle.
  bool cruzar(IT_PuertaBase* puertaEnMedio, engine::Vec3 antes, engine::Vec3 medio, engine::Vec3 despues) {
    if (!piloto().irA(antes)) return false;
    if (puertaEnMedio && !puertaEnMedio->_abierta) {
      IT_PuertaBase& puerta = *puertaEnMedio;
      if (!piloto().mirar(puerta, medio + engine::Vec3(0, 1.2f, 0))) return false;
      piloto().pulsar("F");
      if (!piloto().hasta([&] { return puerta._abierta; }, 2)) return false;
      piloto().esperar(1.2);
    }
    return piloto().irPor({medio}, despues);
  }
  // Holds `tecla` until the carriage's local x reaches `objetivo` (the pilot reads where it is).
  bool llevarCarro(engine::SceneObject& carro, float objetivo, const std::string& mas, const std::string& menos) {
    const float x = carro.transform().localPosition().x;
    if (std::abs(x - objetivo) < 0.01f) return true;
    const std::string tecla = objetivo > x ? mas : menos;
    piloto().tecla(tecla, true);
    const bool subiendo = objetivo > x;
    const bool ok = piloto().hasta(
        [&] {
          const float ahora = carro.transform().localPosition().x;
          return subiendo ? ahora >= objetivo - 0.004f : ahora <= objetivo + 0.004f;
        },
        6);
    piloto().tecla(tecla, false);
    piloto().frame();
    return ok;
  }
  bool jugarPuzle3() {
    PZ_3_Puerta& escaner = componente<PZ_3_Puerta>("PuertaFinal/Puzle3/Escaner");
    if (escaner.Resuelta()) return true;
    PZ_3_Maquina& maquina = componente<PZ_3_Maquina>("PuertaFinal/Puzle3/Maquina de gancho");
    const PZ_3_Peluches& juego = componente<PZ_3_Peluches>("PuertaFinal/Puzle3/Peluches");
    PZ_3_Peluche& correcto = *juego.peluches[static_cast<std::size_t>(juego.IndiceSeleccionado())];
    const bool enLaMaquina = correcto.object().layer() != engine::Layers::nameToLayer("Interactivo");
    if (enLaMaquina && llevado() != &correcto) {
      if (!maquina.EnUso()) {
        if (!world().findObjectOfType<PZ_3_Moneda>()) {
          PZ_3_Maquina_Moneda& monedero = componente<PZ_3_Maquina_Moneda>("PuertaFinal/Puzle3/Maquina de monedas");
          PASO(usarDesde(monedero, {13, 1.2f, 7.4f}, {13, 0, 8.9f}));
          PASO(piloto().hasta([&] { return world().findObjectOfType<PZ_3_Moneda>() != nullptr; }, 3));
          piloto().esperar(0.8);  // the coin settles
        }
        PASO(tomar(*world().findObjectOfType<PZ_3_Moneda>()));
        PASO(usarDesde(maquina, {15.5f, 1.2f, 7.7f}, {15.5f, 0, 9.1f}));
        PASO(maquina.EnUso());
      }
      // Over the right toy, by the drive keys (the first carriage) and the steering keys (the second).
      const engine::Vec3 en = correcto.transform().position();
      const engine::Vec3 raiz = maquina.transform().position();
      PASO(llevarCarro(*maquina.controlador_H, -(en.z - raiz.z), "I", "K"));
      PASO(llevarCarro(*maquina.controlador_V, en.x - raiz.x, "J", "L"));
      const int antes = veces(Eventos::PremioExpulsado);
      piloto().pulsar("Space");
      PASO(piloto().hasta([&] { return veces(Eventos::PremioExpulsado) > antes; }, 12));
      piloto().pulsar("Z");
      PASO(!maquina.EnUso());
      piloto().esperar(1.5);  // the toy lands
    }
    PASO(tomar(correcto));
    PASO(usarDesde(escaner, {20.15f, 1.0f, 9}, {18.9f, 0, 9}));
    return piloto().hasta([&] { return escaner.Resuelta(); }, 4);
  }

  // ---- the building as the pilot walks it: rooms and the doors between them
  struct Zona {
    const char* nombre;
    float x0, z0, x1, z1;
  };
  struct Paso {
    int a, b;
    const char* puerta;
    engine::Vec3 ladoA, medio, ladoB;
  };
  static const std::vector<Zona>& zonas() {
    static const std::vector<Zona> z = {{"Vestibulo", -4, 0, 4, 6},    {"Sala", -8, 6, 8, 20},
                                        {"Cocina", -20, 6, -8, 21.5f}, {"Pasillo", 8, 6, 12, 20},
                                        {"Cine", 12, 6, 21.5f, 22},    {"Escalera", -6, 20, -2, 26},
                                        {"Sotano", -12, 26, 8, 36},    {"Baño", 2, 20, 8, 26}};
    return z;
  }
  static const std::vector<Paso>& pasos() {
    static const std::vector<Paso> p = {
        {0, 1, "PuertaFinal/D1/Puerta principal", {0, 0, 4.6f}, {0, 0, 6}, {0, 0, 7.4f}},
        {1, 2, "SalaPrincipal/D2/Puerta de la cocina", {-6.8f, 0, 13}, {-8, 0, 13}, {-9.4f, 0, 13}},
        {1, 3, "SalaPrincipal/D3/Puerta del pasillo", {6.8f, 0, 13}, {8, 0, 13}, {9.4f, 0, 13}},
        {3, 4, "Cine/D6/Cortina del cine", {10.8f, 0, 13}, {12, 0, 13}, {13.4f, 0, 13}},
        {1, 5, "SalaPrincipal/D4/Puerta de la escalera", {-4, 0, 18.8f}, {-4, 0, 20}, {-4, 0, 20.6f}},
        // The stair itself: from the landing down to its foot, no door.
        {5, 6, nullptr, {-4, 0, 20.6f}, {-4, -3.5f, 27.5f}, {-3, -3.5f, 28.5f}},
        {1, 7, "SalaPrincipal/D5/Puerta del baño", {5, 0, 18.8f}, {5, 0, 20}, {5, 0, 21.4f}}};
    return p;
  }
  static int zona(engine::Vec3 p) {
    for (std::size_t i = 0; i < zonas().size(); ++i) {
      const Zona& z = zonas()[i];
      if (p.x >= z.x0 && p.x < z.x1 && p.z >= z.z0 && p.z < z.z1) return static_cast<int>(i);
    }
    return -1;
  }
  // Through the doors between his room and the room of `destino`, then on toward it.
  bool irAZona(engine::Vec3 destino, float llegada = 0.5f) {
    const int objetivo = zona(destino);
    for (int vueltas = 0; vueltas < 6; ++vueltas) {
      const int aqui = zona(piloto().pies());
      if (aqui < 0 || objetivo < 0 || aqui == objetivo) break;
      // The first door of the shortest way (the rooms form a tree).
      std::vector<int> previo(zonas().size(), -2);
      std::vector<int> porPaso(zonas().size(), -1);
      std::vector<int> cola{aqui};
      previo[static_cast<std::size_t>(aqui)] = -1;
      for (std::size_t k = 0; k < cola.size(); ++k)
        for (std::size_t j = 0; j < pasos().size(); ++j) {
          const Paso& pa = pasos()[j];
          const int u = cola[k];
          const int v = pa.a == u ? pa.b : pa.b == u ? pa.a : -1;
          if (v < 0 || previo[static_cast<std::size_t>(v)] != -2) continue;
          previo[static_cast<std::size_t>(v)] = u;
          porPaso[static_cast<std::size_t>(v)] = static_cast<int>(j);
          cola.push_back(v);
        }
      int v = objetivo;
      if (previo[static_cast<std::size_t>(v)] == -2) return false;
      while (previo[static_cast<std::size_t>(v)] != aqui) v = previo[static_cast<std::size_t>(v)];
      const Paso& pa = pasos()[static_cast<std::size_t>(porPaso[static_cast<std::size_t>(v)])];
      const bool desdeA = pa.a == aqui;
      if (!cruzar(pa.puerta ? &componente<IT_PuertaBase>(pa.puerta) : nullptr, desdeA ? pa.ladoA : pa.ladoB, pa.medio,
                  desdeA ? pa.ladoB : pa.ladoA))
        return false;
    }
    piloto().irA(destino, 40, llegada);
    return zona(piloto().pies()) == objetivo;
  }
  // Takes an item lying anywhere in the building.
  bool tomar(IT_Recogible& item) {
    if (llevado() == &item) return true;
    const engine::Vec3 en = item.transform().position();
    if (!irAZona(en, 1.4f)) return false;
    if (!piloto().apartarseDe(en, 1.2f)) return false;
    if (!piloto().mirar(item)) return false;
    piloto().pulsar("F");
    return llevado() == &item;
  }
  bool usarDesde(IT_Interactivo& objetivo, engine::Vec3 punto, engine::Vec3 desde) {
    if (!irAZona(desde)) return false;
    return usar(objetivo, punto, desde);
  }
  // Puzzle 1 from wherever the player and its pieces are.
  bool jugarPuzle1() {
    PZ_1_Puerta& despensa = componente<PZ_1_Puerta>("PuertaFinal/Puzle1/Puerta de la despensa/Bisagra");
    if (despensa.Abierta()) return true;
    PZ_1_CajaFuerte& caja = componente<PZ_1_CajaFuerte>("PuertaFinal/Puzle1/Caja fuerte/Puerta de la caja");
    PZ_1_Codigo& codigo = *world().findObjectOfType<PZ_1_Codigo>(true);
    PZ_1_BotonDiamante& diamante = *world().findObjectOfType<PZ_1_BotonDiamante>(true);
    if (!caja.Abierta()) {
      PASO(tomar(codigo));
      PASO(usarDesde(caja, {-19.3f, 1.0f, 17}, {-18.3f, 0, 17}));
      PASO(caja.Abierta());
      piloto().esperar(2.1);
    }
    if (llevado() != &diamante) {
      if (diamante.transform().position().x < -19) {
        // Still in the safe: looked at from in front of it.
        PASO(irAZona({-18.3f, 0, 17}));
        PASO(piloto().irA({-18.3f, 0, 17}));
        PASO(piloto().mirar(diamante));
        piloto().pulsar("F");
        PASO(llevado() == &diamante);
      } else {
        PASO(tomar(diamante));
      }
    }
    PASO(usarDesde(despensa, {-14, 1.2f, 20}, {-14, 0, 18.8f}));
    return despensa.Abierta();
  }
  // The basement lever from wherever the player and the battery are: the battery put in its box by
  // one use, the lever pulled by the next; it opens the corridor's bolted door.
  bool jugarPalanca() {
    PZ_Palanca& palanca = componente<PZ_Palanca>("Sotano/Palanca/Palanca");
    if (palanca.Bajada()) return true;
    const engine::Vec3 delante{6.5f, -3.5f, 28};
    if (!palanca.BateriaColocada()) {
      PZ_Bateria* bateria = world().findObjectOfType<PZ_Bateria>(true);
      PASO(bateria);
      PASO(tomar(*bateria));
      PASO(usarDesde(palanca, palanca.transform().position(), delante));
      PASO(piloto().hasta([&] { return palanca.BateriaColocada(); }, 1));
      piloto().esperar(0.5);
    }
    PASO(usarDesde(palanca, palanca.transform().position(), delante));
    PASO(piloto().hasta([&] { return palanca.Bajada(); }, 1));
    return piloto().hasta([&] { return componente<IT_Puerta>("SalaPrincipal/D3/Puerta del pasillo")._abierta; }, 3);
  }
  std::string fallo_;  // the step a run stopped at
  std::unique_ptr<Piloto> piloto_;
};

TEST_F(RecorridoTest, PuzzleOneFromTheHallByKeys) {
  // The enemy looks past the player here: this run is about the chain; the whole game has it hunting.
  world().findObjectOfType<EN_Vision>()->Ignorar(EN_Vision::MotivoIgnorar::Depuracion, true);
  ASSERT_TRUE(jugarPuzle1()) << fallo_;
  EXPECT_EQ(veces(Eventos::CajaFuerteAbierta), 1);
  EXPECT_EQ(eventos(Eventos::PuzleResuelto), std::vector<std::string>{"Bisagra @ puzzle 1"});
  EXPECT_EQ(llevado(), nullptr) << "the diamond is used up";
  const std::vector<std::string> tomados = eventos(Eventos::Recogido);
  EXPECT_EQ(tomados, (std::vector<std::string>{"Combinacion", "Diamante"}));
}

// The lure by input: the mobile taken with the hand key and the call by its on-screen button; the
// enemy comes up from the basement, smashes the house phone and walks on.
TEST_F(RecorridoTest, TheMobilesCallButtonLuresTheEnemyToTheHousePhone) {
  world().findObjectOfType<EN_Vision>()->Ignorar(EN_Vision::MotivoIgnorar::Depuracion, true);
  PZ_1_Celular& celular = *world().findObjectOfType<PZ_1_Celular>(true);
  ASSERT_TRUE(tomar(celular)) << fallo_;
  engine::SceneObject& llamar = *objeto("HUD/Barra/BotonLlamar");
  ASSERT_TRUE(piloto().hasta([&] { return llamar.getComponent<engine::Image>()->enabled(); }, 1));
  piloto().tocar(llamar);
  EXPECT_EQ(veces(Eventos::TelefonoSonando), 1);
  ASSERT_TRUE(piloto().hasta([&] { return veces(Eventos::TelefonoRoto) == 1; }, 60)) << "the enemy reaches the phone";
  piloto().esperar(0.5);
  EXPECT_FALSE(llamar.getComponent<engine::Image>()->enabled()) << "nothing more to call";
  const EN_Enemigo& enemigo = *world().findObjectOfType<EN_Enemigo>();
  EXPECT_EQ(enemigo.estadoActual, EN_Enemigo::EstadoEnemigo::Patrulla);
  piloto().tocar(llamar);
  EXPECT_EQ(veces(Eventos::TelefonoSonando), 1) << "a smashed phone never rings";
}

TEST_F(RecorridoTest, PuzzleThreeFromTheHallByKeys) {
  world().findObjectOfType<EN_Vision>()->Ignorar(EN_Vision::MotivoIgnorar::Depuracion, true);
  // The corridor's bolted door first: the battery, down the stair to the lever, and back up.
  ASSERT_TRUE(jugarPalanca()) << fallo_;
  EXPECT_EQ(veces(Eventos::BateriaColocada), 1);
  EXPECT_EQ(veces(Eventos::PalancaBajada), 1);
  ASSERT_TRUE(jugarPuzle3()) << fallo_;
  EXPECT_EQ(eventos(Eventos::PuzleResuelto), std::vector<std::string>{"Escaner @ puzzle 3"});
}

// The whole game on Facil, from the launch scene: the intro, the menu's start and play buttons, the
// building with the first enemy hunting, puzzles 1 and 3, the exit door by the on-screen hand button,
// the ending, and back to the menu.
class PartidaTest : public RecorridoTest, public ::testing::WithParamInterface<std::uint64_t> {
 protected:
  void SetUp() override {}
  void jugar(std::uint64_t seed, bool tactil = false) {
    run_ = std::make_unique<SceneRun>("scenes/Intro.json");  // seeded 1, as the executable's runs are
    if (seed != 1) engine::Random::seed(seed);
    piloto_ = std::make_unique<Piloto>(*run_);
    piloto().esperar(8.0 - piloto().ahora());
    piloto().tocar(engine::Vec2(640, 350));  // start
    piloto().esperar(8.6 - piloto().ahora());
    piloto().tocar(engine::Vec2(640, 140));  // play, on the preselected Facil
    ASSERT_TRUE(piloto().hasta([&] { return veces(Eventos::EscenaCargada, "Juego") == 1; }, 10));
    piloto().esperar(0.5);
    piloto().tactil(tactil);
    ASSERT_EQ(PZ_Puerta_Final::puerta_Final->PuzlesTotales(), 2);

    bool uno = false, tres = false;
    for (int intento = 0; intento < 8 && !(uno && tres); ++intento) {
      if (!uno) uno = jugarPuzle1();
      if (uno && !tres) tres = jugarPalanca() && jugarPuzle3();
      if (!(uno && tres)) revivir();
    }
    ASSERT_TRUE(uno && tres) << fallo_;

    PZ_Puerta_Final& salida = *PZ_Puerta_Final::puerta_Final;
    bool fuera = false;
    for (int intento = 0; intento < 4 && !fuera; ++intento) {
      if (!irAZona({0, 0, 1.4f}) || !piloto().mirar(salida, {0, 1.3f, 0})) {
        revivir();
        continue;
      }
      engine::SceneObject& mano = *objeto("HUD/Barra/BotonMano");
      const engine::Image* luz = mano.getComponent<engine::Image>();
      for (int toque = 0; toque < 3 && !fuera; ++toque) {
        piloto().hasta([&] { return luz->enabled(); }, 0.5);  // lit: the unlocked door is in view
        piloto().frame();
        piloto().tocar(mano);
        fuera = veces(Eventos::SalidaUsada) > 0;
      }
    }
    ASSERT_TRUE(fuera) << "the exit door, by the hand button";
    ASSERT_TRUE(piloto().hasta([&] { return veces(Eventos::EscenaCargada, "Final") == 1; }, 6));
    ASSERT_TRUE(piloto().hasta([&] { return veces(Eventos::EscenaCargada, "Menu") == 2; }, 60));
    // ENCIERRO_GRABAR=content/playthroughs keeps the run of seed 1 as the input script the executable
    // plays on its own (facil-keys.json, facil-touch.json).
    if (const char* carpeta = std::getenv("ENCIERRO_GRABAR"); carpeta && seed == 1)
      piloto().guardar(std::string(carpeta) + (tactil ? "/facil-touch.json" : "/facil-keys.json"));
  }
  // Caught: waits for the revival before the next try.
  void revivir() {
    piloto().hasta([&] { return !piloto().jugador().Bloqueado(MotivoBloqueo::Captura); }, 30);
    piloto().esperar(1);
  }
  // The report's order of the moments that make the game.
  static std::vector<std::string> hitos() {
    std::vector<std::string> out;
    for (const engine::JournalEntry& e : engine::Journal::entries())
      if (e.event == Eventos::EscenaCargada || e.event == Eventos::PuzleResuelto || e.event == Eventos::SalidaUsada ||
          e.event == Eventos::PalancaBajada)
        out.push_back(std::string(e.event) + ": " + e.object);
    return out;
  }
};

const std::vector<std::string> kHitos = {"scene loaded: Intro",         "scene loaded: Menu",
                                         "scene loaded: Juego",         "puzzle solved: Bisagra @ puzzle 1",
                                         "lever pulled: Palanca",       "puzzle solved: Escaner @ puzzle 3",
                                         "exit used: Puerta de salida", "scene loaded: Final",
                                         "scene loaded: Menu"};

// A seed moves the code, the right toy and the colours, and never makes the game unwinnable.
TEST_P(PartidaTest, TheFacilGameFromTheIntroToTheMenuByKeys) {
  jugar(GetParam());
  EXPECT_EQ(hitos(), kHitos);
}

// The same game with the touch controls: the stick, the look pad and the on-screen buttons.
TEST_F(PartidaTest, TheFacilGameFromTheIntroToTheMenuByTouch) {
  jugar(1, true);
  EXPECT_EQ(hitos(), kHitos);
}

INSTANTIATE_TEST_SUITE_P(Semillas, PartidaTest, ::testing::Range<std::uint64_t>(1, 11));

}  // namespace
