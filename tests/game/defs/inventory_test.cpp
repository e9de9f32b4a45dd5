/*
 * Exercises the player's inventory rules through InventoryDefs: currency changes, reputation
 * experience, level rewards, purchases, unlock tags, and the taking and combining of entries. A
 * test prepares the save record by hand or with SetGold, acts through a static InventoryDefs call,
 * then compares the return value, the record, the log and, in some tests, the events published on
 * the way. The fixture gathers those events in vectors between SetUp and TearDown. State carries
 * over from one step of a test to the next, so the expected amounts hold only for the calls in
 * their written order.
 */
#include <functional>

#include "defs_fixture.h"
#include "game/defs/InventoryEntryInfos.h"
#include "game/savedata/InventorySaveData.h"

using namespace varnholt;

namespace {

// Listens to three static events for the length of one test. The vectors start empty for each test
// because gtest builds a new fixture object every time, but a test that loops over cases has to
// clear them itself.
class Inventory : public defstest::DefsTest {
protected:
    void SetUp() override {
        // The base prepares its state before the subscriptions are made, so nothing published
        // during that preparation ends up in the vectors.
        DefsTest::SetUp();
        currencySub = InventoryDefs::currencyChangedEvent.Subscribe(
            [this](const std::string& id, int o, int n) {
                currencyEvents.push_back({id, o, n});
            });
        xpSub = InventoryDefs::reputationXpIncreasedEvent.Subscribe(
            [this](int ol, int nl, int ox, int nx) {
                xpEvents.push_back({ol, nl, ox, nx});
            });
        tagSub = InventoryDefs::tagSetEvent.Subscribe(
            [this](const std::string& t) { tags.push_back(t); });
    }
    void TearDown() override {
        // The events are static and outlive the fixture, while the handlers capture this. A
        // handler left subscribed would push into a destroyed object as soon as a later test
        // changed a currency.
        InventoryDefs::currencyChangedEvent.Unsubscribe(currencySub);
        InventoryDefs::reputationXpIncreasedEvent.Unsubscribe(xpSub);
        InventoryDefs::tagSetEvent.Unsubscribe(tagSub);
        DefsTest::TearDown();
    }
    // The defaulted equality lets a test compare whole vectors, which checks the number and order
    // of events together with their values.
    struct CurrencyEvent {
        std::string id;
        int oldAmount, newAmount;
        bool operator==(const CurrencyEvent&) const = default;
    };
    // The fields follow the order of the callback: both levels first, then both experience values.
    // Keep the two in step, since the handler fills the struct by position and four ints swap
    // without a compile error.
    struct XpEvent {
        int oldLevel, newLevel, oldXp, newXp;
        bool operator==(const XpEvent&) const = default;
    };
    std::vector<CurrencyEvent> currencyEvents;
    std::vector<XpEvent> xpEvents;
    std::vector<std::string> tags;
    engine::SubscriptionId currencySub = 0, xpSub = 0, tagSub = 0;
};

// The applied change is the clamped new amount minus the old one. With 990 held, adding 25 would
// make 1015; the cap of 1000 leaves 1000 - 990 = 10 applied. With 40 held, taking 50 stops at 0,
// so -40 is applied.
TEST_F(Inventory, CurrencyChangesAreClampedToZeroAndTheHardCap) {
    struct {
        // A missing record counts as an amount of 0: adding 25 to it applies 25, and taking 50
        // from it applies nothing.
        int held;  // -1: no record
        int change, applied, after;
    } cases[] = {
        {-1, -50, 0, 0},   {-1, 25, 25, 25},       {990, 25, 10, 1000}, {1000, 1, 0, 1000},
        {40, -50, -40, 0}, {500, -200, -200, 300}, {0, 0, 0, 0},
    };
    for (auto& c : cases) {
        SetGold(c.held);
        // Cleared after the gold is set, so that the comparison below sees just the event of the
        // call under test.
        currencyEvents.clear();
        // The qualified name picks the base class version of SetDefaults and not one further down
        // the hierarchy, so the gold set above is still there for the call below.
        inventory->SaveData::SerializableData::SetDefaults();
        // Read back instead of taken from c.held, because the event reports 0 as the old amount
        // where the table says -1.
        int before = InventoryDefs::GetCurrencyDataAmount("CurrencyGold");
        EXPECT_EQ(InventoryDefs::AlterCurrencyAmount("CurrencyGold", c.change), c.applied)
            << c.held << " + " << c.change;
        EXPECT_EQ(InventoryDefs::GetCurrencyDataAmount("CurrencyGold"), c.after);
        // Exactly one event is expected even when the amount stays the same: 1000 plus 1 publishes
        // 1000 to 1000, and a change of 0 publishes 0 to 0.
        EXPECT_EQ(currencyEvents, (std::vector<CurrencyEvent>{{"CurrencyGold", before, c.after}}));
        EXPECT_TRUE(inventory->isMarkedForSave());
        // A change creates the record when there was none, even if nothing was applied, and reuses
        // it when there was one.
        EXPECT_EQ(inventory->currencies.size(), 1u);
    }
    EXPECT_TRUE(log.Contains("Analytics: user property Currency Gold = 0"));
}

TEST_F(Inventory, AGiftClippedByTheCapShowsTheAmountApplied) {
    SetGold(990);
    InventoryEntryCurrencyInfo gift("CurrencyGold", 25);
    // The entry asks for 25, but only 10 fit under the cap. The returned data reports the applied
    // amount with a sign, while the info that was passed in keeps its 25 and shows it without one.
    InventoryEntryData data = InventoryDefs::GiveEntry(gift, eInventoryEntrySource::ScreenDebug);
    EXPECT_EQ(data.amountChanged(), 10);
    EXPECT_EQ(data.GetValueText(), "+10");
    EXPECT_EQ(gift.GetValueText(), "25");
    EXPECT_EQ(gift.GetTitleText(), "Gold");
    // The name is built from the currency id and the size, with Deactive at the end when the first
    // argument is false. The next check shows that a size of None adds nothing.
    EXPECT_EQ(gift.GetIconAssetName(false, eSize::Small), "IconCurrencyGoldSmallDeactive");
    EXPECT_EQ(InventoryEntryReputationXpInfo::GetIconAssetNameStatic(true, eSize::None),
              "IconReputation");
    EXPECT_EQ(data.source(), eInventoryEntrySource::ScreenDebug);
}

// Each step up subtracts the cost of the level being reached. From level 2 with 30, a gain of 150
// makes 180; minus 50 for level 3 and 80 for level 4 leaves 50, which is short of the 100 for
// level 5. At level 5 the remainder is dropped, so level 4 with a gain of 150 ends at 5 with 0 and
// not with 50.
TEST_F(Inventory, ReputationExperienceClimbsSeveralLevelsInOneCall) {
    // Levels 3, 4, 5 need 50, 80 and 100; 5 is the top.
    struct {
        int level, xp, gain, endLevel, endXp;
        // False just for the row that starts at the top level, where a gain changes nothing and so
        // publishes nothing.
        bool event;
    } cases[] = {
        {2, 30, 10, 2, 40, true}, {2, 30, 70, 3, 50, true}, {2, 30, 150, 4, 50, true},
        {4, 0, 150, 5, 0, true},  {5, 0, 10, 5, 0, false},  {1, 0, 20, 2, 0, true},
        {1, 0, 1000, 5, 0, true},
    };
    for (auto& c : cases) {
        // Level and experience are both written for each row, which keeps the rows independent of
        // each other.
        inventory->reputationLevel = c.level;
        inventory->reputationXp = c.xp;
        xpEvents.clear();
        InventoryDefs::ApplyReputationXp(c.gain);
        EXPECT_EQ(inventory->reputationLevel, c.endLevel)
            << c.level << "/" << c.xp << " + " << c.gain;
        EXPECT_EQ(inventory->reputationXp, c.endXp) << c.level << "/" << c.xp << " + " << c.gain;
        // A climb over several levels publishes a single event from the first state to the last,
        // such as level 2 to 4 and experience 30 to 50, not one event per level.
        if (c.event)
            EXPECT_EQ(xpEvents, (std::vector<XpEvent>{{c.level, c.endLevel, c.xp, c.endXp}}));
        else
            EXPECT_TRUE(xpEvents.empty());
    }
    EXPECT_TRUE(log.Contains("Analytics: user property Reputation Level = 5"));
}

TEST_F(Inventory, ClaimsAndTheirStates) {
    inventory->reputationLevel = 3;
    using C = eReputationRewardClaimState;
    // A level already reached and not yet claimed is Claimable; level 4 lies above the current
    // level 3 and is None.
    EXPECT_EQ(InventoryDefs::GetReputationLevelClaimType(1), C::Claimable);
    EXPECT_EQ(InventoryDefs::GetReputationLevelClaimType(4), C::None);

    // The result tests true when something was given and then holds one data entry per reward. It
    // tests false when nothing was given.
    auto gold =
        InventoryDefs::ClaimReputationLevelRewards(1, eInventoryEntrySource::ScreenReputationLevel);
    ASSERT_TRUE(gold);
    ASSERT_EQ(gold->inventoryEntryDatas().size(), 1u);
    EXPECT_EQ(gold->inventoryEntryDatas()[0].amountChanged(), 100);
    EXPECT_EQ(InventoryDefs::GetCurrencyDataAmount("CurrencyGold"), 100);
    EXPECT_EQ(InventoryDefs::GetReputationLevelClaimType(1), C::Claimed);
    EXPECT_TRUE(log.Contains("Reputation Level Reward Claimed"));

    // A reward led by an unlock tag is recorded as claimed and gives nothing, not even its gold.
    EXPECT_FALSE(InventoryDefs::ClaimReputationLevelRewards(
        2, eInventoryEntrySource::ScreenReputationLevel));
    // A false result does not mean that the claim is still open: level 2 is now Claimed although
    // the call above returned nothing.
    EXPECT_EQ(InventoryDefs::GetReputationLevelClaimType(2), C::Claimed);
    EXPECT_FALSE(InventoryDefs::IsUnlockTagAcquired("TagDock"));
    EXPECT_EQ(InventoryDefs::GetCurrencyDataAmount("CurrencyGold"), 100);

    // Experience rewards are given; a second claim of the same level gives nothing again.
    ASSERT_TRUE(InventoryDefs::ClaimReputationLevelRewards(
        3, eInventoryEntrySource::ScreenReputationLevel));
    EXPECT_FALSE(InventoryDefs::ClaimReputationLevelRewards(
        3, eInventoryEntrySource::ScreenReputationLevel));
    // A second grant would have made this 10. The 5 points are also well below the 80 for level 4,
    // so the level stays at 3.
    EXPECT_EQ(inventory->reputationXp, 5);
    // Claims are listed in the order they were made, and the repeated claim of level 3 adds no
    // second entry.
    EXPECT_EQ(inventory->reputationLevelRewardClaimed, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(InventoryDefs::GetReputationLevelInfo(3)->GetIconAssetName(), "IconChest");
    EXPECT_EQ(InventoryDefs::GetReputationLevelInfo(1)->GetIconAssetName(),
              "IconCurrencyGoldLarge");
}

// The gold runs through the whole test: 900 minus 500 for the ship is 400, minus 100 for the ship
// level is 300, minus 30 for the stat level is 270. Moving a purchase changes the amounts expected
// after it.
TEST_F(Inventory, BuyingShipsLevelsAndStats) {
    inventory->reputationLevel = 3;
    SetGold(900);
    InventoryDefs::AcquireUnit("ShipB", eInventoryEntrySource::ScreenShipyard);
    EXPECT_EQ(InventoryDefs::GetCurrencyDataAmount("CurrencyGold"), 400);
    // A bought ship becomes the current one at once and starts at level 1.
    EXPECT_EQ(inventory->currentUnitId, "ShipB");
    EXPECT_EQ(InventoryDefs::GetUnitLevel("ShipB"), 1);
    EXPECT_TRUE(log.Contains("Acquired Unit {Unit Id: ShipB}"));

    // Emptied so that the exact comparison below sees only the warnings of the second purchase.
    log.lines.clear();
    InventoryDefs::AcquireUnit("ShipB", eInventoryEntrySource::ScreenShipyard);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{"Unit that has already been purchased is trying "
                                        "to be bought again, id: ShipB"}));
    EXPECT_EQ(InventoryDefs::GetCurrencyDataAmount("CurrencyGold"), 400);
    // ShipA, held from the start, and ShipB. The refused repeat adds no duplicate record.
    EXPECT_EQ(inventory->units.size(), 2u);

