// The receipt panel of the commerce quality-control form: the chosen RMR with its entry
// fiscal document, pre-invoice, goods receipt, fiscal book, issuer and recipient.
#include "quality/MORVAN_FRMVELDO_VENDA.h"
#include "common/step/Parse.h"
#include "common/LoginContext.h"
#include "common/RuleEngine.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"
#include "platform/Ui.h"

#include <QHash>

namespace {

// Reads everything the panel shows in one row. The joins are LEFT JOINs, so an RMR without a
// fiscal document or with an unknown code is still found and just has nulls there. When an RMR has
// several entry documents, the final ORDER BY and LIMIT 1 pick the one with the lowest E.ID. The
// NF-e number, date and key come from the third-party tables.
const QString kPanel = QStringLiteral(
    "SELECT A.RMR, A.IDtRMR, A.IDtRMERC, A.IDtPSS, A.SitRMERC, A.OBSERVACAO, A.DT_EDF, A.HR_EDF, A.CUS, A.DT_EM, A.HR_EM, A.SPK,"
    " E.NR_FISCAL, F.IDmDF, F.serie, F.dEmi, F.Versao, F.verProc, F.tpNF, F.tpAmb, F.indPres, F.tpEmis, F.tpImp, F.finNFe, F.idDest,"
    " F.indFinal, F.procEmi, F.refnfe, F.CNOP, F.PRNF, F.IDtPRNF, F.IDF_EM, F.OFE, F.TLDF, F.IDsitDF, F.DT_LDF, F.DT_VDF, F.dSaiEnt,"
    " F.hSaiEnt, F.IDtRS, F.CRS, F.CMZ, FN.NR_DF, FN.DT_DF, FN1.CHAVE, FN1.cDV, FN1.cNF,"
    // A nature of operation is matched on its code alone: the first one read is shown.
    " (SELECT L1.NATUREZA_OPERACAO FROM fiscalztr_natoperacao L1 WHERE L1.CNOP = F.CNOP ORDER BY L1.ID_NATOPERACAO LIMIT 1) AS NATUREZA_OPERACAO,"
    " F1.IDtOFE, F1.OPERACAO_ESPECIFICA, F1A.TIPO_OFE, F2.mDF, F2.MODELO_FISCAL, F3.SITUACAO, F4.NOME_PRENOTA, F5.TIPO_PRENOTA,"
    " F6.LDF, F7.INDICADOR_PRESENCA, F8.NOME_FINNFe, F9.DESTINO_OPERACAO, F10.TIPO_IMPRESSAO, F11.TIPODE_EMISSAONFe,"
    " A1.TIPO_RMR, A2.TIPO_PROTOCOLO, A3.SITUACAO_RMERC, A4.TIPO_RMERC, UX1.NOME, Z.STATUS"
    " FROM VIZOR_RMR A"
    " LEFT JOIN FISCAL_ARQLF_ARQENTRADA E ON E.RMR = A.RMR"
    " LEFT JOIN FISCAL_ARQLF F ON F.NR_FISCAL = E.NR_FISCAL"
    " LEFT JOIN FISCAL_ARQLF_NFe_TERCEIRO FN ON FN.NR_FISCAL = E.NR_FISCAL"
    " LEFT JOIN fiscal_arqlf_nfe_terceiro_chave FN1 ON FN1.IDdDFe = FN.IDdDFe"
    " LEFT JOIN FISCALZTR_OFE F1 ON F1.OFE = F.OFE"
    " LEFT JOIN fiscalztr_ofe_idtipo F1A ON F1A.IDtOFE = F1.IDtOFE"
    " LEFT JOIN FISCALZTR_MODELODOCFISCAL F2 ON F2.IDmDF = F.IDmDF"
    " LEFT JOIN fiscalztr_sitdf F3 ON F3.IDsitDF = F.IDsitDF"
    " LEFT JOIN ZTR_PRENOTA F4 ON F4.PRNF = F.PRNF"
    " LEFT JOIN ztr_prenota_idtipo F5 ON F5.IDtPRNF = F.IDtPRNF"
    " LEFT JOIN fiscalztr_tldf F6 ON F6.TLDF = F.TLDF"
    " LEFT JOIN fiscalztr_nfe_indpres F7 ON F7.indPres = F.indPres"
    " LEFT JOIN fiscalztr_nfe_finalidade F8 ON F8.finNFe = F.finNFe"
    " LEFT JOIN fiscalztr_nfe_iddest F9 ON F9.idDest = F.idDest"
    " LEFT JOIN fiscalztr_nfe_danfe F10 ON F10.tpImp = F.tpImp"
    " LEFT JOIN fiscalztr_nfe_tpemis F11 ON F11.tpEmis = F.tpEmis"
    " LEFT JOIN VIZOR_RMR_IDTIPO A1 ON A1.IDtRMR = A.IDtRMR"
    " LEFT JOIN ztr_protocolo_idtipo A2 ON A2.IDtPSS = A.IDtPSS"
    " LEFT JOIN vizor_rmerc_sit A3 ON A3.SitRMERC = A.SitRMERC"
    " LEFT JOIN vizor_rmerc_idtipo A4 ON A4.IDtRMERC = A.IDtRMERC"
    " LEFT JOIN SIS_SRS_USUARIO UX1 ON UX1.CUS = A.CUS"
    " LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK"
    " WHERE A.RMR = ? AND A.SIT_REG = 'E'"
    " ORDER BY E.ID, FN.ID LIMIT 1");

// The register of each party kind; any other kind names none.
const QHash<QString, QString>& registers() {
    // The keys are text because the kind is read from the label LBLIDtRS. The table names are put
    // straight into the SQL of showParty, so they have to remain fixed names written here, and
    // every register added needs the columns which that query selects.
    static const QHash<QString, QString> r = {
        {QStringLiteral("1"), QStringLiteral("SIS_RS_CLIENTE")},
        {QStringLiteral("4"), QStringLiteral("SIS_RS_FORNECEDOR")},
        {QStringLiteral("10"), QStringLiteral("SIS_RS_EMPRESA")},
        {QStringLiteral("28"), QStringLiteral("SIS_RS_FORESTRANGEIRO")},
    };
    return r;
}

// Gives an empty text for null and HH:mm:ss for a valid time. A stored value that does not convert
// to a time is shown as it stands instead of being lost.
QString timeText(const db::Field& f) {
    if (f.isNull()) return QString();
    const QTime t = f.value().toTime();
    return t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : f.toString();
}

// A code's fixed text, or nothing for a code without one.
QString fixedText(const QString& code, std::initializer_list<std::pair<const char*, const char*>> texts) {
    // The codes are compared as text, so "01" does not match "1". The texts are read as UTF-8
    // because some contain accented letters.
    for (const auto& [c, t] : texts)
        if (code == QLatin1String(c)) return QString::fromUtf8(t);
    return QString();
}

} // namespace

