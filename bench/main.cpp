#include "BenchModes.h"

#include <QByteArray>

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "window") == 0)
        return runWindowBench(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "calls") == 0)
        return runCallCostBench(argc, argv);
    if (argc > 1 && (qstrcmp(argv[1], "shapes") == 0 || qstrcmp(argv[1], "shapes-run") == 0))
        return runChainShapesBench(argc, argv);
    return runModelFilesBench(argc, argv);
}