    InventoryDefs::AcquireUnitLevel("ShipA", 2, eInventoryEntrySource::ScreenShipyard);
    EXPECT_EQ(InventoryDefs::GetUnitLevel("ShipA"), 2);
    EXPECT_EQ(InventoryDefs::GetCurrencyDataAmount("CurrencyGold"), 300);
    // Stat level 4 costs what its closest entry (level 3) costs.
    InventoryDefs::AcquireUnitStatLevel("ShipA", eUnitPlayerStatType::Health, 4,
                                        eInventoryEntrySource::ScreenShipyard);
    // The level asked for is recorded, not the level of the entry that set the price: 4 is stored
    // although the 30 gold came from the entry for level 3.
    EXPECT_EQ(InventoryDefs::GetUnitStatLevel("ShipA", eUnitPlayerStatType::Health), 4);
    EXPECT_EQ(InventoryDefs::GetCurrencyDataAmount("CurrencyGold"), 270);
    EXPECT_TRUE(log.Contains("Acquired Unit Level"));
    EXPECT_TRUE(log.Contains("Acquired Unit Stat"));
    // An unknown ship reads as level 1 for its stats and for itself, so callers get a usable level
    // and not 0.
    EXPECT_EQ(InventoryDefs::GetUnitStatLevel("Nope", eUnitPlayerStatType::Health), 1);
    EXPECT_EQ(InventoryDefs::GetUnitLevel("Nope"), 1);
}

