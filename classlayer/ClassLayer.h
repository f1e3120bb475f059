// Export macro of qiclass.dll, the small class layer over Win32 that the
// dialog library and the engines built with this toolchain share.
#pragma once

#ifdef QICLASS_BUILD
#define QICLASS_API __declspec(dllexport)
#else
#define QICLASS_API __declspec(dllimport)
#endif
