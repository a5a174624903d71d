/*
 * Keeps a log of who is using which module on which computer and treats its open rows as locks. A
 * check looks for a blocking open row: if it finds one it builds the message for the log type,
 * shows it and refuses, otherwise it closes the user's open rows and lets the access go on. The
 * check inserts nothing, so recording the new use is a separate call made after it. Closing stamps
 * date and time and sets SIT_REG to 'F' instead of deleting the row. Apart from the release that
 * joins a caller's transaction, each operation opens its own connection scope on the log database.
 */
#include "common/AccessLog.h"
#include "common/Lookups.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"
#include "platform/Ui.h"

#include <QHash>

namespace {

const QString kLog = QStringLiteral("VANTORIS_LOG");

QString timeText(const QDateTime& t) { return t.time().toString(QStringLiteral("HH:mm:ss")); }

// The blocking message of each log type; N is the row's user, C its computer.
QString blockMessage(const QString& type, const QString& user, const QString& computer) {
    // The holder here is the same user, so this text names only the computer and leaves the user
    // argument unused.
    if (type == QLatin1String("VANTORIS"))
        return QStringLiteral("POR MOTIVO DE SEGURANÇA SEU ACESSO AO SISTEMA  FOI BLOQUEADO,VOCE JA ESTA LOGADO EM OUTRO COMPUTADOR->>>>> ") + computer +
               QStringLiteral(" >>>>> FECHE O SEU ACESSO ,PARA PODER ABRIR OUTRO,OU A SUA MAQUINA TEVE QUEDA DE ENERGIA OU O SISTEMA REINICIOU ,PREENCHA A RCFI "
                              "PARA LIBERAR O SEU LOG,INFORMANDO CORRETAMENTE O QUE ACONTECEU,SE VOCE JA ESTA LOGADO EM OUTRO COMPUTADOR ,SAI DO MESMO OU "
                              "UTILIZE O ACESSO LOGADO ,O SISTEMA NÃO PERMITE O ACESSO SIMULTANEO DE USUARIO AO MESMO PC");
    static const QHash<QString, QString> heads = {
        {QStringLiteral("PRENOTA"), QStringLiteral("POR MOTIVO DE SEGURANÇA SEU ACESSO A PRENOTA FOI BLOQUEADO,EXISTE OUTRO USUARIO ->>>> ")},
        {QStringLiteral("FISCAL"), QStringLiteral("POR MOTIVO DE SEGURANÇA SEU ACESSO A NOTA FISCAL FOI BLOQUEADO,EXISTE OUTRO USUARIO ->>>> ")},
        {QStringLiteral("XML"), QStringLiteral("POR MOTIVO DE SEGURANÇA SEU ACESSO AO XML FOI BLOQUEADO,EXISTE OUTRO USUARIO ->>>> ")},
        {QStringLiteral("RDEREC"), QStringLiteral("POR MOTIVO DE SEGURANÇA SEU ACESSO AO RELATORIOS VIZOR FOI BLOQUEADO,EXISTE OUTRO USUARIO ->>>> ")},
        {QStringLiteral("RPECA"), QStringLiteral("POR MOTIVO DE SEGURANÇA SEU ACESSO AO RELATORIOS DE PEÇAS FOI BLOQUEADO,EXISTE OUTRO USUARIO ->>>> ")},
        {QStringLiteral("RSERVICO"), QStringLiteral("POR MOTIVO DE SEGURANÇA SEU ACESSO AO RELATORIOS DE SERVIÇO FOI BLOQUEADO,EXISTE OUTRO USUARIO ->>>> ")},
        {QStringLiteral("RTECNICO"), QStringLiteral("POR MOTIVO DE SEGURANÇA SEU ACESSO AO RELATORIOS TECNICO FOI BLOQUEADO,EXISTE OUTRO USUARIO ->>>> ")},
        {QStringLiteral("OS"), QStringLiteral("POR MOTIVO DE SEGURANÇA SEU ACESSO A REGISTRO DE SERVIÇO -GERAÇÃO DE OS  FOI BLOQUEADO INSTANTANEAMENTE PARA EVITAR "
                                              "DUPLICIDADE DE DADOS,AGUARDE UM INSTANTE E TENTE MAIS TARDE,EXISTE OUTRO USUARIO ->>>> ")},
    };
    auto it = heads.find(type);
    // An unlisted type yields an empty text; VERIFICAR_VANTORIS_LOG then shows no box but still
    // refuses.
    if (it == heads.end()) return QString();
    return *it + user + QStringLiteral(" >>> LOGADO NO COMPUTADOR->>>>> ") + computer + QStringLiteral(" >>>>> AGUARDE O USUARIO DESCONECTAR PARA PROSSEGUIR");
}

// Closes every open row of the user; the table as the current connection names it.
void releaseUser(const QString& table, qint64 cus) {
    // The clock is read once, so date and time cannot fall on different sides of midnight.
    const QDateTime now = ui::Now();
    // Only the table name is pasted into the text, because SQL cannot bind an identifier; the
    // values are bound.
    db::Execute(QStringLiteral("UPDATE %1 SET DT_FECHA = ?, HR_FECHA = ?, SIT_REG = 'F' WHERE SIT_REG = 'E' AND CUS = ?").arg(table),
                {now.date(), timeText(now), cus});
}

} // namespace

