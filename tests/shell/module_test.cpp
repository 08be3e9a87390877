// The built module, loaded by path through the platform's loader, as a host loads it.
#include "platform/module.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "host/IDDDataModel.h"
#include "host/IKernelInformation.h"
#include "platform/regstore.h"

namespace {

namespace fs = std::filesystem;

// The two class IDs the module must serve; they must match the registry keys checked in
// WritesTheClassesProgIdsAndTypeLibrary.
constexpr CLSID kKernelInformation = make_guid("321E64AF-B7E8-48B3-8911-689556F65EA1");
constexpr CLSID kDDDataModel = make_guid("699AA50A-D691-4E0E-9D5E-DD79D502825C");

using GetClassObjectFn = HRESULT(REFCLSID, REFIID, void**);
using ServerFn = HRESULT();

std::u16string utf16(const std::string& s) { return from_utf8(s); }

// Each test loads the built module by path and resolves the four exported entry points. Because
// SetUp asserts on all of them, no test body runs with a null entry point.
class Module : public ::testing::Test {
protected:
    void SetUp() override {
        // LastModuleError is streamed only when loading fails, to say why.
        ASSERT_EQ(LoadModule(QUORVANE_MODULE, &module_), S_OK) << LastModuleError();
        get_class_object_ = GetModuleFunction<GetClassObjectFn>(module_, "DllGetClassObject");
        can_unload_now_ = GetModuleFunction<ServerFn>(module_, "DllCanUnloadNow");
        register_ = GetModuleFunction<ServerFn>(module_, "DllRegisterServer");
        unregister_ = GetModuleFunction<ServerFn>(module_, "DllUnregisterServer");
        ASSERT_TRUE(get_class_object_ && can_unload_now_ && register_ && unregister_);
    }
    // module_ stays null when loading fails in SetUp, so it is freed only if it was loaded.
    void TearDown() override {
        if (module_) FreeModule(module_);
    }

    template <class I>
    ComPtr<I> create(REFCLSID clsid) {
        ComPtr<IClassFactory> factory;
        EXPECT_EQ(get_class_object_(clsid, IClassFactory::iid, factory.put_void()), S_OK);
        ComPtr<I> object;
        if (factory) {
            EXPECT_EQ(factory->CreateInstance(nullptr, I::iid, object.put_void()), S_OK);
        }
        return object;
    }

