/*
 * Keeps a scroll bar resting on one of several pages and shows which page that is by scale and
 * colour. Each frame update rebuilds the page positions, moves the bar or reads it, and then
 * resizes pages and indicators. scroll_pos links the steps: a held pointer copies the bar into it,
 * a page button writes its page's position there, and PaginaEn turns it into a page number.
 */
#include "game/menus/swipe.h"

#include <glm/common.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Scrollbar.h"

static const engine::ComponentClass<swipe> registration("swipe", [](auto& c) {
  c.field("colors", &swipe::colors);
  c.field("scrollbar", &swipe::scrollbar);
  c.field("imageContent", &swipe::imageContent);
  c.field("scroll_pos", &swipe::scroll_pos);
  c.field("scaleImages", &swipe::scaleImages);
  c.operation("WhichBtnClicked", &swipe::WhichBtnClicked);
});

namespace {

// Moves a flat widget's scale a share of the way towards `hacia`; the depth scale stays 1, so the
// page's children can still be placed by world position.
void EscalarHacia(engine::Transform& t, float hacia, float paso) {
  const engine::Vec3 s = t.localScale();
  t.setLocalScale({glm::mix(s.x, hacia, paso), glm::mix(s.y, hacia, paso), 1});
}

void Colorear(engine::Transform& t, const engine::Color& color) {
  if (auto* g = t.object().getComponent<engine::Graphic>()) g->color = color;
}

}  // namespace

int swipe::PaginaEn(float valor) const {
  if (posiciones.size() < 2) return -1;
  // With five pages the step is 0.25 and half of it 0.125, so page 1 holds values between 0.125
  // and 0.375. Exactly 0.125 belongs to no page and gives -1.
  const float mitad = 0.5f / static_cast<float>(posiciones.size() - 1);
  for (std::size_t i = 0; i < posiciones.size(); ++i)
    if (valor > posiciones[i] - mitad && valor < posiciones[i] + mitad) return static_cast<int>(i);
  return -1;
}

void swipe::update() {
  const std::size_t paginas = transform().childCount();
  // Cleared before the early return, so that PaginaEn finds no stale positions when the pages drop
  // below two.
  posiciones.clear();
  if (paginas < 2) return;
  const float paso = 1.0f / static_cast<float>(paginas - 1);
  for (std::size_t i = 0; i < paginas; ++i) posiciones.push_back(paso * static_cast<float>(i));

  engine::Scrollbar* barra = scrollbar ? scrollbar->getComponent<engine::Scrollbar>() : nullptr;
  if (!barra) return;
  const float dt = engine::Time::deltaTime();

  // The range test protects the index into posiciones, as pages may have gone since the tap. This
  // pull is scaled by frame time and comes on top of the snap below.
  if (deslizando) {
    if (PaginaEn(scroll_pos) >= 0 && btnNumber >= 0 && btnNumber < static_cast<int>(paginas))
      barra->setValue(glm::mix(barra->value(), posiciones[btnNumber], dt));
    time += dt;
    if (time > kDuracionDeslizar) {
      deslizando = false;
      time = 0;
    }
  }

  // After release scroll_pos keeps the last held value: with five pages, 0.3 picks page 1 and the
  // bar eases to 0.25, a tenth of the remaining way per frame.
  if (engine::Input::getMouseButton(0)) {
    scroll_pos = barra->value();
  } else if (const int pagina = PaginaEn(scroll_pos); pagina >= 0) {
    barra->setValue(glm::mix(barra->value(), posiciones[pagina], kPasoAjuste));
  }

  const int centrada = PaginaEn(scroll_pos);
  if (centrada < 0) return;
  const std::size_t indicadores = imageContent ? imageContent->transform().childCount() : 0;
  for (std::size_t j = 0; j < paginas; ++j) {
    const bool esta = static_cast<int>(j) == centrada;
    EscalarHacia(transform().child(j), esta ? scaleImages : 0.8f, kPasoAjuste);
    // There may be fewer indicators than pages; the extra pages are still scaled.
    if (j >= indicadores) continue;
    engine::Transform& indicador = imageContent->transform().child(j);
    EscalarHacia(indicador, esta ? 1.2f : 0.8f, kPasoAjuste);
    if (colors.size() >= 2) Colorear(indicador, colors[esta ? 1 : 0]);
  }
}

void swipe::WhichBtnClicked(engine::Ref<engine::Button> btn) {
  if (!btn) return;
  // The page buttons sit under one parent in page order, so a button's place is its page.
  btnNumber = btn->transform().siblingIndex();
  botonPulsado = btn;
  time = 0;
  deslizando = true;
  const std::size_t paginas = transform().childCount();
  // Button 2 of five pages gives 2 / 4 = 0.5, that page's own position.
  if (paginas >= 2) scroll_pos = static_cast<float>(btnNumber) / static_cast<float>(paginas - 1);
}
