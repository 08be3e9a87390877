/*
 * Tests the process-wide class registry. CoRegisterClassObject keeps a reference to a factory
 * under a CLSID and returns a nonzero cookie. CoCreateInstance and CoGetClassObject use the latest
 * registration that is still there, and CoRevokeClassObject removes one by its cookie and releases
 * it. live_counted counts Counted objects that are still alive, and a shared_ptr token captured by
 * each factory shows, through use_count, that revoked factories are destroyed. The last two tests
 * run the registry from several threads at once.
 */
#include "platform/registry.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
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
    // Both lookups clear the out pointer preset to 1 when the class is unknown, and a null out
    // pointer is refused with E_POINTER.
    EXPECT_EQ(CoCreateInstance(kUnknownClass, nullptr, IUnknown::iid, &p), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(CoGetClassObject(kUnknownClass, IClassFactory::iid, &p), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(CoCreateInstance(kUnknownClass, nullptr, IUnknown::iid, nullptr), E_POINTER);
}

TEST(ClassRegistry, RegisterCreateRevoke) {
    const int before = live_counted();
    {
        // The scope ends before live_counted is compared, so every ComPtr inside has released its
        // object by then.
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
        // Asking the created object for an interface it lacks gives E_NOINTERFACE with a null
        // result.
        EXPECT_EQ(CoCreateInstance(kClassA, nullptr, IClassFactory::iid, unk.put_void()), E_NOINTERFACE);
        EXPECT_EQ(unk, nullptr);

        ComPtr<IUnknown> aggregated;
        EXPECT_EQ(CoCreateInstance(kClassA, obj.get(), IUnknown::iid, aggregated.put_void()), CLASS_E_NOAGGREGATION);
        EXPECT_EQ(aggregated, nullptr);

        ASSERT_EQ(CoRevokeClassObject(cookie), S_OK);
        // A cookie works only once; a second revoke is refused.
        EXPECT_EQ(CoRevokeClassObject(cookie), E_INVALIDARG);
        ComPtr<ICounted> after;
        EXPECT_EQ(CoCreateInstance(kClassA, nullptr, ICounted::iid, after.put_void()), REGDB_E_CLASSNOTREG);
    }
    EXPECT_EQ(live_counted(), before);
}

// Registrations for one CLSID stack up: the latest serves, and revoking it makes the one before
// serve again.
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
    // Registering takes one reference to the factory, and revoking gives it back.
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
    // LockServer(1) adds a lock and LockServer(0) removes one: 1 + 1 - 1 = 1.
    EXPECT_EQ(raw->locks(), 1);
}

// A factory of Counted objects with that id; `token` lives as long as the factory does.
ComPtr<IClassFactory> counted_factory(int id, std::shared_ptr<int> token) {
    // Each factory's lambda holds its own copy of token, so token.use_count() stays above 1 until
    // every factory is destroyed.
    auto f = make_com<FunctionClassFactory>(
        [id, token](REFIID riid, void** ppv) -> HRESULT { return make_com<Counted>(id)->QueryInterface(riid, ppv); });
    return ComPtr<IClassFactory>(f.get());
}

// The id of a new object of the class; -1 when none is made.
int created_id(REFCLSID clsid) {
    ComPtr<ICounted> o;
    // Checking o as well as the HRESULT means that a success which leaves a null object also
    // counts as none made.
    return SUCCEEDED(CoCreateInstance(clsid, nullptr, ICounted::iid, o.put_void())) && o ? o->id() : -1;
}

// Only Data1 varies, so n = 101 gives 0x5EED0065, and every n gives a distinct class as long as
// 0x5EED0000 + n does not wrap.
CLSID numbered_class(unsigned n) { return CLSID{0x5EED0000u + n, 7, 9, {1, 2, 3, 4, 5, 6, 7, 8}}; }

// Registers 300 classes, then revokes the even ones, then the odd ones. Each class must find only
// its own factory at every step; the i % 2 check expects odd classes to remain after the first
// round.
TEST(ClassRegistry, FindsEachClassAmongMany) {
    constexpr int kClasses = 300;
    std::vector<DWORD> cookies;
    for (int i = 0; i < kClasses; ++i) {
        DWORD cookie = 0;
        ASSERT_EQ(CoRegisterClassObject(numbered_class(i), make_class_factory<Counted>(i).get(), &cookie), S_OK);
        cookies.push_back(cookie);
    }
    for (int i = 0; i < kClasses; ++i) EXPECT_EQ(created_id(numbered_class(i)), i);
    // A CLSID that differs from a registered one in its last byte only is another class.
    CLSID near = numbered_class(0);
    // Flips the lowest bit of the last byte.
    near.Data4[7] ^= 1;
    EXPECT_EQ(created_id(near), -1);
    for (int i = 0; i < kClasses; i += 2) ASSERT_EQ(CoRevokeClassObject(cookies[i]), S_OK);
    for (int i = 0; i < kClasses; ++i) EXPECT_EQ(created_id(numbered_class(i)), i % 2 ? i : -1);
    for (int i = 1; i < kClasses; i += 2) ASSERT_EQ(CoRevokeClassObject(cookies[i]), S_OK);
    for (int i = 0; i < kClasses; ++i) EXPECT_EQ(created_id(numbered_class(i)), -1);
}

