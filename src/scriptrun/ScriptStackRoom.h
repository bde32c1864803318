// How much of the thread's C stack is left, for the program's functions that the engine re-enters.
#ifndef SCRIPTSTACKROOM_H
#define SCRIPTSTACKROOM_H

#include <cstddef>

// The room left on the C stack of the calling thread. The engine's own functions call one another
// through its conversions (a text's toString, an object's valueOf, a getter) with no look at the
// C stack, and end the program where it runs out; a function of the program's that such a
// recursion passes at every level refuses to work once the room left is short, and the recursion
// ends with the engine's error for a stack without room.
class ScriptStackRoom
{
public:
    // The share of the thread's stack below which the room is short: 512 KB of the 8 MB a thread
    // has by default, far more than one level of the engine's recursions takes between two calls
    // of the program's, and than the engine needs to raise the error and unwind; and far less
    // than the deepest recursion the engine bounds itself takes (256 levels of script code called
    // from its functions, under a megabyte).
    static constexpr std::size_t SHORT_SHARE = 16;

    // Whether the calling thread's stack has less than its size / SHORT_SHARE left; false where
    // its extent cannot be told.
    static bool isShort();

private:
    ScriptStackRoom() = delete;
};

#endif // SCRIPTSTACKROOM_H
