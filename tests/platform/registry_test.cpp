#include "platform/registry.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "test_util.h"

namespace {

using testutil::Counted;
using testutil::ICounted;
using testutil::live_counted;

constexpr CLSID kClassA = make_guid("11111111-2222-3333-4444-555555555555");
constexpr CLSID kUnknownClass = make_guid("DEADBEEF-0000-0000-0000-000000000000");

TEST(ClassRegistry, UnknownClsidIsNotRegistered) {
    void* p = reinterpret_cast<void*>(1);
    EXPECT_EQ(CoCreateInstance(kUnknownClass, nullptr, IUnknown::iid, &p), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(CoGetClassObject(kUnknownClass, IClassFactory::iid, &p), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(CoCreateInstance(kUnknownClass, nullptr, IUnknown::iid, nullptr), E_POINTER);
}

TEST(ClassRegistry, RegisterCreateRevoke) {
    const int before = live_counted();
    {
        auto factory = make_class_factory<Counted>(5);
        DWORD cookie = 0;
        ASSERT_EQ(CoRegisterClassObject(kClassA, factory.get(), &cookie), S_OK);
        EXPECT_NE(cookie, 0u);

        ComPtr<ICounted> obj;
        ASSERT_EQ(CoCreateInstance(kClassA, nullptr, ICounted::iid, obj.put_void()), S_OK);
        EXPECT_EQ(obj->id(), 5);
        ComPtr<ICounted> second;
        ASSERT_EQ(CoCreateInstance(kClassA, nullptr, ICounted::iid, second.put_void()), S_OK);
        EXPECT_NE(obj.get(), second.get());  // one factory, a new object per creation

        ComPtr<IClassFactory> got;
        ASSERT_EQ(CoGetClassObject(kClassA, IClassFactory::iid, got.put_void()), S_OK);
        EXPECT_EQ(got.get(), factory.get());

        ComPtr<IUnknown> unk;
        EXPECT_EQ(CoCreateInstance(kClassA, nullptr, IClassFactory::iid, unk.put_void()), E_NOINTERFACE);
        EXPECT_EQ(unk, nullptr);

        ComPtr<IUnknown> aggregated;
        EXPECT_EQ(CoCreateInstance(kClassA, obj.get(), IUnknown::iid, aggregated.put_void()), CLASS_E_NOAGGREGATION);
        EXPECT_EQ(aggregated, nullptr);

        ASSERT_EQ(CoRevokeClassObject(cookie), S_OK);
        EXPECT_EQ(CoRevokeClassObject(cookie), E_INVALIDARG);
        ComPtr<ICounted> after;
        EXPECT_EQ(CoCreateInstance(kClassA, nullptr, ICounted::iid, after.put_void()), REGDB_E_CLASSNOTREG);
    }
    EXPECT_EQ(live_counted(), before);
}

TEST(ClassRegistry, LatestRegistrationServesUntilRevoked) {
    auto f1 = make_class_factory<Counted>(1);
    auto f2 = make_class_factory<Counted>(2);
    DWORD c1, c2;
    ASSERT_EQ(CoRegisterClassObject(kClassA, f1.get(), &c1), S_OK);
    ASSERT_EQ(CoRegisterClassObject(kClassA, f2.get(), &c2), S_OK);
    EXPECT_NE(c1, c2);
    auto id = [] {
        ComPtr<ICounted> o;
        return SUCCEEDED(CoCreateInstance(kClassA, nullptr, ICounted::iid, o.put_void())) ? o->id() : -1;
    };
    EXPECT_EQ(id(), 2);
    ASSERT_EQ(CoRevokeClassObject(c2), S_OK);
    EXPECT_EQ(id(), 1);
    ASSERT_EQ(CoRevokeClassObject(c1), S_OK);
    EXPECT_EQ(id(), -1);
}

TEST(ClassRegistry, HoldsAReferenceToTheFactory) {
    auto factory = make_class_factory<Counted>(0);
    auto* raw = static_cast<FunctionClassFactory*>(factory.get());
    EXPECT_EQ(raw->refCount(), 1u);
    DWORD cookie;
    ASSERT_EQ(CoRegisterClassObject(kClassA, factory.get(), &cookie), S_OK);
    EXPECT_EQ(raw->refCount(), 2u);
    ASSERT_EQ(CoRevokeClassObject(cookie), S_OK);
    EXPECT_EQ(raw->refCount(), 1u);
    EXPECT_EQ(CoRegisterClassObject(kClassA, nullptr, &cookie), E_INVALIDARG);
    EXPECT_EQ(CoRegisterClassObject(kClassA, factory.get(), nullptr), E_POINTER);
}

TEST(ClassRegistry, FactoryRefusesAggregationAndCountsLocks) {
    auto factory = make_class_factory<Counted>(0);
    auto* raw = static_cast<FunctionClassFactory*>(factory.get());
    ComPtr<IUnknown> obj;
    auto outer = make_com<Counted>(9);
    EXPECT_EQ(factory->CreateInstance(outer.get(), IUnknown::iid, obj.put_void()), CLASS_E_NOAGGREGATION);
    factory->LockServer(1);
    factory->LockServer(1);
    factory->LockServer(0);
    EXPECT_EQ(raw->locks(), 1);
}

TEST(ClassRegistry, SafeFromManyThreads) {
    const int before = live_counted();
    {
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([t] {
                const CLSID clsid{0xABC00000u + unsigned(t), 1, 2, {3, 4, 5, 6, 7, 8, 9, 10}};
                for (int i = 0; i < 200; ++i) {
                    auto factory = make_class_factory<Counted>(t);
                    DWORD cookie;
                    if (FAILED(CoRegisterClassObject(clsid, factory.get(), &cookie))) std::abort();
                    ComPtr<ICounted> o;
                    if (FAILED(CoCreateInstance(clsid, nullptr, ICounted::iid, o.put_void())) || o->id() != t)
                        std::abort();
                    if (FAILED(CoRevokeClassObject(cookie))) std::abort();
                }
            });
        }
        for (auto& th : threads) th.join();
    }
    EXPECT_EQ(live_counted(), before);
}

}  // namespace
