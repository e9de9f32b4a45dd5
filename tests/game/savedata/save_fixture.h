// Shared set-up of the save tests: a fresh data folder, a logger showing every channel, and
// definition tables the tests can edit.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/app/ConsoleDebug.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "game/savedata/ISaveDataServices.h"
#include "game/savedata/SaveData.h"
#include "support/log_capture.h"

namespace savetest {

// Answers the records' questions about definitions from plain lists of ids. An id missing from its
// list counts as unknown and gives null, which is how tests make a battle, currency or unit
// disappear.
class FakeDefs : public varnholt::ISaveDataServices {
public:
    std::vector<std::string> battles, currencies, units;  // units in table order
    std::vector<std::string> sentOnboardingSteps;

    const varnholt::BattleInfo* GetBattleInfo(const std::string& id) const override {
        return Token<varnholt::BattleInfo>(battles, id);
    }
    const varnholt::CurrencyInfo* GetCurrencyInfo(const std::string& id) const override {
        return Token<varnholt::CurrencyInfo>(currencies, id);
    }
    const varnholt::UnitUserInfo* GetUnitUserInfo(const std::string& id) const override {
        return Token<varnholt::UnitUserInfo>(units, id);
    }
    std::string GetFirstUnitUserId() const override { return units.empty() ? "" : units[0]; }
    // Stat and level are ignored: a known unit has an entry for every combination.
    const varnholt::UnitStatLevelInfo* GetUnitStatLevelInfo(const std::string& id,
                                                            varnholt::eUnitPlayerStatType,
                                                            int) const override {
        return Token<varnholt::UnitStatLevelInfo>(units, id);
    }
    void SendOnboardingStepComplete(const std::string& id) override {
        // Keeps repeated calls too, so tests can count how often a step was sent.
        sentOnboardingSteps.push_back(id);
    }

private:
    // Definitions are opaque here: a distinct address per known id stands for each.
    template <class T>
    const T* Token(const std::vector<std::string>& ids, const std::string& id) const {
        // The address is that of the string in the list, not of a real T: compare it or test it
        // for null, but never read through it. Replacing or growing the list makes earlier results
        // stale.
        for (const std::string& known : ids)
            if (known == id) return reinterpret_cast<const T*>(&known);
        return nullptr;
    }
};

// Derived fixtures that override the set-up must call this one first, before they create or load a
// record.
class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, because mkdtemp puts the final name in place of the X's. Each test
        // gets its own folder.
        char pattern[] = "/tmp/varnholt-save-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        varnholt::SaveData::SetStoragePath(dir);
        // All known channels are switched on, so that tests can look for lines of any of them.
        auto all = std::make_shared<varnholt::LogChannelSet>();
        for (auto& [channel, colour] : *varnholt::DebugLoggerChannels::logChannelHexColors())
            all->insert(channel);
        varnholt::DebugEx::SetLoggingInterface(std::make_shared<varnholt::ConsoleDebug>(
            varnholt::DebugLoggerChannels::logChannelHexColors(), all));
        // Passes the address of a member, so later edits of the tables show up at once.
        varnholt::SaveDataServices::Set(&defs);
    }
    void TearDown() override {
        // The tables die with the fixture, so the shared pointer to them is cleared first.
        varnholt::SaveDataServices::Set(nullptr);
        std::filesystem::remove_all(dir);
    }

    std::string Path(const std::string& file) const { return dir + "/" + file; }
    bool Exists(const std::string& file) const { return std::filesystem::exists(Path(file)); }
    std::string Read(const std::string& file) const {
        std::ifstream in(Path(file), std::ios::binary);
        // A file that cannot be opened reads as an empty text, the same as an empty file; use
        // Exists to tell them apart.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void Write(const std::string& file, const std::string& bytes) const {
        std::ofstream(Path(file), std::ios::binary | std::ios::trunc) << bytes;
    }
    // Lines of the log that contain `fragment`.
    int Count(const std::string& fragment) const {
        int n = 0;
        // Adds one per matching line, however often the fragment occurs in it.
        for (auto& l : log.lines) n += l.text.find(fragment) != std::string::npos;
        return n;
    }

    std::string dir;
    FakeDefs defs;
    test::LogCapture log;
};

}  // namespace savetest
