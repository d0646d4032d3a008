// scripts/backend.sh's own promises, with a stand-in for parse-server on a real private cluster:
// a taken port is refused in one line, a failure half-way stops what was started, `up` twice
// starts nothing twice, and `down` kills a server that ignores TERM and returns only once both
// servers have exited and their ports are free.
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace gn::testing {
namespace {

const std::string kScript = std::string(GRAVENOOK_SOURCE_DIR) + "/scripts/backend.sh";

// Answers every request with 200 and a body that passes the health check; started the way the
// script starts parse-server. FAKE_MODE "exit" makes it die at once, "stubborn" ignore TERM.
constexpr const char* kFakeServer = R"(const fs = require('fs');
const config = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
if (process.env.FAKE_MODE === 'exit') process.exit(1);
if (process.env.FAKE_MODE === 'stubborn') process.on('SIGTERM', () => {});
require('http').createServer((request, response) => {
  request.resume();
  request.on('end', () => response.end('{"status":"ok"}'));
}).listen(config.port, config.host);
)";

// A port nothing listens on at the moment.
int freePort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(socket, reinterpret_cast<sockaddr*>(&address), size);
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(socket);
    return ntohs(address.sin_port);
}

int otherFreePort(int than) {
    int port = freePort();
    while (port == than) port = freePort();
    return port;
}

bool listening(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected = ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return connected;
}

// The command line of a process; empty once it has gone. Read with plain reads: a process
// of the shared machine may end during the read, which a stream reports by throwing.
std::string commandLineOf(const std::filesystem::path& process) {
    std::string line;
    const int file = ::open((process / "cmdline").c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return line;
    char chunk[4096];
    for (ssize_t got; (got = ::read(file, chunk, sizeof chunk)) > 0;)
        line.append(chunk, static_cast<std::size_t>(got));
    ::close(file);
    return line;
}

// Processes whose command line names `text`.
int processesNaming(const std::string& text) {
    int count = 0;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos || name == std::to_string(::getpid()))
            continue;
        count += commandLineOf(entry.path()).find(text) != std::string::npos;
    }
    return count;
}

bool toolsPresent() {
    const std::vector<std::string> find = {"-c",
                                           "command -v node && command -v jq && command -v curl && "
                                           "ls /usr/lib/postgresql/*/bin/initdb"};
    TempFolder folder;
    return runProgram("/bin/bash", find, folder.file("out")).exitCode == 0;
}

class BackendScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The cluster's user reaches its folder through this one when the tests run as root.
        ::chmod(folder.path().c_str(), 0711);
        const std::string bin = cache + "/parse-server-9.10.0/node_modules/parse-server/bin";
        std::filesystem::create_directories(bin);
        std::ofstream(bin + "/parse-server") << kFakeServer;
    }

    // Through env(1), so that this run's values replace those of a backend the test command
    // started, and the backend that the other tests use is never touched.
    ProgramRun backend(const std::string& command, const std::string& mode = "") {
        return runProgram("/usr/bin/env",
                          {"-u", "GRAVENOOK_BACKEND_FILE", "-u", "GRAVENOOK_BACKEND_APP_ID", "-u",
                           "GRAVENOOK_BACKEND_REST_KEY", "-u", "GRAVENOOK_BACKEND_MASTER_KEY",
                           "GRAVENOOK_BACKEND_PORT=" + std::to_string(port),
                           "GRAVENOOK_BACKEND_DB_PORT=" + std::to_string(dbPort),
                           "GRAVENOOK_BACKEND_CACHE=" + cache, "GRAVENOOK_BACKEND_RUN=" + run,
                           "GRAVENOOK_BACKEND_STOP_WAIT=1", "FAKE_MODE=" + mode, kScript, command},
                          folder.file(command + ".out"));
    }

    void requireTools() {
        if (!toolsPresent())
            GTEST_SKIP()
                << "needs node, jq, curl and PostgreSQL's server tools (scripts/backend.sh up installs them)";
    }

    void expectNothingLeft() {
        EXPECT_EQ(processesNaming(run), 0) << "a server of the run is still running";
        EXPECT_FALSE(listening(port));
        EXPECT_FALSE(listening(dbPort));
    }

    TempFolder folder;
    std::string cache = folder.file("cache");
    std::string run = folder.file("run");
    int port = freePort();
    int dbPort = otherFreePort(port);
};

TEST_F(BackendScriptTest, ATakenPortIsRefusedInOneLine) {
    const int taken = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(::bind(taken, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(::listen(taken, 1), 0);
    ::getsockname(taken, reinterpret_cast<sockaddr*>(&address), &size);
    const int takenPort = ntohs(address.sin_port);

    for (int* which : {&port, &dbPort}) {
        const int own = *which;
        *which = takenPort;
        const ProgramRun up = backend("up");
        *which = own;
        EXPECT_EQ(up.exitCode, 1);
        EXPECT_EQ(up.output.find("port " + std::to_string(takenPort) + " is taken"), 9u) << up.output;
        EXPECT_EQ(up.output.find('\n'), up.output.size() - 1) << up.output;
    }
    ::close(taken);
}

TEST_F(BackendScriptTest, AFailureHalfWayStopsWhatUpStarted) {
    requireTools();
    const ProgramRun up = backend("up", "exit");
    EXPECT_EQ(up.exitCode, 1);
    EXPECT_NE(up.output.find("parse-server exited while starting"), std::string::npos) << up.output;
    EXPECT_NE(up.output.find("stopped what it started"), std::string::npos) << up.output;
    expectNothingLeft();
    EXPECT_EQ(backend("down").exitCode, 0) << "the run folder left for its logs is deleted";
    EXPECT_FALSE(std::filesystem::exists(run));
}

TEST_F(BackendScriptTest, UpTwiceStartsOnceAndDownKillsAServerThatIgnoresTerm) {
    requireTools();
    ProgramRun up = backend("up", "stubborn");
    ASSERT_EQ(up.exitCode, 0) << up.output;
    EXPECT_TRUE(listening(port));
    EXPECT_TRUE(listening(dbPort));
    up = backend("up", "stubborn");
    EXPECT_EQ(up.exitCode, 0);
    EXPECT_NE(up.output.find("already up"), std::string::npos) << up.output;
    EXPECT_EQ(backend("status").exitCode, 0);

    const ProgramRun down = backend("down");
    EXPECT_EQ(down.exitCode, 0) << down.output;
    EXPECT_NE(down.output.find("did not stop within 1 s; killing it"), std::string::npos) << down.output;
    expectNothingLeft();
    EXPECT_FALSE(std::filesystem::exists(run));
    EXPECT_EQ(backend("status").exitCode, 3);
}

}  // namespace
}  // namespace gn::testing
