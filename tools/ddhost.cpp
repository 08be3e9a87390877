// ddhost: the command-line host. Loads the device package module by path, as a host does,
// and shows the device: its identity, its registration, its items and their attributes.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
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
constexpr CLSID kDDDataModel = make_guid("699AA50A-D691-4E0E-9D5E-DD79D502825C");

fs::path default_module() { return fs::read_symlink("/proc/self/exe").parent_path() / "Quorvane.so"; }

fs::path default_store() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    fs::path base = config && *config ? fs::path(config) : fs::path(home ? home : ".") / ".config";
    return base / "quorvane" / "registry.txt";
}

// The message on one line: line breaks and other control characters escaped.
std::string one_line(std::string_view message) {
    std::string out;
    for (char c : message) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (static_cast<unsigned char>(c) < 0x20 && c != '\t') {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned>(c));
            out += buf;
        } else
            out += c;
    }
    return out;
}

// A store path names a file: not empty, not ending in '/'.
std::string store_form(const std::string& path) {
    if (path.empty()) return "needs a file path, not an empty one";
    if (path.back() == '/') return "'" + path + "' names a folder; give a file path";
    return {};
}

// The answer of a string member of KernelInformation; null stays distinct from empty.
Tree answer(HRESULT hr, const Bstr& s, std::string_view member) {
    check(hr, member);
    return s.is_null() ? Tree{} : Tree{to_utf8(s.view())};
}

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
    out.push_back(
        {"ext_menu_entry", {Tree::Fields{{"0", answer(info->get_ExtMenuEntry(0, ext.put()), ext, "ExtMenuEntry")}}}});
    Tree::Fields std_menu;
    for (LONG id = 0; id <= 12; ++id) {
        Bstr s;
        std_menu.push_back({std::to_string(id), answer(info->get_StdMenuEntry(id, s.put()), s, "StdMenuEntry")});
    }
    out.push_back({"std_menu_entry", {std::move(std_menu)}});
    std::cout << to_text({std::move(out)});
}

// The values given with --set, in the order given.
std::vector<Setting> g_settings;

// The reference host with the package's data model loaded, every item registered and the
// values of --set in its value store.
struct LoadedHost {
    explicit LoadedHost(const Package& package) {
        check(host.register_classes(), "registering the host classes");
        host.load(package.create<IDDDataModel>(kDDDataModel).get());
        host.set_tracing(false);
        check(host.init_all(), "Init");
        for (const Setting& s : g_settings) host.set_value(s.name, s.value);
    }
    refhost::Host host;
};

std::optional<LONG> kind_named(std::string_view word) {
    for (LONG k = 0; k < kItemKindCount; ++k)
        if (word == refhost::kKindWords[k] || word == std::string(refhost::kKindWords[k]) + "s") return k;
    return std::nullopt;
}

void items(const Package& package, const std::string& kind_word) {
    std::optional<LONG> kind;
    if (!kind_word.empty() && !(kind = kind_named(kind_word))) {
        std::string valid;
        for (std::string_view w : refhost::kKindWords) valid += (valid.empty() ? "" : ", ") + std::string(w);
        throw Failure("unknown kind '" + kind_word + "'; valid kinds: " + valid);
    }
    LoadedHost loaded(package);
    for (const auto& entry : loaded.host.items().entries) {
        auto* item = dynamic_cast<refhost::Item*>(entry.get());
        if (!item || (kind && item->kind() != *kind)) continue;
        std::string word(refhost::kKindWords[item->kind()]);
        word.resize(22, ' ');
        std::cout << word << to_utf8(item->name()) << "\n";
    }
}

void show(const Package& package, const std::string& name, bool json, bool trace) {
    LoadedHost loaded(package);
    refhost::Host& host = loaded.host;
    const std::u16string key = from_utf8(name);
    refhost::Item* item = nullptr;
    for (LONG k = 0; k < kItemKindCount && !item; ++k) item = host.find(k, key);
    if (!item) throw Failure("no item named '" + name + "'");
    host.set_tracing(trace);
    check(host.compute(*item, false), refhost::kComputeMember[item->kind()]);
    Tree tree = refhost::describe(*item);
    if (trace) {
        Tree::List lines;
        for (const std::string& line : host.trace()) lines.push_back({refhost::Word{line}});
        std::get<Tree::Fields>(tree.value).push_back({"trace", {std::move(lines)}});
    }
    if (json)
        std::cout << to_json(tree).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    else
        std::cout << to_text(tree);
}

