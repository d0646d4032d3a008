// The recording fakes a screen fixture installs in place of the outside services, kept by raw
// pointer so its tests can script them and read what they recorded. The service accessors own
// them: a pointer stays good until that service is installed again.
#pragma once

#include "support/fakes/FakeDevice.h"
#include "support/fakes/RecordingAnalytics.h"
#include "support/fakes/RecordingAudioEngine.h"
#include "support/fakes/RecordingGameServices.h"
#include "support/fakes/RecordingPurchases.h"
#include "support/fakes/ScriptedRandom.h"

#include <memory>
#include <utility>

namespace gn::testing {

struct RecordingServices {
    enum Fake : unsigned {
        kAudio = 1u << 0,
        kAnalytics = 1u << 1,
        kGameServices = 1u << 2,
        kPurchases = 1u << 3,
        kDevice = 1u << 4,  // its clock reads 2020-06-15 12:00:00
        kRandom = 1u << 5,
    };

    // Makes and installs a fresh fake for each service in `which`; the others are left as
    // they are.
    void install(unsigned which) {
        if (which & kAudio) audio = installFake<RecordingAudioEngine>(installAudio);
        if (which & kAnalytics) analytics = installFake<RecordingAnalytics>(installAnalytics);
        if (which & kGameServices) gameServices = installFake<RecordingGameServices>(installGameServices);
        if (which & kPurchases) purchases = installFake<RecordingPurchases>(installPurchases);
        if (which & kDevice) {
            auto fake = std::make_unique<FakeDevice>();
            fake->setLocalTime({2020, 6, 15, 12, 0, 0});
            device = installFake<FakeDevice>(installDevice, std::move(fake));
        }
        if (which & kRandom) random = installFake<ScriptedRandom>(installRandom);
    }

    RecordingAudioEngine* audio = nullptr;
    RecordingAnalytics* analytics = nullptr;
    RecordingGameServices* gameServices = nullptr;
    RecordingPurchases* purchases = nullptr;
    FakeDevice* device = nullptr;
    ScriptedRandom* random = nullptr;

private:
    template <typename T, typename Install>
    static T* installFake(Install installService, std::unique_ptr<T> fake = std::make_unique<T>()) {
        T* kept = fake.get();
        installService(std::move(fake));
        return kept;
    }
};

}  // namespace gn::testing
