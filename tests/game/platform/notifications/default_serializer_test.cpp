/*
 * Writes pending notifications to a file and reads them back, checking both the exact bytes and
 * the values that return. Most tests build their input with Pending(), serialize it to the
 * fixture's file and reload it through Load(). The others cover a missing file, records cut short
 * and a notification without a time, where what is lost must not take the good records with it.
 */
#include <cstdlib>
#include <fstream>

#include "game/platform/notifications/DefaultSerializer.h"
#include "notifications_fixture.h"

namespace varnholt {
namespace {

using test_support::NotificationsTest;

// Wraps a desktop notification with the given values; body and group stay unset unless a test
// fills them in.
std::shared_ptr<PendingNotification> Pending(std::optional<int> id, std::optional<int> badge,
                                             std::string title, LocalDateTime time) {
    auto n = std::make_shared<DesktopGameNotification>();
    n->SetId(id);
    n->SetBadgeNumber(badge);
    n->SetTitle(std::move(title));
    n->SetDeliveryTime(time);
    return std::make_shared<PendingNotification>(n);
}

// A notification that may have no delivery time, as only another service's could.
class UntimedNotification : public DesktopGameNotification {
public:
    std::optional<LocalDateTime> deliveryTime() const override { return std::nullopt; }
};

// Load() fails the test when the file yields no list at all, then carries on with an empty one, so
// the caller's size check fails too instead of reading a missing value.
class DefaultSerializerTest : public NotificationsTest {
protected:
    DesktopNotificationsPlatform reader{nullptr};
    std::vector<std::shared_ptr<IGameNotification>> Load() {
        auto loaded = DefaultSerializer(file().string()).Deserialize(reader);
        EXPECT_TRUE(loaded.has_value());
        return loaded.value_or(std::vector<std::shared_ptr<IGameNotification>>{});
    }
};

TEST_F(DefaultSerializerTest, ARecordWithoutIdAndBadgeIsFourteenBytes) {
    DefaultSerializer(file().string()).Serialize({Pending(std::nullopt, std::nullopt, "", now)});
    // The version is one byte and the count takes four, lowest byte first, so one record is
    // written as 1, 0, 0, 0.
    std::vector<uint8_t> expected = {0, 1, 0, 0, 0,  // version, count
                                     0,              // no id
                                     0, 0, 0, 0,     // four empty strings
                                     0};             // no badge
    // The delivery time closes the record as eight bytes of ticks, again lowest byte first.
    for (int i = 0; i < 8; ++i) expected.push_back(static_cast<uint8_t>(now.ticks >> (8 * i)));
    std::ifstream in(file(), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(bytes, expected);
    // Five bytes of header and fourteen of record make 19.
    ASSERT_EQ(bytes.size(), 1u + 4u + (1 + 4 + 1 + 8));

    std::vector<std::shared_ptr<IGameNotification>> loaded = Load();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_FALSE(loaded[0]->id());
    EXPECT_FALSE(loaded[0]->badgeNumber());
    EXPECT_EQ(loaded[0]->title(), "");
    EXPECT_EQ(loaded[0]->deliveryTime(), now);
}

TEST_F(DefaultSerializerTest, IdsBadgesTextsAndTimesComeBackEqual) {
    // A long title takes a two-byte length.
    std::string longTitle(200, 'k');
    // The three entries cover the edges: a negative id, no id, no badge as against a badge of 0,
    // text outside ASCII, and a time already past.
    std::vector<std::shared_ptr<PendingNotification>> written = {
        Pending(1, 3, "Battle awaits...", now.AddSeconds(86400)),
        Pending(-7, std::nullopt, longTitle, now.AddSeconds(5)),
        Pending(std::nullopt, 0, "\xc3\xa9t\xc3\xa9", now.AddSeconds(-1)),
    };
    written[0]->notification->SetBody("Lord Krakens forces are approaching. Can you defeat them?");
    written[0]->notification->SetGroup("reminder_channel1");
    DefaultSerializer(file().string()).Serialize(written);
    std::vector<std::shared_ptr<IGameNotification>> loaded = Load();
    ASSERT_EQ(loaded.size(), written.size());
    for (size_t i = 0; i < loaded.size(); ++i) {
        const IGameNotification& w = *written[i]->notification;
        EXPECT_EQ(loaded[i]->id(), w.id());
        EXPECT_EQ(loaded[i]->badgeNumber(), w.badgeNumber());
        EXPECT_EQ(loaded[i]->title(), w.title());
        // An unset text is stored as an empty string, so the file can't tell the two apart, and
        // both count as equal here.
        EXPECT_EQ(loaded[i]->body().value_or(""), w.body().value_or(""));
        EXPECT_EQ(loaded[i]->group().value_or(""), w.group().value_or(""));
        EXPECT_EQ(loaded[i]->deliveryTime(), w.deliveryTime());
    }
}

TEST_F(DefaultSerializerTest, TimesAreKeptAndReadAsLocalTime) {
    // Three hours east of Greenwich, so local and universal time differ.
    std::string previous = std::getenv("TZ") ? std::getenv("TZ") : "";
    // POSIX counts the offset westward, so "XYZ-3" lies three hours ahead of universal time. tzset
    // makes the C library take up the change.
    setenv("TZ", "XYZ-3", 1);
    tzset();
    std::time_t moment = 1'750'000'000;  // 2025-06-15 15:06:40 universal time
    LocalDateTime local = LocalDateTime::FromTimeT(moment);
    DefaultSerializer(file().string()).Serialize({Pending(1, std::nullopt, "t", local)});
    std::vector<std::shared_ptr<IGameNotification>> loaded = Load();
    // The zone is put back before the first assertion that can leave the test, or later tests
    // would run in the wrong one. The text checked below is thus made after the change back and
    // must still read 18:06:40, three hours past 15:06:40.
    previous.empty() ? unsetenv("TZ") : setenv("TZ", previous.c_str(), 1);
    tzset();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]->deliveryTime()->ReadableText(), "2025-06-15 18:06:40");
}

TEST_F(DefaultSerializerTest, ANotificationWithoutTimeIsReportedAndTheCountMatchesTheFile) {
    auto untimed = std::make_shared<UntimedNotification>();
    untimed->SetTitle("Lost");
    // The skipped entry must not be counted either: a header saying 2 above a single record would
    // make the reader look for one that isn't there.
    DefaultSerializer(file().string())
        .Serialize({std::make_shared<PendingNotification>(untimed), Pending(2, 1, "Kept", now)});
    EXPECT_TRUE(log.Contains("trying to serialize notification: Lost with a null delivery time!"));
    std::vector<std::shared_ptr<IGameNotification>> loaded = Load();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]->title(), "Kept");
}

