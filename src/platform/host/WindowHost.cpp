/*
 * Runs the game in an SDL window, from opening it to resetting the director at the end. Each pass
 * of the loop turns waiting SDL events into engine input, converts the real time gone by into
 * whole game frames, runs them, then draws and presents the scene once. The event side makes the
 * left mouse button a single touch and sends the keyboard either to the text box being edited or
 * to the game. Input scripts, frame limits and screenshots all count the same frames, numbered
 * from 1.
 */
#include "platform/host/WindowHost.h"

#include "platform/base/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Director.h"
#include "platform/host/EditBoxFocus.h"
#include "platform/host/InputScript.h"
#include "platform/host/SceneRenderer.h"
#include "platform/host/Screenshots.h"
#include "platform/scene/Scene.h"

#include <SDL.h>

#include <array>
#include <memory>

namespace gn::host {
namespace {

constexpr int kExitFailure = 1;
constexpr int kMouseTouchId = 0;  // the mouse is one finger

struct KeyMapping {
    SDL_Keycode sdl;
    KeyCode game;
};

// Keys not listed here never reach the game. Several SDL keys may share one game key. SDL keycodes
// follow the keyboard layout, so Z, X and C are found by letter and not by position.
constexpr std::array kKeyMappings{
    KeyMapping{SDLK_ESCAPE, KeyCode::Back},  KeyMapping{SDLK_BACKSPACE, KeyCode::Back},
    KeyMapping{SDLK_AC_BACK, KeyCode::Back}, KeyMapping{SDLK_SPACE, KeyCode::Space},
    KeyMapping{SDLK_z, KeyCode::Z},          KeyMapping{SDLK_x, KeyCode::X},
    KeyMapping{SDLK_c, KeyCode::C},
};

struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

// Window events become engine input; the window's size becomes the surface's frame size.
class EventPump {
public:
    EventPump(SDL_Window* window, SDL_Renderer* renderer, Application& application)
        : window_(window), renderer_(renderer), application_(application) {}

    void syncFrameSize() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        // The size is in renderer pixels, the unit toDesign() scales mouse positions to. Zeros,
        // from a failed query or an empty output, are ignored and the last good size stays.
        if (w > 0 && h > 0)
            Director::shared().getSurface().setFrameSize({static_cast<float>(w), static_cast<float>(h)});
    }

    void pump() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            handle(event);
            // Done after each event and not once the queue is empty, so a press that focuses a box
            // has text input switched on before the next event is polled.
            syncTextInput();
        }
    }

