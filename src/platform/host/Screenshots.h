// The screenshots a run was asked for (--screenshot FILE --at FRAME), taken from what the run's
// renderer drew: the headless surface, or the window's own picture at the window's size.
#pragma once

#include "platform/host/HostOptions.h"

#include <string>
#include <vector>

struct SDL_Renderer;

namespace gn::host {

class SceneRenderer;

// Reads back what `renderer` has drawn since it was last cleared, at its output size, and
// writes it to `file` as a PNG. Empty on success, else what went wrong.
[[nodiscard]] std::string saveRenderedPng(SDL_Renderer* renderer, const std::string& file);

class ScreenshotTaker {
public:
    explicit ScreenshotTaker(std::vector<ScreenshotRequest> shots) : shots_(std::move(shots)) {}

    // After `frame` has run: when a screenshot is due, the running scene is drawn (and not
    // presented) and each file due is written. Empty on success, else what went wrong.
    [[nodiscard]] std::string takeDue(int frame, SceneRenderer& drawing);

    // A screenshot that was asked for and never taken is a failed run, not a quiet success: the
    // message for the first one after `lastFrame`, the last frame that ran; empty when none.
    [[nodiscard]] std::string missed(int lastFrame) const;

private:
    std::vector<ScreenshotRequest> shots_;
};

}  // namespace gn::host
