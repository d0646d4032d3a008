/*
 * Decodes image files one at a time, in submission order, on a thread started by the first submit.
 * The queue and flags are shared under one mutex, and results leave through the deliver callback
 * on that thread.
 */
#include "platform/resources/ImageDecodeWorker.h"

namespace gn {

ImageDecodeWorker::ImageDecodeWorker(Deliver deliver) : deliver_(std::move(deliver)) {}

ImageDecodeWorker::~ImageDecodeWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Queued jobs end undelivered; a decode already running is still delivered before the join
        // returns.
        jobs_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void ImageDecodeWorker::submit(std::uint64_t id, std::string fullPath) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({id, std::move(fullPath)});
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

bool ImageDecodeWorker::waitUntilIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, timeout, [this] { return jobs_.empty() && !busy_; });
}

void ImageDecodeWorker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Covers the job already off the queue, so waitUntilIdle holds out until its delivery has
        // returned.
        busy_ = true;
        lock.unlock();
        DecodedImage image = decodeImageFile(job.fullPath);
        deliver_(job.id, image);
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

}  // namespace gn
