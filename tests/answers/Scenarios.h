// Calls of every modal entry point with fresh inputs, each with what a
// user does to answer it, and what the call left behind as bytes: the
// status, every output and every handed-back block (its size as the
// allocator knows it and its contents), released once read.
#pragma once
#include "support/Files.h"
#include "support/Robot.h"
#include <functional>
#include <string>
#include <vector>

namespace answerstest {

struct Scenario {
    const char* what;
    // Makes the call and returns its status and outputs as bytes.
    std::function<std::string()> call;
    // What the user does in the dialog the call opened.
    std::function<void(testkit::Robot&, HWND)> act;
};

// Every modal entry point, each ending, each output kind. Secrets typed
// are in `Secrets()`; the sections that need them by hand in `HandSecrets`.
std::vector<Scenario> EveryEntryPoint(const std::string& viewedFile);

struct HandSecret {
    const char* section;
    const char* key;
    const char* value;
};
const std::vector<HandSecret>& HandSecrets();

// A block handed back, as "[size:bytes]", or "null".
std::string Block(const void* block);
// An array of `count` handed-back strings and the array itself, released.
std::string ReleasedArray(char** array, size_t count);

// A temporary file's full path, unique to this process and `name`.
std::string TempPath(const std::string& name);
using testkit::ReadWhole;
using testkit::WriteWhole;

// Watches the test thread while answers run: top-level windows created on
// it (a CBT hook) and dialogs the robot sees.
class NoWindowWatch {
public:
    NoWindowWatch();
    ~NoWindowWatch();
    int Created() const;
    int Seen() const;

private:
    struct Impl;
    Impl* m_impl;
};

} // namespace answerstest
