#pragma once
// Guardado: the game's binary file store. One record per file, named by a key, in the application's
// data folder ("<data folder>/<key>.dat").
//
// A file is one object stream in the published binary object-stream format (little-endian; names are
// UTF-8 with a 7-bit variable-length byte count), always these records in this order:
//   serialization header (root id 1), the library record (id 2, kBiblioteca), the `Archivo` wrapper
//   (object 1, member `dato` of type Object) with a member reference to object 3, the saved record
//   (object 3, its members with full type information), one boolean array per array member (objects
//   4, 5, ... in member order), and the message end.
// The reader accepts exactly those records and nothing else: every length and count is bounded before
// anything is allocated, names and types are compared with the record class the caller asks for, and
// every reference must resolve to exactly one object (the ids may be any consistent set). Anything
// else is an ArchivoIlegible, never a crash.
//
// A save never rewrites a file in place: it writes "<key>.dat.tmp" in the same folder, flushes it to
// the disk and renames it over the old file, so that a crash or a full disk leaves the old file whole.
//
// A record class T describes itself for the stream:
//   static constexpr const char* kNombreClase = "ES_Anuncios_Personalizados";
//   static void Describir(Guardado::Campos<T>& c) { c.Bandera("activado", &T::activado); }
//   bool Valido() const;  // the loaded values make sense (array sizes, index ranges)
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <functional>
#include <memory>
#include <vector>

#include "game/core/Archivo.h"

enum class ErrorGuardado : std::int32_t { FicheroInexistente = 0 };

// A file that cannot be written (folder not writable, storage full) or moved aside.
class ErrorArchivo : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file that is not a stream of the asked record class (cut short, damaged, another class).
class ArchivoIlegible : public ErrorArchivo {
 public:
  using ErrorArchivo::ErrorArchivo;
};

class Guardado {
 public:
  // The display name of the code library that declares the record classes, written in every file.
  static constexpr std::string_view kBiblioteca = "Encierro";
  static constexpr const char* kExtension = ".dat";
  // Suffix of the temporary file the engine's atomic writer uses, and of an unreadable file kept aside.
  static constexpr const char* kSufijoTemporal = ".tmp";
  static constexpr const char* kSufijoIlegible = ".bad";

  // Bounds of the reader. Saved files are a few hundred bytes; these leave ample room.
  static constexpr std::size_t kMaxFichero = 64 * 1024;
  static constexpr std::size_t kMaxNombre = 1024;      // bytes of one name
  static constexpr std::int32_t kMaxElementos = 4096;  // elements of one array

  // ---- describing a record class ----
  enum class TipoMiembro { Int32, Boolean, ArrayBoolean };
  struct Miembro {
    std::string nombre;
    TipoMiembro tipo;
  };
  struct Clase {
    std::string nombre;
    std::vector<Miembro> miembros;
  };
  using Valor = std::variant<std::int32_t, bool, std::vector<bool>>;

  template <class T>
  class Campos {
   public:
    Campos& Entero(const char* nombre, std::int32_t T::*m) { return add(nombre, TipoMiembro::Int32, m); }
    Campos& Bandera(const char* nombre, bool T::*m) { return add(nombre, TipoMiembro::Boolean, m); }
    Campos& Banderas(const char* nombre, std::vector<bool> T::*m) { return add(nombre, TipoMiembro::ArrayBoolean, m); }

    // Each member's reader and writer are made for its own type, so that no code ever applies a
    // member pointer of one kind to a record of another.
    struct Acceso {
      std::function<Valor(const T&)> leer;
      std::function<void(T&, Valor&&)> escribir;
    };
    Clase clase{T::kNombreClase, {}};
    std::vector<Acceso> accesos;

   private:
    template <class M>
    Campos& add(const char* nombre, TipoMiembro tipo, M T::*m) {
      clase.miembros.push_back({nombre, tipo});
      accesos.push_back({[m](const T& r) { return Valor(r.*m); },
                         [m](T& r, Valor&& v) { r.*m = std::get<M>(std::move(v)); }});
      return *this;
    }
  };

  // ---- the store ----
  // Writes `valor` as the record of `llave`. Throws ErrorArchivo when the file cannot be written;
  // the old file is then left as it was.
  template <class T>
  static void Guardar(const std::string& llave, const T& valor) {
    Archivo archivo;
    archivo.dato = valor;
    EscribirFichero(RutaDe(llave), Codificar<T>(archivo));
  }

