// The matchmaking room in the real frame loop, opened over the first start's policy screen
// with the player's records loaded: slot order, the counter, forced ships for the first bots,
// the battle queued once two seconds after the room is full, and leaving that queues nothing.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "game/defs/UserInfo.h"
#include "game/savedata/SaveDataController.h"
#include "game/screens/room/ScreenFindUsers.h"
#include "game/screens/room/ScreenFindUsersUICountBar.h"
#include "game/screens/room/ScreenFindUsersUIUsername.h"
#include "game/world/BattleInfo.h"
#include "tests/game/screens/meta_screen_fixture.h"

namespace varnholt {
namespace {

// A battle built in code: deriving from `BattlePlunderInfo` gives access to the fields that are
// otherwise filled from data. An empty address list forces no ships.
class RoomBattle : public BattlePlunderInfo {
public:
    RoomBattle(int userCount, const std::vector<std::string>& forcedUnitAddresses) {
        _id = "RoomBattle";
        _userCount = userCount;
        for (const std::string& address : forcedUnitAddresses)
            _forcedBotUnits.emplace_back(address);
        _arenaContentSceneAssetId = engine::AssetReference("PlunderCoveContent");
    }
};

// What was seen in the frame a slot filled: the slot, the engine time and the counter's text at
// that moment.
struct Arrival {
    int slot;
    double time;
    std::string count;
};

class ScreenFindUsersTest : public testing::MetaScreenFixture {
protected:
    // Runs frames until the room has been set up; the time of that frame is `_setUpTime`.
    ScreenFindUsers* OpenRoom(const BattleInfo& battle) {
        App::saveData()->LoadPlayerData();
        auto data = std::make_shared<ScreenFindUsersInitialiseData>();
        // Only the address is handed over, so the caller's battle has to live as long as the room
        // uses it; the tests keep it in a local declared before the room.
        data->battleInfo = &battle;
        App::screen()->QueueActivation(eScreenType::FindUsers, {}, data, nullptr, nullptr,
                                       eScreenActivationTransitionType::DeactivateAll);
        // Looks before each frame, so the time noted is that of the first frame in which the room
        // is on top. Null after 600 frames.
        for (int i = 0; i < 600; ++i) {
            if (auto* room = dynamic_cast<ScreenFindUsers*>(App::screen()->GetCurrentScreen())) {
                _setUpTime = engine::Time::time();
                return room;
            }
            loop->RunFrame();
        }
        return nullptr;
    }
    // A slot counts as filled only when both its ship and its username are there.
    static std::set<int> FilledSlots(ScreenFindUsers* room, int userCount) {
        std::set<int> slots;
        for (int slot = 0; slot < userCount; ++slot)
            if (room->userUnitObject(slot) && room->userUsernameObject(slot)) slots.insert(slot);
        return slots;
    }
    // Every arrival (the player's included) until the battle is queued or `maxFrames` pass.
    std::vector<Arrival> RunUntilBattleQueued(ScreenFindUsers* room, int userCount,
                                              int maxFrames = 900) {
        std::vector<Arrival> arrivals;
        // Slots already reported. `insert` returns true in `second` only the first time, so each
        // slot gives one arrival. Two slots filled in the same frame would be listed by slot
        // number.
        std::set<int> seen;
        for (int i = 0; i < maxFrames; ++i) {
            for (int slot : FilledSlots(room, userCount))
                if (seen.insert(slot).second)
                    arrivals.push_back(
                        {slot, engine::Time::time(), room->countBar()->count()->text()});
            // Checked after the arrivals, so one that falls in the very frame of queueing is still
            // recorded.
            if (App::screen()->IsScreenInQueueToActivate(eScreenType::WorldPlunder)) {
                _queuedTime = engine::Time::time();
                break;
            }
            loop->RunFrame();
        }
        return arrivals;
    }