// Empties the panel before another RMR is shown. LBLRMR is spared because it holds the choice
// itself, which CARREGAR_GRIDRELDADOS also reads.
void MORVAN_FRMVELDO_VENDA::clearPanel() {
    for (const QString& n : m_panelLabels)
        if (n != QLatin1String("LBLRMR")) setCap(n, QString());
    for (const char* n : {"LBLIDcRS", "LBLSPK", "LBLSTATUS_VANTORIS"}) setCap(QString::fromLatin1(n), QString());
    // MOSTRAR_DADOS adds an entry to this combo box for the RMR it shows. Without the clearing,
    // entries of earlier RMRs would pile up.
    CMBTIPODE_EMISSAONFe->Clear();
    // "N" is also what MOSTRAR_DADOS sets for a null refnfe, so an RMR that is not found and one
    // without the flag end alike.
    FLAG_REFNFE = QStringLiteral("N");
}

// Covers the ten labels that GRIDRELDADOS_Click and MOSTRAR_ITEM copy from the grid, and the three
// that MOSTRAR_ITEM reads from the product. A label added to those methods belongs here too, or it
// would keep the value of the item before.
void MORVAN_FRMVELDO_VENDA::clearItemLabels() {
    for (const char* n : {"LBLIDPROD", "LBLITEM", "LBLSUBITEM", "LBLCODPROD", "LBLQTD_SEL", "LBLCODIGO", "LBLNOME_PRODUTO", "LBLCTRLINTERNO",
                          "LBLSERIE_PRODUTO", "LBLidRELRMR", "LBLcG", "LBLGARANTIA", "LBLCTVAL"})
        setCap(QString::fromLatin1(n), QString());
    // The flag says that the labels describe the one item left, so it is dropped together with
    // them.
    m_singleItem = false;
}

