// The record on the RMR screen: the RMR or dispatch read into the screen's labels, its party
// and goods return, its dispatch history, the fiscal document's items of a purchase and the
// stock units it brought in.
#include "protocols/rmr/VIZOR_FRMPSS_RMR.h"
#include "common/step/Parse.h"
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "rules/receipt/ProcessRulesStock.h"
#include "common/SharedAccess.h"
#include "common/StageStamp.h"
#include "protocols/ProtocolChoices.h"
#include "protocols/rmr/RmrGrid.h"
#include "protocols/rmr/RmrQueries.h"
#include "protocols/rmr/RmrSteps.h"
#include "platform/Ui.h"

using namespace rmr;
using protocol::PairText;
using protocol::showPair;

// The number comes from the caption, not from a kept field, so it follows whatever the lookup or
// MOSTRAR_DADOS last wrote there. A caption that does not parse gives 0, which the loaders in this
// file take as no record and return on.
qint64 VIZOR_FRMPSS_RMR::shownRmr() const { return parse::whole(cap(QStringLiteral("LBLRMR"))).value_or(0); }

namespace {

// Used by the two item loaders below when their query returns no row; a record that is not found
// has its own message in MOSTRAR_DADOS.
const QString kNoItems = QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL");
// The name given to each ConnectionScope in this file, so the readers of the display work on the
// same named connection.
const QString kMain = QStringLiteral("VANTORIS");

} // namespace

// Runs before each read because MOSTRAR_DADOS writes several labels only under a condition, such
// as the NF-e number of a third party's document or the dispatch fields. Without the clearing,
// those would keep the text of the record shown before.
void VIZOR_FRMPSS_RMR::clearRecordLabels() {
    // The record's keys are the lookup's; everything the display and its panels fill goes.
    const QObject* keys[] = {L(QStringLiteral("LBLRMR")), L(QStringLiteral("LBLnENVIO"))};
    for (QObject* o : m_recordFields) {
        // These two must survive: MOSTRAR_DADOS reads them right after the clearing to choose its
        // key, and with LBLRMR emptied it would return before any query.
        if (o == keys[0] || o == keys[1]) continue;
        // The cast gives null for anything that is not a combo box, and such a field is then
        // emptied through the general setter.
        if (auto* c = qobject_cast<ui::ComboBox*>(o)) c->setText_(QString());
        else ui::setTextOf(o, QString());
    }
    // These three captions steer later code: LBLIDF_EM chooses the record query and the side of
    // the party, LBLTE the stock query and LBLCRS the party that is read. A leftover value would
    // make the next record follow the previous one.
    for (const char* n : {"LBLIDF_EM", "LBLTE", "LBLCRS"}) setCap(QString::fromLatin1(n), QString());
}

