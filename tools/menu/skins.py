#!/usr/bin/env python3
# Writes the placeholder skin textures (content/skins/*.png, 32x32 patterns) and the skin content of
# templates/EstadoJuego (names, descriptions, rarity, chest weights): ten skins for each of the six
# kinds. Run from the top of the tree: `python3 tools/menu/skins.py`.
import json, os, struct, zlib

TOP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
KINDS = {
  "Gorro": ["Gorro viejo", "Gorro de lana", "Sombrero negro", "Boina gris", "Capucha", "Gorro de fieltro",
            "Sombrero de paja", "Gorro rojo", "Casco oxidado", "Corona de hojas"],
  "Arma": ["Escopeta", "Escopeta recortada", "Escopeta de caza", "Escopeta de plata", "Escopeta negra",
           "Escopeta de madera clara", "Escopeta grabada", "Escopeta verde", "Escopeta de oro", "Escopeta maldita"],
  "Puerta": ["Puerta de roble", "Puerta de pino", "Puerta blanca", "Puerta verde", "Puerta roja",
             "Puerta de hierro", "Puerta azul", "Puerta arañada", "Puerta de la capilla", "Puerta negra"],
  "Muñeco": ["Muñeco de trapo", "Muñeco de lana", "Muñeco de porcelana", "Muñeco de madera", "Muñeco payaso",
             "Muñeco marinero", "Muñeco de cera", "Muñeco sin ojos", "Muñeco dorado", "Muñeco que sonríe"],
  "PantallaCine": ["Pantalla gris", "Pantalla azul", "Pantalla de estrellas", "Pantalla de lluvia", "Pantalla roja",
                   "Pantalla de nieve", "Pantalla de rayas", "Pantalla verde", "Pantalla de oro", "Pantalla rota"],
  "Dron": ["Dron negro", "Dron blanco", "Dron rojo", "Dron de camuflaje", "Dron azul", "Dron amarillo",
           "Dron de carreras", "Dron viejo", "Dron dorado", "Dron fantasma"],
}
DESC = ["Lo de siempre.", "Huele a humedad.", "Nadie sabe de quién era.", "Encontrado en el desván.",
        "Todavía está caliente.", "Alguien lo dejó aquí.", "Cruje un poco.", "Brilla en la oscuridad.",
        "Muy pocos lo han visto.", "No deberías tenerlo."]
RAREZA = [1, 1, 2, 2, 3, 3, 4, 4, 5, 5]
PESO = [0, 1.0, 0.8, 0.8, 0.5, 0.5, 0.25, 0.25, 0.1, 0.05]
PALETA = [(120, 90, 60), (70, 70, 75), (30, 30, 34), (150, 40, 35), (40, 90, 50), (50, 60, 130),
          (170, 150, 60), (110, 40, 110), (200, 170, 50), (220, 220, 230)]

def png(path, w, h, pixel):
  rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(w)) for y in range(h))
  def chunk(tag, data):
    return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
  with open(path, "wb") as f:
    f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))

contenido = {}
for kind, names in KINDS.items():
  lista = []
  for i, name in enumerate(names):
    base = PALETA[i]
    dark = tuple(max(0, c - 45) for c in base)
    pattern = i % 3  # plain, stripes, checks
    def pixel(x, y, base=base, dark=dark, pattern=pattern):
      if pattern == 1: return dark if (y // 4) % 2 else base
      if pattern == 2: return dark if ((x // 8) + (y // 8)) % 2 else base
      return base
    png(os.path.join(TOP, "content", "skins", "%s_%d.png" % (kind, i)), 32, 32, pixel)
    lista.append({"nombre": name, "descripcion": DESC[i], "rareza": RAREZA[i],
                  "textura": "skins/%s_%d" % (kind, i), "probabilidad": PESO[i]})
  contenido["skins" + kind] = lista

p = os.path.join(TOP, "content", "templates", "EstadoJuego.json")
d = json.load(open(p))
for c in d["object"]["components"]:
  if c["type"] == "ES_Datos_Contenido":
    c.setdefault("fields", {}).update(contenido)

def fmt(v, ind=0, pre=0, width=100):
  # Short objects and arrays stay on one line, as the other content files are written.
  one = json.dumps(v, ensure_ascii=False, separators=(", ", ": "))
  if len(one) + ind + pre <= width or not isinstance(v, (dict, list)): return one
  pad, end = " " * (ind + 2), " " * ind
  if isinstance(v, dict):
    items = [pad + json.dumps(k, ensure_ascii=False) + ": " + fmt(x, ind + 2, len(k) + 4) for k, x in v.items()]
    return "{\n" + ",\n".join(items) + "\n" + end + "}"
  return "[\n" + ",\n".join(pad + fmt(x, ind + 2) for x in v) + "\n" + end + "]"

open(p, "w").write(fmt(d) + "\n")
