// One finger on the screen, in design points (origin lower left). The same object follows the
// finger from began to ended.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace gn {

class Touch : public Ref {
public:
    Touch() = default;
    Touch(int id, Vec2 location) : id_(id), start_(location), previous_(location), location_(location) {}

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }

    void moveTo(Vec2 location) {
        previous_ = location_;
        location_ = location;
    }

private:
    int id_ = 0;
    Vec2 start_;
    Vec2 previous_;
    Vec2 location_;
};

// What a handler is told about the event besides its touches or key.
class Event {
public:
    enum class Type { Touch, Keyboard };
    explicit Event(Type type) : type_(type) {}
    Type getType() const { return type_; }

private:
    Type type_;
};

}  // namespace gn