  // The record of `llave`; nothing (after one logged error naming the key) when no file exists, and
  // nothing when the file holds an empty wrapper. Throws ArchivoIlegible when the file cannot be read
  // as a record of class T; the file is left as it is.
  template <class T>
  static std::optional<T> Cargar(const std::string& llave) {
    const std::string ruta = RutaDe(llave);
    if (!ExisteRuta(ruta)) {
      Error(ErrorGuardado::FicheroInexistente, llave);
      return std::nullopt;
    }
    Archivo archivo;
    try {
      archivo = Decodificar<T>(LeerFichero(ruta));
    } catch (const ArchivoIlegible& e) {
      throw ArchivoIlegible(ruta + ": " + e.what());
    }
    if (!archivo.dato.has_value()) return std::nullopt;
    return std::any_cast<T>(std::move(archivo.dato));
  }

  // Whether the file of the key exists, its path built as Guardar builds it (callers pass ".dat").
  static bool Existe(const std::string& nombreFichero, const std::string& extension);
  // The application's data folder.
  static std::string Ruta();
  // The file of a key: Ruta() + "/" + llave + ".dat".
  static std::string RutaDe(const std::string& llave);
  // Logs the error line of a missing file, naming the key; other values log nothing.
  static void Error(ErrorGuardado error, const std::string& llave);
  // Moves the file of `llave` aside as "<key>.dat.bad", or "<key>.dat.bad.2" to ".bad.9" when older kept
  // files stand (the oldest ones stay; past nine, the newest kept file is replaced). Returns the name it
  // was kept under; empty when there was no file. Throws ErrorArchivo when the rename fails.
  static std::string ApartarIlegible(const std::string& llave);
  static constexpr int kMaxApartados = 9;

  // ---- for the owners of a record ----
  // Cargar, except that an unreadable file is moved aside at once (one error logged, naming where it
  // went) and yields nothing, so that the owner keeps the record it has for the run. `ilegible` stays
  // set while the damaged file could not be moved: the next save tries again before writing.
  template <class T>
  static std::optional<T> CargarOConservar(const std::string& llave, bool& ilegible) {
    try {
      return Cargar<T>(llave);
    } catch (const ArchivoIlegible& e) {
      ilegible = !ApartarAvisando(llave, e.what());
      return std::nullopt;
    }
  }
  // Guardar, except that a damaged file still in place (`ilegible`) is first kept aside, and that a
  // failure logs one error instead of ending the game; the record in memory stays the truth and the
  // next save tries again. Returns whether the file was written.
  template <class T>
  static bool GuardarApartando(const std::string& llave, const T& valor, bool& ilegible) {
    try {
      if (ilegible) {
        ApartarIlegible(llave);
        ilegible = false;
      }
      Guardar(llave, valor);
      return true;
    } catch (const ErrorArchivo& e) {
      AvisarFalloGuardado(llave, e.what());
      return false;
    }
  }

  // ---- the stream in memory ----
  template <class T>
  static std::vector<std::uint8_t> Codificar(const Archivo& archivo) {
    const Campos<T>& campos = Descripcion<T>();
    if (!archivo.dato.has_value()) return CodificarFlujo(campos.clase, nullptr);
    const T& valor = std::any_cast<const T&>(archivo.dato);
    std::vector<Valor> valores;
    valores.reserve(campos.accesos.size());
    for (const auto& a : campos.accesos) valores.push_back(a.leer(valor));
    return CodificarFlujo(campos.clase, &valores);
  }

  // Throws ArchivoIlegible; a record whose values make no sense (T::Valido) is unreadable too.
  template <class T>
  static Archivo Decodificar(std::span<const std::uint8_t> bytes) {
    const Campos<T>& campos = Descripcion<T>();
    std::optional<std::vector<Valor>> valores = DecodificarFlujo(campos.clase, bytes);
    Archivo archivo;
    if (!valores) return archivo;
    T valor;
    for (std::size_t i = 0; i < campos.accesos.size(); ++i) campos.accesos[i].escribir(valor, std::move((*valores)[i]));
    if (!valor.Valido())
      throw ArchivoIlegible(std::string("the ") + T::kNombreClase + " record holds values out of range");
    archivo.dato = std::move(valor);
    return archivo;
  }

 private:
  template <class T>
  static const Campos<T>& Descripcion() {
    static const Campos<T> campos = [] {
      Campos<T> c;
      T::Describir(c);
      return c;
    }();
    return campos;
  }

  static bool ExisteRuta(const std::string& ruta);
  static std::vector<std::uint8_t> CodificarFlujo(const Clase& clase, const std::vector<Valor>* valores);
  static std::optional<std::vector<Valor>> DecodificarFlujo(const Clase& clase, std::span<const std::uint8_t> bytes);
  static void EscribirFichero(const std::string& ruta, const std::vector<std::uint8_t>& bytes);
  static std::vector<std::uint8_t> LeerFichero(const std::string& ruta);
  // Moves an unreadable file aside and logs one error saying why and where it went; false (and the
  // error says so) when it could not be moved.
  static bool ApartarAvisando(const std::string& llave, const std::string& motivo);
  static void AvisarFalloGuardado(const std::string& llave, const std::string& motivo);
};
