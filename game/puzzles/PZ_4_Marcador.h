#pragma once
// PZ_4_Marcador: one turning dial of the code door. Each use turns it one step to its next character;
// once the code is solved it spins for good.
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class AudioSource;
}
class PZ_4_Puerta;

enum class TipoMarcador : std::int32_t { Letra1 = 0, Letra2 = 1, Numero = 2 };

class PZ_4_Marcador : public IT_Interactivo {
 public:
  engine::Ref<PZ_4_Puerta> puerta;
  engine::Ref<engine::AudioSource> audioSource;  // the endless-spin sound
  TipoMarcador tipo = TipoMarcador::Letra1;
  std::int32_t digito = 0;  // index of the shown character in the dial's table
  bool completado = false;

  void Interaccionar(Accion accion, bool seSolto) override;
  // The shown character; '.' for a kind without a table.
  char ObtenerDigito() const;
  void GirarConstantemente(std::int32_t sentido);

  bool Girando() const { return girando; }
  bool GirandoSiempre() const { return girandoSiempre; }

  void update() override;

 private:
  engine::Routine Girar();
  engine::Routine Girar_C(std::int32_t sentido);

  static constexpr char caracteresLetra1[6] = {'A', 'B', 'C', 'D', 'E', 'F'};
  static constexpr char caracteresLetra2[6] = {'R', 'S', 'T', 'U', 'V', 'W'};
  static constexpr char caracteresNumero[5] = {'1', '2', '3', '4', '5'};
  float gradosPorPaso = 60;
  float duracionPaso = 0.5f;
  bool girando = false;
  bool girandoSiempre = false;
};
