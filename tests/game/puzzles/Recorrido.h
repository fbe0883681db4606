#pragma once
// The building as a pilot walks it (rooms, the doors between them) and the chains it plays by input
// only; shared by the scripted runs of single chains and of whole games.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Layers.h"
#include "engine/ui/Image.h"
#include "game/core/Eventos.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/enemies/EN_Vision.h"
#include "game/enemies/GauntherGhost.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Puerta.h"
#include "game/interaction/IT_PuertaBase.h"
#include "game/interaction/IT_Recogible.h"
#include "game/puzzles/PZ_1_BotonDiamante.h"
#include "game/puzzles/PZ_1_CajaFuerte.h"
#include "game/puzzles/PZ_1_Celular.h"
#include "game/puzzles/PZ_1_Codigo.h"
#include "game/puzzles/PZ_1_Puerta.h"
#include "game/puzzles/PZ_2_Baul.h"
#include "game/puzzles/PZ_2_Cabra.h"
#include "game/puzzles/PZ_2_Cruz.h"
#include "game/puzzles/PZ_2_Espejo.h"
#include "game/puzzles/PZ_2_Llave.h"
#include "game/puzzles/PZ_2_Puerta.h"
#include "game/puzzles/PZ_3_Maquina.h"
#include "game/puzzles/PZ_3_Maquina_Moneda.h"
#include "game/puzzles/PZ_3_Moneda.h"
#include "game/puzzles/PZ_3_Peluche.h"
#include "game/puzzles/PZ_3_Peluches.h"
#include "game/puzzles/PZ_3_Puerta.h"
#include "game/puzzles/PZ_4_Marcador.h"
#include "game/puzzles/PZ_4_Ouija.h"
#include "game/puzzles/PZ_4_Puerta.h"
#include "game/puzzles/PZ_4_TrozoOuija.h"
#include "game/puzzles/PZ_Bateria.h"
#include "game/puzzles/PZ_Palanca.h"
#include "game/puzzles/PZ_Puerta_Final.h"
#include "tests/game/puzzles/JuegoPuzles.h"
#include "tests/game/puzzles/Piloto.h"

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
  // ---- puzzles 4 and 2 (the ouija board and the code door; the cross, the mirror, the chest and the goat)
  // Puzzle 4 from wherever the player and the pieces are: each loose piece carried to the board, the
  // whole board used so that the planchette walks the code, and each dial stepped to its character.
  bool jugarPuzle4() {
    PZ_4_Puerta& armario = componente<PZ_4_Puerta>("PuertaFinal/Puzle4/Armario del codigo");
    if (armario.Completada()) return true;
    PZ_4_Ouija& tablero = componente<PZ_4_Ouija>("PuertaFinal/Puzle4/Ouija");
    const engine::Vec3 mesa = tablero.transform().position();
    const engine::Vec3 anteMesa{mesa.x, 0, mesa.z + 1.1f};  // the table's north side, clear of the sofa
    while (!tablero.Completada()) {
      // The loose piece nearest to him (a placed one is switched off).
      PZ_4_TrozoOuija* trozo = dynamic_cast<PZ_4_TrozoOuija*>(llevado());
      if (!trozo)
        for (PZ_4_TrozoOuija* t : world().findObjectsOfType<PZ_4_TrozoOuija>())
          if (!trozo || glm::length(t->transform().position() - piloto().pies()) <
                            glm::length(trozo->transform().position() - piloto().pies()))
            trozo = t;
      PASO(trozo);
      // The corridor, the cinema and its booth lie behind the bolted door that the basement lever opens.
      const int donde = zona(trozo->transform().position());
      if (donde == zonaLlamada("Pasillo") || donde == zonaLlamada("Cine") || donde == zonaLlamada("Cabina"))
        PASO(jugarPalanca());
      PASO(tomarTrozo(*trozo));
      const int antes = tablero.TrozosColocados();
      PASO(usarDesde(tablero, mesa, anteMesa));
      PASO(piloto().hasta([&] { return tablero.TrozosColocados() > antes; }, 0.5));
    }
    // The code is what the planchette shows: its three symbols in turn.
    if (tableroLeido_.get() != &tablero || tablero.Recorriendo()) {
      if (!tablero.Recorriendo()) PASO(usarDesde(tablero, mesa, anteMesa));
      PASO(piloto().hasta([&] { return tablero.Recorriendo(); }, 0.5));
      PASO(piloto().hasta([&] { return !tablero.Recorriendo(); }, 12));
      tableroLeido_ = engine::Ref<PZ_4_Ouija>(&tablero);
    }
    std::string codigo;
    for (const engine::SceneObject* simbolo : tablero.Objetivos()) codigo += simbolo->name();
    PASO(codigo.size() == 3);
    PZ_4_Marcador* marcadores[3] = {armario.marcador1.get(), armario.marcador2.get(), armario.marcador3.get()};
    for (int i = 0; i < 3 && !armario.Completada(); ++i) {
      PZ_4_Marcador& marcador = *marcadores[i];
      const char objetivo = codigo[static_cast<std::size_t>(i)];
      const engine::Vec3 en = marcador.transform().position();
      if (i == 0) PASO(irAZona({en.x - 1.1f, 0, en.z}));
      PASO(piloto().irA({en.x - 1.1f, 0, en.z}, 10, 0.2f));
      for (int paso = 0; paso < 6 && marcador.ObtenerDigito() != objetivo && !armario.Completada(); ++paso) {
        PASO(piloto().mirar(marcador));
        piloto().pulsar("F");
        PASO(piloto().hasta([&] { return !marcador.Girando(); }, 1.5));
      }
      PASO(armario.Completada() || marcador.ObtenerDigito() == objetivo);
    }
    return piloto().hasta([&] { return armario.Completada(); }, 1);
  }
  // A piece of the board lying anywhere: the one on the projector table is reached from its east side
  // (the way in from the booth's door would put him inside the table).
  bool tomarTrozo(PZ_4_TrozoOuija& trozo) {
    if (llevado() == &trozo) return true;
    const engine::Vec3 en = trozo.transform().position();
    const Zona& cabina = zonas()[static_cast<std::size_t>(zonaLlamada("Cabina"))];
    if (zona(en) != zonaLlamada("Cabina") || en.x > cabina.x0 + 1.9f) return tomar(trozo);
    PASO(irAZona({14.5f, 0, en.z}));
    PASO(piloto().irA({14.5f, 0, en.z}, 10, 0.2f));
    PASO(piloto().mirar(trozo));
    piloto().pulsar("F");
    return llevado() == &trozo;
  }
  // Puzzle 2 from wherever the player and its pieces are: the cross shown to the mirror three times,
  // the key from behind it, the chest in the basement opened with it, the goat to the goat door.
  bool jugarPuzle2() {
    PZ_2_Puerta& puerta = componente<PZ_2_Puerta>("PuertaFinal/Puzle2/Puerta de la cabra");
    if (puerta.Abierta()) return true;
    PZ_2_Espejo& espejo = componente<PZ_2_Espejo>("PuertaFinal/Puzle2/Espejo");
    PZ_2_Baul& baul = componente<PZ_2_Baul>("PuertaFinal/Puzle2/Baul/Bisagra/Tapa");
    // Taken and dropped, an item leaves its root: found by kind.
    PZ_2_Llave* llavePuesta = world().findObjectOfType<PZ_2_Llave>(true);
    PZ_2_Cabra* cabraPuesta = world().findObjectOfType<PZ_2_Cabra>(true);
    PASO(llavePuesta && cabraPuesta);
    PZ_2_Llave& llave = *llavePuesta;
    PZ_2_Cabra& cabra = *cabraPuesta;
    if (!baul.Abierta()) {
      if (!espejo._lanzado) {
        PASO(espejo.cruz);
        PASO(tomar(*espejo.cruz));
        // In front of the mirror, a little to its west: it flies off toward the east of the room.
        const engine::Vec3 en = espejo.transform().position();
        const engine::Vec3 delante{en.x - 0.5f, 0, en.z - 1.2f};
        PASO(irAZona(delante));
        PASO(piloto().irA(delante, 10, 0.2f));
        for (int vez = 0; vez < 4 && !espejo._lanzado; ++vez) {
          PASO(llevado() == espejo.cruz.get());
          PASO(piloto().hasta([&] { return !espejo.Vibrando(); }, 4));
          PASO(piloto().mirar(espejo));
          presentarCruz();
          PASO(piloto().hasta([&] { return espejo.Vibrando(); }, 0.5));
          PASO(piloto().hasta([&] { return !espejo.Vibrando(); }, 4));
        }
        PASO(espejo._lanzado);
        piloto().esperar(1.5);  // the mirror lands
      }
      PASO(tomar(llave));
      const engine::Vec3 tapa = baul.transform().position();
      PASO(usarDesde(baul, tapa, {tapa.x, 0, tapa.z - 1.3f}));
      PASO(piloto().hasta([&] { return baul.Abierta(); }, 0.5));
      piloto().esperar(3.1);  // the lid is up
    }
    PASO(tomar(cabra));
    const engine::Vec3 hueco = puerta.transform().position();
    PASO(usarDesde(puerta, hueco + engine::Vec3(0, 1.2f, 0), {hueco.x + 1.1f, 0, hueco.z}));
    return piloto().hasta([&] { return puerta.Abierta(); }, 0.5);
  }
  // The cross shown to the mirror in view: the hand key, or on touch the cross button that takes the
  // hand button's place while the cross is carried.
  void presentarCruz() {
    if (!piloto().enTactil()) {
      piloto().pulsar("F");
      return;
    }
    engine::SceneObject* boton = piloto().hud("Barra/BotonUsar");
    if (!boton) return;
    const engine::Image* luz = boton->getComponent<engine::Image>();
    piloto().hasta([&] { return luz && luz->enabled(); }, 0.5);
    piloto().frame();
    piloto().tocar(*boton);
  }
  // With the harder enemy about, he goes down to the basement only while it is upstairs and away from
  // the stair: he waits for that in the foyer, off its rounds.
  void esperarSotanoLibre(double plazo = 150) {
    const engine::Ref<EN_Enemigo> enemigo(world().findObjectOfType<EN_Enemigo>());
    const auto libre = [&] {
      const EN_Enemigo* e = enemigo.get();
      if (!e) return true;
      const engine::Vec3 en = e->transform().position();
      return en.y > -1 && glm::length(engine::Vec2(en.x + 4, en.z - 20)) > 8 &&
             e->estadoActual == EN_Enemigo::EstadoEnemigo::Patrulla;
    };
    if (libre()) return;
    if (!irAZona({2.5f, 0, 1.5f})) return;
    aguardar(libre, plazo);
    irAZona({-4, 0, 18.8f});
  }
  // Stands waiting for `listo`, turning his back on the ghost whenever it shows: its stare, met for
  // long, is a catch.
  template <class F>
  bool aguardar(F listo, double plazo) {
    return piloto().hasta(
        [&] {
          const GauntherGhost* fantasma = world().findObjectOfType<GauntherGhost>();
          if (fantasma && fantasma->show && fantasma->Morvesska &&
              !piloto().jugador().Bloqueado(MotivoBloqueo::GiroMiedo)) {
            const engine::Vec3 f = fantasma->Morvesska->transform().position();
            piloto().girarHacia(Piloto::guinadaHacia(piloto().pies(), f) + 180, 0, 3);
          }
          return listo();
        },
        plazo);
  }
  static int zonaLlamada(const char* nombre) {
    for (std::size_t i = 0; i < zonas().size(); ++i)
      if (std::string(zonas()[i].nombre) == nombre) return static_cast<int>(i);
    return -1;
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
    static const std::vector<Zona> z = {
        {"Vestibulo", -4, 0, 4, 6}, {"Sala", -8, 6, 8, 20},     {"Cocina", -20, 6, -8, 21.5f},
        {"Pasillo", 8, 6, 12, 20},  {"Cine", 12, 6, 21.5f, 22}, {"Escalera", -6, 20, -2, 26},
        {"Sotano", -12, 26, 8, 36}, {"Baño", 2, 20, 8, 26},     {"Cabina", 12, 22, 16, 26}};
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
        {1, 7, "SalaPrincipal/D5/Puerta del baño", {5, 0, 18.8f}, {5, 0, 20}, {5, 0, 21.4f}},
        {4, 8, "Cine/D7/Puerta de la cabina", {14, 0, 20.8f}, {14, 0, 22}, {14, 0, 23.2f}}};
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
      if (cauteloso_ && v == zonaLlamada("Escalera") && aqui == zonaLlamada("Sala")) esperarSotanoLibre();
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
  // ---- puzzle 5 (the drone and the storeroom key, the gun case, the shotgun and its ammunition, the chain)
  bool jugarPuzle5() {
    fallo_ = "puzzle 5 is not played by the pilot yet";
    return false;
  }

  std::string fallo_;                     // the step a run stopped at
  bool cauteloso_ = false;                // waits for the basement to be clear of the first enemy
  engine::Ref<PZ_4_Ouija> tableroLeido_;  // the board whose walk he has watched
  std::unique_ptr<Piloto> piloto_;
};
