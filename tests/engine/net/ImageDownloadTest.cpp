#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/ImageDownload.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// ---- a minimal PNG writer: 8-bit RGBA, no filtering, stored (uncompressed) deflate blocks ----

std::uint32_t crc32(const std::string& bytes) {
  // The register starts at all ones and is inverted at the end, as PNG's CRC-32 requires; a
  // decoder that verifies chunks would reject the picture otherwise.
  std::uint32_t crc = 0xffffffffu;
  for (unsigned char b : bytes) {
    crc ^= b;
    // Subtracting the low bit from zero gives a mask of all ones or all zeros, so the polynomial
    // is applied only when the bit shifted out is 1.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Most significant byte first, the order of PNG integers and of the zlib checksum: 258 becomes 00
// 00 01 02.
void put32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xff);
}

void chunk(std::string& png, const char* type, const std::string& data) {
  // The length counts the data alone, while the CRC below covers the type as well. An empty IEND
  // therefore has length 0 but still a CRC over its four letters.
  put32(png, static_cast<std::uint32_t>(data.size()));
  const std::string typed = type + data;
  png += typed;
  put32(png, crc32(typed));
}

// `rgba` holds the rows top first, as the file stores them.
std::string makePng(int w, int h, const std::vector<std::uint8_t>& rgba) {
  std::string raw;
  for (int y = 0; y < h; ++y) {
    raw += '\0';  // filter: none
    raw.append(reinterpret_cast<const char*>(rgba.data()) + static_cast<std::size_t>(y) * w * 4,
               static_cast<std::size_t>(w) * 4);
  }
  // Zlib header. Its two bytes read as one number, 30721, must be a multiple of 31, and are: 31 *
  // 991.
  std::string zlib = "\x78\x01";
  // A stored block holds at most 65535 bytes because its length field has 16 bits. The `at == 0`
  // test writes one block even for empty data, since the stream needs a final block.
  for (std::size_t at = 0; at == 0 || at < raw.size(); at += 65535) {
    const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
    // The lowest bit marks the last block and the zero bits above it select the stored type. The
    // 2x2 picture has 2 * (1 + 8) = 18 raw bytes, so its only block is also the final one.
    zlib += static_cast<char>(at + n >= raw.size() ? 1 : 0);
    // Here the low byte comes first, unlike in put32, and the length is followed by its
    // complement: 18 gives 12 00 ed ff in hex.
    zlib += static_cast<char>(n & 0xff);
    zlib += static_cast<char>(n >> 8);
    zlib += static_cast<char>(~n & 0xff);
    zlib += static_cast<char>((~n >> 8) & 0xff);
    zlib.append(raw, at, n);
  }
  // Adler-32 is taken over the uncompressed bytes, filter bytes included. Reducing at every step
  // keeps both sums below 65521, so `b` fits the upper 16 bits.
  std::uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  put32(zlib, (b << 16) | a);

  std::string header;
  put32(header, static_cast<std::uint32_t>(w));
  put32(header, static_cast<std::uint32_t>(h));
  // The explicit count keeps the zero bytes; without it the string would end after the second
  // byte.
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
  std::string png = "\x89PNG\r\n\x1a\n";
  chunk(png, "IHDR", header);
  chunk(png, "IDAT", zlib);
  chunk(png, "IEND", "");
  return png;
}

// Top row red, green; bottom row blue, white.
const std::vector<std::uint8_t> kPixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
// Must stay below kPixels: globals of one source file are initialised in the order of their
// definition.
const std::string kPng = makePng(2, 2, kPixels);

// A JPEG that ends after its first scan header: enough for its size to be read, nothing to decode.
std::string jpegHeader(int w, int h) {
  std::string jpeg = "\xff\xd8\xff\xc0";
  // The segment length of 11 counts its own two bytes, the precision, both sizes, the component
  // count and three bytes for one component. The count argument is needed because the literal
  // starts with a zero byte.
  jpeg += std::string("\x00\x0b\x08", 3);
  // JPEG stores the height before the width, high byte first: 9000 becomes 23 28 in hex.
  jpeg += static_cast<char>(h >> 8);
  jpeg += static_cast<char>(h & 0xff);
  jpeg += static_cast<char>(w >> 8);
  jpeg += static_cast<char>(w & 0xff);
  jpeg += std::string("\x01\x01\x11\x00", 4);
  jpeg += std::string("\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00\xff\xd9", 12);
  return jpeg;
}

