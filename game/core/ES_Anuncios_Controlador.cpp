/*
 * Keeps the consent record in memory and its file in step; loading and saving share ilegible_,
 * which carries a failed load over to the next save.
 */
#include "game/core/ES_Anuncios_Controlador.h"

void ES_Anuncios_Controlador::Inicializar() {
  if (inicializado) return;
  // Set before the file is touched, so a failed load is not repeated by a later call.
  inicializado = true;
  if (Guardado::Existe(llavePersonalizados, Guardado::kExtension)) {
    Cargar_AnunciosPersonalizados();
  } else {
    Guardar_AnunciosPersonalizados();
  }
}

void ES_Anuncios_Controlador::Guardar_AnunciosPersonalizados() {
  Guardado::GuardarApartando(llavePersonalizados, anunciosPersonalizados, ilegible_);
}

void ES_Anuncios_Controlador::Cargar_AnunciosPersonalizados() {
  if (auto cargado = Guardado::CargarOConservar<ES_Anuncios_Personalizados>(llavePersonalizados, ilegible_))
    anunciosPersonalizados = *cargado;
}

void ES_Anuncios_Controlador::Establecer_GDPR(bool activado) {
  anunciosPersonalizados.activado = activado;
  Guardar_AnunciosPersonalizados();
}
