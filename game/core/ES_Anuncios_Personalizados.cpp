/*
 * Ties the consent flag to its name in the saved record.
 */
#include "game/core/ES_Anuncios_Personalizados.h"

void ES_Anuncios_Personalizados::Describir(Guardado::Campos<ES_Anuncios_Personalizados>& c) {
  c.Bandera("activado", &ES_Anuncios_Personalizados::activado);
}
