/*
 * Rewrites dates, decimal numbers and minutes from one text form to another, and supplies the
 * computer's and the company's names. Dates are cut at fixed positions, so callers must pass them
 * fully padded; only the UTC timestamp queries the database, for its offset.
 */
#include "common/Conversions.h"
#include "common/LoginContext.h"
#include "common/Globals.h"
#include "common/SharedAccess.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "base/Machine.h"


QString OBTER_NOME_COMPUTADOR(QString& receiver) {
    receiver = ui::computerName();
    return receiver;
}

QString OBTER_NOME_COMPUTADOR() {
    QString name;
    return OBTER_NOME_COMPUTADOR(name);
}

namespace {

// The company's UTC offset: "-02:00" in summer time, "-03:00" otherwise, for the zone "ADT";
// empty for any other zone or when the settings give none.
QString companyOffset() {
    shared::ConnectionScope c(QStringLiteral("PELUMA"));
    db::Recordset rs(QStringLiteral("SELECT HV, UTC FROM PELUMA_GERAL LIMIT 1"));
    if (rs.EOF_() || rs[QStringLiteral("UTC")].toString() != QLatin1String("ADT")) return QString();
    const QString hv = rs[QStringLiteral("HV")].toString();
    // Any HV other than "S" or "N" gives no offset, and the timestamp then ends at its seconds.
    return hv == QLatin1String("S") ? QStringLiteral("-02:00") : hv == QLatin1String("N") ? QStringLiteral("-03:00") : QString();
}

} // namespace

QString FORMATAR_DATAHORA_UTC(const QString& date, const QString& time) {
    const QString offset = companyOffset();
    // With "31/12/2024", "08:05:09" and the offset "-03:00" this gives
    // "2024-12-31T08:05:09-03:00".
    return date.mid(6, 4) + QLatin1Char('-') + date.mid(3, 2) + QLatin1Char('-') + date.mid(0, 2) + QLatin1Char('T') + time.mid(0, 2) +
           QLatin1Char(':') + time.mid(3, 2) + QLatin1Char(':') + time.mid(6, 2) + offset;
}

QString CONVERTER_DATA_AMD(const QString& date) {
    return date.mid(6, 4) + QLatin1Char('-') + date.mid(3, 2) + QLatin1Char('-') + date.mid(0, 2);
}

QString TROCAR_VIRGULA_PONTO(const QString& number) {
    QString out;
    out.reserve(number.size());
    // Expects a decimal comma: a number already written as "12.50" would come out as "1250".
    for (const QChar c : number) {
        if (c == QLatin1Char(',')) out += QLatin1Char('.');
        else if (c != QLatin1Char('.')) out += c;
    }
    return out;
}

void CARREGAR_DADOS_EMPRESA(db::NewRow& row) { row.set(QStringLiteral("NOME_EMPRESA"), login::context().companyName); }

QString CONVERTER_MINUTOS_HORA(const QString& minutes) {
    qint64 m = qint64(db::CONVERTER_TEXTO_VALOR(minutes));
    if (m < 0) m = 0;
    // Hours do not wrap at a day and widen when needed: 1500 minutes give "25:00" and 6000 give
    // "100:00".
    return QStringLiteral("%1:%2").arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0'));
}
