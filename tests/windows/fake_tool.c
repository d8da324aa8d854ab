/* The recording fake tool of the engine tests, as a program: what the shell fake of
 * tests/engine_support.h does, for a system without a shell. It is copied under each tool's
 * name (cjxl.exe, magick.exe, ...) and reads its files beside itself, named after the copy:
 *
 *   <self>.calls   each call appended: program (as started, without ".exe"), then the
 *                  arguments, NUL-separated, UTF-8
 *   <self>.mode    ok | none | empty | fail | crash | killed | nomem | copy | record
 *                  ("copy": the first argument copied to the last; "record": the call alone
 *                  into <self>.call, overwritten, and nothing written)
 *   <self>.sizes   lines "pattern|bytes|letter", as the shell fake reads them
 *   <self>.pre     lines run first: "sleep MS", "touch PATH", "env NAME FILE" (NAME's value
 *                  appended to FILE as a line), "out TEXT" / "err TEXT" (a line printed),
 *                  "exit N" (and nothing else done)
 *   <stem>.marker  for jxlinfo: print the reconstruction marker
 */
#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#ifdef _WIN32
typedef wchar_t nchar;
#define N(s) L##s
static char* utf8(const wchar_t* w)
{
    int n = WideCharToMultiByte(CP_UTF8, 0, w, -1, NULL, 0, NULL, NULL);
    char* s = malloc((size_t)n);
    WideCharToMultiByte(CP_UTF8, 0, w, -1, s, n, NULL, NULL);
    return s;
}
static wchar_t* wide(const char* s)
{
    int n = MultiByteToWideChar(CP_UTF8, 0, s, -1, NULL, 0);
    wchar_t* w = malloc((size_t)n * sizeof(wchar_t));
    MultiByteToWideChar(CP_UTF8, 0, s, -1, w, n);
    return w;
}
static FILE* open8(const char* path, const char* mode)
{
    wchar_t* p = wide(path);
    wchar_t* m = wide(mode);
    FILE* f = _wfopen(p, m);
    free(p);
    free(m);
    return f;
}
static void sleepMs(long ms) { Sleep((DWORD)ms); }
#else
#include <unistd.h>
static FILE* open8(const char* path, const char* mode) { return fopen(path, mode); }
static void sleepMs(long ms) { usleep((useconds_t)ms * 1000); }
#endif

static char* joined(const char* a, const char* b)
{
    char* s = malloc(strlen(a) + strlen(b) + 1);
    strcpy(s, a);
    strcat(s, b);
    return s;
}

/* The first line of a file, without its end; NULL when there is none. */
static char* firstLine(const char* path)
{
    FILE* f = open8(path, "rb");
    if (!f)
        return NULL;
    static char buf[4096];
    char* r = fgets(buf, sizeof buf, f);
    fclose(f);
    if (!r)
        return NULL;
    buf[strcspn(buf, "\r\n")] = 0;
    return buf;
}

static void writeLetters(const char* path, long n, char c)
{
    FILE* f = open8(path, "wb");
    if (!f)
        return;
    for (long i = 0; i < n; ++i)
        fputc(c, f);
    fclose(f);
}

static int runPre(const char* path)
{
    FILE* f = open8(path, "rb");
    if (!f)
        return -1;
    char line[4096];
    while (fgets(line, sizeof line, f)) {
        line[strcspn(line, "\r\n")] = 0;
        if (!strncmp(line, "sleep ", 6)) {
            sleepMs(atol(line + 6));
        } else if (!strncmp(line, "touch ", 6)) {
            FILE* t = open8(line + 6, "ab");
            if (t)
                fclose(t);
        } else if (!strncmp(line, "out ", 4)) {
            printf("%s\n", line + 4);
        } else if (!strncmp(line, "err ", 4)) {
            fprintf(stderr, "%s\n", line + 4);
        } else if (!strncmp(line, "exit ", 5)) {
            fclose(f);
            fflush(NULL);
            return atoi(line + 5);
        } else if (!strncmp(line, "env ", 4)) {
            char* name = line + 4;
            char* file = strchr(name, ' ');
            if (!file)
                continue;
            *file++ = 0;
            const char* value = getenv(name);
            FILE* o = open8(file, "ab");
            if (o) {
                fprintf(o, "%s\n", value ? value : "");
                fclose(o);
            }
        }
    }
    fclose(f);
    return -1;
}