// Works through the labels as its store: the issuer code is read first because it selects the form
// of the record query, the record then fills the captions, and the party, stock type and goods
// return are read last from the captions just written. Changing that order would feed a later step
// an empty or provisional value.
void VIZOR_FRMPSS_RMR::MOSTRAR_DADOS() {
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        clearRecordLabels();
        // Both are reset ahead of the first return, so neither an empty lookup nor a missing
        // record leaves the former record's dispatch behind.
        m_lastDispatch = {};
        m_dispatchShown = {};
        const QString rmrText = cap(QStringLiteral("LBLRMR"));
        if (rmrText.isEmpty()) return;
        const bool dispatch = LBLMSELECAO->Caption() == QLatin1String("ENVIO");
        const qint64 rmrNumber = parse::whole(rmrText).value_or(0);
        // The caption of LBLMSELECAO decides what the key is. With RMR 120 and dispatch 45 in the
        // labels, the key is 45 under ENVIO and 120 under anything else, while the issuer query
        // takes the RMR number in both cases.
        const qint64 key = dispatch ? parse::whole(cap(QStringLiteral("LBLnENVIO"))).value_or(0) : rmrNumber;
        {
            shared::ConnectionScope scope(kMain);
            const SqlText who = issuer(rmrNumber);
            db::Recordset is(who.text, who.params);
            // A null issuer becomes 99, which is neither 0 nor 1, so the third-party test and the
            // flag passed to recordOf both come out false. No row at all leaves the caption as it
            // was cleared.
            if (!is.EOF_()) setCap(QStringLiteral("LBLIDF_EM"), is["IDF_EM"].isNull() ? QStringLiteral("99") : text(is["IDF_EM"]));
            // Taken now because the LBLIDF_EM pair further down rewrites this label from the
            // record. The NF-e block therefore goes by the issuer query's answer.
            const bool third = codeIn(QStringLiteral("LBLIDF_EM")) == 1;
            const SqlText sql = recordOf(dispatch, key, codeIn(QStringLiteral("LBLIDF_EM")) == 0);
            db::Recordset rs(sql.text, sql.params);
            if (rs.EOF_()) {
                // The gate admitted it, but it is no longer an active record (a finished dispatch).
                ui::MsgBox(QStringLiteral("PROTOCOLO RMR NÃO LOCALIZADO"), ui::vbInformation, QStringLiteral("VANTORIS 18 - AUSENCIA DE INFORMAÇÃO"));
                // The return ends the whole read, including the party and the goods return. The
                // flag is needed because the labels alone do not tell this case from a sparse
                // record: the keys and possibly the issuer code are still on screen.
                m_recordMissing = true;
                return;
            }
            auto v = [&](const char* column) { return rs[QString::fromLatin1(column)].value(); };
            // A null column empties the caption. Where a null must show as something else, the
            // caller replaces it first, as is done with 0 for IDTransp, CRS and CMZ.
            auto set = [&](const char* label, const QVariant& value) { setCap(QString::fromLatin1(label), value.isNull() ? QString() : value.toString()); };
            // Hands a code and the texts that belong to it to showPair in one call, so both come
            // from the same row. The whenNull argument is the text for a null code, either 0 or
            // empty depending on the field, and an empty list of texts passes the code alone.
            auto pair = [&](const char* code, const char* column, const QString& whenNull, std::initializer_list<std::pair<const char*, const char*>> texts) {
                QList<PairText> t;
                for (const auto& [name, col] : texts) {
                    // A text is a label or, on the dispatch tab, the text of a list.
                    QObject* shows = findChild<ui::ComboBox*>(QString::fromLatin1(name));
                    // findChild yields null when no combo box has that name, and the label lookup
                    // then takes over. That is how the CMB names of the dispatch fields and the
                    // LBL names of the others can share this lambda.
                    if (!shows) shows = L(QString::fromLatin1(name));
                    t << PairText{shows, v(col)};
                }
                showPair(L(QString::fromLatin1(code)), v(column), whenNull, t);
            };
            const QString zero = QStringLiteral("0");

            // The RMR, its status and the items' count.
            // A dispatch whose RMR row is gone keeps the RMR number the lookup found.
            if (!v("RMR").isNull()) {
                set("LBLRMR", v("RMR"));
                // Kept as RMR number and last dispatch. A null ULTIMO_ENVIO converts to 0, so RMR
                // 120 without one is held as {120, 0}.
                m_lastDispatch = {v("RMR").toLongLong(), v("ULTIMO_ENVIO").toLongLong()};
            }
            // Number and version are taken together from the row on screen, for example {45, 3}; a
            // null version is held as 0. On the RMR tab the pair stays at its reset value.
            if (dispatch && !v("nENVIO").isNull()) m_dispatchShown = {v("nENVIO").toLongLong(), v("VERSAO_ENVIO").toLongLong()};
            pair("LBLIDtRMR", "IDtRMR", zero, {{"LBLTIPO_RMR", "TIPO_RMR"}});
            pair("LBLIDtPSS", "IDtPSS", zero, {{"LBLTIPO_PROTOCOLO", "TIPO_PROTOCOLO"}});
            set("LBLQTDEITENS", v("QTD_Itens"));
            setCap(QStringLiteral("LBLFC_DT_HR_EM_RMR"), stageStamp(v("NOME_CUS"), v("DT_EM"), v("HR_EM")));
            pair("LBLSPK", "SPK", zero, {{"LBLSTATUS_VANTORIS", "STATUS"}});

            // The goods receipt.
            pair("LBLIDtRMERC", "IDtRMERC", zero, {{"LBLTIPO_RMERC", "TIPO_RMERC"}});
            pair("LBLSitRMERC", "SitRMERC", zero, {{"LBLSITUACAO_RMERC", "SITUACAO_RMERC"}});
            {
                const QString d = stampDate(v("DT_EDF")), t = stampTime(v("HR_EDF"));
                // The date decides: without it the label is empty even if a time exists, a date
                // without a time stands alone, and only both together get the dash.
                setCap(QStringLiteral("LBLDT_HR_EM_RMERC"), d.isEmpty() ? QString() : t.isEmpty() ? d : d + QStringLiteral(" - ") + t);
            }

            // The pre-invoice.
            set("LBLNR_FISCAL", v("NR_FISCAL"));
            pair("LBLPRNF", "PRNF", QString(), {{"LBLNOME_PRENOTA", "NOME_PRENOTA"}});
            pair("LBLIDtPRNF", "IDtPRNF", QString(), {{"LBLTIPO_PRENOTA", "TIPO_PRENOTA"}});
            pair("LBLCNOP", "CNOP", QString(), {{"LBLNATUREZA_OPERACAO", "NATUREZA_OPERACAO"}});

            // The transport.
            set("LBLIDtransp", v("IDTransp").isNull() ? QVariant(zero) : v("IDTransp"));
            pair("LBLMODFRETE", "ModFrete", zero, {{"LBLMODALIDADE_FRETE", "MODALIDADE_FRETE"}});
            pair("LBLcFRETE", "cFrete", QString(), {{"LBLNOME_FRETE", "NOME_FRETE"}});
            pair("LBLcTP", "cTP", QString(), {{"LBLTRANSPORTADORA", "TRANSPORTADORA"}});

            // The received NF-e, for a document of a third party.
            if (third && !rs["NR_DF"].isNull()) {
                // Pads with zeros to nine digits, so 4521 shows as 000004521. A longer number is
                // not cut.
                setCap(QStringLiteral("LBLNR_NFE"), QStringLiteral("%1").arg(rs["NR_DF"].toLong(), 9, 10, QLatin1Char('0')));
                setCap(QStringLiteral("LBLDT_NFE"), stampDate(v("DT_DF")));
            }

            // The XML entry and the operation type.
            set("LBLVNRXML", v("VNRXML"));
            setCap(QStringLiteral("LBLFC_DT_HR_XML"), stageStamp(v("NOME_XML"), v("DT_XML"), v("HR_XML"), QStringLiteral("-")));
            set("LBLtpNF", v("tpNF"));

            // The fiscal book entry.
            pair("LBLIDF_EM", "IDF_EM", QString(), {{"LBLIDENTIFICAO_EMISSOR", "IDENTIFICAO_EMISSOR"}});
            pair("LBLOFE", "OFE", QString(), {{"LBLOPERACAO_ESPECIFICA", "OPERACAO_ESPECIFICA"}});
            pair("LBLTLDF", "TLDF", QString(), {{"LBLLDF", "LDF"}});
            pair("LBLIDtOFE", "IDtOFE", QString(), {{"LBLTIPO_OFE", "TIPO_OFE"}});
            pair("LBLIDsitdf", "IDsitDF", QString(), {{"LBLSITUACAODOCFISCAL", "SIT_DOC"}});
            setCap(QStringLiteral("LBLDT_LDF"), stampDate(v("DT_LDF")));
            setCap(QStringLiteral("LBLDT_VDF"), stampDate(v("DT_VDF")));
            // Tests the caption as the LBLIDF_EM pair above has just rewritten it, not the
            // provisional issuer code that chose the query. A 99 set earlier for a null no longer
            // stands here unless the record itself holds it.
            if (codeIn(QStringLiteral("LBLIDF_EM")) == 0) {
                setCap(QStringLiteral("LBLDATA_EMISSAO"), stampDate(v("DT_NFe")));
                setCap(QStringLiteral("LBLHORA_EMISSAO"), stampTime(v("HR_NFe")));
            }
            setCap(QStringLiteral("LBLdSaiEnt"), stampDate(v("dSaiEnt")));
            setCap(QStringLiteral("LBLhSaiEnt"), stampTime(v("hSaiEnt")));
            // The model: its code, its code in the register and its name, each only with the one before it.
            pair("LBLIDmDF", "IDmDF", QString(), {});
            if (!v("IDmDF").isNull()) pair("LBLMDF", "mDF", QString(), {{"LBLMODELO_FISCAL", "MODELO_FISCAL"}});

            // The document's party.
            pair("LBLIDtRS", "IDtRS", QString(), {});
            if (v("IDtRS").isNull()) {
                // The party code becomes 0 instead of staying empty, so MOSTRAR_DADOS_EMITDEST
                // still gets a number from it and leaves the decision to whether rmr::party gives
                // a statement.
                setCap(QStringLiteral("LBLCRS"), zero);
                setCap(QStringLiteral("LBLCMZ"), zero);
            } else {
                set("LBLCRS", v("CRS").isNull() ? QVariant(zero) : v("CRS"));
                set("LBLCMZ", v("CMZ").isNull() ? QVariant(zero) : v("CMZ"));
            }

            // These columns are read only on the dispatch tab, whose row was asked for by dispatch
            // number. On the RMR tab the fields keep what clearRecordLabels left.
            if (dispatch) {
                set("LBLnENVIO", v("nENVIO"));
                pair("LBLIDtENTREGA", "IDtENTREGA", QString(), {{"CMBTIPO_ENTREGA", "TIPO_ENTREGA"}});
                pair("LBLIDtENVIO", "IDtENVIO", QString(), {{"CMBTIPO_ENVIO", "TIPO_ENVIO"}});
                pair("LBLdPSS", "dPSS", QString(), {{"CMBDESTINO_PSS", "DESTINO_PSS"}});
                pair("LBLcSetor", "cSetor", QString(), {{"CMBNOME_SETOR", "NOME_SETOR"}});
                pair("LBLcDepto", "cDepto", QString(), {{"CMBNOME_DEPTO", "NOME_DEPTO"}});
                setCap(QStringLiteral("LBLFC_DT_HR_ENVIO"), stageStamp(v("NOME_ERMR"), v("DT_EVP"), v("HR_EVP")));
                TXTOBS_ENVIO->setText(v("OBS_EVP").toString());
                pair("LBLSIT_LDP", "SIT_LDP", QString(), {{"CMBPOSICAO_LDP", "POSICAO_LDP"}});
                // The release a reversal takes back, as it was made.
                if (rmr::step(stepCode()).dispatch == rmr::Step::Dispatch::Reversal) {
                    TXTOBS_LDP->setText(v("OBS_LDP").toString());
                    setCap(QStringLiteral("LBLFC_DT_HR_EM_LDP"), stageStamp(v("NOME_LDP"), v("DT_LDP"), v("HR_LDP")));
                }
                // Tested by the step's own number and apart from the reversal above. It shows the
                // release observation too, and is the one case in this method that fills the RNCP
                // stamp, observation and refusal.
                if (stepCode() == 182) {
                    TXTOBS_LDP->setText(v("OBS_LDP").toString());
                    setCap(QStringLiteral("LBLFC_DT_HR_RNCP"), stageStamp(v("NOME_RNCP"), v("DT_RNCP"), v("HR_RNCP")));
                    TXTOBS_RNCP->setText(v("OBS_RNCP").toString());
                    pair("LBLsRNCP", "sRNCP", QString(), {{"CMBRECUSA", "RECUSA"}});
                }
            }
        }

        // Called after the block has ended, so the recordsets and connection scope above are
        // already released when the party reader opens its own.
        MOSTRAR_DADOS_EMITDEST();
        const std::optional<qint64> type = codeIn(QStringLiteral("LBLIDtRMR"));
        // Types 5 and 8 work the stock type out from the RMR number, while type 12 receives it
        // with its goods return row. For other types this method leaves LBLTE cleared, and
        // CARREGAR_GRIDRELESTOQUE returns on an empty one.
        if (type == 5 || type == 8) setCap(QStringLiteral("LBLTE"), QString::number(OBTER_TE_COMPRA(rmrNumber)));
        else if (type == 12) MOSTRAR_DADOS_DEVMERC();
    });
}