void menu(const Package& package, const std::string& name, const std::string& language, bool json) {
    LoadedHost loaded(package);
    Tree tree = menu_tree(loaded.host, from_utf8(name), language);
    if (json)
        std::cout << to_json(tree).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    else
        std::cout << menu_text(tree);
}

void registry() {
    std::string text;
    check(RegStoreExport(&text), "reading the registration store");
    std::cout << text;
}

int run(int argc, char** argv) {
    CLI::App app{"Loads the device package module and shows the device.", "ddhost"};
    app.require_subcommand(1);
    app.fallthrough();
    app.failure_message([](const CLI::App* app, const CLI::Error& e) {
        const auto rest = app->remaining();
        std::string what =
            app->get_subcommands().empty() && !rest.empty() ? "unknown command '" + rest[0] + "'" : e.what();
        return "ddhost: " + one_line(what) + " (see ddhost --help)\n";
    });
    std::string module = default_module();
    app.add_option("--module", module, "The package module to load (default: Quorvane.so beside ddhost)")
        ->capture_default_str();

    std::vector<std::string> sets;
    app.add_option("--set", sets,
                   "Put a value into the host's value store before the command runs (repeatable): a whole number "
                   "as a 32-bit integer, a number with a point or an exponent as a double, anything else as text")
        ->type_name("NAME=VALUE")
        ->allow_extra_args(false);

    std::string store = default_store();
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
    items_cmd->add_option("kind", kind,
                          "Only items of this kind: variable, command, menu, edit-display, method, refresh-relation, "
                          "unit-relation, write-as-one-relation, array, collection (plurals too)");
    auto* show_cmd = app.add_subcommand("show", "Compute one item and print its attributes");
    std::string name;
    bool json = false, trace = false;
    show_cmd->add_option("name", name, "The item's name")->required();
    show_cmd->add_flag("--json", json, "Print as JSON");
    show_cmd->add_flag("--trace", trace, "Also print the host calls the package made");

    auto* run_cmd = app.add_subcommand("run", "Run a method as a host does, with the user at the terminal");
    RunOptions run_options;
    run_cmd->add_option("method", run_options.method, "The method's name")->required();
    run_cmd->add_option("--lang", run_options.language, "The user's language: en, fr, de or kt")->capture_default_str();
    run_cmd->add_option("--answers", run_options.answers,
                        "A file of answers, one a line: empty or ok, abort, an option's number or a value");
    run_cmd->add_option("--respond", run_options.responds, "The device's response code to a command: CMD=CODE");
    run_cmd
        ->add_option("--busy", run_options.busy,
                     "The device reports a calibration in progress in its first N replies to command 48")
        ->check(CLI::Range(0, 100000));
    run_cmd->add_flag("--trace", run_options.trace, "Also print the host calls the package made");

    auto* menu_cmd = app.add_subcommand("menu", "Print the menu tree from the root menu (or NAME) down");
    std::string menu_name = "root_menu", language = "en";
    bool menu_json = false;
    menu_cmd->add_option("name", menu_name, "The menu to start from")->capture_default_str();
    menu_cmd->add_option("--lang", language, "Labels in this language: en, fr, de or kt")->capture_default_str();
    menu_cmd->add_flag("--json", menu_json, "Print as JSON");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : 2;
    }

    try {
        for (const std::string& set : sets) g_settings.push_back(parse_setting(set));
    } catch (const Failure& e) {
        std::cerr << "ddhost: " << e.what() << " (see ddhost --help)\n";
        return 2;
    }

    RegStoreSetPath(store.c_str());
    if (registry_cmd->parsed()) {
        registry();
        return 0;
    }
    Package package(module);
    if (info_cmd->parsed()) {
        info(package);
    } else if (register_cmd->parsed()) {
        package.call("DllRegisterServer");
        std::cout << "registered " << package.path() << " in " << store << "\n";
    } else if (unregister_cmd->parsed()) {
        package.call("DllUnregisterServer");
        std::cout << "unregistered " << package.path() << " from " << store << "\n";
    } else if (items_cmd->parsed()) {
        items(package, kind);
    } else if (show_cmd->parsed()) {
        show(package, name, json, trace);
    } else if (run_cmd->parsed()) {
        LoadedHost loaded(package);
        return run_method(loaded.host, run_options);
    } else if (menu_cmd->parsed()) {
        menu(package, menu_name, language, menu_json);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "ddhost: " << one_line(e.what()) << "\n";
        return 1;
    }
}
