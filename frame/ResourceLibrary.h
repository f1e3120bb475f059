// The resource library qidrs<code>.dll: loading, unloading and its name.
#pragma once
#include "classlayer/String.h"
#include <string>
#include <vector>

// "qidrs" + code + ".dll"; a null code counts as empty.
CString ResourceFileName(const unsigned char* code);

// A text the library has words of its own for: string `id` of the resource
// search, else `builtIn`. A library without the string gets `builtIn`, and so
// does a load the system refuses, which is recorded as a failure
// (classlayer/Failure.h): the window is whole either way.
CString TextOr(UINT id, const char* builtIn);

// The name that screen readers give a browse button that shows only
// pictures: the resource library's text, else "Browse".
CString BrowseButtonName();

// True when the code can stand in a file name: null, or free of backslashes,
// slashes and colons. Any other code is refused before anything is loaded or freed.
bool IsPlainCode(const unsigned char* code);

// The file name with which the resource library was last loaded.
const CString& GetResourceLibraryName();

// The folders searched for a resource library, in order: the application's,
// this library's, then the system folders. The current directory is never
// searched, so no planted DLL can stand in for a language.
std::vector<std::string> ResourceSearchFolders();
