// The multi-field entry page: qidlgmt asking for a database connection.
#include "demo/Gallery.h"
#include "qidlg.h"
#include "tests/support/FieldRecords.h"
#include <string>
#include <vector>

namespace {

// Builds a page of six entry fields, hands it to qidlgmt and lists the values that come back.
// ConnectionFields supplies the records and Connection makes the call. When a field other than the
// first should have the focus, Connection stores its index in t_focusIndex and installs FocusHook
// for the thread, which asks for the move when the dialog is activated. The values are read in the
// order of the fields.
const char* const kModes[] = {"Windows sign-in", "Database account", "Certificate"};

std::vector<qidlmt> ConnectionFields()
{
    using testkit::Field;
    std::vector<qidlmt> fields = {
        Field("Server:", "The name or address of the computer that runs the database.", "db01.example.com"),
        Field("Port:", "The port the database listens on; 1433 unless your administrator changed it.", "1433"),
        Field("User name:", "The account Setup uses to create the program's tables.", "setup"),
        Field("Password:", "The password of that account. It is not stored after the installation.", "secret"),
        Field("Data folder:",
              "Where the database keeps its files. The folder must be on a local drive of the server with "
              "at least 2 GB of free space.",
              "C:\\ProgramData\\Sample\\Data"),
        Field("Sign-in:", "How Setup signs in to the database.", "database"),
    };
    // These lines address the fields by position, so the list above cannot be reordered without
    // them: 3 is the password, 4 the data folder, 5 the sign-in choice.
    fields[3].password = 1;
    fields[4].browse = 1;
    // Points at kModes itself, which lives as long as the program; the count below must equal its
    // three entries.
    fields[5].items = const_cast<const char**>(kModes);
    fields[5].itemCount = 3;
    return fields;
}

const char kPrompt[] =
    "Setup needs to know how to reach the database of Sample Application.\n"
    "Ask your database administrator for these settings if you do not know them.";

// Moves the focus to field `index` once the page is up, as a user tabbing
// there would, so that the description line shows that field's hint.
thread_local int t_focusIndex = -1;

LRESULT CALLBACK FocusHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE && t_focusIndex >= 0) {
        HWND window = reinterpret_cast<HWND>(wParam);
        char cls[16] = "";
        GetClassNameA(window, cls, sizeof cls);
        // Field controls are looked up from 1010 upwards, so index 4 asks for control 1014.
        HWND field = GetDlgItem(window, 1010 + t_focusIndex);
        // #32770 is the window class of standard dialogs. A window that fails either test leaves
        // the index set, so a later activation can still use it.
        if (lstrcmpA(cls, "#32770") == 0 && field) {
            // Posted rather than sent, so that it is handled after the activation. TRUE says that
            // wParam holds a control's handle and not a direction.
            PostMessageA(window, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(field), TRUE);
            t_focusIndex = -1;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

std::string Connection(void* context, int focusIndex, int showBack, int hideCancel)
{
    std::vector<qidlmt> fields = ConnectionFields();
    HHOOK hook = nullptr;
    // Index 0 installs no hook and leaves the focus where the page puts it.
    if (focusIndex > 0) {
        t_focusIndex = focusIndex;
        hook = SetWindowsHookExA(WH_CBT, FocusHook, nullptr, GetCurrentThreadId());
    }
    char** values = nullptr;
    const int status = qidlgmt(context, kPrompt, "Database Connection", "Type the connection settings.",
                               fields.data(), static_cast<unsigned short>(fields.size()), showBack, hideCancel,
                               &values);
    if (hook) UnhookWindowsHookEx(hook);
    // Drops a request that no dialog took up.
    t_focusIndex = -1;
    std::string result = StatusText(status);
    if (status == DLG_OK && values) {
        result += ", values:";
        for (size_t i = 0; i < fields.size(); ++i) {
            // A password is printed as ***, but its string is released like the others.
            result += std::string(i ? ", \"" : " \"") + (fields[i].password ? "***" : values[i]) + "\"";
            qidlgfm(values[i]);
        }
    }
    if (values) qidlgfm(values);
    return result;
}

const GallerySection multitext(4, {
    {"Multi-field page: connection settings",
     "qidlgmt with six fields: server, port, user name, a masked password, a data folder with a browse "
     "button and a drop-down for the sign-in. The focus starts in the first field, whose hint the "
     "description line shows.",
     [](void* context) { return Connection(context, 0, 1, 0); }},
    {"Multi-field page: focus on the data folder",
     "The same page with the focus moved to the data folder: the description line shows that field's "
     "longer hint, which wraps. Cancel is hidden: Back and OK keep their slots and the last slot stays "
     "empty.",
     [](void* context) { return Connection(context, 4, 1, 1); }},
});

} // namespace
