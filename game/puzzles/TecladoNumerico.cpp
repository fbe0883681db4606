/*
 * Edits the text of the linked field one character at a time, and does nothing when no field is
 * linked.
 */
#include "game/puzzles/TecladoNumerico.h"

#include "engine/scene/Registry.h"
#include "engine/ui/InputField.h"

static const engine::ComponentClass<TecladoNumerico> registration("TecladoNumerico", [](auto& c) {
  c.field("campo", &TecladoNumerico::campo);
  c.operation("Pulsar", &TecladoNumerico::Pulsar);
  c.operation("Borrar", &TecladoNumerico::Borrar);
});

void TecladoNumerico::Pulsar(int digito) {
  engine::InputField* f = campo.get();
  if (!f || digito < 0 || digito > 9) return;
  // A limit of 0 or less means unlimited; with a limit of 4, a fifth digit is dropped.
  if (f->characterLimit > 0 && static_cast<int>(f->text().size()) >= f->characterLimit) return;
  f->setText(f->text() + static_cast<char>('0' + digito));
}

void TecladoNumerico::Borrar() {
  engine::InputField* f = campo.get();
  // Stopping on empty text also keeps size() - 1 below from wrapping around.
  if (!f || f->text().empty()) return;
  f->setText(f->text().substr(0, f->text().size() - 1));
}
