// ddhost: the command-line host. Loads the device package module by path, as a host does,
// and shows the device: its identity, its registration, its items and their attributes.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/IDDDataModel.h"
#include "host/IKernelInformation.h"
#include "platform/regstore.h"
#include "refhost/describe.h"
#include "refhost/objects.h"
#include "tools/menu_tree.h"
#include "tools/package.h"
#include "tools/render.h"
#include "tools/run.h"
#include "tools/values.h"

namespace {

namespace fs = std::filesystem;
using namespace ddhost;
using refhost::Tree;

// The package's two classes.
constexpr CLSID kKernelInformation = make_guid("321E64AF-B7E8-48B3-8911-689556F65EA1");
// Passed to package.create to get the data model that LoadedHost loads; the other class is created
// by info.
constexpr CLSID kDDDataModel = make_guid("699AA50A-D691-4E0E-9D5E-DD79D502825C");

// The default module is found beside the running executable through /proc/self/exe, so it does not
// depend on the current folder; a filesystem_error here reaches main's general handler, status 1.
fs::path default_module() { return fs::read_symlink("/proc/self/exe").parent_path() / "Quorvane.so"; }

// A module named without a folder is a file in the current folder, not a library to search for.
std::string module_file(const std::string& path) { return path.find('/') == std::string::npos ? "./" + path : path; }

// The store's default path: $XDG_CONFIG_HOME/quorvane/registry.txt, else under $HOME/.config.
fs::path default_store() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    fs::path base = config && *config ? fs::path(config) : fs::path(home ? home : ".") / ".config";
    return base / "quorvane" / "registry.txt";
}

// A file path given, not an empty one.
std::string path_form(const std::string& path) { return path.empty() ? "needs a file path, not an empty one" : ""; }

// A store path names a file: not empty, not ending in '/'.
std::string store_form(const std::string& path) {
    // A CLI11 validator accepts with an empty string and rejects with the message; a trailing
    // slash is refused here, an empty path then by path_form.
    if (!path.empty() && path.back() == '/') return "'" + escaped(path) + "' names a folder; give a file path";
    return path_form(path);
}

// The answer of a string member of KernelInformation; null stays distinct from empty.
Tree answer(HRESULT hr, const Bstr& s, std::string_view member) {
    // check throws on a failed HRESULT, naming the member, before the string is looked at.
    check(hr, member);
    // A null BSTR gives an empty Tree, so the output tells an unanswered string from an empty one.
    return s.is_null() ? Tree{} : Tree{to_utf8(s.view())};
}

// Calls one icon getter through a member pointer; a null picture gives an empty Tree, otherwise
// only its width, height and bits per pixel are reported, as integer fields.
Tree icon(IKernelInformation& info, HRESULT (IKernelInformation::*member)(IPictureDisp**), std::string_view name) {
    ComPtr<IPictureDisp> picture;
    check((info.*member)(picture.put()), name);
    if (!picture) return {};
    LONG width = 0, height = 0;
    SHORT bits = 0;
    check(picture->get_Width(&width), "IPictureDisp.Width");
    check(picture->get_Height(&height), "IPictureDisp.Height");
    check(picture->get_BitsPerPixel(&bits), "IPictureDisp.BitsPerPixel");
    return {Tree::Fields{{"width", {std::int64_t{width}}},
                         {"height", {std::int64_t{height}}},
                         {"bits_per_pixel", {std::int64_t{bits}}}}};
}

