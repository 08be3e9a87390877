// A test on the whole package loaded into its own reference host, every item registered; once
// the host is gone, no host object may be left alive.
#pragma once

#include "platform/com.h"
#include "shell/data_model.h"
#include "tests/support/host_test.h"

class PackageTest : public HostTest {
protected:
    void SetUp() override {
        ASSERT_EQ(host->register_classes(), S_OK);
        host->load(make_com<shell::DDDataModel>().get());
        ASSERT_EQ(host->init_all(), S_OK);
    }
};
