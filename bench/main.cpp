/*
 * Picks the benchmark to run from the first argument, with the model files as the choice when it
 * names no mode.
 */
#include "BenchModes.h"
#include "BenchUsage.h"

#include <QByteArray>

int main(int argc, char **argv)
{
    // The window mode has options of its own and tells them itself.
    if (argc > 1 && qstrcmp(argv[1], "window") == 0)
        return runWindowBench(argc, argv);
    // Comes after the window check, which would otherwise lose its help flag here.
    for (int i = 1; i < argc; ++i) {
        if (BenchUsage::isHelp(QString::fromLocal8Bit(argv[i])))
            return BenchUsage::help();
    }
    // This mode takes no arguments, so a second one is refused.
    if (argc > 1 && qstrcmp(argv[1], "calls") == 0)
        return argc > 2 ? BenchUsage::refuse(QString::fromLocal8Bit(argv[2]))
                        : runCallCostBench(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "profile") == 0)
        return runProfileBench(argc, argv);
    if (argc > 1 && (qstrcmp(argv[1], "shapes") == 0 || qstrcmp(argv[1], "shapes-run") == 0))
        return runChainShapesBench(argc, argv);
    return runModelFilesBench(argc, argv);
}