// Revoking works in any order, and classes under other CLSIDs are not affected.
TEST(ClassRegistry, ReRegistrationAndRevokeInAnyOrder) {
    auto token = std::make_shared<int>();
    DWORD c1, c2, c3, other;
    ASSERT_EQ(CoRegisterClassObject(kClassA, counted_factory(1, token).get(), &c1), S_OK);
    ASSERT_EQ(CoRegisterClassObject(kClassA, counted_factory(2, token).get(), &c2), S_OK);
    ASSERT_EQ(CoRegisterClassObject(numbered_class(1), counted_factory(9, token).get(), &other), S_OK);
    ASSERT_EQ(CoRegisterClassObject(kClassA, counted_factory(3, token).get(), &c3), S_OK);
    EXPECT_EQ(created_id(kClassA), 3);
    ASSERT_EQ(CoRevokeClassObject(c2), S_OK);  // an earlier one goes: the latest still serves
    EXPECT_EQ(created_id(kClassA), 3);
    ASSERT_EQ(CoRevokeClassObject(c3), S_OK);  // the latest goes: the earliest left serves again
    EXPECT_EQ(created_id(kClassA), 1);
    DWORD c4;
    ASSERT_EQ(CoRegisterClassObject(kClassA, counted_factory(4, token).get(), &c4), S_OK);
    EXPECT_EQ(created_id(kClassA), 4);
    EXPECT_EQ(created_id(numbered_class(1)), 9);
    for (DWORD c : {c4, c1, other}) ASSERT_EQ(CoRevokeClassObject(c), S_OK);
    EXPECT_EQ(created_id(kClassA), -1);
    // A count of 1 means only the local token is left, so every factory captured a copy and
    // released it once revoked.
    EXPECT_EQ(token.use_count(), 1);  // every factory released once revoked
}

// An object that is no IClassFactory is still accepted and returned by CoGetClassObject for its
// own interface. CoCreateInstance fails with E_NOINTERFACE because the object is no factory. Once
// revoked and once got has gone, its reference count is back to 1.
TEST(ClassRegistry, AFactoryThatIsNoClassFactoryIsFoundButMakesNothing) {
    auto notFactory = make_com<Counted>(4);
    DWORD cookie;
    ASSERT_EQ(CoRegisterClassObject(kClassA, notFactory.get(), &cookie), S_OK);
    {
        ComPtr<ICounted> got;
        ASSERT_EQ(CoGetClassObject(kClassA, ICounted::iid, got.put_void()), S_OK);
        EXPECT_EQ(got->id(), 4);
    }
    ComPtr<ICounted> made;
    EXPECT_EQ(CoCreateInstance(kClassA, nullptr, ICounted::iid, made.put_void()), E_NOINTERFACE);
    EXPECT_EQ(made, nullptr);
    ASSERT_EQ(CoRevokeClassObject(cookie), S_OK);
    EXPECT_EQ(notFactory->refCount(), 1u);
}

// One thread makes objects all the time while another registers and revokes: a class registered
// throughout is always found, a class that comes and goes is found or not, never half, and
// every factory is released once revoked.
TEST(ClassRegistry, CreatesWhileAnotherThreadRegistersAndRevokes) {
    // The creator thread expects the stable class always to give id 0. The churning class,
    // registered with ids from 1 upward, must give -1 or a positive id; 0 would mean the stable
    // factory served the wrong class. wrong is atomic because both threads add to it.
    const int before = live_counted();
    auto token = std::make_shared<int>();
    {
        const CLSID stable = numbered_class(100), churn = numbered_class(101);
        DWORD stableCookie;
        ASSERT_EQ(CoRegisterClassObject(stable, counted_factory(0, token).get(), &stableCookie), S_OK);
        std::atomic<bool> done{false};
        std::atomic<int> wrong{0};
        std::thread creator([&] {
            while (!done) {
                if (created_id(stable) != 0) ++wrong;
                const int id = created_id(churn);
                if (id == 0 || id < -1) ++wrong;
            }
        });
        for (int i = 1; i <= 2000; ++i) {
            DWORD first, second, extra;
            if (FAILED(CoRegisterClassObject(churn, counted_factory(i, token).get(), &first))) ++wrong;
            if (FAILED(CoRegisterClassObject(numbered_class(200 + i % 50), counted_factory(i, token).get(), &extra)))
                ++wrong;
            if (FAILED(CoRegisterClassObject(churn, counted_factory(i, token).get(), &second))) ++wrong;
            // Odd rounds revoke the earlier registration first and even rounds the latest, so both
            // ways of removal meet concurrent lookups.
            if (FAILED(CoRevokeClassObject(i % 2 ? first : second))) ++wrong;
            if (FAILED(CoRevokeClassObject(extra))) ++wrong;
            if (FAILED(CoRevokeClassObject(i % 2 ? second : first))) ++wrong;
            // Gives the creator thread a chance to run every 500 rounds.
            if (i % 500 == 0) std::this_thread::yield();
        }
        done = true;
        creator.join();
        EXPECT_EQ(wrong, 0);
        ASSERT_EQ(CoRevokeClassObject(stableCookie), S_OK);
    }
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_EQ(live_counted(), before);
}

// Four threads each use their own CLSID for 200 rounds of register, create and revoke. Any
// failure, or an id from another thread's factory, aborts the whole process.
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
