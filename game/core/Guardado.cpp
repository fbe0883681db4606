/*
 * Turns a record into one flat byte stream and back, and moves such streams between memory and
 * disk. CodificarFlujo and DecodificarFlujo walk the same sequence of records, one appending
 * through Escritor and the other consuming through Lector, so a change of layout has to be made in
 * both. They know only a Clase and a list of Valor; the header's templates translate these to and
 * from the record class. A mismatch while reading throws ArchivoIlegible, which CargarOConservar
 * hands to ApartarAvisando, while failed writes and renames throw ErrorArchivo. An empty path
 * stands for a missing data folder.
 */
#include "game/core/Guardado.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/FileRead.h"
#include "engine/app/Application.h"
#include "engine/app/AtomicFile.h"
#include "engine/core/Log.h"

namespace {

// Record types of the stream.
constexpr std::uint8_t kSerializationHeader = 0;
constexpr std::uint8_t kClassWithMembersAndTypes = 5;
constexpr std::uint8_t kMemberReference = 9;
constexpr std::uint8_t kObjectNull = 10;
constexpr std::uint8_t kMessageEnd = 11;
constexpr std::uint8_t kBinaryLibrary = 12;
constexpr std::uint8_t kArraySinglePrimitive = 15;

// Binary types of a member, and the primitive types of their additional information.
constexpr std::uint8_t kBinaryPrimitive = 0;
constexpr std::uint8_t kBinaryObject = 2;
constexpr std::uint8_t kBinaryPrimitiveArray = 7;
constexpr std::uint8_t kPrimitiveBoolean = 1;
constexpr std::uint8_t kPrimitiveInt32 = 8;

// The ids the writer gives; the reader follows whatever consistent ids a file holds.
constexpr std::int32_t kIdArchivo = 1;
constexpr std::int32_t kIdBiblioteca = 2;
constexpr std::int32_t kIdRegistro = 3;
constexpr std::int32_t kPrimerIdArray = 4;

// Int32 and Boolean are both plain primitives at this level; only the byte from tipoPrimitivo
// tells them apart.
std::uint8_t tipoBinario(Guardado::TipoMiembro t) {
  return t == Guardado::TipoMiembro::ArrayBoolean ? kBinaryPrimitiveArray : kBinaryPrimitive;
}
// For an array this byte gives the element type, which is why ArrayBoolean and Boolean share a
// code. A new TipoMiembro falls into the boolean branch unless it gets its own case here.
std::uint8_t tipoPrimitivo(Guardado::TipoMiembro t) {
  return t == Guardado::TipoMiembro::Int32 ? kPrimitiveInt32 : kPrimitiveBoolean;
}

class Escritor {
 public:
  void u8(std::uint8_t v) { bytes.push_back(v); }
  void i32(std::int32_t v) {
    // Shifting an unsigned copy puts the low byte first on any machine and keeps the bits of
    // negative values: -1 becomes FF FF FF FF.
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
  }
  // Byte count in 7-bit groups, low group first, high bit set on all but the last.
  void cadena(std::string_view s) {
    auto n = static_cast<std::uint32_t>(s.size());
    // A 300-byte name first gives 0xAC (the low seven bits, 0x2C, with the high bit set), then n
    // is 2 and ends the count as 0x02.
    while (n >= 0x80) {
      bytes.push_back(static_cast<std::uint8_t>(n | 0x80));
      n >>= 7;
    }
    bytes.push_back(static_cast<std::uint8_t>(n));
    bytes.insert(bytes.end(), s.begin(), s.end());
  }
  std::vector<std::uint8_t> bytes;
};

// A forward-only cursor over the stream. Each read checks the remaining length before it advances,
// and takes a label that names the item in the error message.
class Lector {
 public:
  explicit Lector(std::span<const std::uint8_t> b) : bytes_(b) {}

  // Reports the offset of the last marcar, not the point where reading stopped, so the message
  // leads to the start of the damaged item.
  [[noreturn]] void fallo(const std::string& que) const {
    throw ArchivoIlegible("byte " + std::to_string(inicio_) + ": " + que);
  }
  // Marks where the item being read begins, for the messages.
  void marcar() { inicio_ = pos_; }
  // Cannot wrap below zero, because pos_ is advanced only after a check against this count.
  std::size_t restantes() const { return bytes_.size() - pos_; }
  bool alFinal() const { return pos_ == bytes_.size(); }

