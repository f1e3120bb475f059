#include "support/FaultInjection.h"
#include <commctrl.h>
#include <objbase.h>
#include <shlobj.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace faults {
namespace {

// What the stubs share. They run on whatever thread the DLLs call from and
// must not allocate: counters and a fixed text buffer only.
volatile LONG g_calls[kGroups] = {};
volatile LONG g_refused = 0;
volatile LONG g_armed = 0;
Group g_group = Group::Memory;
LONG g_failAt = 0;
bool g_lasting = false;

CRITICAL_SECTION g_namesLock;
char g_names[256] = "";

void NoteRefused(const char* name, LONG number)
{
    EnterCriticalSection(&g_namesLock);
    const size_t used = std::strlen(g_names);
    if (used + std::strlen(name) + 16 < sizeof g_names)
        wsprintfA(g_names + used, "%s%s#%ld", used ? ", " : "", name, number);
    LeaveCriticalSection(&g_namesLock);
}

// The two patched modules' images, for naming the places a call came from.
struct Image {
    const char* name;
    UINT_PTR base;
    UINT_PTR size;
};
Image g_images[2] = {{"DEROZAR.dll", 0, 0}, {"qiclass.dll", 0, 0}};

// Appends " module+offset" for each of the first words on the stack above
// `frame` that point into one of the two modules: with frame pointers
// left out, a scan of the stack is what finds the callers (a stale word
// can show among them).
int AppendCallers(char* line, int length, const void* frame)
{
    const UINT_PTR* word = static_cast<const UINT_PTR*>(frame);
    MEMORY_BASIC_INFORMATION stack = {};
    VirtualQuery(frame, &stack, sizeof stack);
    const UINT_PTR* end = reinterpret_cast<const UINT_PTR*>(static_cast<const char*>(stack.BaseAddress) + stack.RegionSize);
    int found = 0;
    for (int i = 0; word + i < end && i < 2048 && found < 8; ++i)
        for (const Image& image : g_images)
            if (word[i] - image.base < image.size) {
                length += wsprintfA(line + length, " %s+0x%lx", image.name, static_cast<unsigned long>(word[i] - image.base));
                ++found;
            }
    return length;
}

// Says on the error output which call is refused and from where, before
// the caller can crash on it; a stack buffer and the system's own write,
// nothing else.
void Announce(const char* name, LONG number)
{
    char line[512];
    int length = wsprintfA(line, "FAULTKIT refusing %s#%ld from", name, number);
    length = AppendCallers(line, length, __builtin_frame_address(0));
    line[length++] = '\n';
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), line, static_cast<DWORD>(length), &written, nullptr);
}

// Counts one call of `group`; true when this call is to fail.
bool Refuse(Group group, const char* name)
{
    const LONG number = InterlockedIncrement(&g_calls[static_cast<int>(group)]);
    if (!g_armed || group != g_group) return false;
    if (number != g_failAt && !(g_lasting && number > g_failAt)) return false;
    if (InterlockedIncrement(&g_refused) <= 4) NoteRefused(name, number);
    Announce(name, number);
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return true;
}

// One patched import: `Stub<Id, F>` has the function's own type and
// calling convention, so the arguments pass through untouched.
struct Slot {
    const char* name;
    Group group;
    FARPROC stub;
    FARPROC* real;
};

template <int Id, class F>
struct Stub;

template <int Id, class R, class... A>
struct Stub<Id, R(__stdcall*)(A...)> {
    static const char* name;
    static Group group;
    static R failure;
    static FARPROC real;
    static R __stdcall Call(A... args)
    {
        if (Refuse(group, name)) return failure;
        return reinterpret_cast<R(__stdcall*)(A...)>(real)(args...);
    }
};
template <int Id, class R, class... A> const char* Stub<Id, R(__stdcall*)(A...)>::name;
template <int Id, class R, class... A> Group Stub<Id, R(__stdcall*)(A...)>::group;
template <int Id, class R, class... A> R Stub<Id, R(__stdcall*)(A...)>::failure;
template <int Id, class R, class... A> FARPROC Stub<Id, R(__stdcall*)(A...)>::real;

