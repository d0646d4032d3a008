// A skeleton .json of the size real monster art has (about 100 kB by default): a bone tree,
// a slot and a region per bone, and the monster's animations, each keying every bone's rotation
// and position. Made here so tests and benchmarks read a file of that weight without shipping
// art. Header-only, so the benchmarks (which do not link the test support) use it too.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace gn::testing {

struct SkeletonShape {
    int bones = 32;
    int keysPerTimeline = 8;
    float width = 180.5f;
    float height = 240.25f;
    // The motions the battle plays on a monster: move, attack, second attack, stand, death.
    std::vector<std::string> animations{"Mv", "Ak", "Ak2", "St", "Dt"};
    float secondsPerKey = 0.1f;  // each animation lasts (keysPerTimeline - 1) x this
};

inline std::string skeletonJson(const SkeletonShape& shape = {}) {
    std::string text;
    char number[64];
    const auto add = [&](const char* format, double value) {
        std::snprintf(number, sizeof number, format, value);
        text += number;
    };
    const auto bone = [](int i) { return "bone" + std::to_string(i); };

    text += "{\"skeleton\":{\"hash\":\"fixture\",\"spine\":\"3.8.99\",\"width\":";
    add("%.2f", shape.width);
    text += ",\"height\":";
    add("%.2f", shape.height);
    text += ",\"images\":\"./images/\"},\"bones\":[{\"name\":\"root\"}";
    for (int i = 1; i <= shape.bones; ++i) {
        text += ",{\"name\":\"" + bone(i) + "\",\"parent\":\"" +
                (i == 1 ? std::string("root") : bone(i / 2)) + "\",\"length\":";
        add("%.2f", 20.0 + i % 7 * 3.5);
        text += ",\"rotation\":";
        add("%.2f", i * 13.7);
        text += ",\"x\":";
        add("%.2f", i % 5 * 4.25);
        text += ",\"y\":";
        add("%.2f", i % 3 * -2.5);
        text += "}";
    }
    text += "],\"slots\":[";
    for (int i = 1; i <= shape.bones; ++i) {
        text += std::string(i > 1 ? "," : "") + "{\"name\":\"slot" + std::to_string(i) + "\",\"bone\":\"" +
                bone(i) + "\",\"attachment\":\"part" + std::to_string(i) + "\"}";
    }
    text += "],\"skins\":[{\"name\":\"default\",\"attachments\":{";
    for (int i = 1; i <= shape.bones; ++i) {
        text += std::string(i > 1 ? "," : "") + "\"slot" + std::to_string(i) + "\":{\"part" +
                std::to_string(i) + "\":{\"x\":";
        add("%.2f", i * 1.5);
        text += ",\"y\":";
        add("%.2f", i * -0.75);
        text += ",\"rotation\":";
        add("%.2f", i * 9.0);
        text += ",\"width\":";
        add("%.0f", 16 + i % 9 * 4);
        text += ",\"height\":";
        add("%.0f", 12 + i % 11 * 3);
        text += "}}";
    }
    text += "}}],\"animations\":{";
    for (std::size_t a = 0; a < shape.animations.size(); ++a) {
        text += std::string(a > 0 ? "," : "") + "\"" + shape.animations[a] + "\":{\"bones\":{";
        for (int i = 1; i <= shape.bones; ++i) {
            text += std::string(i > 1 ? "," : "") + "\"" + bone(i) + "\":{\"rotate\":[";
            for (int k = 0; k < shape.keysPerTimeline; ++k) {
                text += k > 0 ? ",{\"time\":" : "{\"time\":";
                add("%.4f", k * shape.secondsPerKey);
                text += ",\"angle\":";
                add("%.3f", (k * 7 + i) % 30 - 15.0);
                text += "}";
            }
            text += "],\"translate\":[";
            for (int k = 0; k < shape.keysPerTimeline; ++k) {
                text += k > 0 ? ",{\"time\":" : "{\"time\":";
                add("%.4f", k * shape.secondsPerKey);
                text += ",\"x\":";
                add("%.3f", (k + i) % 5 * 1.25);
                text += ",\"y\":";
                add("%.3f", (k * i) % 4 * -0.5);
                text += "}";
            }
            text += "]}";
        }
        text += "}}";
    }
    text += "}}";
    return text;
}

// How long each animation of `shape` lasts, in seconds.
inline float skeletonAnimationSeconds(const SkeletonShape& shape = {}) {
    return static_cast<float>(shape.keysPerTimeline - 1) * shape.secondsPerKey;
}

}  // namespace gn::testing