// Puts the company on one side of the document and the registered party on the other. Issuer 0
// makes the company the sender and the party the receiver, 1 turns them round, and any other
// value, such as 99 or none, fills neither side.
void VIZOR_FRMPSS_RMR::MOSTRAR_DADOS_EMITDEST() {
    proc(QStringLiteral("MOSTRAR_DADOS_EMITDEST"), [this] {
        const auto party = parse::whole(cap(QStringLiteral("LBLCRS")));
        if (!party) return;
        const qint64 crs = *party;
        const SqlText sql = rmr::party(cap(QStringLiteral("LBLIDtRS")), crs);
        // A document without a party (or of a kind with no register here) names nobody: the tab stays empty.
        if (sql.isEmpty()) return;
        shared::ConnectionScope scope(kMain);
        db::Recordset rs(sql.text, sql.params);
        if (rs.EOF_()) {
            ui::MsgBox(QStringLiteral("NAO HA DADOS NA TABELA !"), ui::vbOKOnly, ui::kAppTitle);
            return;
        }
        // A branch row is named by NOME_FILIAL and other rows by RAZAO_SOCIAL; CADASTRO tells
        // which of the two to read.
        const QString name = rs["CADASTRO"].toString() == QLatin1String("FILIAL") ? text(rs["NOME_FILIAL"]) : text(rs["RAZAO_SOCIAL"]);
        const QString company = login::context().companyName;
        const std::optional<qint64> idf = codeIn(QStringLiteral("LBLIDF_EM"));
        auto kindOf = [&](const char* label) {
            // A null type leaves the label as it is, which is empty after the clearing.
            if (!rs["TIPO_RS"].isNull()) setCap(QString::fromLatin1(label), text(rs["TIPO_RS"]));
        };
        if (idf == 0) {
            setCap(QStringLiteral("LBLTIPO_RS_EMIT"), QStringLiteral("EMPRESA"));
            setCap(QStringLiteral("LBLEMITENTE"), company);
            kindOf("LBLTIPO_RS_Dest");
            setCap(QStringLiteral("LBLDESTINATARIO"), name);
            // The register's CMZ replaces the one MOSTRAR_DADOS took from the record, but only on
            // this side and only when there is one. Otherwise the record's value stays, which may
            // be 0.
            if (!rs["CMZ"].isNull()) setCap(QStringLiteral("LBLCMZ"), text(rs["CMZ"]));
        } else if (idf == 1) {
            setCap(QStringLiteral("LBLTIPO_RS_Dest"), QStringLiteral("EMPRESA"));
            setCap(QStringLiteral("LBLDESTINATARIO"), company);
            kindOf("LBLTIPO_RS_EMIT");
            setCap(QStringLiteral("LBLEMITENTE"), name);
        }
    });
}

