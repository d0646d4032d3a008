/*
 * A small HTTP/1.1 server on the loopback address that records what clients send and answers by
 * path. start() opens the socket and an accept thread, which gives each connection its own thread;
 * that thread reads one request, records it, replies by its route and closes. The mutex guards the
 * routes, the recorded requests and the list of connection threads. Blocking reads and accepts
 * first wait on both their socket and a stop pipe, which is how stop() wakes every thread before
 * joining it.
 */
#include "support/LocalHttpServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace gn::test {
namespace {

// Limits the header and body of one request together to 8 MiB; a connection that goes over it is
// closed without a reply.
constexpr std::size_t kMaxRequestBytes = 8u * 1024u * 1024u;

// The unsigned char parameter matters: std::tolower is undefined for negative values other than
// EOF, which a plain char can hold.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

const char* reasonPhrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 204:
            return "No Content";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

// send() may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a client that has
// hung up into an error return; without it SIGPIPE would end the test program.
void writeAll(int fd, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace

// Names are compared without case and the first match wins. A missing header and an empty one both
// give an empty string; hasHeader() tells them apart.
std::string LocalHttpServer::Request::header(const std::string& name) const {
    const std::string wanted = lower(name);
    for (const auto& [key, value] : headers) {
        if (lower(key) == wanted) return value;
    }
    return {};
}

bool LocalHttpServer::Request::hasHeader(const std::string& name) const {
    const std::string wanted = lower(name);
    return std::any_of(headers.begin(), headers.end(),
                       [&](const auto& h) { return lower(h.first) == wanted; });
}

LocalHttpServer::~LocalHttpServer() {
    stop();
}

bool LocalHttpServer::start() {
    if (listener_ >= 0) return true;
    // The pipe must exist before the accept thread starts, since waitReadable() polls it.
    if (::pipe(stopPipe_) != 0) return false;
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0) return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname() reads back below, so servers of
    // tests run in parallel do not collide.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(listener_, 64) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(listener_);
        listener_ = -1;
        return false;
    }
    port_ = ntohs(address.sin_port);
    // The socket is already listening here, so a client may connect as soon as start() returns,
    // even before this thread first runs.
    acceptor_ = std::thread([this] { acceptLoop(); });
    return true;
}

