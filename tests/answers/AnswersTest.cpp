// Unattended runs: a run of every modal entry point answered by the robot
// and recorded, replayed from the file with no window at all and the same
// bytes handed back; the rules for dialogs the file does not answer; bad
// answer files; secrets kept out of files and transcripts; the modeless
// windows under an answer file.
#include "Scenarios.h"
#include "qidlg.h"
#include "support/EnglishResources.h"
#include "support/RecordTree.h"
#include "support/TestBench.h"
#include "resources/messages_ids.h"
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <utility>

using namespace answerstest;
using testkit::Robot;

namespace {

// Both hooks work on the state behind the null context, which the calls in nearly all these tests
// share. A failed ASSERT in SetUp skips the test body, so nothing is compared against dialogs
// whose resources did not load.
class Answers : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(testkit::LoadEnglish(), 0); }
    void TearDown() override
    {
        // Runs after a test that an ASSERT cut short as well. Without it the next test would start
        // with this one's answer file and transcript still in force.
        qidlgan(nullptr, nullptr, 0);
        qidlgtr(nullptr, nullptr);
    }
};

// A literal with the zeros inside it.
template <size_t N>
std::string Bytes(const char (&text)[N])
{
    // The length comes from the array, so zeros in the middle survive; building from a plain
    // pointer would stop at the first one. N counts the zero the compiler appends, hence the minus
    // one: Bytes("Acme\0") has N = 6 and gives 5 bytes, the last of them the written zero.
    return std::string(text, N - 1);
}

