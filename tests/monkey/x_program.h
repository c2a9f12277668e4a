// SPDX-License-Identifier: GPL-3.0-or-later
// The program under test, started and ended by the outside player.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace xmonkey {

// The program under test, its output caught in pipes.
class Program {
  public:
    explicit Program(std::vector<std::string> command) : command_(std::move(command)) {}
    ~Program() { kill(); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void start() {
        int out[2], err[2];
        if (pipe(out) != 0 || pipe(err) != 0) {
            std::perror("x_monkey: pipe");
            std::exit(2);
        }
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            dup2(err[1], STDERR_FILENO);
            for (int fd : {out[0], out[1], err[0], err[1]})
                ::close(fd);
            std::vector<char*> argv;
            for (std::string& a : command_)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        ::close(out[1]);
        ::close(err[1]);
        out_ = out[0];
        err_ = err[0];
        fcntl(out_, F_SETFL, O_NONBLOCK);
        fcntl(err_, F_SETFL, O_NONBLOCK);
        status_.reset();
    }

    pid_t pid() const { return pid_; }
    bool running() {
        if (pid_ <= 0 || status_) return false;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            status_ = status;
            return false;
        }
        return true;
    }
    // "status 0", "status 3", "signal 6"; empty while it runs.
    std::string ending() {
        if (running() || !status_) return {};
        if (WIFEXITED(*status_)) return "status " + std::to_string(WEXITSTATUS(*status_));
        return "signal " + std::to_string(WTERMSIG(*status_)) + " (" + strsignal(WTERMSIG(*status_)) + ")";
    }
    bool endedWell() { return !running() && status_ && WIFEXITED(*status_) && WEXITSTATUS(*status_) == 0; }

    // Whatever it has printed since last asked, on both.
    std::string printed() {
        std::string text;
        for (auto [fd, name] : {std::pair{out_, "stdout"}, std::pair{err_, "stderr"}}) {
            if (fd < 0) continue;
            std::string got;
            char buffer[4096];
            for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
                got.append(buffer, static_cast<size_t>(n));
            if (!got.empty()) text += std::string("on ") + name + ": " + got;
        }
        return text;
    }

    void kill() {
        if (running()) {
            ::kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        for (int* fd : {&out_, &err_})
            if (*fd >= 0) {
                ::close(*fd);
                *fd = -1;
            }
        pid_ = 0;
    }
    void forget() { kill(); }

  private:
    std::vector<std::string> command_;
    pid_t pid_ = 0;
    int out_ = -1, err_ = -1;
    std::optional<int> status_;
};

} // namespace xmonkey
