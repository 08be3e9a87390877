// The registration store: keys and string values in the shape of the classes root
// (CLSID\{...}\InprocServer32, <ProgID>\CLSID, TypeLib\{...}\1.0\0\win32, Interface\{...}),
// kept in one text file whose path the host sets.
//
// Key paths are names joined by '\' (u"CLSID\\{...}\\InprocServer32"); the empty path is the
// root, which holds no values. Key and value names compare case-insensitively (ASCII letters)
// and keep the case they were first written with. The empty value name is the key's default
// value. Names may not hold control characters or unpaired surrogates; values may hold any text.
//
// Every change loads the file, changes it and writes it back atomically (a temporary file in the
// same folder, then a rename), under a lock on that folder; a folder that cannot be locked is not
// written. The temporary has no name while it is written where the folder's file system allows
// (O_TMPFILE), so a writer killed meanwhile leaves nothing; once complete it is linked as
// ".<file>.tmp-XXXXXX" (<file> cut short where that name would pass 255 bytes) and renamed over the
// file. Elsewhere mkstemp makes it under that name from the start, and a writer killed before its
// rename leaves it behind. The writer removes only a name it made itself: no file beside the store
// is touched, whatever its name (a user's "<file>.backup", ".<file>.tmp-backup" or a stale
// temporary stays). The new file keeps the mode of the one it replaces, and its owner and group
// where the writer may give them; a new file has the mode the umask leaves of 0666. A missing file
// is an empty store; its folder, and those missing above it, are made (0700) only when something is
// written, and removed again, while empty, when the write then fails. A writer that waits a second
// for another one's lock tells the host, where it asked (RegStoreSetWaitNotice), and waits on. A
// symbolic link is kept: the file it leads to is written, made when it is missing. A file that is
// not a regular file, or cannot be read or parsed, makes every call fail with REGDB_E_READREGDB and
// error info naming the file and the reason, and is left exactly as it is. A failed write, or a
// file or folder whose mode does not let it be written (a file with no write bit at all is not
// written even by root), gives REGDB_E_WRITEREGDB. No path set: E_UNEXPECTED. Reading and writing
// take time and memory linear in the file's size.
//
// File format (UTF-8):
//   QUORVANE REGSTORE 1
//   ; a comment
//   [CLSID\{321E64AF-B7E8-48B3-8911-689556F65EA1}\InprocServer32]
//   @="/opt/dd/Quorvane.so"
//   "ThreadingModel"="Apartment"
// One [section] per key that holds values or has no subkeys (keys above are implied); "@" is the
// default value. Comment lines are kept: those above a section and within it stay with its key
// (written above its section and right below its header), those after the last section at the end. In quoted names and
// values: \\ \" \n \r \t and \uXXXX (a UTF-16 code unit).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bstr.h"
#include "platform/module.h"

struct RegValue {
    std::u16string name;  // empty: the default value
    std::u16string value;
};

// The store's content in memory.
class PLATFORM_EXPORT RegTree {
public:
    RegTree();
    ~RegTree();
    RegTree(const RegTree& o);
    RegTree& operator=(const RegTree& o);
    RegTree(RegTree&& o) noexcept;
    RegTree& operator=(RegTree&& o) noexcept;

    // Creates the key and the keys above it as needed. E_INVALIDARG for a malformed path or name.
    HRESULT set_value(std::u16string_view key, std::u16string_view name, std::u16string_view value);
    HRESULT create_key(std::u16string_view key);
    // Null when the key or the value is not there.
    const std::u16string* get_value(std::u16string_view key, std::u16string_view name) const;
    bool key_exists(std::u16string_view key) const;
    // Removes the key with everything below it, then each key above it that was left with
    // no values and no subkeys. False when the key was not there.
    bool delete_tree(std::u16string_view key);
    // Removes one value (the key stays). False when it was not there.
    bool delete_value(std::u16string_view key, std::u16string_view name);
    // Names in the case they were written with, in case-insensitive order. Empty for a missing key.
    std::vector<std::u16string> subkeys(std::u16string_view key) const;
    std::vector<RegValue> values(std::u16string_view key) const;  // the default value first
    bool empty() const;

