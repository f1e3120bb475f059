/*
 * Builds findings and writes each as one line of text. The Add methods build on one another, from
 * a plain finding to one in a template to one at a control, and each hands back the stored finding
 * so that the caller can fill in further fields.
 */
#include "checker/Finding.h"
#include <windows.h>

Finding& FindingList::Add(Severity severity, Problem problem, std::string message)
{
    Finding finding;
    finding.severity = severity;
    finding.problem = problem;
    finding.message = std::move(message);
    m_findings.push_back(std::move(finding));
    // The reference points into the vector, so it must not be used after the next Add, which may
    // move the findings.
    return m_findings.back();
}

Finding& FindingList::AddInTemplate(Severity severity, Problem problem, int templateId, std::string message)
{
    Finding& finding = Add(severity, problem, std::move(message));
    finding.templateId = templateId;
    return finding;
}

Finding& FindingList::AddAtControl(Severity severity, Problem problem, int templateId, int controlId,
                                   std::string message)
{
    Finding& finding = AddInTemplate(severity, problem, templateId, std::move(message));
    // The flag is needed because a control's identifier may itself be 0 or -1.
    finding.hasControl = true;
    finding.controlId = controlId;
    return finding;
}

std::string FindingSubject(const Finding& finding)
{
    std::string subject;
    // Puts a space before every part but the first.
    auto add = [&subject](const std::string& part) { subject += (subject.empty() ? "" : " ") + part; };
    if (finding.templateId) add("template " + std::to_string(finding.templateId));
    if (finding.hasControl) add("control " + std::to_string(finding.controlId));
    if (finding.stringId) add("string " + std::to_string(finding.stringId));
    if (finding.iconId) add("icon " + std::to_string(finding.iconId));
    if (!finding.bitmap.empty()) add("bitmap " + finding.bitmap);
    return subject;
}

std::string FormatFinding(const Finding& finding)
{
    return std::string(finding.severity == Severity::Error ? "error" : "warning") + " " + FindingSubject(finding) +
           ": " + finding.message;
}


