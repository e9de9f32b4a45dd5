// The dialogue screen over the current screen, tapped and skipped through injected touches in
// the real frame loop, with the shipped dialogues, characters and portraits.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/defs/DialogueDefs.h"
#include "game/platform/audio/AudioController.h"
#include "game/screens/dialogue/ScreenDialogue.h"
#include "game/screens/dialogue/ScreenDialogueUIBox.h"
#include "game/screens/dialogue/ScreenDialogueUIPortrait.h"
#include "game/ui/ButtonGenericImageAndText.h"
#include "tests/game/screens/meta_screen_fixture.h"

namespace varnholt {
namespace {

// Opens a dialogue over the policy screen and drives it by touches and frames. The pointers below
// are set by Open and belong to the open screen, so they are not to be used once it has closed.
class ScreenDialogueTest : public testing::MetaScreenFixture {
protected:
    // Builds the data with a callback that counts the ends of the dialogue; tests expect exactly
    // one, whether it ends by tap, by skip or at once.
    ScreenDialogue* Open(const std::string& dialogueId) {
        auto data =
            std::make_shared<ScreenDialogueInitialiseData>(dialogueId, [this] { ++completed; });
        return Open(data);
    }
    ScreenDialogue* Open(std::shared_ptr<ScreenDialogueInitialiseData> data) {
        // Cleared before opening, so the events and warnings a test counts come from this dialogue
        // and not from the start of the application.
        log.lines.clear();
        dialogue =
            static_cast<ScreenDialogue*>(MetaScreenFixture::Open(eScreenType::Dialogue, data));
        // If the screen did not open, box and portrait keep their old values; callers therefore
        // assert on the result first.
        if (dialogue) box = dialogue->dialogueBox(), portrait = dialogue->portraitUi();
        return dialogue;
    }
    // A finger down and up on open water above the box, away from the skip button.
    void Tap() {
        // The finger goes down in one frame and up in the next, so the input code sees a press and
        // a release separately.
        driver->TouchDown(0, engine::ui::PictureToInput(engine::ui::Canvas::screenSize() * 0.5f -
                                                        engine::Vector2(0, 200)));
        loop->RunFrame();
        driver->TouchUp(0);
        loop->RunFrame();
    }
    void Seconds(float seconds) {
        // Adds up unscaled time, so the wait also ends when the time scale is 0; with scaled time,
        // t would stay at 0 and the loop would never finish.
        for (float t = 0; t < seconds; t += engine::Time::unscaledDeltaTime()) loop->RunFrame();
    }
    // Lets the portraits settle and the line finish typing.
    void Settle() { Seconds(2); }
    // Collects the analytics lines sent for completed dialogue lines, in the order they were
    // logged.
    std::vector<std::string> LineEvents() const {
        std::vector<std::string> out;
        for (const auto& line : log.lines)
            if (line.text.find("Analytics: Dialogue Line Complete") != std::string::npos)
                out.push_back(line.text);
        return out;
    }
    // The skip sound, when it is playing.
    engine::AudioSource* SkipSound() const {
        for (const auto& sample : App::audioController()->sfxs()) {
            engine::AudioSource* source = sample->source();
            if (source && source->isPlaying() && source->clip() &&
                source->clip()->name().find("SkipDialogueSfx") != std::string::npos)
                return source;
        }
        return nullptr;
    }
    std::string LineText() const { return box->dialogueText()->text(); }

