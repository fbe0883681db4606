#pragma once
// The game's fixed names: scenes (the stems of the files in content/build.json) and stored-settings
// keys. Every component that loads a scene or reads a stored value takes its name from here.
#include <string>
#include <vector>

struct ES_Escenas {
  // The launch scene: waits a few seconds and starts the menu.
  inline static const std::string Intro = "Intro";
  // The main menu, loaded by the intro, the level flags and the cellar.
  inline static const std::string Menu = "Menu";
  // The menu as the end scenes, the normal ending and the game-over name it: the same scene.
  inline static const std::string MenuFinal = Menu;
  // The main building, started from the menu's play button and from the cellar's way back.
  inline static const std::string Juego = "Juego";
  // The cellar level.
  inline static const std::string Bodega = "Bodega";
  // The pool level, the level-list choice 20 that ends on the final escape screen.
  inline static const std::string Piscina = "Piscina";
  // The normal ending, loaded once the exit door has been used.
  inline static const std::string Final = "Final";
  // The death scene, loaded by the game-over of the sixth catch; it returns to the menu.
  inline static const std::string Muerte = "Muerte";
  // Where the comic slides lead: the main building.
  inline static const std::string DespuesDelComic = Juego;

  // Every scene named above, once each; each one is in content/build.json.
  static const std::vector<std::string>& Todas() {
    static const std::vector<std::string> todas{Intro, Menu, Juego, Bodega, Final, Piscina};
    return todas;
  }
};

// Stored-settings keys (named integers unless said otherwise).
struct ES_Claves {
  // The level chosen in the level list: 0 to 4 (practice to extreme), 20 for the final-escape level.
  inline static const std::string Nivel = "NivelSeleccionado";
  // 1 when the second enemy may be switched on.
  inline static const std::string Unchained = "Unchained";
  // The level flag: 1 once the cellar has been completed, 0 or absent otherwise.
  inline static const std::string BanderaNivel = "BanderaNivel";
  // The hidden light's own switch; written by its on and off buttons, which nothing reads back.
  inline static const std::string LuzSecreta = "LuzSecreta";
  // The graphics quality index the player picked: 0, 1, 3, 4 or 5.
  inline static const std::string Calidad = "CalidadGrafica";
  // The level list's position, 0 (first page) to 1 (last) (a float).
  inline static const std::string PosicionLista = "PosicionListaNiveles";
  // The opacity of the on-screen action buttons, 0 to 1 (a float).
  inline static const std::string OpacidadBotones = "OpacidadBotones";
  // The wall choice of the game scenes: 0 the ordinary wall, 1 the flashing one.
  inline static const std::string EleccionPared = "EleccionPared";
};

// Exposed parameters of the menu's mixer (audio/Menu.mixer), in decibels.
struct ES_Mezclador {
  // The menu music; the comic screen and the shop turn it down.
  inline static const std::string VolumenMenu = "VolumenMenu";
  // The comic music.
  inline static const std::string VolumenComic = "VolumenComic";
};