    HMODULE module_ = nullptr;
    GetClassObjectFn* get_class_object_ = nullptr;
    ServerFn* can_unload_now_ = nullptr;
    ServerFn* register_ = nullptr;
    ServerFn* unregister_ = nullptr;
};

TEST(ModuleFile, ExportsTheFourEntryPointsAndNothingElse) {
    std::set<std::string> exported;
    // Lists the module's defined dynamic symbols with the nm tool named at build time.
    FILE* nm = popen(QUORVANE_NM " -D --defined-only " QUORVANE_MODULE, "r");
    ASSERT_NE(nm, nullptr);
    char line[512];
    while (fgets(line, sizeof line, nm)) {
        char type = 0;
        char name[400] = {};
        // %*s skips the address column, and %399s leaves room for the terminator in name. Only
        // uppercase type letters, which are global symbols, are kept.
        if (sscanf(line, "%*s %c %399s", &type, name) == 2 && type >= 'A' && type <= 'Z') exported.insert(name);
    }
    // The tool must exit with status 0; otherwise the set read so far could be incomplete.
    ASSERT_EQ(pclose(nm), 0);
    EXPECT_EQ(exported, (std::set<std::string>{"DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer",
                                               "DllUnregisterServer"}));
    EXPECT_EQ(fs::path(QUORVANE_MODULE).filename(), "Quorvane.so");
}

TEST_F(Module, ServesBothClassesAndRefusesOthers) {
    ComPtr<IKernelInformation> info = create<IKernelInformation>(kKernelInformation);
    ASSERT_TRUE(info);
    Bstr name, folder;
    EXPECT_EQ(info->get_ServerName(name.put()), S_OK);
    // The reported server name is fixed with a .dll extension, while the server path is the folder
    // of the file that was actually loaded.
    EXPECT_EQ(name.view(), u"Quorvane.dll");
    EXPECT_EQ(info->get_ServerPath(folder.put()), S_OK);
    EXPECT_EQ(folder.str(), fs::path(QUORVANE_MODULE).parent_path().u16string());
    ComPtr<IPictureDisp> icon;
    EXPECT_EQ(info->get_DeviceIcon(icon.put()), S_OK);
    EXPECT_TRUE(icon);

    ComPtr<IDDDataModel> model = create<IDDDataModel>(kDDDataModel);
    ASSERT_TRUE(model);
    VARIANT_BOOL valid = VARIANT_FALSE;
    EXPECT_EQ(model->ComputeVarValidity(nullptr, nullptr, nullptr, nullptr, &valid), S_OK);
    EXPECT_EQ(valid, VARIANT_TRUE);

    // p starts non-null so the test can see that a refused request writes null into it. Here an
    // interface IID is passed where a class ID belongs.
    void* p = reinterpret_cast<void*>(1);
    EXPECT_EQ(get_class_object_(IDDDataModel::iid, IClassFactory::iid, &p), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(p, nullptr);
}

TEST_F(Module, MayUnloadOnceTheLastInstanceIsReleased) {
    // No instance lives before creation or after release, and one live instance makes the answer
    // S_FALSE.
    EXPECT_EQ(can_unload_now_(), S_OK);
    ComPtr<IKernelInformation> info = create<IKernelInformation>(kKernelInformation);
    EXPECT_EQ(can_unload_now_(), S_FALSE);
    info = nullptr;
    EXPECT_EQ(can_unload_now_(), S_OK);
}

class Registration : public Module {
protected:
    // The registry store is pointed at a per-process temporary file, which is removed first, so
    // each test starts from an empty store and parallel runs do not share one.
    void SetUp() override {
        Module::SetUp();
        store_ = fs::temp_directory_path() / ("quorvane-shell-" + std::to_string(getpid()) + ".reg");
        fs::remove(store_);
        RegStoreSetPath(store_.c_str());
    }
    void TearDown() override {
        // The store path is reset before its file is removed, so nothing can write to it
        // afterwards.
        RegStoreSetPath(nullptr);
        fs::remove(store_);
        Module::TearDown();
    }
    // Reads the whole store into a tree that can be compared with ==.
    static RegTree load() {
        RegTree tree;
        EXPECT_EQ(RegStoreLoad(&tree), S_OK);
        return tree;
    }

    fs::path store_;
};

TEST_F(Registration, WritesTheClassesProgIdsAndTypeLibrary) {
    ASSERT_EQ(register_(), S_OK);
    const RegTree tree = load();
    const std::u16string path = utf16(QUORVANE_MODULE), folder = fs::path(QUORVANE_MODULE).parent_path().u16string();
    const std::u16string ki = u"{321E64AF-B7E8-48B3-8911-689556F65EA1}", dm = u"{699AA50A-D691-4E0E-9D5E-DD79D502825C}";
    const std::u16string lib = u"{0311DF2C-FFB3-4C60-A254-958E04008E1E}";
    const struct {
        std::u16string key, name, value;
    } entries[] = {
        {u"CLSID\\" + ki + u"\\InprocServer32", u"", path},
        {u"CLSID\\" + ki + u"\\InprocServer32", u"ThreadingModel", u"Apartment"},
        {u"CLSID\\" + ki + u"\\ProgID", u"", u"Quorvane.KernelInformation"},
        {u"CLSID\\" + ki + u"\\TypeLib", u"", lib},
        {u"Quorvane.KernelInformation\\CLSID", u"", ki},
        {u"CLSID\\" + dm + u"\\InprocServer32", u"", path},
        {u"CLSID\\" + dm + u"\\InprocServer32", u"ThreadingModel", u"Apartment"},
        {u"CLSID\\" + dm + u"\\ProgID", u"", u"Quorvane.DDDataModel"},
        {u"CLSID\\" + dm + u"\\TypeLib", u"", lib},
        {u"Quorvane.DDDataModel\\CLSID", u"", dm},
        {u"TypeLib\\" + lib + u"\\1.0", u"", u"Quorvane"},
        {u"TypeLib\\" + lib + u"\\1.0\\0\\win32", u"", path},
        {u"TypeLib\\" + lib + u"\\1.0\\HELPDIR", u"", folder},
        {u"Interface\\{3573CB9C-5FEC-495A-AE9F-9E13DDBED3E1}", u"", u"_KernelInformation"},
        {u"Interface\\{3573CB9C-5FEC-495A-AE9F-9E13DDBED3E1}\\TypeLib", u"", lib},
        {u"Interface\\{2CC58C5F-D967-4D73-B974-74BB92D60A09}", u"", u"_DDDataModel"},
        {u"Interface\\{2CC58C5F-D967-4D73-B974-74BB92D60A09}\\TypeLib", u"", lib},
    };
    // Each expected key and value name must exist and hold exactly the given value; SCOPED_TRACE
    // names the entry that failed.
    for (const auto& e : entries) {
        SCOPED_TRACE(to_utf8(e.key) + " " + to_utf8(e.name));
        const std::u16string* value = tree.get_value(e.key, e.name);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(*value, e.value);
    }
    // Only our own classes and our own library's interfaces.
    EXPECT_EQ(tree.subkeys(u"CLSID"), (std::vector<std::u16string>{ki, dm}));
    EXPECT_EQ(tree.subkeys(u"Interface").size(), 2u);
}

TEST_F(Registration, RegisteringTwiceLeavesTheSameEntriesAndUnregisteringRemovesExactlyThem) {
    // Entries of others, which stay.
    ASSERT_EQ(RegStoreSetValue(u"CLSID\\{11111111-2222-3333-4444-555555555555}\\InprocServer32", u"", u"/x/other.so"),
              S_OK);
    ASSERT_EQ(RegStoreSetValue(u"Other.Class\\CLSID", u"", u"{11111111-2222-3333-4444-555555555555}"), S_OK);
    ASSERT_EQ(RegStoreSetValue(u"TypeLib\\{11111111-2222-3333-4444-555555555555}\\1.0", u"", u"Other"), S_OK);
    // This snapshot includes the foreign entries, so restoring it later proves that they survived.
    const RegTree before = load();

    ASSERT_EQ(register_(), S_OK);
    const RegTree once = load();
    EXPECT_FALSE(once == before);
    // A second registration must leave the tree equal to the first one, so registering does not
    // add duplicates.
    ASSERT_EQ(register_(), S_OK);
    EXPECT_TRUE(load() == once);

    ASSERT_EQ(unregister_(), S_OK);
    // Unregistering must bring back exactly the pre-registration tree; on failure the whole store
    // is printed.
    EXPECT_TRUE(load() == before) << load().to_text();
}

TEST_F(Registration, FailsWithThePlatformsCodeWithoutAStore) {
    // With no store path set, registering and unregistering both fail with E_UNEXPECTED.
    RegStoreSetPath(nullptr);
    EXPECT_EQ(register_(), E_UNEXPECTED);
    EXPECT_EQ(unregister_(), E_UNEXPECTED);
}

}  // namespace