template <int Id, class R, class... A>
Slot Make(const char* name, Group group, R(__stdcall*)(A...), R failure)
{
    using S = Stub<Id, R(__stdcall*)(A...)>;
    S::name = name;
    S::group = group;
    S::failure = failure;
    return {name, group, reinterpret_cast<FARPROC>(&S::Call), &S::real};
}

// The handles the DLLs keep through hooks and thread timers, tracked by the
// stubs of the functions that make and end them.
struct HandleSet {
    CRITICAL_SECTION lock;
    UINT_PTR items[64];
    int count;
    void Add(UINT_PTR item)
    {
        EnterCriticalSection(&lock);
        if (item && count < 64) items[count++] = item;
        LeaveCriticalSection(&lock);
    }
    void Remove(UINT_PTR item)
    {
        EnterCriticalSection(&lock);
        for (int i = 0; i < count; ++i)
            if (items[i] == item) {
                items[i] = items[--count];
                break;
            }
        LeaveCriticalSection(&lock);
    }
    long Size()
    {
        EnterCriticalSection(&lock);
        const long size = count;
        LeaveCriticalSection(&lock);
        return size;
    }
};
HandleSet g_hooks, g_eventHooks, g_timers;

// The C runtime's allocators (caller-pops) and the tracked functions are
// written out by hand.
FARPROC g_malloc;
FARPROC g_calloc;
FARPROC g_realloc;
FARPROC g_strdup;
FARPROC g_setHookA;
FARPROC g_setHookW;
FARPROC g_unhook;
FARPROC g_setEventHook;
FARPROC g_unhookEvent;
FARPROC g_setTimer;
FARPROC g_killTimer;

void* OutOfMemory()
{
    errno = ENOMEM;
    return nullptr;
}

void* __cdecl Malloc(size_t size)
{
    return Refuse(Group::Memory, "malloc") ? OutOfMemory() : reinterpret_cast<void* (*)(size_t)>(g_malloc)(size);
}
void* __cdecl Calloc(size_t count, size_t size)
{
    return Refuse(Group::Memory, "calloc") ? OutOfMemory()
                                           : reinterpret_cast<void* (*)(size_t, size_t)>(g_calloc)(count, size);
}
void* __cdecl Realloc(void* block, size_t size)
{
    return Refuse(Group::Memory, "realloc") ? OutOfMemory()
                                            : reinterpret_cast<void* (*)(void*, size_t)>(g_realloc)(block, size);
}
char* __cdecl Strdup(const char* text)
{
    if (Refuse(Group::Memory, "_strdup")) return static_cast<char*>(OutOfMemory());
    return reinterpret_cast<char* (*)(const char*)>(g_strdup)(text);
}

