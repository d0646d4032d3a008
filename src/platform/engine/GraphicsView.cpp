/*
 * Holds the engine's current view and the context attributes as process-wide state, and passes the
 * size calls of a view on to the director's design surface. A view itself stores only its title,
 * so sizes set through one view are what another reports.
 */
#include "platform/engine/GraphicsView.h"

#include "platform/engine/Director.h"

namespace gn {
namespace {

// Made on first use, so the view can be set before the director exists. The reference keeps the
// view alive after the autorelease pool drains.
RefPtr<GraphicsView>& currentView() {
    static RefPtr<GraphicsView> view;
    return view;
}

GLContextAttrs& currentAttrs() {
    static GLContextAttrs attrs;
    return attrs;
}

}  // namespace

GraphicsView* GraphicsView::create(const std::string& title) {
    return makeAutoreleased<GraphicsView>(&GraphicsView::initWithTitle, title);
}

bool GraphicsView::initWithTitle(const std::string& title) {
    title_ = title;
    return true;
}

GraphicsView* GraphicsView::engineView() {
    return currentView().get();
}

void GraphicsView::setEngineView(GraphicsView* view) {
    if (currentView().get() == view) return;
    // The assignment drops the engine's reference to the previous view.
    currentView() = RefPtr<GraphicsView>(view);
}

void GraphicsView::setGLContextAttrs(const GLContextAttrs& attrs) {
    currentAttrs() = attrs;
}

GLContextAttrs GraphicsView::glContextAttrs() {
    return currentAttrs();
}

void GraphicsView::setDesignResolutionSize(Size design, DesignSurface::Policy policy) {
    Director::shared().getSurface().setDesignResolutionSize(design, policy);
}

Size GraphicsView::getDesignResolutionSize() const {
    return Director::shared().getSurface().getDesignResolutionSize();
}

void GraphicsView::setFrameSize(Size frame) {
    Director::shared().getSurface().setFrameSize(frame);
}

Size GraphicsView::getFrameSize() const {
    return Director::shared().getSurface().getFrameSize();
}

}  // namespace gn
