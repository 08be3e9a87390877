// A separate process for the registration store tests:
//   platform_regstore_probe STORE get KEY NAME     prints the value, exit 1 when missing
//   platform_regstore_probe STORE set KEY NAME VALUE
//   platform_regstore_probe STORE set-killed KEY NAME VALUE   killed (SIGKILL) once the new content
//                                                             is written, before it is in place
//   platform_regstore_probe STORE dump
// set-named and set-named-killed write as on a file system that has no unnamed files.
// Exit 2 on a failure, with the error info on stderr.
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/errorinfo.h"
#include "platform/regstore.h"

static bool g_killAtSync = false;
static bool g_noUnnamedFiles = false;

// Stand in for the C library's, for the store's writer too.
extern "C" int fsync(int fd) {
    if (g_killAtSync) std::raise(SIGKILL);
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

extern "C" int open(const char* path, int flags, ...) {
    int mode = 0;
    if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list args;
        va_start(args, flags);
        mode = va_arg(args, int);
        va_end(args);
    }
    if (g_noUnnamedFiles && (flags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return ::openat(AT_FDCWD, path, flags, mode);
}

static int failed(HRESULT hr) {
    Bstr d;
    GetErrorInfoText(nullptr, d.put());
    std::fprintf(stderr, "failed 0x%08X: %s\n", unsigned(hr), to_utf8(d.get()).c_str());
    return 2;
}

int main(int argc, char** argv) {
    if (argc < 3) return 3;
    RegStoreSetPath(argv[1]);
    const std::string op = argv[2];
    if (op == "get" && argc == 5) {
        Bstr v;
        HRESULT hr = RegStoreGetValue(from_utf8(argv[3]), from_utf8(argv[4]), v.put());
        if (FAILED(hr)) return failed(hr);
        if (hr == S_FALSE) return 1;
        std::printf("%s", to_utf8(v.get()).c_str());
        return 0;
    }
    if ((op == "set" || op == "set-killed" || op == "set-named" || op == "set-named-killed") && argc == 6) {
        g_killAtSync = op.ends_with("-killed");
        g_noUnnamedFiles = op.starts_with("set-named");
        HRESULT hr = RegStoreSetValue(from_utf8(argv[3]), from_utf8(argv[4]), from_utf8(argv[5]));
        return FAILED(hr) ? failed(hr) : 0;
    }
    if (op == "dump" && argc == 3) {
        std::string text;
        HRESULT hr = RegStoreExport(&text);
        if (FAILED(hr)) return failed(hr);
        std::fputs(text.c_str(), stdout);
        return 0;
    }
    return 3;
}