HHOOK WINAPI SetHookA(int kind, HOOKPROC proc, HINSTANCE module, DWORD thread)
{
    if (Refuse(Group::Windows, "SetWindowsHookExA")) return nullptr;
    HHOOK hook = reinterpret_cast<decltype(&::SetWindowsHookExA)>(g_setHookA)(kind, proc, module, thread);
    g_hooks.Add(reinterpret_cast<UINT_PTR>(hook));
    return hook;
}
HHOOK WINAPI SetHookW(int kind, HOOKPROC proc, HINSTANCE module, DWORD thread)
{
    if (Refuse(Group::Windows, "SetWindowsHookExW")) return nullptr;
    HHOOK hook = reinterpret_cast<decltype(&::SetWindowsHookExW)>(g_setHookW)(kind, proc, module, thread);
    g_hooks.Add(reinterpret_cast<UINT_PTR>(hook));
    return hook;
}
BOOL WINAPI Unhook(HHOOK hook)
{
    g_hooks.Remove(reinterpret_cast<UINT_PTR>(hook));
    return reinterpret_cast<decltype(&::UnhookWindowsHookEx)>(g_unhook)(hook);
}
HWINEVENTHOOK WINAPI SetEventHook(DWORD from, DWORD to, HMODULE module, WINEVENTPROC proc, DWORD process,
                                  DWORD thread, DWORD flags)
{
    if (Refuse(Group::Windows, "SetWinEventHook")) return nullptr;
    HWINEVENTHOOK hook = reinterpret_cast<decltype(&::SetWinEventHook)>(g_setEventHook)(from, to, module, proc,
                                                                                        process, thread, flags);
    g_eventHooks.Add(reinterpret_cast<UINT_PTR>(hook));
    return hook;
}
BOOL WINAPI UnhookEvent(HWINEVENTHOOK hook)
{
    g_eventHooks.Remove(reinterpret_cast<UINT_PTR>(hook));
    return reinterpret_cast<decltype(&::UnhookWinEvent)>(g_unhookEvent)(hook);
}
UINT_PTR WINAPI SetTimerStub(HWND window, UINT_PTR id, UINT period, TIMERPROC proc)
{
    if (Refuse(Group::Windows, "SetTimer")) return 0;
    const UINT_PTR timer = reinterpret_cast<decltype(&::SetTimer)>(g_setTimer)(window, id, period, proc);
    if (!window) g_timers.Add(timer);
    return timer;
}
BOOL WINAPI KillTimerStub(HWND window, UINT_PTR id)
{
    if (!window) g_timers.Remove(id);
    return reinterpret_cast<decltype(&::KillTimer)>(g_killTimer)(window, id);
}

