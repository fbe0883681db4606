#pragma once
// The building as a pilot walks it (rooms, the doors between them) and the chains it plays by input
// only; shared by the scripted runs of single chains and of whole games.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Image.h"
#include "game/core/ES_Tags.h"
#include "game/core/Eventos.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/enemies/EN_Vision.h"
#include "game/enemies/GauntherGhost.h"
#include "game/interaction/DR_Llave.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Puerta.h"
#include "game/interaction/IT_PuertaBase.h"
#include "game/interaction/IT_Recogible.h"
#include "game/puzzles/BearTrapTevra.h"
#include "game/puzzles/DR_Dron.h"
#include "game/puzzles/DR_Iman.h"
#include "game/puzzles/Dorvan.h"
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
#include "game/puzzles/PZ_5_Arma.h"
#include "game/puzzles/PZ_5_CajaArma.h"
#include "game/puzzles/PZ_5_Puerta.h"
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
    if (!piloto().conTactil()) {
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
  // The first passage of the shortest way from room `aqui` to room `objetivo` (the rooms form a
  // tree), or none when no way joins them.
  static const Paso* primerPaso(int aqui, int objetivo) {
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
    if (previo[static_cast<std::size_t>(v)] == -2) return nullptr;
    while (previo[static_cast<std::size_t>(v)] != aqui) v = previo[static_cast<std::size_t>(v)];
    return &pasos()[static_cast<std::size_t>(porPaso[static_cast<std::size_t>(v)])];
  }
  // Through the doors between his room and the room of `destino`, then on toward it.
  bool irAZona(engine::Vec3 destino, float llegada = 0.5f) {
    const int objetivo = zona(destino);
    for (int vueltas = 0; vueltas < 6; ++vueltas) {
      const int aqui = zona(piloto().pies());
      if (aqui < 0 || objetivo < 0 || aqui == objetivo) break;
      const Paso* siguiente = primerPaso(aqui, objetivo);
      if (!siguiente) return false;
      const Paso& pa = *siguiente;
      const bool desdeA = pa.a == aqui;
      if (cauteloso_ && (desdeA ? pa.b : pa.a) == zonaLlamada("Escalera") && aqui == zonaLlamada("Sala"))
        esperarSotanoLibre();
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
    // Too near a thing on the floor he cannot look down at it (the look stops at 60 degrees down):
    // then from a step further off.
    if (!piloto().mirar(item) && !(piloto().apartarseDe(en, 1.5f) && piloto().mirar(item))) return false;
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

  // Puzzle 5 from wherever the player and its pieces are: the storeroom key fetched with the drone, the
  // gun case opened with it, the shotgun taken and loaded from the nearest ammunition box, and the
  // padlocked door's chain shot. All of it is in the basement, where the enemy may drop bear traps: every
  // walk there goes round them.
  bool jugarPuzle5() {
    PZ_5_Puerta& candado = componente<PZ_5_Puerta>("PuertaFinal/Puzle5/Puerta del candado");
    if (candado.Destruida()) return true;
    if (!armarse()) return false;  // it names its own step
    // In front of the padlock, aimed at the chain.
    const engine::SceneObject* cadena = objeto("PuertaFinal/Puzle5/Puerta del candado/Cadena");
    PASO(cadena);
    const engine::Vec3 c = cadena->transform().position();
    PASO(irEnSotano({c.x, -3.5f, c.z - 1.5f}, 0.3f));
    PASO(piloto().hasta(
        [&] {
          const engine::Vec3 o = piloto().camara().position();
          const float horizontal = glm::length(engine::Vec2(c.x - o.x, c.z - o.z));
          return piloto().girarHacia(Piloto::guinadaHacia(o, c), glm::degrees(std::atan2(c.y - o.y, horizontal)), 0.3f);
        },
        4));
    pulsarPuzle5("Space");
    PASO(piloto().hasta([&] { return candado.Destruida(); }, 1));
    return true;
  }
  // The shotgun in the hand and loaded: the storeroom key, the gun case, the nearest ammunition box.
  bool armarse() {
    PZ_5_CajaArma& caja = componente<PZ_5_CajaArma>("PuertaFinal/Puzle5/Caja del arma/Bisagra/Tapa");
    PZ_5_Arma& arma = *world().findObjectOfType<PZ_5_Arma>(true);
    if (llevado() != &arma) {
      if (!caja.Abierta()) {
        if (!traerLlaveTrastero()) return false;  // it names its own step
        PASO(irEnSotano({-0.5f, -3.5f, 28}, 0.3f));
        PASO(piloto().mirar(caja));
        piloto().pulsar("F");
        PASO(piloto().hasta([&] { return caja.Abierta(); }, 1));
        piloto().esperar(5.1);  // the lid turns
      }
      PASO(tomarEnSotano(arma));
    }
    if (!arma.Cargada) {
      Dorvan* municion = municionMasCercana();
      PASO(municion);
      // On the floor: from further off than an item is taken, or he could not look down at it.
      PASO(acercarseEnSotano(municion->transform().position(), 1.6f));
      PASO(piloto().mirar(*municion));
      piloto().pulsar("F");
      PASO(piloto().hasta([&] { return arma.Cargada; }, 1));
    }
    return true;
  }
  // With the shotgun loaded, after the first enemy (through the doors, round the traps) until one of its
  // bones is in the line of fire, then the shot.
  bool derribarEnemigo(double plazo = 60) {
    PZ_5_Arma& arma = *world().findObjectOfType<PZ_5_Arma>(true);
    PASO(llevado() == &arma && arma.Cargada);
    EN_Enemigo& enemigo = *world().findObjectOfType<EN_Enemigo>();
    const engine::Transform* torso = enemigo.transform().find("Cuerpo/Torso");
    PASO(torso);
    const int mascara =
        engine::Layers::mask({ES_Tags::Estatico.c_str(), ES_Tags::Estatico_F.c_str(), ES_Tags::Interactivo.c_str(),
                              ES_Tags::Interactivo_C.c_str(), ES_Tags::Hueso.c_str()});
    // What the shot would meet along `direccion` from the eyes.
    const auto aHueso = [&](engine::Vec3 direccion) {
      engine::RaycastHit golpe;
      return engine::Physics::raycast(piloto().camara().position(), direccion, golpe, 100, mascara,
                                      engine::QueryTriggers::Ignore) &&
             golpe.collider->object().compareTag(ES_Tags::Hueso);
    };
    const double fin = piloto().ahora() + plazo;
    while (piloto().ahora() < fin) {
      const engine::Vec3 o = piloto().camara().position();
      const engine::Vec3 t = torso->position();
      if (zona(enemigo.transform().position()) != zona(piloto().pies())) {
        if (!irAZona(enemigo.transform().position(), 5)) return false;
        continue;
      }
      if (glm::length(t - o) > 7 || !aHueso(glm::normalize(t - o))) {
        irRodeandoTrampas(enemigo.transform().position(), 4, 0.5);  // half a second closer
        continue;
      }
      const float horizontal = glm::length(engine::Vec2(t.x - o.x, t.z - o.z));
      piloto().girarHacia(Piloto::guinadaHacia(o, t), glm::degrees(std::atan2(t.y - o.y, horizontal)), 0.5f);
      piloto().frame();
      if (aHueso(piloto().camara().forward())) {
        pulsarPuzle5("Space");
        PASO(!arma.Cargada);
        return true;
      }
    }
    fallo_ = "the first enemy never came into the line of fire";
    return false;
  }
  // The storeroom key into the hand: behind the welded gate it is fetched with the drone (set down in
  // front of the gate, driven under it until the magnet catches the key, backed out again) and taken off
  // the drone; anywhere else it is simply picked up.
  bool traerLlaveTrastero() {
    DR_Llave* llave = nullptr;
    for (DR_Llave* l : world().findObjectsOfType<DR_Llave>(true))
      if (l->object().name() == "Llave del trastero") llave = l;
    PASO(llave);
    if (llevado() == llave) return true;
    DR_Dron& dron = *world().findObjectOfType<DR_Dron>(true);  // once set down it is out of its root
    DR_Iman& iman = *dron.iman;
    if (!iman.llaveEnIman && !iman.llave) {  // off the magnet already
      PASO(tomarEnSotano(*llave));
      return true;
    }
    if (!iman.llaveEnIman) {
      if (!lanzarDron(dron)) return false;
      PASO(conducir(
          dron, llave->transform().position(), false, [&] { return iman.llaveEnIman; }, 15));
      // Backed out until the whole drone is clear of the gate: left behind it, it would be out of reach.
      PASO(conducir(
          dron, kLanzamientoDron, true, [&] { return dron.transform().position().x > kSalidaReja; }, 15));
      piloto().esperar(1);  // it coasts to a stop
      pulsarPuzle5("Z");
      PASO(!dron.Usando());
    }
    PASO(tomarEnSotano(dron, llave));  // the hand on the drone takes the key off its magnet
    return true;
  }
  // The drone on the basement floor in front of the welded gate, heading for it, and driven.
  bool lanzarDron(DR_Dron& dron) {
    if (dron.Usando()) return true;
    const auto listo = [&] {
      const engine::Vec3 p = dron.transform().position();
      return llevado() != &dron &&
             glm::length(engine::Vec2(p.x - kLanzamientoDron.x, p.z - kLanzamientoDron.z)) < 0.8f &&
             std::abs(Piloto::normalizar(dron.transform().eulerAngles().y + 90)) < 30;
    };
    if (!listo()) {
      PASO(tomarEnSotano(dron));
      // Where he stands it is set down, a little ahead of him, heading the way he faces (west).
      PASO(irEnSotano(kLanzamientoDron + engine::Vec3(0.4f, 0, 0), 0.2f));
      PASO(piloto().hasta([&] { return piloto().girarHacia(-90, -25, 1); }, 3));
      pulsarPuzle5("G");
      PASO(piloto().hasta([&] { return llevado() == nullptr; }, 1));
      piloto().esperar(0.3);
      PASO(listo());
    }
    // A step back, so that the drone on the floor is in view, and its own button.
    PASO(piloto().apartarseDe(dron.transform().position(), 1.1f));
    PASO(piloto().mirar(dron));
    pulsarPuzle5("R");
    PASO(dron.Usando());
    return true;
  }
  // Drives the drone toward `meta` (forward, or backing with its tail toward it) until `llegado`, with
  // the turn held while its heading is more than two degrees off; the drive is let go at the end.
  template <class F>
  bool conducir(DR_Dron& dron, engine::Vec3 meta, bool atras, F llegado, double plazo) {
    const std::string avance = atras ? "K" : "I";
    mantenerPuzle5(avance, true);
    std::string giro;  // the turn held
    bool ok = false;
    const double fin = piloto().ahora() + plazo;
    while (piloto().ahora() < fin) {
      if (llegado()) {
        ok = true;
        break;
      }
      const engine::Vec3 p = dron.transform().position();
      const float rumbo = atras ? Piloto::guinadaHacia(meta, p) : Piloto::guinadaHacia(p, meta);
      // Backing up, each turn turns the other way.
      const float error = Piloto::normalizar(rumbo - dron.transform().eulerAngles().y) * (atras ? -1.0f : 1.0f);
      const std::string quiero = error > 2 ? "L" : error < -2 ? "J" : "";
      if (quiero != giro) {
        if (!giro.empty()) {
          mantenerPuzle5(giro, false);
          piloto().frame();
        }
        if (!quiero.empty()) mantenerPuzle5(quiero, true);
        giro = quiero;
      }
      piloto().frame();
    }
    if (!giro.empty()) mantenerPuzle5(giro, false);
    mantenerPuzle5(avance, false);
    piloto().frame();
    return ok;
  }
  // Into the basement by the stair if he is elsewhere. Walks there (and after the enemy) go round any
  // bear trap lying within a metre of the walk's path, by a point 1.4 m to the side of the trap on the side
  // that is walkable.
  bool bajarAlSotano() {
    const engine::Vec3 pieEscalera = pasos()[5].ladoB;
    return zona(piloto().pies()) == zona(pieEscalera) || irAZona(pieEscalera);
  }
  bool irEnSotano(engine::Vec3 destino, float llegada) {
    return bajarAlSotano() && irRodeandoTrampas(destino, llegada);
  }
  bool irRodeandoTrampas(engine::Vec3 destino, float llegada, double plazo = 40) {
    for (int desvios = 0; desvios < 4; ++desvios) {
      engine::NavPath ruta;
      piloto().trazar(piloto().pies(), destino, ruta);
      std::optional<engine::Vec3> desvio;
      const std::vector<engine::Vec3>& esquinas = ruta.corners();
      for (std::size_t i = 0; i + 1 < esquinas.size() && !desvio; ++i)
        for (const BearTrapTevra* trampa : world().findObjectsOfType<BearTrapTevra>()) {
          const engine::Vec3 q = trampa->transform().position();
          const engine::Vec2 a(esquinas[i].x, esquinas[i].z), b(esquinas[i + 1].x, esquinas[i + 1].z), t(q.x, q.z);
          const engine::Vec2 ab = b - a;
          const float largo2 = glm::dot(ab, ab);
          if (largo2 < 1e-4f) continue;
          const engine::Vec2 cerca = a + ab * std::clamp(glm::dot(t - a, ab) / largo2, 0.0f, 1.0f);
          if (glm::length(cerca - t) > 1.0f) continue;
          const engine::Vec2 lado = glm::normalize(engine::Vec2(-ab.y, ab.x));
          for (const float signo : {1.0f, -1.0f}) {
            const engine::Vec2 w = t + lado * (1.4f * signo);
            engine::NavMeshHit h;
            if (piloto().enSuelo({w.x, destino.y, w.y}, 0.3f, h)) {
              desvio = h.position;
              break;
            }
          }
          if (desvio) break;
        }
      if (!desvio) break;
      if (!piloto().irA(*desvio, std::min(plazo, 20.0), 0.4f)) return false;
    }
    return piloto().irA(destino, plazo, llegada);
  }
  // Walks up to `punto` in the basement until about `distancia` from it, and waits for his walk to settle
  // (he coasts on a little after letting go).
  bool acercarseEnSotano(engine::Vec3 punto, float distancia) {
    if (!irEnSotano(punto, distancia + 0.2f)) return false;
    piloto().esperar(0.5);
    if (!piloto().apartarseDe(punto, distancia)) return false;
    piloto().esperar(0.5);
    return true;
  }
  // Takes an item lying in the basement into the hand; `recibido` is what the hand gets when that is
  // not the item itself (the key off the drone's magnet, by the hand on the drone).
  bool tomarEnSotano(IT_Recogible& item, const IT_Interactivo* recibido = nullptr) {
    if (!recibido) recibido = &item;
    if (llevado() == recibido) return true;
    if (!acercarseEnSotano(item.transform().position(), 1.2f)) return false;
    // Tried again a moment later when a try leaves the hand without it.
    for (int intento = 0; intento < 3 && llevado() != recibido; ++intento) {
      if (intento > 0) piloto().esperar(1.5);
      if (piloto().mirar(item)) piloto().pulsar("F");
    }
    return llevado() == recibido;
  }
  // The box the pilot can walk to that is nearest to him.
  Dorvan* municionMasCercana() {
    Dorvan* mejor = nullptr;
    float distancia = 1e9f;
    for (Dorvan* m : world().findObjectsOfType<Dorvan>()) {
      const engine::Vec3 en = m->transform().position();
      const float d = glm::length(en - piloto().pies());
      if (zona(en) >= 0 && d < distancia) {
        mejor = m;
        distancia = d;
      }
    }
    return mejor;
  }
  // The buttons of puzzle 5 that stand for keys: the drive set, the drone's own button, the drop and the
  // shot.
  engine::SceneObject* botonPuzle5(const std::string& tecla) {
    static const std::vector<std::pair<std::string, std::string>> botones = {
        {"I", "Barra/BotonAcelerar"},     {"K", "Barra/BotonFrenar"},      {"J", "Barra/BotonMoverIzquierda"},
        {"L", "Barra/BotonMoverDerecha"}, {"Z", "Barra/BotonSalir"},       {"R", "Barra/BotonManejar"},
        {"G", "Barra/BotonSoltar"},       {"Space", "Barra/BotonDisparar"}};
    for (const auto& [t, ruta] : botones)
      if (t == tecla) return piloto().hud(ruta);
    return nullptr;
  }
  // A press of `tecla`, or with touch a tap on its button once it is lit.
  void pulsarPuzle5(const std::string& tecla) {
    if (!piloto().conTactil()) {
      piloto().pulsar(tecla);
      return;
    }
    engine::SceneObject* boton = botonPuzle5(tecla);
    if (!boton) return;
    const engine::Image* luz = boton->getComponent<engine::Image>();
    piloto().hasta([&] { return luz && luz->enabled(); }, 0.5);
    piloto().frame();
    piloto().tocar(*boton);
  }
  // Holds or lets go a drive key; with touch a finger on its button, one finger for the speed and one
  // for the turn, so both can be held at once.
  void mantenerPuzle5(const std::string& tecla, bool abajo) {
    if (!piloto().conTactil()) {
      piloto().tecla(tecla, abajo);
      return;
    }
    engine::SceneObject* boton = botonPuzle5(tecla);
    if (!boton) return;
    piloto().dedo(abajo ? "down" : "up", tecla == "I" || tecla == "K" ? kDedoAvance : kDedoGiro,
                  Piloto::centro(*boton));
  }
  static constexpr int kDedoAvance = 4, kDedoGiro = 5;
  // Where the drone is set down for the storeroom: on the basement floor, 1.6 m short of the welded gate.
  static constexpr engine::Vec3 kLanzamientoDron{-10.4f, -3.5f, 29};
  static constexpr float kSalidaReja = -11.2f;  // the drone's middle east of this: clear of the gate

  std::string fallo_;                     // the step a run stopped at
  bool cauteloso_ = false;                // waits for the basement to be clear of the first enemy
  engine::Ref<PZ_4_Ouija> tableroLeido_;  // the board whose walk he has watched
  std::unique_ptr<Piloto> piloto_;
};
