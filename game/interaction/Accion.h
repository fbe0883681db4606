#pragma once
// Accion: the player action that every on-screen button, key binding and routing step carries.
// The numbers are fixed: scenes store them, and the router's lists test them (ES_Controles).
#include <cstdint>

enum class Accion : std::int32_t {
  Recoger = 0,              // take or use the object in view (the hand action)
  Soltar = 1,               // drop the carried item
  Manejar = 2,              // take control of the object in view (the drone)
  Acelerar = 3,             // drive forward
  Frenar = 4,               // drive backward or brake
  DejarDeUsar = 5,          // stop using the item in use
  Entrar = 6,               // enter
  Salir = 7,                // leave the item in use
  Usar_ObjetoRecodigo = 8,  // use the carried item
  Observar = 9,             // examine close up
  MoverArriba = 10,         // move the worked machine up
  MoverAbajo = 11,          // move it down
  MoverIzquierda = 12,      // move or steer left
  MoverDerecha = 13,        // move or steer right
  BajarGancho = 14,         // lower the claw
  SinFlechas = 15,          // no direction held
  Moverse = 16,             // the movement joystick (never routed)
  MirarAlrededor = 17,      // the look pad (never routed)
  Llamar = 18,              // call with the carried phone
  Agacharse = 19,           // crouch (never routed)
  Disparar = 20,            // shoot with the carried gun
  DejarEnSuelo = 21,        // put the carried item down on the floor
  Conducto = 22,            // go into the vent in view
  Casete = 23,              // use the carried cassette
};

// The number of action codes; every code at or above it (and every negative one) is no action.
inline constexpr std::int32_t kNumeroDeAcciones = 24;