#define QI_IMPORT(group, function, failure) \
    Make<__COUNTER__>(#function, Group::group, static_cast<decltype(&::function)>(nullptr), failure)
#define QI_TRACKED(group, function, stub, real) Slot{#function, Group::group, reinterpret_cast<FARPROC>(&stub), &real}
const HANDLE kBadHandle = INVALID_HANDLE_VALUE;

std::vector<Slot> WindowSlots()
{
    return {
        QI_IMPORT(Windows, CreateWindowExA, HWND()), QI_IMPORT(Windows, CreateWindowExW, HWND()),
        QI_IMPORT(Windows, CreateDialogIndirectParamA, HWND()), QI_IMPORT(Windows, CreateDialogIndirectParamW, HWND()),
        QI_IMPORT(Windows, CreateDialogParamA, HWND()), QI_IMPORT(Windows, CreateDialogParamW, HWND()),
        QI_IMPORT(Windows, DialogBoxIndirectParamA, INT_PTR(-1)), QI_IMPORT(Windows, DialogBoxIndirectParamW, INT_PTR(-1)),
        QI_IMPORT(Windows, DialogBoxParamA, INT_PTR(-1)), QI_IMPORT(Windows, DialogBoxParamW, INT_PTR(-1)),
        QI_IMPORT(Windows, SetWindowSubclass, FALSE), QI_IMPORT(Windows, RegisterClassA, ATOM()),
        QI_IMPORT(Windows, RegisterClassExA, ATOM()), QI_IMPORT(Windows, RegisterClassW, ATOM()),
        QI_IMPORT(Windows, RegisterClassExW, ATOM()), QI_IMPORT(Windows, BeginDeferWindowPos, HDWP()),
        QI_IMPORT(Windows, SetPropA, FALSE), QI_IMPORT(Windows, MessageBoxA, 0),
        QI_IMPORT(Windows, GetOpenFileNameA, FALSE), QI_IMPORT(Windows, GetSaveFileNameA, FALSE),
        QI_IMPORT(Windows, SHBrowseForFolderA, LPITEMIDLIST()),
        QI_TRACKED(Windows, SetWindowsHookExA, SetHookA, g_setHookA),
        QI_TRACKED(Windows, SetWindowsHookExW, SetHookW, g_setHookW),
        QI_TRACKED(Windows, SetWinEventHook, SetEventHook, g_setEventHook),
        QI_TRACKED(Windows, SetTimer, SetTimerStub, g_setTimer),
    };
}

std::vector<Slot> GdiSlots()
{
    return {
        QI_IMPORT(Gdi, CreateFontA, HFONT()), QI_IMPORT(Gdi, CreateFontW, HFONT()),
        QI_IMPORT(Gdi, CreateFontIndirectA, HFONT()), QI_IMPORT(Gdi, CreateFontIndirectW, HFONT()),
        QI_IMPORT(Gdi, CreateCompatibleDC, HDC()), QI_IMPORT(Gdi, CreateCompatibleBitmap, HBITMAP()),
        QI_IMPORT(Gdi, CreateDIBSection, HBITMAP()), QI_IMPORT(Gdi, CreateDIBitmap, HBITMAP()),
        QI_IMPORT(Gdi, CreateBitmap, HBITMAP()), QI_IMPORT(Gdi, GetDC, HDC()),
        QI_IMPORT(Gdi, GetWindowDC, HDC()), QI_IMPORT(Gdi, GetDCEx, HDC()),
        QI_IMPORT(Gdi, BeginPaint, HDC()), QI_IMPORT(Gdi, CreateSolidBrush, HBRUSH()),
        QI_IMPORT(Gdi, CreateBrushIndirect, HBRUSH()), QI_IMPORT(Gdi, CreatePen, HPEN()),
        QI_IMPORT(Gdi, CreatePalette, HPALETTE()), QI_IMPORT(Gdi, CreateRectRgn, HRGN()),
        QI_IMPORT(Gdi, LoadImageA, HANDLE()), QI_IMPORT(Gdi, LoadImageW, HANDLE()),
        QI_IMPORT(Gdi, LoadIconA, HICON()), QI_IMPORT(Gdi, LoadIconW, HICON()),
        QI_IMPORT(Gdi, LoadBitmapA, HBITMAP()), QI_IMPORT(Gdi, LoadCursorA, HCURSOR()),
        QI_IMPORT(Gdi, CopyImage, HANDLE()), QI_IMPORT(Gdi, SetWinMetaFileBits, HENHMETAFILE()),
        QI_IMPORT(Gdi, SetMetaFileBitsEx, HMETAFILE()), QI_IMPORT(Gdi, SetEnhMetaFileBits, HENHMETAFILE()),
    };
}

std::vector<Slot> MemorySlots()
{
    return {
        QI_TRACKED(Memory, malloc, Malloc, g_malloc), QI_TRACKED(Memory, calloc, Calloc, g_calloc),
        QI_TRACKED(Memory, realloc, Realloc, g_realloc), QI_TRACKED(Memory, _strdup, Strdup, g_strdup),
        QI_IMPORT(Memory, HeapAlloc, LPVOID()), QI_IMPORT(Memory, HeapReAlloc, LPVOID()),
        QI_IMPORT(Memory, GlobalAlloc, HGLOBAL()), QI_IMPORT(Memory, GlobalReAlloc, HGLOBAL()),
        QI_IMPORT(Memory, LocalAlloc, HLOCAL()), QI_IMPORT(Memory, LocalReAlloc, HLOCAL()),
        QI_IMPORT(Memory, CoTaskMemAlloc, LPVOID()),
    };
}

std::vector<Slot> FileSlots()
{
    return {
        QI_IMPORT(Files, CreateFileA, kBadHandle), QI_IMPORT(Files, CreateFileW, kBadHandle),
        QI_IMPORT(Files, ReadFile, FALSE), QI_IMPORT(Files, WriteFile, FALSE),
        QI_IMPORT(Files, GetFileSize, INVALID_FILE_SIZE), QI_IMPORT(Files, GetFileSizeEx, FALSE),
        QI_IMPORT(Files, SetFilePointer, INVALID_SET_FILE_POINTER), QI_IMPORT(Files, SetFilePointerEx, FALSE),
        QI_IMPORT(Files, GetFileAttributesA, INVALID_FILE_ATTRIBUTES), QI_IMPORT(Files, FindFirstFileA, kBadHandle),
        QI_IMPORT(Files, GetPrivateProfileSectionA, DWORD()),
        QI_IMPORT(Files, GetPrivateProfileSectionNamesA, DWORD()),
        QI_IMPORT(Files, WritePrivateProfileStringA, FALSE),
    };
}

std::vector<Slot> LoaderSlots()
{
    return {
        QI_IMPORT(Loader, LoadLibraryA, HMODULE()), QI_IMPORT(Loader, LoadLibraryW, HMODULE()),
        QI_IMPORT(Loader, LoadLibraryExA, HMODULE()), QI_IMPORT(Loader, LoadLibraryExW, HMODULE()),
        QI_IMPORT(Loader, FindResourceA, HRSRC()), QI_IMPORT(Loader, FindResourceW, HRSRC()),
        QI_IMPORT(Loader, FindResourceExA, HRSRC()), QI_IMPORT(Loader, FindResourceExW, HRSRC()),
        QI_IMPORT(Loader, LoadResource, HGLOBAL()), QI_IMPORT(Loader, LockResource, LPVOID()),
        QI_IMPORT(Loader, SizeofResource, DWORD()), QI_IMPORT(Loader, LoadStringA, 0),
        QI_IMPORT(Loader, LoadStringW, 0),
    };
}

// Functions the DLLs take from GetProcAddress rather than import: the
// per-monitor DPI functions, looked up once when the DLLs load. Install
// points the pointers they keep at the stubs.
#define QI_LOOKED_UP(group, function, type, failure) \
    Make<__COUNTER__>(#function, Group::group, static_cast<type>(nullptr), failure)
std::vector<Slot> LookedUpSlots()
{
    return {
        QI_LOOKED_UP(Windows, GetDpiForWindow, UINT(WINAPI*)(HWND), UINT()),
        QI_LOOKED_UP(Windows, GetSystemMetricsForDpi, int(WINAPI*)(int, UINT), 0),
        QI_LOOKED_UP(Windows, AdjustWindowRectExForDpi, BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT), FALSE),
    };
}

// Not refused, only watched: the ends of the tracked handles.
std::vector<Slot> TrackedEnds()
{
    return {
        QI_TRACKED(Windows, UnhookWindowsHookEx, Unhook, g_unhook),
        QI_TRACKED(Windows, UnhookWinEvent, UnhookEvent, g_unhookEvent),
        QI_TRACKED(Windows, KillTimer, KillTimerStub, g_killTimer),
    };
}

std::vector<Slot> WindowAndLookedUpSlots()
{
    std::vector<Slot> slots = WindowSlots();
    for (const Slot& slot : LookedUpSlots()) slots.push_back(slot);
    return slots;
}

std::vector<Slot> SlotsOf(Group group)
{
    switch (group) {
    case Group::Windows: return WindowAndLookedUpSlots();
    case Group::Gdi: return GdiSlots();
    case Group::Memory: return MemorySlots();
    case Group::Files: return FileSlots();
    case Group::Loader: return LoaderSlots();
    }
    return {};
}

// Points every import of `module` that a slot names at the slot's stub,
// keeping the real address the loader put there.
bool Patch(HMODULE module, const std::vector<Slot>& slots)
{
    auto* base = reinterpret_cast<BYTE*>(module);
    auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!directory.VirtualAddress) return true;
    for (auto* import = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress); import->Name;
         ++import) {
        if (!import->OriginalFirstThunk) continue;
        auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + import->OriginalFirstThunk);
        auto* addresses = reinterpret_cast<IMAGE_THUNK_DATA*>(base + import->FirstThunk);
        for (; names->u1.AddressOfData; ++names, ++addresses) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            const char* name = reinterpret_cast<const char*>(
                reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData)->Name);
            for (const Slot& slot : slots) {
                if (std::strcmp(slot.name, name) != 0) continue;
                FARPROC* entry = reinterpret_cast<FARPROC*>(&addresses->u1.Function);
                if (*entry == slot.stub) break;
                DWORD old = 0;
                if (!VirtualProtect(entry, sizeof *entry, PAGE_READWRITE, &old)) return false;
                if (!*slot.real) *slot.real = *entry;
                *entry = slot.stub;
                VirtualProtect(entry, sizeof *entry, old, &old);
                break;
            }
        }
    }
    return true;
}

