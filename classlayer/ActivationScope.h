// Themed controls whatever the host's manifest: qiclass.dll carries a
// manifest that asks for version 6 of the common controls (resource 2 of
// type RT_MANIFEST) and makes one activation context of it. Every window,
// dialog, message box and system dialog the library creates is created with
// that context active, so its controls are the version-6 ones even in an
// engine whose executable has no manifest.
#pragma once
#include "classlayer/ClassLayer.h"
#include <windows.h>

// The class layer's activation context, made once from its own manifest on
// first use (InitOnceExecuteOnce). INVALID_HANDLE_VALUE when it could not be
// made; windows are then created with the host's context, as before.
QICLASS_API HANDLE ControlsActivationContext();

// For the library's start and end (DllMain): the module the context is made
// from, and the context released when the library is freed.
void KeepControlsModule(HMODULE module);
void ReleaseControlsContext();

// Activates the class layer's context for the scope's lifetime
// (ActivateActCtx / DeactivateActCtx). Scopes nest; one that could not
// activate does nothing.
class QICLASS_API ActivationScope {
public:
    ActivationScope();
    ~ActivationScope();
    ActivationScope(const ActivationScope&) = delete;
    ActivationScope& operator=(const ActivationScope&) = delete;

    // Whether the context is active in this scope.
    bool Active() const { return m_bActive; }

private:
    ULONG_PTR m_cookie = 0;
    bool m_bActive = false;
};
