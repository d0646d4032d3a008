// The root of what is on screen: covers the design surface, lower-left corner at its position.
#pragma once

#include "platform/scene/Node.h"

namespace gn {

class Scene : public Node {
public:
    static Scene* create();

protected:
    bool init();
};

}  // namespace gn