size_t CountOf(const std::string& text, const std::string& part)
{
    size_t count = 0;
    // The search resumes after the match, so overlapping matches count once. `part` must not be
    // empty: an empty one is found again at the same place and the loop would not end.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// Runs `call` while the robot does `act` in the dialog it opens.
std::string Answered(const Scenario& s)
{
    // The outcome comes back through this captured string, because the int returned to
    // RunWithRobot is a constant 0 and tells nothing about the dialog.
    std::string outcome;
    testkit::RunWithRobot([&] { outcome = s.call(); return 0; },
                        [&](Robot& r) {
                            HWND dialog = r.WaitDialog();
                            if (!dialog) return r.Fail(std::string("no dialog for ") + s.what);
                            s.act(r, dialog);
                            // A click that the dialog refuses, for instance because its input was
                            // rejected, is reported here under the scenario's name.
                            if (!r.WaitGone(dialog)) r.Fail(std::string("still open: ") + s.what);
                        });
    return outcome;
}

// What the robot's answers must have given, so that a replay compares
// something worth comparing.
const std::map<std::string, std::string> kRecordedOutcomes = {
    {"yes/no Yes", "status 0 1"},
    {"yes/no No, same identity", "status 0 0"},
    {"yes/no Cancel", "status 1 -5"},
    {"yes/no Back", "status 2 -5"},
    {"confirmation Yes", "status 6 1"},
    {"confirmation No", "status 7 0"},
    {"information Back", "status 2 "},
    {"text OK", Bytes("status 0 [14:  Acme Tools \0]")},
    {"text Cancel", "status 1 untouched"},
    {"password OK", Bytes("status 0 [11:pw-typed-1\0]")},
    {"retry Process", "status 4 "},
    {"retry Ignore", "status 5 "},
    {"single choice, buttons", "status 0 2"},
    {"single choice, list", "status 0 1"},
    {"multiple choice", "status 0 001"},
    {"value OK", Bytes("status 0 [5:8080\0]")},
    {"value empty", "status 0 null"},
    {"directory OK", Bytes("status 0 [14:C:\\Target\\Sub\0]")},
    {"list confirmation Cancel", "status 1 0"},
};

// Works in three steps on one file: record in mode 2 with the robot answering, write in the
// secrets that recording left out, then replay in mode 1 with nobody answering. The strings of
// both passes are compared in full, block sizes and zeros included.
TEST_F(Answers, RecordedRunReplaysWithoutAWindowAndTheSameBytes)
{
    // The file viewer scenarios open this file in both passes, so it has to exist until the replay
    // is over.
    const std::string viewed = TempPath("viewed.txt");
    WriteWhole(viewed, "Licence\r\nSecond line\r\n");
    const std::string file = TempPath("record.ini");
    const std::string recordLog = TempPath("record.jsonl");
    const std::vector<Scenario> scenarios = EveryEntryPoint(viewed);

    ASSERT_EQ(qidlgan(nullptr, file.c_str(), 2), 0);
    ASSERT_EQ(qidlgtr(nullptr, recordLog.c_str()), 0);
    std::vector<std::string> recorded;
    for (const Scenario& s : scenarios) {
        // The leading newline in the search text limits the count to lines that begin with
        // ending=. After the third scenario, for example, the file must hold three such lines,
        // which shows both that nothing is held back until the end and that each dialog adds
        // exactly one.
        recorded.push_back(Answered(s));
        // Written as it goes: the file on disk has every dialog so far.
        EXPECT_EQ(CountOf(ReadWhole(file), "\nending="), recorded.size()) << s.what;
        // Scenarios without an entry in the table are still checked, but only by comparing replay
        // with recording.
        const auto expected = kRecordedOutcomes.find(s.what);
        if (expected != kRecordedOutcomes.end()) { EXPECT_EQ(recorded.back(), expected->second) << s.what; }
    }
    // Entry 23 is "custom page OK". Read from the left: the typed folder with its trailing blank,
    // the password, 101 for Documentation on, Per user off, All users on, the combo text, two
    // selected lines with the allocated flag at 1, and the total of 25. The {8: is the size of an
    // array of two pointers, so the expected text holds for 4-byte pointers; a 64-bit build would
    // give 16.
    EXPECT_NE(recorded[23].find("D:\\Tools |pw-typed-2|101|German|2,1|25|{8:[6:alpha"), std::string::npos) << recorded[23];

    const std::string ini = ReadWhole(file);
    const std::string log = ReadWhole(recordLog);
    for (const HandSecret& secret : HandSecrets()) {
        // The secrets were typed by the robot a moment ago, so finding one here means it leaked
        // while recording. The value is printed to show which of the three it was.
        EXPECT_EQ(ini.find(secret.value), std::string::npos) << secret.value;
        EXPECT_EQ(log.find(secret.value), std::string::npos) << secret.value;
    }
    EXPECT_NE(ini.find("; password=not recorded"), std::string::npos) << ini;
    // The same question is asked twice with different answers, Yes and then No. The suffix keeps
    // the second answer apart from the first, which is why a replay has to ask in the recorded
    // order.
    EXPECT_NE(ini.find("[qidlgyn|Setup|Install now? #2]"), std::string::npos) << ini;
    // The typed text has two blanks in front and one behind; the quotes keep them visible as part
    // of the value.
    EXPECT_NE(ini.find("text=\"  Acme Tools \""), std::string::npos) << ini;
    EXPECT_NE(log.find("\"password\":\"***\""), std::string::npos);
    // The texts shown: the page's labels by their places, the fields' labels.
    EXPECT_NE(log.find("\"label.0\":\"Choose the components\",\"label.3\":\"Documentation\""), std::string::npos) << log;
    EXPECT_NE(log.find("\"label.1\":\"Password\""), std::string::npos) << log;
    // One transcript line for each dialog, whatever its ending, and no additional lines for
    // problems.
    EXPECT_EQ(CountOf(log, "\n"), scenarios.size());
    EXPECT_EQ(CountOf(log, "\"source\":\"user\""), scenarios.size());

    // The author writes the secrets in by hand.
    for (const HandSecret& secret : HandSecrets())
        ASSERT_TRUE(WritePrivateProfileStringA(secret.section, secret.key, secret.value, file.c_str()));

    const std::string replayLog = TempPath("replay.jsonl");
    // The secrets are written before this switch to mode 1. Without them the password dialog, the
    // custom page and the account page would fail instead of replaying.
    ASSERT_EQ(qidlgan(nullptr, file.c_str(), 1), 0);
    ASSERT_EQ(qidlgtr(nullptr, replayLog.c_str()), 0);
    std::vector<std::string> replayed;
    {
        // The block ends the watch as soon as the replay is over. The scenarios run in the order
        // they were recorded, so that repeated identities such as "Install now?" meet their own
        // answers.
        NoWindowWatch watch;
        for (const Scenario& s : scenarios) replayed.push_back(s.call());
        // The two counts complement each other: Created also catches a window that is made but
        // stays hidden, while Seen looks for dialogs from a second thread.
        EXPECT_EQ(watch.Created(), 0);
        EXPECT_EQ(watch.Seen(), 0);
    }
    // An ASSERT, because the loop below indexes both vectors with the same i.
    ASSERT_EQ(replayed.size(), recorded.size());
    for (size_t i = 0; i < recorded.size(); ++i) EXPECT_EQ(replayed[i], recorded[i]) << scenarios[i].what;

    const std::string answeredLog = ReadWhole(replayLog);
    EXPECT_EQ(CountOf(answeredLog, "\"source\":\"answers\""), scenarios.size()) << answeredLog;
    // A problem could be logged although the outcome came out right, so its absence is checked
    // separately.
    EXPECT_EQ(CountOf(answeredLog, "\"problem\""), 0u) << answeredLog;
    for (const HandSecret& secret : HandSecrets()) EXPECT_EQ(answeredLog.find(secret.value), std::string::npos);
    DeleteFileA(viewed.c_str());
    DeleteFileA(file.c_str());
    DeleteFileA(recordLog.c_str());
    DeleteFileA(replayLog.c_str());
}

std::string TextCall(int defaultCase = 0)
{
    // Address 1 is no real block, so it marks an output the call did not write. Null could not
    // serve as the mark, since it is itself a possible result.
    char* result = reinterpret_cast<char*>(1);
    const int status = qidlgtx(nullptr, "Program group:", "Setup", "", "Acme", 0, 1, &result);
    std::string out = "status " + std::to_string(status) + " ";
    // Has to return before Block and qidlgfm, which would otherwise be given the marker address as
    // if it were a heap block.
    if (result == reinterpret_cast<char*>(1)) return out + "untouched";
    out += Block(result);
    qidlgfm(result);
    return out;
}

std::string YesNoCall(int defaultYes)
{
    // The written answers are 0 and 1, so a -5 in the outcome shows that the call left the output
    // alone.
    int answer = -5;
    const int status = qidlgyn(nullptr, "Go on?", "Setup", "", defaultYes, 0, 0, &answer);
    return "status " + std::to_string(status) + " " + std::to_string(answer);
}

// Runs dialogs that have no section of their own under each rule: fail, default, no rule, and
// show. The answer file is rewritten and reopened for each row.
TEST_F(Answers, UnknownDialogsFollowTheDefaultsSection)
{
    const std::string file = TempPath("unknown.ini");
    const std::string log = TempPath("unknown.jsonl");
    const struct {
        const char* rule;
        std::function<std::string()> call;
        std::string outcome;
        // The word the transcript gives as the origin of the answer. It is "default" in each row,
        // also where the dialog fails, because the [defaults] section decided the matter in both
        // cases.
        const char* source;
    } cases[] = {
        {"fail", [] { return TextCall(); }, "status 8 untouched", "default"},
        {"fail", [] { return YesNoCall(1); }, "status 8 -5", "default"},
        {"default", [] { return TextCall(); }, Bytes("status 0 [5:Acme\0]"), "default"},
        {"default", [] { return YesNoCall(1); }, "status 0 1", "default"},
        {"default", [] { return YesNoCall(0); }, "status 0 0", "default"},
        {"default", [] { return "status " + std::to_string(qidlgrt(nullptr, "Busy.", DLG_IGNORE, 0, 0, 0)); }, "status 5",
         "default"},
        // No rule written: fail, never the default button.
        {"", [] { return "status " + std::to_string(qidlgrt(nullptr, "Busy.", DLG_PROCESS, 0, 0, 0)); }, "status 8",
         "default"},
    };
    for (const auto& c : cases) {
        // The [other] section is well formed but belongs to no dialog called here, so the file has
        // an answer and the dialogs are still unknown. For the row without a rule the whole
        // unknown= line is left out, not written with an empty value.
        WriteWhole(file, std::string("[defaults]\r\n") + (*c.rule ? "unknown=" + std::string(c.rule) + "\r\n" : "") +
                             "[other]\r\nending=ok\r\n");
        ASSERT_EQ(qidlgan(nullptr, file.c_str(), 1), 0);
        ASSERT_EQ(qidlgtr(nullptr, log.c_str()), 0);
        NoWindowWatch watch;
        EXPECT_EQ(c.call(), c.outcome) << c.rule;
        EXPECT_EQ(watch.Seen(), 0) << c.rule << ": the dialog must never show";
        // Running a dialog by its default button may create its window as long as it is not shown,
        // so that rule is held to Seen alone. The other rows must not even create one.
        if (std::string(c.rule) != "default") { EXPECT_EQ(watch.Created(), 0); }
        qidlgtr(nullptr, nullptr);
        EXPECT_NE(ReadWhole(log).find(std::string("\"source\":\"") + c.source + "\""), std::string::npos) << ReadWhole(log);
    }

    // show: the user answers it as usual.
    WriteWhole(file, "[defaults]\r\nunknown=show\r\n");
    ASSERT_EQ(qidlgan(nullptr, file.c_str(), 1), 0);
    ASSERT_EQ(qidlgtr(nullptr, log.c_str()), 0);
    // This time a person's part is played by the robot, so no NoWindowWatch is used: the dialog
    // has to appear. The initial text is "Acme", and only real typing can produce "Typed", which
    // with its zero makes the 6 bytes expected.
    const Scenario shown = {"shown", [] { return TextCall(); }, [](Robot& r, HWND d) {
                                r.ReplaceText(r.Item(d, IDC_ENTRY), "Typed");
                                r.Click(d, IDOK);
                            }};
    EXPECT_EQ(Answered(shown), Bytes("status 0 [6:Typed\0]"));
    qidlgtr(nullptr, nullptr);
    EXPECT_NE(ReadWhole(log).find("\"values\":{\"text\":\"Typed\"},\"ending\":\"ok\",\"source\":\"user\""),
              std::string::npos)
        << ReadWhole(log);
    DeleteFileA(file.c_str());
    DeleteFileA(log.c_str());
}

// Each row gives a dialog a section that is found but holds an answer it cannot accept. The dialog
// must return status 8 with its outputs as they were, and the transcript must say why.
TEST_F(Answers, BadAnswersAreReportedAndNothingIsHalfWritten)
{
    const std::string file = TempPath("bad.ini");
    const std::string log = TempPath("bad.jsonl");
    const std::string text = "[qidlgtx|Setup|Program group:]\r\n";
    // The ending in these shared beginnings is valid, so the line a row appends is what makes the
    // section fail.
    const std::string single = "[qidlgss|Setup|Kind of set-up:]\r\nending=ok\r\n";
    const std::string multiple = "[qidlgms|Setup|Parts to install:]\r\nending=ok\r\n";
    // Two lines here are valid on purpose. 2.text supplies the password, so the page does not fail
    // for want of it, and 1.text would change the folder. The rows still expect C:\Apps, so
    // applying the good values before finding the bad one is caught. The numbers are places in the
    // page: 0 heading, 1 folder, 2 password, 3 check box, 4 to 6 the group with its two radio
    // buttons, 7 combo box, 8 list.
    const std::string custom = "[components]\r\nending=ok\r\n2.text=x\r\n1.text=Changed\r\n";
    const struct {
        const char* what;
        std::string section;
        // Counted from 0 over the joined list: 10 is "text OK", 12 "password OK", 17 "single
        // choice, buttons", 19 "multiple choice", 23 "custom page OK". Adding a scenario in front
        // of one of these shifts the numbers, and they have to be changed here too.
        int scenario;  // of EveryEntryPoint
        // Only the beginning of the outcome. For the custom page it stops after 010, which stands
        // for Documentation off, Per user on and All users off, the values the page was built
        // with.
        std::string outcome;
        const char* problem;
    } cases[] = {
        {"no ending", text + "text=x\r\n", 10, "status 8 untouched", "has no ending"},
        {"an ending it cannot give", text + "ending=retry\r\n", 10, "status 8 untouched", "is not one qidlgtx can give"},
        {"a number that is not one", single + "selection=two\r\n", 17, "status 8 -5", "is not a number"},
        {"a selection outside the list", single + "selection=3\r\n", 17, "status 8 -5", "from -1 to 2"},
        {"a choice outside the list", multiple + "selected=0,9\r\n", 19, "status 8 000", "items 0 to 2"},
        {"a secret not written in", "[password]\r\nending=ok\r\n", 12, "status 8 null", "secrets are never recorded"},
        {"a check state of the wrong kind", custom + "3.checked=2\r\n", 23, "status 8 C:\\Apps||010|", "is not 0 or 1"},
        {"a list line that is not there", custom + "8.selcount=1\r\n8.selected.0=delta\r\n", 23,
         "status 8 C:\\Apps||010|", "is not a line of the list"},
        {"a combo line that is not there", custom + "7.text=French\r\n", 23, "status 8 C:\\Apps||010|",
         "is not a line of the combo box"},
    };
    // The file named here is not created. That is enough because none of the rows calls a file
    // viewer scenario.
    const std::vector<Scenario> scenarios = EveryEntryPoint(TempPath("none.txt"));
    for (const auto& c : cases) {
        // With unknown=fail a section that was not matched would give status 8 as well. The
        // problem text checked below is what shows that the section was found and its value
        // refused.
        WriteWhole(file, "[defaults]\r\nunknown=fail\r\n" + c.section);
        ASSERT_EQ(qidlgan(nullptr, file.c_str(), 1), 0);
        ASSERT_EQ(qidlgtr(nullptr, log.c_str()), 0);
        NoWindowWatch watch;
        const std::string outcome = scenarios[static_cast<size_t>(c.scenario)].call();
        // Cutting the outcome to the expected length makes this a comparison of beginnings.
        EXPECT_EQ(outcome.substr(0, c.outcome.size()), c.outcome) << c.what;
        EXPECT_EQ(watch.Created(), 0) << c.what;
        qidlgtr(nullptr, nullptr);
        const std::string written = ReadWhole(log);
        EXPECT_NE(written.find("\"problem\":"), std::string::npos) << c.what << "\n" << written;
        EXPECT_NE(written.find(c.problem), std::string::npos) << c.what << "\n" << written;
    }
    DeleteFileA(file.c_str());
    DeleteFileA(log.c_str());
}

// The scenario of EveryEntryPoint called `what`.
const Scenario& Named(const std::vector<Scenario>& scenarios, const std::string& what)
{
    for (const Scenario& s : scenarios)
        if (what == s.what) return s;
    // The failure is recorded and the first scenario returned, so that the caller has something
    // valid to refer to; the list must therefore not be empty. The reference points into the
    // caller's vector and lasts no longer than it does.
    ADD_FAILURE() << "no scenario " << what;
    return scenarios.front();
}

std::string Utf16WithMark(const std::string& ascii, bool mark)
{
    // The mark is FF FE, the little-endian one, and each character then becomes its own byte
    // followed by a zero: "e" turns into 65 00. This is right for ASCII input only.
    std::string out = mark ? std::string("\xff\xfe") : std::string();
    for (char c : ascii) out += std::string(1, c) + std::string(1, '\0');
    return out;
}

// The transcript's lines that contain `part`.
std::vector<std::string> LinesWith(const std::string& log, const std::string& part)
{
    std::vector<std::string> lines;
    for (size_t at = 0, end; at < log.size(); at = end + 1) {
        end = log.find('\n', at);
        // A last line without a newline runs to the end of the text. Then at becomes size + 1 and
        // the loop stops.
        if (end == std::string::npos) end = log.size();
        const std::string line = log.substr(at, end - at);
        if (line.find(part) != std::string::npos) lines.push_back(line);
    }
    return lines;
}

// The lines the library writes to the debugger output while it lives:
// OutputDebugString raises DBG_PRINTEXCEPTION_C with the text, which a
// vectored handler sees first.
class DebugOutput {
public:
    // The 1 puts the handler at the front of the list. The collected lines are static, so
    // constructing an object empties them for all; only one should live at a time.
    DebugOutput() : m_handler(AddVectoredExceptionHandler(1, Seen)) { s_lines.clear(); }
    ~DebugOutput() { RemoveVectoredExceptionHandler(m_handler); }
    DebugOutput(const DebugOutput&) = delete;
    DebugOutput& operator=(const DebugOutput&) = delete;
    // The lines from the library, since the last call.
    std::vector<std::string> Take() { return std::exchange(s_lines, {}); }

private:
    // Windows calls this with nothing but the exception, with no room for an object pointer, which
    // is why the lines are kept in a static member.
    static LONG CALLBACK Seen(EXCEPTION_POINTERS* info)
    {
        const EXCEPTION_RECORD& record = *info->ExceptionRecord;
        // For this exception the first parameter is the length of the text and the second its
        // address, so both must be present before the address is read.
        if (record.ExceptionCode == DBG_PRINTEXCEPTION_C && record.NumberParameters >= 2) {
            const std::string text(reinterpret_cast<const char*>(record.ExceptionInformation[1]));
            // Other code in the process may write debugger output too. The nine characters
            // compared are the library's prefix with its blank.
            if (text.compare(0, 9, "DEROZAR: ") == 0) s_lines.push_back(text);
        }
        // The handler only listens. Passing the exception on lets OutputDebugString finish as it
        // would without it.
        return EXCEPTION_CONTINUE_SEARCH;
    }
    static std::vector<std::string> s_lines;
    void* m_handler;
};
std::vector<std::string> DebugOutput::s_lines;

// Every way an answer file can be wrong: the dialog it concerns fails
// without a window (none is ever run by its default button unless the file
// says unknown=default), each problem is one transcript line naming the
// file, the section and the key, and nothing is half-written.
TEST_F(Answers, MalformedAnswerFilesFailTheirDialogs)
{
    const std::string file = TempPath("malformed.ini");
    const std::string log = TempPath("malformed.jsonl");
    const std::string text = "[qidlgtx|Setup|Program group:]\r\n";
    const std::string custom = "[components]\r\nending=ok\r\n2.text=pw\r\n";
    // A correct file, used again in several encodings and behind stray bytes, so that a failure
    // there comes from the bytes and not from the answers.
    const std::string wellFormed = text + "ending=ok\r\ntext=Wide\r\n";
    const std::vector<Scenario> scenarios = EveryEntryPoint(TempPath("none.txt"));
    const auto scenario = [&](const char* what) { return Named(scenarios, what).call; };
    const std::function<std::string()> textCall = [] { return TextCall(); };
    const std::function<std::string()> yesNo = [] { return YesNoCall(1); };
    // The rows tell two kinds of damage apart. If the file as a whole is unusable, as with binary
    // content, UTF-16 without its mark or an oversize value, opening gives -1 and the first
    // problem names no section or key. Otherwise opening gives 0 and the dialog fails. A section
    // line cut off before its bracket is reported as a key of the section above, which fails that
    // section's dialog even though its own lines are complete.
    const struct {
        const char* what;
        std::string content;
        std::function<std::string()> call;
        int opened;            // what qidlgan returns
        std::string outcome;   // how the status and outputs start
        // Counted after the answer file has been put away, so lines about sections that no dialog
        // asked for are included.
        size_t problems;       // problem lines in the transcript
        const char* where;     // the first problem's section and key, as JSON
    } cases[] = {
        {"misspelt ending", text + "ending=noo\r\ntext=x\r\n", textCall, 0, "status 8 untouched", 1,
         "\"section\":\"qidlgtx|Setup|Program group:\",\"key\":\"ending\""},
        {"misspelt ending of a question", "[qidlgyn|Setup|Go on?]\r\nending=noo\r\n", yesNo, 0, "status 8 -5", 1,
         "\"key\":\"ending\""},
        {"misspelt key", custom + "3.chekced=1\r\n", scenario("custom page OK"), 0, "status 8 C:\\Apps||010|", 1,
         "\"section\":\"components\",\"key\":\"3.chekced\""},
        // One line for the section asked for, one for the section no dialog asked for.
        {"misspelt section", "[qidlgtx|Setup|Program grup:]\r\nending=ok\r\n", textCall, 0, "status 8 untouched", 2,
         "\"section\":\"qidlgtx|Setup|Program group:\",\"key\":\"\""},
        {"binary", Bytes("\x00\x01\x02[defaults]\r\nunknown=default\r\n") + wellFormed, textCall, -1,
         "status 8 untouched", 2, "\"section\":\"\",\"key\":\"\""},
        {"UTF-16 with a byte-order mark", Utf16WithMark(wellFormed, true), textCall, 0, Bytes("status 0 [5:Wide\0]"), 0,
         ""},
        {"UTF-16 without a byte-order mark", Utf16WithMark(wellFormed, false), textCall, -1, "status 8 untouched", 2,
         "\"section\":\"\",\"key\":\"\""},
        {"truncated in a key", text + "ending=ok\r\nte", textCall, 0, "status 8 untouched", 1, "\"key\":\"te\""},
        {"truncated in a section line", text + "ending=ok\r\ntext=x\r\n[qidlgyn|Setup|Go", textCall, 0,
         "status 8 untouched", 1, "\"key\":\"[qidlgyn|Setup|Go\""},
        {"count without its lines", custom + "8.selcount=2\r\n", scenario("custom page OK"), 0,
         "status 8 C:\\Apps||010|", 1, "\"key\":\"8.selected.0\""},
        {"a line past the count", custom + "8.selcount=1\r\n8.selected.0=beta\r\n8.selected.1=gamma\r\n",
         scenario("custom page OK"), 0, "status 8 C:\\Apps||010|", 1, "\"key\":\"8.selected.1\""},
        {"oversize value", text + "ending=ok\r\ntext=" + std::string((16 << 20) + 10, 'v') + "\r\n", textCall, -1,
         "status 8 untouched", 2, "\"section\":\"\""},
        {"drop-down text not among its entries", "[account]\r\nending=ok\r\nvalue.1=pw\r\nvalue.2=Ultimate\r\n",
         scenario("multi-field page OK"), 0, "status 8 {12:null", 1, "\"section\":\"account\",\"key\":\"value.2\""},
        {"home language not offered", "[qidlghm|Home|]\r\nending=ok\r\nlanguage=Klingon\r\n", scenario("home OK"), 0,
         "status 8 null", 1, "\"key\":\"language\""},
        {"unknown rule not known", "[defaults]\r\nunknown=sometimes\r\n", textCall, 0, "status 8 untouched", 2,
         "\"section\":\"defaults\",\"key\":\"unknown\""},
        {"no rule and no section", "", textCall, 0, "status 8 untouched", 1, "\"key\":\"\""},
        {"only a byte-order mark", "\xff\xfe", textCall, 0, "status 8 untouched", 1, "\"key\":\"\""},
        {"unknown=default", "[defaults]\r\nunknown=default\r\n", textCall, 0, Bytes("status 0 [5:Acme\0]"), 0, ""},
        // Matched ordinally: [Strasse] answers "Strasse", [Straße] is another section.
        {"names that a collation would take as one",
         "[Stra\xdf" "e]\r\nending=ok\r\ntext=sharp\r\n[STRASSE]\r\nending=ok\r\ntext=double\r\n",
         [] { qidlgid(nullptr, "Strasse"); return TextCall(); }, 0, Bytes("status 0 [7:double\0]"), 1,
         "\"section\":\"Stra\xc3\x9f" "e\""},
        {"a text longer than its room", custom + "1.text=" + std::string(2000, 'k') + "\r\n",
         scenario("custom page OK"), 0, "status 0 " + std::string(1024, 'k') + "|pw|", 0, ""},
    };
    // Lives across all the rows, and Take separates their lines.
    DebugOutput debugger;
    for (const auto& c : cases) {
        WriteWhole(file, c.content);
        // Starts each row with an empty transcript, since the problem lines are counted exactly.
        DeleteFileA(log.c_str());
        // Opened before the answer file, so that problems found while opening that file are
        // written down as well.
        ASSERT_EQ(qidlgtr(nullptr, log.c_str()), 0);
        // An EXPECT, because a refused file is the point of some rows and the dialog is called
        // after it all the same.
        EXPECT_EQ(qidlgan(nullptr, file.c_str(), 1), c.opened) << c.what;
        std::string outcome;
        int created = 0;
        {
            NoWindowWatch watch;
            outcome = c.call();
            // Copied out because the watch ends with this block, before the answer file is put
            // away.
            created = watch.Created();
        }
        EXPECT_EQ(outcome.substr(0, c.outcome.size()), c.outcome) << c.what;
        if (std::string(c.what) != "unknown=default") { EXPECT_EQ(created, 0) << c.what << ": never run by default"; }
        // Putting the file away reports the sections no dialog asked for.
        EXPECT_EQ(qidlgan(nullptr, nullptr, 0), 0);
        // Comes after the answer file is put away: the transcript must still be open to receive
        // the lines about unused sections.
        qidlgtr(nullptr, nullptr);
        const std::string written = ReadWhole(log);
        const std::vector<std::string> problems = LinesWith(written, "\"problem\":");
        EXPECT_EQ(problems.size(), c.problems) << c.what << "\n" << written;
        // The same lines go to the debugger output.
        std::vector<std::string> told;
        // Strips the nine-character prefix and the final newline, ten characters in all. "DEROZAR:
        // {x}" with its newline is 13 long, so substr(9, 3) leaves {x}, the form LinesWith
        // returns.
        for (const std::string& line : debugger.Take()) told.push_back(line.substr(9, line.size() - 10));
        EXPECT_EQ(told, problems) << c.what;
        for (const std::string& line : problems)
            EXPECT_NE(line.find("malformed.ini\",\"section\""), std::string::npos) << c.what << ": " << line;
        if (!problems.empty()) { EXPECT_NE(problems[0].find(c.where), std::string::npos) << c.what << ": " << problems[0]; }
        // The size is tested again because the EXPECT above does not stop the test, and
        // problems[1] must exist.
        if (std::string(c.what) == "misspelt section" && problems.size() == 2) {
            EXPECT_NE(problems[1].find("\"section\":\"qidlgtx|Setup|Program grup:\",\"key\":\"\",\"problem\":\"no dialog asked"),
                      std::string::npos)
                << problems[1];
        }
        // Derived from the expected outcome: a row that starts with status 8 must leave one failed
        // ending in the transcript, any other row none.
        const bool failed = c.outcome.compare(0, 8, "status 8") == 0;
        EXPECT_EQ(CountOf(written, "\"ending\":\"failed\""), failed ? 1u : 0u) << c.what << "\n" << written;
    }

    // A blank name fails its dialog even where unknown dialogs are run by default.
    WriteWhole(file, "[defaults]\r\nunknown=default\r\n");
    ASSERT_EQ(qidlgan(nullptr, file.c_str(), 1), 0);
    // The name is refused, yet it still counts for the dialog that follows. Without it the same
    // question under the same rule would return "status 0 1", as the test of the defaults section
    // shows.
    EXPECT_EQ(qidlgid(nullptr, "   "), -1);
    {
        NoWindowWatch watch;
        EXPECT_EQ(YesNoCall(1), "status 8 -5");
        EXPECT_EQ(watch.Created(), 0);
    }
    DeleteFileA(file.c_str());
    DeleteFileA(log.c_str());
}

// Files that cannot be used at all: qidlgan says so, and every dialog then
// fails rather than wait for a person.
TEST_F(Answers, FilesThatCannotBeUsedFailEveryDialog)
{
    // A path that exists but cannot be opened as a file, used for reading, recording and the
    // transcript.
    const std::string folder = TempPath("a-folder");
    CreateDirectoryA(folder.c_str(), nullptr);
    const struct {
        std::string file;
        int mode;
    } refused[] = {
        {TempPath("missing.ini"), 1}, {folder, 1}, {"CON", 1}, {"\\\\.\\NUL", 1}, {"", 1},
        {TempPath("no-such-folder\\x.ini"), 2}, {folder, 2}, {"CON", 2},
    };
    for (const auto& r : refused) {
        // An empty name in the table stands for a null pointer.
        EXPECT_EQ(qidlgan(nullptr, r.file.empty() ? nullptr : r.file.c_str(), r.mode), -1) << r.file;
        NoWindowWatch watch;
        // Only a refused answer file is followed by a dialog. For a refused recording the return
        // value is what is checked.
        if (r.mode == 1) { EXPECT_EQ(TextCall(), "status 8 untouched") << r.file; }
        EXPECT_EQ(watch.Created(), 0) << r.file;
        // Clears the refused state, so that each row starts alike.
        qidlgan(nullptr, nullptr, 0);
    }
    // Modes 0, 1 and 2 are the ones used in these tests; 7 must be refused before the name
    // matters.
    EXPECT_EQ(qidlgan(nullptr, TempPath("x.ini").c_str(), 7), -1);
    for (const std::string& transcript : {TempPath("no-such-folder\\x.jsonl"), folder, std::string("CON")})
        EXPECT_EQ(qidlgtr(nullptr, transcript.c_str()), -1) << transcript;
    RemoveDirectoryA(folder.c_str());
}

// A multi-line label in a record's comment stays one comment line.
TEST_F(Answers, RecordCommentsStayOnTheirLine)
{
    // Named relatively: the name is resolved when qidlgan is called.
    const std::string file = TempPath("comment.ini");
    // Splits the full name, so that the part after the backslash can be passed as a relative name
    // while its folder is current.
    const std::string folder = file.substr(0, file.find_last_of('\\'));
    char before[MAX_PATH] = "";
    GetCurrentDirectoryA(MAX_PATH, before);
    ASSERT_TRUE(SetCurrentDirectoryA(folder.c_str()));
    ASSERT_EQ(qidlgan(nullptr, file.substr(folder.size() + 1).c_str(), 2), 0);
    // The directory is changed back before any dialog is recorded. If the name were resolved only
    // when writing, the record would land here instead, and reading it by its full name below
    // would find nothing.
    ASSERT_TRUE(SetCurrentDirectoryA(before));
    testkit::RecordTree t;
    // Copied as it is into a comment, the line break would put [stray] at the start of a line,
    // where it reads as a section.
    qicu& box = t.CheckBox(1, "Docs\n[stray]\r\nmore", 0, 0, 0);
    // Fixes the section's name, so the list of sections can be compared exactly.
    qidlgid(nullptr, "labels");
    int status = -1;
    testkit::RunWithRobot([&] { status = qidlgct(nullptr, t.Chain({&box}), "Labels", "", 0, 0, 1); return 0; },
                        [](Robot& r) {
                            HWND dialog = r.WaitDialog();
                            if (!dialog) return r.Fail("no page");
                            r.Click(dialog, IDOK);
                            r.WaitGone(dialog);
                        });
    EXPECT_EQ(status, DLG_OK);
    qidlgan(nullptr, nullptr, 0);
    char names[256] = {};
    GetPrivateProfileSectionNamesA(names, sizeof names, file.c_str());
    // The names come back as zero-ended strings with one more zero after the last: 9 bytes for
    // defaults, 7 for labels and 1 for the end make 17. A third section would put its first letter
    // where that final zero is expected.
    EXPECT_EQ(std::string(names, sizeof names).substr(0, 17), Bytes("defaults\0labels\0\0")) << ReadWhole(file);
    DeleteFileA(file.c_str());
}

// A 2 x 2 bitmap file of 24 bits a pixel.
std::string TinyBitmap()
{
    const int rowBytes = 8;  // 6 bytes of pixels padded to 4
    const int pixels = 2 * rowBytes;
    // 14 bytes of file header, 40 of information header and 16 of pixels make 70. The fields not
    // set below rely on being zero, among them the compression, where zero means plain pixels.
    std::string file(14 + 40 + pixels, '\0');
    // Writes the low byte first, as the format requires: put(10, 54, 4) stores 36 00 00 00 in
    // hexadecimal.
    auto put = [&](size_t at, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) file[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
    };
    file[0] = 'B';
    file[1] = 'M';
    put(2, static_cast<uint32_t>(file.size()), 4);
    // The distance from the start of the file to the pixels, 54, which is where the two headers
    // end.
    put(10, 14 + 40, 4);
    put(14, 40, 4);
    put(18, 2, 4);
    put(22, 2, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(34, pixels, 4);
    return file;
}

// Opens the progress window and the background picture in two passes, visible and hidden, and
// expects the same return values from both. Hiding must not change what the caller sees.
TEST_F(Answers, ModelessWindowsWorkAndCanStayHidden)
{
    const std::string file = TempPath("modeless.ini");
    const std::string picture = TempPath("background.bmp");
    // A context of its own, not the null one, because the test looks at its windows directly.
    void* context = qidlggc(nullptr);
    auto* windows = static_cast<qidlgctx*>(context)->windows;
    for (const bool hidden : {false, true}) {
        // The first pass also shows that unknown=fail does not stop modeless windows, although it
        // fails modal dialogs without a section.
        WriteWhole(file, hidden ? "[defaults]\r\nmodeless=hidden\r\n" : "[defaults]\r\nunknown=fail\r\n");
        ASSERT_EQ(qidlgan(context, file.c_str(), 1), 0);
        ASSERT_EQ(qidlgps(context, "Copying", "Files", nullptr, 0, 0), 0);
        ASSERT_NE(windows->progressWnd, nullptr);
        HWND window = nullptr;
        // Keeps the last dialog listed for the thread, or null if there is none. A null would
        // satisfy the hidden pass below, so the check of progressWnd above is what proves a window
        // exists.
        for (HWND w : testkit::ThreadDialogs()) window = w;
        EXPECT_EQ(qidlgph(context, "Copying files"), 0);
        EXPECT_EQ(qidlgpsr(context, 100), 0);
        EXPECT_EQ(qidlgpss(context, 50), 0);
        EXPECT_EQ(window != nullptr && IsWindowVisible(window) != FALSE, !hidden);
        EXPECT_EQ(qidlgpse(context), 0);
        // The pointer must be cleared, so that the second pass can tell a new window from the old
        // one.
        EXPECT_EQ(windows->progressWnd, nullptr);

        // The background picture window alike.
        WriteWhole(picture, TinyBitmap());
        // Success is 1 here, while the other calls in this test return 0.
        ASSERT_EQ(qidlggr(context, picture.c_str()), 1);
        window = nullptr;
        for (HWND w : testkit::ThreadDialogs()) window = w;
        EXPECT_EQ(window != nullptr && IsWindowVisible(window) != FALSE, !hidden);
        EXPECT_EQ(qidlggr(context, nullptr), 0);
    }
    DeleteFileA(picture.c_str());
    // `windows` was taken from this context, so nothing reads it after this call.
    qidlgdc(context);
    DeleteFileA(file.c_str());
}

} // namespace