  std::uint8_t u8(const char* que) {
    if (restantes() < 1) fallo(std::string("cut short in ") + que);
    return bytes_[pos_++];
  }
  std::int32_t i32(const char* que) {
    if (restantes() < 4) fallo(std::string("cut short in ") + que);
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(bytes_[pos_ + i]) << (8 * i);
    pos_ += 4;
    return static_cast<std::int32_t>(u);
  }
  // Marks before reading, so a wrong type byte is reported at its own offset.
  void registro(std::uint8_t esperado, const char* que) {
    marcar();
    const std::uint8_t tipo = u8(que);
    if (tipo != esperado)
      fallo(std::string("expected ") + que + " (record type " + std::to_string(esperado) + "), found record type " +
            std::to_string(tipo));
  }
  // Consumes nothing: the caller has already read the value, and a failure is reported at whatever
  // was marked last.
  void esperar(std::int32_t valor, std::int32_t esperado, const char* que) const {
    if (valor != esperado)
      fallo(std::string(que) + " is " + std::to_string(valor) + ", expected " + std::to_string(esperado));
  }
  std::string cadena(const char* que) {
    marcar();
    std::uint32_t n = 0;
    for (int grupo = 0;; ++grupo) {
      const std::uint8_t b = u8(que);
      // Five groups hold 31 bits: the fifth may carry only the top three.
      if (grupo == 4 && b > 0x07) fallo(std::string("the length of ") + que + " is out of range");
      // Undoes the writer's grouping: 0xAC gives 44 and 0x02 adds 2 << 7 = 256, together 300. The
      // check above also ends the loop, since a fifth byte of 7 or less has no high bit, so the
      // shift never exceeds 28.
      n |= static_cast<std::uint32_t>(b & 0x7F) << (7 * grupo);
      if (!(b & 0x80)) break;
    }
    // Both length checks must come before the string is built, or a damaged count could cause a
    // huge allocation or a read past the end.
    if (n > Guardado::kMaxNombre) fallo(std::string("the length of ") + que + " is out of range");
    if (n > restantes()) fallo(std::string("cut short in ") + que);
    std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
    pos_ += n;
    return s;
  }
  void nombre(const std::string& esperado, const char* que) {
    const std::string s = cadena(que);
    if (s != esperado) fallo(std::string(que) + " is \"" + s + "\", expected \"" + esperado + "\"");
  }
  bool booleano(const char* que) {
    marcar();
    const std::uint8_t b = u8(que);
    // Other values are refused rather than taken as true, so that damage inside a flag or an array
    // element is noticed.
    if (b > 1) fallo(std::string(que) + " holds " + std::to_string(b) + ", not a boolean");
    return b == 1;
  }

 private:
  // A view, not a copy: the caller's buffer has to outlive the reader.
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  std::size_t inicio_ = 0;
};

std::string errnoTexto() {
  return std::strerror(errno);
}

}  // namespace

// ---------------------------------------------------------------- the stream

