// Shared pieces of the resource tests: a scratch folder, real PNG files written with libpng, a
// log recorder, and a fixture that puts the resource singletons back to a known state.
#pragma once

#include "platform/base/Log.h"
#include "platform/base/Ref.h"
#include "platform/base/TaskQueue.h"
#include "platform/resources/AnimationCache.h"
#include "platform/resources/FileUtils.h"
#include "platform/resources/MissingFileLog.h"
#include "platform/resources/SkeletonDataCache.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/resources/TextureCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <png.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace gn::testing {

inline const std::string kFixtures = std::string(GRAVENOOK_SOURCE_DIR) + "/tests/platform/resources/fixtures";

// A folder of its own per test, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("gn-res-") + std::to_string(::getpid()) + "-" +
                           (info ? std::string(info->test_suite_name()) + "." + info->name() : "x");
        std::replace(name.begin(), name.end(), '/', '_');
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string path() const { return path_.string(); }
    std::string file(const std::string& relative) const { return (path_ / relative).string(); }

    // Writes text at a relative path, making its folders.
    void write(const std::string& relative, const std::string& content) const {
        const auto target = path_ / relative;
        std::filesystem::create_directories(target.parent_path());
        std::ofstream(target, std::ios::binary) << content;
    }

    // A real grey PNG of the given size, written with libpng.
    bool writePng(const std::string& relative, int width, int height) const {
        const auto target = path_ / relative;
        std::filesystem::create_directories(target.parent_path());
        std::FILE* out = std::fopen(target.c_str(), "wb");
        if (!out) return false;
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png ? png_create_info_struct(png) : nullptr;
        if (!png || !info || setjmp(png_jmpbuf(png))) {
            png_destroy_write_struct(&png, &info);
            std::fclose(out);
            return false;
        }
        png_init_io(png, out);
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                     PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        std::vector<png_byte> row(static_cast<std::size_t>(width), 0x80);
        for (int y = 0; y < height; ++y) png_write_row(png, row.data());
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
        return std::fclose(out) == 0;
    }

private:
    std::filesystem::path path_;
};

// Every log line while it lives.
class LogRecorder {
public:
    LogRecorder()
        : id_(logging::addSink([this](std::string_view line) {
              std::lock_guard lock(mutex_);
              lines_.emplace_back(line);
          })) {}
    ~LogRecorder() { logging::removeSink(id_); }
    // Lines that contain the text.
    int count(const std::string& text) const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    int id_;
};

// Puts the lookup and both caches in a known state before and after each test.
class ResourceTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

    static void reset() {
        TextureCache& textures = TextureCache::shared();
        (void)textures.waitForWorker(std::chrono::seconds(5));
        asyncCompletions().clear();
        textures.discardPendingRequests();
        AnimationCache::shared().removeAll();
        SkeletonDataCache::shared().removeAll();
        SpriteFrameCache::shared().removeAll();
        textures.removeAllTextures();
        textures.clearStandIns();
        textures.setMissingImagePolicy(MissingImagePolicy::Strict);
        FileUtils::shared().setSearchPaths({});
        FileUtils::shared().setResourceRoot({});
        FileUtils::shared().setAssetFolders({});
        forgetMissingFileReports();
        AutoreleasePool::shared().drain();
    }

    // Delivers async completions until `done` holds, waiting for the worker between drains.
    // Bounded, so a lost completion fails the test instead of hanging it.
    template <typename Done>
    static bool deliverUntil(Done done) {
        constexpr int kAttempts = 500;
        for (int i = 0; i < kAttempts && !done(); ++i) {
            (void)TextureCache::shared().waitForWorker(std::chrono::milliseconds(10));
            asyncCompletions().drain();
        }
        return done();
    }
};

}  // namespace gn::testing
