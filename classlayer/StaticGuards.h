// A function-local static with a run-time initialiser (the message maps)
// goes through the runtime's initialisation guard. The guard's lock and
// once-objects are made by the statically linked thread runtime at their
// first use, with an allocation whose failure crashes the process. Every
// module that links the runtime has its own; running one such initialiser
// while the module loads makes them there, so that no call into the
// library is the first use. Later guards only take the lock that exists.
#pragma once
#include <windows.h>

inline void PrepareStaticGuards()
{
    static const DWORD loadedBy = ::GetCurrentThreadId();
    static_cast<void>(*static_cast<const volatile DWORD*>(&loadedBy));
}