std::vector<std::uint8_t> Guardado::CodificarFlujo(const Clase& clase, const std::vector<Valor>* valores) {
  // A null `valores` means an empty wrapper. Otherwise the list must hold one value per member of
  // `clase`, in the same order and of the matching type; nothing here compares the two.
  Escritor w;
  w.u8(kSerializationHeader);
  w.i32(kIdArchivo);  // root id
  w.i32(-1);          // header id
  w.i32(1);           // major version
  w.i32(0);           // minor version

  w.u8(kBinaryLibrary);
  w.i32(kIdBiblioteca);
  w.cadena(kBiblioteca);

  w.u8(kClassWithMembersAndTypes);
  w.i32(kIdArchivo);
  w.cadena(Archivo::kNombreClase);
  w.i32(1);
  w.cadena(Archivo::kMiembroDato);
  w.u8(kBinaryObject);
  w.i32(kIdBiblioteca);
  if (!valores) {
    w.u8(kObjectNull);
    w.u8(kMessageEnd);
    // `bytes` is a member of a local object, so without std::move the return would copy it.
    return std::move(w.bytes);
  }
  // Only the id goes inside the wrapper; the record follows as a separate object, and the reader
  // requires its id to match this one.
  w.u8(kMemberReference);
  w.i32(kIdRegistro);

  w.u8(kClassWithMembersAndTypes);
  w.i32(kIdRegistro);
  w.cadena(clase.nombre);
  w.i32(static_cast<std::int32_t>(clase.miembros.size()));
  // Three passes, because the format groups all names, then all binary types, then all primitive
  // types. An int member followed by a boolean array gives the type bytes 0, 7 and then 8, 1.
  for (const Miembro& m : clase.miembros) w.cadena(m.nombre);
  for (const Miembro& m : clase.miembros) w.u8(tipoBinario(m.tipo));
  for (const Miembro& m : clase.miembros) w.u8(tipoPrimitivo(m.tipo));
  w.i32(kIdBiblioteca);

  // Arrays do not fit inline, so their members get a reference here and the data comes after the
  // record. Members int, array, bool, array write the references 4 and 5.
  std::int32_t siguienteId = kPrimerIdArray;
  for (const Valor& v : *valores) {
    if (auto* i = std::get_if<std::int32_t>(&v)) {
      w.i32(*i);
    } else if (auto* b = std::get_if<bool>(&v)) {
      w.u8(*b ? 1 : 0);
    } else {
      w.u8(kMemberReference);
      w.i32(siguienteId++);
    }
  }
  // Restarting the count and walking the members in the same order gives each array the id its
  // reference announced.
  siguienteId = kPrimerIdArray;
  for (const Valor& v : *valores) {
    const auto* array = std::get_if<std::vector<bool>>(&v);
    if (!array) continue;
    w.u8(kArraySinglePrimitive);
    w.i32(siguienteId++);
    w.i32(static_cast<std::int32_t>(array->size()));
    w.u8(kPrimitiveBoolean);
    for (bool b : *array) w.u8(b ? 1 : 0);
  }
  w.u8(kMessageEnd);
  return std::move(w.bytes);
}

