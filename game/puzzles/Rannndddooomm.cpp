/*
 * Copies the book's code into the hint at every update, and on use shows that hint before taking
 * the note as a book.
 */
#include "game/puzzles/Rannndddooomm.h"

#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/puzzles/BookPizzaPuzzle.h"

static const engine::ComponentClass<Rannndddooomm> registration("Rannndddooomm", [](auto& c) {
  c.template base<ObjetoBodega>();
  c.field("bookpixxapuzzle", &Rannndddooomm::bookpixxapuzzle);
  c.operation("soijdoij", &Rannndddooomm::soijdoij);
});

void Rannndddooomm::Abrir() { Tomar(&Sonidos::pickUpItemCellar, RecogidaBodega::Cuenta::Libros); }

void Rannndddooomm::soijdoij() {
  if (const BookPizzaPuzzle* libro = bookpixxapuzzle.get())
    observacion = libro->Codigo();
  else
    RecogidaBodega::AvisarVacio(object(), className(), "bookpixxapuzzle", sinLibroAvisado_);
}

// The copy is tried every frame, also without a book; sinLibroAvisado_ then keeps the warning to
// one, and the hint keeps its previous text.
void Rannndddooomm::update() {
  ObjetoBodega::update();
  soijdoij();
}

void Rannndddooomm::AlUsar() {
  MostrarPista(observacion);
  Abrir();
}
