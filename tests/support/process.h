#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

/// One of our programs running beside a test, spoken to a line at a time on its standard input and output.
class Process {
public:
    explicit Process(std::vector<std::string> arguments) {
        // Closed on exec, or every program started after this one would hold its input open, and it would never end.
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        for (int end : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, end);
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]), close(out[1]);
        input = in[1], output = out[0];
    }

    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    ~Process() {
        Close();
        if (output >= 0) close(output);
        if (pid == 0) return;
        // Given a few seconds to finish as it would, and stopped otherwise.
        for (int tries = 0; tries < 100 && waitpid(pid, nullptr, WNOHANG) == 0; ++tries) usleep(50'000);
        if (waitpid(pid, nullptr, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

    bool Started() const { return pid != 0; }

    void Write(const std::string& line) {
        const std::string text = line + "\n";
        if (input >= 0 && write(input, text.data(), text.size()) < 0) Close();
    }

    /// The next line that it writes, if one comes within `seconds`.
    std::optional<std::string> ReadLine(float seconds) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        while (true) {
            if (auto end = buffer.find('\n'); end != std::string::npos) {
                std::string line = buffer.substr(0, end);
                buffer.erase(0, end + 1);
                return line;
            }
            auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return std::nullopt;
            pollfd ready{output, POLLIN, 0};
            if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
            char chunk[65536];
            const ssize_t got = read(output, chunk, sizeof chunk);
            if (got <= 0) return std::nullopt;
            buffer.append(chunk, static_cast<size_t>(got));
        }
    }

    /// Ends its input, as the end of a script does.
    void Close() {
        if (input >= 0) close(input);
        input = -1;
    }

    /// Whether it has ended within `seconds`.
    bool Ended(float seconds) {
        for (int tries = 0; pid && tries <= seconds * 20; ++tries) {
            if (waitpid(pid, nullptr, WNOHANG) == pid) return pid = 0, true;
            usleep(50'000);
        }
        return pid == 0;
    }

    void Signal(int signal) const {
        if (pid) kill(pid, signal);
    }

private:
    pid_t pid = 0;
    int input = -1, output = -1;
    std::string buffer;
};