// Returns nothing for an empty wrapper, otherwise one Valor per member, each holding the
// alternative its declared type calls for; the std::get in Campos relies on that. Checks run in
// stream order and the first failure throws.
std::optional<std::vector<Guardado::Valor>> Guardado::DecodificarFlujo(const Clase& clase,
                                                                       std::span<const std::uint8_t> bytes) {
  Lector r(bytes);

  r.registro(kSerializationHeader, "the serialization header");
  const std::int32_t idRaiz = r.i32("the serialization header");
  r.esperar(r.i32("the serialization header"), -1, "the header id");
  r.esperar(r.i32("the serialization header"), 1, "the major version");
  r.esperar(r.i32("the serialization header"), 0, "the minor version");

  r.registro(kBinaryLibrary, "the library record");
  const std::int32_t idBiblioteca = r.i32("the library record");
  // The library name may be any non-empty text; it is not compared with kBiblioteca.
  if (r.cadena("the library name").empty()) r.fallo("the library name is empty");

  // The wrapper.
  r.registro(kClassWithMembersAndTypes, "the wrapper record");
  const std::int32_t idArchivo = r.i32("the wrapper record");
  if (idArchivo <= 0 || idArchivo != idRaiz) r.fallo("the wrapper is not the root object");
  if (idArchivo == idBiblioteca) r.fallo("the wrapper and the library share an id");
  r.nombre(Archivo::kNombreClase, "the root class");
  r.esperar(r.i32("the wrapper record"), 1, "the wrapper's member count");
  r.nombre(Archivo::kMiembroDato, "the wrapper's member");
  r.marcar();
  r.esperar(r.u8("the wrapper record"), kBinaryObject, "the binary type of the wrapper's member");
  r.esperar(r.i32("the wrapper record"), idBiblioteca, "the wrapper's library id");

  r.marcar();
  const std::uint8_t dato = r.u8("the wrapper's value");
  // An empty wrapper is a valid stream, but it too must end exactly at the message end.
  if (dato == kObjectNull) {
    r.registro(kMessageEnd, "the message end");
    if (!r.alFinal()) r.fallo("bytes after the message end");
    return std::nullopt;
  }
  if (dato != kMemberReference) r.fallo("the wrapper's value is neither a reference nor empty");
  const std::int32_t idRegistro = r.i32("the wrapper's value");

  // The saved record.
  r.registro(kClassWithMembersAndTypes, "the saved record");
  const std::int32_t idObjeto = r.i32("the saved record");
  if (idObjeto != idRegistro) r.fallo("the wrapper's reference does not name the saved record");
  if (idObjeto <= 0 || idObjeto == idArchivo || idObjeto == idBiblioteca) r.fallo("the saved record's id is taken");
  r.nombre(clase.nombre, "the saved record's class");
  // The count is checked first because the loops below walk the members of `clase`; with another
  // count they would read the wrong bytes as names and types.
  r.esperar(r.i32("the saved record"), static_cast<std::int32_t>(clase.miembros.size()), "the member count");
  for (const Miembro& m : clase.miembros) r.nombre(m.nombre, "a member name");
  // One mark serves both loops, so a wrong type is reported at the start of the type list.
  r.marcar();
  for (const Miembro& m : clase.miembros)
    r.esperar(r.u8("the member types"), tipoBinario(m.tipo), "a member's binary type");
  for (const Miembro& m : clase.miembros)
    r.esperar(r.u8("the member types"), tipoPrimitivo(m.tipo), "a member's primitive type");
  r.esperar(r.i32("the saved record"), idBiblioteca, "the saved record's library id");

  std::vector<Valor> valores;
  std::vector<std::int32_t> referencias;  // of the array members, in member order
  valores.reserve(clase.miembros.size());
  for (const Miembro& m : clase.miembros) {
    switch (m.tipo) {
      case TipoMiembro::Int32:
        valores.emplace_back(r.i32("a member value"));
        break;
      case TipoMiembro::Boolean:
        valores.emplace_back(r.booleano("a member value"));
        break;
      case TipoMiembro::ArrayBoolean: {
        r.registro(kMemberReference, "a member reference");
        const std::int32_t id = r.i32("a member reference");
        if (id <= 0 || id == idArchivo || id == idBiblioteca || id == idObjeto)
          r.fallo("a member reference names a taken id");
        // A repeated id would call for two array records with the same id, against the rule that a
        // reference names exactly one object.
        for (std::int32_t otra : referencias)
          if (otra == id) r.fallo("two members reference the same object");
        referencias.push_back(id);
        // The empty array holds the place, so that valores[i] remains the value of member i when
        // the data is filled in below.
        valores.emplace_back(std::vector<bool>());
        break;
      }
    }
  }

  // The arrays, each resolving the reference of its member.
  std::size_t siguiente = 0;
  // `i` counts all members and `siguiente` only the arrays: with int, array, bool, array, member 1
  // takes referencias[0] and member 3 takes referencias[1].
  for (std::size_t i = 0; i < clase.miembros.size(); ++i) {
    if (clase.miembros[i].tipo != TipoMiembro::ArrayBoolean) continue;
    r.registro(kArraySinglePrimitive, "an array record");
    r.esperar(r.i32("an array record"), referencias[siguiente++], "the array's id");
    r.marcar();
    const std::int32_t longitud = r.i32("an array record");
    if (longitud < 0 || longitud > kMaxElementos)
      r.fallo("the array length " + std::to_string(longitud) + " is out of range");
    r.marcar();
    r.esperar(r.u8("an array record"), kPrimitiveBoolean, "the array's primitive type");
    // Each element is one byte in the stream, so a length beyond what is left is refused before
    // any memory is reserved.
    if (static_cast<std::size_t>(longitud) > r.restantes()) r.fallo("cut short in an array");
    auto& array = std::get<std::vector<bool>>(valores[i]);
    array.reserve(static_cast<std::size_t>(longitud));
    for (std::int32_t k = 0; k < longitud; ++k) array.push_back(r.booleano("an array element"));
  }

  r.registro(kMessageEnd, "the message end");
  if (!r.alFinal()) r.fallo("bytes after the message end");
  return valores;
}