    double _setUpTime = 0;
    // Stays at -1 when the battle is never queued, which the slot test rules out before it uses
    // the time.
    double _queuedTime = -1;
};

// One frame at 60 a second plus a little for floating point. Times are only read once a frame, so
// a measured wait can be off by that much.
constexpr double kFrame = 1.0 / 60 + 1e-6;

// `slots` lists the slots in order of arrival, the player's first. The player takes slot
// (userCount - 1) / 2 in whole numbers and the rivals alternate right and left: 4 captains give 1,
// 2, 0, 3.
struct SlotCase {
    int userCount;
    std::vector<int> slots;
};

class ScreenFindUsersSlotTest : public ScreenFindUsersTest,
                                public ::testing::WithParamInterface<SlotCase> {};

TEST_P(ScreenFindUsersSlotTest, CaptainsTakeTheSlotsOutwardsFromTheMiddleAndTheBattleFollowsOnce) {
    const SlotCase& c = GetParam();
    {
        RoomBattle battle(c.userCount, {});
        ScreenFindUsers* room = OpenRoom(battle);
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->title()->text(), "Gathering Captains...");
        std::vector<Arrival> arrivals = RunUntilBattleQueued(room, c.userCount);
        // Must hold before the loop, which indexes `c.slots` by arrival.
        ASSERT_EQ(arrivals.size(), c.slots.size());
        std::set<std::string> ids;
        for (size_t i = 0; i < arrivals.size(); ++i) {
            EXPECT_EQ(arrivals[i].slot, c.slots[i]) << i;
            EXPECT_EQ(arrivals[i].count, std::to_string(i + 1) + "/" + std::to_string(c.userCount));
            ids.insert(room->userInfos()[i]->id);
            // The player opens the list and has no earlier arrival to measure from.
            if (i == 0) continue;
            // Each rival after a whole-millisecond wait in [1000, 1500).
            const double wait = arrivals[i].time - arrivals[i - 1].time;
            EXPECT_GE(wait, 1.0 - kFrame) << i;
            EXPECT_LT(wait, 1.5 + kFrame) << i;
        }
        EXPECT_EQ(ids.size(), c.slots.size());  // nobody twice
        EXPECT_TRUE(room->userInfos()[0]->IsPlayer());
        // Ships stand centred on x = 0, 17.5 apart, and have slid home by the time it is full.
        for (int slot : c.slots) {
            engine::Vector3 p = room->userUnitObject(slot)->transform().position();
            // With 4 captains slot 0 is at -26.25 and slot 3 at 52.5 - 26.25 = 26.25, so the row
            // is balanced around 0.
            EXPECT_NEAR(p.x, slot * 17.5f - (c.userCount - 1) * 8.75f, 1e-3) << slot;
            EXPECT_NEAR(p.z, 0, 1e-3) << slot;
        }
        ASSERT_GE(_queuedTime, 0);
        // A room for one is full as soon as it is set up, so the two seconds count from there;
        // otherwise they count from the last rival.
        const double full = c.userCount == 1 ? _setUpTime : arrivals.back().time;
        EXPECT_NEAR(_queuedTime - full, 2.0, kFrame);
        // The room is on its way out and asks for nothing more.
        for (int i = 0; i < 3; ++i) {
            // A second request for the battle would show up here as a longer queue.
            EXPECT_LE(App::screen()->queuedCount(), 1u);
            loop->RunFrame();
        }
        // The room has already left the hierarchy while the battle is still waiting its turn in
        // the queue.
        EXPECT_FALSE(App::screen()->IsScreenInHierarchy(eScreenType::FindUsers));
        EXPECT_TRUE(App::screen()->IsScreenInQueueToActivate(eScreenType::WorldPlunder));
    }
}

INSTANTIATE_TEST_SUITE_P(RoomSizes, ScreenFindUsersSlotTest,
                         ::testing::Values(SlotCase{1, {0}}, SlotCase{4, {1, 2, 0, 3}},
                                           SlotCase{5, {2, 3, 1, 4, 0}},
                                           SlotCase{6, {2, 3, 1, 4, 0, 5}}));

TEST_F(ScreenFindUsersTest, ForcedShipsGoToTheFirstBotsAndLaterOnesSailAnyShip) {
    // Two forced ships for three bots: the first two bots get them in this order, and the third is
    // only required to have some ship.
    RoomBattle battle(4, {"ShipGalleonUnitUserInfo", "ShipFrigateUnitUserInfo"});
    ScreenFindUsers* room = OpenRoom(battle);
    ASSERT_NE(room, nullptr);
    RunUntilBattleQueued(room, 4);
    ASSERT_EQ(room->userInfos().size(), 4u);
    const UserInfo& player = *room->userInfos()[0];
    EXPECT_EQ(room->userInfos()[1]->unitId(), "ShipGalleon");
    EXPECT_EQ(room->userInfos()[2]->unitId(), "ShipFrigate");
    EXPECT_FALSE(room->userInfos()[3]->unitId().empty());
    // The ships shown are the bots' own.
    EXPECT_EQ(room->userUnitObject(2)->name(), "Galleon");
    // A room of four fills in the order 1, 2, 0, 3, so slot 0 belongs to the third captain,
    // `userInfos()[2]`, and slot 2 to the second, `userInfos()[1]`.
    EXPECT_EQ(room->userUnitObject(0)->name(), "Frigate");
    // Every bot carries the player's weapon. The loop also passes over the player, who matches
    // trivially.
    for (const UserInfo* bot : room->userInfos())
        EXPECT_EQ(bot->unitWeaponId(), player.unitWeaponId());
    EXPECT_EQ(room->userUsernameObject(2)->username()->text(), room->userInfos()[1]->username);
}

TEST_F(ScreenFindUsersTest, LeavingWhileFillingStopsArrivalsAndQueuesNoBattle) {
    RoomBattle battle(6, {});
    ScreenFindUsers* room = OpenRoom(battle);
    ASSERT_NE(room, nullptr);
    // Two rivals have joined.
    for (int i = 0; i < 600 && room->userInfos().size() < 3; ++i) loop->RunFrame();
    // The player and two rivals, with three slots still open.
    ASSERT_EQ(room->userInfos().size(), 3u);
    // The room is destroyed during the loop below. This handle turns false then, while the plain
    // `room` pointer must not be used any more.
    engine::Ref<ScreenFindUsers> alive(room);
    App::screen()->QueueActivation(eScreenType::Policy, {}, nullptr, nullptr, nullptr,
                                   eScreenActivationTransitionType::DeactivateAll);
    // Filling ends in the call that queues the other screen, before another frame has run.
    EXPECT_FALSE(room->isFilling());
    // Long enough for the room to have filled and sailed.
    for (int i = 0; i < 900; ++i) {
        // Three more rivals would take less than 4.5 seconds and the battle two more, so at 60
        // frames a second the loop lasts well past both. While the room still exists its list must
        // not grow.
        if (alive) EXPECT_EQ(alive->userInfos().size(), 3u);
        EXPECT_FALSE(App::screen()->IsScreenInHierarchyOrQueue(eScreenType::WorldPlunder));
        loop->RunFrame();
    }
    EXPECT_FALSE(alive);
    EXPECT_TRUE(WaitForActive(eScreenType::Policy));
    // Breaking off a wait halfway must not be reported as an error.
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

}  // namespace
}  // namespace varnholt
