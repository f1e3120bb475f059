// Answering a dialog from the answer file against showing it, both in the
// same run: qidlgtx and a custom page, each answered by the file and shown
// (a dialog the file does not name, under unknown=show) with OK clicked by
// a posted click. Then a soak of answered dialogs that must leave nothing
// behind.
#include "BenchSupport.h"
#include "qidlg.h"
#include "tests/support/Files.h"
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
    qicu heading = {}, folder = {}, docs = {}, list = {};
    qicule elements[4] = {};
    const char* lines[3] = {"alpha", "beta", "gamma"};

    Page()
    {
        qicu* controls[4] = {&heading, &folder, &docs, &list};
        heading.type = CU_STATIC;
        heading.staticText.text = "Choose the components";
        folder.type = CU_EDIT;
        folder.y = 20;
        std::strcpy(folder.edit.text, "C:\\Apps");
        docs.type = CU_CHECKBOX;
        docs.id = 1;
        docs.y = 50;
        docs.checkBox.text = "Documentation";
        list.type = CU_LISTBOX;
        list.y = 80;
        list.listBox.items = lines;
        list.listBox.itemCount = 3;
        for (int i = 0; i < 4; ++i) {
            controls[i]->width = 200;
            controls[i]->height = i == 3 ? 60 : 20;
            elements[i].control = controls[i];
            elements[i].next = i < 3 ? &elements[i + 1] : nullptr;
        }
    }
    // Releases what OK handed back.
    ~Page()
    {
        if (!list.listBox.allocated) return;
        for (unsigned i = 0; i < list.listBox.selCount; ++i) qidlgfm(list.listBox.selected[i]);
        qidlgfm(list.listBox.selected);
    }
};

} // namespace

int main(int argc, char** argv)
{
    const int pairs = bench::Arg(argc, argv, "--pairs", 200);
    const int cycles = bench::Arg(argc, argv, "--cycles", 2000);
    if (!bench::LoadEnglishLibrary()) return 1;
    const int warm = 5;
    const std::string timed = TempFile("timed.ini");
    const std::string soakFile = TempFile("soak.ini");
    if (!testkit::WriteWhole(timed, TimedAnswers(pairs + warm)) || !testkit::WriteWhole(soakFile, kSoakAnswers)) {
        std::printf("cannot write the answer files\n");
        return 1;
    }
    void* context = qidlggc(nullptr);
    int failures = 0;
    bench::AutoAnswer click(IDOK);

    // "text" and "page" are in the file; "shown" is not, and shows.
    auto text = [&](const char* name) {
        char* result = nullptr;
        qidlgid(context, name);
        if (qidlgtx(context, "Name of the program group:", "Setup", "", "Acme", 0, 0, &result) != DLG_OK) ++failures;
        qidlgfm(result);
    };
    auto page = [&](const char* name) {
        Page built;
        qidlgid(context, name);
        if (qidlgct(context, built.elements, "Components", "", 0, 0, 1) != DLG_OK) ++failures;
    };
    const double opening = bench::NowMs();
    if (qidlgan(context, timed.c_str(), 1) != 0) ++failures;
    std::printf("qidlgan reading %d sections: %.1f ms, once a run\n", 2 * (pairs + warm) + 1, bench::NowMs() - opening);
    for (int i = 0; i < warm; ++i) text("text"), text("shown"), page("page"), page("shown");
    const bench::PairResult textTrip = bench::InterleavedRatio(pairs, [&] { text("text"); }, [&] { text("shown"); });
    std::printf("qidlgtx: answered from the file %.3f ms, shown %.2f ms, answered/shown %.2f %% over %d pairs (goal < 5 %%)\n",
                textTrip.medianA, textTrip.medianB, 100 * textTrip.medianRatio, pairs);
    const bench::PairResult pageTrip = bench::InterleavedRatio(pairs, [&] { page("page"); }, [&] { page("shown"); });
    std::printf("qidlgct: answered from the file %.3f ms, shown %.2f ms, answered/shown %.2f %% over %d pairs (goal < 5 %%)\n",
                pageTrip.medianA, pageTrip.medianB, 100 * pageTrip.medianRatio, pairs);

    // Soak: the count restarts every cycle, so the same two sections answer.
    const bench::SoakProbe soak;
    for (int i = 0; i < cycles; ++i) {
        if (qidlgan(context, soakFile.c_str(), 1) != 0) ++failures;
        text("text");
        page("page");
    }
    qidlgan(context, nullptr, 0);
    std::printf("soak of %d cycles (qidlgan, qidlgtx and qidlgct answered from the file):\n", cycles);
    const bool leaked = soak.Report();
    std::printf("failures: %d\n", failures);
    qidlgdc(context);
    DeleteFileA(timed.c_str());
    DeleteFileA(soakFile.c_str());
    FreeDerozarRes();
    const bool fast = textTrip.medianRatio < 0.05 && pageTrip.medianRatio < 0.05;
    return failures || leaked || !fast ? 1 : 0;
}
