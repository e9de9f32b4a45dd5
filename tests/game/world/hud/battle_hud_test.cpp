// The battle HUD on the shipped arena through the real frame loop: the countdown, the
// respawning banner, the scoreboard, the ships' health bars, the player's compass and the
// star bar's place on screens of every shape.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/system/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/ui/UIStarScoreBar.h"
#include "game/world/hud/ScreenWorldPlunderUIUserCell.h"
#include "game/world/hud/ScreenWorldPlunderUIUserPanel.h"
#include "game/world/hud/ScreenWorldUICountdownTimer.h"
#include "game/world/hud/ScreenWorldUIRespawning.h"
#include "game/world/hud/ScreenWorldUIStarBarLayout.h"
#include "game/world/hud/WorldUnitPlayerCompass.h"
#include "game/world/hud/WorldUnitPlayerCompassPointer.h"
#include "game/world/hud/WorldUnitUIHealthBar.h"
#include "game/world/hud/WorldUnitUIUser.h"
#include "game/world/units/WorldUnitBase.h"
#include "game/world/units/WorldUnitBaseHealth.h"
#include "game/world/units/WorldUnitNpc.h"
#include "tests/game/world/hud/hud_battle_fixture.h"

namespace varnholt {
namespace {

using engine::Vector3;

// Checks the battle HUD by changing the battle (a kill, a gem, a timer, a screen size), running
// frames and reading back what the widgets show. Start has to come first in a test, because it
// builds the battle and fills the screen and units pointers that the helpers here follow. Frames
// and Seconds then move the battle on, and an element that eases, waits or slides needs that time
// before its final state can be checked. CountdownText and BoardOrder read the HUD at the moment
// of the call, so they also show what changed without a frame in between.
class BattleHud : public HudBattle {
protected:
    std::string CountdownText() const { return screen->countdownTimer()->text()->text(); }
    static WorldUnitUIHealthBar* BarOf(WorldUnit* unit) {
        return unit->gameObject()->GetComponentInChildren<WorldUnitUIHealthBar>(true);
    }
    std::vector<std::string> BoardOrder() const {
        std::vector<std::string> ids;
        for (const auto& cell : screen->uiUserPanel()->cells()) ids.push_back(cell->userId());
        return ids;
    }
    // The index follows the unit controller's list of captains, which is also the board's order
    // before anyone has scored.
    std::string UserId(int index) const { return units->userUnits()[index]->userInfo().id; }
};

// Where an element is drawn, in screen pixels (y down).
struct ScreenBox {
    float minX, minY, maxX, maxY;
};
// Two opposite corners of the rectangle go through the canvas to the screen and are then sorted
// per axis, since a flip of the y axis can turn the lower corner into the larger value. Corners
// landing at y 700 and 650 give minY 650 and maxY 700.
ScreenBox BoxOf(const engine::ui::RectTransform& rect) {
    const engine::ui::Canvas* canvas = rect.canvas();
    const engine::Vector2 a = canvas->CanvasToScreen(rect.LocalToCanvas(rect.rect().min()));
    const engine::Vector2 b = canvas->CanvasToScreen(rect.LocalToCanvas(rect.rect().max()));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

TEST_F(BattleHud, ACountdownOfNinetyShowsNinetyForItsFirstSecondThenCountsDown) {
    Start(1);
    screen->countdownTimer()->SetTimer(90);
    std::vector<std::string> shown;
    // 2.2 seconds reach into the third label but not the fourth: 1:30 for the first second, 1:29
    // for the next, then 1:28.
    for (float t = 0; t < 2.2f; t += engine::Time::deltaTime()) {
        Frames(1);
        // A label is stored when it differs from the last one, so the many frames of one second
        // collapse into a single entry, while a label that flickered back would show up as an
        // extra one.
        if (shown.empty() || shown.back() != CountdownText()) shown.push_back(CountdownText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"1:30", "1:29", "1:28"}));
    EXPECT_TRUE(screen->countdownTimer()->isShown());
}

TEST_F(BattleHud, AtZeroTheCountdownShowsZeroAndExpiresExactlyOnce) {
    Start(1);
    ScreenWorldUICountdownTimer* timer = screen->countdownTimer();
    timer->SetTimer(2);
    int expired = 0;
    timer->expiredEvent.Subscribe([&] { ++expired; });
    Seconds(1.2f);
    // About 0.8 of the 2 seconds remain here, and a started second counts as whole, hence 0:01 and
    // not 0:00.
    EXPECT_EQ(CountdownText(), "0:01");
    // Past zero, but before the results that the ended battle goes to close its world.
    Seconds(1.5f);
    // Some 2.7 seconds have run on a timer of 2, so many frames have passed since zero; an event
    // raised per frame would have counted far beyond one.
    EXPECT_EQ(expired, 1);
    EXPECT_EQ(CountdownText(), "0:00");
    // The exact comparison holds because the remaining time stops at zero instead of running on to
    // about -0.7.
    EXPECT_EQ(timer->remainingTime(), 0.0f);
}

TEST_F(BattleHud, TheRespawningBannerPopsInWhileThePlayerWaitsAndGoesWithTheNewShip) {
    Start(1);
    ScreenWorldUIRespawning* banner = screen->uiRespawning();
    engine::ui::Text* text = banner->respawningText();
    EXPECT_FALSE(text->gameObject()->activeSelf());
    EXPECT_EQ(text->text(), "Respawning...");

    units->playerUnit()->Base()->health()->Kill();
    Frames(1);
    EXPECT_TRUE(text->gameObject()->activeSelf());
    EXPECT_EQ(text->transform().localScale().x, 0) << "it waits half a second";
    // This covers the half second of waiting and the pop that follows, so the scale has settled at
    // 1 when it is read.
    Seconds(1.1f);
    EXPECT_NEAR(text->transform().localScale().x, 1, 1e-3);
    Seconds(4);
    // The hidden banner proves something only if a ship is back, so the new ship is required
    // before the banner is looked at.
    ASSERT_NE(units->playerUnit(), nullptr);
    EXPECT_FALSE(text->gameObject()->activeSelf());
}

TEST_F(BattleHud, ABattleAgainstNobodyShowsNoScoreboard) {
    Start(1);
    // The lone captain still gets a cell; it is the panel's object that is switched off, so the
    // number of cells does not tell whether the board is visible.
    EXPECT_EQ(screen->uiUserPanel()->cells().size(), 1u);
    EXPECT_FALSE(screen->uiUserPanel()->gameObject()->activeSelf());
}

TEST_F(BattleHud, EqualCountsKeepTheirOrderAndAnOvertakerSlidesAtThreeHundredUnitsASecond) {
    Start(3);
    ScreenWorldPlunderUIUserPanel* panel = screen->uiUserPanel();
    ASSERT_TRUE(panel->gameObject()->activeSelf());
    ASSERT_EQ(BoardOrder(), (std::vector<std::string>{UserId(0), UserId(1), UserId(2)}));
    const float h = panel->cells()[0]->height();
    // Slot i lies at -h * i. With a height of zero the slots would coincide and the position
    // checks below would pass without proving anything.
    ASSERT_GT(h, 0);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(panel->cells()[i]->positionY(), -h * i);

    // The last captain overtakes both: it slides from the bottom slot to the top one.
    ScreenWorldPlunderUIUserCell* third = panel->GetCell(UserId(2));
    CollectGem(units->userUnits()[2]);
    // The order is read before another frame runs: it changes with the gem, while the cells'
    // positions follow over the next frames.
    EXPECT_EQ(BoardOrder(), (std::vector<std::string>{UserId(2), UserId(0), UserId(1)}));
    Frames(3);
    // The cell started in the bottom slot at -2h, so this is the distance climbed so far. With
    // frames of 1/30 second, three of them at 300 units a second would make 30 units.
    float moved = third->positionY() - (-2 * h);
    EXPECT_NEAR(moved, 300 * 3 * engine::Time::deltaTime(), 1.0f);
    // A second of sliding covers about 300 units, which has to be enough for the two slots up to
    // the top. Much taller cells would need a longer wait.
    Seconds(1);
    EXPECT_FLOAT_EQ(third->positionY(), 0);
    EXPECT_EQ(third->count()->text(), "100");

    // The second captain draws level with it: equal counts keep the board's order.
    CollectGem(units->userUnits()[1]);
    // Both now hold one gem. The second captain passes the first, who has none, but stops below
    // the third, who reached that count earlier.
    EXPECT_EQ(BoardOrder(), (std::vector<std::string>{UserId(2), UserId(1), UserId(0)}));
    Seconds(1);
    EXPECT_FLOAT_EQ(panel->GetCell(UserId(1))->positionY(), -h);
    EXPECT_FLOAT_EQ(panel->GetCell(UserId(0))->positionY(), -2 * h);
}

TEST_F(BattleHud, AnEscortsBarHidesUntilItIsHitALeadersAlwaysShows) {
    Start(1);
    Seconds(3);  // the enemy ships come out of their spawn effects
    int escorts = 0, leaders = 0;
    for (WorldUnitNpc* npc : units->npcUnits()) {
        SCOPED_TRACE(npc->gameObject()->name());
        WorldUnitUIHealthBar* bar = BarOf(npc);
        ASSERT_NE(bar, nullptr);
        // At full health the bar's visibility depends on the kind of ship alone: shown for a
        // leader, hidden for an escort.
        EXPECT_EQ(bar->isShown(), !npc->isChild());
        EXPECT_FLOAT_EQ(bar->fill(), 1);
        (npc->isChild() ? escorts : leaders)++;
        WorldUnitBaseHealth* health = npc->Base()->health();
        health->ApplyHealth(-7);
        EXPECT_TRUE(bar->isShown());
        // The cast keeps the division from being done in integers, which would give 0 for a
        // damaged ship. With a maximum of 100, the hit leaves 93, a fill of 0.93 and the number
        // "93".
        EXPECT_FLOAT_EQ(bar->fill(), health->hp() / static_cast<float>(health->maxHp()));
        EXPECT_EQ(bar->hpNumber()->text(), std::to_string(health->maxHp() - 7));
    }
    // These counts make sure the loop met both kinds of ship; with an empty list its checks would
    // pass unseen.
    EXPECT_EQ(escorts, 2);
    EXPECT_GE(leaders, 1);
}

TEST_F(BattleHud, ThePointerHidesWhileAnEnemyIsCloseAndThenPointsAtTheFarOne) {
    Start(1);
    Seconds(3);
    auto* compass =
        units->playerUnit()->gameObject()->GetComponentInChildren<WorldUnitPlayerCompass>();
    ASSERT_NE(compass, nullptr);
    WorldUnitPlayerCompassPointer* pointer = compass->questPointer();
    ASSERT_GE(units->npcUnits().size(), 2u);
    // Two enemies stay, one close and one far; the others sink.
    WorldUnitNpc* close = nullptr;
    WorldUnitNpc* far = nullptr;
    for (WorldUnitNpc* npc : std::vector<WorldUnitNpc*>(units->npcUnits())) {
        if (npc->isChild()) continue;
        if (!close)
            close = npc;
        else if (!far)
            far = npc;
    }
    // The size check above counts escorts too, so this is what proves that two leaders were found.
    ASSERT_NE(far, nullptr);
    // The loop walks a copy of the list, so it stays valid even if a kill changes the controller's
    // own list. Escorts are not killed here, yet the ring counts below come to just the two chosen
    // leaders.
    for (WorldUnitNpc* npc : std::vector<WorldUnitNpc*>(units->npcUnits()))
        if (npc != close && npc != far && !npc->isChild()) npc->Base()->health()->Kill();
    Frames(2);
    // Read after the two frames, so that both enemies are placed around where the player is now:
    // one 12 units along +x, one 70 along +z.
    Vector3 player = units->playerUnit()->Base()->transform().position();
    close->Base()->transform().SetPosition(player + Vector3(12, 0, 0));
    far->Base()->transform().SetPosition(player + Vector3(0, 0, 70));
    Frames(3);
    EXPECT_EQ(compass->innerRingTargetTags().size(), 1u);
    // The rings overlap: the enemy at 12 units is in both, the one at 70 in the outer ring alone.
    // Sinking the close one therefore lowers both counts by one.
    EXPECT_EQ(compass->outerRingTargetTags().size(), 2u);
    EXPECT_FALSE(pointer->isIn());

    close->Base()->health()->Kill();
    Frames(2);
    EXPECT_TRUE(compass->innerRingTargetTags().empty());
    EXPECT_EQ(compass->outerRingTargetTags().size(), 1u);
    EXPECT_TRUE(pointer->isIn());
    EXPECT_EQ(pointer->targetTransform(), &far->Base()->transform());
    Vector3 ahead = pointer->transform().forward();
    // A z above 0.95 in a unit vector means within about 18 degrees of +z, where the far enemy was
    // put. The slack here and in the distance below leaves room for the ships moving during the
    // five frames since.
    EXPECT_GT(ahead.z, 0.95f) << "it turns towards the far enemy";
    EXPECT_NEAR(pointer->GetDistanceToTarget(), 70, 3);
}

// Outlined, to read on white sails as on the sea, with its letters above the health bar.
TEST_F(BattleHud, EveryCaptainsNameIsOutlinedAndStandsAboveItsHealthBar) {
    Start(6);
    Frames(2);
    ASSERT_EQ(units->userUnits().size(), 6u);
    for (WorldUnitUser* user : units->userUnits()) {
        SCOPED_TRACE(user->userInfo().username);
        auto* ui = user->GetComponent<WorldUnitUIUser>();
        ASSERT_NE(ui, nullptr);
        engine::ui::Text* name = ui->usernameText();
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), user->userInfo().username);
        EXPECT_GT(name->outlineWidth(), 0);
        const auto* bar = ui->healthBarUi()->GetComponent<engine::ui::RectTransform>();
        const auto* nameRect = name->GetComponent<engine::ui::RectTransform>();
        const float pixels = nameRect->canvas()->scaleFactor();
        const ScreenBox nameBox = BoxOf(*nameRect), barBox = BoxOf(*bar);
        // Measured from the middle of the name's box, taking the letters as centred in it, because
        // the box may be taller than they are. A box from 100 to 160 with font size 30 at scale
        // 2/3 gives 130 + 10 = 140. With y running down, a smaller value than the bar's top means
        // above it.
        const float lettersBottom =
            (nameBox.minY + nameBox.maxY) * 0.5f + name->fontSize() * 0.5f * pixels;
        EXPECT_LE(lettersBottom, barBox.minY);
    }
}

