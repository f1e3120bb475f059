// The context record and the release of handed-back blocks.
#include "classlayer/Thread.h"
#include "frame/Allocator.h"
#include "frame/EntryPoint.h"
#include "qidlg.h"
#include <cstring>
#include <memory>

namespace {

// Makes unique_ptr release through ReleaseBlock; its default, delete, does not match memory from
// malloc.
struct BlockDeleter {
    void operator()(void* block) const { ReleaseBlock(block); }
};
template <class T>
using BlockPtr = std::unique_ptr<T, BlockDeleter>;

// Hands out zeroed memory without running a constructor, so T must be a plain type for which all
// zero bytes are a valid start.
template <class T>
BlockPtr<T> NewBlock(size_t bytes)
{
    BlockPtr<T> block(static_cast<T*>(AllocateBlock(bytes)));
    std::memset(block.get(), 0, bytes);
    return block;
}

} // namespace

void* qidlggc(CWinApp*)
{
    return GuardEntry(nullptr, []() -> void* {
        // Built in owners first, so that exhaustion part-way leaks nothing.
        auto context = NewBlock<qidlgctx>(sizeof(qidlgctx));
        context->reserved = 0;
        CWinThread* thread = CWinThread::Current();
        context->mainWnd = thread ? thread->GetMainWnd() : nullptr;
        auto textArea = NewBlock<char>(QIDLG_TEXT_AREA_SIZE);
        auto windows = NewBlock<qidlgwnd>(sizeof(qidlgwnd));
        // Offsets 0, 1024 and 3072 each start out as an empty string.
        textArea.get()[0] = '\0';
        textArea.get()[1024] = '\0';
        textArea.get()[3072] = '\0';
        // Ownership passes to the record only now, when all three allocations have succeeded and
        // nothing after this can throw.
        context->textArea = textArea.release();
        context->windows = windows.release();
        return context.release();
    });
}

// Releasing throws nothing, so it runs unguarded: it needs no memory of its
// own, and a block is released on any thread however short memory is.
void qidlgdc(void* context)
{
    auto* record = static_cast<qidlgctx*>(context);
    if (!record) return;
    ReleaseBlock(record->textArea);
    if (record->windows) ReleaseBlock(record->windows);
    ReleaseBlock(record);
}

int qidlgfm(void* block)
{
    ReleaseBlock(block);
    return 1;
}

void qidlgmainwnd(HWND mainWindow)
{
    // Makes the thread object that carries the window: an allocation. The
    // window is kept even when memory runs out, and the object is made by
    // the next entry point, which fails instead of showing a dialog without
    // its parent if memory is still short. The class layer throws nothing,
    // so this runs unguarded and keeps the window even as a thread's first
    // call with memory gone.
    SetThreadMainWindow(mainWindow);
}
