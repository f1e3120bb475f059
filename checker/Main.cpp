// qidrscheck.exe LIB.dll...: checks resource libraries against what the
// dialog library needs and whether their texts fit. One finding a line,
// then a summary line; the exit status is 1 when any library has an error,
// 2 when a library cannot be loaded or the arguments are wrong, 3 when
// --dpi names a DPI other than the display's.
#include "checker/LibraryResources.h"
#include "checker/ResourceCheck.h"
#include "classlayer/Dpi.h"
#include "classlayer/Module.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

void Say(const std::string& line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

int Usage()
{
    Say("usage: qidrscheck.exe [--fit-warnings] [--dpi N] LIB.dll...");
    Say("  --fit-warnings  texts that do not fit are warnings, not errors (for the pseudo-locale)");
    Say("  --dpi N         measure at N DPI; the display must be at N (scripts/check-resources --dpi N makes one)");
    return 2;
}

std::string BaseName(const std::string& path)
{
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

int main(int argc, char** argv)
{
    CheckOptions options;
    std::vector<std::string> libraries;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--fit-warnings") == 0)
            options.fitAsWarnings = true;
        else if (std::strcmp(argv[i], "--dpi") == 0 && i + 1 < argc && std::atoi(argv[i + 1]) > 0)
            options.dpi = std::atoi(argv[++i]);
        else if (argv[i][0] == '-')
            return Usage();
        else
            libraries.push_back(argv[i]);
    }
    if (libraries.empty()) return Usage();
    // Templates are measured as the display makes them: a DPI other than the
    // display's would measure something no user sees.
    const int displayDpi = DpiScale::OfScreen().Dpi();
    if (options.dpi && options.dpi != displayDpi) {
        Say("error: the display is at " + std::to_string(displayDpi) + " DPI, not " + std::to_string(options.dpi) +
            ": run the checker on a display at " + std::to_string(options.dpi) +
            " DPI (scripts/check-resources --dpi " + std::to_string(options.dpi) + ")");
        return 3;
    }

    int errors = 0, warnings = 0, unreadable = 0;
    const bool several = libraries.size() > 1;
    for (const std::string& path : libraries) {
        // As data: nothing of the library runs, and its resources are read
        // the way the dialog library's lookups read them.
        ModuleHandle library(
            ::LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
        if (!library) {
            Say("error " + BaseName(path) + ": " + LoadFailureText(::GetLastError(), path));
            ++unreadable;
            continue;
        }
        if (!HoldsDialogTemplates(library.Get())) {
            Say("error " + BaseName(path) + ": holds no dialog templates: not a resource library");
            ++unreadable;
            continue;
        }
        for (const Finding& finding : CheckResourceLibrary(library.Get(), options)) {
            Say((several ? BaseName(path) + ": " : std::string()) + FormatFinding(finding));
            ++(finding.severity == Severity::Error ? errors : warnings);
        }
    }
    Say(std::to_string(libraries.size()) + (libraries.size() == 1 ? " library, " : " libraries, ") +
        std::to_string(errors + unreadable) + (errors + unreadable == 1 ? " error, " : " errors, ") +
        std::to_string(warnings) + (warnings == 1 ? " warning" : " warnings"));
    std::fflush(stdout);
    if (unreadable) return 2;
    return errors ? 1 : 0;
}
