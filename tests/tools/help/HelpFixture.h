#pragma once
// The help screens over the demo, signed in as TESTE on the demo workstation, with the
// program's connections in read-only transactions: any write the screens tried would fail.
#include "common/Globals.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/Form.h"
#include "tests/support/DbTest.h"
#include "tests/support/SignIn.h"

#include <QComboBox>
#include <QStringList>

namespace testing_support {

class HelpTest : public DbTest {
protected:
    HelpTest() { m_setKind = DbSet::Kind::Demo; }
    void SetUp() override {
        DbTest::SetUp();
        g::resetAll();
        loadDemo();
    }
    // After the fixture's own rows: sign in and make the program's connections read only.
    void start(qint64 user = 1) {
        signIn(user);
        for (const char* purpose : {"VANTORIS", "VANTORIS_DOC"}) {
            db::ConnectionScope c(QString::fromLatin1(purpose));
            db::Execute(QStringLiteral("SET SESSION TRANSACTION READ ONLY"));
        }
    }
    void TearDown() override {
        ui::Forms::unloadAll();
        DbTest::TearDown();
    }
    static QStringList items(const QComboBox* c) {
        QStringList l;
        for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
        return l;
    }
    QStringList messages() const {
        QStringList l;
        for (const auto& m : ui->messages) l << m.text;
        return l;
    }
};

} // namespace testing_support