TEST_F(DefaultSerializerTest, NoFileLoadsNothingAndADamagedOneKeepsItsWholeRecords) {
    // A missing file gives no value, which differs from an empty list, and it logs nothing, since
    // a first start is no error.
    EXPECT_FALSE(DefaultSerializer(file().string()).Deserialize(reader).has_value());
    EXPECT_TRUE(log.lines.empty());

    DefaultSerializer(file().string())
        .Serialize({Pending(1, 1, "A", now), Pending(2, 2, "B", now)});
    // Cutting three bytes leaves the last record with five of its eight time bytes, while the
    // header still counts two records. The first record is whole and must survive.
    std::filesystem::resize_file(file(), std::filesystem::file_size(file()) - 3);
    std::vector<std::shared_ptr<IGameNotification>> loaded = Load();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]->title(), "A");
    EXPECT_TRUE(log.Contains("are damaged"));

    // A count no file could hold is not believed.
    std::ofstream(file(), std::ios::binary).write("\0\xff\xff\xff\x7f", 5);
    // The five bytes are version 0 and a count of 2147483647 with no record after it. Load() also
    // requires a value, so the result must be an empty list and not a missing one.
    EXPECT_TRUE(Load().empty());
}

TEST(PendingNotificationTest, NeedsANotification) {
    EXPECT_THROW(PendingNotification(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace varnholt
