// Clips: the WAV reader, synthesized stand-ins, Ogg Vorbis decoding and key resolution.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/WavFile.h"
#include "engine/audio/impl/OggVorbis.h"
#include "engine/scene/Data.h"
#include "tests/support/OggFiles.h"

using namespace engine;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds small WAV files in memory and checks what the reader makes of them, then covers
// synthesized clips, key lookup in a content folder and Ogg Vorbis decoding. The byte helpers
// write little-endian values into a Bytes, makeWav turns a WavSpec into a whole file with them,
// and decode or errorOf hands that file to the reader. The content tests write the same kind of
// files under a temporary root and go through AudioClip::load. Refusals arrive as ContentError,
// and the error helpers turn them into text in which the tests look for the reason.
void put16(Bytes& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
// Low half first, so 0x12345678 becomes 78 56 34 12, the byte order RIFF uses.
void put32(Bytes& b, std::uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}
// Takes exactly four characters and no terminator, so a shorter name needs padding, as "fmt " has
// with its space.
void tag(Bytes& b, const char* t) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i]));  // insert() trips GCC 12 at -O3
}

// The defaults describe a mono 16-bit file at 8000 Hz, so a test names just the fields it changes.
// Designated initializers must follow the declaration order, which a new or moved field has to
// respect.
struct WavSpec {
  int format = 1, channels = 1, bits = 16, rate = 8000;
  // A value from 0 up is written as it stands, even if it contradicts the channels and bits.
  int blockAlign = -1;  // -1: derived
  Bytes data;
  bool dataFirst = false;
  // Adds a three-byte LIST chunk at the front, which the reader has to step over together with its
  // pad byte.
  bool extraOddChunk = false;
};

