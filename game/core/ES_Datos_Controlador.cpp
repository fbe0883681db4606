/*
 * Answers questions about the skin record and changes it, writing the file after each registered
 * change. Inicializar should run before the queries, which read memory only and would otherwise
 * see the defaults. Loading and saving share ilegible_, so a save knows when the file it replaces
 * could not be read.
 */
#include "game/core/ES_Datos_Controlador.h"

#include "game/core/ES_EstadoJuego.h"

void ES_Datos_Controlador::Inicializar() {
  if (inicializado) return;
  inicializado = true;
  if (Guardado::Existe(llaveDatos, Guardado::kExtension)) {
    CargarPaquete();
  } else {
    GuardarPaquete();
  }
}

void ES_Datos_Controlador::GuardarPaquete() { Guardado::GuardarApartando(llaveDatos, datos, ilegible_); }

void ES_Datos_Controlador::CargarPaquete() {
  // Assigned only when a record came back, so a failed load cannot wipe the one in memory.
  if (auto cargado = Guardado::CargarOConservar<ES_Datos>(llaveDatos, ilegible_)) datos = std::move(*cargado);
}

int ES_Datos_Controlador::Consultar_Skin_Seleccionada(TipoSkin skin) const {
  const std::int32_t* seleccion = datos.Seleccionado(skin);
  return seleccion ? *seleccion : 0;
}

bool ES_Datos_Controlador::Consultar_Skin_Desbloqueada(int index, TipoSkin skin) const {
  const std::vector<bool>* flags = datos.Desbloqueados(skin);
  if (!flags || index < 0 || static_cast<std::size_t>(index) >= flags->size()) return false;
  return (*flags)[static_cast<std::size_t>(index)];
}

void ES_Datos_Controlador::Registrar_Skin(int index, TipoSkin skin, AccionSkin accion) {
  if (index >= 0 && index < ES_Datos::kSkinsPorTipo) {
    if (accion == AccionSkin::Seleccionar) {
      if (std::int32_t* seleccion = datos.Seleccionado(skin)) *seleccion = index;
    } else if (accion == AccionSkin::Desbloquear) {
      // The index was tested against kSkinsPorTipo, not the array's size, so this write relies on
      // the array holding ten flags, as the constructor makes it.
      if (std::vector<bool>* flags = datos.Desbloqueados(skin)) (*flags)[static_cast<std::size_t>(index)] = true;
    }
  }
  GuardarPaquete();
}

bool ES_Datos_Controlador::Consultar_Seccion_Desbloqueada(int tipoSkin) const {
  const std::vector<bool>* flags = datos.Desbloqueados(static_cast<TipoSkin>(tipoSkin));
  // An unknown kind has nothing left to unlock, so it counts as complete.
  if (!flags) return true;
  for (bool desbloqueada : *flags)
    if (!desbloqueada) return false;
  return true;
}

bool ES_Datos_Controlador::Consultar_Todas_Las_Skins_Desbloqueadas() const {
  // The game state's store is the one the chests fill; without a game state this store answers.
  const ES_Datos_Controlador* store = this;
  // Reads the reference once per call, so the answer follows whichever game state exists at that
  // moment.
  if (ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.get()) store = &estado->DatosControlador();
  for (int tipo = 0; tipo < ES_Datos::kTipos; ++tipo)
    if (!store->Consultar_Seccion_Desbloqueada(tipo)) return false;
  return true;
}

void ES_Datos_Controlador::Activar_Extra_Unicamente(int identificador, TipoExtra tipo) {
  switch (tipo) {
    case TipoExtra::Poder:
      datosPoderes.poder_Activado = identificador;
      break;
    case TipoExtra::HuevoDeOro:
      datosPoderes.huevoDeOro_Activado = identificador;
      break;
  }
}
