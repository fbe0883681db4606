# Shared by tools/fuzz/run.sh and bench/fuzz.sh (sourced, with $root and $out set): the targets,
# their build, their seeds and their options.
# Every tools/fuzz/fuzz_*.cpp is a target, so a new one is built and run without a change here.
FUZZ_TARGETS=$(cd "$root/tools/fuzz" && ls fuzz_*.cpp | sed 's/\.cpp$//' | tr '\n' ' ')

fuzz_build() {
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j "${FUZZ_BUILD_JOBS:-8}" --target $FUZZ_TARGETS semillas >/dev/null
}

# The first corpus of a target: the content's own files where it has them, else the seeds that
# semillas writes (default records, a settings file, an input script).
fuzz_seed() {
  corpus="$out/corpus/$1"
  mkdir -p "$corpus"
  "$out/tools/fuzz/semillas" "$out/seeds" >/dev/null
  case "$1" in
    fuzz_guardado) cp "$out"/seeds/guardado/* "$corpus"/ ;;
    fuzz_ajustes) cp "$out"/seeds/ajustes/* "$corpus"/ ;;
    fuzz_guion) cp "$out"/seeds/guion/* "$corpus"/ ;;
    fuzz_imagen) cp "$root"/content/player/textures/*.png "$root"/content/skins/Gorro_*.png "$corpus"/ ;;
    fuzz_escena)
      for f in "$root"/content/scenes/*.json "$root"/content/tests/*.json "$root"/content/tests/flow/*.json; do
        cp "$f" "$corpus/$(basename "$(dirname "$f")")_$(basename "$f")"
      done ;;
  esac
}

# Inputs as large as the target's files may be, a time limit per input, and a memory limit.
fuzz_options() {
  case "$1" in
    fuzz_guardado) echo "-max_len=4096 -timeout=5 -rss_limit_mb=1024" ;;
    fuzz_escena) echo "-max_len=65536 -timeout=20 -rss_limit_mb=2048 -dict=$root/tools/fuzz/escena.dict" ;;
    *) echo "-max_len=16384 -timeout=5 -rss_limit_mb=1024" ;;
  esac
}
