// The graphics view: the window the engine draws into, with its title, the attributes of its
// drawing context and the design size it fits onto the screen. A platform part may make the
// view before the game starts; the game then adopts it as it is, title and all.
//
// The design size and policy live in the director's design surface, so input and layout see the
// same fit the view was given.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/engine/DesignSurface.h"

#include <string>

namespace gn {

// Bits per channel of the drawing context, in the order the platform asks for them.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    bool operator==(const GLContextAttrs&) const = default;
};

class GraphicsView : public Ref {
public:
    static GraphicsView* create(const std::string& title);

    // The view the engine draws into; null until one is made the engine's view.
    static GraphicsView* engineView();
    // Makes `view` the engine's view (retained). Handing over the current view changes nothing;
    // null forgets the view (tests, shutdown).
    static void setEngineView(GraphicsView* view);

    // Asked for before the context is made; a host reads them when it creates its window.
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs glContextAttrs();

    const std::string& getTitle() const { return title_; }

    void setDesignResolutionSize(Size design, DesignSurface::Policy policy);
    Size getDesignResolutionSize() const;
    // The window in pixels.
    void setFrameSize(Size frame);
    Size getFrameSize() const;

protected:
    bool initWithTitle(const std::string& title);

private:
    std::string title_;
};

}  // namespace gn
