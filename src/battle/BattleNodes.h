// Small builders the battle's screen files share: add a node that may be missing, make an
// image or a label in one call, the stopwatch's text; and, through the shell, numbered image
// names and looping frame animations.
// A missing image is already logged by the caches; these only keep the build going past it.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "shell/FrameAnimation.h"

#include <string>
#include <string_view>

namespace gn {
class Label;
class Node;
class Sprite;
}  // namespace gn

namespace gravenook {

// Adds `child` to `parent` at `z` when both exist; returns the child.
template <typename T>
T* attach(gn::Node* parent, T* child, int z);

// An image from a sheet frame or a file, or an empty image where the art is missing, for the
// nodes that carry children or actions: the build goes on and they still work. Never null.
gn::Sprite* frameOrEmpty(const std::string& frame);
gn::Sprite* fileOrEmpty(const std::string& file);

// A TrueType label of the battle; never null for a positive size.
gn::Label* makeBattleLabel(const std::string& text, std::string_view font, float size);

// A time in milliseconds as minutes, seconds and hundredths ("01:23:45"); the thousandths are
// cut and there is no hours field, so an hour or more shows minutes above 59.
std::string stopwatchText(int milliseconds);

}  // namespace gravenook

#include "platform/scene/Node.h"

namespace gravenook {

template <typename T>
T* attach(gn::Node* parent, T* child, int z) {
    if (parent && child) parent->addChild(child, z);
    return child;
}

}  // namespace gravenook
