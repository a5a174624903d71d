/*
 * Runs the access log functions against database tables and reads the rows back, so their SQL is
 * tested along with their return values. The fixture adds two users, writes log rows directly and
 * counts the open ones: SIT_REG is 'E' while a row is open and 'F' once it is closed. The tests
 * call the functions and then compare rows, messages or the connection state. Dates and times come
 * from the clock held by ui, so a test that compares them sets it first.
 */
#include "forms/AccessLog.h"
#include "db/Connection.h"
#include "tests/support/DbTest.h"

using namespace testing_support;

namespace {

const QString L = QStringLiteral("VANTORIS_LOG");

class AccessLogTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        sql(QStringLiteral("VANTORIS"), QStringLiteral("INSERT INTO SIS_SRS_USUARIO (CUS, NOME) VALUES (1, 'ANA'), (2, 'BRUNO')"));
    }
    // Numbers are filled in first and the three strings in one later call, so a %1 inside a string
    // would not be replaced. The strings go into the SQL unescaped and must hold no apostrophe.
    void row(int cus, int cms, const char* pc, const char* type, const char* sit = "E") {
        sql(L, QStringLiteral("INSERT INTO VANTORIS_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, HR_ABRE, SIT_REG) VALUES (%1, %2, '%3', '%4', '2026-12-18', '08:00:00', '%5')")
                   .arg(cus).arg(cms).arg(QLatin1String(pc), QLatin1String(type), QLatin1String(sit)));
    }
    // The where text is joined by AND without brackets, so a condition with OR has to bring its
    // own.
    int open(const QString& where = QString()) {
        return count(L, QStringLiteral("VANTORIS_LOG"), QStringLiteral("SIT_REG = 'E'") + (where.isEmpty() ? QString() : QStringLiteral(" AND ") + where));
    }
};

TEST_F(AccessLogTest, OpeningReturnsTheInsertedRowsOwnKey) {
    ui->setNow(QDateTime(QDate(2026, 12, 19), QTime(9, 30, 5)));
    const qint64 first = ABRIR_VANTORIS_LOG(1, 15, QStringLiteral("O'PC"));
    const qint64 second = ABRIR_VANTORIS_LOG(1, 15, QStringLiteral("O'PC"));   // same user, computer and second
    EXPECT_GT(first, 0);
    // The two rows agree in every column read below, so a key looked up by user, computer and time
    // could not tell them apart.
    EXPECT_NE(first, second);
    // CONCAT_WS skips NULL, so IFNULL is what makes an unset DT_FECHA visible as '-'.
    EXPECT_EQ(one(L, QStringLiteral("SELECT CONCAT_WS('|', CUS, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, HR_ABRE, SIT_REG, IFNULL(DT_FECHA, '-')) FROM VANTORIS_LOG WHERE NR_LOG = %1")
                         .arg(second)).toString(),
              QStringLiteral("1|15|O'PC|VANTORIS|2026-12-19|09:30:05|E|-"));
    EXPECT_FALSE(db::hasCurrentConnection());
}

TEST_F(AccessLogTest, ClosingTakesTheUsersRowsOfTheTypeEverywhere) {
    row(1, 15, "PC1", "VANTORIS");
    row(1, 7, "PC2", "VANTORIS");
    row(1, 15, "PC1", "FISCAL");
    row(2, 15, "PC1", "VANTORIS");
    ui->setNow(QDateTime(QDate(2026, 12, 19), QTime(18, 0, 0)));
    // Two of the four rows match both type and user; they differ in computer and CMS, which play
    // no part in closing.
    FECHAR_VANTORIS_LOG(QStringLiteral("VANTORIS"), 1);
    EXPECT_EQ(open(), 2);
    EXPECT_EQ(open(QStringLiteral("CUS = 1 AND TIPO_LOG = 'FISCAL'")), 1);
    EXPECT_EQ(count(L, QStringLiteral("VANTORIS_LOG"), QStringLiteral("SIT_REG = 'F' AND DT_FECHA = '2026-12-19' AND HR_FECHA = '18:00:00'")), 2);
    FECHAR_VANTORIS_LOG(QStringLiteral("VANTORIS"), 9);   // no rows: nothing changes
    EXPECT_EQ(open(), 2);
}

TEST_F(AccessLogTest, CheckReleasesStaleRowsWhenNothingBlocks) {
    row(1, 15, "OUTRO", "VANTORIS");
    row(1, 7, "PC1", "VANTORIS");
    row(1, 15, "PC1", "PRENOTA");
    row(2, 15, "PC1", "VANTORIS");
    // No row of user 1 matches type, computer and CMS together: the first differs in computer, the
    // second in CMS, the third in type. So the check passes and closes all three.
    EXPECT_TRUE(VERIFICAR_VANTORIS_LOG(QStringLiteral("VANTORIS"), 1, QStringLiteral("PC1"), 15));
    EXPECT_EQ(open(QStringLiteral("CUS = 1")), 0);   // every type, computer and module
    EXPECT_EQ(open(QStringLiteral("CUS = 2")), 1);
    EXPECT_TRUE(ui->messages.isEmpty());
    EXPECT_FALSE(db::hasCurrentConnection());
}

