/*
 * Exercises the settings store, the atomic file writer beneath saved files, the choice of data and
 * config folders, and the opening of web addresses. Most settings tests follow one path: put
 * something at the settings path or set values, save, then call open again so that what is read
 * comes from disk and not from memory. The store, the log and the application's profile are shared
 * static state, so tests that loop over cases clear the log before each one, and those that change
 * the environment or the headless flag put them back. Log counts are part of what is checked: a
 * warning for a value left out, an error for a file or folder that cannot be used.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/AtomicFile.h"
#include "engine/app/StoredSettings.h"
#include "engine/core/Log.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class Settings : public EngineTest {
 protected:
  // Asked of the application at each call and not stored, so it follows the config folder in use
  // at that moment.
  std::string file() const { return Application::configPath() + "/settings.json"; }
};

TEST_F(Settings, ValuesSurviveAReopenAndUnchangedValuesWriteNothing) {
  StoredSettings::setInt("nivel", 3);
  StoredSettings::setFloat("sensibilidad", 0.5f);
  StoredSettings::setString("idioma", "es");
  StoredSettings::save();
  ASSERT_TRUE(std::filesystem::exists(file()));
  // Taken after the first save and compared at the end: neither setting the same value again nor
  // reopening the file may touch it.
  const auto written = std::filesystem::last_write_time(file());
  StoredSettings::setInt("nivel", 3);
  EXPECT_FALSE(StoredSettings::dirty());
  // Opening the same path again replaces what is in memory with what the file holds, so the reads
  // below prove the round trip.
  StoredSettings::open(file());
  EXPECT_EQ(StoredSettings::getInt("nivel"), 3);
  EXPECT_FLOAT_EQ(StoredSettings::getFloat("sensibilidad"), 0.5f);
  EXPECT_EQ(StoredSettings::getString("idioma"), "es");
  // A missing key and a key of another type both give the caller's own default, here 7 and 9.
  EXPECT_EQ(StoredSettings::getInt("falta", 7), 7);
  EXPECT_EQ(StoredSettings::getInt("idioma", 9), 9) << "a text is not an integer";
  EXPECT_EQ(std::filesystem::last_write_time(file()), written);
}

TEST_F(Settings, ChangesAreWrittenAtTheEndOfTheFrame) {
  StoredSettings::setInt("nivel", 2);
  // No save is called; the step alone has to bring the change to disk before the file is opened
  // again.
  step();
  StoredSettings::open(file());
  EXPECT_EQ(StoredSettings::getInt("nivel"), 2);
}

TEST_F(Settings, AnUnreadableFileIsKeptAsideReportedOnceAndTreatedAsEmpty) {
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before open reads it.
  std::ofstream(file()) << "{ this is not json";
  StoredSettings::open(file());
  EXPECT_FALSE(StoredSettings::has("nivel"));
  EXPECT_EQ(engine::log::count(LogLevel::Error), 1u);
  ASSERT_TRUE(std::filesystem::exists(file() + ".bad"));
  std::ifstream kept(file() + ".bad");
  std::stringstream text;
  text << kept.rdbuf();
  EXPECT_EQ(text.str(), "{ this is not json");
  // With the broken file moved aside the path is free, so a normal save works again. The error
  // count stays at 1, which shows that the second open found a good file.
  StoredSettings::setInt("nivel", 1);
  StoredSettings::save();
  StoredSettings::open(file());
  EXPECT_EQ(StoredSettings::getInt("nivel"), 1);
  EXPECT_EQ(engine::log::count(LogLevel::Error), 1u);
}

TEST_F(Settings, ValuesTheFileCannotHoldAreRefusedAndTheRestIsKept) {
  StoredSettings::setFloat("volumen", 0.75f);
  // JSON has no way to write NaN or infinity. Each call is refused with a warning of its own,
  // hence 2, and the key does not come into being, so the saved file still parses and no ".bad"
  // copy appears.
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
    StoredSettings::setFloat("sensibilidad", bad);
  StoredSettings::save();
  StoredSettings::open(file());
  EXPECT_FLOAT_EQ(StoredSettings::getFloat("volumen"), 0.75f);
  EXPECT_FALSE(StoredSettings::has("sensibilidad"));
  EXPECT_FALSE(std::filesystem::exists(file() + ".bad"));
  EXPECT_EQ(engine::log::count(LogLevel::Warning), 2u);
  EXPECT_EQ(engine::log::count(LogLevel::Error), 0u);
}

// A damaged key costs only itself: it keeps its default, is named in one warning, and the next
// save writes a file that reads back whole.
TEST_F(Settings, KeysTheirTypeCannotHoldAreLeftOutAndTheRestIsKept) {
  // The first three lie beyond a float, whose largest value is about 3.4e38. The next two are
  // whole numbers outside 32 bits: cut down to an int, 4294967297 would turn into a believable 1.
  // The rest are JSON values that are neither a number nor a text.
  const struct {
    const char* value;
  } cases[] = {{"1e300"}, {"3.5e38"}, {"-1e39"}, {"4294967297"}, {"-3000000000"}, {"true"}, {"null"}, {"[1]"}, {"{}"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // Both the log and the file are reset, because the counts below are meant for this case alone.
    log::clear();
    std::filesystem::remove(file());
    // The damaged key stands between two good ones, so reading has to carry on past it.
    std::ofstream(file()) << R"({"nivel": 3, "roto": )" << c.value << R"(, "idioma": "es"})";
    StoredSettings::open(file());
    EXPECT_EQ(StoredSettings::getInt("nivel"), 3);
    EXPECT_EQ(StoredSettings::getString("idioma"), "es");
    EXPECT_FALSE(StoredSettings::has("roto"));
    ASSERT_EQ(log::count(LogLevel::Warning), 1u);
    EXPECT_NE(log::lines().back().text.find("\"roto\""), std::string::npos) << log::lines().back().text;
    EXPECT_EQ(log::count(LogLevel::Error), 0u);
    EXPECT_FALSE(std::filesystem::exists(file() + ".bad"));

    // A new value gives the save something to write. The second open must then log nothing, which
    // shows that the damaged key was not copied into the new file.
    StoredSettings::setInt("otro", 1);
    StoredSettings::save();
    log::clear();
    StoredSettings::open(file());
    EXPECT_TRUE(log::lines().empty());
    EXPECT_EQ(StoredSettings::getInt("nivel"), 3);
    EXPECT_EQ(StoredSettings::getInt("otro"), 1);
  }
}

TEST_F(Settings, ValuesAtTheEdgeOfTheirTypeStayValid) {
  // The near misses of the case above: 3e38 is just under the float limit and the two integers are
  // the ends of the int range. 1e-50 is too small for a float, but a value that shrinks towards
  // zero is kept where one that overflows is not.
  std::ofstream(file()) << R"({"grande": 3e38, "entero": 2147483647, "negativo": -2147483648, "poco": 1e-50})";
  StoredSettings::open(file());
  EXPECT_FLOAT_EQ(StoredSettings::getFloat("grande"), 3e38f);
  EXPECT_EQ(StoredSettings::getInt("entero"), 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int, so the literal with a minus
  // sign would have a wider type.
  EXPECT_EQ(StoredSettings::getInt("negativo"), -2147483647 - 1);
  EXPECT_TRUE(StoredSettings::has("poco"));
  EXPECT_TRUE(log::lines().empty());
}

TEST_F(Settings, TextThatIsNotUtf8IsRefusedAndTheFileStaysReadable) {
  StoredSettings::setString("nombre", "Ana");
  // The byte 0xff cannot occur in UTF-8, and 0xc3 below opens a two-byte character whose second
  // byte is absent. One is tried as a value and one as a key, which makes two warnings; the
  // refused value leaves the earlier "Ana" in place.
  StoredSettings::setString("nombre", std::string("\xff\xfe", 2));
  StoredSettings::setInt(std::string("\xc3", 1), 1);
  EXPECT_EQ(log::count(LogLevel::Warning), 2u);
  StoredSettings::save();
  StoredSettings::open(file());
  EXPECT_EQ(StoredSettings::getString("nombre"), "Ana");
  EXPECT_EQ(log::count(LogLevel::Error), 0u);
}

// What stands at the settings path may not be a file the game can read: it is reported as
// unreadable, the run starts from no settings at once, and the thing itself is never replaced.
TEST_F(Settings, WhatCannotBeReadIsReportedAndNeverReplaced) {
  // Each of these would trip a plain read: opening a FIFO waits for a writer, /dev/zero has no
  // end, and a folder has no bytes to read. The kind of file therefore has to be known before any
  // reading starts.
  const struct {
    const char* what;
    std::function<void(const std::string&)> plant;
  } cases[] = {
      {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"a link to a device", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }},
      {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    log::clear();
    // remove_all also clears the folder case, and for a link it removes the link and not the
    // device it points to.
    std::filesystem::remove_all(file());
    c.plant(file());
    StoredSettings::open(file());
    ASSERT_EQ(log::count(LogLevel::Error), 1u);
    EXPECT_NE(log::lines().back().text.find("cannot be read (not a regular file)"), std::string::npos)
        << log::lines().back().text;
    EXPECT_FALSE(std::filesystem::exists(file() + ".bad"));
    StoredSettings::setInt("nivel", 2);
    StoredSettings::save();
    // symlink_status looks at the link itself. The save just above must not have put a regular
    // file in place of what was planted.
    EXPECT_FALSE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file())));
    EXPECT_EQ(StoredSettings::getInt("nivel"), 2) << "kept in memory for the run";
  }
  // The last case leaves a folder at the settings path; it is cleared away before the fixture
  // ends.
  std::filesystem::remove_all(file());
}

TEST_F(Settings, AnOversizedFileIsKeptAsideWhole) {
  // The padding is 2 MiB of spaces between the value and the closing brace, so the text is still
  // valid JSON and its size is the one reason to refuse it.
  const std::string big = "{\"nivel\": 1" + std::string(2u << 20, ' ') + "}";
  std::ofstream(file()) << big;
  StoredSettings::open(file());
  EXPECT_FALSE(StoredSettings::has("nivel"));
  ASSERT_EQ(log::count(LogLevel::Error), 1u);
  EXPECT_NE(log::lines().back().text.find("larger than"), std::string::npos);
  // Equal sizes show that the file was set aside complete, not cut at the limit.
  EXPECT_EQ(std::filesystem::file_size(file() + ".bad"), big.size());
}

// When the broken file cannot even be moved aside, the message says so, and no save replaces it.
TEST_F(Settings, ABrokenFileThatCannotBeKeptAsideIsLeftAlone) {
  std::filesystem::create_directories(file() + ".bad/full");  // a rename onto a folder that is not empty fails
  std::ofstream(file()) << "{ broken";
  StoredSettings::open(file());
  ASSERT_EQ(log::count(LogLevel::Error), 1u);
  EXPECT_NE(log::lines().back().text.find("nor kept aside"), std::string::npos) << log::lines().back().text;
  // The message has two endings that exclude each other, so a player is not told of a kept copy
  // that does not exist.
  EXPECT_EQ(log::lines().back().text.find("; kept as "), std::string::npos);
  // The change makes the store want to write. The save still has to leave the broken text alone,
  // as it is the one copy of it.
  StoredSettings::setInt("nivel", 2);
  StoredSettings::save();
  std::ifstream in(file());
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "{ broken");
}

TEST_F(Settings, AtomicWriteLeavesNoTemporaryFile) {
  std::string error;
  // The folder x does not exist yet, so the first write also has to create it. The second write
  // replaces an existing file.
  const std::string path = profile() + "/x/y.txt";
  ASSERT_TRUE(writeFileAtomically(path, "uno", error)) << error;
  ASSERT_TRUE(writeFileAtomically(path, "dos", error)) << error;
  std::ifstream in(path);
  std::string text;
  in >> text;
  EXPECT_EQ(text, "dos");
  // One entry in the folder means that only y.txt is left after two writes.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(profile() + "/x"), {}), 1);
}

// Links planted where the game writes never make it write anywhere else.
TEST_F(Settings, AtomicWriteFollowsNoLink) {
  const std::string elsewhere = profile() + "/elsewhere.txt";
  std::ofstream(elsewhere) << "kept";
  const std::string path = profile() + "/saved.txt";
  // A writer that opened this fixed name would follow the link and overwrite the other file.
  std::filesystem::create_symlink(elsewhere, path + ".tmp");  // the temporary name of older builds
  std::string error;
  ASSERT_TRUE(writeFileAtomically(path, "uno", error)) << error;
  // Now the link stands at the destination itself. Renaming a finished file over it replaces the
  // link, whereas opening the path to write would go through to its target.
  std::filesystem::remove(path);
  std::filesystem::create_symlink(elsewhere, path);
  ASSERT_TRUE(writeFileAtomically(path, "dos", error)) << error;
  std::ifstream in(elsewhere);
  std::string text;
  in >> text;
  EXPECT_EQ(text, "kept");
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path))) << "the link itself is replaced";
}

// Two writers of one file (two instances of the game) each write a file of their own: every save
// succeeds and a reader always finds one whole version.
TEST_F(Settings, ConcurrentWritersNeverShareATemporaryFile) {
  const std::string path = profile() + "/shared.txt";
  // Different letters and different lengths, so a file that mixes the two, or is cut short, equals
  // neither.
  const std::string a(4096, 'a'), b(8192, 'b');
  std::atomic<int> failures{0};
  std::atomic<bool> writing{true};
  // Captures the path and the counter by reference, so both threads must be joined before this
  // test returns. The error text is local to each round and not shared.
  auto writer = [&](const std::string& bytes) {
    for (int i = 0; i < 100; ++i) {
      std::string error;
      if (!writeFileAtomically(path, bytes, error)) ++failures;
    }
  };
  std::thread first(writer, a), second(writer, b);
  // A plain int is enough: only the reader thread changes it, and the test looks at it after
  // joining that thread.
  int torn = 0;
  std::thread reader([&] {
    while (writing) {
      std::ifstream in(path, std::ios::binary);
      // Before the first write completes there is no file to open, which does not count as torn.
      if (!in) continue;
      std::stringstream text;
      text << in.rdbuf();
      torn += text.str() != a && text.str() != b;
    }
  });
  // The writers are joined before the flag is cleared, so the reader keeps checking for as long as
  // anything is being written.
  first.join();
  second.join();
  writing = false;
  reader.join();
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(torn, 0);
  for (const auto& entry : std::filesystem::directory_iterator(profile()))
    EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

// The data and config folders must be the user's own: no shared fallback when HOME is unset, and
// no folder that another user owns or that everyone may write in.
TEST_F(Settings, FoldersOthersCouldWriteInAreRefused) {
  const std::string saved = Application::profile();
  const char* home = std::getenv("HOME");
  // Copied into a string, because the pointer from getenv may stop being valid once the
  // environment changes.
  const std::string savedHome = home ? home : "";
  // With no profile set, the folders are worked out from the environment variables that the cases
  // below change.
  Application::useProfile("");
  const std::string xdg = profile() + "/xdg";
  struct Case {
    const char* what;
    std::function<void()> prepare;
    bool usable;
  };
  const Case cases[] = {
      {"its own folder", [&] { std::filesystem::create_directories(xdg + "/a/encierro"); }, true},
      {"writable by everyone",
       [&] {
         // A newly made folder has its permissions trimmed by the process's umask, so the open
         // mode is set in a step of its own.
         std::filesystem::create_directories(xdg + "/b/encierro");
         ::chmod((xdg + "/b/encierro").c_str(), 0777);
       },
       false},
      {"another user's",
       [&] {
         std::filesystem::create_directories(xdg + "/c/encierro");
         if (::chown((xdg + "/c/encierro").c_str(), 65534, 65534) != 0) GTEST_SKIP() << "cannot give a folder away";
       },
       false},
  };
  // In the same order as the cases: case i prepares the folder "encierro" under sub[i], and
  // XDG_DATA_HOME is then pointed at that parent. The folder already exists when dataPath is
  // asked, so its owner and mode are what gets judged.
  const char* sub[] = {"/a", "/b", "/c"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(cases[i].what);
    log::clear();
    cases[i].prepare();
    setenv("XDG_DATA_HOME", (xdg + sub[i]).c_str(), 1);
    const std::string got = Application::dataPath();
    EXPECT_EQ(got.empty(), !cases[i].usable) << got;
    EXPECT_EQ(log::count(LogLevel::Error), cases[i].usable ? 0u : 1u);
  }
  // Without these three variables there is no personal folder to derive. Both paths come back
  // empty and each reports its own error, hence the 2.
  unsetenv("XDG_DATA_HOME");
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("HOME");
  log::clear();
  EXPECT_EQ(Application::dataPath(), "") << "no /tmp fallback";
  EXPECT_EQ(Application::configPath(), "");
  EXPECT_EQ(log::count(LogLevel::Error), 2u);
  // HOME is put back only if it was set before, since an empty value is not the same as none. The
  // profile comes last and ends the use of the environment for the folders.
  if (home) setenv("HOME", savedHome.c_str(), 1);
  Application::useProfile(saved);
}

TEST_F(Settings, OnlyWebAddressesAreOpened) {
  struct Case {
    const char* url;
    bool opened;
  };
  // Two plain web addresses pass. The others fail for different reasons: another scheme, a script,
  // a space inside the address, and a text that an opener would take for an option.
  for (const Case& c : {Case{"https://example.org/privacy", true}, Case{"http://example.org", true},
                        Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                        Case{"https://example.org/a b", false}, Case{"--help", false}}) {
    EXPECT_EQ(Application::openUrl(c.url), c.opened) << c.url;
  }
  // The list holds the two accepted addresses, so a refused one leaves no entry.
  EXPECT_EQ(Application::openedUrls().size(), 2u);
}

// Windowed runs hand the address to xdg-open as one argument; a stand-in opener records what it got.
TEST_F(Settings, WebAddressesReachTheOpenerWithoutAShellAndItIsReaped) {
  const std::string bin = profile() + "/bin";
  std::filesystem::create_directories(bin);
  {
    // The inner block closes the script before it is run, as Linux refuses to execute a file that
    // is still open for writing.
    std::ofstream opener(bin + "/xdg-open");
    // The script records the number of arguments, a colon and the first argument. "1:" followed by
    // the whole address therefore means that it arrived in one piece.
    opener << "#!/bin/sh\nprintf '%s' \"$#:$1\" > \"" << profile() << "/opened.txt\"\n";
  }
  std::filesystem::permissions(bin + "/xdg-open", std::filesystem::perms::owner_all);
  const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  // The test's folder goes first in PATH, so its xdg-open is found before any installed one.
  setenv("PATH", (bin + ":" + savedPath).c_str(), 1);
  Application::setHeadless(false);
  // Full of characters that a shell would act on: &, ;, $( ) and backquotes. It contains no space,
  // so the address check lets it through.
  const std::string url = "https://example.org/a?b=1&c=$(touch%20x);d`e`";
  const bool opened = Application::openUrl(url);
  // The flag and PATH are restored before the ASSERT, which would leave the test at once on
  // failure.
  Application::setHeadless(true);
  setenv("PATH", savedPath.c_str(), 1);
  ASSERT_TRUE(opened);

  // Counts this process's children that have ended but have not been waited for; Linux lists them
  // in /proc with state Z.
  auto zombieChildren = [] {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
      std::ifstream stat(entry.path() / "stat");
      std::string line;
      // Entries that are not processes, and processes that end during the scan, give no line to
      // read and are skipped.
      if (!std::getline(stat, line)) continue;
      // pid (name) state ppid ...
      std::istringstream rest(line.substr(line.rfind(')') + 2));
      // Reading starts two characters past the last ')', since a process name may itself hold
      // spaces and brackets. For "812 (a b) Z 7" the state is Z and the parent is 7.
      char state = 0;
      long parent = 0;
      rest >> state >> parent;
      count += state == 'Z' && parent == static_cast<long>(getpid());
    }
    return count;
  };
  std::string got;
  // The opener runs on its own, so the test polls every 10 ms for up to 5 s, until the text has
  // arrived and no ended child is left over.
  for (int i = 0; i < 500 && (got.empty() || zombieChildren() > 0); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(profile() + "/opened.txt");
    std::getline(in, got);
  }
  EXPECT_EQ(got, "1:" + url);
  EXPECT_EQ(zombieChildren(), 0);
}

}  // namespace