private:
    void handle(const SDL_Event& event) {
        Director& director = Director::shared();
        InputDispatcher& input = director.getInput();
        switch (event.type) {
            case SDL_QUIT:
                // Only tells the director; the loop in runWindow() stops when runFrames(1) returns
                // less than 1.
                director.end();
                break;
            case SDL_WINDOWEVENT:
                window(event.window);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT && !held_) {
                    const Vec2 point = toDesign(event.button.x, event.button.y);
                    // A press on a text box is the box's, as a tap on a device's text field is.
                    Scene* scene = director.getRunningScene();
                    // held_ stays false for a press the box takes, so the motion and release that
                    // follow are kept from the game as well.
                    if (scene && textBoxes_.press(*scene, point)) break;
                    held_ = true;
                    input.touchesBegan({{kMouseTouchId, point}});
                }
                break;
            case SDL_MOUSEMOTION:
                // Motion without a held press is mere hovering, which has no counterpart in touch
                // input.
                if (held_) input.touchesMoved({{kMouseTouchId, toDesign(event.motion.x, event.motion.y)}});
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT && held_) {
                    held_ = false;
                    input.touchesEnded({{kMouseTouchId, toDesign(event.button.x, event.button.y)}});
                }
                break;
            case SDL_TEXTINPUT:
                if (textBoxes_.isEditing()) textBoxes_.type(event.text.text);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // While a text box has the focus the keyboard types; no key reaches the game.
                if (textBoxes_.isEditing()) {
                    // This branch comes before the repeat filter below, so a held Backspace keeps
                    // reaching the box. Key releases are swallowed here.
                    if (event.type == SDL_KEYDOWN) editKey(event.key.keysym.sym);
                    break;
                }
                if (event.key.repeat) break;  // a held key is one press, as on a device
                if (auto key = keyCodeForSdlKey(event.key.keysym.sym)) {
                    if (event.type == SDL_KEYDOWN)
                        input.keyPressed(*key);
                    else
                        input.keyReleased(*key);
                }
                break;
            default:
                break;
        }
    }

    void window(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                syncFrameSize();
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                application_.enterBackground();
                break;
            case SDL_WINDOWEVENT_RESTORED:
                application_.enterForeground();
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                textBoxes_.release();
                // A drag that leaves with the focus is cancelled, not left hanging.
                if (held_) {
                    held_ = false;
                    // The event carries no position, so the touch is cancelled at the last
                    // converted point. With held_ already cleared, a later button release sends no
                    // touchesEnded for the same touch.
                    Director::shared().getInput().touchesCancelled({{kMouseTouchId, lastPoint_}});
                }
                break;
            default:
                break;
        }
    }

    void editKey(SDL_Keycode key) {
        switch (key) {
            case SDLK_BACKSPACE:
                textBoxes_.key(EditBoxFocus::EditKey::Backspace);
                break;
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
                textBoxes_.key(EditBoxFocus::EditKey::Return);
                break;
            case SDLK_ESCAPE:
                textBoxes_.key(EditBoxFocus::EditKey::Escape);
                break;
            default:
                break;  // letters arrive as text input
        }
    }

    // Text input events only while a box is being edited, so typing never surprises the game.
    void syncTextInput() {
        // Compared with SDL's own state, so the start and stop calls are made only on a change
        // although this runs after each event.
        const bool editing = textBoxes_.isEditing();
        if (editing && !SDL_IsTextInputActive()) SDL_StartTextInput();
        if (!editing && SDL_IsTextInputActive()) SDL_StopTextInput();
    }

    // Mouse positions are in window points; the renderer may have more pixels (high DPI).
    Vec2 toDesign(int x, int y) {
        int windowW = 0, windowH = 0, pixelW = 0, pixelH = 0;
        SDL_GetWindowSize(window_, &windowW, &windowH);
        SDL_GetRendererOutputSize(renderer_, &pixelW, &pixelH);
        // In a window 960 points wide with 1920 pixels of output the scale is 2, so a click at x =
        // 100 becomes pixel 200 before the surface maps it to design units. The fallback of 1
        // avoids dividing by zero.
        const float sx = windowW > 0 ? static_cast<float>(pixelW) / static_cast<float>(windowW) : 1.0f;
        const float sy = windowH > 0 ? static_cast<float>(pixelH) / static_cast<float>(windowH) : 1.0f;
        lastPoint_ = Director::shared().getSurface().screenToDesign(
            {static_cast<float>(x) * sx, static_cast<float>(y) * sy});
        return lastPoint_;
    }

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    Application& application_;
    EditBoxFocus textBoxes_;
    // True from a left press passed to the game until its release or cancel; it pairs each
    // touchesBegan with one ending.
    bool held_ = false;
    Vec2 lastPoint_;
};

}  // namespace

std::optional<KeyCode> keyCodeForSdlKey(int sdlKey) {
    for (const KeyMapping& mapping : kKeyMappings) {
        if (mapping.sdl == sdlKey) return mapping.game;
    }
    return std::nullopt;
}

