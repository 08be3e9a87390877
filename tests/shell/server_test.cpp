/*
 * Tests the server's in-process entry points against the package directly, without loading the
 * module: GetClassObject hands out a class factory per class ID, and the factories create
 * instances of the two classes. CanUnloadNow answers S_FALSE while any instance lives or a lock is
 * held, as the tests show. Its state is shared across tests in the process, so each test must
 * release what it takes; the S_OK asserted at the start of the unload test relies on that. The
 * last test reads the type library resource embedded in the package module.
 */
#include <gtest/gtest.h>

#include "shell/data_model.h"
#include "shell/kernel_information.h"
#include "shell/package.h"

namespace {

using shell::CanUnloadNow;
using shell::GetClassObject;
using shell::package;

constexpr CLSID kKernelInformation = make_guid("321E64AF-B7E8-48B3-8911-689556F65EA1");
constexpr CLSID kDDDataModel = make_guid("699AA50A-D691-4E0E-9D5E-DD79D502825C");

// Records a failure instead of stopping, so callers must check for an empty factory before using
// it.
ComPtr<IClassFactory> class_object(REFCLSID clsid) {
    ComPtr<IClassFactory> factory;
    EXPECT_EQ(GetClassObject(package(), clsid, IClassFactory::iid, factory.put_void()), S_OK);
    return factory;
}

TEST(Server, HandsOutOneClassObjectPerClassAndNoneForOtherClasses) {
    // Asking twice for the same class gives the same factory pointer, and the two classes have
    // different factories.
    EXPECT_EQ(class_object(kKernelInformation).get(), class_object(kKernelInformation).get());
    EXPECT_NE(class_object(kKernelInformation).get(), class_object(kDDDataModel).get());

    // The null GUID, an interface IID and a class ID differing in its last digit from a served one
    // are all refused, and *p is set to null.
    const CLSID others[] = {GUID_NULL, IKernelInformation::iid, make_guid("321E64AF-B7E8-48B3-8911-689556F65EA2")};
    for (const CLSID& clsid : others) {
        void* p = reinterpret_cast<void*>(1);
        EXPECT_EQ(GetClassObject(package(), clsid, IClassFactory::iid, &p), CLASS_E_CLASSNOTAVAILABLE);
        EXPECT_EQ(p, nullptr);
    }
}

TEST(Server, EachCreationMakesANewInstanceAnsweringTheHostInterface) {
    const struct {
        CLSID clsid;
        IID host;
        IID default_iid;
    } classes[] = {
        {kKernelInformation, IKernelInformation::iid, make_guid("3573CB9C-5FEC-495A-AE9F-9E13DDBED3E1")},
        {kDDDataModel, IDDDataModel::iid, make_guid("2CC58C5F-D967-4D73-B974-74BB92D60A09")},
    };
    for (const auto& c : classes) {
        ComPtr<IClassFactory> factory = class_object(c.clsid);
        ComPtr<IUnknown> a, b, d;
        ASSERT_EQ(factory->CreateInstance(nullptr, c.host, a.put_void()), S_OK);
        ASSERT_EQ(factory->CreateInstance(nullptr, c.host, b.put_void()), S_OK);
        // Each creation is a separate object that also answers the class's default interface.
        // Aggregation is refused, and IClassFactory is not an interface of the instance.
        EXPECT_NE(a.get(), b.get());
        EXPECT_EQ(a->QueryInterface(c.default_iid, d.put_void()), S_OK);
        EXPECT_EQ(factory->CreateInstance(a.get(), c.host, d.put_void()), CLASS_E_NOAGGREGATION);
        EXPECT_EQ(factory->CreateInstance(nullptr, IClassFactory::iid, d.put_void()), E_NOINTERFACE);
    }
}

TEST(Server, MayUnloadOnlyWithoutLiveInstancesAndLocks) {
    ASSERT_EQ(CanUnloadNow(), S_OK);
    {
        ComPtr<IKernelInformation> info;
        ASSERT_EQ(class_object(kKernelInformation)->CreateInstance(nullptr, IKernelInformation::iid, info.put_void()),
                  S_OK);
        EXPECT_EQ(CanUnloadNow(), S_FALSE);
        ComPtr<IDDDataModel> model;
        ASSERT_EQ(class_object(kDDDataModel)->CreateInstance(nullptr, IDDDataModel::iid, model.put_void()), S_OK);
        info = nullptr;
        // The data model instance still blocks unloading after the other instance is released;
        // only leaving the scope frees both.
        EXPECT_EQ(CanUnloadNow(), S_FALSE);
    }
    EXPECT_EQ(CanUnloadNow(), S_OK);

    ComPtr<IClassFactory> factory = class_object(kDDDataModel);
    // LockServer(1) blocks unloading just as a live instance does, and LockServer(0) lifts the
    // block.
    EXPECT_EQ(factory->LockServer(1), S_OK);
    EXPECT_EQ(CanUnloadNow(), S_FALSE);
    EXPECT_EQ(factory->LockServer(0), S_OK);
    EXPECT_EQ(CanUnloadNow(), S_OK);
}

TEST(Server, TypeLibraryResourceDescribesBothClasses) {
    const TypeLibDesc* lib = nullptr;
    // Resource 1 of the package module.
    ASSERT_EQ(GetModuleTypeLib(shell::package_module(), 1, &lib), S_OK);
    EXPECT_TRUE(lib->guid == make_guid("0311DF2C-FFB3-4C60-A254-958E04008E1E"));
    EXPECT_EQ(std::u16string_view(lib->name), u"Quorvane");
    // major*100+minor folds a version into one number; version 1.0 gives 100.
    EXPECT_EQ(lib->major * 100 + lib->minor, 100);
    EXPECT_EQ(lib->lcid, 0u);
    EXPECT_EQ(lib->syskind, SYS_WIN32);
    EXPECT_EQ(lib->helpString, nullptr);
    EXPECT_EQ(lib->helpFile, nullptr);
    EXPECT_EQ(lib->flags, 0);

    ASSERT_EQ(lib->importCount, 2u);
    EXPECT_TRUE(lib->imports[1].guid == make_guid("5E86A626-92F9-11D4-80F3-00E0291221F9"));
    EXPECT_EQ(lib->imports[1].major * 100 + lib->imports[1].minor, 23);
    EXPECT_EQ(lib->imports[0].major, 2);

    const struct {
        std::u16string_view name;
        TYPEKIND kind;
        WORD flags;
        std::u16string_view default_interface, host_interface;
    } types[] = {
        {u"_KernelInformation", TKIND_INTERFACE, TYPEFLAG_FHIDDEN | TYPEFLAG_FDUAL | TYPEFLAG_FNONEXTENSIBLE, {}, {}},
        {u"KernelInformation", TKIND_COCLASS, TYPEFLAG_FCANCREATE, u"_KernelInformation", u"IKernelInformation"},
        {u"_DDDataModel", TKIND_INTERFACE, TYPEFLAG_FHIDDEN | TYPEFLAG_FDUAL | TYPEFLAG_FNONEXTENSIBLE, {}, {}},
        {u"DDDataModel", TKIND_COCLASS, TYPEFLAG_FCANCREATE, u"_DDDataModel", u"IDDDataModel"},
    };
    // Types come in the order interface, coclass, interface, coclass, which the indexes 1 and 3
    // below rely on.
    ASSERT_EQ(lib->typeCount, std::size(types));
    for (std::size_t i = 0; i < std::size(types); ++i) {
        const TypeDesc& t = lib->types[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(std::u16string_view(t.name), types[i].name);
        EXPECT_EQ(t.kind, types[i].kind);
        // Only requires the listed flag bits; other bits may be set.
        EXPECT_EQ(t.flags & types[i].flags, types[i].flags);
        EXPECT_EQ(t.major * 100 + t.minor, 100);
        if (t.kind == TKIND_INTERFACE) {
            EXPECT_TRUE(t.flags & TYPEFLAG_FOLEAUTOMATION);
            EXPECT_EQ(std::u16string_view(t.baseName), u"IDispatch");
        } else {
            // Each coclass implements its default interface first, marked default, then the host
            // interface with no flags.
            ASSERT_EQ(t.implCount, 2u);
            EXPECT_EQ(std::u16string_view(t.impls[0].name), types[i].default_interface);
            EXPECT_EQ(t.impls[0].flags, IMPLTYPEFLAG_FDEFAULT);
            EXPECT_EQ(std::u16string_view(t.impls[1].name), types[i].host_interface);
            EXPECT_EQ(t.impls[1].flags, 0);
        }
    }
    EXPECT_TRUE(lib->types[1].guid == kKernelInformation);
    EXPECT_TRUE(lib->types[3].guid == kDDDataModel);
}

}  // namespace