qint64 ABRIR_VANTORIS_LOG(qint64 cus, qint64 cms, const QString& computer) {
    const QDateTime now = ui::Now();
    shared::ConnectionScope c(kLog);
    return db::NewRow(QStringLiteral("VANTORIS_LOG"))
        .set(QStringLiteral("CUS"), cus)
        .set(QStringLiteral("CMS"), cms)
        .set(QStringLiteral("COMPUTADOR"), computer)
        .set(QStringLiteral("TIPO_LOG"), QStringLiteral("VANTORIS"))
        .set(QStringLiteral("DT_ABRE"), now.date())
        .set(QStringLiteral("HR_ABRE"), timeText(now))
        .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
        .Update();
}

void FECHAR_VANTORIS_LOG(const QString& logType, qint64 cus) {
    const QDateTime now = ui::Now();
    shared::ConnectionScope c(kLog);
    // Rows already closed keep their first closing time, since only SIT_REG 'E' is matched.
    db::Execute(QStringLiteral("UPDATE VANTORIS_LOG SET DT_FECHA = ?, HR_FECHA = ?, SIT_REG = 'F' WHERE SIT_REG = 'E' AND TIPO_LOG = ? AND CUS = ?"),
                {now.date(), timeText(now), logType, cus});
}

void LIBERAR_VANTORIS_LOG(qint64 cus) {
    shared::ConnectionScope c(kLog);
    releaseUser(QStringLiteral("VANTORIS_LOG"), cus);
}

bool LIBERAR_VANTORIS_LOG_JUNTO(const QString& purpose, qint64 cus) {
    // An empty name is the answer that the log cannot be reached from this connection; returning
    // before any statement leaves the caller free to use LIBERAR_VANTORIS_LOG instead.
    const QString table = shared::tableFrom(purpose, kLog, QStringLiteral("VANTORIS_LOG"));
    if (table.isEmpty()) return false;
    // No ConnectionScope here: the update has to run on the purpose's own connection to commit or
    // roll back with the caller's work.
    shared::openOrFail(purpose);
    releaseUser(table, cus);
    return true;
}

bool VERIFICAR_VANTORIS_LOG(const QString& logType, qint64 cus, const QString& computer, qint64 cms) {
    // Declared outside the block so they outlive the recordset and the connection scope, which end
    // before the message box waits for the user.
    qint64 holder = 0;
    QString holderComputer;
    {
        shared::ConnectionScope c(kLog);
        QString sql = QStringLiteral("SELECT CUS, COMPUTADOR FROM VANTORIS_LOG WHERE SIT_REG = 'E' AND TIPO_LOG = ? AND COMPUTADOR = ? AND CMS = ?");
        QVariantList params{logType, computer, cms};
        // For this type only the user's own row blocks. For the others the row's user does not
        // matter: with FISCAL open by user 7 on PC1, user 9 is refused on PC1 under the same CMS
        // but passes on PC2.
        if (logType == QLatin1String("VANTORIS")) {
            sql += QStringLiteral(" AND CUS = ?");
            params << cus;
        }
        // With several open rows the lowest NR_LOG is the one named in the message.
        db::Recordset rs(sql + QStringLiteral(" ORDER BY NR_LOG LIMIT 1"), params);
        if (rs.EOF_()) {
            // Nothing blocks: the user's stale rows everywhere are released.
            releaseUser(QStringLiteral("VANTORIS_LOG"), cus);
            return true;
        }
        holder = rs[QStringLiteral("CUS")].toLong();
        holderComputer = rs[QStringLiteral("COMPUTADOR")].toString();
    }
    const QString user = logType == QLatin1String("VANTORIS") ? QString() : OBTER_NOME_USUARIO(holder);
    const QString message = blockMessage(logType, user, holderComputer);
    if (!message.isEmpty()) ui::MsgBox(message, ui::vbOKOnly);
    return false;
}