// ---------------------------------------------------------------- files

std::string Guardado::Ruta() {
  return engine::Application::dataPath();
}

std::string Guardado::RutaDe(const std::string& llave) {
  const std::string carpeta = Ruta();
  if (carpeta.empty()) return {};  // no data folder to use: nothing exists, nothing is written
  return carpeta + "/" + llave + kExtension;
}

bool Guardado::ExisteRuta(const std::string& ruta) {
  if (ruta.empty()) return false;
  // The error_code overload makes a failed lookup count as no file instead of throwing. A folder
  // or FIFO of that name counts as absent too.
  std::error_code ec;
  return std::filesystem::is_regular_file(ruta, ec);
}

bool Guardado::Existe(const std::string& nombreFichero, const std::string& extension) {
  // Without this test an empty folder would yield a path starting at "/", the root of the file
  // system.
  if (Ruta().empty()) return false;
  return ExisteRuta(Ruta() + "/" + nombreFichero + extension);
}

void Guardado::Error(ErrorGuardado error, const std::string& llave) {
  if (error == ErrorGuardado::FicheroInexistente)
    engine::log::error("Guardado: no saved file for the key \"" + llave + "\"; nothing loaded");
}

// CargarOConservar stores the negated result in `ilegible`, so false makes the next
// GuardarApartando try the move again before it writes.
bool Guardado::ApartarAvisando(const std::string& llave, const std::string& motivo) {
  const std::string causa = "Guardado: the saved file of \"" + llave + "\" is unreadable (" + motivo +
                            "); keeping the record in memory for this run; ";
  try {
    const std::string apartado = ApartarIlegible(llave);
    engine::log::error(causa + "the file is kept as " + std::filesystem::path(apartado).filename().string());
    return true;
  } catch (const ErrorArchivo& e) {
    engine::log::error(causa + e.what() + "; it will be moved aside before the next save");
    return false;
  }
}

void Guardado::AvisarFalloGuardado(const std::string& llave, const std::string& motivo) {
  engine::log::error("Guardado: cannot save \"" + llave + "\" (" + motivo + "); the old file is kept");
}

std::string Guardado::ApartarIlegible(const std::string& llave) {
  const std::string ruta = RutaDe(llave);
  std::string apartado = ruta + kSufijoIlegible;
  // With ".bad" and ".bad.2" present, the loop steps past both and stops at the free ".bad.3". At
  // n = 10 it ends on ".bad.9" even if that is taken, and the rename then replaces it.
  for (int n = 2; n <= kMaxApartados && ExisteRuta(apartado); ++n)
    apartado = ruta + kSufijoIlegible + "." + std::to_string(n);
  if (::rename(ruta.c_str(), apartado.c_str()) != 0) {
    // A file that is already gone leaves nothing to protect, so this is no error and a pending
    // save can go on.
    if (errno == ENOENT) return {};
    throw ErrorArchivo("cannot move " + ruta + " aside: " + errnoTexto());
  }
  return apartado;
}

void Guardado::EscribirFichero(const std::string& ruta, const std::vector<std::uint8_t>& bytes) {
  if (ruta.empty()) throw ErrorArchivo("no data folder to write in");
  std::string motivo;
  // The length is passed along with the pointer, so zero bytes inside the stream do not cut it
  // short.
  const std::string_view contenido(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!engine::writeFileAtomically(ruta, contenido, motivo)) throw ErrorArchivo("cannot write " + motivo);
}

std::vector<std::uint8_t> Guardado::LeerFichero(const std::string& ruta) {
  // Never blocks on a FIFO put in the file's place, and reads no more than a record can hold.
  const engine::FileRead fichero = engine::FileRead::whole(ruta, kMaxFichero);
  // A failed read is treated like damaged content, so CargarOConservar moves the file aside
  // instead of letting the error end the load.
  if (!fichero.ok()) throw ArchivoIlegible("cannot read: " + fichero.reason);
  return std::vector<std::uint8_t>(fichero.bytes.begin(), fichero.bytes.end());
}