void info(const Package& package) {
    auto info = package.create<IKernelInformation>(kKernelInformation);
    Tree::Fields out;
    // Each string member is called through a member pointer into a fresh Bstr; the answers are
    // appended in call order, which is the order of the printed fields.
    const auto string = [&](const char* key, HRESULT (IKernelInformation::*member)(BSTR*), std::string_view name) {
        Bstr s;
        out.push_back({key, answer(((*info).*member)(s.put()), s, name)});
    };
    string("manufacturer_name", &IKernelInformation::get_ManufacturerName, "ManufacturerName");
    string("device_name", &IKernelInformation::get_DeviceName, "DeviceName");
    string("device_description", &IKernelInformation::get_DeviceDescription, "DeviceDescription");
    string("help_file", &IKernelInformation::get_ExternalHelpFile, "ExternalHelpFile");
    string("server_path", &IKernelInformation::get_ServerPath, "ServerPath");
    string("server_name", &IKernelInformation::get_ServerName, "ServerName");
    string("local_version", &IKernelInformation::get_GetLocalVersion, "GetLocalVersion");
    out.push_back({"manufacturer_icon", icon(*info, &IKernelInformation::get_ManufacturerIcon, "ManufacturerIcon")});
    out.push_back({"device_icon", icon(*info, &IKernelInformation::get_DeviceIcon, "DeviceIcon")});
    Bstr ext;
    // Only entry 0 of the extension menu is asked for.
    out.push_back(
        {"ext_menu_entry", {Tree::Fields{{"0", answer(info->get_ExtMenuEntry(0, ext.put()), ext, "ExtMenuEntry")}}}});
    Tree::Fields std_menu;
    // Standard menu entries 0 through 12, thirteen in all, each keyed by its number as a string.
    for (LONG id = 0; id <= 12; ++id) {
        Bstr s;
        std_menu.push_back({std::to_string(id), answer(info->get_StdMenuEntry(id, s.put()), s, "StdMenuEntry")});
    }
    out.push_back({"std_menu_entry", {std::move(std_menu)}});
    std::cout << to_text({std::move(out)});
    // Standard output is checked after the whole tree is written.
    check_output();
}

// What a command loads lives to the end of the process: tearing the host's world down object by
// object costs more than the rest of a short command and shows nothing. The sanitizer build tears
// it down, so that what leaks stays visible.
#ifdef DDHOST_TEAR_DOWN
constexpr bool kTearDown = true;
#else
// Without DDHOST_TEAR_DOWN, every ForTheProcess object stays alive until the process exits.
constexpr bool kTearDown = false;
#endif

template <class T>
struct LeftToExit {
    void operator()(T* p) const {
        // With kTearDown false the deleter does nothing; in the teardown build unique_ptr deletes
        // at scope end, so a LoadedHost made inside a command goes before the Package made earlier
        // in run.
        if constexpr (kTearDown) delete p;
    }
};
template <class T>
using ForTheProcess = std::unique_ptr<T, LeftToExit<T>>;

// The values given with --set, in the order given.
std::vector<Setting> g_settings;

// The reference host with the package's data model loaded, every item registered and the
// values of --set in its value store.
// A name that is no registered variable is stored all the same, with a warning.
struct LoadedHost {
    // Loading runs in a fixed order: host classes registered, the data model loaded, every item
    // initialized, then the --set values stored in the order given.
    explicit LoadedHost(const Package& package) {
        check(host.register_classes(), "registering the host classes");
        host.load(package.create<IDDDataModel>(kDDDataModel).get());
        // Tracing stays off through Init and the --set values; show turns it on only around its
        // own compute.
        host.set_tracing(false);
        check(host.init_all(), "Init");
        for (const Setting& s : g_settings) {
            const std::u16string name = from_utf8(s.name);
            // The lookup only decides the warning; set_value runs for every name, found or not.
            if (!host.find(KindVariable, name))
                std::cerr << "ddhost: warning: --set " << escaped(s.name)
                          << ": no variable of that name; the value is stored all the same\n";
            host.set_value(name, s.value);
        }
        // Clearing the log here means print reports only what the package logged during the
        // command itself, not during loading, Init or --set.
        host.error_log().messages.clear();
    }
    refhost::Host host;
};

// The messages the package logged since the host was loaded: as JSON in "error_log" (always
// there), as text in an "error log:" block, one message a line, when it logged any.
void print(const Tree& tree, refhost::Host& host, bool json) {
    Tree::List log;
    // In JSON each message stays a plain string; as text each becomes a Word flattened by
    // one_line, so a message with line breaks stays on one output line.
    for (const std::u16string& m : host.error_log().messages) {
        if (json)
            log.push_back({to_utf8(m)});
        else
            log.push_back({refhost::Word{one_line(to_utf8(m))}});
    }
    if (json) {
        auto out = to_json(tree);
        out["error_log"] = to_json({std::move(log)});
        // Indent of 2, non-ASCII left as it is, and invalid UTF-8 replaced rather than thrown on.
        std::cout << out.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    } else if (!log.empty()) {
        std::cout << to_text({Tree::Fields{{"error log", {std::move(log)}}}});
    }
    check_output();
}