TEST_F(AccessLogTest, BlockingRowsAreNamedAndNothingIsClosed) {
    const QString vantoris = QStringLiteral(
        "POR MOTIVO DE SEGURANÇA SEU ACESSO AO SISTEMA  FOI BLOQUEADO,VOCE JA ESTA LOGADO EM OUTRO COMPUTADOR->>>>> PC1 >>>>> FECHE O SEU ACESSO ,PARA PODER "
        "ABRIR OUTRO,OU A SUA MAQUINA TEVE QUEDA DE ENERGIA OU O SISTEMA REINICIOU ,PREENCHA A RCFI PARA LIBERAR O SEU LOG,INFORMANDO CORRETAMENTE O QUE "
        "ACONTECEU,SE VOCE JA ESTA LOGADO EM OUTRO COMPUTADOR ,SAI DO MESMO OU UTILIZE O ACESSO LOGADO ,O SISTEMA NÃO PERMITE O ACESSO SIMULTANEO DE USUARIO AO MESMO PC");
    const QString tail = QStringLiteral("BRUNO >>> LOGADO NO COMPUTADOR->>>>> PC1 >>>>> AGUARDE O USUARIO DESCONECTAR PARA PROSSEGUIR");
    // VANTORIS is blocked by the user's own row, the other types by a row of another user.
    row(1, 15, "PC1", "VANTORIS");
    row(2, 15, "PC1", "FISCAL");
    row(2, 15, "PC1", "OS");
    row(2, 15, "PC1", "ESTRANHO");
    // An empty message stands for a type that is blocked without any message, as ESTRANHO is.
    struct Case { const char* type; int cus; QString message; };
    const Case cases[] = {
        {"VANTORIS", 1, vantoris},
        {"FISCAL", 1, QStringLiteral("POR MOTIVO DE SEGURANÇA SEU ACESSO A NOTA FISCAL FOI BLOQUEADO,EXISTE OUTRO USUARIO ->>>> ") + tail},
        {"OS", 1, QStringLiteral("POR MOTIVO DE SEGURANÇA SEU ACESSO A REGISTRO DE SERVIÇO -GERAÇÃO DE OS  FOI BLOQUEADO INSTANTANEAMENTE PARA EVITAR DUPLICIDADE "
                                 "DE DADOS,AGUARDE UM INSTANTE E TENTE MAIS TARDE,EXISTE OUTRO USUARIO ->>>> ") + tail},
        {"ESTRANHO", 1, QString()},
    };
    for (const auto& c : cases) {
        ui->messages.clear();
        EXPECT_FALSE(VERIFICAR_VANTORIS_LOG(QString::fromLatin1(c.type), c.cus, QStringLiteral("PC1"), 15)) << c.type;
        if (c.message.isEmpty()) {
            EXPECT_TRUE(ui->messages.isEmpty()) << c.type;
        } else {
            ASSERT_EQ(ui->messages.size(), 1) << c.type;
            EXPECT_EQ(ui->last().text, c.message) << c.type;
            EXPECT_EQ(ui->last().style, ui::vbOKOnly);
            EXPECT_EQ(ui->last().title, ui::kAppTitle);
        }
    }
    EXPECT_EQ(open(), 4);
    // Another user's "VANTORIS" row on the same computer does not block; another computer does not either.
    EXPECT_TRUE(VERIFICAR_VANTORIS_LOG(QStringLiteral("VANTORIS"), 3, QStringLiteral("PC1"), 15));
    // A passing check closes the user's rows on other computers too, so the PC1 row that blocked
    // before is gone afterwards.
    EXPECT_TRUE(VERIFICAR_VANTORIS_LOG(QStringLiteral("VANTORIS"), 1, QStringLiteral("PC9"), 15));
    EXPECT_EQ(open(QStringLiteral("CUS = 1")), 0);
}

TEST_F(AccessLogTest, ReleaseClosesEveryOpenRowOfTheUser) {
    row(1, 15, "PC1", "VANTORIS");
    row(1, 7, "PC2", "XML");
    row(2, 15, "PC1", "VANTORIS");
    LIBERAR_VANTORIS_LOG(1);
    EXPECT_EQ(open(QStringLiteral("CUS = 1")), 0);
    EXPECT_EQ(open(QStringLiteral("CUS = 2")), 1);
}

} // namespace
