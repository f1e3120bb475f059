// Answering a dialog from the answer file against showing it, both in the
// same run: qidlgtx and a custom page, each answered by the file and shown
// (a dialog the file does not name, under unknown=show) with OK clicked by
// a posted click. Then a soak of answered dialogs that must leave nothing
// behind.
#include "BenchSupport.h"
#include "qidlg.h"
#include "tests/support/Files.h"
#include "tests/support/RecordTree.h"
#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string TempFile(const char* name)
{
    return testkit::TempPath("qidlg-bench-" + std::to_string(GetCurrentProcessId()) + "-" + name);
}

// The answers of the soak, and those of the timed runs: the n-th dialog
// named "text" or "page" answered by the n-th section of that name.
const char kSoakAnswers[] =
    "[defaults]\r\nunknown=fail\r\n"
    "[text]\r\nending=ok\r\ntext=Acme Tools\r\n"
    "[page]\r\nending=ok\r\n1.text=D:\\Tools\r\n2.checked=1\r\n3.selcount=1\r\n3.selected.0=beta\r\n";

std::string TimedAnswers(int count)
{
    std::string text = "[defaults]\r\nunknown=show\r\n";
    for (int n = 1; n <= count; ++n) {
        const std::string number = n > 1 ? " #" + std::to_string(n) : "";
        text += "[text" + number + "]\r\nending=ok\r\ntext=Acme Tools\r\n";
        text += "[page" + number + "]\r\nending=ok\r\n1.text=D:\\Tools\r\n2.checked=1\r\n3.selcount=1\r\n3.selected.0=beta\r\n";
    }
    return text;
}

// A small custom page: a static, an edit, a check box and a list.
struct Page {
    testkit::RecordTree tree;
    qicu& list = tree.List(0, {"alpha", "beta", "gamma"}, 0, 0, 80, 200, 60);
    qicule* elements = tree.Chain({&tree.Static(0, "Choose the components", 0, 0, 200, 20),
                                   &tree.Edit(0, "C:\\Apps", 0, 20, 200, 20),
                                   &tree.CheckBox(1, "Documentation", 0, 0, 50, 200, 20), &list});

    // Releases what OK handed back.
    ~Page() { testkit::ReleaseHandedBack(list); }
};

} // namespace

int main(int argc, char** argv)
{
    const int pairs = bench::Arg(argc, argv, "--pairs", 200);
    const int cycles = bench::Arg(argc, argv, "--cycles", 2000);
    bench::Runner run;
    if (!run.Ready()) return 1;
    const int warm = 5;
    const std::string timed = TempFile("timed.ini");
    const std::string soakFile = TempFile("soak.ini");
    if (!testkit::WriteWhole(timed, TimedAnswers(pairs + warm)) || !testkit::WriteWhole(soakFile, kSoakAnswers)) {
        std::printf("cannot write the answer files\n");
        return 1;
    }
    void* context = run.Context();
    bench::AutoAnswer click(IDOK);

    // "text" and "page" are in the file; "shown" is not, and shows.
    auto text = [&](const char* name) {
        char* result = nullptr;
        qidlgid(context, name);
        if (qidlgtx(context, "Name of the program group:", "Setup", "", "Acme", 0, 0, &result) != DLG_OK) run.Fail();
        qidlgfm(result);
    };
    auto page = [&](const char* name) {
        Page built;
        qidlgid(context, name);
        if (qidlgct(context, built.elements, "Components", "", 0, 0, 1) != DLG_OK) run.Fail();
    };
    const double opening = bench::NowMs();
    if (qidlgan(context, timed.c_str(), 1) != 0) run.Fail();
    std::printf("qidlgan reading %d sections: %.1f ms, once a run\n", 2 * (pairs + warm) + 1, bench::NowMs() - opening);
    // "library" is the dialog answered from the file, "raw" the same dialog shown.
    const bench::PairResult textTrip = run.Compare("qidlgtx answered from the file against shown", pairs,
                                                   [&] { text("text"); }, [&] { text("shown"); }, "goal < 0.05", warm);
    const bench::PairResult pageTrip = run.Compare("qidlgct answered from the file against shown", pairs,
                                                   [&] { page("page"); }, [&] { page("shown"); }, "goal < 0.05", warm);
    run.Require(textTrip.medianRatio < 0.05 && pageTrip.medianRatio < 0.05);

    // The count restarts every cycle, so the same two sections answer.
    run.Soak(std::to_string(cycles) + " cycles (qidlgan, qidlgtx and qidlgct answered from the file)", cycles,
             [&](int) {
                 if (qidlgan(context, soakFile.c_str(), 1) != 0) run.Fail();
                 text("text");
                 page("page");
             });
    qidlgan(context, nullptr, 0);
    DeleteFileA(timed.c_str());
    DeleteFileA(soakFile.c_str());
    return run.Finish();
}
