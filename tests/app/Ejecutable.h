#pragma once
// Runs the game's executable headless, as a player's machine would (a fresh profile, no window), and
// reads back the report it writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace encierro::test {

struct Corrida {
  bool ok = false;    // the executable ran and exited with 0
  std::string orden;  // the command, for a failure's message
  nlohmann::json informe;
};

// `opciones` follow `--headless`; the report goes to a temporary folder that is removed again.
inline Corrida correrEjecutable(const std::string& opciones) {
  char patron[] = "/tmp/encierro-run-XXXXXX";
  const std::filesystem::path carpeta = mkdtemp(patron);
  const std::string salida = (carpeta / "r.json").string();
  Corrida c;
  c.orden = std::string(ENCIERRO_EXECUTABLE) + " --headless " + opciones + " --report " + salida + " 2>/dev/null";
  const int estado = std::system(c.orden.c_str());
  c.ok = WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
  std::ifstream in(salida);
  std::stringstream s;
  s << in.rdbuf();
  std::filesystem::remove_all(carpeta);
  if (c.ok) c.informe = nlohmann::json::parse(s.str(), nullptr, false);
  c.ok = c.ok && !c.informe.is_discarded();
  return c;
}

// A path under the content folder.
inline std::string contenido(const std::string& ruta) { return std::string(ENCIERRO_CONTENT_DIR) + "/" + ruta; }

// Frames (of 1/60 s) enough to play the input script at `guion` to its last event and `despues`
// seconds beyond; 0 when the script has no events to read.
inline int framesDelGuion(const std::string& guion, double despues) {
  std::ifstream entrada(guion);
  const nlohmann::json eventos = nlohmann::json::parse(entrada, nullptr, false)["events"];
  if (!eventos.is_array() || eventos.empty()) return 0;
  return static_cast<int>((eventos.back()["t"].get<double>() + despues) * 60);
}

// The report's events of the names given, in order, as "event: object".
inline std::vector<std::string> hitos(const nlohmann::json& informe, std::initializer_list<std::string_view> eventos) {
  std::vector<std::string> out;
  for (const auto& e : informe["events"]) {
    const std::string ev = e["event"];
    for (const std::string_view nombre : eventos)
      if (ev == nombre) out.push_back(ev + ": " + e["object"].get<std::string>());
  }
  return out;
}

}  // namespace encierro::test
