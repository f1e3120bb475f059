#include "classlayer/ActivationScope.h"

namespace {
// Resource 2 of type RT_MANIFEST is the one a DLL's own activation context
// is made from (the number the system reserves for isolation-aware DLLs).
constexpr WORD kManifestResource = 2;

HMODULE g_module = nullptr;
INIT_ONCE g_contextOnce = INIT_ONCE_STATIC_INIT;
HANDLE g_context = INVALID_HANDLE_VALUE;

BOOL CALLBACK MakeContext(PINIT_ONCE, PVOID, PVOID*)
{
    ACTCTXA request = {};
    request.cbSize = sizeof request;
    request.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
    request.hModule = g_module;
    request.lpResourceName = MAKEINTRESOURCEA(kManifestResource);
    g_context = ::CreateActCtxA(&request);
    // A context that cannot be made is no failure of the caller's: the
    // windows keep the host's controls.
    return TRUE;
}
}

HANDLE ControlsActivationContext()
{
    if (!g_module) return INVALID_HANDLE_VALUE;
    ::InitOnceExecuteOnce(&g_contextOnce, MakeContext, nullptr, nullptr);
    return g_context;
}

ActivationScope::ActivationScope()
{
    HANDLE context = ControlsActivationContext();
    if (context != INVALID_HANDLE_VALUE) m_bActive = ::ActivateActCtx(context, &m_cookie) != FALSE;
}

ActivationScope::~ActivationScope()
{
    if (m_bActive) ::DeactivateActCtx(0, m_cookie);
}

void KeepControlsModule(HMODULE module) { g_module = module; }

void ReleaseControlsContext()
{
    if (g_context == INVALID_HANDLE_VALUE) return;
    ::ReleaseActCtx(g_context);
    g_context = INVALID_HANDLE_VALUE;
}