// Points every pointer to a looked-up function that `module` keeps in its
// writable sections at the function's stub.
bool PatchLookedUp(HMODULE module)
{
    HMODULE user = GetModuleHandleA("user32.dll");
    if (!user) return true;
    auto* base = reinterpret_cast<BYTE*>(module);
    auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    IMAGE_SECTION_HEADER* section = IMAGE_FIRST_SECTION(nt);
    for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i, ++section) {
        if (!(section->Characteristics & IMAGE_SCN_MEM_WRITE)) continue;
        auto* words = reinterpret_cast<FARPROC*>(base + section->VirtualAddress);
        const DWORD count = section->Misc.VirtualSize / sizeof(FARPROC);
        for (const Slot& slot : LookedUpSlots()) {
            const FARPROC real = GetProcAddress(user, slot.name);
            if (!real) continue;
            for (DWORD w = 0; w < count; ++w)
                if (words[w] == real) {
                    *slot.real = real;
                    words[w] = slot.stub;
                }
        }
    }
    return true;
}

std::vector<Slot> AllSlots()
{
    std::vector<Slot> all = TrackedEnds();
    for (int group = 0; group < kGroups; ++group) {
        std::vector<Slot> slots = SlotsOf(static_cast<Group>(group));
        all.insert(all.end(), slots.begin(), slots.end());
    }
    return all;
}

