// content/navigation.json: agent kinds, and clear errors for broken files.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/navigation/NavAgentKind.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Data.h"
#include "tests/support/EngineFixture.h"

using engine::ContentError;
using engine::loadAgentKinds;

namespace {
// Each test writes its JSON into the profile folder, passes the path to loadAgentKinds and checks
// the kinds returned or the ContentError thrown.
class NavAgentKindTest : public EngineTest {
 protected:
  std::string write(const std::string& text) {
    const std::string path = profile() + "/navigation.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the path is handed out for reading. Truncating lets a loop of cases reuse one
    // path without leftovers from a longer text.
    std::ofstream(path, std::ios::trunc) << text;
    return path;
  }
};
}  // namespace

TEST_F(NavAgentKindTest, WithoutAFileThereIsTheHumanoid) {
  const auto kinds = loadAgentKinds(profile() + "/none.json");
  ASSERT_EQ(kinds.size(), 1u);
  EXPECT_EQ(kinds[0].name, "Humanoid");
  EXPECT_EQ(kinds[0].radius, 0.5f);
  EXPECT_EQ(kinds[0].height, 2.0f);
  EXPECT_EQ(kinds[0].climb, 0.4f);
  EXPECT_EQ(kinds[0].slope, 45.0f);
  EXPECT_EQ(world().subsystem<engine::Navigation>()->kindIndex("Humanoid"), 0);
}

TEST_F(NavAgentKindTest, ReadsKindsWithDefaultsForWhatIsLeftOut) {
  const auto kinds = loadAgentKinds(write(R"({ "agentKinds": [
      { "name": "Humanoid" },
      { "name": "Perro", "radius": 0.3, "height": 0.8, "climb": 0.2, "slope": 30 } ] })"));
  ASSERT_EQ(kinds.size(), 2u);
  // The first entry gives nothing but a name, so this value is the default, the same 0.5 as with
  // no file at all.
  EXPECT_EQ(kinds[0].radius, 0.5f);
  EXPECT_EQ(kinds[1].name, "Perro");
  EXPECT_FLOAT_EQ(kinds[1].radius, 0.3f);
  EXPECT_FLOAT_EQ(kinds[1].height, 0.8f);
  EXPECT_FLOAT_EQ(kinds[1].climb, 0.2f);
  EXPECT_FLOAT_EQ(kinds[1].slope, 30);
}

TEST_F(NavAgentKindTest, BrokenFilesAreReportedWithTheirFault) {
  // The second member is a piece of text that the error message must contain, so the wording
  // around it may change freely.
  const struct {
    const char* text;
    const char* mentions;
  } cases[] = {
      {"{ \"agentKinds\": [", "navigation.json"},
      {"{ \"kinds\": [] }", "\"agentKinds\""},
      {"{ \"agentKinds\": [] }", "\"agentKinds\""},
      {"{ \"agentKinds\": [ 3 ] }", "agent kind 0"},
      {"{ \"agentKinds\": [ { \"name\": \"A\", \"radio\": 1 } ] }", "\"radio\""},
      {"{ \"agentKinds\": [ { \"name\": \"A\", \"radius\": \"big\" } ] }", "\"radius\""},
      {"{ \"agentKinds\": [ { \"name\": \"A\", \"radius\": 0 } ] }", "radius"},
      {"{ \"agentKinds\": [ { \"name\": \"A\", \"slope\": 90 } ] }", "slope"},
      {"{ \"agentKinds\": [ { \"name\": \"A\" }, { \"name\": \"A\" } ] }", "twice"},
  };
  for (const auto& c : cases) {
    const std::string path = write(c.text);
    try {
      loadAgentKinds(path);
      // Reached when nothing was thrown. ADD_FAILURE does not leave the test, so the remaining
      // cases still run; an exception of another type would escape the loop and fail the test.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
    }
  }
}
