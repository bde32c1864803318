// The sweep's command line: which bodies, how many jobs, what time limits.
#include "SweepRunner.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

namespace {

const char *const USAGE
    = "usage: lunor_sweep [--kinds] [--all-objects] [--jobs N] [--limit SECONDS] [--bound MS]\n"
      "                   [--every N]\n"
      "  Puts every built-in function of the script engine under every name a built-in reads, in\n"
      "  every way, reads it by every reader, each body in a process of its own on a bare engine\n"
      "  and on the program's, and counts the bodies that end an engine by kind.\n"
      "  --kinds    only each kind's shortest body (seconds; limit 300 and bound 60000 unless\n"
      "             given)\n"
      "  --all-objects  every kind of object, not only those that matter\n"
      "  --jobs     processes at once (default: one a core)\n"
      "  --limit    the processor time a body may take on the bare engine, in seconds (default 1)\n"
      "  --bound    the program's bound on a run, in milliseconds (default 500)\n"
      "  --every    only every N-th body of the space, for a quick look (default 1: all)\n"
      "Exits with 1 when a body ends the bare engine in no kind, ends the program's engine where\n"
      "the bare engine lives in no kind that names it, or a kind's shortest body does not end the\n"
      "engines its kind ends.\n";

// Writes *n_value only when the whole text parses as an int of at least n_least. Text such as
// "4x", a number too large for int, or 0 where the least is 1 returns false and leaves the
// caller's default as it was.
bool number(const char *n_text, int n_least, int *n_value)
{
    bool ok = false;
    const int value = QByteArray(n_text).toInt(&ok);
    if (!ok || value < n_least) {
        return false;
    }
    *n_value = value;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    SweepRunner::Options options;
    // Set before the arguments are read, so that --jobs can replace it.
    options.jobs = QThread::idealThreadCount();
    bool limitGiven = false;
    bool boundGiven = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray word = argv[i];
        // An option that needs a value but stands last fails its own branch and falls to the final
        // else. This keeps argv[++i] from reading past the last argument.
        const bool hasValue = i + 1 < argc;
        bool taken = true;
        if (word == "--help" || word == "-h") {
            fputs(USAGE, stdout);
            return 0;
        } else if (word == "--kinds") {
            options.kindsOnly = true;
        } else if (word == "--all-objects") {
            options.allObjects = true;
        } else if (word == "--jobs" && hasValue) {
            // The index moves to the value before the parse, so a refusal names the value and not
            // the option: "--jobs 0" reports "0".
            taken = number(argv[++i], 1, &options.jobs);
        } else if (word == "--limit" && hasValue) {
            taken = number(argv[++i], 1, &options.limitSeconds);
            limitGiven = true;
        } else if (word == "--bound" && hasValue) {
            taken = number(argv[++i], 1, &options.boundMs);
            boundGiven = true;
        } else if (word == "--every" && hasValue) {
            taken = number(argv[++i], 1, &options.every);
        } else {
            taken = false;
        }
        if (!taken) {
            // Exit code 2 marks a bad command line, apart from the 1 that the usage text gives to
            // a failed sweep.
            fprintf(stderr, "lunor_sweep: cannot take \"%s\"\n%s", argv[i], USAGE);
            return 2;
        }
    }
    // The shortest bodies end at once: their verdict must not hang on how busy the machine is.
    if (options.kindsOnly && !limitGiven) {
        // Decided after the loop so that word order does not matter: "--limit 5 --kinds" and
        // "--kinds --limit 5" both keep 5.
        options.limitSeconds = SweepRunner::Options::KINDS_LIMIT_SECONDS;
    }
    if (options.kindsOnly && !boundGiven) {
        options.boundMs = SweepRunner::Options::KINDS_BOUND_MS;
    }
    return SweepRunner(options).run();
}