// Polls from this (main) thread, as a frame loop would; bounded so that a fault fails the test.
bool waitDone(const ImageRequest& request, double seconds = 3) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!request.done() && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  // Asks once more after the loop, so a download that ends right at the deadline still counts.
  return request.done();
}

std::vector<std::string> warnings() {
  std::vector<std::string> out;
  // Sees whatever was logged since the last log::clear(), so tests that count warnings per case
  // clear the log first.
  for (const LogLine& line : log::lines())
    if (line.level == LogLevel::Warning) out.push_back(line.text);
  return out;
}

using Downloads = EngineTest;

TEST_F(Downloads, PictureArrivesWithItsSizeAndPixelsBottomRowFirst) {
  const std::string redirect =
      "HTTP/1.1 302 Found\r\nConnection: close\r\nLocation: /final\r\nContent-Length: 0\r\n\r\n";
  // The chunk size is written in hexadecimal. kPng has 86 bytes, so its size line is "56"; the
  // chunk of size 0 ends the body.
  const std::string chunked = "HTTP/1.1 200 OK\r\nConnection: close\r\nTransfer-Encoding: chunked\r\n\r\n" + [] {
    char size[16];
    std::snprintf(size, sizeof size, "%zx\r\n", kPng.size());
    return std::string(size);
  }() + kPng + "\r\n0\r\n\r\n";
  const struct {
    const char* name;
    std::vector<std::string> replies;
  } cases[] = {
      {"with Content-Length", {httpReply("200 OK", kPng)}},
      {"ended by closing", {httpReply("200 OK", kPng, false)}},
      {"chunked", {chunked}},
      {"after a redirect", {redirect, httpReply("200 OK", kPng)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackServer server(c.replies);
    auto request = ImageDownload::start(server.url("/p.png"));
    // The request keeps the address it was started with, also in the case that is redirected to
    // /final.
    EXPECT_EQ(request->url(), server.url("/p.png"));
    ASSERT_TRUE(waitDone(*request));
    ASSERT_TRUE(request->ok()) << request->error();
    EXPECT_EQ(request->error(), "");
    const auto& texture = request->texture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width, 2);
    EXPECT_EQ(texture->height, 2);
    // kPixels with its two rows swapped: blue and white come first, then red and green.
    const std::vector<std::uint8_t> bottomFirst = {0, 0, 255, 255, 255, 255, 255, 255, 255, 0, 0, 255, 0, 255, 0, 255};
    EXPECT_EQ(texture->pixels, bottomFirst);
  }
  EXPECT_TRUE(warnings().empty());
}

TEST_F(Downloads, EveryFailureIsReportedOnceWithTheAddressAndTheReason) {
  const std::string big(4096, 'x');
  // Served four times: the first answer and three followed redirects are within the limit, and the
  // fourth 302 asks for one too many.
  const std::string toSelf = "HTTP/1.1 302 Found\r\nConnection: close\r\nLocation: /again\r\nContent-Length: 0\r\n\r\n";
  ImageLimits small;
  // The 4096-byte body breaks this limit in two ways: once its Content-Length already tells, once
  // only the bytes received can.
  small.maxBytes = 1024;
  ImageLimits hurried;
  hurried.timeoutSeconds = 0.5;
  // `reason` is only a part of the expected error text. The truncated PNG loses its IEND chunk and
  // the last 8 bytes of IDAT, both checksums, so its header still gives a valid size and the
  // failure comes from reading the picture.
  const struct {
    const char* name;
    std::vector<std::string> replies;
    ImageLimits limits;
    const char* reason;
  } cases[] = {
      {"not found", {httpReply("404 Not Found", "missing")}, {}, "HTTP status 404"},
      {"server error", {httpReply("500 Internal Server Error", "")}, {}, "HTTP status 500"},
      {"no content", {httpReply("204 No Content", "", false)}, {}, "not a PNG or JPEG"},
      {"declared too long", {httpReply("200 OK", big)}, small, "larger than the limit of 1024 bytes"},
      {"turns out too long", {httpReply("200 OK", big, false)}, small, "larger than the limit of 1024 bytes"},
      {"PNG too wide",
       {httpReply("200 OK", makePng(5000, 1, std::vector<std::uint8_t>(5000 * 4, 7)))},
       {},
       "image of 5000x1 pixels is over the limit of 4096x4096"},
      {"JPEG too tall", {httpReply("200 OK", jpegHeader(10, 9000))}, {}, "image of 10x9000 pixels is over the limit"},
      {"garbage", {httpReply("200 OK", "<html>not a picture</html>")}, {}, "not a PNG or JPEG image"},
      {"truncated PNG", {httpReply("200 OK", kPng.substr(0, kPng.size() - 20))}, {}, "not a readable image"},
      {"silent server", {""}, hurried, "no complete answer within 0.5 s"},
      {"redirect to a file",
       {"HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n"},
       {},
       "only http:// and https://"},
      {"endless redirects", {toSelf, toSelf, toSelf, toSelf}, {}, "more than 3 redirects"},
      {"not HTTP at all", {"garbage that is no status line\r\n\r\n"}, {}, "the server's answer is not HTTP"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log::clear();
    LoopbackServer server(c.replies);
    auto request = ImageDownload::start(server.url("/p.png"), c.limits);
    ASSERT_TRUE(waitDone(*request));
    EXPECT_FALSE(request->ok());
    EXPECT_EQ(request->texture(), nullptr);
    EXPECT_NE(request->error().find(server.url("/p.png")), std::string::npos) << request->error();
    EXPECT_NE(request->error().find(c.reason), std::string::npos) << request->error();
    // Asking again after the end must not log a second warning; the comparison below checks both
    // the number of warnings and their text.
    request->done();
    EXPECT_EQ(warnings(), std::vector<std::string>{request->error()});
  }
}

TEST_F(Downloads, OtherSchemesAreRefusedBeforeAnyNetworkUse) {
  LoopbackServer server({httpReply("200 OK", kPng)});  // would serve anything that reached it
  const std::string port = std::to_string(server.port());
  for (const std::string& url :
       std::vector<std::string>{"file:///etc/passwd", "ftp://127.0.0.1:" + port + "/p.png",
                                "gopher://127.0.0.1:" + port + "/", "127.0.0.1:" + port + "/p.png", "http:/x", ""}) {
    SCOPED_TRACE(url);
    log::clear();
    auto request = ImageDownload::start(url);
    // No waiting here: a refused address is already done when start() returns.
    EXPECT_TRUE(request->done());
    EXPECT_FALSE(request->ok());
    EXPECT_NE(request->error().find("refused"), std::string::npos) << request->error();
    EXPECT_EQ(warnings().size(), 1u);
  }
  EXPECT_EQ(server.connections(), 0);
}

TEST_F(Downloads, SchemeIsMatchedWithoutRegardToCase) {
  LoopbackServer server({httpReply("200 OK", kPng)});
  // Written out by hand because server.url() gives a lower-case scheme.
  auto request = ImageDownload::start("HTTP://127.0.0.1:" + std::to_string(server.port()) + "/p.png");
  ASSERT_TRUE(waitDone(*request));
  EXPECT_TRUE(request->ok()) << request->error();
}

// With httpsOnly a plain address is refused before any network use, whatever the case of its scheme;
// an https:// address is still tried, and a server that does not speak TLS is a failure, not a fall
// back to plain HTTP.
TEST_F(Downloads, HttpsOnlyRefusesPlainAddresses) {
  ImageLimits seguro;
  seguro.httpsOnly = true;
  LoopbackServer server({httpReply("200 OK", kPng)});
  const std::string port = std::to_string(server.port());
  for (const std::string& url : {server.url("/p.png"), "HTTP://127.0.0.1:" + port + "/p.png"}) {
    SCOPED_TRACE(url);
    log::clear();
    auto request = ImageDownload::start(url, seguro);
    EXPECT_TRUE(request->done());
    EXPECT_FALSE(request->ok());
    EXPECT_NE(request->error().find("refused: only https://"), std::string::npos) << request->error();
    EXPECT_EQ(warnings().size(), 1u);
  }
  EXPECT_EQ(server.connections(), 0);

  log::clear();
  // The refused addresses above left the server's single reply unused, so it can still accept this
  // connection, provided it comes within the 3 s the server waits for one.
  auto request = ImageDownload::start("https://127.0.0.1:" + port + "/p.png", seguro);
  ASSERT_TRUE(waitDone(*request));
  EXPECT_FALSE(request->ok());
  EXPECT_EQ(request->texture(), nullptr);
  EXPECT_EQ(server.connections(), 1);
}

TEST_F(Downloads, DroppingARunningRequestStopsItsTransfer) {
  // The empty reply keeps the connection open without an answer, so the transfer cannot end by
  // itself while the test runs.
  LoopbackServer server({""});
  {
    // The loop below waits until the server has accepted, so that leaving the scope drops a
    // transfer that is really under way.
    auto request = ImageDownload::start(server.url("/p.png"));
    while (server.connections() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Starting another download joins finished workers only; it must not wait for the running one.
  const auto began = std::chrono::steady_clock::now();
  EXPECT_TRUE(ImageDownload::start("ftp://x")->done());
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(500));
  // The cancelled worker hangs up within about a second, long before its 15 s time limit.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(2500);
  // The server gives up on a silent client after 3000 ms without counting a hang-up. The 2500 ms
  // deadline is shorter, so a count of 1 comes from the client closing.
  while (server.hangUps() == 0 && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(server.hangUps(), 1);
}

// ---- waiting in a routine ----

struct Fetcher : Component {
  std::string result;
  // `url` is taken by value so that the coroutine frame holds its own copy; a reference to the
  // caller's temporary would dangle after the first suspension.
  Routine Fetch(std::string url) {
    // The frame owns the request. The raw pointer in the lambda stays valid while the routine
    // waits, and destroying the frame drops the request.
    auto request = ImageDownload::start(url);
    // g++ 12 destroys a lambda made inside a co_await expression twice: capture nothing that owns.
    co_await Until([r = request.get()] { return r->done(); });
    result = request->ok()
                 ? "ok " + std::to_string(request->texture()->width) + "x" + std::to_string(request->texture()->height)
                 : request->error();
  }
};

TEST_F(Downloads, RoutineResumesOnAFrameAfterTheDownloadEnds) {
  LoopbackServer pictures({httpReply("200 OK", kPng)});
  LoopbackServer missing({httpReply("404 Not Found", "")});
  auto& good = make("good").addComponent<Fetcher>();
  auto& bad = make("bad").addComponent<Fetcher>();
  good.startRoutine(good.Fetch(pictures.url("/p.png")));
  EXPECT_EQ(good.result, "");  // the transfer runs on its own thread
  step();
  bad.startRoutine(bad.Fetch(missing.url("/gone.png")));
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  // Time alone does not resume a routine, so each pass steps a frame before sleeping. The deadline
  // ends the loop if either result never arrives.
  while ((good.result.empty() || bad.result.empty()) && std::chrono::steady_clock::now() < end) {
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(good.result, "ok 2x2");
  EXPECT_NE(bad.result.find("HTTP status 404"), std::string::npos) << bad.result;
}

TEST_F(Downloads, RoutinesEndingMidTransferLeaveNothingBehind) {
  LoopbackServer silent({""});
  LoopbackServer pictures({httpReply("200 OK", kPng)});
  auto& stopped = make("stopped").addComponent<Fetcher>();
  stopped.startRoutine(stopped.Fetch(silent.url("/p.png")));
  while (silent.connections() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  // Destroying the object ends the routine and drops the request: the transfer stops.
  world().destroy(stopped.object());
  step();
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(2500);
  while (silent.hangUps() == 0 && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(silent.hangUps(), 1);
  // This one is still waiting (or its worker still running) when the fixture destroys the World.
  auto& left = make("left").addComponent<Fetcher>();
  // Nothing is checked after this; the teardown itself must finish cleanly. The local servers are
  // destroyed before the fixture, so the worker may also find its connection cut.
  left.startRoutine(left.Fetch(pictures.url("/p.png")));
}

}  // namespace
