#pragma once
// EN_Vision: the first enemy's sight sensor. Every frame it casts a line from the eyes to the
// player's camera and decides whether the player is in sight, has just been lost, or neither; a
// sighting is reported to the enemy as a noise at the player. Distance plays no part.
//
// Several writers make the enemy ignore the player: the scene (and Invis), the debug key, the
// difficulty, a running catch and a knock-down. Each holds its own reason, so that one clearing its
// reason does not undo another's; the player is ignored while any reason holds.
// EN_Sensor, beside it, keeps the enemy's sound muffler switched on.
#include <cstdint>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}
class EN_Enemigo;
class JG_Jugador;

class EN_Vision : public engine::Component {
 public:
  // Why the player is ignored, besides the scene's own flag.
  enum class MotivoIgnorar : std::uint8_t { Depuracion, Dificultad, Captura, Derribo };

  engine::Ref<EN_Enemigo> enemigo;
  engine::Ref<JG_Jugador> jugador;
  engine::Ref<engine::SceneObject> ojos;  // start of the sight line
  float gradosDeVision = 120;             // half-width of the view cone, degrees
  float distanciaMaxima = 3.5f;           // length of the editor's debug line only
  bool _perdidoDeVista = true;            // the player has been lost since the last sighting
  bool _ignorarJugador = true;            // the scene's reason to ignore the player (Invis writes it too)
  bool _perderDeVista = false;            // the player must not be seen (inside a vent, and until he is out)
  int layer = 0;                          // layer mask of what the sight line can hit

  bool JugadorEnVista() const { return jugadorEnVista_; }
  bool JugadorPerdido() const { return jugadorPerdido_; }
  const std::optional<engine::Vec3>& ObjetivoPerdido() const { return objetivoPerdido_; }

  void CalcularVision();
  bool EnRangoDeVision() const;
  void ObjetivoAlcanzado();
  void Invis(bool ignoreMe) { _ignorarJugador = ignoreMe; }

  // Takes or releases one reason to ignore the player.
  void Ignorar(MotivoIgnorar motivo, bool activo);
  bool Ignorando(MotivoIgnorar motivo) const { return (motivos_ & bit(motivo)) != 0; }
  // The player is ignored: the scene's flag or any other reason holds.
  bool IgnorandoJugador() const { return _ignorarJugador || motivos_ != 0; }

  void update() override;

 protected:
  // The enemy this sensor serves: its object names the journal's sightings, and a sighting is
  // reported to it as a noise at the player.
  virtual const engine::SceneObject* ObjetoEnemigo() const;
  virtual void AvisarEnemigo(const engine::Vec3& posicion);

 private:
  static constexpr std::uint32_t bit(MotivoIgnorar m) { return 1u << static_cast<unsigned>(m); }
  bool jugadorEnVista_ = false;
  bool jugadorPerdido_ = false;
  std::optional<engine::Vec3> objetivoPerdido_;
  std::uint32_t motivos_ = 0;
};

class EN_Sensor : public engine::Component {
 public:
  engine::Ref<EN_Enemigo> enemigo;
  void update() override;
};
