/*
 * Builds the default skin record, finds the flags and the selection of a kind, checks a record's
 * shape and lists its members for saving. The two switch lookups are the one place where a kind is
 * matched to its members; the constructor and the check both go through them. They count kinds
 * from 0 to kTipos - 1 and cast the number, so the TipoSkin values must stay contiguous from 0.
 */
#include "game/core/ES_Datos.h"

ES_Datos::ES_Datos() {
  for (int t = 0; t < kTipos; ++t) {
    // Dereferenced without a test because t runs from 0 to 5 and the lookup has a case for each of
    // those values.
    std::vector<bool>& flags = *Desbloqueados(static_cast<TipoSkin>(t));
    flags.assign(kSkinsPorTipo, false);
    flags[0] = true;
  }
  cartas_Desbloqueado.assign(kCartas, false);
}

std::vector<bool>* ES_Datos::Desbloqueados(TipoSkin tipo) {
  // Casting the constness away is allowed here because this overload only runs on a non-const
  // object; the switch is thus written once for both.
  return const_cast<std::vector<bool>*>(static_cast<const ES_Datos&>(*this).Desbloqueados(tipo));
}

const std::vector<bool>* ES_Datos::Desbloqueados(TipoSkin tipo) const {
  switch (tipo) {
    case TipoSkin::Gorro:
      return &skinsGorro_Desbloqueado;
    case TipoSkin::Arma:
      return &skinsArma_Desbloqueado;
    case TipoSkin::Puerta:
      return &skinsPuerta_Desbloqueado;
    case TipoSkin::Muñeco:
      return &skinsMuñeco_Desbloqueado;
    case TipoSkin::PantallaCine:
      return &skinsPantallaCine_Desbloqueado;
    case TipoSkin::Dron:
      return &skinsDron_Desbloqueado;
  }
  // Reached only by a number cast to TipoSkin that matches no case, such as 6.
  return nullptr;
}

std::int32_t* ES_Datos::Seleccionado(TipoSkin tipo) {
  return const_cast<std::int32_t*>(static_cast<const ES_Datos&>(*this).Seleccionado(tipo));
}

const std::int32_t* ES_Datos::Seleccionado(TipoSkin tipo) const {
  switch (tipo) {
    case TipoSkin::Gorro:
      return &skinsGorro_Seleccionado;
    case TipoSkin::Arma:
      return &skinsArma_Seleccionado;
    case TipoSkin::Puerta:
      return &skinsPuerta_Seleccionado;
    case TipoSkin::Muñeco:
      return &skinsMuñeco_Seleccionado;
    case TipoSkin::PantallaCine:
      return &skinsPantallaCine_Seleccionado;
    case TipoSkin::Dron:
      return &skinsDron_Seleccionado;
  }
  return nullptr;
}

bool ES_Datos::Valido() const {
  for (int t = 0; t < kTipos; ++t) {
    const auto tipo = static_cast<TipoSkin>(t);
    // The size is compared before anything is indexed: a kind with nine flags is refused, since
    // index 9 would pass the range tests elsewhere and read past its end.
    if (Desbloqueados(tipo)->size() != kSkinsPorTipo) return false;
    const std::int32_t seleccion = *Seleccionado(tipo);
    // A selection of 9 passes and 10 is refused.
    if (seleccion < 0 || seleccion >= kSkinsPorTipo) return false;
  }
  return cartas_Desbloqueado.size() == kCartas;
}

void ES_Datos::Describir(Guardado::Campos<ES_Datos>& c) {
  // The names are written out as text, so renaming a member in the code leaves the name in the
  // record unchanged.
  c.Entero("skinsPorObjeto", &ES_Datos::skinsPorObjeto)
      .Banderas("skinsGorro_Desbloqueado", &ES_Datos::skinsGorro_Desbloqueado)
      .Banderas("skinsArma_Desbloqueado", &ES_Datos::skinsArma_Desbloqueado)
      .Banderas("skinsPuerta_Desbloqueado", &ES_Datos::skinsPuerta_Desbloqueado)
      .Banderas("skinsMuñeco_Desbloqueado", &ES_Datos::skinsMuñeco_Desbloqueado)
      .Banderas("skinsPantallaCine_Desbloqueado", &ES_Datos::skinsPantallaCine_Desbloqueado)
      .Banderas("skinsDron_Desbloqueado", &ES_Datos::skinsDron_Desbloqueado)
      .Entero("skinsGorro_Seleccionado", &ES_Datos::skinsGorro_Seleccionado)
      .Entero("skinsArma_Seleccionado", &ES_Datos::skinsArma_Seleccionado)
      .Entero("skinsPuerta_Seleccionado", &ES_Datos::skinsPuerta_Seleccionado)
      .Entero("skinsMuñeco_Seleccionado", &ES_Datos::skinsMuñeco_Seleccionado)
      .Entero("skinsPantallaCine_Seleccionado", &ES_Datos::skinsPantallaCine_Seleccionado)
      .Entero("skinsDron_Seleccionado", &ES_Datos::skinsDron_Seleccionado)
      .Banderas("cartas_Desbloqueado", &ES_Datos::cartas_Desbloqueado);
}
