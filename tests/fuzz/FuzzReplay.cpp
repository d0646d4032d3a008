// The main of a fuzz driver built without libFuzzer: it replays the seed corpus, then a fixed
// number of seeded random mutations of it, so every test run exercises the drivers under the
// sanitizers in the same, repeatable way. An input that aborts the run is named and its bytes
// are left in "fuzz-failure.bin" in the current folder, to replay it alone.
//
//   fuzz_json [--mutations=N] [--seed=S] FILE_OR_FOLDER...
#include "FuzzInput.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kDefaultMutations = 500;
constexpr std::uint32_t kDefaultSeed = 20261226;
constexpr std::size_t kMaxInputBytes = 64 * 1024;
constexpr int kMaxEditsPerMutation = 8;

// Bytes that mean something to one parser or another: brackets, quotes, escapes, formats,
// separators, digits, signs, the zero byte that cuts parts, and the ends of the byte range.
constexpr std::string_view kTelling{"{}[]<>\"'\\/%=:-+.,;# \t\n\r\0\xff\x80\xc3 0123456789eEdfsnx", 45};

using Input = std::vector<std::uint8_t>;

struct Seed {
    std::string name;
    Input bytes;
};

bool readFile(const fs::path& path, Input& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    if (bytes.size() > kMaxInputBytes) bytes.resize(kMaxInputBytes);
    return true;
}

void addSeeds(const fs::path& path, std::vector<Seed>& seeds) {
    std::error_code error;
    if (fs::is_directory(path, error)) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(path, error)) {
            if (entry.is_regular_file(error)) files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());  // the same order on every machine
        for (const fs::path& file : files) addSeeds(file, seeds);
        return;
    }
    Seed seed{path.string(), {}};
    if (readFile(path, seed.bytes))
        seeds.push_back(std::move(seed));
    else
        std::fprintf(stderr, "fuzz replay: cannot read %s\n", path.string().c_str());
}

class Mutator {
public:
    Mutator(std::uint32_t seed, const std::vector<Seed>& seeds) : random_(seed), seeds_(seeds) {}

    Input next() {
        Input input = seeds_.empty() ? Input{} : seeds_[below(seeds_.size())].bytes;
        const int edits = 1 + static_cast<int>(below(kMaxEditsPerMutation));
        for (int i = 0; i < edits; ++i) edit(input);
        if (input.size() > kMaxInputBytes) input.resize(kMaxInputBytes);
        return input;
    }

private:
    std::size_t below(std::size_t bound) {
        return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_);
    }
    std::uint8_t tellingByte() { return static_cast<std::uint8_t>(kTelling[below(kTelling.size())]); }

    void edit(Input& input) {
        const std::size_t at = below(input.size() + 1);
        switch (below(7)) {
            case 0:  // flip one bit
                if (at < input.size()) input[at] ^= static_cast<std::uint8_t>(1u << below(8));
                break;
            case 1:  // overwrite with a telling byte
                if (at < input.size()) input[at] = tellingByte();
                break;
            case 2:  // insert a telling byte
                input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), tellingByte());
                break;
            case 3: {  // erase a run
                const std::size_t length = std::min(input.size() - std::min(at, input.size()), 1 + below(16));
                if (at < input.size())
                    input.erase(input.begin() + static_cast<std::ptrdiff_t>(at),
                                input.begin() + static_cast<std::ptrdiff_t>(at + length));
                break;
            }
            case 4: {  // repeat a run, as nesting and long fields come about
                if (at >= input.size()) break;
                const std::size_t length = std::min(input.size() - at, 1 + below(8));
                const Input run(input.begin() + static_cast<std::ptrdiff_t>(at),
                                input.begin() + static_cast<std::ptrdiff_t>(at + length));
                const std::size_t times = 1 + below(64);
                for (std::size_t t = 0; t < times && input.size() < kMaxInputBytes; ++t)
                    input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), run.begin(), run.end());
                break;
            }
            case 5: {  // splice in a piece of another seed
                if (seeds_.empty()) break;
                const Input& other = seeds_[below(seeds_.size())].bytes;
                const std::size_t from = below(other.size() + 1);
                const std::size_t length = std::min(other.size() - from, below(64));
                input.insert(input.begin() + static_cast<std::ptrdiff_t>(at),
                             other.begin() + static_cast<std::ptrdiff_t>(from),
                             other.begin() + static_cast<std::ptrdiff_t>(from + length));
                break;
            }
            default:  // cut the end off
                input.resize(at);
                break;
        }
    }

    std::mt19937 random_;
    const std::vector<Seed>& seeds_;
};

template <typename Number>
bool optionValue(std::string_view arg, std::string_view name, Number& value) {
    if (arg.substr(0, name.size()) != name) return false;
    arg.remove_prefix(name.size());
    const auto [end, error] = std::from_chars(arg.data(), arg.data() + arg.size(), value);
    return error == std::errc{} && end == arg.data() + arg.size();
}

// The input being run, for the abort handler, which may only make plain system calls.
char runningName[512] = "";
const Input* running = nullptr;

void writeText(int fd, const char* text) {
    for (std::size_t left = std::strlen(text); left > 0;) {
        const ssize_t written = ::write(fd, text, left);
        if (written <= 0) return;
        text += written;
        left -= static_cast<std::size_t>(written);
    }
}

extern "C" void keepFailingInput(int signal) {
    writeText(STDERR_FILENO, "fuzz replay: failed on ");
    writeText(STDERR_FILENO, runningName);
    writeText(STDERR_FILENO, "; its bytes are in fuzz-failure.bin\n");
    const int fd = ::open("fuzz-failure.bin", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0 && running && !running->empty()) (void)!::write(fd, running->data(), running->size());
    if (fd >= 0) ::close(fd);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void run(const Input& input, const std::string& name) {
    std::snprintf(runningName, sizeof runningName, "%s", name.c_str());
    running = &input;
    LLVMFuzzerTestOneInput(input.data(), input.size());
    running = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    std::size_t mutations = kDefaultMutations;
    std::uint32_t seed = kDefaultSeed;
    std::vector<Seed> seeds;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (optionValue(arg, "--mutations=", mutations) || optionValue(arg, "--seed=", seed)) continue;
        if (arg.substr(0, 2) == "--") {
            std::fprintf(stderr, "usage: %s [--mutations=N] [--seed=S] FILE_OR_FOLDER...\n", argv[0]);
            return 2;
        }
        addSeeds(fs::path(arg), seeds);
    }
    if (seeds.empty()) {
        std::fprintf(stderr, "fuzz replay: no seed could be read\n");
        return 2;
    }

    // A sanitizer's own handlers stay: they report first, then abort.
    for (const int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
            std::signal(signal, keepFailingInput);
    }
    run({}, "the empty input");
    for (const Seed& s : seeds) run(s.bytes, s.name);
    Mutator mutator(seed, seeds);
    for (std::size_t i = 0; i < mutations; ++i)
        run(mutator.next(), "mutation " + std::to_string(i + 1) + " of seed " + std::to_string(seed));
    std::printf("fuzz replay: %zu seeds and %zu mutations (seed %u) ran clean\n", seeds.size(), mutations,
                static_cast<unsigned>(seed));
    return 0;
}
