// The entry of every test under Wine: the test's own main (renamed kestrova_test_main), then
// an exit that skips the libraries' unload. With two or more workers having run, a process
// here often never finishes exiting: its last thread waits forever in libstdc++-6.dll's
// DLL_PROCESS_DETACH, after ExitProcess has ended the other threads (kestrova-cli.exe ends
// the same way, for the same reason).
#include <cstdio>

#include <windows.h>

int kestrova_test_main(int argc, char** argv);

int main(int argc, char** argv)
{
    const int rc = kestrova_test_main(argc, argv);
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), UINT(rc));
    return rc;
}
