// The room left on the calling thread's C stack, told from the extent the thread library gives.
#include "ScriptStackRoom.h"

#include <cstdint>

#include <pthread.h>

namespace {

// The lowest address of the calling thread's stack, which grows down; null where it cannot be told.
// A thread's stack keeps its extent for the thread's life: it is asked once a thread.
const char *lowestAddress()
{
    thread_local const char *const lowest = []() -> const char * {
        pthread_attr_t attributes;
        if (pthread_getattr_np(pthread_self(), &attributes) != 0) {
            return nullptr;
        }
        void *address = nullptr;
        std::size_t size = 0;
        const bool told = pthread_attr_getstack(&attributes, &address, &size) == 0;
        pthread_attr_destroy(&attributes);
        return told ? static_cast<const char *>(address) : nullptr;
    }();
    return lowest;
}

} // namespace

std::size_t ScriptStackRoom::left()
{
    const char *lowest = lowestAddress();
    const char *here = static_cast<const char *>(__builtin_frame_address(0));
    if (lowest == nullptr || here <= lowest) {
        return SIZE_MAX;
    }
    return std::size_t(here - lowest);
}

bool ScriptStackRoom::isShort()
{
    return left() < LEAST_ROOM;
}
