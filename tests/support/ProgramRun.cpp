#include "support/ProgramRun.h"

#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>

extern char** environ;

namespace gn::testing {

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::string& outputFile, const std::vector<std::string>& extraEnv) {
    std::vector<std::string> argCopies;
    argCopies.push_back(program);
    argCopies.insert(argCopies.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : argCopies) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<std::string> envCopies = extraEnv;
    std::vector<char*> envp;
    for (std::string& entry : envCopies) envp.push_back(entry.data());
    for (char** entry = environ; *entry; ++entry) envp.push_back(*entry);
    envp.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    ProgramRun run;
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return run;
    int status = 0;
    waitpid(child, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream in(outputFile);
    std::ostringstream text;
    text << in.rdbuf();
    run.output = text.str();
    return run;
}

namespace {

// The run's options after the ones that choose headless or window.
std::vector<std::string> gameArgs(const TempFolder& folder, const HeadlessRun& run) {
    std::vector<std::string> args{"--frames", std::to_string(run.frames), "--data", run.data};
    for (const std::string& assets : run.assets) args.insert(args.end(), {"--assets", assets});
    if (!run.script.empty()) {
        const std::string input = folder.file("input.txt");
        std::ofstream(input) << run.script;
        args.insert(args.end(), {"--input", input});
    }
    args.insert(args.end(), run.args.begin(), run.args.end());
    return args;
}

}  // namespace

ProgramRun runHeadless(const TempFolder& folder, const HeadlessRun& run) {
    std::vector<std::string> args = gameArgs(folder, run);
    args.insert(args.begin(), "--headless");
    return runProgram(kGameProgram, args, folder.file("output.txt"), run.env);
}

ProgramRun runInWindow(const TempFolder& folder, const VirtualDisplay& display, const HeadlessRun& run) {
    std::vector<std::string> env = run.env;  // the run's own entries win
    const std::vector<std::string> displayEnv = display.environment();
    env.insert(env.end(), displayEnv.begin(), displayEnv.end());
    // SDL's X11 driver loads the system's D-Bus and X extension libraries and unloads them at
    // quit with memory of theirs still held, which the sanitizer build's leak check would report
    // as the game's. Address and undefined-behaviour checks stay on; the headless runs of the
    // same screens keep the leak check.
    env.emplace_back("ASAN_OPTIONS=detect_leaks=0");
    return runProgram(kGameProgram, gameArgs(folder, run), folder.file("output.txt"), env);
}

}  // namespace gn::testing
