#pragma once
// ES_Datos: the saved skin record ("datos.dat"). Which of the ten skins of each object kind are
// unlocked, which one is selected, and the card flags that are kept but never used.
#include <cstdint>
#include <vector>

#include "game/core/Guardado.h"

// The object kinds that can wear a skin; the index of each kind's arrays and fields.
enum class TipoSkin : std::int32_t { Gorro = 0, Arma = 1, Puerta = 2, Muñeco = 3, PantallaCine = 4, Dron = 5 };

class ES_Datos {
 public:
  static constexpr const char* kNombreClase = "ES_Datos";
  static constexpr int kTipos = 6;
  static constexpr int kSkinsPorTipo = 10;
  static constexpr int kCartas = 300;

  // Skin 0 of every kind unlocked and selected, everything else locked.
  ES_Datos();

  std::int32_t skinsPorObjeto = kSkinsPorTipo;  // stored, never read
  std::vector<bool> skinsGorro_Desbloqueado;
  std::vector<bool> skinsArma_Desbloqueado;
  std::vector<bool> skinsPuerta_Desbloqueado;
  std::vector<bool> skinsMuñeco_Desbloqueado;
  std::vector<bool> skinsPantallaCine_Desbloqueado;
  std::vector<bool> skinsDron_Desbloqueado;
  std::int32_t skinsGorro_Seleccionado = 0;
  std::int32_t skinsArma_Seleccionado = 0;
  std::int32_t skinsPuerta_Seleccionado = 0;
  std::int32_t skinsMuñeco_Seleccionado = 0;
  std::int32_t skinsPantallaCine_Seleccionado = 0;
  std::int32_t skinsDron_Seleccionado = 0;
  std::vector<bool> cartas_Desbloqueado;  // stored, never read or changed

  // The unlocked flags and the selected index of a kind; null for a value outside TipoSkin.
  std::vector<bool>* Desbloqueados(TipoSkin tipo);
  const std::vector<bool>* Desbloqueados(TipoSkin tipo) const;
  std::int32_t* Seleccionado(TipoSkin tipo);
  const std::int32_t* Seleccionado(TipoSkin tipo) const;

  // Six arrays of ten flags, three hundred card flags and selections 0 to 9: anything else in a loaded
  // file is unreadable, since every index the game takes from it must stay in range.
  bool Valido() const;

  static void Describir(Guardado::Campos<ES_Datos>& c);

  bool operator==(const ES_Datos&) const = default;
};
