// The records of the screen controller's queue: one per requested change, owned by the queue
// until processed.
#pragma once

#include <memory>

#include "engine/assets/asset_reference.h"
#include "engine/core/life.h"
#include "game/screens/ScreenBase.h"

namespace varnholt {

// The virtual destructor lets the queue delete a record of any kind through a pointer to this
// base.
class ScreenTransitionData {
public:
    virtual ~ScreenTransitionData() = default;
    virtual eScreenType GetScreenType() const { return eScreenType::None; }
};

class ScreenTransitionActivateData : public ScreenTransitionData {
public:
    eScreenType sceneType = eScreenType::None;
    engine::AssetReference sceneReference;
    // Shared ownership, so the data can outlive the record that brought it.
    std::shared_ptr<IScreenInitialiseData> initialiseData;
    ScreenEffect effectIn, effectOut;
    eScreenActivationTransitionType activationTransitionType =
        eScreenActivationTransitionType::None;
    eScreenType GetScreenType() const override { return sceneType; }
};

// Deactivate, cache and uncache name a loaded screen.
class ScreenTransitionScreenData : public ScreenTransitionData {
public:
    // Tested before use, because the screen may be gone by the time the record is reached;
    // GetScreenType then gives None.
    engine::Ref<ScreenBase> screen;
    eScreenType GetScreenType() const override {
        return screen ? screen->screenType() : eScreenType::None;
    }
};

// Carries an out effect only, since the screen leaves view; the uncache record is the mirror case,
// with an in effect only.
class ScreenTransitionDeactivateData : public ScreenTransitionScreenData {
public:
    ScreenEffect effectOut;
};

class ScreenTransitionCacheData : public ScreenTransitionScreenData {
public:
    ScreenEffect effectOut;
};

class ScreenTransitionUncacheData : public ScreenTransitionScreenData {
public:
    ScreenEffect effectIn;
};

}  // namespace varnholt
