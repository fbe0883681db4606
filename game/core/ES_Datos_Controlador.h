#pragma once
// ES_Datos_Controlador: the skin store. Keeps which skins of each object kind are unlocked and which
// is selected, loads that record from "datos.dat" on first use and saves it after every change. The
// record in memory is the truth; the file follows it. The store knows only indices; what a skin looks
// like is the scene's ES_Datos_Contenido.
#include <cstdint>
#include <string>

#include "game/core/ES_Datos.h"

enum class AccionSkin : std::int32_t { Desbloquear = 0, Seleccionar = 1 };
enum class TipoExtra : std::int32_t { Poder = 0, HuevoDeOro = 1 };

// The active extras; never saved.
struct DatosPoderes {
  std::int32_t poder_Activado = 0;
  std::int32_t huevoDeOro_Activado = 0;
};

// One skin won from a reward chest.
struct PremioSkin {
  std::int32_t index = 0;  // 0 to 9
  TipoSkin tipoSkin = TipoSkin::Gorro;
};

class ES_Datos_Controlador {
 public:
  inline static const std::string llaveDatos = "datos";

  ES_Datos datos;
  DatosPoderes datosPoderes;

  // Loads the file, or writes the default record when there is none; only the first call does anything.
  void Inicializar();
  void GuardarPaquete();
  // An unreadable file leaves `datos` as it is (one error logged); the next save keeps the file aside.
  void CargarPaquete();

  // 0 for a kind outside TipoSkin.
  int Consultar_Skin_Seleccionada(TipoSkin skin) const;
  // False for a kind outside TipoSkin or an index outside 0 to 9.
  bool Consultar_Skin_Desbloqueada(int index, TipoSkin skin) const;
  // Selects or unlocks skin `index` of a kind (neither tests the other), then saves, even when nothing
  // changed. An index outside 0 to 9 changes nothing.
  void Registrar_Skin(int index, TipoSkin skin, AccionSkin accion);
  // Whether every skin of the kind is unlocked; true for a kind outside TipoSkin.
  bool Consultar_Seccion_Desbloqueada(int tipoSkin) const;
  // Whether the game state's store has every skin of every kind unlocked.
  bool Consultar_Todas_Las_Skins_Desbloqueadas() const;
  void Activar_Extra_Unicamente(int identificador, TipoExtra tipo);

 private:
  bool inicializado = false;
  bool ilegible_ = false;  // the file on disk could not be read; keep it aside before replacing it
};
