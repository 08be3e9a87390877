// A test on its own reference host: once the host is gone, no host object may be left alive.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "refhost/host.h"

class HostTest : public ::testing::Test {
protected:
    void TearDown() override {
        host.reset();
        EXPECT_EQ(refhost::live_objects(), baseline_) << "host objects left alive";
    }

    std::size_t baseline_ = refhost::live_objects();
    std::unique_ptr<refhost::Host> host = std::make_unique<refhost::Host>();
};
