// The least a listing that reads each file's result mark can cost, as an anchor for
// bench_first_encode.sh: readdir over a tree and, with "marks", one getxattr of the mark per
// file (what telling results of earlier runs apart needs), printing each path. No sorting, no
// planning, one thread.
//   bench_list_floor TREE [marks]
#include <dirent.h>
#include <sys/xattr.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {
long g_files = 0;
long g_marked = 0;
bool g_marks = false;

void walk(const std::string& dir)
{
    DIR* d = ::opendir(dir.c_str());
    if (!d)
        return;
    while (const dirent* e = ::readdir(d)) {
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
            continue;
        const std::string path = dir + '/' + n;
        if (e->d_type == DT_DIR) {
            walk(path);
            continue;
        }
        ++g_files;
        if (g_marks) {
            char value[4096];
            if (::getxattr(path.c_str(), "user.kestrova.source", value, sizeof value) >= 0)
                ++g_marked;
        }
        std::puts(path.c_str());
    }
    ::closedir(d);
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_list_floor TREE [marks]\n");
        return 2;
    }
    g_marks = argc > 2 && std::strcmp(argv[2], "marks") == 0;
    walk(argv[1]);
    std::fprintf(stderr, "files=%ld marked=%ld\n", g_files, g_marked);
    return 0;
}
