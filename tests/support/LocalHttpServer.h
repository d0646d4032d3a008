// A tiny HTTP/1.1 server on 127.0.0.1 for tests: an ephemeral port, routes that answer a given
// reply, answer from a handler, never answer, or send raw bytes, and a record of every request.
// Handlers run on the server's connection threads. One request per connection; each connection is served on
// its own thread so a route that never answers does not hold up the others. stop() (or the destructor) ends
// everything at once.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace gn::test {

class LocalHttpServer {
public:
    struct Request {
        std::string method;
        std::string target;  // path with its query, as sent
        std::string path;    // without the query
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        // The value of the first header with this name (case-insensitive); empty when absent.
        std::string header(const std::string& name) const;
        bool hasHeader(const std::string& name) const;
    };

    struct Reply {
        int status = 200;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
    };
    using Handler = std::function<Reply(const Request&)>;

    LocalHttpServer() = default;
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Listens on 127.0.0.1 at a port the system picks. False when the socket cannot be made.
    [[nodiscard]] bool start();
    void stop();

    int port() const { return port_; }
    // "http://127.0.0.1:<port>", no trailing slash.
    std::string baseUrl() const;

    // Routes match the path without its query; an unknown path answers 404.
    void route(const std::string& path, Reply reply);
    void route(const std::string& path, Handler handler);
    // Reads the request, then keeps the connection open without a byte of reply until stop().
    void routeSilent(const std::string& path);
    // Writes these bytes as the whole reply, then closes the connection.
    void routeRaw(const std::string& path, std::string bytes);

    std::vector<Request> requests() const;

private:
    struct Route {
        enum class Kind { Handler, Silent, Raw } kind = Kind::Handler;
        Handler handler;
        std::string raw;
    };

    void acceptLoop();
    void serve(int connection);
    bool waitReadable(int fd) const;  // false once the server stops

    mutable std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::vector<Request> requests_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
    int listener_ = -1;
    int stopPipe_[2] = {-1, -1};  // readable once stop() was called
    int port_ = 0;
};

}  // namespace gn::test
