// The texture cache's background thread: it reads and decodes image files and hands each result
// to a callback, on the worker thread. It owns no engine objects and touches no cache, so the
// engine thread stays the only one that changes the caches.
#pragma once

#include "platform/resources/ImageHeader.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace gn {

class ImageDecodeWorker {
public:
    // Called on the worker thread with a job's id and its result; it should only post.
    using Deliver = std::function<void(std::uint64_t id, DecodedImage image)>;

    explicit ImageDecodeWorker(Deliver deliver);
    ~ImageDecodeWorker();  // drops queued jobs and joins the thread
    ImageDecodeWorker(const ImageDecodeWorker&) = delete;
    ImageDecodeWorker& operator=(const ImageDecodeWorker&) = delete;

    // Queues a decode of the file at a full path; starts the thread on first use.
    void submit(std::uint64_t id, std::string fullPath);
    // Blocks until every submitted job has been delivered, or the timeout passes; true when idle.
    bool waitUntilIdle(std::chrono::milliseconds timeout);

private:
    struct Job {
        std::uint64_t id = 0;
        std::string fullPath;
    };

    void run();

    Deliver deliver_;
    std::mutex mutex_;
    std::condition_variable wake_;  // a job arrived, or stop
    std::condition_variable idle_;  // the queue emptied and nothing is being decoded
    std::deque<Job> jobs_;
    bool busy_ = false;  // a job is being decoded
    bool stopping_ = false;
    std::thread thread_;  // started by the first submit
};

}  // namespace gn
