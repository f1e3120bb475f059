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
};

// "03-yes-no-question-with-help.png" for page 3 of that name.
std::string ImageFileName(int number, const std::string& pageName);
// Text made safe for HTML element content and attribute values.
std::string HtmlEscape(const std::string& text);
// The whole index.html of `entries`.
std::string IndexPage(const std::vector<IndexEntry>& entries);
