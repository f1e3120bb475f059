/*
 * Turns the results of a gallery run into text: image file names, an HTML page and two
 * tab-separated lists. The functions only build strings and keep no state between calls. Both
 * lists number an entry by its position, counted from 1, so the entries must stay in gallery order
 * and include failed pages if the numbers are to match those in the image names. Names and
 * outcomes are in the ANSI code page while audit findings are UTF-8, hence two escaping functions.
 */
#include "demo/GalleryIndex.h"
#include <windows.h>

std::string ImageFileName(int number, const std::string& pageName)
{
    std::string name = std::to_string(number);
    if (name.size() < 2) name.insert(0, 2 - name.size(), '0');
    // A separator is only noted in this flag and written before the next letter or digit, so runs
    // collapse and none trails. Starting with true parts the number from the name: 3 and "Yes/No:
    // help?" give "03-yes-no-help.png". Bytes past ASCII count as separators.
    bool dash = true;
    for (char c : pageName) {
        const unsigned char u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')) {
            if (dash) name += '-';
            name += c;
            dash = false;
        } else if (u >= 'A' && u <= 'Z') {
            if (dash) name += '-';
            name += static_cast<char>(u - 'A' + 'a');
            dash = false;
        } else {
            dash = true;
        }
    }
    return name + ".png";
}

std::string HtmlEscape(const std::string& text)
{
    std::string out;
    // One pass over the source, so the ampersand of an inserted entity is not escaped again. Other
    // bytes, also those past ASCII, go out unchanged and rely on the page's charset.
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string HtmlEscapeUtf8(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out += HtmlEscape(std::string(1, text[i++]));
            continue;
        }
        // The lead byte tells how many continuation bytes follow. For C3 A9, extra is 1, the lead
        // gives 3 and the loop makes (3 << 6) | 0x29 = 233, written as a decimal reference. A
        // stray continuation byte gets extra 0 and becomes the replacement character.
        const int extra = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : 0;
        unsigned long code = lead & (0x3f >> extra);
        size_t next = i + 1;
        for (int k = 0; k < extra && next < text.size(); ++k, ++next)
            code = (code << 6) | (static_cast<unsigned char>(text[next]) & 0x3f);
        out += extra ? "&#" + std::to_string(code) + ";" : "&#65533;";
        i = next;
    }
    return out;
}

std::string IndexPage(const std::vector<IndexEntry>& entries)
{
    // The names and outcomes are in the engine's code page.
    const std::string charset = ::GetACP() == CP_UTF8 ? "utf-8" : "windows-1252";
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"" + charset + "\">\n"
        "<title>Dialog gallery</title>\n<style>\n"
        "body { font-family: sans-serif; margin: 2em; background: #f4f4f4; }\n"
        "figure { display: inline-block; vertical-align: top; margin: 0 2em 2em 0; padding: 1em;"
        " background: #fff; border: 1px solid #ccc; max-width: 40em; }\n"
        "figcaption { margin-top: 0.6em; }\n"
        ".outcome { color: #555; font-size: 90%; }\n"
        ".problem { color: #b00; font-weight: bold; }\n"
        ".clean { color: #070; font-size: 90%; }\n"
        "ul.audit { margin: 0.3em 0 0 0; padding-left: 1.2em; color: #b00; font-size: 90%; }\n"
        "</style>\n</head>\n<body>\n<h1>Dialog gallery</h1>\n";
    for (const IndexEntry& entry : entries) {
        html += "<figure>\n";
        if (!entry.image.empty())
            html += "<img src=\"" + HtmlEscape(entry.image) + "\" alt=\"" + HtmlEscape(entry.name) + "\">\n";
        html += "<figcaption><strong>" + HtmlEscape(entry.name) + "</strong><br>\n" + HtmlEscape(entry.description);
        if (!entry.templates.empty())
            html += "<br>\n<span class=\"outcome\">Template " + HtmlEscape(TemplateList(entry)) + "</span>";
        if (!entry.outcome.empty())
            html += "<br>\n<span class=\"outcome\">Closed by the gallery: " + HtmlEscape(entry.outcome) + "</span>";
        if (!entry.problem.empty()) html += "<br>\n<span class=\"problem\">" + HtmlEscape(entry.problem) + "</span>";
        // Opens the list only when there are findings; the closing tag below depends on the same
        // condition.
        html += entry.audit.empty() ? "<br>\n<span class=\"clean\">Live audit: no findings.</span>"
                                    : "<br>\nLive audit:\n<ul class=\"audit\">\n";
        for (const std::string& finding : entry.audit) html += "<li>" + HtmlEscapeUtf8(finding) + "</li>\n";
        if (!entry.audit.empty()) html += "</ul>";
        html += "</figcaption>\n</figure>\n";
    }
    return html + "</body>\n</html>\n";
}

std::string TemplateList(const IndexEntry& entry)
{
    std::string list;
    for (int id : entry.templates) list += (list.empty() ? "" : " ") + std::to_string(id);
    return list;
}

namespace {

std::string Field(const std::string& text)
{
    std::string out = text;
    for (char& c : out)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return out;
}

} // namespace

std::string PageList(const std::vector<IndexEntry>& entries)
{
    std::string list;
    int number = 0;
    for (const IndexEntry& entry : entries) {
        ++number;
        // The line keeps its seven columns even when a text is empty, because the tabs are written
        // regardless.
        list += std::to_string(number) + "\t" + Field(entry.name) + "\t" + Field(entry.description) + "\t" +
                Field(entry.image) + "\t" +
                TemplateList(entry) + "\t" + Field(entry.outcome) + "\t" + Field(entry.problem) + "\n";
    }
    return list;
}

std::string AuditList(const std::vector<IndexEntry>& entries)
{
    std::string list;
    int number = 0;
    for (const IndexEntry& entry : entries) {
        // Counted for entries without findings too, so the number matches PageList: findings only
        // on the second entry give lines that start with 2.
        ++number;
        for (const std::string& finding : entry.audit) list += std::to_string(number) + "\t" + Field(finding) + "\n";
    }
    return list;
}