    ScreenDialogue* dialogue = nullptr;
    ScreenDialogueUIBox* box = nullptr;
    ScreenDialogueUIPortrait* portrait = nullptr;
    int completed = 0;
};

TEST_F(ScreenDialogueTest, ATapShowsTheWholeLineTheNextAdvancesEachWithTheSkipSound) {
    ASSERT_NE(Open("DialogueOnboarding01Intro"), nullptr);
    EXPECT_EQ(box->nameText()->text(), "Old Marrow");
    EXPECT_EQ(LineText(), "Ahoy, captain! I'm Old Marrow, and that fine sloop is yours now.");
    while (portrait->IsTransitioning()) loop->RunFrame();
    // The line must still be typing once the portrait has stopped, or the first tap would advance
    // instead of showing the whole line.
    ASSERT_TRUE(box->IsLineDisplaying());
    EXPECT_LT(box->visibleCharacters(), box->characterCount());
    EXPECT_FALSE(box->progressableObj()->activeSelf());

    // This tap only completes the text: the index stays 0 and no line event is sent yet.
    Tap();
    EXPECT_FALSE(box->IsLineDisplaying());
    EXPECT_EQ(box->visibleCharacters(), box->characterCount());
    EXPECT_TRUE(box->progressableObj()->activeSelf());
    EXPECT_EQ(dialogue->currentLineIndex(), 0);
    ASSERT_NE(SkipSound(), nullptr);
    // A playing position under 0.1 s shows that the sound was started by this tap.
    EXPECT_LT(SkipSound()->time(), 0.1f);

    // By now the first sound, if it still plays, is past 0.1 s, so the same check after the next
    // tap can only pass for a sound started anew.
    Seconds(0.5f);
    Tap();
    EXPECT_EQ(dialogue->currentLineIndex(), 1);
    EXPECT_TRUE(box->IsLineDisplaying()) << "the next line types out afresh";
    ASSERT_NE(SkipSound(), nullptr);
    EXPECT_LT(SkipSound()->time(), 0.1f);
    // Two taps but one event: it goes out when the dialogue leaves a line, not when the text is
    // completed.
    ASSERT_EQ(LineEvents().size(), 1u);
    EXPECT_NE(LineEvents()[0].find("Dialogue Line Id: Line01"), std::string::npos);
    EXPECT_NE(LineEvents()[0].find("Via Skip Button: False"), std::string::npos);
}

TEST_F(ScreenDialogueTest, TypingRunsOnRealTimeOneCharacterPerHundredthOfASecond) {
    ASSERT_NE(Open("DialogueOnboarding01Intro"), nullptr);
    ASSERT_TRUE(box->IsLineDisplaying());
    // Game time stands still from here, so characters that still appear must come from real time.
    engine::Time::SetTimeScale(0);
    int before = box->visibleCharacters();
    Seconds(0.1f);
    int typed = box->visibleCharacters() - before;
    // Both results are stored and the time scale restored before the assertion, because a failing
    // ASSERT leaves the test at once and the scale would stay 0.
    bool stillTyping = box->IsLineDisplaying();
    engine::Time::SetTimeScale(1);
    ASSERT_TRUE(stillTyping);
    // 0.1 s at one character per 0.01 s is 10 characters; 2 either way allow for whole frames at
    // the start and end.
    EXPECT_GE(typed, 8);
    EXPECT_LE(typed, 12);
    // The whole line has 64 characters, about 0.64 s of typing, well inside the 2 s of Settle.
    Settle();
    EXPECT_FALSE(box->IsLineDisplaying());
    EXPECT_EQ(box->visibleCharacters(), box->characterCount());
}

// Which slot shows each line's speaker, line after line.
struct SpeakerCase {
    const char* name;
    const char* dialogueId;
    std::vector<ePortraitType> slots;
    std::vector<const char*> speakers;
};

// The fixture already derives from the test class, so only the parameter interface is added to it.
class DialogueSpeakers : public ScreenDialogueTest,
                         public ::testing::WithParamInterface<SpeakerCase> {};

TEST_P(DialogueSpeakers, TheSameSpeakerStaysAChangeAlternatesTheSlots) {
    const SpeakerCase& c = GetParam();
    ASSERT_NE(Open(c.dialogueId), nullptr);
    for (size_t i = 0; i < c.slots.size(); ++i) {
        // Settling first lets the line finish typing and the slide end, so the single tap below
        // advances exactly one line.
        Settle();
        EXPECT_EQ(portrait->currentType(), c.slots[i]) << "line " << i;
        EXPECT_EQ(box->nameText()->text(), c.speakers[i]) << "line " << i;
        engine::ui::Image* shown =
            c.slots[i] == ePortraitType::A ? portrait->imageA() : portrait->imageB();
        EXPECT_TRUE(shown->enabled());
        ASSERT_NE(shown->sprite(), nullptr);
        EXPECT_GT(shown->sprite()->width, 100);
        // No tap after the last line, since that would close the dialogue.
        if (i + 1 < c.slots.size()) Tap();
    }
    // A portrait that cannot be loaded logs a warning, so an empty list shows that every speaker's
    // portrait was found.
    EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
}

// The second dialogue changes speaker on each line and so goes A, B, A, B; the first keeps one
// speaker and stays in A. The name given to each case becomes part of the test name, so it must be
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Dialogues, DialogueSpeakers,
    ::testing::Values(SpeakerCase{"OneSpeaker",
                                  "DialogueOnboarding01Intro",
                                  {ePortraitType::A, ePortraitType::A, ePortraitType::A},
                                  {"Old Marrow", "Old Marrow", "Old Marrow"}},
                      SpeakerCase{
                          "TwoSpeakers",
                          "DialogueOnboarding03Intro",
                          {ePortraitType::A, ePortraitType::B, ePortraitType::A, ePortraitType::B},
                          {"Old Marrow", "Red Vesna", "Old Marrow", "Red Vesna"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenDialogueTest, TapsWaitWhileAPortraitOrTheBoxSlides) {
    ASSERT_NE(Open("DialogueOnboarding03Intro"), nullptr);
    Settle();
    Tap();  // line 2: the mentor slides out while the rival slides in
    ASSERT_EQ(dialogue->currentLineIndex(), 1);
    ASSERT_TRUE(portrait->IsTransitioning());
    // Two taps, because if they counted, the first would complete the line and the second would
    // move to index 2.
    Tap();
    Tap();
    EXPECT_EQ(dialogue->currentLineIndex(), 1);
    EXPECT_TRUE(box->IsLineDisplaying()) << "not even the whole line is shown";
    while (portrait->IsTransitioning()) loop->RunFrame();
    // The same tap works once the slide is over, and it completes the text without advancing.
    Tap();
    EXPECT_FALSE(box->IsLineDisplaying());
    EXPECT_EQ(dialogue->currentLineIndex(), 1);
}

TEST_F(ScreenDialogueTest, AOneLineDialogueSendsOneEventAndClosesOnTheTapAfterTyping) {
    ASSERT_NE(Open("DialogueOnboarding01BubbleSteer"), nullptr);
    Settle();
    Tap();
    // The only line is also the last, so one tap both sends its event and closes the screen. The
    // count is taken again after closing to show that closing adds no second event.
    ASSERT_EQ(LineEvents().size(), 1u);
    EXPECT_NE(LineEvents()[0].find("Dialogue Id: DialogueOnboarding01BubbleSteer"),
              std::string::npos);
    EXPECT_NE(LineEvents()[0].find("Via Skip Button: False"), std::string::npos);
    EXPECT_NE(LineEvents()[0].find("Display Duration: "), std::string::npos);
    EXPECT_TRUE(ClosedToPolicy(eScreenType::Dialogue));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(LineEvents().size(), 1u);
}

TEST_F(ScreenDialogueTest, SkipDuringTheThirdLineSendsOneEventForItAndCloses) {
    ASSERT_NE(Open("DialogueOnboarding03Intro"), nullptr);
    // Each round finishes a line and advances, taking the index from 0 to 2.
    for (int line = 0; line < 2; ++line) {
        Settle();
        Tap();
    }
    Settle();
    ASSERT_EQ(dialogue->currentLineIndex(), 2);
    // Drops the events of the first two lines, so the one counted below belongs to the skipped
    // line.
    log.lines.clear();
    Press(box->textButton());
    ASSERT_EQ(LineEvents().size(), 1u);
    EXPECT_NE(LineEvents()[0].find("Dialogue Line Id: Line03"), std::string::npos);
    EXPECT_NE(LineEvents()[0].find("Via Skip Button: True"), std::string::npos);
    EXPECT_TRUE(ClosedToPolicy(eScreenType::Dialogue));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(LineEvents().size(), 1u);
}

TEST_F(ScreenDialogueTest, APortraitThatCannotLoadLeavesItsSlotEmptyAndTheDialogueGoesOn) {
    DialogueInfo stranger;
    stranger.id = "DialogueOnboarding01Intro";
    stranger.lineInfos = {{"CharacterNobody", "Line01"}, {"CharacterMentor", "Line02"}};
    auto data = std::make_shared<ScreenDialogueInitialiseData>("", [this] { ++completed; });
    // The data holds a pointer to a local variable, so stranger must outlive the dialogue; the
    // test waits for the screen to close before it returns.
    data->dialogueInfo = &stranger;
    ASSERT_NE(Open(data), nullptr);
    Settle();
    EXPECT_FALSE(portrait->IsTransitioning());
    EXPECT_FALSE(portrait->imageA()->enabled());
    EXPECT_EQ(portrait->imageA()->sprite(), nullptr);
    ASSERT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
    EXPECT_NE(log.Texts(engine::LogLevel::Warning)[0].find("CharacterNobodyPortraitSprite"),
              std::string::npos);
    Tap();
    Settle();
    EXPECT_EQ(dialogue->currentLineIndex(), 1);
    // The speaker without a portrait still took slot A, so the change of speaker moves on to B as
    // usual.
    EXPECT_EQ(portrait->currentType(), ePortraitType::B);
    EXPECT_TRUE(portrait->imageB()->enabled());
    Tap();
    EXPECT_TRUE(ClosedToPolicy(eScreenType::Dialogue));
    EXPECT_EQ(completed, 1);
}

TEST_F(ScreenDialogueTest, AnUnknownDialogueClosesAtOnceAndStillReportsTheEnd) {
    // The fixture's Open is not used, so dialogue, box and portrait stay null; the checks rely on
    // the screen stack, the counter and the log.
    auto data =
        std::make_shared<ScreenDialogueInitialiseData>("NoSuchDialogue", [this] { ++completed; });
    App::screen()->QueueActivation(eScreenType::Dialogue, {}, data, nullptr, nullptr,
                                   eScreenActivationTransitionType::CacheCurrent);
    EXPECT_TRUE(ClosedToPolicy(eScreenType::Dialogue));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(LineEvents().empty());
}

}  // namespace
}  // namespace varnholt
