// Names for the places the kit reports ("DEROZAR.dll+0x1234"): the
// function that holds the address, read from the COFF symbol table the
// linker leaves in the two DLLs beside the runner.
#pragma once
#include <string>

namespace faultkit {

// The (mangled) name of the function in `module` (file name beside this
// program) that holds `offset` from the image base; empty when unknown.
std::string FunctionAt(const std::string& module, unsigned long offset);

// The names of every "module+0x..." place in `text`, in order, joined by
// " < ".
std::string NamePlaces(const std::string& text);

} // namespace faultkit
