#pragma once
// ES_EstadoJuego: the game state that lives across scene loads, one instance for the whole run: the
// chosen difficulty, two further player choices, the skin store and the advert-consent holder.
// Every scene that needs it may carry its own copy; the first one survives and later copies destroy
// themselves.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/core/ES_Anuncios_Controlador.h"
#include "game/core/ES_Datos_Controlador.h"

class ES_Datos_Contenido;

class ES_EstadoJuego : public engine::Component {
 public:
  enum class Dificultad : std::int32_t { Extremo = 0, Dificil = 1, Normal = 2, Facil = 3, Fantasma = 4 };
  enum class PreferenciaEnemigo : std::int32_t {
    Cocina = 0,
    SalaPrincipal = 1,
    Sotano = 2,
    Cine = 3,
    PuertaFinal = 4,
    General = 5
  };
  enum class Idioma : std::int32_t { Español = 0, Ingles = 1 };

  // The surviving instance.
  inline static engine::Ref<ES_EstadoJuego> estadoJuego;

  ES_EstadoJuego();
  ~ES_EstadoJuego() override;

  // Initialises the skin store on the first request (it loads or writes "datos.dat"), then hands it out.
  ES_Datos_Controlador& DatosControlador();
  ES_Anuncios_Controlador& AnunciosControlador() { return *anunciosControlador_; }
  // The scene's skin content this instance found at its creation; null when the scene had none.
  ES_Datos_Contenido* DatosContenido() const;

  // Always set in a running game; readers still treat an absent difficulty as a case of its own.
  std::optional<Dificultad> dificultad() const { return dificultad_; }
  std::optional<PreferenciaEnemigo> preferenciasEnemigo() const { return preferenciasEnemigo_; }
  std::optional<Idioma> idioma() const { return idioma_; }

  void AsignarDificultad(Dificultad dificultad) { dificultad_ = dificultad; }
  void AsignarPreferenciaDelEnemigo(PreferenciaEnemigo preferenciasEnemigo) {
    preferenciasEnemigo_ = preferenciasEnemigo;
  }
  void AsignarIdioma(Idioma idioma) { idioma_ = idioma; }

  void awake() override;

 private:
  std::optional<Dificultad> dificultad_ = Dificultad::Fantasma;
  std::optional<PreferenciaEnemigo> preferenciasEnemigo_ = PreferenciaEnemigo::General;
  std::optional<Idioma> idioma_ = Idioma::Español;
  std::unique_ptr<ES_Datos_Controlador> datosControlador_;
  std::unique_ptr<ES_Anuncios_Controlador> anunciosControlador_;
  engine::Ref<ES_Datos_Contenido> datosContenido_;
};