void InitialiseLocks()
{
    static bool done = false;
    if (done) return;
    InitializeCriticalSection(&g_namesLock);
    InitializeCriticalSection(&g_hooks.lock);
    InitializeCriticalSection(&g_eventHooks.lock);
    InitializeCriticalSection(&g_timers.lock);
    done = true;
}

} // namespace

const char* GroupName(Group group)
{
    static const char* const names[kGroups] = {"windows", "gdi", "memory", "files", "loader"};
    return names[static_cast<int>(group)];
}

bool GroupNamed(const std::string& name, Group& group)
{
    for (int i = 0; i < kGroups; ++i)
        if (name == GroupName(static_cast<Group>(i))) {
            group = static_cast<Group>(i);
            return true;
        }
    return false;
}

std::vector<std::string> GroupFunctions(Group group)
{
    std::vector<std::string> names;
    for (const Slot& slot : SlotsOf(group)) names.push_back(slot.name);
    return names;
}

bool Install()
{
    InitialiseLocks();
    const std::vector<Slot> slots = AllSlots();
    for (Image& image : g_images) {
        HMODULE module = GetModuleHandleA(image.name);
        if (!module || !Patch(module, slots) || !PatchLookedUp(module)) return false;
        image.base = reinterpret_cast<UINT_PTR>(module);
        const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(module);
        image.size = reinterpret_cast<const IMAGE_NT_HEADERS*>(image.base + dos->e_lfanew)->OptionalHeader.SizeOfImage;
    }
    return true;
}

void Reset()
{
    for (volatile LONG& calls : g_calls) InterlockedExchange(&calls, 0);
    InterlockedExchange(&g_refused, 0);
    EnterCriticalSection(&g_namesLock);
    g_names[0] = 0;
    LeaveCriticalSection(&g_namesLock);
}

long Calls(Group group) { return g_calls[static_cast<int>(group)]; }

long Refused() { return g_refused; }

std::string RefusedNames()
{
    EnterCriticalSection(&g_namesLock);
    std::string names = g_names;
    LeaveCriticalSection(&g_namesLock);
    return names;
}

Refusal::Refusal(Group group, long failAt, bool lasting)
{
    InterlockedExchange(&g_armed, 0);
    Reset();
    g_group = group;
    g_failAt = failAt;
    g_lasting = lasting;
    InterlockedExchange(&g_armed, 1);
}

Refusal::~Refusal() { InterlockedExchange(&g_armed, 0); }

LiveHandles Live() { return {g_hooks.Size(), g_eventHooks.Size(), g_timers.Size()}; }

} // namespace faults