// Reached for RMR type 12. An RMR without a goods return row is left with cleared labels and no
// message.
void VIZOR_FRMPSS_RMR::MOSTRAR_DADOS_DEVMERC() {
    proc(QStringLiteral("MOSTRAR_DADOS_DEVMERC"), [this] {
        const qint64 rmrNumber = shownRmr();
        if (rmrNumber == 0) return;
        const SqlText sql = goodsReturn(rmrNumber);
        shared::ConnectionScope scope(kMain);
        db::Recordset rs(sql.text, sql.params);
        if (rs.EOF_()) return;
        // Only the first entry spells out std::pair: it fixes the element type that the other
        // brace pairs convert to. The LBLTE entry matters beyond display, since the stock listing
        // later takes its stock type from that caption.
        for (const auto& [label, column] : {std::pair{"LBLnDevMerc", "nDevMerc"}, {"LBLTIPO_DEVMERC", "TIPO_DEVMERC"},
                                            {"LBLESPECIE_DEVMERC", "ESPECIE_DEVMERC"}, {"LBLTIPO_DEV", "TIPO_DEV"},
                                            {"LBLSITUACAO_EMBDevMerc", "SITUACAO_EMBDevMerc"}, {"LBLMOTIVO_DevMerc", "MOTIVO_DevMerc"},
                                            {"LBLACAO_DevMerc", "ACAO_DevMerc"}, {"LBLTE", "TE"}, {"LBLNOME_ESTOQUE", "NOME_ESTOQUE"}})
            setCap(QString::fromLatin1(label), text(rs[QString::fromLatin1(column)]));
    });
}

