// What the class layer keeps per thread, made and released by its DllMain:
// the thread-object slot and the thread objects SetThreadMainWindow makes.
// None of it goes through the runtime's thread keys, which would keep the
// library loaded while such a thread lives and can deadlock its unload.
#pragma once

namespace thread_lifetime {

// DLL_PROCESS_ATTACH: false when the slot cannot be had.
bool ProcessAttach();
// DLL_THREAD_DETACH: the ending thread's own objects go.
void ThreadDetach();
// DLL_PROCESS_DETACH: every thread's objects go, then the slot.
void ProcessDetach();

} // namespace thread_lifetime
