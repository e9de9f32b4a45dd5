// Gold that adds up, played by the real executable: a fresh data folder plays the onboarding
// battles, then `--autoplay --battles 3` plays three pooled battles through the hub and the
// room, claiming reputation rewards and spending in the shipyard between them. The gold in the
// written inventory record is the gold before plus every battle line's gold plus every claim
// line's gold less every spend line's gold, each claim pays what its level promises, and every
// battle ended and was recorded.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/catalogue.h"
#include "game/app/AssetKinds.h"
#include "game/defs/DefinitionTypes.h"
#include "game/defs/InventoryDefs.h"
#include "game/defs/InventoryEntryInfos.h"
#include "game/savedata/BattleSaveData.h"
#include "game/savedata/InventorySaveData.h"
#include "game/world/BattleDefs.h"
#include "game/world/BattleInfo.h"

using namespace varnholt;

namespace {

const std::filesystem::path kWork = VARNHOLT_E2E_WORK_DIR;

struct RunResult {
    int exitCode = -1;
    std::string out, err;
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

RunResult Play(const std::string& name, int battles, int seed) {
    const std::filesystem::path out = kWork / (name + ".out"), err = kWork / (name + ".err");
    const std::string command =
        std::string(VARNHOLT_EXECUTABLE) + " --headless --autoplay --battles " +
        std::to_string(battles) + " --seed " + std::to_string(seed) + " --data-dir " +
        (kWork / "data").string() + " >" + out.string() + " 2>" + err.string();
    RunResult run;
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    return run;
}

struct Line {
    std::string what;  // the battle's id, or the claimed level
    int gold = 0;
};

std::vector<Line> Lines(const std::string& out, const std::regex& pattern) {
    std::vector<Line> lines;
    for (std::sregex_iterator it(out.begin(), out.end(), pattern), end; it != end; ++it)
        lines.push_back({(*it)[1].str(), std::stoi((*it)[2].str())});
    return lines;
}

const std::regex kBattleLine(
    R"((?:^|\n)battle [0-9]+: ([A-Za-z0-9]+) ended by (?:stars|countdown) after [0-9.]+ s; team [0-9]+; player [0-9]+ \(position [0-9]+ of [0-9]+\); gold \+([0-9]+); ship Ship[A-Za-z]+(?=\n))");
const std::regex kClaimLine(R"((?:^|\n)claim: reputation level ([0-9]+); gold \+([0-9]+)(?=\n))");
const std::regex kSpendLine(R"((?:^|\n)spend: ([A-Za-z0-9 ]+); gold -([0-9]+)(?=\n))");

class AutoplayGold : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterAssetKinds();
        catalogue = new engine::AssetCatalogue(VARNHOLT_ASSETS_DIR);
        LoadEveryDefinition(*catalogue);
    }
    static void TearDownTestSuite() {
        InventoryDefs::ClearInfos();
        BattleDefs::ClearInfos();
        delete catalogue;
    }
    void SetUp() override {
        std::filesystem::remove_all(kWork);
        std::filesystem::create_directories(kWork);
        SaveData::SetStoragePath((kWork / "data").string());
    }

    static int SavedGold() {
        std::unique_ptr<InventorySaveData> saved;
        if (SaveData::Load("Inventory.dat", saved) != eSaveDataLoadState::Loaded) return -1;
        for (const auto& currency : saved->currencies)
            if (currency.id() == InventoryDefs::kCurrencyGoldId) return currency.amount;
        return 0;
    }
    static int SavedCompletions() {
        std::unique_ptr<BattleSaveData> saved;
        if (SaveData::Load("Battle.dat", saved) != eSaveDataLoadState::Loaded) return -1;
        return saved->GetTotalCompleteCount();
    }
    // The gold a reputation level's reward gives when claimed.
    static int PromisedGold(int level) {
        const ReputationLevelInfo* info = InventoryDefs::GetReputationLevelInfo(level);
        int gold = 0;
        if (info)
            for (const auto& entry : info->rewardInfo.inventoryEntryInfos)
                if (auto* currency = dynamic_cast<const InventoryEntryCurrencyInfo*>(entry.get());
                    currency && currency->currencyId == InventoryDefs::kCurrencyGoldId)
                    gold += currency->amount;
        return gold;
    }
    // Every claim pays what its level promises; answers their sum.
    static int CheckedClaimGold(const std::string& out) {
        int sum = 0;
        for (const Line& claim : Lines(out, kClaimLine)) {
            EXPECT_EQ(claim.gold, PromisedGold(std::stoi(claim.what))) << "level " << claim.what;
            sum += claim.gold;
        }
        return sum;
    }

