#include "game/core/ES_EstadoJuego.h"

#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/core/ES_Datos_Contenido.h"

static const engine::RegisterEnum<ES_EstadoJuego::Dificultad> dificultadNames({"Extremo", "Dificil", "Normal", "Facil",
                                                                               "Fantasma"});
static const engine::RegisterEnum<ES_EstadoJuego::PreferenciaEnemigo> preferenciaNames({"Cocina", "SalaPrincipal",
                                                                                        "Sotano", "Cine", "PuertaFinal",
                                                                                        "General"});
static const engine::RegisterEnum<ES_EstadoJuego::Idioma> idiomaNames({"Español", "Ingles"});

static const engine::ComponentClass<ES_EstadoJuego> registration("ES_EstadoJuego", [](auto& c) {
  c.operation("AsignarDificultad", &ES_EstadoJuego::AsignarDificultad);
  c.operation("AsignarPreferenciaDelEnemigo", &ES_EstadoJuego::AsignarPreferenciaDelEnemigo);
  c.operation("AsignarIdioma", &ES_EstadoJuego::AsignarIdioma);
});

ES_EstadoJuego::ES_EstadoJuego()
    : datosControlador_(std::make_unique<ES_Datos_Controlador>()),
      anunciosControlador_(std::make_unique<ES_Anuncios_Controlador>()) {}

ES_EstadoJuego::~ES_EstadoJuego() = default;

ES_Datos_Controlador& ES_EstadoJuego::DatosControlador() {
  datosControlador_->Inicializar();
  return *datosControlador_;
}

ES_Datos_Contenido* ES_EstadoJuego::DatosContenido() const { return datosContenido_.get(); }

void ES_EstadoJuego::awake() {
  if (!estadoJuego) {
    estadoJuego = this;
    world().keepAcrossScenes(transform().root().object());
  } else if (estadoJuego.get() != this) {
    // A later scene's copy: the first instance keeps its choices and its records.
    world().destroy(object());
  }
  // Also for a copy on its way out: it looks up its own scene's content before it goes. The first
  // content on an active object, counting objects of this scene that have not been woken yet.
  datosContenido_ = nullptr;
  for (ES_Datos_Contenido* contenido : world().findObjectsOfType<ES_Datos_Contenido>(true)) {
    bool activo = true;
    for (const engine::SceneObject* o = &contenido->object(); o && activo; o = o->parent()) activo = o->activeSelf();
    if (activo) {
      datosContenido_ = contenido;
      break;
    }
  }
  anunciosControlador_->Inicializar();
}