// In the middle where it fits with room to spare (16:9 and wider), between the scoreboard and
// the countdown on 4:3, shrunk where even the space between them is too narrow; without the
// countdown it only keeps clear of the scoreboard.
TEST_F(BattleHud, TheStarBarKeepsClearOfTheScoreboardAndTheCountdownOnEveryScreen) {
    Start(6);
    auto* layout = battle->world().FindObjectOfType<ScreenWorldUIStarBarLayout>();
    ASSERT_NE(layout, nullptr);
    engine::ui::RectTransform* bar = layout->starBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->gameObject()->GetComponent<UIStarScoreBar>(), screen->starScoreBar());
    const auto* panel = screen->uiUserPanel()->GetComponent<engine::ui::RectTransform>();
    const auto* countdown = screen->countdownTimer()->GetComponent<engine::ui::RectTransform>();
    ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
    ASSERT_TRUE(countdown->gameObject()->activeInHierarchy());
    struct Case {
        int width, height;
        // What each size should give: centred is the middle of the screen to within half a pixel,
        // shrunk is a scale below 1. An off-centre bar with a countdown must also have equal gaps
        // on both sides.
        bool withCountdown, centred, shrunk;
    } cases[] = {{1280, 720, true, true, false},  {1920, 1080, true, true, false},
                 {2400, 1080, true, true, false}, {1024, 768, true, false, false},
                 {1280, 960, true, false, false}, {1024, 1024, true, false, true},
                 {1024, 768, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) +
                     (c.withCountdown ? "" : " without the countdown"));
        // The case without the countdown stands last because nothing in the loop starts the timer
        // again.
        if (!c.withCountdown) screen->countdownTimer()->SetTimer(0);
        engine::Screen::SetSize(c.width, c.height);
        Frames(2);
        // Read anew for each size, since the canvas scale follows the screen and the minimum gap
        // is given in canvas units.
        const float pixels = bar->canvas()->scaleFactor();
        const ScreenBox stars = BoxOf(*bar), board = BoxOf(*panel), timer = BoxOf(*countdown);
        const float leftGap = stars.minX - board.maxX, rightGap = timer.minX - stars.maxX;
        EXPECT_GE(leftGap, layout->minGap() * pixels - 0.5f);
        if (c.withCountdown) EXPECT_GE(rightGap, layout->minGap() * pixels - 0.5f);
        if (c.withCountdown && !c.centred) EXPECT_NEAR(leftGap, rightGap, 1.0f);
        // Compared with the flag in both directions, so a bar that should have moved aside fails
        // if it is still in the middle.
        EXPECT_EQ(std::abs((stars.minX + stars.maxX) * 0.5f - c.width * 0.5f) < 0.5f, c.centred);
        EXPECT_EQ(bar->transform().localScale().x < 1, c.shrunk);
        // Its top stays where it was authored, below the screen's top edge.
        EXPECT_NEAR(stars.minY, -bar->anchoredPosition().y * pixels, 0.5f);
    }
    // The screen size is static and outlives this battle, so it is put back for the tests that run
    // after this one in the same process.
    engine::Screen::SetSize(1280, 720);
}

}  // namespace
}  // namespace varnholt