// Short of the price by one gold, a purchase is refused whole: the gold stays, nothing is given,
// and the caller is told. Paying the gold down to zero for the purchase would make it cheap.
TEST_F(Inventory, APurchaseThatCannotBePaidInFullBuysNothing) {
    inventory->reputationLevel = 3;
    // The buy function gives the caller's answer and bought looks at the record separately, so a
    // call that reports refusal but still hands over the goods fails the test.
    struct Case {
        const char* what;
        int price;
        std::function<bool()> buy;
        std::function<bool()> bought;
    } cases[] = {
        {"ship", 500,
         [] { return InventoryDefs::AcquireUnit("ShipB", eInventoryEntrySource::ScreenShipyard); },
         [] { return InventoryDefs::IsUnitPurchased("ShipB"); }},
        {"ship level", 100,
         [] {
             return InventoryDefs::AcquireUnitLevel("ShipA", 2,
                                                    eInventoryEntrySource::ScreenShipyard);
         },
         [] { return InventoryDefs::GetUnitLevel("ShipA") == 2; }},
        {"stat level", 30,
         [] {
             return InventoryDefs::AcquireUnitStatLevel("ShipA", eUnitPlayerStatType::Health, 4,
                                                        eInventoryEntrySource::ScreenShipyard);
         },
         [] { return InventoryDefs::GetUnitStatLevel("ShipA", eUnitPlayerStatType::Health) == 4; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The refused attempt comes first. Once bought, the item could not show whether the lower
        // amount was enough, and the second attempt also proves that the refusal left nothing
        // behind.
        SetGold(c.price - 1);
        EXPECT_FALSE(c.buy());
        EXPECT_FALSE(c.bought());
        EXPECT_EQ(InventoryDefs::GetCurrencyDataAmount("CurrencyGold"), c.price - 1);
        SetGold(c.price);
        EXPECT_TRUE(c.buy());
        EXPECT_TRUE(c.bought());
        EXPECT_EQ(InventoryDefs::GetCurrencyDataAmount("CurrencyGold"), 0);
    }
    EXPECT_TRUE(log.Contains("Too little to pay for the ship ShipB"));
    EXPECT_TRUE(log.Contains("Too little to pay for level 2 of ShipA"));
    EXPECT_TRUE(log.Contains("Too little to pay for Health level 4 of ShipA"));
}

TEST_F(Inventory, UnlockTagsAreAcquiredOnce) {
    // The two tags differ in their title: TagDock announces a building, TagFlag just an unlock.
    // For TagDock the value text drops the prefix, and the icon name joins that text with the
    // size.
    InventoryEntryUnlockTagInfo dock("TagDock"), flag("TagFlag");
    EXPECT_EQ(dock.GetTitleText(), "New building");
    EXPECT_EQ(flag.GetTitleText(), "Unlocked");
    EXPECT_EQ(dock.GetValueText(), "Dock");
    EXPECT_EQ(dock.GetIconAssetName(true, eSize::Medium), "IconBuildingDockMedium");
    // Given twice on purpose. The tag is stored once and the event is published once, so listeners
    // hear only of the first acquisition.
    InventoryDefs::GiveEntry(dock, eInventoryEntrySource::ScreenDebug);
    InventoryDefs::GiveEntry(dock, eInventoryEntrySource::ScreenDebug);
    EXPECT_EQ(tags, std::vector<std::string>{"TagDock"});
    EXPECT_EQ(inventory->unlockTags, std::vector<std::string>{"TagDock"});
}

TEST_F(Inventory, TakingAndCombiningEntries) {
    SetGold(100);
    InventoryEntryInfoList price;
    price.push_back(std::make_unique<InventoryEntryCurrencyInfo>("CurrencyGold", 60));
    price.push_back(std::make_unique<InventoryEntryCurrencyInfo>("CurrencyGold", 40));
    EXPECT_TRUE(InventoryDefs::IsTakeable(&price));
    // The casts choose between the overloads for a list and for a single entry, which a bare
    // nullptr would leave ambiguous. No price at all counts as payable, whereas giving a null list
    // reports false.
    EXPECT_TRUE(InventoryDefs::IsTakeable(static_cast<const InventoryEntryInfoList*>(nullptr)));
    EXPECT_TRUE(InventoryDefs::IsTakeable(static_cast<const IInventoryEntryInfo*>(nullptr)));
    EXPECT_FALSE(InventoryDefs::GiveEntries(nullptr, eInventoryEntrySource::None));
    // Entries of the same currency combine by adding: the first one now holds 60 + 40 = 100.
    EXPECT_TRUE(price[0]->TryCombine(*price[1]));
    EXPECT_TRUE(InventoryDefs::IsTakeable(price[0].get()));  // 100 held, 100 needed
    // One more than the 100 held. A single entry that cannot be paid makes the whole list
    // unpayable.
    static_cast<InventoryEntryCurrencyInfo&>(*price[0]).amount = 101;
    EXPECT_FALSE(InventoryDefs::IsTakeable(&price));
    price.pop_back();
    InventoryEntryReputationXpInfo xp(5);
    // Entries of different kinds do not combine. Experience can be given but not taken, so taking
    // it reports false.
    EXPECT_FALSE(price[0]->TryCombine(xp));
    EXPECT_FALSE(xp.IsTakeable());
    EXPECT_FALSE(InventoryDefs::TakeEntry(&xp, eInventoryEntrySource::None));

    // Ship levels combine by keeping the higher one, not by adding: 2 with 3 gives 3. A lower
    // level or another ship is refused and leaves the 3 as it was.
    InventoryEntryUnitLevelInfo level("ShipA", 2);
    EXPECT_TRUE(level.TryCombine(InventoryEntryUnitLevelInfo("ShipA", 3)));
    EXPECT_FALSE(level.TryCombine(InventoryEntryUnitLevelInfo("ShipA", 1)));
    EXPECT_FALSE(level.TryCombine(InventoryEntryUnitLevelInfo("ShipB", 5)));
    EXPECT_EQ(level.unitLevel, 3);
    EXPECT_EQ(level.GetValueText(), "Level 3");
}

TEST_F(Inventory, AffordabilityIgnoresWhatIsLockedOrAtTheTop) {
    // This reference points into the vector of ships and holds only while no ship is added or
    // removed, which this test does not do.
    InventoryUnitData& ship = inventory->units[0];
    ship.statLevels = {{eUnitPlayerStatType::Movement, 2},
                       {eUnitPlayerStatType::Health, 5},
                       {eUnitPlayerStatType::Attack, 2}};
    // Enough gold for the purchases in question, so a false result has to come from locks and
    // reached tops.
    SetGold(1000);
    // Every stat at its top, the next ship level needs reputation 2, ShipB needs reputation 3.
    EXPECT_FALSE(InventoryDefs::IsAnyAvailableUnitPurchaseOrUpgradeAffordable());
    // Reputation 2 opens level 2 of ShipA, which costs 100. With 99 gold the same offer is open
    // but one short.
    inventory->reputationLevel = 2;
    EXPECT_TRUE(InventoryDefs::IsAnyAvailableUnitPurchaseOrUpgradeAffordable());
    SetGold(99);
    EXPECT_FALSE(InventoryDefs::IsAnyAvailableUnitPurchaseOrUpgradeAffordable());
    ship.statLevels[eUnitPlayerStatType::Attack] = 1;  // level 2 of the weapon costs 20
    EXPECT_TRUE(InventoryDefs::IsAnyAvailableUnitPurchaseOrUpgradeAffordable());
}

}  // namespace
