/*
 * Builds the list of party registers on the first lookup and hands out pointers into it. build
 * joins the table names with the columns, fiscal data and name pieces of each kind; byKindText
 * checks the text and passes its number to byKind, which indexes the list. Both give nullptr for a
 * kind without a register, so the pointer must be tested before use.
 */
#include "common/PartyRegisters.h"

#include <QHash>
#include <QRegularExpression>

namespace parties {

namespace {

const QStringList kCustomer = {"CLISUB", "NOME_FILIAL", "CMZ", "CNPJ", "DT_UCTO", "RG", "IE", "indIEDest", "CPF", "COND", "CONTATO_PRINCIPAL",
                               "DT_NIVER", "CE_E", "CE_F"};
const QStringList kSupplier = {"NOME_FILIAL", "CMZ", "FANTASIA", "RG", "IE", "indIEDest", "CPF", "CONTATO_PRINCIPAL", "CNPJ", "DT_UCTO"};
const QStringList kIeCnpj = {"IE", "CNPJ"};

QList<Register> build() {
    const QHash<int, QString> tables = {
        {1, "sis_rs_cliente"},       {2, "sis_rs_cliente"},        {3, "SIS_RS_FUNCIONARIO"},   {4, "SIS_RS_FORNECEDOR"},
        {5, "SIS_RS_ORGAOPUBLICO"},  {6, "SIS_RS_TRANSPORTADORA"}, {7, "SIS_RS_SOCIO"},         {8, "SIS_RS_INSTITUICAO_FINANCEIRA"},
        {9, "SIS_RS_ADMINISTRADORA"}, {10, "SIS_RS_EMPRESA"},      {11, "SIS_RS_CONTABILIDADE"}, {12, "SIS_RS_RAZAOAUTO"},
        {13, "SIS_RS_CONVIDADO"},    {14, "SIS_RS_AGENDA"},        {15, "SIS_RS_CONDOMINIO"},   {16, "SIS_RS_ARMAZEM"},
        {17, "SIS_RS_PSPUBLICO"},    {18, "SIS_RS_CARTORIO"},      {19, "SIS_RS_IGREJA"},       {20, "SIS_RS_CONSUMIDOR"},
        {21, "SIS_RS_FUNDACAO"},     {22, "SIS_RS_ONG"},           {23, "SIS_RS_SEGURADORA"},   {24, "SIS_RS_AGIMOBILIARIO"},
        {25, "SIS_RS_SINDICATO"},    {26, "SIS_RS_PSSERVICO"},     {27, "SIS_RS_FORDIADIA"},    {28, "SIS_RS_FORESTRANGEIRO"},
        {29, "SIS_RS_RENDA_GANHO"},  {30, "SIS_RS_DIADIA"},        {31, "SIS_RS_ENTREGADOR"},   {32, "SIS_RS_FINTECH"},
        // The schema keeps the collection agencies under the name with its cedilla.
        {33, "`SIS_RS_COBRANÇA`"},   {34, "SIS_RS_FOLHAPAGTO"},    {35, "SIS_RS_TAGPAG"},       {36, "SIS_RS_FINANCEIRA"},
        {37, "SIS_RS_SAUDE"},        {38, "SIS_RS_HOSPEDAGEM"},    {39, "SIS_RS_JURIDICO"},     {40, "SIS_RS_FAMILIA"},
        {41, "SIS_RS_DESPACHANTE"},  {42, "SIS_RS_IMPRENSA"},      {43, "SIS_RS_AGREMIACAO"},   {44, "SIS_RS_LOCAL_EVENTO"},
        {45, "SIS_RS_EDUCACAO"},     {46, "SIS_RS_INDUSTRIA"},     {47, "SIS_RS_FACTORYNG"},    {48, "SIS_RS_ASSOCIADO"},
        {49, "SIS_RS_ALUNO"},
    };
    QList<Register> out;
    // Kinds are appended in order and without gaps, because byKind finds kind k at index k - 1. A
    // kind added to the names above also needs this bound raised, or it is never built.
    for (int k = 1; k <= 49; ++k) {
        Register r;
        r.kind = k;
        r.table = tables.value(k);
        // The species suffix has to go inside the backquotes, so a quoted name is stripped,
        // extended and quoted again: `SIS_RS_COBRANÇA` gives `SIS_RS_COBRANÇA_ESPECIE`.
        const bool quoted = r.table.startsWith(QLatin1Char('`'));
        const QString bare = quoted ? r.table.mid(1, r.table.size() - 2) : r.table;
        r.species = quoted ? QStringLiteral("`%1_ESPECIE`").arg(bare) : bare + QStringLiteral("_ESPECIE");
        if (k == 1 || k == 2) r.columns = kCustomer;
        else if (k == 3) r.columns = {"FANTASIA", "RG", "CPF"};
        else if (k == 4 || k == 6) r.columns = kSupplier;
        else if (k == 5 || k == 8 || k == 9) r.columns = {"IE", "CNPJ", "CNPJ"};
        else if (k == 7) r.columns = {"CPF", "RG"};
        else if (k == 10) r.columns = {"CNPJ", "IE", "indIEDest", "NOME_FILIAL", "CE_E", "CE_F"};
        else if (k == 11) r.columns = {"CONTATO_PRINCIPAL", "CNPJ"};
        else if (k == 26) r.columns = {"CONTATO_PRINCIPAL", "IE", "CNPJ"};
        else r.columns = kIeCnpj;
        r.speciesColumns = k != 11 && k != 26;
        // The registers the party search offers keep the pieces of their names.
        if (k == 1 || k == 2) r.pieces = 1;
        else if (k == 3 || k == 4 || k == 46) r.pieces = k;
        // Kind 2 shares the customer table and columns with kind 1 but is given no fiscal data.
        if (k == 1) {
            r.fiscal = true;
            r.fiscalTable = QStringLiteral("sis_rs_cliente_fiscal");
            r.fiscalColumns = {"IDcnae", "CRT", "ATPROP", "cNATJUR", "EMAIL_NFe", "CVL4", "DT_SITF", "SIT_FISCALCAD", "IND"};
        } else if (k == 4) {
            r.fiscal = true;
            r.fiscalTable = QStringLiteral("SIS_RS_FORNECEDOR_FISCAL");
            r.fiscalColumns = {"IDcnae", "CRT"};
        }
        out << r;
    }
    return out;
}

} // namespace

const QStringList& commonColumns() {
    static const QStringList c = {"CRS", "IDeRS", "RAZAO_SOCIAL", "ETIQUETA", "NUMERO", "COMPLEMENTO", "CCE", "CLASSE", "CONTATO_PRINCIPAL",
                                  "FANTASIA", "TELEFONE", "EMAIL", "DT_EM", "HR_EM"};
    return c;
}

const Register* byKind(int kind) {
    // Built once and not changed afterwards, so the returned pointers stay valid until the program
    // ends and callers need not copy the Register.
    static const QList<Register> all = build();
    if (kind < 1 || kind > all.size()) return nullptr;
    return &all[kind - 1];
}

const Register* byKindText(const QString& kind) {
    static const QRegularExpression decimal(QStringLiteral("^[1-9][0-9]?$"));
    // "01", " 1" and an empty text stop here. "50" to "99" pass the pattern and are turned away by
    // the range test in byKind.
    if (!decimal.match(kind).hasMatch()) return nullptr;
    return byKind(kind.toInt());
}

} // namespace parties