void VIZOR_FRMPSS_RMR::AJUSTAR_GRIDRMR_POSICAO() {
    proc(QStringLiteral("AJUSTAR_GRIDRMR_POSICAO"), [this] {
        // The order here is the index order that CARREGAR_GRIDRMR_POSICAO writes by, from 0 for
        // ENVIO to 7 for STATUS, so a column can only be moved in both places.
        layOut(GRIDPOSICAO, {{"ENVIO", 900, kCentre}, {"RMR", 900, kLeft}, {"DESTINO/SETOR", 3600, kLeft},
                             {"FUNCIONARIO DO ENVIO-DATA/HORA", 5000, kLeft}, {"QTDE", 800, kLeft}, {"TIPO ENTREGA", 2000, kLeft},
                             {"FUNCIONARIO DA LIBERAÇÃO-DATA/HORA", 5000, kLeft}, {"STATUS", 7000, kLeft}});
    });
}

void VIZOR_FRMPSS_RMR::CARREGAR_GRIDRMR_POSICAO() {
    proc(QStringLiteral("CARREGAR_GRIDRMR_POSICAO"), [this] {
        // Laying out comes before the check for an RMR, so a screen without a record shows the
        // bare header and not the rows of the previous history.
        AJUSTAR_GRIDRMR_POSICAO();
        const qint64 rmrNumber = shownRmr();
        if (rmrNumber == 0) return;
        const SqlText sql = dispatchHistory(rmrNumber);
        shared::ConnectionScope scope(kMain);
        db::Recordset rs(sql.text, sql.params);
        // The grid is sized before the loop because the cells of a row can only be written once
        // the row exists. Row 0 is the header, so the data start at 1.
        setDataRows(GRIDPOSICAO, rs.RecordCount());
        for (int row = 1; !rs.EOF_(); rs.MoveNext(), ++row) {
            auto put = [&](int c, const QString& t) { GRIDPOSICAO->setTextMatrix(row, c, t); };
            put(0, text(rs["nENVIO"]));
            put(1, text(rs["RMR"]));
            // Only the destination is tested. With a null sector the cell reads as the destination
            // followed by the bare slash.
            if (!rs["DESTINO_PSS"].isNull()) put(2, text(rs["DESTINO_PSS"]) + QStringLiteral(" / ") + text(rs["NOME_SETOR"]));
            // The sending column needs both date and time, otherwise the cell stays empty. The
            // release column below appears as soon as there is a date.
            if (!rs["DT_EVP"].isNull() && !rs["HR_EVP"].isNull())
                put(3, text(rs["ENVIO"]) + QStringLiteral("-") + stampDate(rs["DT_EVP"].value()) + QStringLiteral(" - ") + stampTime(rs["HR_EVP"].value()));
            // A dispatch row without a quantity counts as one piece.
            put(4, rs["QTDE"].isNull() ? QStringLiteral("1") : text(rs["QTDE"]));
            put(5, text(rs["TIPO_ENTREGA"]));
            if (!rs["DT_LDP"].isNull())
                put(6, text(rs["LIBERACAO"]) + QStringLiteral("-") + stampDate(rs["DT_LDP"].value()) + QStringLiteral(" - ")
                           + stampTime(rs["HR_LDP"].value()));
            put(7, text(rs["STATUS"]));
        }
    });
}

