#include "BenchModes.h"

#include <QByteArray>

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "window") == 0)
        return runWindowBench(argc, argv);
    return runModelFilesBench(argc, argv);
}