    std::string to_text() const;
    // Parses file text; on failure false, `out` untouched and `why` says where and what.
    static bool from_text(std::string_view text, RegTree& out, std::string& why);

    friend bool operator==(const RegTree& a, const RegTree& b) { return a.to_text() == b.to_text(); }

    struct Node;

private:
    std::unique_ptr<Node> root_;
};

// The store file. Only the host sets it (no environment variable is read). Null or "" unsets.
PLATFORM_EXPORT void RegStoreSetPath(const char* path);
PLATFORM_EXPORT std::string RegStoreGetPath();
// Called once by an update that has waited a second for another writer's lock on the store's
// folder (it then waits on), with the store's path as set. Null unsets.
PLATFORM_EXPORT void RegStoreSetWaitNotice(std::function<void(const std::string& path)> notice);

// The whole store, freshly read from the file.
PLATFORM_EXPORT HRESULT RegStoreLoad(RegTree* out);
// Load, edit, write: `edit` changes the tree; if it fails nothing is written and its code is
// returned. The file is written only when the content changed.
PLATFORM_EXPORT HRESULT RegStoreUpdate(const std::function<HRESULT(RegTree&)>& edit);

PLATFORM_EXPORT HRESULT RegStoreSetValue(std::u16string_view key, std::u16string_view name, std::u16string_view value);
// S_FALSE and a null string when the key or value is not there.
PLATFORM_EXPORT HRESULT RegStoreGetValue(std::u16string_view key, std::u16string_view name, BSTR* value);
PLATFORM_EXPORT HRESULT RegStoreCreateKey(std::u16string_view key);
// S_OK when the key is there, S_FALSE when not.
PLATFORM_EXPORT HRESULT RegStoreKeyExists(std::u16string_view key);
// S_FALSE when there was nothing to delete. Empty keys above the deleted one go too.
PLATFORM_EXPORT HRESULT RegStoreDeleteTree(std::u16string_view key);
PLATFORM_EXPORT HRESULT RegStoreDeleteValue(std::u16string_view key, std::u16string_view name);
PLATFORM_EXPORT HRESULT RegStoreEnumKeys(std::u16string_view key, std::vector<std::u16string>* subkeys);
PLATFORM_EXPORT HRESULT RegStoreEnumValues(std::u16string_view key, std::vector<RegValue>* values);
// The store as file text (for printing).
PLATFORM_EXPORT HRESULT RegStoreExport(std::string* text);

// ---------------------------------------------------------------------------
// Type library registration, in the classes root's shape:
//   TypeLib\{LIBID}\<major.minor in hex>          @ = help string, else the library name
//   TypeLib\{LIBID}\<ver>\<lcid in hex>\win32     @ = module path
//   TypeLib\{LIBID}\<ver>\FLAGS                   @ = library flags (decimal)
//   TypeLib\{LIBID}\<ver>\HELPDIR                 @ = help folder
//   Interface\{IID}                               @ = interface name       (dual, OLE-automation
//   Interface\{IID}\ProxyStubClsid[32]            @ = {00020424-...}        and dispatch interfaces)
//   Interface\{IID}\TypeLib                       @ = {LIBID}, "Version" = <ver>
PLATFORM_EXPORT HRESULT WriteTypeLibEntries(RegTree& tree, const TypeLibDesc& lib, std::u16string_view modulePath,
                                            std::u16string_view helpDir);
// Removes what WriteTypeLibEntries wrote (interface keys only where they name this library).
PLATFORM_EXPORT HRESULT RemoveTypeLibEntries(RegTree& tree, const TypeLibDesc& lib);
// The same on the store file.
PLATFORM_EXPORT HRESULT RegisterTypeLib(const TypeLibDesc& lib, std::u16string_view modulePath,
                                        std::u16string_view helpDir);
PLATFORM_EXPORT HRESULT UnRegisterTypeLib(const TypeLibDesc& lib);
