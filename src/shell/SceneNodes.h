// Node builders every screen's build shares: add a node that may be missing, and an image that
// is never null where the art is missing. A missing image is already logged by the caches;
// these only keep a build going past it, so the nodes that carry children, actions or
// handlers' state still exist.
#pragma once

#include <string>

namespace gn {
class Node;
class Sprite;
}  // namespace gn

namespace gravenook {

// Adds `child` to `parent` at `z` when both exist; returns the child.
template <typename T>
T* attach(gn::Node* parent, T* child, int z);

// An image from a sheet frame or a file, or an empty image where the art is missing. Never null.
gn::Sprite* frameOrEmpty(const std::string& frame);
gn::Sprite* fileOrEmpty(const std::string& file);

}  // namespace gravenook

#include "platform/scene/Node.h"

namespace gravenook {

template <typename T>
T* attach(gn::Node* parent, T* child, int z) {
    if (parent && child) parent->addChild(child, z);
    return child;
}

}  // namespace gravenook