// Shows the RMR named in LBLRMR. It clears the old state, reads the single row of kPanel into the
// labels, and then lets showParty add issuer and recipient. showParty takes its input from labels
// filled here, so it has to come last.
void MORVAN_FRMVELDO_VENDA::MOSTRAR_DADOS() {
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        // Without a chosen RMR the method returns before clearing, and the panel stays as it was.
        const QString rmr = cap(QStringLiteral("LBLRMR"));
        if (rmr.isEmpty()) return;
        // Nothing of the protocol shown before stays on screen or reaches this one's verdicts.
        clearPanel();
        clearItemLabels();
        AJUSTAR_GRIDAUDITAR();
        LBLITENSELECIONADOS->setVisible(false);
        {
            // The block ends the connection scope and the recordset before showParty opens a scope
            // of its own.
            shared::ConnectionScope c(QStringLiteral("VANTORIS"));
            db::Recordset r(kPanel, {rmr.toLongLong()});
            // When no active RMR has this number, the labels stay as the clearing left them and no
            // message is shown.
            if (!r.EOF_()) {
                // The helpers take a label and a column of the current row. They hold the
                // recordset by reference, so they are valid only inside this block.
                auto put = [&](const char* label, const char* column) { setCap(QString::fromLatin1(label), r[QString::fromLatin1(column)].toString()); };
                auto date = [&](const char* label, const char* column) { setCap(QString::fromLatin1(label), rules::dateText(r[QString::fromLatin1(column)])); };
                auto code = [&](const char* column) { return r[QString::fromLatin1(column)].toString(); };
                // Tab "Nota Fiscal".
                put("LBLMDF", "mDF");
                put("LBLSERIE", "serie");
                // Pads the number to six digits: 1234 becomes 001234, while 1234567 stays whole
                // because rightJustified does not cut. The null check keeps a document without a
                // number from showing 000000.
                if (!r["NR_DF"].isNull()) setCap(QStringLiteral("LBLNR_DF"), r["NR_DF"].toString().rightJustified(6, QLatin1Char('0')));
                date("LBLDT_DF", "DT_DF");
                date("LBLdhEmi", "dEmi");
                put("LBLVERSAO", "Versao");
                put("LBLverProc", "verProc");
                put("LBLtpNF", "tpNF");
                // A code without a fixed text empties the label, so a description cannot stand
                // beside a code it does not belong to.
                setCap(QStringLiteral("LBLTIPO_NF"), fixedText(code("tpNF"), {{"0", "0-Entrada"}, {"1", "1-Saida"}}));
                put("LBLtpAmb", "tpAmb");
                // Code 1 shows production and every other filled code shows homologation. An empty
                // code is skipped, since toInt would turn it into 0 and show homologation for an
                // RMR without a document.
                if (!code("tpAmb").isEmpty())
                    setCap(QStringLiteral("LBLAMBIENTE"), code("tpAmb").toInt() == 1 ? QStringLiteral(" 1-PRODUÇÃO") : QStringLiteral(" 2-HOMOLOGAÇÃO"));
                put("LBLindPres", "indPres");
                put("LBLINDICADOR_PRESENCA", "INDICADOR_PRESENCA");
                put("LBLtpEmis", "tpEmis");
                // The combo box is used for display: it gets the one description and is disabled.
                // If the code or its description is null, it stays empty.
                if (!r["tpEmis"].isNull() && !r["TIPODE_EMISSAONFe"].isNull()) {
                    CMBTIPODE_EMISSAONFe->AddItem(r["TIPODE_EMISSAONFe"].toString());
                    CMBTIPODE_EMISSAONFe->setCurrentIndex(0);
                    CMBTIPODE_EMISSAONFe->setEnabled(false);
                }
                put("LBLtpImp", "tpImp");
                put("LBLTIPO_IMPRESSAO", "TIPO_IMPRESSAO");
                put("LBLfinNFe", "finNFe");
                put("LBLNOME_FINNFe", "NOME_FINNFe");
                put("LBLidDest", "idDest");
                put("LBLDESTINO_OPERACAO", "DESTINO_OPERACAO");
                put("LBLindFinal", "indFinal");
                setCap(QStringLiteral("LBLINDICA_FINAL"), fixedText(code("indFinal"), {{"0", "0-Normal"}, {"1", "1-CONSUMIDOR FINAL"}}));
                put("LBLprocEmi", "procEmi");
                setCap(QStringLiteral("LBLPROCESSOEMISSNFE"),
                       fixedText(code("procEmi"), {{"0", "EMISSAO DA NFE COM APLICATIVO DO CONTRIBUINTE"},
                                                   {"1", "ENISSAO DA NFE AVULSA PELO FISCO"},
                                                   {"2", "EMISSÃO DE NFe AVULSA PELO CONTRIBUINTE COM SEU CERTIFICADO DIGITAL ATRAVES SITE FISCO"},
                                                   {"3", "EMISSAO DA NFE AVULSA PELO CONTRIBUINTE COM APLICATIVO FORNECIDO PELO FISCO"}}));
                put("LBLCHAVE", "CHAVE");
                put("LBLcDV", "cDV");
                put("LBLcNF", "cNF");
                // Tab "PreNota".
                put("LBLNR_FISCAL", "NR_FISCAL");
                put("LBLCNOP", "CNOP");
                put("LBLNATUREZA_OPERACAO", "NATUREZA_OPERACAO");
                put("LBLPRNF", "PRNF");
                put("LBLNOME_PRENOTA", "NOME_PRENOTA");
                put("LBLIDtPRNF", "IDtPRNF");
                put("LBLTIPO_PRENOTA", "TIPO_PRENOTA");
                // Writes back the number that was asked for, since the query selects by it.
                put("LBLRMR", "RMR");
                // Builds one line from name, date and time. The time is added only behind a date,
                // and the label stays empty when the user has no name on record.
                if (!r["CUS"].isNull() && !r["NOME"].isNull()) {
                    QString who = r["NOME"].toString();
                    if (!r["DT_EM"].isNull()) {
                        who += QStringLiteral(" - ") + rules::dateText(r["DT_EM"]);
                        if (!r["HR_EM"].isNull()) who += QStringLiteral(" - ") + timeText(r["HR_EM"]);
                    }
                    setCap(QStringLiteral("LBLFC_DT_HR_EM_RMR"), who);
                }
                put("LBLIDtRMR", "IDtRMR");
                put("LBLTIPO_RMR", "TIPO_RMR");
                put("LBLTIPO_PROTOCOLO", "TIPO_PROTOCOLO");
                // The same rule as above: a time without a date is not shown.
                if (!r["DT_EDF"].isNull()) {
                    QString when = rules::dateText(r["DT_EDF"]);
                    if (!r["HR_EDF"].isNull()) when += QStringLiteral(" - ") + timeText(r["HR_EDF"]);
                    setCap(QStringLiteral("LBLDT_HR_EM_RMERC"), when);
                }
                put("LBLSITUACAO_RMERC", "SITUACAO_RMERC");
                put("LBLIDtRMERC", "IDtRMERC");
                put("LBLTIPO_RMERC", "TIPO_RMERC");
                put("LBLOBSERV_RMERC", "OBSERVACAO");
                // showParty reads this label back to decide which side of the document the party
                // stands on, so it must be filled before that call.
                put("LBLIDF_EM", "IDF_EM");
                setCap(QStringLiteral("LBLIDENTIFICA_EMITENTE"), fixedText(code("IDF_EM"), {{"0", "0- Emissão própria"}, {"1", "1- Terceiros"}}));
                put("LBLIDmDF", "IDmDF");
                put("LBLMODELO_FISCAL", "MODELO_FISCAL");
                put("LBLIDsitdf", "IDsitDF");
                put("LBLSITUACAODOCFISCAL", "SITUACAO");
                put("LBLOFE", "OFE");
                put("LBLOPERACAO_ESPECIFICA", "OPERACAO_ESPECIFICA");
                put("LBLIDtOFE", "IDtOFE");
                put("LBLTIPO_OFE", "TIPO_OFE");
                put("LBLTLDF", "TLDF");
                put("LBLLDF", "LDF");
                date("LBLDT_LDF", "DT_LDF");
                date("LBLDT_VDF", "DT_VDF");
                date("LBLdSaiEnt", "dSaiEnt");
                setCap(QStringLiteral("LBLhSaiEnt"), timeText(r["hSaiEnt"]));
                // The document's party and the protocol's status.
                put("LBLIDtRS", "IDtRS");
                put("LBLCRS", "CRS");
                // The value of the document. showParty replaces it with the one from the register
                // when the document is of own issue and the register has one.
                put("LBLCMZ", "CMZ");
                put("LBLSPK", "SPK");
                put("LBLSTATUS_VANTORIS", "STATUS");
                FLAG_REFNFE = r["refnfe"].isNull() ? QStringLiteral("N") : r["refnfe"].toString();
            }
        }
        // The button must offer marking again for the new RMR, because BTMARCAR_Click decides by
        // this caption.
        BTMARCAR->setText(QStringLiteral("MARCAR TODOS"));
        // The party is looked up only when the document names one. Kind and code are taken from
        // the labels just filled.
        if (!cap(QStringLiteral("LBLCRS")).isEmpty()) showParty(cap(QStringLiteral("LBLIDtRS")), cap(QStringLiteral("LBLCRS")));
    });
}

