// The sample engine's installation: a short wizard (welcome, licence,
// home, components, program group, confirmation, copying, done) that Back
// walks backwards through. Run by a person, it can record the answers into
// a file; run from that file, it goes through without a window.
#pragma once
#include <functional>
#include <string>

// Runs the wizard with `context`; each step's outcome goes to `say`.
// Returns 0 when the installation was carried out, 1 when it was given up
// or its last dialog failed.
int RunInstallation(void* context, const std::function<void(const std::string&)>& say);