static int fakeMain(int argc, char** argv, const char* self)
{
    /* The name the calls are recorded under: the program as it was started, without ".exe". */
    char* stem = joined(argv[0], "");
    size_t len = strlen(stem);
    if (len > 4 && !strcmp(stem + len - 4, ".exe"))
        stem[len - 4] = 0;
    char* pre = joined(self, ".pre");
    const int early = runPre(pre);
    if (early >= 0)
        return early;

    char* callsPath = joined(self, ".calls");
    FILE* calls = open8(callsPath, "ab");
    if (calls) {
        fwrite(stem, 1, strlen(stem) + 1, calls);
        for (int i = 1; i < argc; ++i)
            fwrite(argv[i], 1, strlen(argv[i]) + 1, calls);
        fclose(calls);
    }
    if (argc > 1 && !strcmp(argv[1], "identify")) {
        puts("1");
        return 0;
    }
    const char* base = strrchr(stem, '/');
    const char* base2 = strrchr(stem, '\\');
    base = base2 > base ? base2 : base;
    base = base ? base + 1 : stem;
    if (!strcmp(base, "jxlinfo")) {
        char* own = joined(self, "");
        if (strlen(own) > 4 && !strcmp(own + strlen(own) - 4, ".exe"))
            own[strlen(own) - 4] = 0;
        FILE* m = open8(joined(own, ".marker"), "rb");
        if (m) {
            fclose(m);
            puts("JPEG bitstream reconstruction data available");
        }
        return 0;
    }
    const char* modeLine = firstLine(joined(self, ".mode"));
    char mode[64] = "ok";
    if (modeLine && strlen(modeLine) < sizeof mode)
        strcpy(mode, modeLine);
    const char* last = argc > 1 ? argv[argc - 1] : NULL;

    if (!strcmp(mode, "record")) {
        FILE* c = open8(joined(self, ".call"), "wb");
        if (c) {
            fwrite(stem, 1, strlen(stem) + 1, c);
            for (int i = 1; i < argc; ++i)
                fwrite(argv[i], 1, strlen(argv[i]) + 1, c);
            fclose(c);
        }
        return 0;
    }
    if (!last)
        return 0;
    if (!strcmp(mode, "ok")) {
        FILE* s = open8(joined(self, ".sizes"), "rb");
        if (s) {
            /* " $* " holds " pat ": the arguments joined by spaces. */
            size_t total = 3;
            for (int i = 1; i < argc; ++i)
                total += strlen(argv[i]) + 1;
            char* all = malloc(total);
            strcpy(all, " ");
            for (int i = 1; i < argc; ++i) {
                strcat(all, argv[i]);
                strcat(all, " ");
            }
            long n = 4;
            char c = 'd';
            char line[4096];
            while (fgets(line, sizeof line, s)) {
                line[strcspn(line, "\r\n")] = 0;
                char* size = strchr(line, '|');
                if (!size)
                    continue;
                *size++ = 0;
                char* letter = strchr(size, '|');
                if (!letter)
                    continue;
                *letter++ = 0;
                char* needle = malloc(strlen(line) + 3);
                sprintf(needle, " %s ", line);
                if (strstr(all, needle) || !strcmp(line, "all")) {
                    n = atol(size);
                    c = letter[0];
                }
                free(needle);
            }
            fclose(s);
            writeLetters(last, n, c);
            return 0;
        }
    }
    if (!strcmp(mode, "copy") && argc > 2) {
        FILE* in = open8(argv[1], "rb");
        FILE* out = open8(last, "wb");
        if (in && out) {
            char buf[65536];
            size_t n;
            while ((n = fread(buf, 1, sizeof buf, in)) > 0)
                fwrite(buf, 1, n, out);
        }
        if (in)
            fclose(in);
        if (out)
            fclose(out);
        return 0;
    }
    if (!strcmp(mode, "ok") || !strcmp(mode, "fail") || !strcmp(mode, "crash")) {
        FILE* o = open8(last, "wb");
        if (o) {
            fputs("data", o);
            fclose(o);
        }
    } else if (!strcmp(mode, "empty")) {
        writeLetters(last, 0, 0);
    }
    fflush(NULL);
    if (!strcmp(mode, "fail"))
        return 1;
    if (!strcmp(mode, "crash")) {
        volatile int* p = NULL;
        *p = 1;
    }
    if (!strcmp(mode, "killed")) {
#ifdef _WIN32
        TerminateProcess(GetCurrentProcess(), 1);
#else
        abort();
#endif
    }
    if (!strcmp(mode, "nomem")) {
        fputs("terminate called after throwing an instance of 'std::bad_alloc'\n", stderr);
        abort();
    }
    return 0;
}

#ifdef _WIN32
int wmain(int argc, wchar_t** wargv)
{
    char** argv = malloc(sizeof(char*) * (size_t)(argc + 1));
    for (int i = 0; i < argc; ++i)
        argv[i] = utf8(wargv[i]);
    argv[argc] = NULL;
    wchar_t self[32768];
    GetModuleFileNameW(NULL, self, 32768);
    return fakeMain(argc, argv, utf8(self));
}
#else
int main(int argc, char** argv) { return fakeMain(argc, argv, argv[0]); }
#endif
