/*
 * Draws the skin that a reward chest gives. Each draw rebuilds the pools from the player's data,
 * shuffles them and works on the front one, dropping kinds that have nothing to give, until a
 * locked skin comes up. That skin is then registered as unlocked and the viewer's listeners are
 * told. The draw uses up categorias as it goes, so afterwards the list is no longer a full picture
 * of the skins.
 */
#include "game/menus/SC_SistemaCofre.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/core/ES_Datos_Contenido.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/core/Probabilidad.h"
#include "game/core/Utilidades.h"
#include "game/menus/UI_VisualizadorSkins.h"

static const engine::ComponentClass<SC_SistemaCofre> registration("SC_SistemaCofre");

std::vector<float> SkinCategoryPool::ObtenerProbabilidades() const {
  std::vector<float> out;
  for (const SkinSlot& s : skinsEstados) out.push_back(s.probabilidad);
  return out;
}

void SC_SistemaCofre::awake() { visualizador = world().findObjectOfType<UI_VisualizadorSkins>(true); }

void SC_SistemaCofre::Actualizar_Datos() {
  categorias.clear();
  ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.get();
  // Without a game state the list stays empty, and GenerarSkin then gives nothing.
  if (!estado) return;
  const ES_Datos& datos = estado->DatosControlador().datos;
  const ES_Datos_Contenido* contenido = estado->DatosContenido();
  for (int k = 0; k < ES_Datos::kTipos; ++k) {
    SkinCategoryPool pool;
    pool.index = k;
    const std::vector<bool>& desbloqueadas = *datos.Desbloqueados(static_cast<TipoSkin>(k));
    // Makes one slot for each unlock flag, so a skin without content still has its slot, with
    // weight 0.
    for (std::size_t i = 0; i < desbloqueadas.size(); ++i) {
      const ES_Skin_Contenedor* skin =
          contenido ? contenido->ObtenerSkin_Contenedor(static_cast<int>(i), static_cast<TipoSkin>(k)) : nullptr;
      // A weight the draw cannot use (missing, negative or not a number) counts as 0.
      const float peso = skin && std::isfinite(skin->probabilidad) ? std::max(skin->probabilidad, 0.0f) : 0.0f;
      pool.skinsEstados.push_back({static_cast<std::int32_t>(i), static_cast<bool>(desbloqueadas[i]), peso});
    }
    categorias.push_back(std::move(pool));
  }
}

bool SC_SistemaCofre::Esta_Todo_Desbloqueado(const std::vector<SkinSlot>& lista) {
  return std::all_of(lista.begin(), lista.end(), [](const SkinSlot& s) { return s.valor; });
}

std::optional<ES_Skin_Contenedor> SC_SistemaCofre::GenerarSkin(PremioSkin* skin_Informaicion) {
  Actualizar_Datos();
  Utilidades::Mezclar(categorias);
  ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.get();
  while (!categorias.empty()) {
    SkinCategoryPool& pool = categorias.front();
    // This is also true of an empty list, so a pool whose slots have all been erased is dropped
    // here too.
    if (Esta_Todo_Desbloqueado(pool.skinsEstados)) {
      // pool refers to the erased front element and must not be used after this; the next pass
      // takes the new front.
      categorias.erase(categorias.begin());
      continue;
    }
    const std::vector<float> pesos = pool.ObtenerProbabilidades();
    const int elegido = Probabilidad::GenerarIndex(pesos);
    // An index outside the pool means no skin could be drawn, so the whole kind is given up and
    // the next one tried.
    if (elegido < 0 || elegido >= static_cast<int>(pool.skinsEstados.size())) {
      categorias.erase(categorias.begin());
      continue;
    }
    const SkinSlot slot = pool.skinsEstados[static_cast<std::size_t>(elegido)];
    // An unlocked skin is taken out and the draw repeated, which leaves the locked ones their
    // proper shares. With weights 1 (unlocked), 2 and 3, the last wins 3/6 at once plus 1/6 x 3/5
    // after a redraw, 3/5 in all, the same as 3 out of 2 + 3.
    if (slot.valor) {
      pool.skinsEstados.erase(pool.skinsEstados.begin() + elegido);
      continue;
    }
    const auto tipo = static_cast<TipoSkin>(pool.index);
    if (!estado) return std::nullopt;
    estado->DatosControlador().Registrar_Skin(slot.index, tipo, AccionSkin::Desbloquear);
    // Comes after the unlock is registered, because listeners such as the chest button read the
    // player's data again when called.
    if (visualizador) visualizador->visualizador_Skins_Aplicar_Cambios.invoke();
    if (skin_Informaicion) *skin_Informaicion = {slot.index, tipo};
    const ES_Skin_Contenedor* skin =
        estado->DatosContenido() ? estado->DatosContenido()->ObtenerSkin_Contenedor(slot.index, tipo) : nullptr;
    // A win without content still returns a value, an empty container, since the caller takes
    // nullopt to mean that no skin was won.
    return skin ? *skin : ES_Skin_Contenedor{};
  }
  return std::nullopt;
}

PillColor SC_SistemaCofre::GenerarPildora() const {
  // The weights follow the order of PillColor and add up to 1: 80% Roja, 15% Azul, 5% Amarilla. A
  // negative index becomes 0, Roja.
  const std::vector<float> pesos{0.8f, 0.15f, 0.05f};
  return static_cast<PillColor>(std::max(0, Probabilidad::GenerarIndex(pesos)));
}
