// File names and the index page of a gallery run.
#pragma once
#include <string>
#include <vector>

struct IndexEntry {
    std::string name;
    std::string description;
    std::string image;    // file name inside the gallery folder; empty when there is none
    std::string outcome;  // what the run function reported
    std::string problem;  // empty when the page went well
    std::vector<int> templates;  // the resource templates the window was made from, when known
    std::vector<std::string> audit;  // the live audit's findings, UTF-8
};

// "03-yes-no-question-with-help.png" for page 3 of that name.
std::string ImageFileName(int number, const std::string& pageName);
// Text made safe for HTML element content and attribute values.
std::string HtmlEscape(const std::string& text);
// UTF-8 text made safe for HTML, every character past ASCII as a
// character reference, so it reads right whatever the page's charset.
std::string HtmlEscapeUtf8(const std::string& text);
// The whole index.html of `entries`.
std::string IndexPage(const std::vector<IndexEntry>& entries);
// "157", "161 144": the entry's templates, blank-separated.
std::string TemplateList(const IndexEntry& entry);
// pages.tsv: one line per entry with its number, name, description, image,
// templates,
// outcome and problem, tab-separated (tabs and line breaks in the texts
// become blanks), for the index that puts several languages side by side.
std::string PageList(const std::vector<IndexEntry>& entries);
// audit.tsv (UTF-8): one line per finding of the live audit, the page's
// number, a tab, the finding.
std::string AuditList(const std::vector<IndexEntry>& entries);
