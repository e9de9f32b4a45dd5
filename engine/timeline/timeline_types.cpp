/*
 * Connects the timeline classes with files. The Reflect functions give fields and operations their
 * names, the enum tables do so for modes, and LoadTimeline turns a JSON file into a shared
 * timeline inside an asset wrapper. A player's timeline field is read through the codec here,
 * which takes the timeline out of that wrapper. RegisterTimelineTypes has to run before files can
 * use these kinds.
 */
#include "engine/timeline/timeline_types.h"

#include "engine/assets/catalogued_asset_codec.h"
#include "engine/assets/json_reader.h"
#include "engine/system/file_io.h"
#include "engine/timeline/timeline_player.h"
#include "engine/timeline/timeline_reflection.h"

namespace engine {

namespace {

// Timelines are small; anything larger is not one.
constexpr size_t kMaxTimelineFileBytes = 4u << 20;

// TimelineAsset has no Asset base of its own, so this wrapper is what the loader returns. The
// shared pointer lets players keep the timeline independently of the wrapper.
class TimelineFileAsset : public Asset {
public:
    std::shared_ptr<TimelineAsset> timeline;
};

std::unique_ptr<Asset> LoadTimeline(const AssetSource& source, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!FileIO::ReadFile(source.path, kMaxTimelineFileBytes, bytes, error)) {
        error = source.path + ": " + error;
        return nullptr;
    }
    auto asset = std::make_unique<TimelineFileAsset>();
    asset->timeline = std::make_shared<TimelineAsset>();
    // The bytes have no terminating zero, so the length is passed along. The view borrows from
    // `bytes`, which has to outlive the parse.
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // On a parse error the partly filled timeline is dropped with the wrapper.
    if (!ReadJson(text, source.path, *asset->timeline, &error)) return nullptr;
    return asset;
}

}  // namespace

// The unnamed argument serves to pick the overload by type; its value is ignored.
inline std::span<const EnumName<TimelineWrapMode>> EnumNames(TimelineWrapMode) {
    // Static storage keeps the table alive after the return, as the span does not own it.
    static constexpr EnumName<TimelineWrapMode> names[] = {{"None", TimelineWrapMode::None},
                                                           {"Hold", TimelineWrapMode::Hold},
                                                           {"Loop", TimelineWrapMode::Loop}};
    return names;
}
inline std::span<const EnumName<TimelineUpdateMode>> EnumNames(TimelineUpdateMode) {
    static constexpr EnumName<TimelineUpdateMode> names[] = {
        {"GameTime", TimelineUpdateMode::GameTime},
        {"UnscaledGameTime", TimelineUpdateMode::UnscaledGameTime},
        {"Manual", TimelineUpdateMode::Manual}};
    return names;
}

template <>
struct FieldCodec<std::shared_ptr<const TimelineAsset>> {
    static bool Read(const Value& v, std::shared_ptr<const TimelineAsset>& out, ReadContext& ctx) {
        // The wrapper's member points to a non-const timeline, so it is read into that type and
        // converted afterwards; `out` stays untouched on failure.
        std::shared_ptr<TimelineAsset> timeline;
        if (!detail::ReadCataloguedPayload(v, timeline, ctx, "timeline",
                                           &TimelineFileAsset::timeline))
            return false;
        out = std::move(timeline);
        return true;
    }
};

void TimelineMarker::Reflect(Reflector<TimelineMarker>& r) {
    r.Name("TimelineMarker").Field("time", &TimelineMarker::_time);
}

void TimelineClip::Reflect(Reflector<TimelineClip>& r) {
    r.Name("TimelineClip")
        .Field("start", &TimelineClip::_start)
        .Field("duration", &TimelineClip::_duration);
}

void TimelineTrack::Reflect(Reflector<TimelineTrack>& r) {
    r.Name("TimelineTrack")
        .Field("name", &TimelineTrack::_name)
        .Field("muted", &TimelineTrack::_muted)
        .Field("clips", &TimelineTrack::_clips)
        .Field("markers", &TimelineTrack::_markers);
}

void TimelineAsset::Reflect(Reflector<TimelineAsset>& r) {
    r.Name("TimelineAsset")
        .Field("duration", &TimelineAsset::_duration)
        .Field("tracks", &TimelineAsset::_tracks)
        .Field("markers", &TimelineAsset::_markers);
}

void TimelineReferenceEntry::Reflect(Reflector<TimelineReferenceEntry>& r) {
    r.Name("TimelineReferenceEntry")
        .Field("name", &TimelineReferenceEntry::name)
        .Field("object", &TimelineReferenceEntry::object);
}

// Writing the timeline field directly builds no clip or marker slots; Awake does that through
// Bind. Time, state and root duration are not listed, being playback state. Restart is registered
// with its time parameter, since a member pointer carries no default argument.
void TimelinePlayer::Reflect(Reflector<TimelinePlayer>& r) {
    r.Name("TimelinePlayer")
        .Field("timeline", &TimelinePlayer::_timeline)
        .Field("wrapMode", &TimelinePlayer::_wrapMode)
        .Field("updateMode", &TimelinePlayer::_updateMode)
        .Field("playOnAwake", &TimelinePlayer::_playOnAwake)
        .Field("references", &TimelinePlayer::_references)
        .Operation("Play", &TimelinePlayer::Play)
        .Operation("Pause", &TimelinePlayer::Pause)
        .Operation("Resume", &TimelinePlayer::Resume)
        .Operation("Stop", &TimelinePlayer::Stop)
        .Operation("Restart", &TimelinePlayer::Restart)
        .Event("stoppedEvent", &TimelinePlayer::stoppedEvent);
}

// The kind name "timeline" must match the one the codec passes. TimelineClip is not registered
// because it is abstract: CreateBehaviour is pure.
void RegisterTimelineTypes() {
    RegisterAssetKind("timeline", LoadTimeline);
    RegisterAssetExtension(".timeline.json", "timeline");
    RegisterType<TimelineTrack>();
    RegisterType<TimelineMarker>();
    RegisterType<TimelinePlayer>();
}

}  // namespace engine
