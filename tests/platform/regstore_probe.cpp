// A separate process for the registration store tests:
//   platform_regstore_probe STORE get KEY NAME     prints the value, exit 1 when missing
//   platform_regstore_probe STORE set KEY NAME VALUE
//   platform_regstore_probe STORE set-killed KEY NAME VALUE   killed (SIGKILL) at the rename
//                                                             that would replace the store
//   platform_regstore_probe STORE dump
// Exit 2 on a failure, with the error info on stderr.
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/errorinfo.h"
#include "platform/regstore.h"

static bool g_killAtRename = false;

// Stands in for the C library's rename, for the store's writer too: a writer killed before its
// rename, its temporary file written and left behind.
extern "C" int rename(const char* from, const char* to) noexcept {
    if (g_killAtRename) std::raise(SIGKILL);
    return ::renameat(AT_FDCWD, from, AT_FDCWD, to);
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
    if ((op == "set" || op == "set-killed") && argc == 6) {
        g_killAtRename = op == "set-killed";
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
