// The automatic player skips a dialogue with the skip button, through injected touches.
#include <string>

#include "game/screens/dialogue/ScreenDialogue.h"
#include "game/setup/AutoPlayer.h"
#include "tests/game/screens/meta_screen_fixture.h"

namespace varnholt {
namespace {

class AutoplayDialogue : public testing::MetaScreenFixture {};

// The dialogue is opened first and the player is made afterwards, so it meets a dialogue already
// on screen. One press has to be enough to close it.
TEST_F(AutoplayDialogue, SkipsTheDialogueOnScreen) {
    auto data =
        std::make_shared<ScreenDialogueInitialiseData>("DialogueOnboarding03Intro", nullptr);
    ASSERT_NE(Open(eScreenType::Dialogue, data), nullptr);
    AutoPlayer player(*world);
    EXPECT_TRUE(ClosedToPolicy(eScreenType::Dialogue));
    EXPECT_EQ(player.pressCount(), 1);
    int skipped = 0;
    // A log line adds one only when all three fragments occur in it together, so a line completed
    // in another way is not counted, and a second matching event would make the total 2.
    for (const auto& line : log.lines)
        skipped += line.text.find("Dialogue Line Complete") != std::string::npos &&
                   line.text.find("Dialogue Line Id: Line01") != std::string::npos &&
                   line.text.find("Via Skip Button: True") != std::string::npos;
    EXPECT_EQ(skipped, 1);
}

}  // namespace
}  // namespace varnholt