// The chunks are collected in body first, because the RIFF header in front of them needs their
// total size. That size counts "WAVE" and the chunks but not the header's own eight bytes: six
// 16-bit samples give 4 + 24 + 20 = 48 in a file of 56 bytes.
Bytes makeWav(const WavSpec& s) {
  Bytes fmt;
  put16(fmt, static_cast<std::uint32_t>(s.format));
  put16(fmt, static_cast<std::uint32_t>(s.channels));
  put32(fmt, static_cast<std::uint32_t>(s.rate));
  put32(fmt, static_cast<std::uint32_t>(s.rate * s.channels * s.bits / 8));
  // Bytes per frame: 2 for mono 16-bit, 4 for stereo 16-bit.
  put16(fmt, static_cast<std::uint32_t>(s.blockAlign >= 0 ? s.blockAlign : s.channels * s.bits / 8));
  put16(fmt, static_cast<std::uint32_t>(s.bits));
  Bytes body;
  tag(body, "WAVE");
  auto chunk = [&](const char* id, const Bytes& payload) {
    tag(body, id);
    put32(body, static_cast<std::uint32_t>(payload.size()));
    body.insert(body.end(), payload.begin(), payload.end());
    // RIFF chunks start on even offsets. The pad byte is left out of the chunk's own size but
    // counts in the RIFF size, which is taken from body.
    if (payload.size() % 2) body.push_back(0);
  };
  if (s.extraOddChunk) chunk("LIST", Bytes{1, 2, 3});
  if (s.dataFirst) chunk("data", s.data);
  chunk("fmt ", fmt);
  if (!s.dataFirst) chunk("data", s.data);
  Bytes file;
  tag(file, "RIFF");
  put32(file, static_cast<std::uint32_t>(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

Bytes samples16(std::initializer_list<int> values) {
  Bytes b;
  // Going through uint16_t keeps the two's complement bits: -1000 becomes 0xFC18 and is stored as
  // 18 FC.
  for (int v : values) put16(b, static_cast<std::uint32_t>(static_cast<std::uint16_t>(v)));
  return b;
}

PcmSound decode(const Bytes& b) { return decodeWav(b.data(), b.size(), "test.wav"); }

// Only ContentError is caught, so another exception type escapes and fails the test. The fallback
// text matches no expected reason, so a file that is wrongly accepted fails too.
std::string errorOf(const Bytes& b) {
  try {
    decode(b);
  } catch (const ContentError& e) {
    return e.what();
  }
  return "(no error)";
}

}  // namespace

TEST(AudioWav, ReadsPcmFormats) {
  PcmSound mono = decode(makeWav({.data = samples16({0, 1000, -1000, 32767})}));
  EXPECT_EQ(mono.channels, 1);
  EXPECT_EQ(mono.sampleRate, 8000);
  EXPECT_EQ(mono.samples, (std::vector<std::int16_t>{0, 1000, -1000, 32767}));

  // The LIST chunk comes before the format here, so the reader must skip 3 bytes plus 1 of padding
  // to reach it. Four samples over two channels make two frames.
  PcmSound stereo =
      decode(makeWav({.channels = 2, .rate = 44100, .data = samples16({1, 2, 3, 4}), .extraOddChunk = true}));
  EXPECT_EQ(stereo.channels, 2);
  EXPECT_EQ(stereo.frameCount(), 2u);
  EXPECT_EQ(stereo.samples, (std::vector<std::int16_t>{1, 2, 3, 4}));

  // 8-bit samples are unsigned around 128.
  PcmSound eight = decode(makeWav({.bits = 8, .data = Bytes{128, 255, 0}}));
  EXPECT_EQ(eight.samples, (std::vector<std::int16_t>{0, 127 * 256, -128 * 256}));
}

TEST(AudioWav, RefusesBrokenFilesWithTheReason) {
  const Bytes good = makeWav({.data = samples16({1, 2, 3, 4, 5, 6})});
  // Leaves 51 of 56 bytes, while the RIFF size still declares 48 after its 8-byte header.
  Bytes truncated(good.begin(), good.end() - 5);
  Bytes shortRiffButLongChunk = good;  // RIFF size honest, data chunk claims more than is there
  // The data chunk's size starts at offset 40, after 12 bytes of RIFF header and "WAVE", 24 of
  // format chunk and the 4-byte id. Its low byte goes from 12 to 255 with 12 bytes present.
  shortRiffButLongChunk[40] = 0xFF;
  Bytes notRiff = good;
  notRiff[0] = 'X';

  struct Case {
    const char* what;
    Bytes file;
    const char* expected;
  } cases[] = {
      {"empty", {}, "truncated: the RIFF header"},
      {"cut in the header", Bytes(good.begin(), good.begin() + 20), "truncated: the RIFF header declares"},
      {"cut in the data", truncated, "truncated: the RIFF header declares"},
      {"data chunk longer than the file", shortRiffButLongChunk, "truncated: chunk \"data\" declares"},
      {"not RIFF", notRiff, "does not start with \"RIFF\""},
      {"not PCM", makeWav({.format = 3, .data = samples16({1})}), "is not PCM"},
      {"24-bit", makeWav({.bits = 24, .data = Bytes{1, 2, 3}}), "24-bit samples"},
      {"three channels", makeWav({.channels = 3, .data = samples16({1, 2, 3})}), "3 channels"},
      {"block size", makeWav({.blockAlign = 3, .data = samples16({1})}), "block size 3"},
      {"half a frame", makeWav({.channels = 2, .data = samples16({1, 2, 3})}), "not a whole number"},
      {"data first", makeWav({.data = samples16({1}), .dataFirst = true}), "before the format chunk"},
      {"sample rate 0", makeWav({.rate = 0, .data = samples16({1})}), "sample rate 0"},
  };
  // The first check proves that the error names the file, the second that the intended rule
  // refused it. For example, "half a frame" has 6 bytes of sound in frames of 4, and "block size"
  // declares 3 where mono 16-bit needs 2.
  for (const Case& c : cases) {
    const std::string error = errorOf(c.file);
    EXPECT_NE(error.find("test.wav: not a usable WAV file"), std::string::npos) << c.what << ": " << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
  }
}

TEST(AudioSynth, HasItsDeclaredLengthAndIsTheSameTwice) {
  for (double length : {0.05, 0.6, 1.2, 3.7}) {
    auto a = AudioClip::synthesized("grito", length);
    auto b = AudioClip::synthesized("grito", length);
    EXPECT_DOUBLE_EQ(a->length(), length);
    // The small subtraction keeps a product that rounding pushed a hair above a whole number from
    // being raised by one more frame.
    EXPECT_EQ(a->frameCount(), static_cast<std::size_t>(std::ceil(length * kSynthSampleRate - 1e-9)));
    EXPECT_FALSE(a->loaded());  // samples are made on first use only
    // Length and frame count are known before this call, and the samples it makes must agree with
    // them.
    a->loadData();
    b->loadData();
    ASSERT_EQ(a->samples().size(), a->frameCount());
    EXPECT_EQ(a->samples(), b->samples()) << length;
    // Two clips with the same name and length still carry different serials.
    EXPECT_NE(a->serial(), b->serial());

    // Audible in the middle, faded out at both ends.
    int peak = 0;
    for (auto s : a->samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // Two silent clips would also compare equal, so a minimum loudness is required.
    EXPECT_GT(peak, 3000) << length;
    EXPECT_LT(std::abs(a->samples().front()), 200);
    EXPECT_LT(std::abs(a->samples().back()), 1000);
  }
}

TEST(AudioSynth, NamesSoundDifferent) {
  EXPECT_NE(synthPitch("puerta_abriendose"), synthPitch("puerta_cerrandose"));
  for (const char* name : {"a", "grito", "expulsar_muñeco", "musica_ambiente"}) {
    // The bounds span three octaves, 110 doubled three times, and both ends are allowed. The names
    // tried include a one-letter and a non-ASCII one.
    EXPECT_GE(synthPitch(name), 110.0);
    EXPECT_LE(synthPitch(name), 880.0);
  }
  // Equal lengths rule out a difference that comes from the sample count alone.
  EXPECT_NE(synthesizeSound("boxOpen", 0.3).samples, synthesizeSound("boxClose", 0.3).samples);
}

// Content is read from a temporary folder so each case controls clips.json.
class AudioClipContent : public ::testing::Test {
 protected:
  // The old root is saved in the initializer list, before the body replaces it. mkdtemp overwrites
  // the X characters in place, so the pattern must be a writable array and not a string literal.
  AudioClipContent() : saved_(Assets::contentRoot()) {
    char pattern[] = "/tmp/encierro-audio-XXXXXX";
    root_ = mkdtemp(pattern);
    std::filesystem::create_directories(root_ + "/audio");
    Assets::setContentRoot(root_);
  }
  // The root is restored before the folder goes, so the shared setting does not point at a removed
  // directory.
  ~AudioClipContent() override {
    Assets::setContentRoot(saved_);
    std::filesystem::remove_all(root_);
  }
  // The stream is a temporary that closes at the end of the statement, so the text is written out
  // before the next load. Folders are not created here; the constructor makes just audio/.
  void write(const std::string& relative, const std::string& text) {
    std::ofstream(root_ + "/" + relative, std::ios::binary) << text;
  }
  void write(const std::string& relative, const Bytes& bytes) {
    std::ofstream(root_ + "/" + relative, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  static std::string loadError(const std::string& key) {
    try {
      AudioClip::load(key);
    } catch (const ContentError& e) {
      return e.what();
    }
    return "(no error)";
  }
  std::string saved_, root_;
};

// Covers both kinds of key: a name declared in the table, and a path from the content root that
// the table does not list.
TEST_F(AudioClipContent, ResolvesDeclaredNamesAndFiles) {
  write("audio/clips.json", R"({"clips": {"grito": {"length": 1.2},
                                          "golpe": {"file": "audio/golpe.wav"}}})");
  write("audio/golpe.wav", makeWav({.data = samples16({1, 2, 3, 4})}));
  // At 4 samples per second, two samples last 2 / 4 = 0.5 seconds.
  write("audio/suelto.wav", makeWav({.rate = 4, .data = samples16({1, 2})}));

  auto grito = AudioClip::load("grito");
  EXPECT_TRUE(grito->isSynthesized());
  EXPECT_EQ(grito->name(), "grito");
  EXPECT_DOUBLE_EQ(grito->length(), 1.2);

  auto golpe = AudioClip::load("golpe");
  EXPECT_FALSE(golpe->isSynthesized());
  EXPECT_EQ(golpe->frameCount(), 4u);
  EXPECT_DOUBLE_EQ(golpe->length(), 4.0 / 8000);

  auto suelto = AudioClip::load("audio/suelto");  // a path, ending left out
  EXPECT_EQ(suelto->name(), "suelto");
  EXPECT_DOUBLE_EQ(suelto->length(), 0.5);
  EXPECT_EQ(AudioClip::load("audio/suelto.wav")->frameCount(), 2u);

  EXPECT_NE(loadError("nada").find("\"nada\": not declared in content/audio/clips.json"), std::string::npos);
}

TEST_F(AudioClipContent, ReportsBrokenContent) {
  write("audio/clips.json", R"({"clips": {"golpe": {"file": "audio/golpe.wav"}}})");
  Bytes wav = makeWav({.data = samples16({1, 2, 3, 4})});
  // Drops 3 of 52 bytes and leaves the declared sizes as they were.
  wav.erase(wav.end() - 3, wav.end());
  write("audio/golpe.wav", wav);
  const std::string truncated = loadError("golpe");
  EXPECT_NE(truncated.find("golpe.wav: not a usable WAV file: truncated"), std::string::npos) << truncated;

  struct Case {
    const char* table;
    const char* expected;
  } cases[] = {
      {R"({"clips": {"x": {"length": 0}}})", "clip \"x\": \"length\" must be above 0"},
      {R"({"clips": {"x": {}}})", "clip \"x\": needs \"file\" or \"length\""},
      {R"({"clips": {"x": {"file": "../secreto.wav"}}})", "must be a path inside content/"},
      {R"({"clips": {"x": {"lenght": 1}}})", "unknown member \"lenght\""},
      {R"({"clip": {}})", "expected an object \"clips\""},
  };
  // The same file is rewritten on each turn, so a table remembered from an earlier load would fail
  // these cases; the first one already replaces the table that declared "golpe".
  for (const Case& c : cases) {
    write("audio/clips.json", c.table);
    const std::string error = loadError("x");
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.table << " -> " << error;
  }
}

// The counterpart of errorOf for the Ogg decoder. The name passed in is the one the expected
// messages contain.
std::string oggError(const Bytes& file) {
  try {
    decodeOggVorbis(file.data(), file.size(), "roto.ogg");
  } catch (const ContentError& e) {
    return e.what();
  }
  return "(accepted)";
}

TEST(AudioOgg, DecodesAVorbisStreamAndRefusesDamagedOnes) {
  const std::string path = std::string(ENCIERRO_AUDIO_TEST_DATA) + "/tono.ogg";
  auto clip = AudioClip::decode("tono", path);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->frequency(), 22050);
  EXPECT_NEAR(clip->length(), 0.5, 0.01);

  std::ifstream in(path, std::ios::binary);
  // The extra parentheses around the first argument stop this line from being parsed as a function
  // declaration.
  const Bytes good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // tono.ogg has three pages: identification header at 0, comment and setup headers at 58, sound at
  // 3381 (the last page, 4013 bytes in all).
  ASSERT_EQ(good.size(), 4013u);
  // Works on a copy, so damage from one case does not reach the next.
  auto changed = [&](std::size_t offset, std::uint8_t value) {
    Bytes b = good;
    b[offset] = value;
    return b;
  };
  // The cut at 3381 leaves complete header pages and nothing after them. Offsets 106, 162 and 501
  // lie in the second page, 58 to 3380, and 3700 lies in the last. Bytes 14 to 17 of an Ogg page
  // hold the stream serial, hence 58 + 14. XOR with 1 changes a byte whatever it held.
  struct Case {
    const char* what;
    Bytes file;
    const char* expected;
  } cases[] = {
      {"garbage", Bytes(200, 0x55), "no Vorbis stream"},
      {"cut in the first header", Bytes(good.begin(), good.begin() + 20), ""},
      {"cut in the setup header", Bytes(good.begin(), good.begin() + 501), ""},
      {"cut before the sound", Bytes(good.begin(), good.begin() + 3381), "holds no sound"},
      // Damaged setup headers that once crashed a decoder: the page checksum keeps them out.
      {"a damaged setup header", changed(162, 0x80), ""},
      {"another one", changed(106, 0x00), ""},
      {"a header page of another stream", changed(58 + 14, good[58 + 14] ^ 0x01), ""},
      {"a byte of the only sound page changed", changed(3700, good[3700] ^ 0x01), "holds no sound"},
  };
  for (const Case& c : cases) {
    const std::string error = oggError(c.file);
    EXPECT_NE(error.find("roto.ogg: not a usable Ogg Vorbis file: "), std::string::npos) << c.what << ": " << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
  }
}

TEST(AudioOgg, ChainedFilesPlayTheirLinksInTurn) {
  using encierro::test::writeOgg;
  // Each link of a chain is a logical stream of its own and needs its own serial.
  const Bytes low = writeOgg({.frequency = 220, .serial = 11});
  const Bytes high = writeOgg({.frequency = 880, .serial = 12});
  // The gap case below cuts from pages[3] to pages[4], and both must lie in the first link, so it
  // needs at least five pages.
  ASSERT_GT(encierro::test::oggPageOffsets(low).size(), 4u) << "the fixture should span several pages";
  const PcmSound first = decodeOggVorbis(low.data(), low.size(), "bajo.ogg");
  const PcmSound second = decodeOggVorbis(high.data(), high.size(), "alto.ogg");
  EXPECT_EQ(first.frameCount(), 22050u);

  Bytes chained = low;
  chained.insert(chained.end(), high.begin(), high.end());
  const PcmSound both = decodeOggVorbis(chained.data(), chained.size(), "cadena.ogg");
  EXPECT_EQ(both.channels, 1);
  EXPECT_EQ(both.sampleRate, 22050);
  // The expected sound is the two separate decodes back to back, so a sample lost, added or
  // blended at the seam shows up.
  std::vector<std::int16_t> joined = first.samples;
  joined.insert(joined.end(), second.samples.begin(), second.samples.end());
  EXPECT_EQ(both.samples, joined);

  // One clip has one rate and one channel count.
  const Bytes stereo = writeOgg({.channels = 2, .serial = 13});
  // Link 1 is mono and link 2 stereo; the message counts links from 1.
  Bytes mixed = low;
  mixed.insert(mixed.end(), stereo.begin(), stereo.end());
  EXPECT_NE(oggError(mixed).find("link 2 of the chained file changes the rate or the channels"), std::string::npos)
      << oggError(mixed);

  // A sound page missing in the middle of the file leaves a gap: refused, not played short.
  const auto pages = encierro::test::oggPageOffsets(chained);
  Bytes gap = chained;
  // Removes one whole page, up to the start of the next. The remaining pages are unchanged, so the
  // loss shows in their sequence and not in damaged bytes.
  gap.erase(gap.begin() + static_cast<long>(pages[3]), gap.begin() + static_cast<long>(pages[4]));
  EXPECT_NE(oggError(gap).find("roto.ogg: not a usable Ogg Vorbis file: pages are missing or damaged"),
            std::string::npos)
      << oggError(gap);
}
