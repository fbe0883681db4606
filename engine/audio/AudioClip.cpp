/*
 * Turns an asset key into a sound clip. load() looks the key up in the cached clip table first and
 * only then tries it as a path under the content folder; a table entry either names a file to
 * decode or gives just a length. Decoded clips hold their samples from construction, while
 * synthesized ones know their length and frame count at once and get samples when loadData() runs.
 * Both kinds draw their serial from one counter, and a static initializer at the end registers
 * load() with Assets.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/audio/ClipSynth.h"
#include "engine/audio/WavFile.h"
#include "engine/audio/impl/OggVorbis.h"
#include "engine/core/FileRead.h"
#include "engine/scene/Data.h"

namespace engine {
namespace {

// Counts from 1, so the 0 that serial_ defaults to is never handed out.
std::uint64_t nextSerial() {
  static std::uint64_t serial = 0;
  return ++serial;
}

struct Declaration {
  std::string file;   // relative to content/, empty for synthesized clips
  double length = 0;  // seconds, for synthesized clips
};

// content/audio/clips.json, read again whenever the content folder or the file changes.
const std::map<std::string, Declaration>& declarations() {
  // These statics are the cache. Callers get a reference to the table itself, so a later call that
  // rereads the file changes what they see.
  static std::string loadedFrom;
  static std::filesystem::file_time_type loadedStamp;
  static std::map<std::string, Declaration> table;
  static bool loaded = false;
  const std::string path = Assets::path("audio/clips.json");
  std::error_code ec;
  const auto stamp = std::filesystem::last_write_time(path, ec);
  // A missing file hits the cache too: last_write_time() then returns the same minimum stamp on
  // each call, equal to the one stored.
  if (loaded && loadedFrom == path && stamp == loadedStamp) return table;
  table.clear();
  loadedFrom = path;
  loadedStamp = stamp;
  loaded = true;
  if (ec) return table;  // no table: every key is a file path
  try {
    DataDocument doc = DataDocument::load(path);
    DataNode clips = doc.root()["clips"];
    if (!clips.valid() || !clips.isObject()) throw ContentError(path + ": expected an object \"clips\"");
    for (const std::string& name : clips.keys()) {
      DataNode entry = clips[name];
      // Throws, so each check below can rely on the ones before it: asString() is reached only for
      // a text.
      auto fail = [&](const std::string& problem) { throw ContentError(path + ": clip \"" + name + "\": " + problem); };
      if (!entry.isObject()) fail("expected an object with \"file\" or \"length\"");
      for (const std::string& k : entry.keys())
        if (k != "file" && k != "length") fail("unknown member \"" + k + "\"");
      Declaration d;
      if (entry.has("file")) {
        if (!entry["file"].isString()) fail("\"file\" must be a text");
        d.file = entry["file"].asString();
        if (d.file.empty() || d.file.find("..") != std::string::npos || d.file.front() == '/')
          fail("\"file\" must be a path inside content/");
      } else if (entry.has("length")) {
        if (!entry["length"].isNumber()) fail("\"length\" must be a number of seconds");
        d.length = entry["length"].asDouble();
        // Written as !(x > 0) so that NaN is refused as well.
        if (!(d.length > 0) || d.length > 3600) fail("\"length\" must be above 0 and at most 3600 seconds");
      } else {
        fail("needs \"file\" or \"length\"");
      }
      table[name] = d;
    }
  } catch (...) {
    table.clear();
    loaded = false;  // a broken table is reported again on the next load, not silently forgotten
    throw;
  }
  return table;
}

std::string lowerExtension(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

}  // namespace

// Members are initialized in declaration order, with samples_ last, so frameCount() is read while
// `sound` still holds its samples.
AudioClip::AudioClip(std::string name, PcmSound sound)
    : name_(std::move(name)),
      sampleRate_(sound.sampleRate),
      channels_(sound.channels),
      frames_(sound.frameCount()),
      loaded_(true),
      serial_(nextSerial()),
      samples_(std::move(sound.samples)) {
  // 22050 frames at 44100 per second give 0.5 s; a rate of 0 gives length 0 instead of a division
  // by zero.
  length_ = sampleRate_ > 0 ? static_cast<double>(frames_) / sampleRate_ : 0.0;
}

std::shared_ptr<AudioClip> AudioClip::synthesized(std::string name, double lengthSeconds) {
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name_ = std::move(name);
  clip->length_ = lengthSeconds;
  clip->sampleRate_ = kSynthSampleRate;
  clip->channels_ = 1;
  // Rounds up so the last part of a frame is kept, less a hair for floating-point error: a product
  // of 100.0000000001 gives 100 frames, 100.2 gives 101.
  clip->frames_ = static_cast<std::size_t>(std::ceil(lengthSeconds * kSynthSampleRate - 1e-9));
  clip->synthesized_ = true;
  clip->serial_ = nextSerial();
  return clip;
}

void AudioClip::loadData() {
  if (loaded_) return;
  samples_ = synthesizeSound(name_, length_).samples;
  loaded_ = true;
}

std::shared_ptr<AudioClip> AudioClip::decode(const std::string& name, const std::string& path) {
  const FileRead file = FileRead::whole(path, FileRead::kMedia);
  if (!file.ok()) throw ContentError(path + ": cannot be read (" + file.reason + ")");
  const std::vector<std::uint8_t> bytes(file.bytes.begin(), file.bytes.end());
  const std::string ext = lowerExtension(path);
  PcmSound pcm;
  if (ext == ".wav")
    pcm = decodeWav(bytes.data(), bytes.size(), path);
  else if (ext == ".ogg")
    pcm = decodeOggVorbis(bytes.data(), bytes.size(), path);
  else
    throw ContentError(path + ": unknown sound format \"" + ext + "\" (use .wav or .ogg)");
  if (pcm.frameCount() == 0) throw ContentError(path + ": the sound is empty");
  return std::make_shared<AudioClip>(name, std::move(pcm));
}

std::shared_ptr<AudioClip> AudioClip::load(const std::string& key) {
  const auto& table = declarations();
  // A declared name wins over a file with the same key. The clip is then named by the whole key,
  // whereas an undeclared "audio/paso.ogg" is named "paso".
  if (auto it = table.find(key); it != table.end()) {
    if (it->second.file.empty()) return synthesized(key, it->second.length);
    return decode(key, Assets::path(it->second.file));
  }
  const std::string stem = std::filesystem::path(key).stem().string();
  // A key with an ending is tried as it stands. If no such file exists it still goes on to the
  // loop below, where .wav is tried before .ogg.
  if (!lowerExtension(key).empty() && std::filesystem::is_regular_file(Assets::path(key)))
    return decode(stem, Assets::path(key));
  for (const char* ext : {".wav", ".ogg"})
    if (std::filesystem::is_regular_file(Assets::path(key + ext))) return decode(stem, Assets::path(key + ext));
  throw ContentError("audio clip \"" + key + "\": not declared in content/audio/clips.json and no file content/" + key +
                     " (.wav or .ogg)");
}

namespace {
[[maybe_unused]] const bool registered = [] {
  Assets::registerLoader<AudioClip>([](const std::string& key) { return AudioClip::load(key); });
  return true;
}();
}  // namespace

}  // namespace engine