void LocalHttpServer::stop() {
    // The byte is never read, so the pipe stays readable and wakes every waiting thread, not just
    // one.
    if (stopPipe_[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = ::write(stopPipe_[1], &byte, 1);
    }
    // Joined first: once the accept thread has ended, no new connection thread can be added to the
    // list.
    if (acceptor_.joinable()) acceptor_.join();
    std::vector<std::thread> connections;
    {
        std::lock_guard lock(mutex_);
        // The threads are taken out under the lock but joined without it, because serve() needs
        // the same mutex to record its request and would otherwise deadlock with stop(). A handler
        // still running is waited for.
        connections.swap(connections_);
    }
    for (std::thread& connection : connections) connection.join();
    if (listener_ >= 0) ::close(listener_);
    listener_ = -1;
    // Closed last, when no thread polls the pipe any more. The -1 values make a second stop()
    // harmless.
    for (int& fd : stopPipe_) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

std::string LocalHttpServer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void LocalHttpServer::route(const std::string& path, Reply reply) {
    route(path, [reply](const Request&) { return reply; });
}

// Replaces any earlier route of the same path. Handlers run on connection threads, so one may be
// called several times at once and must guard what it shares with the test.
void LocalHttpServer::route(const std::string& path, Handler handler) {
    std::lock_guard lock(mutex_);
    routes_[path] = Route{Route::Kind::Handler, std::move(handler), {}};
}

void LocalHttpServer::routeSilent(const std::string& path) {
    std::lock_guard lock(mutex_);
    routes_[path] = Route{Route::Kind::Silent, {}, {}};
}

// The bytes go out exactly as given, with no status line or length added.
void LocalHttpServer::routeRaw(const std::string& path, std::string bytes) {
    std::lock_guard lock(mutex_);
    routes_[path] = Route{Route::Kind::Raw, {}, std::move(bytes)};
}

// A copy, in the order in which requests were completely read; those that matched no route are
// included.
std::vector<LocalHttpServer::Request> LocalHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

// Blocks until `fd` has something to report or stop() is called; stop() wins when both are true.
// Any event on `fd` counts, including a hang-up or error, so the accept or recv that follows meets
// it instead of this loop spinning.
bool LocalHttpServer::waitReadable(int fd) const {
    pollfd fds[2] = {{fd, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
    for (;;) {
        const int ready = ::poll(fds, 2, -1);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0 || (fds[1].revents & POLLIN)) return false;
        if (fds[0].revents) return true;
    }
}

void LocalHttpServer::acceptLoop() {
    while (waitReadable(listener_)) {
        const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        std::lock_guard lock(mutex_);
        // Finished threads stay in the list until stop() joins them.
        connections_.emplace_back([this, connection] { serve(connection); });
    }
}

// Owns the descriptor and closes it on every path. A request cut short by the client or by stop()
// is neither recorded nor answered.
void LocalHttpServer::serve(int connection) {
    std::string data;
    char buffer[4096];
    auto readMore = [&]() {
        if (!waitReadable(connection)) return false;
        const ssize_t n = ::recv(connection, buffer, sizeof(buffer), 0);
        if (n <= 0) return false;
        data.append(buffer, static_cast<std::size_t>(n));
        return data.size() <= kMaxRequestBytes;
    };

    std::size_t headerEnd;
    // The blank line may arrive split over several reads, so all the data so far is searched
    // again. Part of the body may already follow it.
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
        if (!readMore()) {
            ::close(connection);
            return;
        }
    }

    Request request;
    std::size_t lineStart = 0;
    std::size_t lineEnd = data.find("\r\n");
    const std::string requestLine = data.substr(0, lineEnd);
    const auto firstSpace = requestLine.find(' ');
    const auto secondSpace = requestLine.find(' ', firstSpace + 1);
    request.method = requestLine.substr(0, firstSpace);
    // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, so the target is the 6 characters
    // "/a?x=1" and the path is "/a".
    request.target = requestLine.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    request.path = request.target.substr(0, request.target.find('?'));
    lineStart = lineEnd + 2;
    // The last header's line break is the first half of the blank-line mark at `headerEnd`, so
    // that line is still read before the loop ends.
    while (lineStart < headerEnd) {
        lineEnd = data.find("\r\n", lineStart);
        const std::string line = data.substr(lineStart, lineEnd - lineStart);
        const auto colon = line.find(':');
        if (colon != std::string::npos)
            request.headers.emplace_back(line.substr(0, colon), trim(line.substr(colon + 1)));
        lineStart = lineEnd + 2;
    }

    const std::string lengthText = request.header("Content-Length");
    // A missing or non-numeric length gives 0, so a body sent without Content-Length is not read.
    const std::size_t bodyLength = lengthText.empty() ? 0 : std::strtoul(lengthText.c_str(), nullptr, 10);
    // A client that sends this header holds its body back until it gets the interim reply, or
    // until it tires of waiting.
    if (lower(request.header("Expect")) == "100-continue")
        writeAll(connection, "HTTP/1.1 100 Continue\r\n\r\n");
    const std::size_t bodyStart = headerEnd + 4;
    while (data.size() < bodyStart + bodyLength) {
        if (!readMore()) {
            ::close(connection);
            return;
        }
    }
    request.body = data.substr(bodyStart, bodyLength);

    Route route;
    bool found = false;
    {
        std::lock_guard lock(mutex_);
        // Recorded before any reply is sent, so a client that has its answer will find its request
        // in requests().
        requests_.push_back(request);
        auto it = routes_.find(request.path);
        if (it != routes_.end()) {
            // Copied so that the handler runs without the lock: it may call route() or requests()
            // itself, and a slow one does not hold up other connections.
            route = it->second;
            found = true;
        }
    }

    if (found && route.kind == Route::Kind::Silent) {
        // Hold the connection without answering; a closed client or stop() ends the wait.
        while (waitReadable(connection)) {
            if (::recv(connection, buffer, sizeof(buffer), 0) <= 0) break;
        }
    } else if (found && route.kind == Route::Kind::Raw) {
        writeAll(connection, route.raw);
    } else {
        // A path without a route gets a 404 and does not fail the test by itself.
        const Reply reply = found ? route.handler(request) : Reply{404, {}, "not found"};
        std::string out =
            "HTTP/1.1 " + std::to_string(reply.status) + " " + reasonPhrase(reply.status) + "\r\n";
        for (const auto& [name, value] : reply.headers) out += name + ": " + value + "\r\n";
        // The length and the close are added to every such reply, so a route's own headers should
        // not repeat them.
        out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
        out += reply.body;
        writeAll(connection, out);
    }
    ::shutdown(connection, SHUT_RDWR);
    ::close(connection);
}

}  // namespace gn::test
