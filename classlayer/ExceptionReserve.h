// The C++ runtime's own provisions for running out of memory, made while
// memory is still to be had.
//
// Every module that links the runtime statically has its own. When the
// heap refuses an exception object, the runtime takes one from a reserve
// it set aside at start-up, under a lock that the thread runtime makes on
// the lock's first use, with an allocation. With memory gone for good that
// allocation fails, failing to lock raises an exception of its own, which
// needs the reserve again: the throw recurses until the stack is spent.
// The unwinder's lock is made the same way, and each thread's exception
// state is allocated by its first throw, ending the process when it cannot
// be. Running one throw at load, with the heap made to refuse its
// exception object once, makes the locks and the loading thread's state;
// every other thread's state is made when it first calls in.
#pragma once
#include "classlayer/ClassLayer.h"

namespace exception_reserve {

// Makes the reserve's lock, the unwinder's lock and the loading thread's
// exception state. Called from DllMain at process attach.
void PrepareModule();
// Releases what PrepareModule made; DllMain at process detach.
void ReleaseModule();

// Makes the calling thread's exception state unless it is made already;
// false when memory is too short for it, and the call that asked must fail
// without throwing.
bool PrepareThread() noexcept;

} // namespace exception_reserve

// qiclass.dll's PrepareThread, for the modules that call into it: each
// entry point of the dialog library prepares both modules' state.
QICLASS_API bool PrepareClassLayerThread() noexcept;
