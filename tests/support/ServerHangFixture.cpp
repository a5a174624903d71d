#include "tests/support/ServerHangFixture.h"
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/Form.h"

namespace testing_support {

void ServerHangFixture::startOn(const QTemporaryDir& settings) {
    qputenv("KELBO_DIR", settings.path().toLocal8Bit());
    db::resetConnections();
    db::setStatementTimeout(kLimit);
    db::armAnswerHook(true);
    server->pointAt(settings.path());
}

void ServerHangFixture::TearDown() {
    ui::Forms::unloadAll();
    db::rollbackAll();
    db::resetConnections();
    db::setStatementTimeout(0);
    server.reset();
    login::clear();
    g::resetAll();
    ui.reset();
}

} // namespace testing_support