RunResult runWindow(Application& application, const HostOptions& options, const std::string& windowTitle) {
    // Started first, so a script error is reported before any window appears.
    InputScriptPlayer player;
    if (std::string error = startInputScript(options.inputScript, options.frames, player); !error.empty())
        return {kExitFailure, std::move(error)};

    Director& director = Director::shared();
    const Size design = director.getSurface().getDesignResolutionSize();
    std::unique_ptr<SDL_Window, WindowDeleter> window(SDL_CreateWindow(
        windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(design.width),
        static_cast<int>(design.height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) return {kExitFailure, std::string("cannot open a window: ") + SDL_GetError()};
    // Declared after the window, so it is destroyed before the window it draws to.
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) return {kExitFailure, std::string("cannot start a renderer: ") + SDL_GetError()};

    RunResult result;
    {
        // This block ends these three objects before the director is reset after the loop, while
        // the renderer they were given still exists.
        SceneRenderer drawing(renderer.get());
        ScreenshotTaker screenshots(options.screenshots);
        EventPump events(window.get(), renderer.get(), application);
        // Comes before the launch, which would otherwise run with the frame size the surface had
        // before this window opened.
        events.syncFrameSize();
        SDL_StopTextInput();  // SDL starts with it on; the text boxes turn it on when needed
        if (!application.launch()) {
            director.reset();
            return {kExitFailure, "the application did not launch"};
        }

        // Whole frames of the animation interval, as many as real time asks for (a stall
        // runs a few at most), with the script's actions at the start of theirs. A screenshot
        // is the window's picture of its own frame, drawn and read back before the next runs.
        const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
        // Read after the launch, so the time spent launching is not owed as game frames.
        Uint64 last = SDL_GetPerformanceCounter();
        // Real time in seconds not yet played as frames; the part below one interval carries over
        // to the next pass.
        double backlog = 0.0;
        int frame = 0;
        bool running = true;
        while (running) {
            events.pump();
            const Uint64 now = SDL_GetPerformanceCounter();
            backlog += static_cast<double>(now - last) / static_cast<double>(ticksPerSecond);
            last = now;
            const double interval = director.getAnimationInterval();
            // At an interval of 1/60 s a backlog of 0.040 s gives 2 frames and leaves about 0.007
            // s. The interval is read on each pass, so a change made by the game counts from the
            // next one.
            int due = static_cast<int>(backlog / interval);
            if (due > Application::kMaxFramesPerStep) {
                due = Application::kMaxFramesPerStep;
                // Time beyond the cap is dropped: the loop below subtracts these intervals again,
                // leaving about zero. After a stall the game continues from where it was instead
                // of racing to catch up.
                backlog = due * interval;
            }
            for (int i = 0; i < due && running; ++i) {
                backlog -= interval;
                // frame counts finished frames, so the one about to run is frame + 1. The script
                // acts before it, and its input is there when the frame runs.
                player.runFrame(frame + 1, director.getInput(), director.getRunningScene());
                if (application.runFrames(1) < 1) {
                    if (options.frames > 0) engineLog("Host: the application ended at frame %d", frame + 1);
                    running = false;
                    break;
                }
                ++frame;
                // Inside the frame loop because several frames may run in one pass, while the
                // drawing below shows only the last of them.
                if (std::string error = screenshots.takeDue(frame, drawing); !error.empty()) {
                    result = {kExitFailure, std::move(error)};
                    running = false;
                }
                // A limit of 0 means none: the run then lasts until the application ends or a
                // screenshot fails.
                if (options.frames > 0 && frame >= options.frames) running = false;
            }
            if (!running) break;
            drawing.drawRunningScene();
            SDL_RenderPresent(renderer.get());
            // With no frame due, a short sleep keeps the loop from spinning where presenting does
            // not wait for the display.
            if (due == 0) SDL_Delay(1);
        }
        // Checked only when nothing failed earlier, so the first error is the one reported. A run
        // that ends before a requested screenshot's frame can still fail here.
        if (result.exitCode == 0) {
            if (std::string error = screenshots.missed(frame); !error.empty())
                result = {kExitFailure, std::move(error)};
        }
    }
    director.reset();
    return result;
}

}  // namespace gn::host
