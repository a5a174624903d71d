#pragma once
#include "platform/ScriptedUi.h"
#include "tests/support/ServerControl.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace testing_support {

// A program run against a StoppableServer of the test's own, under the scripted seam, with a
// short statement limit. The test makes the seam and the server; it ends them all.
class ServerHangFixture : public ::testing::Test {
protected:
    // The statement limit here: what waits 15 seconds in use waits this long.
    static constexpr int kLimit = 2;
    void TearDown() override;
    // The program starts (again) on the workstation whose settings folder this is: nothing of
    // an earlier run is kept but what that folder holds.
    void startOn(const QTemporaryDir& settings);

    std::unique_ptr<ui::ScriptedUi> ui;
    std::unique_ptr<StoppableServer> server;
};

} // namespace testing_support
