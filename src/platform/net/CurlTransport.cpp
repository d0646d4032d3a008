/*
 * Sends HTTP requests through a libcurl loaded at run time, with one worker thread driving all
 * transfers. The engine thread wraps each request in a Job and queues it under the mutex; the
 * first request also loads the library and starts the worker. The worker takes the queue, gives
 * each job an easy handle on the shared multi handle, and calls the job's callback when the
 * transfer ends. The mutex guards just the queue and the stop flag, so callbacks run without it.
 * Destruction stops and joins the worker before the multi handle is freed.
 */
#include "platform/net/CurlTransport.h"

#include "platform/base/Log.h"
#include "platform/base/SharedLibrary.h"

#include <curl/curl.h>

#include <cstddef>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace gn {

// The libcurl functions the transport calls, each bound by name from the loaded library:
// `curl->easy_init()` calls curl_easy_init.
#define GN_CURL_FUNCTIONS(X, prefix) \
    X(prefix, global_init)           \
    X(prefix, easy_init)             \
    X(prefix, easy_cleanup)          \
    X(prefix, easy_setopt)           \
    X(prefix, easy_getinfo)          \
    X(prefix, easy_strerror)         \
    X(prefix, slist_append)          \
    X(prefix, slist_free_all)        \
    X(prefix, multi_init)            \
    X(prefix, multi_cleanup)         \
    X(prefix, multi_wakeup)          \
    X(prefix, multi_add_handle)      \
    X(prefix, multi_remove_handle)   \
    X(prefix, multi_perform)         \
    X(prefix, multi_info_read)       \
    X(prefix, multi_poll)

// One member per entry of the list above. bindCurl expands the same list, so a function added
// there is both declared and bound.
struct CurlFunctions {
    GN_CURL_FUNCTIONS(GN_LIBRARY_FUNCTION, curl_)
};

namespace {

// A reply larger than this is refused rather than held in memory.
constexpr std::size_t kMaxReplyBytes = 32u * 1024u * 1024u;
// How long the worker sleeps in one poll when nothing happens; start() and the destructor
// wake it at once.
constexpr int kIdlePollMilliseconds = 1000;
// What a request gets without the library: the same as one to a server that cannot be reached.
constexpr const char* kNoLibraryError = "Couldn't connect to server (no HTTP library)";

// The list expands into a continuation of the expression that starts with true, so the result
// covers every function in it.
bool bindCurl(SharedLibrary& library, CurlFunctions& functions) {
    return true GN_CURL_FUNCTIONS(GN_BIND_LIBRARY_FUNCTION, curl_);
}

// The flag is static, so global_init runs once per process however many transports are made.
void initialiseCurlOnce(const CurlFunctions& curl) {
    static std::once_flag once;
    std::call_once(once, [&curl] { curl.global_init(CURL_GLOBAL_DEFAULT); });
}

// The switch names every request type; the last return only serves a value outside the enum.
const char* methodName(HttpRequest::Type type) {
    switch (type) {
        case HttpRequest::Type::Get:
            return "GET";
        case HttpRequest::Type::Post:
            return "POST";
        case HttpRequest::Type::Put:
            return "PUT";
        case HttpRequest::Type::Delete:
            return "DELETE";
    }
    return "GET";
}

CURLM* asMulti(void* multi) {
    return static_cast<CURLM*>(multi);
}

}  // namespace

// One request from start() to its report. Libcurl keeps raw pointers to the job itself, its error
// buffer and its body, so a job stays at one heap address and only its unique_ptr moves, from
// incoming_ to the worker's map.
struct CurlTransport::Job {
    HttpTransfer transfer;
    Done done;
    const CurlFunctions* curl = nullptr;  // set by prepare()
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::vector<char> received;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    // The easy handle goes first because it still refers to the header list. It must already be
    // off the multi handle by then. A job that was never prepared has both pointers null, so the
    // unset curl pointer is not touched.
    ~Job() {
        if (easy) curl->easy_cleanup(easy);
        if (headers) curl->slist_free_all(headers);
    }

    // Called by libcurl for each piece of the body. The limit is 33,554,432 bytes: with 33,554,000
    // held, a piece of 432 still fits, while one of 433 sets tooLarge and stops the transfer. This
    // catches replies that don't announce their size.
    static std::size_t write(char* data, std::size_t size, std::size_t count, void* user) {
        auto* job = static_cast<Job*>(user);
        const std::size_t bytes = size * count;
        if (job->received.size() + bytes > kMaxReplyBytes) {
            job->tooLarge = true;
            return 0;  // aborts the transfer
        }
        job->received.insert(job->received.end(), data, data + bytes);
        return bytes;
    }