std::optional<LONG> kind_named(std::string_view word) {
    // Accepts a kind word or the same word with an s added, e.g. menu or menus; the index into
    // kKindWords is the kind number.
    for (LONG k = 0; k < kItemKindCount; ++k)
        if (word == refhost::kKindWords[k] || word == std::string(refhost::kKindWords[k]) + "s") return k;
    return std::nullopt;
}

// Validator for the items kind: empty to accept, otherwise a message listing every kind word in
// kKindWords order.
std::string kind_form(const std::string& word) {
    if (kind_named(word)) return {};
    std::string valid;
    for (std::string_view w : refhost::kKindWords) valid += (valid.empty() ? "" : ", ") + std::string(w);
    return "unknown kind '" + escaped(word) + "'; valid kinds: " + valid;
}

void items(const Package& package, const std::string& kind_word) {
    // An empty word, the kind not given, lists every item; kind_form has already refused an
    // unknown word.
    const std::optional<LONG> kind = kind_word.empty() ? std::nullopt : kind_named(kind_word);
    const ForTheProcess<LoadedHost> loaded(new LoadedHost(package));
    for (const auto& entry : loaded->host.items().entries) {
        // Entries that are not refhost::Item are skipped.
        auto* item = dynamic_cast<refhost::Item*>(entry.get());
        if (!item || (kind && item->kind() != *kind)) continue;
        std::string word(refhost::kKindWords[item->kind()]);
        // The kind word is padded or cut to 22 columns so the names line up: menu gets 18 spaces.
        word.resize(22, ' ');
        std::cout << word << one_line(to_utf8(item->name())) << "\n";
        // Checked after every line rather than once at the end of the listing.
        check_output();
    }
}

// With a language, each text in that language only.
void show(const Package& package, const std::string& name, bool json, bool trace, const std::string& language) {
    const ForTheProcess<LoadedHost> loaded(new LoadedHost(package));
    refhost::Host& host = loaded->host;
    // any_item tries the kinds in order, so a name used by two kinds resolves to the lower kind
    // number.
    refhost::Item* item = any_item(host, from_utf8(name));
    if (!item) throw Failure("no item named '" + escaped(name) + "'");
    // Turned on only now, so the trace holds just the calls made by the compute below.
    host.set_tracing(trace);
    // A failed compute ends the command, naming the compute member for the item's kind.
    check(host.compute(*item, false), refhost::kComputeMember[item->kind()]);
    Tree tree = refhost::describe(*item);
    // The language filter runs before the trace is appended, so trace lines are never localized.
    if (!language.empty()) to_language(tree, language);
    if (trace) {
        Tree::List lines;
        for (const std::string& line : host.trace()) lines.push_back({refhost::Word{one_line(line)}});
        // The trace becomes one more field, after the item's own fields.
        std::get<Tree::Fields>(tree.value).push_back({"trace", {std::move(lines)}});
    }
    // As text the item prints here and print adds the error log; as JSON print writes the tree and
    // the log as one object.
    if (!json) std::cout << to_text(tree);
    print(tree, host, json);
}

void menu(const Package& package, const std::string& name, const std::string& language, bool json) {
    const ForTheProcess<LoadedHost> loaded(new LoadedHost(package));
    // menu_tree throws a Failure when the name is no menu, before anything is printed.
    Tree tree = menu_tree(loaded->host, name, language);
    if (!json) std::cout << menu_text(tree);
    print(tree, loaded->host, json);
}

void registry() {
    std::string text;
    // registry runs before the module is loaded, so it needs only the store.
    check(RegStoreExport(&text), "reading the registration store");
    std::cout << text;
    check_output();
}