void VIZOR_FRMPSS_RMR::AJUSTAR_GRIDLFPEDIDO() {
    proc(QStringLiteral("AJUSTAR_GRIDLFPEDIDO"), [this] {
        // Uses GRIDRELDADOS, the same grid CARREGAR_GRIDRELRMR fills with its own fourteen
        // columns. Either layout wipes the other's rows and headers, and the row counter they
        // share starts over.
        QTDE_REGISTROS = 0;
        layOut(GRIDRELDADOS, {{"ITEM", 500, kCentre}, {"CODPROD", 800, kLeft}, {"QTDE", 1000, kLeft}, {"CODIGO", 900, kLeft},
                              {"DESCRICAO PRODUTO", 6000, kLeft}, {"PARTNUMBER", 2500, kLeft}});
    });
}

// Runs inside the layout's trap: its failures are the layout's.
void VIZOR_FRMPSS_RMR::CARREGAR_GRIDLFPEDIDO() {
    AJUSTAR_GRIDLFPEDIDO();
    const qint64 rmrNumber = shownRmr();
    if (rmrNumber == 0) return;
    QTDE_REGISTROS = 0;
    const SqlText sql = fiscalItems(rmrNumber);
    {
        shared::ConnectionScope scope(kMain);
        db::Recordset rs(sql.text, sql.params);
        // There is no return after the message: an empty result goes on to size the grid to its
        // header alone and to write 0 into both count labels.
        if (rs.EOF_()) ui::MsgBox(kNoItems, ui::vbOKOnly, ui::kAppTitle);
        setDataRows(GRIDRELDADOS, rs.RecordCount());
        for (int row = 1; !rs.EOF_(); rs.MoveNext(), ++row) {
            ++QTDE_REGISTROS;
            int c = 0;
            // The index c moves along with this list, so the names must stay in the order of the
            // headers in AJUSTAR_GRIDLFPEDIDO.
            for (const char* col : {"ITEM", "CODPROD", "qCom", "CODIGO", "NOME_PRODUTO", "PN_CLIENTE"})
                GRIDRELDADOS->setTextMatrix(row, c++, text(rs[QString::fromLatin1(col)]));
        }
    }
    // Replaces the item count MOSTRAR_DADOS took from the record with the number of rows actually
    // listed, and starts the selected count at the same value.
    setCap(QStringLiteral("LBLQTDEITENS"), QString::number(QTDE_REGISTROS));
    setCap(QStringLiteral("LBLQTDEITENS_SEL"), cap(QStringLiteral("LBLQTDEITENS")));
}

