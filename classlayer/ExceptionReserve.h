// The C++ runtime's own provisions for running out of memory, made while a
// module loads.
//
// Every module that links the runtime statically has its own. When the
// heap refuses an exception object, the runtime takes one from a reserve
// it set aside at start-up, under a lock that the thread runtime makes on
// the lock's first use, with an allocation. With memory gone for good that
// allocation fails, failing to lock raises an exception of its own, which
// needs the reserve again: the throw recurses until the stack is spent.
// The unwinder's lock and each thread's exception state are made the same
// way. Running one throw at load, with the heap made to refuse its
// exception object once, makes all of them there, so that a later throw
// never allocates more than its object.
#pragma once

namespace exception_reserve {

// Makes the reserve's lock, the unwinder's lock and the loading thread's
// exception state. Called from DllMain at process attach.
void PrepareModule();

// Makes the calling thread's exception state while memory is still to be
// had, so that a first throw on this thread under exhaustion does not end
// the process. Cheap once made.
void PrepareThread() noexcept;

} // namespace exception_reserve
