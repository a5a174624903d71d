#pragma once
#include "platform/ScriptedUi.h"
#include "tests/support/DbFixture.h"

namespace testing_support {

// The database fixture with the scripted screen: what the program shows is kept (`ui`), and the
// screen's clock and name are the engine's.
class DbTest : public DbFixture {
protected:
    void TearDown() override;
    void scriptMachine() override { ui = std::make_unique<ui::ScriptedUi>(); }

    std::unique_ptr<ui::ScriptedUi> ui;
};

} // namespace testing_support
