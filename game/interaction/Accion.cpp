#include "game/interaction/Accion.h"

#include "engine/scene/Registry.h"

// Scene files may write an action by name ("Recoger") as well as by number.
static const engine::RegisterEnum<Accion> nombres({
    "Recoger",        "Soltar",       "Manejar",
    "Acelerar",       "Frenar",       "DejarDeUsar",
    "Entrar",         "Salir",        "Usar_ObjetoRecodigo",
    "Observar",       "MoverArriba",  "MoverAbajo",
    "MoverIzquierda", "MoverDerecha", "BajarGancho",
    "SinFlechas",     "Moverse",      "MirarAlrededor",
    "Llamar",         "Agacharse",    "Disparar",
    "DejarEnSuelo",   "Conducto",     "Casete",
});
