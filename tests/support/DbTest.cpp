/*
 * Unloads the forms while the database and the scripted screen still exist.
 */
#include "tests/support/DbTest.h"
#include "platform/Form.h"

namespace testing_support {

void DbTest::TearDown() {
    ui::Forms::unloadAll();
    DbFixture::TearDown();
    ui.reset();
}

} // namespace testing_support
