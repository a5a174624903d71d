/*
 * Looks up which procedure, request type and list type belong to a calling context or module. The
 * three lookups are independent and keep no state beyond constant tables built on first use.
 * typeFor and listTypeFor scan their tables from the top and stop at the first hit, so row order
 * is part of the rules.
 */
#include "purchasing/RequestTypes.h"

#include <QList>

namespace scpra {

Procedure procedureFor(const QString& context) {
    // This tests the first five characters, so "SCPRA" with any ending matches; "ANALISE SCPRA"
    // does not begin that way and reaches its own test.
    if (context.left(5) == QLatin1String("SCPRA")) return {QStringLiteral("8101"), QStringLiteral("SOLICITAÇÃO DE COMPRA")};
    if (context == QLatin1String("ANALISE SCPRA")) return {QStringLiteral("8102"), QStringLiteral("ANALISE DE SOLICITAÇÃO DE COMPRA")};
    if (context == QLatin1String("STATUS COMPRA")) return {QStringLiteral("12701"), QStringLiteral("STATUS DE COMPRA")};
    // Procedure::byCaller compares the title with this same text, so the two must change together.
    return {QStringLiteral("8199"), QStringLiteral("CMER-SPRA")};
}

namespace {

struct TypeRow {
    int module;              // 0: the row tests the context
    const char* context;
    const char* caption;
    int type, department, stock;
    bool chosen;
};

const QList<TypeRow>& typeRows() {
    static const QList<TypeRow> rows = {
        {11, nullptr, "TECNICO - SOLICITAÇÃO DE COMPRA", 3, 7, 3, false},
        {9, nullptr, "CENTRAL COMPRAS - SOLICITAÇÃO DE COMPRA", 4, 8, 2, false},
        {5, nullptr, "ADM-CTRL GERAL - SOLICITAÇÃO DE COMPRA", 5, 1, 2, false},
        {6, nullptr, "FISCAL - SOLICITAÇÃO DE COMPRA", 6, 3, 2, false},
        {10, nullptr, "VIZOR - SOLICITAÇÃO DE COMPRA", 7, 9, 2, false},
        {4, nullptr, "COMERCIAL - SOLICITAÇÃO DE COMPRA", 8, 5, 2, false},
        {3, nullptr, "FINANCEIRO - SOLICITAÇÃO DE COMPRA", 9, 2, 2, false},
        {2, nullptr, "ESTOQUE - SOLICITAÇÃO DE COMPRA", 10, 4, 2, false},
        {0, "ADM ATIVO IMOBILIZADO", "ADM ATIVO IMOBILIZADO - SOLICITAÇÃO DE COMPRA", 11, 1, 4, false},
        {0, "CECM", "CECM - SOLICITAÇÃO DE COMPRA", 12, 4, 1, false},
        {8, nullptr, "SGI - SOLICITAÇÃO DE COMPRA", 13, 11, 2, false},
        {0, "CEMP", "FINANCEIRO - SOLICITAÇÃO DE COMPRA", 14, 11, 5, false},
        {0, "SUPERVISOR TECNICO", "SUPERVISOR TECNICO - SOLICITAÇÃO DE COMPRA", 15, 7, 2, true},
        {7, nullptr, "CTRL PRODUCAO - SOLICITAÇÃO DE COMPRA", 16, 12, 2, false},
        {15, nullptr, "FINANCEIRO - SOLICITAÇÃO DE COMPRA", 17, 13, 2, false},
    };
    return rows;
}

struct ListRow {
    const char* context;
    int type;
};

const QList<ListRow>& listRows() {
    // A context may list another type than it creates: SUPERVISOR TECNICO lists type 3 here, while
    // its row in typeRows gives 15.
    static const QList<ListRow> rows = {
        {"TECNICO", 3}, {"CENTRAL COMPRAS", 4}, {"SUPERVISOR ADM", 5}, {"ADMINISTRACAO", 5}, {"FISCAL", 6}, {"VIZOR", 7},
        {"COMERCIAL", 8}, {"FINANCEIRO", 9}, {"ESTOQUE", 10}, {"ADM ATIVO IMOBILIZADO", 11}, {"CECM", 12}, {"SGI", 13},
        {"CEMP", 14}, {"SUPERVISOR TECNICO", 3}, {"CTRL PRODUCAO", 16}, {"TESSIRONDO", 17},
    };
    return rows;
}

} // namespace

std::optional<RequestType> typeFor(int module, const QString& context) {
    for (const TypeRow& r : typeRows()) {
        // A null context, not the module number, decides which test a row uses. With module 8 and
        // context "CECM" the CECM row comes first and gives type 12; with module 9 the module's
        // row comes first and gives 4.
        const bool hit = r.context ? context == QString::fromUtf8(r.context) : module == r.module;
        // The captions hold accented letters, so they must be read as UTF-8; Latin-1 would garble
        // them.
        if (hit) return RequestType{QString::fromUtf8(r.caption), r.type, r.department, r.stock, r.chosen};
    }
    return std::nullopt;
}

std::optional<int> listTypeFor(const QString& previousContext) {
    for (const ListRow& r : listRows())
        if (previousContext == QString::fromUtf8(r.context)) return r.type;
    return std::nullopt;
}

} // namespace scpra