    // False when libcurl refused the set-up; the job is then reported at once.
    bool prepare(const CurlFunctions& functions) {
        // Set before anything can fail, since result() and the destructor call through it.
        curl = &functions;
        easy = curl->easy_init();
        if (!easy) return false;
        // Libcurl copies each line, and the append returns the list's head, which is why the
        // pointer is reassigned.
        for (const std::string& line : transfer.headers) headers = curl->slist_append(headers, line.c_str());
        const bool sendsBody =
            transfer.type == HttpRequest::Type::Post || transfer.type == HttpRequest::Type::Put;
        // No "Expect: 100-continue" round trip before a body.
        if (sendsBody) headers = curl->slist_append(headers, "Expect:");

        bool ok = curl->easy_setopt(easy, CURLOPT_URL, transfer.url.c_str()) == CURLE_OK;
        curl->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl->easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl->easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl->easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                          static_cast<long>(transfer.connectTimeout.count()));
        curl->easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(transfer.totalTimeout.count()));
        // The buffer starts out empty, so result() can tell whether libcurl wrote a message.
        curl->easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        curl->easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Job::write);
        curl->easy_setopt(easy, CURLOPT_WRITEDATA, this);
        // A reply that announces its size is refused before its body is read.
        curl->easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxReplyBytes));
        if (headers) curl->easy_setopt(easy, CURLOPT_HTTPHEADER, headers);

        switch (transfer.type) {
            case HttpRequest::Type::Get:
                curl->easy_setopt(easy, CURLOPT_HTTPGET, 1L);
                break;
            case HttpRequest::Type::Post:
                curl->easy_setopt(easy, CURLOPT_POST, 1L);
                break;
            case HttpRequest::Type::Put:
            case HttpRequest::Type::Delete:
                // This replaces only the verb. A PUT is otherwise built like a POST by the body
                // options below; a DELETE goes out without a body, and any transfer.body is
                // ignored.
                curl->easy_setopt(easy, CURLOPT_CUSTOMREQUEST, methodName(transfer.type));
                break;
        }
        if (sendsBody) {
            // The body lives in this job until the transfer ends, so no copy is needed.
            curl->easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                              static_cast<curl_off_t>(transfer.body.size()));
            // A null pointer would make libcurl ask its read callback for the body, so an empty
            // body is passed as an empty literal with length 0.
            curl->easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.body.empty() ? "" : transfer.body.data());
        }
        return ok;
    }

    // Moves the received bytes out, so it is good for one call. A 404 that arrives whole is
    // complete with status 404; a timeout halfway through a 200 keeps the status and the partial
    // body but is not complete. Without any status the code is -1.
    HttpTransferResult result(CURLcode code) {
        HttpTransferResult out;
        long status = 0;
        if (easy) curl->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        out.statusCode = status > 0 ? status : -1;
        out.complete = code == CURLE_OK;
        if (tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            // What arrived before the refusal is no reply: none of it reaches the caller.
            out.error = "reply too large";
            received = {};
            return out;
        }
        out.body = std::move(received);
        if (!out.complete) out.error = errorText[0] != '\0' ? errorText : curl->easy_strerror(code);
        return out;
    }
};

CurlTransport::CurlTransport(std::string libraryFile) : libraryFile_(std::move(libraryFile)) {}

// The wakeup cuts short a poll that could otherwise last up to a second. After the join no other
// thread uses the queue or the multi handle, so both can go without the lock; jobs still queued
// are dropped unreported.
CurlTransport::~CurlTransport() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    if (multi_) curl_->multi_wakeup(asMulti(multi_));
    if (worker_.joinable()) worker_.join();
    incoming_.clear();
    if (multi_) curl_->multi_cleanup(asMulti(multi_));
}

void CurlTransport::start(HttpTransfer transfer, Done done) {
    auto job = std::make_unique<Job>();
    job->transfer = std::move(transfer);
    job->done = std::move(done);
    // Tried once per transport: after a failure, later requests fail at once without another load.
    if (library_ == Library::NotLoaded) library_ = prepare() ? Library::Ready : Library::Missing;
    if (library_ == Library::Missing) {
        HttpTransferResult result;
        result.error = kNoLibraryError;
        // Here the callback runs on the calling thread, before start() returns.
        job->done(std::move(result));
        return;
    }
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        incoming_.push_back(std::move(job));
    }
    // The worker starts only after prepare() has set curl_ and multi_, so it can read them without
    // the lock.
    if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
    // Libcurl remembers a wakeup sent while no poll is running, so a job queued just before the
    // worker goes to sleep is not left waiting.
    curl_->multi_wakeup(asMulti(multi_));
}

bool CurlTransport::prepare() {
    std::string error;
    curl_ = loadFunctions(libraryFile_, error, &bindCurl);
    if (!curl_) {
        engineLog("HTTP: cannot load %s (%s); every request fails as without a network", libraryFile_.c_str(),
                  error.c_str());
        return false;
    }
    // On the engine thread, like every request: the TLS library keeps what it sets up here for
    // the thread that called it.
    initialiseCurlOnce(*curl_);
    multi_ = curl_->multi_init();
    // curl_ stays set here while multi_ is null, which is why the destructor tests multi_.
    if (!multi_) {
        engineLog("HTTP: libcurl could not start; every request fails as without a network");
        return false;
    }
    return true;
}

void CurlTransport::run() {
    const CurlFunctions& curl = *curl_;
    CURLM* multi = asMulti(multi_);
    std::unordered_map<CURL*, std::unique_ptr<Job>> active;
    for (;;) {
        std::vector<std::unique_ptr<Job>> arrived;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            // Takes the whole queue in one swap, so start() never waits for a job's set-up or
            // callback.
            arrived.swap(incoming_);
        }
        for (auto& job : arrived) {
            // A job refused here never enters the map; it is reported at once and freed with the
            // arrived list.
            if (!job->prepare(curl) || curl.multi_add_handle(multi, job->easy) != CURLM_OK) {
                job->done(job->result(CURLE_FAILED_INIT));
                continue;
            }
            CURL* easy = job->easy;
            active.emplace(easy, std::move(job));
        }
        int running = 0;
        // Does whatever work is possible now without blocking.
        curl.multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl.multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto found = active.find(message->easy_handle);
            if (found == active.end()) continue;
            std::unique_ptr<Job> job = std::move(found->second);
            active.erase(found);
            curl.multi_remove_handle(multi, job->easy);
            job->done(job->result(message->data.result));
        }
        // Returns early on socket activity, a libcurl timer or a wakeup, then the loop checks for
        // a stop and new jobs.
        curl.multi_poll(multi, nullptr, 0, kIdlePollMilliseconds, nullptr);
    }
    // Shutting down: transfers still running end here, unreported.
    for (auto& [easy, job] : active) curl.multi_remove_handle(multi, easy);
}

}  // namespace gn
