// The per-platform service: frame rate and render resolution by device class, the folder the
// save files live in, whether the device's own music plays, and sharing a text with an image.
// The base class serves desktop Linux and every platform without a class of its own.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "game/platform/eDeviceType.h"

namespace engine {
class Image;
}

namespace varnholt {

class PlatformController : public engine::Component {
public:
    static inline const std::string _kShareImageFileName = "SharedImage.png";
    static constexpr double kShareImageTimeout = 5;  // seconds

    const std::string& storagePath() const { return _storagePath; }
    bool isSharingSupported() const { return _isSharingSupported; }
    const std::string& shareImagePath() const { return _shareImagePath; }
    // Where the share image is written: shareImagePath, or, before sharing is set up,
    // "SharedImage.png" in the persistent data folder (the capture's own place).
    std::string shareImageFilePath() const;

    virtual eDeviceType GetDeviceType() { return eDeviceType::Unknown; }
    // The storage folder (created when missing), also handed to the save files.
    virtual void SetUpSaveData();
    virtual void SetUpSharing();
    // Base: warns "Share Failed: Sharing not implemented on this platform ({0})".
    virtual void Share(const std::string& message, const std::string& imagePath);
    virtual engine::Task<void> CaptureScreenshotAsShareImage();
    // Writes the image as PNG to the share image path; done in the same frame.
    virtual void SaveTextureAsShareImage(const engine::Image& texture);
    virtual engine::Task<void> DeleteShareImage();
    virtual bool IsDeviceMusicPlaying() { return false; }
    virtual std::string platformName() const { return "LinuxPlayer"; }

    void ShareScreenshot(const std::string& message);
    void ShareTexture(const std::string& message, const engine::Image& texture);

    // ---- device class rules
    // 1080 for a tablet, 720 for anything else.
    static int GetMaxScreenResolutionForDeviceType(eDeviceType deviceType);
    struct Resolution {
        int width = 0, height = 0;
        bool operator==(const Resolution&) const = default;
    };
    // scale = min(1, limit / height); each side scaled and rounded to nearest, ties to even.
    static Resolution GetScaledResolution(int width, int height, eDeviceType deviceType);
    static double GetDeviceDiagonalSizeInInches(int width, int height, double dpi);
    // Tablet when the long side over the short side is below 2 and the diagonal above 6.5 in.
    static eDeviceType GetDeviceTypeBySize(int width, int height, double dpi);

    // The renderer's screen capture: asked to write a PNG of the next drawn frame to a path.
    // Without one nothing is written and a capture ends with "Save timed out".
    using ScreenCapture = std::function<void(const std::string& path)>;
    static void SetScreenCapture(ScreenCapture capture);

protected:
    // The creation step: no vertical sync, 30 frames a second, the render resolution of the
    // device class, then the storage folder.
    void Awake() override;

    std::string _storagePath;
    bool _isSharingSupported = false;
    std::string _shareImagePath;

private:
    engine::Task<void> ShareScreenshotRoutine(std::string message);
};

// Adds the platform service that fits the running platform to `root`.
PlatformController* AddPlatformController(engine::GameObject& root);

}  // namespace varnholt