// Looks the party up in the register of its kind and enters it as issuer or recipient, with the
// logged-in company on the other side. A party that cannot be found leaves both sides unfilled.
void MORVAN_FRMVELDO_VENDA::showParty(const QString& kind, const QString& code) {
    const auto reg = registers().constFind(kind);
    const auto party = parse::whole(code);
    // A kind without a register shows no party, and asks nothing of the database.
    if (reg == registers().constEnd() || !party) return;
    const qint64 crs = *party;
    // Declared before the block so that the row can still be read after the connection scope has
    // closed.
    db::Recordset r;
    {
        shared::ConnectionScope c(QStringLiteral("VANTORIS"));
        // The table name comes from the fixed list in registers, while the code is bound as a
        // parameter. The kind itself does not enter the SQL text.
        r.Open(QStringLiteral("SELECT A.RAZAO_SOCIAL, A.NOME_FILIAL, A.CMZ, A.IDcRS, E.CADASTRO, G.TIPO_RS FROM ") + *reg +
                   QStringLiteral(" A LEFT JOIN SIS_RS_IDCADASTRO E ON E.IDcRS = A.IDcRS LEFT JOIN SIS_RS_IDTIPO G ON G.IDtRS = A.IDtRS"
                                  " WHERE A.CRS = ? LIMIT 1"),
               {crs});
    }
    // The message appears after the connection scope has ended, so the scope is not held while the
    // user reads it.
    if (r.EOF_()) {
        ui::MsgBox(QStringLiteral("NAO HA DADOS NA TABELA !"), ui::vbOKOnly);
        return;
    }
    // A register entry marked FILIAL shows its branch name, any other its company name. If
    // RAZAO_SOCIAL is null the name stays empty in both cases.
    QString name;
    if (!r["RAZAO_SOCIAL"].isNull())
        name = r["CADASTRO"].toString() == QLatin1String("FILIAL") ? r["NOME_FILIAL"].toString() : r["RAZAO_SOCIAL"].toString();
    const QString company = login::context().companyName;
    const QString issuer = cap(QStringLiteral("LBLIDF_EM"));
    // "1" means issued by a third party: the register's party is the issuer and the company the
    // recipient. "0" means own issue and turns the two around. With any other value, such as an
    // empty one, none of the labels is written.
    if (issuer == QLatin1String("1")) {
        if (!r["TIPO_RS"].isNull()) setCap(QStringLiteral("LBLTIPO_RS_EMIT"), r["TIPO_RS"].toString());
        setCap(QStringLiteral("LBLEMITENTE"), name);
        setCap(QStringLiteral("LBLTIPO_RS_Dest"), QStringLiteral("EMPRESA"));
        setCap(QStringLiteral("LBLDESTINATARIO"), company);
    } else if (issuer == QLatin1String("0")) {
        setCap(QStringLiteral("LBLTIPO_RS_EMIT"), QStringLiteral("EMPRESA"));
        setCap(QStringLiteral("LBLEMITENTE"), company);
        if (!r["TIPO_RS"].isNull()) setCap(QStringLiteral("LBLTIPO_RS_Dest"), r["TIPO_RS"].toString());
        setCap(QStringLiteral("LBLDESTINATARIO"), name);
        // Only on own issue are CMZ and IDcRS taken from the register. A null there leaves the
        // label as it was.
        if (!r["CMZ"].isNull()) setCap(QStringLiteral("LBLCMZ"), r["CMZ"].toString());
        if (!r["IDcRS"].isNull()) setCap(QStringLiteral("LBLIDcRS"), r["IDcRS"].toString());
    }
}
