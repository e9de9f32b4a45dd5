/*
 * Sets up frame rate, resolution and save folder at start-up, and runs the share-image sequence.
 * Awake goes through virtual methods, so a subclass changes the device class or the save folder
 * without repeating the sequence. Sharing works through one file: the image is written to the
 * share path, then Share is called with that path. The screenshot path is a coroutine that polls
 * for the file over several frames, while the texture path finishes within one call.
 */
#include "game/platform/PlatformController.h"

#include <charconv>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/system/display_settings.h"
#include "engine/system/file_io.h"
#include "engine/system/screen.h"
#include "engine/system/storage.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "game/platform/AndroidPlatformController.h"
#include "game/platform/IosPlatformController.h"
#include "game/savedata/SaveData.h"

namespace varnholt {

namespace {
// One capture function shared by all controllers. Being a local static, it is created on first
// use, so it can be set before any controller exists; until then it is empty and callers must test
// it.
PlatformController::ScreenCapture& Capture() {
    static PlatformController::ScreenCapture capture;
    return capture;
}

std::string Seconds(double s) {
    char buffer[32];
    // Narrowing to float keeps the log text short, since to_chars writes the fewest digits that
    // identify the value: 5.0 prints as "5". A failed conversion gives an empty string.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(s));
    return std::string(buffer, ec == std::errc() ? end : buffer);
}
}  // namespace

void PlatformController::SetScreenCapture(ScreenCapture capture) { Capture() = std::move(capture); }

int PlatformController::GetMaxScreenResolutionForDeviceType(eDeviceType deviceType) {
    return deviceType == eDeviceType::Tablet ? 1080 : 720;
}

PlatformController::Resolution PlatformController::GetScaledResolution(int width, int height,
                                                                       eDeviceType deviceType) {
    // Guards the division below; a screen without a height keeps its size unchanged.
    if (height <= 0) return {width, height};
    // Only the height is held to the limit, and the cap of 1.0 prevents enlarging. A 2400 x 1080
    // phone gets 720 / 1080 = 0.667 and so 1600 x 720; a 1280 x 720 one stays as it is.
    double scale = std::min(1.0, GetMaxScreenResolutionForDeviceType(deviceType) / double(height));
    // nearbyint rounds half to even in the default rounding mode.
    return {static_cast<int>(std::nearbyint(scale * width)),
            static_cast<int>(std::nearbyint(scale * height))};
}

double PlatformController::GetDeviceDiagonalSizeInInches(int width, int height, double dpi) {
    // An unknown density gives 0 inches, which GetDeviceTypeBySize then treats as a phone.
    if (dpi <= 0) return 0;
    return std::hypot(double(width), double(height)) / dpi;
}

eDeviceType PlatformController::GetDeviceTypeBySize(int width, int height, double dpi) {
    int longer = std::max(width, height), shorter = std::min(width, height);
    if (shorter <= 0) return eDeviceType::Phone;
    double ratio = double(longer) / shorter;
    return ratio < 2 && GetDeviceDiagonalSizeInInches(width, height, dpi) > 6.5
               ? eDeviceType::Tablet
               : eDeviceType::Phone;
}

void PlatformController::Awake() {
    engine::DisplaySettings::SetVSync(false);
    engine::DisplaySettings::SetTargetFrameRate(30);
    Resolution r =
        GetScaledResolution(engine::Screen::width(), engine::Screen::height(), GetDeviceType());
    engine::DisplaySettings::SetResolution(r.width, r.height, true);
    SetUpSaveData();
}

void PlatformController::SetUpSaveData() {
    _storagePath = engine::Storage::persistentDataPath();
    std::string error;
    if (!engine::Storage::EnsureFolder(_storagePath, &error))
        DebugEx::LogError(DebugLoggerChannels::kPlatform, "Could not create the storage folder (" +
                                                              _storagePath + ", " + error + ")");
    SaveData::SetStoragePath(_storagePath);
}

// The base start-up does not call this, so sharing counts as unsupported until a subclass such as
// the Android one does.
void PlatformController::SetUpSharing() {
    _isSharingSupported = true;
    _shareImagePath = engine::Storage::persistentDataPath() + "/" + _kShareImageFileName;
}

std::string PlatformController::shareImageFilePath() const {
    if (!_shareImagePath.empty()) return _shareImagePath;
    return engine::Storage::persistentDataPath() + "/" + _kShareImageFileName;
}

void PlatformController::Share(const std::string& message, const std::string& imagePath) {
    (void)message;
    (void)imagePath;
    DebugEx::LogWarning(
        DebugLoggerChannels::kPlatform,
        "Share Failed: Sharing not implemented on this platform (" + platformName() + ")");
}

engine::Task<void> PlatformController::CaptureScreenshotAsShareImage() {
    co_await engine::EndOfFrame();
    // The old image must go first, because the loop below takes the existence of the file as the
    // sign that the new one was written.
    co_await DeleteShareImage();
    std::string path = shareImageFilePath();
    DebugEx::Log("Create (" + path + ")");
    if (Capture()) Capture()(path);
    double remaining = kShareImageTimeout;
    while (!engine::FileIO::Exists(path)) {
        DebugEx::Log("Saving... " + Seconds(remaining));
        // The limit counts frame time, not loop passes: at 30 frames a second, 5 seconds is about
        // 150 checks. The file is tested before the time, so one that already exists ends the wait
        // at once.
        remaining -= engine::Time::deltaTime();
        if (remaining <= 0) {
            DebugEx::Log("Save timed out");
            break;
        }
        co_await engine::NextFrame();
    }
    // Checks the file again, because the loop ends both on success and on a timeout.
    DebugEx::Log(std::string("Save done: ") + (engine::FileIO::Exists(path) ? "True" : "False"));
}

void PlatformController::SaveTextureAsShareImage(const engine::Image& texture) {
    std::string path = shareImageFilePath();
    if (!texture.SavePng(path)) {
        DebugEx::LogError(DebugLoggerChannels::kPlatform, "Could not save texture (" + path + ")");
        return;
    }
    DebugEx::Log("Saved texture to folder: " + path);
}

// A file that is already missing counts as success. Otherwise the result is judged by whether the
// file is gone, not by the error text from Remove, and the check repeats each frame until the time
// runs out.
engine::Task<void> PlatformController::DeleteShareImage() {
    std::string path = shareImageFilePath();
    DebugEx::Log("Delete");
    if (!engine::FileIO::Exists(path)) {
        DebugEx::Log("Deleted success");
        co_return;
    }
    DebugEx::Log("Found a screenshot to delete");
    std::string error;
    engine::FileIO::Remove(path, error);
    double remaining = kShareImageTimeout;
    for (;;) {
        if (!engine::FileIO::Exists(path)) {
            DebugEx::Log("Deleted success");
            co_return;
        }
        DebugEx::Log("Deleting... " + Seconds(remaining));
        remaining -= engine::Time::deltaTime();
        if (remaining <= 0) {
            DebugEx::Log("Delete timed out");
            co_return;
        }
        co_await engine::NextFrame();
    }
}

// The message is taken by value because the coroutine outlives the call that started it; a
// reference could dangle after the first wait.
engine::Task<void> PlatformController::ShareScreenshotRoutine(std::string message) {
    co_await CaptureScreenshotAsShareImage();
    Share(message, shareImageFilePath());
}

void PlatformController::ShareScreenshot(const std::string& message) {
    StartRoutine(ShareScreenshotRoutine(message));
}

void PlatformController::ShareTexture(const std::string& message, const engine::Image& texture) {
    // Saving completes at once, so the share follows in the same frame.
    SaveTextureAsShareImage(texture);
    Share(message, shareImageFilePath());
}

// The choice is made at compile time. Apple builds without VARNHOLT_IOS fall through to the base
// class, as desktop Linux does.
PlatformController* AddPlatformController(engine::GameObject& root) {
#if defined(__ANDROID__)
    return root.AddComponent<AndroidPlatformController>();
#elif defined(__APPLE__) && defined(VARNHOLT_IOS)
    return root.AddComponent<IosPlatformController>();
#else
    return root.AddComponent<PlatformController>();
#endif
}

}  // namespace varnholt
