#pragma once
// Archivo: the wrapper record at the root of every saved file. Its one member `dato` holds the saved
// record, whatever its class; a new wrapper is made for every save. An empty `dato` stands for a
// file that holds no record.
#include <any>

class Archivo {
 public:
  // The class and member names written in the stream.
  static constexpr const char* kNombreClase = "Archivo";
  static constexpr const char* kMiembroDato = "dato";

  std::any dato;
};
