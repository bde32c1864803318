#ifndef EXCEPTIONCODE_H
#define EXCEPTIONCODE_H

#include "ExceptionSelko.h"

// The code of the exception a call raises, so that tests can compare it in one line.
class ExceptionCode
{
public:
    // The exception code raised by the call, or 0 when it raised nothing.
    template <typename Call> static int of(Call n_call)
    {
        try {
            n_call();
        } catch (const ExceptionSelko &exception) {
            return exception.getExceptionId();
        }
        return 0;
    }
};

#endif // EXCEPTIONCODE_H
