#pragma once
#include <QDateTime>
#include <QString>
#include <QVariant>

// VANTORIS_RCFI: one row per report a user files, with its protocol number.
namespace rcfi {

inline constexpr int kTipoLogAberto = 4;        // the report forced at sign-in
inline constexpr int kStatusAberto = 970;       // filed, waiting for the support side
inline const QString kTituloLogAberto = QStringLiteral("LOG ABERTO");

// A new report; a null value is stored as null.
struct Report {
    QVariant tipo;          // IDtRCFI
    QVariant cms;
    QVariant cfs;           // the form that filed it
    QVariant pke;           // the process step it is about
    QString prioridade;     // PRI: "SUPER ALTA", "ALTA", "MEDIA" or "BAIXA"
    QVariant titulo;
    QVariant detalhe;
    QVariant cus;
    QDateTime em;           // DT_EM, HR_EM
};

// Inserts the report, open and active, on the main connection (made current); returns
// the protocol number the database gave this very row.
qint64 inserir(const Report& r);

// Files the report of a user whose earlier access was left open and closes every open
// access-log row of the user, all or nothing; returns the protocol number.
qint64 registrarLogAberto(const Report& r, qint64 cus);

} // namespace rcfi
