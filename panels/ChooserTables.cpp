/*
 * Builds three constant tables, each on its first call, and hands out references that stay valid
 * until the program ends. The rows hold names and tags and no live data: controls are named as
 * text, and Value tags stand in for the picked party's data, so the reader of a table has to find
 * the controls and supply the values. Small helpers make the rows that follow a common pattern;
 * rows that differ are spelled out field by field. The tables do not cover the same titles:
 * CORREIO has a hand-back and a cancel row but no set-up row, so a new or renamed screen has to be
 * checked in all three.
 */
#include "panels/ChooserTables.h"

namespace chooser {

namespace {

// Control names are matched as text, so a misspelled one still compiles. The unnamed namespace is
// reopened further down, where these constants stay visible and serve the other two tables.
constexpr const char* CRS = "LBLCRS";
constexpr const char* CMZ = "LBLCMZ";
constexpr const char* MAT = "LBLMATRIZ";

// The common set-up: the caller's LBLCRS feeds the chooser's LBLCMZ, LBLMATRIZ feeds LBLMATRIZ,
// and LBLIDtRS is taken over. Fields are filled by position, so reordering SetupRow would change
// the meaning of these helpers and of the written-out rows; idtrs and especie are both bool and
// would swap without a compile error.
SetupRow standard(const char* t) { return {t, CRS, MAT, true, false, 0, nullptr}; }
// Differs from standard() in the 1, which shows OPTMATRIZFILIAL; the 0 in the other helpers leaves
// that control as it is.
SetupRow shows(const char* t) { return {t, CRS, MAT, true, false, 1, nullptr}; }
// Copies the same two labels as standard() but does not take over LBLIDtRS.
SetupRow noType(const char* t) { return {t, CRS, MAT, false, false, 0, nullptr}; }
// Here source and target share a name: the chooser's LBLCMZ comes from the caller's LBLCMZ, where
// standard() takes it from LBLCRS.
SetupRow fromCmz(const char* t) { return {t, CMZ, MAT, true, false, 0, nullptr}; }
// Adds the caller's LBLESPECIE to the standard copies; it lands under another name, in the
// chooser's LBLESPECIEMATRIZ.
SetupRow withSpecies(const char* t) { return {t, CRS, MAT, true, true, 0, nullptr}; }
// Null sources mean nothing is copied, yet the title still has a row, so a lookup can tell a known
// caller without set-up from an unknown title.
SetupRow nothing(const char* t) { return {t, nullptr, nullptr, false, false, 0, nullptr}; }

} // namespace

// The local static is initialised once, on the first call, even with several threads. Rows keep
// bare pointers to string literals, which live as long as the program; a title built at run time
// must not be stored here, since its buffer could be gone while the row still points at it.
const std::vector<SetupRow>& setupRows() {
    // The rows written out in full mix the helpers' patterns. EMBALAGEM is the one row with a
    // crsFrom, so the caller's LBLCMZ and LBLCRS both reach the chooser. FATURAMENTO VENDAS is the
    // one row with -1, which hides OPTMATRIZFILIAL. NOTA SERVICO and SOLICITA BACKUP have a null
    // cmzFrom but still copy LBLMATRIZ, so the two sources must be tested separately.
    static const std::vector<SetupRow> rows = {
        standard("CADASTRO CLIENTE"),
        standard("CADASTRO EMPRESA"),
        nothing("CADASTRO CONTATO"),
        shows("BAIXAR CONTA CORRENTE"),
        noType("CSTA DUPLICATA"),
        shows("RELATORIO FATURAMENTO"),
        standard("RELATORIO FINANCEIRO RECEITA"),
        shows("RELATORIO FIN OCC"),
        standard("CST FIN OCC"),
        noType("RELATORIO FINANCEIRO DESPESA"),
        standard("Prev Pag -RECEITA"),
        standard("CADASTRO TABVALCTRATO"),
        standard("CTRL CHQ RECEBIDOS"),
        standard("CTRL CHQ EMITIDOS"),
        noType("CADASTRO XMLAUTO"),
        fromCmz("RELATORIO FISCAL"),
        nothing("EMISSOR DE NOTA"),
        {"CST SAIDA MATERIAL", CMZ, MAT, true, true, 0, nullptr},
        standard("RELATORIO CONTABIL"),
        {"NOTA SERVICO", nullptr, MAT, false, true, 0, nullptr},
        standard("CSTA FISCAL"),
        standard("FISCAL CONTABILIDADE"),
        standard("LIVRO FISCAL ENTRADA"),
        standard("FISCAL ARQLF-CTRLE"),
        standard("FISCAL ARQSF-CTRLE"),
        standard("LIVRO FISCAL SAIDA"),
        shows("DETALHE DOC FISCAL"),
        standard("RELATORIO ESCRITA"),
        withSpecies("CENTRAL RSTR CLIENTE"),
        standard("GARVO-CONTROLE PRODUTO"),
        withSpecies("CTRLEPROD RMR"),
        fromCmz("FATLOG-RMX-SERV"),
        fromCmz("GARVO-ENTRADA"),
        fromCmz("CTRL EPF -ENVIO"),
        withSpecies("VEM IBM"),
        withSpecies("RELATORIO VIZOR"),
        withSpecies("CSTA RESTRIÇÃO"),
        withSpecies("RELATORIO RESTRIÇÃO"),
        standard("RESTRIÇÃO"),
        standard("GERENCIA FISCAL"),
        withSpecies("RELATORIO DE IMPACTO"),
        {"EMBALAGEM", CMZ, MAT, true, false, 0, CRS},
        fromCmz("ENTREGA DE MATERIAL"),
        fromCmz("VIZOR-RME"),
        fromCmz("ENTREGA RETIRA MATERIAL"),
        {"RMR RECBTO", CMZ, MAT, true, false, 1, nullptr},
        {"RECEBER MERCADORIA", CRS, nullptr, true, false, 0, nullptr},
        standard("ETIQUETA VIZOR"),
        standard("CSTA_ARQENTRADA"),
        standard("CST ARQUIVO SAIDA"),
        standard("CSTA DO TECNICO"),
        standard("CSTA GERAL"),
        standard("CSTA ORÇAMENTO"),
        standard("CSTA PDCIA SERVIÇO"),
        standard("CSTA RMA"),
        standard("CSTA SERVIÇO PRONTO"),
        standard("CSTA TECNICO"),
        standard("CSTA CHAMADO"),
        standard("RELATORIO TECNICO"),
        standard("RELATORIO SERVIÇO"),
        standard("ESTATISTICA SERVIÇO"),
        standard("RELATORIO PECA SERVIÇO"),
        fromCmz("RELATORIO SPED ICMS IPI"),
        {"FATURAMENTO VENDAS", CRS, MAT, true, false, -1, nullptr},
        standard("FATURAMENTO SERVICO"),
        standard("PRENOTA"),
        noType("SOLICITA TRANSP"),
        standard("SEPARAR VENDA"),
        noType("CENTRAL ESTOQUE"),
        {"ESTOQUE CMER CENTRAL ESTQ", CRS, "LBLRAZAOSOCIAL", true, false, 0, nullptr},
        standard("ENTRADA ESTOQUE"),
        noType("RELATORIO ESTOQUE"),
        noType("ESTOQUE BACKUP"),
        {"CADASTRO PARTN", CRS, "LBLRAZAOSOCIAL", false, false, 0, nullptr},
        {"VENDAS", CRS, MAT, false, true, 0, nullptr},
        noType("RELATORIO VENDA"),
        {"CENTRAL VENDAS", CRS, nullptr, false, false, 0, nullptr},
        noType("COTVENDA"),
        standard("STATUS PEDIDO"),
        shows("CST GERAL VENDA"),
        {"VELDO-OS", CRS, nullptr, true, false, 0, nullptr},
        standard("ANALISE FALHA"),
        {"SOLICITA BACKUP", nullptr, MAT, false, false, 0, nullptr},
        // This module's quality report console opens the chooser under this title too;
        // it carries LBLIDtRS, so the party type is taken over and the branch list fills.
        {"RELATORIO VELDO", CRS, MAT, true, true, 1, nullptr},
        {"GARVO", "LBLCODMATRIZ", nullptr, false, false, 1, nullptr},
    };
    return rows;
}

namespace {

constexpr const char* TIPO = "LBLTIPOCST_RS";
// This constant is declared after the set-up table, whose rows spell the same name as a literal;
// renaming the control means changing both places.
constexpr const char* RAZAO = "LBLRAZAOSOCIAL";
constexpr const char* ESP = "LBLESPECIE";

// Makes three writes, for example for PRENOTA: the party code to LBLCRS, ScopeTwo to LBLTIPOCST_RS
// and the name to LBLRAZAOSOCIAL. No target is given, so each write keeps the default
// Target::Text, and custom stays false.
HandBackRow plain(std::vector<const char*> t, Value scope) {
    return {std::move(t), {{CRS, Value::PartyCode}, {TIPO, scope}, {RAZAO, Value::Name}}};
}
// The writes of plain() plus the species in LBLESPECIE, four in all. Callers without that label
// belong in plain().
HandBackRow species(std::vector<const char*> t, Value scope) {
    return {std::move(t), {{CRS, Value::PartyCode}, {ESP, Value::Especie}, {TIPO, scope}, {RAZAO, Value::Name}}};
}

} // namespace

// Unlike the other two tables, a row here can carry several titles, so a lookup has to search the
// whole titles vector: CENTRAL VENDAS is the second title of its row.
const std::vector<HandBackRow>& handBackRows() {
    // The lambda runs once, while the static is initialised, because the loops below cannot stand
    // in an initialiser list. After it returns, callers see the table as const.
    static const std::vector<HandBackRow> rows = [] {
        // Rows that fit neither loop pattern nor helper are spelled out. CADASTRO CONTATO uses
        // Target::Visible with No and Yes to hide FRARAZAO and show FRAMOSTRARRS. CADASTRO CLIENTE
        // has no writes and custom set, so its empty list means that other code does the work,
        // whereas GARVO, SOLICITA BACKUP and CADASTRO PARTN have no writes and custom false. No
        // title occurs twice in the finished table, loops included; look through all of it before
        // adding one.
        std::vector<HandBackRow> r = {
            // Screens of this program.
            {{"VELDO-OS"}, {{CRS, Value::PartyCode}, {TIPO, Value::ScopeDefault}, {"CMBRAZAOSOCIAL", Value::Name}}},
            plain({"ANALISE FALHA"}, Value::ScopeTwo),
            plain({"RMR RECBTO"}, Value::ScopeDefault),
            plain({"VIZOR-RME"}, Value::ScopeThree),
            species({"DETALHE DOC FISCAL"}, Value::ScopeThree),
            species({"RELATORIO VIZOR"}, Value::ScopeDefault),
            plain({"GERENCIA FISCAL"}, Value::ScopeDefault),
            {{"CORREIO"}, {{CRS, Value::PartyCode}, {"LBLTIPOCONSULTA", Value::ScopeTwo}}},
            // Screens of other modules of the product.
            {{"CST SAIDA MATERIAL"}, {{CRS, Value::PartyCode}, {ESP, Value::EspecieMatriz}, {TIPO, Value::ScopeDefault}, {RAZAO, Value::Name}}},
            species({"RELATORIO FISCAL"}, Value::ScopeThree),
            {{"RELATORIO TECNICO"}, {{"", Value::PartyCode, Target::Caption}, {TIPO, Value::ScopeDefault}, {RAZAO, Value::Name}}},
            {{"RECEBER MERCADORIA"}, {{CRS, Value::PartyCode}, {RAZAO, Value::Name}}},
            {{"FATLOG-RMX-SERV"}, {{CRS, Value::PartyCode}, {RAZAO, Value::Name}}},
            {{"FATURAMENTO VENDAS"}, {{CRS, Value::PartyCode}, {TIPO, Value::ScopeDefault}}},
            {{"ENTRADA ESTOQUE"}, {{CRS, Value::PartyCode}, {TIPO, Value::ScopeDefault}}},
            plain({"PRENOTA"}, Value::ScopeTwo),
            plain({"CENTRAL ESTOQUE"}, Value::ScopeTwo),
            {{"SOLICITA TRANSP"}, {{CRS, Value::PartyCode}, {ESP, Value::Especie}, {"LBLTIPOEMPRESA", Value::ScopeTwo}}},
            {{"VENDAS"}, {{CRS, Value::PartyCode}, {ESP, Value::Especie}, {"LBLTIPOEMPRESA", Value::ScopeTwo}}},
            {{"CADASTRO XMLAUTO"}, {{CRS, Value::PartyCode}, {"LBLTIPOCONSULTA", Value::ScopeTwo}}},
            {{"RELATORIO VELDO"}, {{CRS, Value::PartyCode}, {ESP, Value::Especie}, {"LBLTIPOCONSULTA", Value::ScopeThree}}},
            {{"ESTOQUE BACKUP"}, {{CRS, Value::PartyCode}, {ESP, Value::Especie}, {"LBLTIPOCONSULTA", Value::ScopeDefault}}},
            {{"PESQUISA CENTRAL VENDAS", "CENTRAL VENDAS"}, {{CRS, Value::PartyCode}}},
            {{"COTVENDA"}, {{CRS, Value::PartyCode}}},
            {{"RELATORIO ESTOQUE"}, {{CRS, Value::PartyCode}}},
            {{"CADASTRO CONTATO"}, {{RAZAO, Value::Name}, {"FRARAZAO", Value::No, Target::Visible}, {"FRAMOSTRARRS", Value::Yes, Target::Visible}}},
            {{"CADASTRO CLIENTE"}, {}, true},
            {{"SOLICITA BACKUP"}, {}},
            {{"GARVO"}, {}},
            {{"CADASTRO PARTN"}, {}},
        };
        // Each title gets a row of its own with the three writes of plain(). The braces around t
        // build a one-element vector that holds the literal's pointer, so nothing refers to the
        // loop variable afterwards.
        for (const char* t : {"BAIXAR CONTA CORRENTE", "Prev Pag -RECEITA", "GARVO-CONTROLE PRODUTO", "CSTA_ARQENTRADA",
                              "CST ARQUIVO SAIDA", "CSTA DO TECNICO", "CSTA GERAL", "CSTA ORÇAMENTO", "CSTA PDCIA SERVIÇO",
                              "CSTA RMA", "CSTA SERVIÇO PRONTO", "CSTA TECNICO", "CSTA CHAMADO", "RELATORIO SERVIÇO",
                              "ESTATISTICA SERVIÇO", "RELATORIO PECA SERVIÇO", "RELATORIO SPED ICMS IPI", "STATUS PEDIDO",
                              "SEPARAR VENDA"})
            r.push_back(plain({t}, Value::ScopeDefault));
        // These callers also receive the species: VEM IBM, for instance, ends up with four writes,
        // the third carrying ScopeDefault.
        for (const char* t : {"RELATORIO FIN OCC", "CST FIN OCC", "CADASTRO TABVALCTRATO", "CTRL CHQ RECEBIDOS",
                              "CTRL CHQ EMITIDOS", "LIVRO FISCAL ENTRADA", "LIVRO FISCAL SAIDA", "FISCAL ARQLF-CTRLE",
                              "FISCAL ARQSF-CTRLE", "FISCAL CONTABILIDADE", "CSTA FISCAL", "CENTRAL RSTR CLIENTE", "VEM IBM",
                              "CTRLEPROD RMR", "FATURAMENTO SERVICO", "RELATORIO VENDA", "CST GERAL VENDA",
                              "ESTOQUE CMER CENTRAL ESTQ"})
            r.push_back(species({t}, Value::ScopeDefault));
        // Same three controls as the first loop, but the scope write carries ScopeThree. Moving a
        // title between the loops changes the scope its caller gets, and nothing else unless the
        // species loop is involved.
        for (const char* t : {"CSTA DUPLICATA", "RELATORIO FATURAMENTO", "RELATORIO FINANCEIRO RECEITA",
                              "RELATORIO FINANCEIRO DESPESA", "RELATORIO CONTABIL", "RELATORIO ESCRITA", "GARVO-ENTRADA",
                              "CTRL EPF -ENVIO", "EMBALAGEM", "RESTRIÇÃO", "CSTA RESTRIÇÃO", "RELATORIO RESTRIÇÃO",
                              "RELATORIO DE IMPACTO", "ENTREGA DE MATERIAL", "ENTREGA RETIRA MATERIAL"})
            r.push_back(plain({t}, Value::ScopeThree));
        return r;
    }();
    return rows;
}

// Each title in the list below yields one row, which starts from the usual five members and is
// replaced as a whole if the title has an entry among the exceptions.
const std::vector<CancelRow>& cancelRows() {
    static const std::vector<CancelRow> rows = [] {
        // Default set for a title without an exception, for example BAIXAR CONTA CORRENTE.
        const std::vector<const char*> std5 = {"CMBRAZAOSOCIAL", MAT, RAZAO, CRS, CMZ};
        // An exception replaces the default set instead of adding to it, so it must name each
        // member to be emptied. An empty list, as for COLETAR, keeps the title in the table with
        // nothing to empty. FATURAMENTO SERVICO names the same five members as the default in
        // another order, and its row keeps that order.
        const std::vector<std::pair<const char*, std::vector<const char*>>> special = {
            {"VIZOR", {"CMBRAZAOSOCIAL", CRS}},
            {"PRE NOTA", {"CMBRAZAOSOCIAL", CRS}},
            {"RECEBER MERCADORIA", {"CMBRAZAOSOCIAL", RAZAO, CRS, CMZ}},
            {"CENTRAL ESTOQUE", {"CMBRAZAOSOCIAL", MAT, RAZAO, CRS}},
            {"FATURAMENTO VENDAS", {MAT, CRS, CMZ}},
            {"FATURAMENTO SERVICO", {RAZAO, MAT, CRS, CMZ, "CMBRAZAOSOCIAL"}},
            {"CADASTRO CLIENTE", {}},
            {"COLETAR", {}},
            {"ENTREGAR", {}},
            {"CADASTRO PARTN", {}},
            {"CORREIO", {CRS, CMZ}},
            {"VELDO-OS", {"CMBRAZAOSOCIAL", MAT, CRS, CMZ}},
            // The failure analysis keeps the customer it picked, as the report console does.
            {"ANALISE FALHA", {}},
        };
        // This list decides which rows exist. An exception whose title is not here is never looked
        // at, so a new special case needs an entry in both places.
        const char* titles[] = {
            "VIZOR", "BAIXAR CONTA CORRENTE", "CSTA DUPLICATA", "CSTA FATURA", "RELATORIO FIN OCC", "CST FIN OCC",
            "RELATORIO FINANCEIRO DESPESA", "RELATORIO FATURAMENTO", "RELATORIO FINANCEIRO RECEITA", "Prev Pag -RECEITA",
            "CADASTRO TABVALCTRATO", "CENTRAL RSTR CLIENTE", "VEM IBM", "GARVO-CONTROLE PRODUTO", "GARVO-ENTRADA",
            "FATLOG-RMX-SERV", "RELATORIO VIZOR", "CSTA RESTRIÇÃO", "RELATORIO RESTRIÇÃO", "RESTRIÇÃO", "GERENCIA FISCAL",
            "RELATORIO DE IMPACTO", "EMBALAGEM", "ENTREGA DE MATERIAL", "VIZOR-RME", "ENTREGA RETIRA MATERIAL",
            "RMR RECBTO", "RECEBER MERCADORIA", "CSTA_ARQENTRADA", "CST ARQUIVO SAIDA", "CSTA DO TECNICO", "CSTA GERAL",
            "CSTA ORÇAMENTO", "CSTA PDCIA SERVIÇO", "CSTA RMA", "CSTA SERVIÇO PRONTO", "CSTA TECNICO", "CSTA CHAMADO",
            "RELATORIO TECNICO", "RELATORIO SERVIÇO", "ESTATISTICA SERVIÇO", "RELATORIO PECA SERVIÇO",
            "RELATORIO SPED ICMS IPI", "PRE NOTA", "CADASTRO CLIENTE", "CORREIO", "COLETAR", "ENTREGAR",
            "LIVRO FISCAL ENTRADA", "LIVRO FISCAL SAIDA", "FISCAL ARQSF-CTRLE", "FISCAL ARQLF-CTRLE",
            "FISCAL CONTABILIDADE", "CSTA FISCAL", "RELATORIO ESCRITA", "RELATORIO CONTABIL", "CST SAIDA MATERIAL",
            "DETALHE DOC FISCAL", "DETALHE NFe TERCEIRO", "DETALHE NFSe TERCEIRO", "RELATORIO VENDA", "CST GERAL VENDA",
            "ANALISE FALHA", "SEPARAR VENDA", "CENTRAL ESTOQUE", "ENTRADA ESTOQUE", "ESTOQUE CMER CENTRAL ESTQ",
            "CADASTRO PARTN", "VELDO-OS", "FATURAMENTO VENDAS", "FATURAMENTO SERVICO",
        };
        std::vector<CancelRow> r;
        for (const char* t : titles) {
            std::vector<const char*> members = std5;
            // The titles are compared as decoded text because == on two const char* would compare
            // addresses. Decoding as UTF-8 requires the accented titles to be stored in that
            // encoding. The search does not stop at a match, so with a repeated exception the last
            // one would win. VIZOR starts with five members and leaves with two, CMBRAZAOSOCIAL
            // and LBLCRS.
            for (const auto& s : special)
                if (QString::fromUtf8(s.first) == QString::fromUtf8(t)) members = s.second;
            r.push_back({t, members});
        }
        return r;
    }();
    return rows;
}

} // namespace chooser