int run(int argc, char** argv) {
    CLI::App app{"Loads the device package module and shows the device.", "ddhost"};
    // Exactly one subcommand must be given; fallthrough lets top-level options such as --module
    // and --set follow the subcommand too.
    app.require_subcommand(1);
    app.fallthrough();
    app.failure_message([](const CLI::App* app, const CLI::Error& e) {
        // A leftover argument starting with '-' becomes an unknown option, a leftover with no
        // subcommand matched an unknown command; otherwise CLI11's own message is kept, flattened
        // to one line.
        const auto rest = app->remaining();
        std::string what = e.what();
        if (!rest.empty() && rest[0].starts_with("-"))
            what = "unknown option '" + escaped(rest[0]) + "'";
        else if (app->get_subcommands().empty() && !rest.empty())
            what = "unknown command '" + escaped(rest[0]) + "'";
        return "ddhost: " + one_line(what) + " (see ddhost --help)\n";
    });
    // Computed before parsing, so help can show it as the default.
    std::string module = default_module();
    app.add_option("--module", module, "The package module to load (default: Quorvane.so beside ddhost)")
        ->capture_default_str();
    app.set_version_flag(
        "--version", [&] { return "ddhost " DDHOST_VERSION "\n" + Package(module_file(module)).version(); },
        "Print the versions of ddhost and of the package module, then exit");
    // One validator shared by the --lang options of show, run and menu.
    const auto languages = CLI::IsMember({"en", "fr", "de", "kt"});

    std::vector<std::string> sets;
    app.add_option("--set", sets,
                   "Put a value into the host's value store before the command runs (repeatable): a whole number "
                   "as a 32-bit integer, a number with a point or an exponent as a double, anything else as text")
        ->type_name("NAME=VALUE")
        ->allow_extra_args(false);

    std::string store = default_store();
    // register, unregister and registry take --store; all three write the one store variable,
    // which becomes the store path after parsing for every command.
    const auto with_store = [&](CLI::App* sub) {
        sub->add_option("--store", store,
                        "The registration store file (default: $XDG_CONFIG_HOME/quorvane/registry.txt, "
                        "else ~/.config/quorvane/registry.txt)")
            ->capture_default_str()
            ->check(CLI::Validator(store_form, "FILE"));
        return sub;
    };
    auto* info_cmd = app.add_subcommand("info", "Show what KernelInformation answers");
    auto* register_cmd = with_store(app.add_subcommand("register", "Register the module (DllRegisterServer)"));
    auto* unregister_cmd = with_store(app.add_subcommand("unregister", "Unregister the module (DllUnregisterServer)"));
    auto* registry_cmd = with_store(app.add_subcommand("registry", "Print the registration store"));
    auto* items_cmd = app.add_subcommand("items", "List the registered items, kind and name, in registration order");
    std::string kind;
    items_cmd
        ->add_option("kind", kind,
                     "Only items of this kind: variable, command, menu, edit-display, method, refresh-relation, "
                     "unit-relation, write-as-one-relation, array, collection (plurals too)")
        ->check(CLI::Validator(kind_form, "KIND"));
    auto* show_cmd = app.add_subcommand("show", "Compute one item and print its attributes");
    std::string name;
    bool json = false, trace = false;
    show_cmd->add_option("name", name, "The item's name")->required();
    show_cmd->add_flag("--json", json, "Print as JSON");
    show_cmd->add_flag("--trace", trace, "Also print the host calls the package made");
    std::string show_language;
    show_cmd->add_option("--lang", show_language, "Texts in this language only: en, fr, de or kt")->check(languages);

    auto* run_cmd = app.add_subcommand("run", "Run a method as a host does, with the user at the terminal");
    RunOptions run_options;
    run_cmd->add_option("method", run_options.method, "The method's name")->required();
    run_cmd->add_option("--lang", run_options.language, "The user's language: en, fr, de or kt")
        ->capture_default_str()
        ->check(languages);
    run_cmd
        ->add_option("--answers", run_options.answers,
                     "A file (or pipe) of answers, one a line: empty or ok, abort, an option's number or a value")
        ->check(CLI::Validator(path_form, "FILE"));
    run_cmd
        ->add_option("--respond", run_options.responds,
                     "The device's response codes to a command: CMD=CODE, or CMD=CODE,CODE,... for its successive "
                     "sends (the last one repeats)")
        ->type_name("CMD=CODE[,CODE...]")
        ->check(CLI::Validator(respond_form, "CMD=CODE"));
    run_cmd
        ->add_option("--timeout", run_options.timeout,
                     "End a run that takes longer, in seconds, 0 to " + std::to_string(kMaxTimeout) +
                         " (0: never; default: never at a terminal, else 60)")
        ->type_name("SECONDS")
        ->check(CLI::Validator(timeout_form, "SECONDS"));
    run_cmd
        ->add_option("--reply", run_options.replies,
                     "One reply of a command, the values it carries: for command 48 the bytes of its additional "
                     "status, 48:BYTE=VALUE,... (the others 0); for any other command the values of its reply "
                     "variables, CMD:VARIABLE=NUMBER,... (the others as they stand); one reply each time, in order, "
                     "the last one repeats")
        ->type_name("CMD:ITEM=VALUE[,...]")
        ->check(CLI::Validator(reply_form, "CMD:ITEM=VALUE"));
    run_cmd
        ->add_option("--busy", run_options.busy,
                     "The device reports a calibration in progress in its first N replies to command 48 "
                     "(N replies 48:5=0x10 in front of the --reply ones)")
        ->check(CLI::Range(0, 100000));
    run_cmd->add_flag("--trace", run_options.trace, "Also print the host calls the package made");

    auto* menu_cmd = app.add_subcommand("menu", "Print the menu tree from the root menu (or NAME) down");
    std::string menu_name = "root_menu", language = "en";
    bool menu_json = false;
    menu_cmd->add_option("name", menu_name, "The menu to start from")->capture_default_str();
    menu_cmd->add_option("--lang", language, "Labels in this language: en, fr, de or kt")
        ->capture_default_str()
        ->check(languages);
    menu_cmd->add_flag("--json", menu_json, "Print as JSON");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // app.exit gives 0 for --help and --version; any other parse error becomes status 2.
        return app.exit(e) == 0 ? 0 : 2;
    }

    try {
        // Settings are parsed only after CLI11 has finished, and a bad NAME=VALUE is reported like
        // a usage error, status 2.
        for (const std::string& set : sets) g_settings.push_back(parse_setting(set));
    } catch (const Failure& e) {
        std::cerr << "ddhost: " << one_line(e.what()) << " (see ddhost --help)\n";
        return 2;
    }

    // Set for every command, so commands without --store use the default path.
    RegStoreSetPath(store.c_str());
    // Told on standard error when the store is held by another writer and ddhost has to wait.
    RegStoreSetWaitNotice([](const std::string& path) {
        std::cerr << "ddhost: waiting for another writer of " << escaped(path) << "\n";
    });
    if (registry_cmd->parsed()) {
        registry();
        return 0;
    }
    // Loaded once for every command below and kept to the end of the process.
    const ForTheProcess<Package> loaded_package(new Package(module_file(module)));
    const Package& package = *loaded_package;
    if (info_cmd->parsed()) {
        info(package);
    } else if (register_cmd->parsed()) {
        package.call("DllRegisterServer");
        std::cout << "registered " << escaped(package.path()) << " in " << escaped(store) << "\n";
    } else if (unregister_cmd->parsed()) {
        package.call("DllUnregisterServer");
        std::cout << "unregistered " << escaped(package.path()) << " from " << escaped(store) << "\n";
    } else if (items_cmd->parsed()) {
        items(package, kind);
    } else if (show_cmd->parsed()) {
        show(package, name, json, trace, show_language);
    } else if (run_cmd->parsed()) {
        const ForTheProcess<LoadedHost> loaded(new LoadedHost(package));
        // A run's own status becomes the exit status; every other command ends with 0.
        return run_method(loaded->host, run_options);
    } else if (menu_cmd->parsed()) {
        menu(package, menu_name, language, menu_json);
    }
    return 0;
}

}  // namespace

// Exit statuses: a command's own (a run's), 2 for a usage error, 1 for any other failure, a
// failed write to standard output among them. A pipe whose reader has gone ends it by SIGPIPE.
int main(int argc, char** argv) {
    try {
        const int status = run(argc, argv);
        // Standard output is checked once more after the command has finished.
        check_output(true);
        return status;
    } catch (const UsageError& e) {
        std::cerr << "ddhost: " << one_line(e.what()) << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "ddhost: " << one_line(e.what()) << "\n";
        return 1;
    }
}
