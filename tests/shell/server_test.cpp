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

ComPtr<IClassFactory> class_object(REFCLSID clsid) {
    ComPtr<IClassFactory> factory;
    EXPECT_EQ(GetClassObject(package(), clsid, IClassFactory::iid, factory.put_void()), S_OK);
    return factory;
}

TEST(Server, HandsOutOneClassObjectPerClassAndNoneForOtherClasses) {
    EXPECT_EQ(class_object(kKernelInformation).get(), class_object(kKernelInformation).get());
    EXPECT_NE(class_object(kKernelInformation).get(), class_object(kDDDataModel).get());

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
        EXPECT_EQ(CanUnloadNow(), S_FALSE);
    }
    EXPECT_EQ(CanUnloadNow(), S_OK);

    ComPtr<IClassFactory> factory = class_object(kDDDataModel);
    EXPECT_EQ(factory->LockServer(1), S_OK);
    EXPECT_EQ(CanUnloadNow(), S_FALSE);
    EXPECT_EQ(factory->LockServer(0), S_OK);
    EXPECT_EQ(CanUnloadNow(), S_OK);
}

}  // namespace