    // What the shipyard took: the sum of the spend lines.
    static int SpentGold(const std::string& out) {
        int sum = 0;
        for (const Line& spend : Lines(out, kSpendLine)) sum += spend.gold;
        return sum;
    }

    static inline engine::AssetCatalogue* catalogue = nullptr;
};

TEST_F(AutoplayGold, ThreePooledBattlesFromAFinishedOnboardingAddUp) {
    const auto& onboarding = BattleDefs::info().onboardingCollection().battleInfos();
    ASSERT_FALSE(onboarding.empty());
    const int onboardingCount = static_cast<int>(onboarding.size());

    // The onboarding, played from a fresh folder as a new player plays it.
    RunResult first = Play("onboarding", onboardingCount, 13);
    ASSERT_EQ(first.exitCode, 0) << first.err.substr(
        first.err.size() > 2000 ? first.err.size() - 2000 : 0);
    EXPECT_EQ(first.err.find("error:"), std::string::npos) << first.err;
    std::vector<Line> played = Lines(first.out, kBattleLine);
    ASSERT_EQ(static_cast<int>(played.size()), onboardingCount) << first.out;
    for (int i = 0; i < onboardingCount; ++i)
        EXPECT_EQ(played[i].what, onboarding[i]->id()) << "the onboarding runs in its order";
    EXPECT_FALSE(Lines(first.out, kClaimLine).empty()) << "rewards wait after the first battle";
    const int goldBefore = SavedGold();
    ASSERT_GE(goldBefore, 0);
    int firstSum = CheckedClaimGold(first.out);
    for (const Line& battle : played) firstSum += battle.gold;
    firstSum -= SpentGold(first.out);
    EXPECT_EQ(goldBefore, firstSum) << "a new player starts without gold\n" << first.out;

    // Three pooled battles through the hub and the room.
    RunResult second = Play("pooled", 3, 29);
    ASSERT_EQ(second.exitCode, 0) << second.err.substr(
        second.err.size() > 2000 ? second.err.size() - 2000 : 0);
    EXPECT_EQ(second.err.find("error:"), std::string::npos) << second.err;
    EXPECT_NE(second.err.find("autoplay: pressing the battle button"), std::string::npos);
    EXPECT_NE(second.err.find("autoplay: waiting in the room"), std::string::npos);
    std::vector<Line> battles = Lines(second.out, kBattleLine);
    ASSERT_EQ(battles.size(), 3u) << second.out;
    int sum = goldBefore + CheckedClaimGold(second.out) - SpentGold(second.out);
    for (const Line& battle : battles) {
        const BattleInfo* info = BattleDefs::GetBattleInfo(battle.what);
        ASSERT_NE(info, nullptr) << battle.what;
        bool pooled = false;
        for (const auto& ref : BattleDefs::info().pooledCollection().battleInfos())
            pooled = pooled || ref.get() == info;
        EXPECT_TRUE(pooled) << battle.what << " is not a pooled battle";
        sum += battle.gold;
    }
    EXPECT_NE(second.out.find("autoplay: frames="), std::string::npos);
    EXPECT_EQ(SavedGold(), sum) << second.out;
    EXPECT_EQ(SavedCompletions(), onboardingCount + 3) << "every battle was recorded as ended";
}

}  // namespace
