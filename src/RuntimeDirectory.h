// The per-user runtime directory that the toolkit looks for at start, made before it looks.
#ifndef RUNTIMEDIRECTORY_H
#define RUNTIMEDIRECTORY_H

#include <QString>

// A session that names no runtime directory (XDG_RUNTIME_DIR), as under xvfb-run or su, would
// have the toolkit fall back to <temp>/runtime-<user> with a warning on the terminal at every
// start. The program makes that directory itself, private to the user, and names it.
class RuntimeDirectory
{
public:
    // When XDG_RUNTIME_DIR is unset or empty, names the private directory in the temporary
    // folder there and returns it; empty when the variable was set already or no private
    // directory can be had, which leaves the toolkit to look and to tell why.
    static QString provide();

    // <n_temporaryDirectory>/runtime-<user>, made when missing, owned by the user and open to
    // nobody else (mode 0700, set when wider); empty when something else lies there: another
    // user's directory, a file or a symbolic link.
    static QString privateDirectory(const QString &n_temporaryDirectory);
};

#endif // RUNTIMEDIRECTORY_H
