#pragma once
// ES_Anuncios_Controlador: holds the player's answer to whether adverts may be personalised, saved in
// "anuncios_personalizados.dat". Owned by the game state for the whole run.
#include <string>

#include "game/core/ES_Anuncios_Personalizados.h"

class ES_Anuncios_Controlador {
 public:
  inline static const std::string llavePersonalizados = "anuncios_personalizados";

  ES_Anuncios_Personalizados anunciosPersonalizados;

  // Loads the file, or writes the default record (consent) when there is none; only the first call
  // does anything.
  void Inicializar();
  void Guardar_AnunciosPersonalizados();
  // An unreadable file leaves the record as it is (one error logged); the next save keeps it aside.
  void Cargar_AnunciosPersonalizados();
  // Sets the answer and saves it at once.
  void Establecer_GDPR(bool activado);

 private:
  bool inicializado = false;
  bool ilegible_ = false;
};
