#include "KitSymbols.h"
#include <windows.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <regex>
#include <vector>

namespace faultkit {
namespace {

struct Symbol {
    unsigned long rva;
    std::string name;
};

std::vector<unsigned char> FileBeside(const std::string& name)
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, sizeof path);
    std::string full = path;
    full = full.substr(0, full.find_last_of("\\/") + 1) + name;
    std::vector<unsigned char> bytes;
    if (FILE* file = std::fopen(full.c_str(), "rb")) {
        unsigned char buffer[65536];
        size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.insert(bytes.end(), buffer, buffer + got);
        std::fclose(file);
    }
    return bytes;
}

template <class T>
T At(const std::vector<unsigned char>& bytes, size_t offset)
{
    T value{};
    if (offset + sizeof value <= bytes.size()) std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// Function symbols (type 0x20) of the image, by address.
std::vector<Symbol> ReadSymbols(const std::vector<unsigned char>& image)
{
    std::vector<Symbol> symbols;
    const size_t nt = At<DWORD>(image, 0x3c);
    const IMAGE_FILE_HEADER file = At<IMAGE_FILE_HEADER>(image, nt + 4);
    if (!file.PointerToSymbolTable) return symbols;
    const size_t sections = nt + 4 + sizeof file + file.SizeOfOptionalHeader;
    const size_t strings = file.PointerToSymbolTable + 18 * static_cast<size_t>(file.NumberOfSymbols);
    for (DWORD i = 0; i < file.NumberOfSymbols; ++i) {
        const size_t at = file.PointerToSymbolTable + 18 * static_cast<size_t>(i);
        const short section = At<short>(image, at + 12);
        const unsigned short type = At<unsigned short>(image, at + 14);
        const unsigned char aux = At<unsigned char>(image, at + 17);
        if (type == 0x20 && section > 0 && section <= file.NumberOfSections) {
            std::string name;
            if (At<DWORD>(image, at) == 0)
                name = reinterpret_cast<const char*>(image.data() + std::min<size_t>(image.size() - 1, strings + At<DWORD>(image, at + 4)));
            else
                name.assign(reinterpret_cast<const char*>(image.data() + at), strnlen(reinterpret_cast<const char*>(image.data() + at), 8));
            const auto header = At<IMAGE_SECTION_HEADER>(image, sections + sizeof(IMAGE_SECTION_HEADER) * (section - 1));
            symbols.push_back({header.VirtualAddress + At<DWORD>(image, at + 8), name});
        }
        i += aux;
    }
    std::sort(symbols.begin(), symbols.end(), [](const Symbol& a, const Symbol& b) { return a.rva < b.rva; });
    return symbols;
}

std::mutex g_reading;
std::map<std::string, std::vector<Symbol>> g_tables;

} // namespace

std::string FunctionAt(const std::string& module, unsigned long offset)
{
    std::lock_guard<std::mutex> lock(g_reading);
    auto table = g_tables.find(module);
    if (table == g_tables.end()) table = g_tables.emplace(module, ReadSymbols(FileBeside(module))).first;
    const std::vector<Symbol>& symbols = table->second;
    auto after = std::upper_bound(symbols.begin(), symbols.end(), offset,
                                  [](unsigned long value, const Symbol& s) { return value < s.rva; });
    return after == symbols.begin() ? std::string() : std::prev(after)->name;
}

std::string NamePlaces(const std::string& text)
{
    static const std::regex place("(DEROZAR\\.dll|qiclass\\.dll)\\+0x([0-9a-f]+)");
    std::string names;
    for (std::sregex_iterator it(text.begin(), text.end(), place), end; it != end; ++it) {
        const std::string name = FunctionAt((*it)[1], std::stoul((*it)[2], nullptr, 16));
        names += (names.empty() ? "" : " < ") + std::string((*it)[1]).substr(0, 3) + ":" + (name.empty() ? "?" : name);
    }
    return names;
}

} // namespace faultkit
