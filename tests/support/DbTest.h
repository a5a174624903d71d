#pragma once
#include "platform/ScriptedUi.h"

#include <QHash>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace testing_support {

// A throwaway set of databases (one per purpose) with the full schema, and a
// settings folder whose INI files point at them.
class TestDatabase {
public:
    TestDatabase();    // creates and points KELBO_DIR at it
    ~TestDatabase();   // drops the databases
    void loadDemo();
    void sql(const QString& purpose, const QString& statements);
    QVariant one(const QString& purpose, const QString& query);
    QString dbName(const QString& purpose) const { return m_dbs.value(purpose); }
    QString iniFolder() const { return m_dir.path(); }
    const QHash<QString, QString>& databases() const { return m_dbs; }
    // The client's user of this set: rights on its databases only.
    QString clientUser() const { return m_user; }
    QString clientPassword() const { return m_password; }
    static QString socket();
    static QSqlDatabase admin();
private:
    QTemporaryDir m_dir;
    QHash<QString, QString> m_dbs;
    QString m_user, m_password;
};

// Each test gets its own TestDatabase and the scripted UI seam.
class DbTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void loadDemo() { m_db->loadDemo(); }
    // Runs statements on a purpose's database, outside the program's connection.
    void sql(const QString& purpose, const QString& statements) { m_db->sql(purpose, statements); }
    QVariant one(const QString& purpose, const QString& query) { return m_db->one(purpose, query); }
    int count(const QString& purpose, const QString& table, const QString& where = QString());
    QString dbName(const QString& purpose) const { return m_db->dbName(purpose); }
    QString iniFolder() const { return m_db->iniFolder(); }
    void writeIni(const QString& fileName, const QByteArray& text);

    std::unique_ptr<ui::ScriptedUi> ui;
    std::unique_ptr<TestDatabase> m_db;
};

} // namespace testing_support
