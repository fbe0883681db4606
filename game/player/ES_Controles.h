#pragma once
// ES_Controles: the scene's action router. Click sends one action to at most one object: the item in
// use, the carried item, or (through the registered handler, JG_Controlador) the object in view. Each
// frame it also turns the keyboard bindings into actions.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "game/interaction/Accion.h"

class ES_Controles : public engine::Component {
 public:
  // The handler for actions aimed at the object in view.
  using Interaccionar_Click = std::function<void(Accion accion, bool seSolto)>;

  // The keyboard bindings by key name (engine/input/Key.h). All the defaults live here; the scene or the
  // settings may replace any of them.
  struct Teclas {
    std::string recoger = "F";             // Recoger, then Entrar, through Click
    std::string soltar = "G";              // Soltar (only while carrying), then Salir, through Click
    std::string manejar = "R";             // Manejar, straight to the handler
    std::string acelerar = "I";            // Acelerar press and release, straight to the item in use
    std::string frenar = "K";              // Frenar press and release, likewise
    std::string izquierda = "J";           // MoverIzquierda press and release, likewise
    std::string derecha = "L";             // MoverDerecha press and release, likewise
    std::string dejarDeUsar = "X";         // DejarDeUsar, straight to the item in use
    std::string usarObjeto = "U";          // Usar_ObjetoRecodigo, straight to the carried item
    std::string entrar = "T";              // Entrar, straight to the handler
    std::string salir = "Z";               // Salir, straight to the item in use
    std::string ganchoYDisparo = "Space";  // BajarGancho to the item in use, then Disparar to the carried item
    // Debug builds only.
    std::string ocultarJugador = "F2";  // flips whether the first enemy ignores the player (with onQinvis)
    std::string escenaInicial = "F1";   // loads the launch scene directly

    static void describe(engine::StructFields<Teclas>& f);
  };

  // Bit n set: action n goes to the item in use (Acelerar, Frenar, Salir, MoverArriba, MoverAbajo,
  // MoverIzquierda, MoverDerecha, BajarGancho).
  static constexpr std::uint32_t kAccionesEnUso = 0x7c98;
  // ... to the carried item (Soltar, Llamar, Disparar, DejarEnSuelo, Casete).
  static constexpr std::uint32_t kAccionesLlevado = 0xb40002;
  // ... to the object in view (Recoger, Manejar, Entrar, Conducto).
  static constexpr std::uint32_t kAccionesEnVista = 0x400045;

  // The scene's router, set at creation; a later router replaces an earlier one.
  inline static engine::Ref<ES_Controles> controles;

  Interaccionar_Click interaccionar_Click;
  bool onQinvis = false;  // enables the debug hide-player key
  Teclas teclas;

  // Routes one action. Codes outside 0..23 and actions in none of the three lists are dropped; so is an
  // action whose slot is empty or that has no handler.
  void Click(Accion accion, bool seSolto);

  void awake() override;
  void update() override;

 private:
  // Direct deliveries of the key bindings, which bypass Click and need a filled slot.
  static void alElementoEnUso(Accion accion, bool seSolto);
  static void alElementoEnCartera(Accion accion, bool seSolto);
  void alManejador(Accion accion, bool seSolto) const;
};
