/*
 * Turns a note's hint into the level's code after a delay: AlEmpezar finds the book and schedules
 * soijdoij, which copies the code into `observacion`, and AlUsar shows it.
 */
#include "game/puzzles/RandomObjectSpawn.h"

#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/puzzles/BookPizzaPuzzle.h"

static const engine::ComponentClass<RandomObjectSpawn> registration("RandomObjectSpawn", [](auto& c) {
  c.template base<ObjetoBodega>();
  c.field("bookpixxapuzzle", &RandomObjectSpawn::bookpixxapuzzle);
  c.operation("soijdoij", &RandomObjectSpawn::soijdoij);
});

void RandomObjectSpawn::AlEmpezar() {
  bookpixxapuzzle = world().findObjectOfType<BookPizzaPuzzle>();
  // Scheduled by name, so kOperacionProgramada has to match the operation registered above. This
  // schedules one copy; a code that changes after those 4 s does not reach the hint by itself.
  invoke(kOperacionProgramada, kEsperaCodigo);
}

void RandomObjectSpawn::Abrir() { Tomar(&Sonidos::pickUpItemCellar, RecogidaBodega::Cuenta::Libros); }

void RandomObjectSpawn::soijdoij() {
  if (const BookPizzaPuzzle* libro = bookpixxapuzzle.get())
    observacion = libro->Codigo();
  else
    RecogidaBodega::AvisarVacio(object(), className(), "bookpixxapuzzle", sinLibroAvisado_);
}

void RandomObjectSpawn::AlUsar() { MostrarPista(observacion); }