void VIZOR_FRMPSS_RMR::AJUSTAR_GRIDRELESTOQUE() {
    proc(QStringLiteral("AJUSTAR_GRIDRELESTOQUE"), [this] {
        QTDE_LINHAS = 0;
        layOut(GRIDRELESTOQUE, {{"IDPROD", 1000, kCentre}, {"CODIGO", 900, kLeft}, {"DESCRICAO PRODUTO", 6000, kLeft},
                                {"CTRLI", 1000, kLeft}, {"SERIE", 2500, kLeft}});
    });
}

// Runs inside the layout's trap: its failures are the layout's.
void VIZOR_FRMPSS_RMR::CARREGAR_GRIDRELESTOQUE() {
    AJUSTAR_GRIDRELESTOQUE();
    const QString te = cap(QStringLiteral("LBLTE"));
    const qint64 rmrNumber = shownRmr();
    // LBLTE must have been filled by MOSTRAR_DADOS or the goods return before this runs. Both an
    // empty caption and the text 0 count as no stock type, and the grid keeps its header only.
    if (rmrNumber == 0 || te.isEmpty() || te == QLatin1String("0")) return;
    QTDE_LINHAS = 0;
    // A stock type without a stock book of its own lists nothing.
    const SqlText sql = stockUnits(rmrNumber, te);
    if (sql.isEmpty()) return;
    shared::ConnectionScope scope(kMain);
    db::Recordset rs(sql.text, sql.params);
    if (rs.EOF_()) {
        ui::MsgBox(kNoItems, ui::vbOKOnly, ui::kAppTitle);
        // An empty result ends here, so the count label and the print button are hidden
        // explicitly; an earlier listing may have left them showing.
        LBLITENSELECIONADOS->setVisible(false);
        BTIMPRELEST->setVisible(false);
        return;
    }
    setDataRows(GRIDRELESTOQUE, rs.RecordCount());
    for (int row = 1; !rs.EOF_(); rs.MoveNext(), ++row) {
        // Counted row by row, as the caption below reports the listed units.
        ++QTDE_LINHAS;
        int c = 0;
        for (const char* col : {"IDPROD", "CODIGO", "NOME_PRODUTO", "CTRL_INTERNO", "SERIE_PECA"})
            GRIDRELESTOQUE->setTextMatrix(row, c++, text(rs[QString::fromLatin1(col)]));
    }
    LBLITENSELECIONADOS->setCaption(QStringLiteral("Foram selecionados >> ") + QString::number(QTDE_LINHAS) + QStringLiteral(" Items"));
    LBLITENSELECIONADOS->setVisible(true);
    BTIMPRELEST->setVisible(true);
}

void VIZOR_FRMPSS_RMR::GRIDRELESTOQUE_Click() {
    proc(QStringLiteral("GRIDRELESTOQUE_Click"), [this] { BTIMPRELEST->setVisible(true); });
}

void VIZOR_FRMPSS_RMR::BTFECHAR_Click() {
    proc(QStringLiteral("BTFECHAR_Click"), [this] {
        // Set before INICIAR_TELA, which takes no argument that could tell it why the screen
        // starts again. BTCSTAR_RMR_Click keeps the same order.
        setState(QStringLiteral("FECHAR"));
        INICIAR_TELA();
    });
}

void VIZOR_FRMPSS_RMR::BTCSTAR_RMR_Click() {
    proc(QStringLiteral("BTCSTAR_RMR_Click"), [this] {
        // This global is written first, so it already holds DETALHAR when the screen restarts.
        g::CONTEXTO_CHAMADOR = QStringLiteral("DETALHAR");
        setState(QStringLiteral("INICIAR"));
        INICIAR_TELA();
    });
}
