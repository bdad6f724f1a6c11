// first_line PROGRAM [ARGS...]: starts PROGRAM with its standard output on a
// pipe and prints the wall time from the start until the first line arrives,
// and the program's peak resident memory once it has ended, as
// "<milliseconds> <kilobytes>".
#include <chrono>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return 1;
    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execv(argv[1], argv + 1);
        _exit(127);
    }
    close(pipeEnds[1]);
    double milliseconds = -1;
    char chunk[4096];
    for (ssize_t got; (got = read(pipeEnds[0], chunk, sizeof chunk)) > 0;) {
        bool ended = false;
        for (ssize_t i = 0; i < got && !ended; ++i)
            ended = chunk[i] == '\n';
        if (ended && milliseconds < 0)
            milliseconds
                = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                      .count();
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (milliseconds < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s printed no line or failed\n", argv[1]);
        return 1;
    }
    std::printf("%.3f %ld\n", milliseconds, usage.ru_maxrss);
    return 0;
}
