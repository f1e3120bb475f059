// qidlgan, qidlgtr and qidlgid: unattended runs switched on by the engine.
// The settings belong to the process (the environment names them too); the
// context is taken for the engine's symmetry and not read.
#include "answers/Session.h"
#include "frame/EntryPoint.h"
#include "qidlg.h"

int qidlgan(void*, const char* file, int mode)
{
    return GuardEntry(-1, [&] { return answers::Session::Get().Answers(file, mode); });
}

int qidlgtr(void*, const char* file)
{
    return GuardEntry(-1, [&] { return answers::Session::Get().StartTranscript(file); });
}

int qidlgid(void*, const char* name)
{
    return GuardEntry(-1, [&] { return answers::Session::Get().NameNext(name); });
}
