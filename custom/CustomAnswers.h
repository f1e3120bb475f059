// A custom page answered from an answer file: the values the file gives
// for each control, keyed by the control's place in the walk ("3.checked",
// "0.text"), checked against the page's records and written back through
// the page's own write-back (custom/WriteBack.h). The answer file hands
// the parsed section over through answers::Field.
#pragma once
#include "answers/Fields.h"
#include "custom/WriteBack.h"
#include "qidlg.h"
#include <vector>

namespace custom {

class CustomTreeField : public answers::Field {
public:
    explicit CustomTreeField(qicule* controls);
    ~CustomTreeField();
    void Capture(answers::Section& out) const override;
    bool Reads(const std::string& key) const override;
    bool Stage(const answers::Section& in, answers::KeyProblem& problem) override;
    void Commit() override;
    void ShownTexts(std::vector<std::pair<std::string, std::string>>& texts) const override;

    // One control's values taken from the file.
    struct Staged {
        qicu* control = nullptr;
        bool hasText = false;
        std::string text;  // wiped: it may be a password
        Outputs outputs;
        ~Staged();
    };

private:
    qicule* m_controls;
    std::vector<char**> m_selectedBefore;  // each list's selection array when the page opened
    std::vector<Staged> m_staged;
};

} // namespace custom
