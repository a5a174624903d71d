// The fiscal-document search opened from the launcher on the demo book: every number kind of
// every model and issuer to its viewer with the labels it reads, the refusals, the candidate
// list of a number several suppliers issued, the filtered list under each filter, period mode
// and ordering, and bad input. Stand-in forms take the viewers' names; nothing is written.
#include "app/MORVAN_FRMFORMULARIO.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "fiscal/DocumentKeys.h"
#include "fiscal/FISCAL_FRMDETALHE_DOCFISCAL.h"
#include "panels/SIS_SUBFRMFILIAL.h"
#include "panels/viewer/HandOver.h"
#include "tests/support/DbTest.h"
#include "tests/support/EarlierStates.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/RowsRead.h"
#include "tests/support/SignIn.h"

#include <QDate>
#include <QSet>
#include <iostream>
#include <memory>

using namespace testing_support;

namespace {

using Search = FISCAL_FRMDETALHE_DOCFISCAL;
const QString V = QStringLiteral("VANTORIS");
const QString kNfe = QStringLiteral("Nota Fiscal Eletrônica-Nfe"), kModel3 = QStringLiteral("Nota Fiscal Avulsa-Modelo 3"),
              kNfse = QStringLiteral("Nota Fiscal de Serviço-NFSe");
const QString kOwn = QStringLiteral("EMISSÃO PROPRIA"), kThird = QStringLiteral("EMISSÃO DE TERCEIROS");
const QString kKey41101 = QStringLiteral("35261201000000000101550010000411011000411011");
const QString kKey41201 = QStringLiteral("35261201000000000101550010000412011000412013");
const QString kKey41502 = QStringLiteral("35261203001000000155550010000415021000415024");
const QStringList kViewers = {QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_SAIDA"), QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_ENTRADA"),
                              QStringLiteral("FISCAL_SUBFRMNFe_TERCEIRO"), QStringLiteral("FISCAL_SUBFRMNFSe_PROPRIO_DETALHE"),
                              QStringLiteral("FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE")};

// A viewer's stand-in: keeps what the search handed it.
class StandInViewer : public ui::Form, public viewer::TakesHandOver {
public:
    void takeHandOver(const viewer::HandOver& h) override { taken = h; }
    viewer::HandOver taken;
};

// The document a shown viewer was handed.
fiscalkeys::Document handed(ui::Form* v) {
    auto* s = dynamic_cast<StandInViewer*>(v);
    return s ? viewer::readKey<fiscalkeys::Document>(s->taken.key) : fiscalkeys::Document{};
}

class DocumentSearchTest : public ScreenTest {
protected:
    DocumentSearchTest() = default;
    explicit DocumentSearchTest(Book book) : ScreenTest(book) {}
    void prepare() override {
        // The viewers come later: stand-ins take their names.
        for (const QString& v : kViewers)
            m_standIns.push_back(std::make_unique<ui::Forms::Replacement>(v, [] { return new StandInViewer(); }));
        ui->clear();
    }
    void TearDown() override {
        m_standIns.clear();
        ScreenTest::TearDown();
    }
    // The launcher's button, as a user presses it.
    Search& open() {
        auto& launcher = ui::Forms::get<MORVAN_FRMFORMULARIO>();
        EXPECT_TRUE(launcher.button(QStringLiteral("BTNOTAFISCAL"))->isEnabled());
        launcher.button(QStringLiteral("BTNOTAFISCAL"))->click();
        Search& f = *ui::Forms::byNameAs<Search>(QStringLiteral("FISCAL_FRMDETALHE_DOCFISCAL"));
        f.show();   // the seam records the modal display; the window is put on screen here
        return f;
    }
    static void choose(Search& f, const QString& model, const QString& issuer, const QString& direction = QString()) {
        f.CMBMODELOFISCAL->pick(model);
        f.CMBIDENTIFICAO_EMISSOR->pick(issuer);
        if (!direction.isEmpty()) f.CMBTIPO_NF->pick(direction);
    }
    static void type(Search& f, const QString& kind, const QString& number) {
        f.CMBTIPODOC->pick(kind);
        f.TXTNUMERO->clear();
        if (kind == QLatin1String("Chave Acesso")) ui::sendKeys(f.TXTCHAVE_PESQUISA, number + QStringLiteral("\r"));
        else ui::sendKeys(f.TXTNUMERO, number + QStringLiteral("\r"));
    }
    // The records the grid lists, of the search's own demo range, in grid order.
    static QStringList listed(Search& f) {
        QStringList out;
        for (int r = 1; r < f.GRIDDADOS->Rows(); ++r) {
            const QString n = f.GRIDDADOS->TextMatrix(r, 0);
            if (n.startsWith(QLatin1String("410"))) out << n;
        }
        return out;
    }
    static QSet<QString> set(const QStringList& l) { return QSet<QString>(l.begin(), l.end()); }
    QString last() const { return ui->messages.isEmpty() ? QString() : ui->last().text; }

    std::vector<std::unique_ptr<ui::Forms::Replacement>> m_standIns;
};

TEST_F(DocumentSearchTest, OpensFromTheLauncherInItsStartState) {
    Search& f = open();
    EXPECT_TRUE(ui->shownForms.contains(QStringLiteral("FISCAL_FRMDETALHE_DOCFISCAL")));
    EXPECT_TRUE(ui::Forms::get<MORVAN_FRMFORMULARIO>().isHidden());
    EXPECT_EQ(f.state(), QStringLiteral("INFORMAR"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("CONSULTA - DOCUMENTO FISCAL"));
    EXPECT_EQ(f.LBLFORMULARIO->Caption(), QStringLiteral("DETALHE DOC FISCAL"));
    EXPECT_EQ(f.LBLPKE->Caption(), QStringLiteral("6270"));
    EXPECT_EQ(f.LBLSELECAO->Caption(), QStringLiteral("DETALHE DE DOCUMENTO FISCAL - TESSIRONDO"));
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("16601"));
    EXPECT_EQ(f.LBLNOME_PKE->Caption(), QStringLiteral("DETALHE DOC FISCAL-PESQUISAR E DETALHAR O DOCUMENTO FISCAL"));
    EXPECT_EQ(g::TELAABERTA, QStringLiteral("NAO"));
    EXPECT_TRUE(f.TABGERAL->TabVisible(0));
    EXPECT_TRUE(f.TABGERAL->TabVisible(1));
    EXPECT_FALSE(f.TABGERAL->TabVisible(2));
    EXPECT_EQ(f.TABGERAL->Tab(), 0);
    EXPECT_FALSE(f.BTPESQUISAR->isVisibleTo(&f));
    EXPECT_FALSE(f.FRACHAVE_ACESSO->isVisibleTo(&f));
    EXPECT_TRUE(f.TXTNUMERO->Text().isEmpty());
    EXPECT_EQ(f.LBLAJUDA->Caption(), QStringLiteral("SELECIONE A OPÇÃO DE CONSULTA E SIGA AS INSTRUÇOES DA TELA DE AJUDA"));
    // The defaults: model 55, own issue, outgoing, the emission type and purpose 1.
    EXPECT_EQ(f.CMBMODELOFISCAL->Text(), kNfe);
    EXPECT_EQ(items(f.CMBMODELOFISCAL), (QStringList{QStringLiteral("Conhecimento de Transporte Eletrônico-CTe"), kModel3,
                                                      QStringLiteral("Nota Fiscal Consumidor Eletrônica-NFCe"), kNfse, kNfe}));
    EXPECT_EQ(f.cap("LBLIDmDF"), QStringLiteral("55"));
    EXPECT_EQ(f.cap("LBLMDF"), QStringLiteral("55"));
    EXPECT_EQ(f.CMBIDENTIFICAO_EMISSOR->Text(), kOwn);
    EXPECT_EQ(f.cap("LBLIDF_EM"), QStringLiteral("0"));
    EXPECT_EQ(f.CMBTIPO_NF->Text(), QStringLiteral("1-Saida"));
    EXPECT_EQ(f.cap("LBLtpNF"), QStringLiteral("1"));
    EXPECT_EQ(f.cap("LBLtpEmis"), QStringLiteral("1"));
    EXPECT_EQ(f.cap("LBLfinNFe"), QStringLiteral("1"));
    EXPECT_EQ(f.codes->list(QStringLiteral("CMBTIPODE_EMISSAONFe"))->Text(), QStringLiteral("1-EMISSÃO NORMAL"));
    EXPECT_EQ(f.codes->list(QStringLiteral("CMBTIPO_OPFE"))->Text(), QStringLiteral("TODOS"));
    EXPECT_EQ(f.codes->list(QStringLiteral("CMBTIPO_OPFE"))->List(0), QStringLiteral("TODOS"));
    EXPECT_EQ(items(f.CMBTIPODOC), (QStringList{"Chave Acesso", "NR DF", "NR NFS", "NR FISCAL", "RMX"}));
    EXPECT_EQ(f.CMBTIPODOC->Text(), QStringLiteral("NR DF"));
    EXPECT_EQ(items(f.party->CMBTIPORAZAO), QStringList{"CLIENTE"});
    EXPECT_EQ(f.period->CMBFILTRO->Text(), QStringLiteral("Data Vencto"));
    EXPECT_TRUE(f.period->CMBDATA->Text().isEmpty());
    EXPECT_EQ(f.CMBORDENAR->Text(), QStringLiteral("Nr Nota Fiscal"));
    EXPECT_EQ(writes(), writesBefore);
}

TEST_F(DocumentSearchTest, TheModelAndIssuerOfferTheirKindsPartiesAndDirection) {
    Search& f = open();
    choose(f, kNfe, kThird);
    EXPECT_EQ(items(f.CMBTIPODOC), (QStringList{"NR DF", "NR NFE", "NR FISCAL", "Chave Acesso", "RMR"}));
    EXPECT_EQ(items(f.party->CMBTIPORAZAO), QStringList{"FORNECEDOR"});
    EXPECT_FALSE(f.CMBTIPO_NF->isEnabled());
    EXPECT_EQ(f.CMBTIPO_NF->Text(), QStringLiteral("1-Saida"));
    choose(f, kModel3, kOwn);
    EXPECT_TRUE(f.CMBTIPO_NF->isEnabled());
    EXPECT_EQ(items(f.CMBTIPO_NF), (QStringList{"0-Entrada", "1-Saida"}));
    EXPECT_EQ(items(f.CMBTIPODOC), (QStringList{"Chave Acesso", "NR DF", "NR NFA", "NR FISCAL", "RMX"}));
    f.CMBTIPO_NF->pick(QStringLiteral("0-Entrada"));
    EXPECT_EQ(f.cap("LBLtpNF"), QStringLiteral("0"));
    EXPECT_EQ(items(f.CMBTIPODOC), (QStringList{"NR DF", "NR FISCAL", "RMR"}));
    EXPECT_EQ(items(f.codes->list(QStringLiteral("CMBNATUREZA_OPERACAO"))),
              (QStringList{"COMPRA PARA COMERCIALIZAÇÃO", "COMPRA PARA COMERCIALIZAÇÃO", "REMESSA PARA CONSERTO", "RETORNO DE MERCADORIA EM GARANTIA"}));
    choose(f, kNfse, kOwn);
    EXPECT_FALSE(f.CMBTIPO_NF->isVisibleTo(&f));
    EXPECT_EQ(items(f.CMBTIPODOC), (QStringList{"NR NFSe", "NR PRNFSE", "NR RECEITA"}));
    EXPECT_EQ(items(f.party->CMBTIPORAZAO), (QStringList{"CLIENTE", "FUNCIONARIO"}));
    choose(f, kNfse, kThird);
    EXPECT_EQ(items(f.CMBTIPODOC), (QStringList{"NR NFSe", "NR LCDF", "NR DESPESA"}));
    EXPECT_EQ(f.party->CMBTIPORAZAO->Text(), QStringLiteral("PRESTADOR SERVICO"));
    // A model of no rule keeps the kinds the last one offered.
    f.CMBMODELOFISCAL->pick(QStringLiteral("Nota Fiscal Consumidor Eletrônica-NFCe"));
    EXPECT_EQ(f.cap("LBLIDmDF"), QStringLiteral("65"));
    EXPECT_EQ(items(f.CMBTIPODOC), (QStringList{"NR NFSe", "NR LCDF", "NR DESPESA"}));
    // The access key takes the number box's place, and a direction choice gives it back.
    choose(f, kNfe, kOwn);
    f.CMBTIPODOC->pick(QStringLiteral("Chave Acesso"));
    EXPECT_TRUE(f.FRACHAVE_ACESSO->isVisibleTo(&f));
    EXPECT_FALSE(f.TXTNUMERO->isVisibleTo(&f));
    f.CMBTIPO_NF->pick(QStringLiteral("1-Saida"));
    EXPECT_FALSE(f.FRACHAVE_ACESSO->isVisibleTo(&f));
    EXPECT_TRUE(f.TXTNUMERO->isVisibleTo(&f));
    // With the purpose cleared a direction lists every nature of its own.
    f.codes->marker(QStringLiteral("CMBFINALIDADE"))->Click();
    EXPECT_TRUE(f.cap("LBLfinNFe").isEmpty());
    f.CMBTIPO_NF->pick(QStringLiteral("0-Entrada"));
    EXPECT_EQ(f.codes->list(QStringLiteral("CMBNATUREZA_OPERACAO"))->ListCount(), 3);
    EXPECT_TRUE(ui->messages.isEmpty()) << last().toStdString();
}

struct Resolution {
    const char* model;
    const char* issuer;
    const char* direction;
    const char* kind;
    QString number;
    const char* state;
    const char* viewer;
    fiscalkeys::Document handed;
};

TEST_F(DocumentSearchTest, EveryKindOfEveryModelAndIssuerOpensItsViewerWithItsKey) {
    const char* out = "1-Saida";
    const char* in = "0-Entrada";
    const QList<Resolution> cases = {
        {"55", "0", out, "NR DF", "41101", "DETALHAR NFe PROPRIA", "FISCAL_SUBFRMNFe_PROPRIO_SAIDA", {.record = 410101, .direction = fiscalkeys::Direction::Exit}},
        {"55", "0", out, "NR NFS", "41101", "DETALHAR NFe PROPRIA", "FISCAL_SUBFRMNFe_PROPRIO_SAIDA", {.record = 410101, .direction = fiscalkeys::Direction::Exit}},
        {"55", "0", out, "NR FISCAL", "410101", "DETALHAR NFe PROPRIA", "FISCAL_SUBFRMNFe_PROPRIO_SAIDA", {.record = 410101, .direction = fiscalkeys::Direction::Exit}},
        {"55", "0", out, "RMX", "7201", "DETALHAR NFe PROPRIA", "FISCAL_SUBFRMNFe_PROPRIO_SAIDA", {.record = 1201, .direction = fiscalkeys::Direction::Exit}},
        {"55", "0", out, "Chave Acesso", kKey41101, "DETALHAR NFe PROPRIA", "FISCAL_SUBFRMNFe_PROPRIO_SAIDA", {.record = 410101, .direction = fiscalkeys::Direction::Exit}},
        {"55", "0", in, "NR DF", "41201", "DETALHAR NFe PROPRIA", "FISCAL_SUBFRMNFe_PROPRIO_ENTRADA", {.record = 410201, .number = 41201, .direction = fiscalkeys::Direction::Entry}},
        {"55", "0", in, "NR FISCAL", "410201", "DETALHAR NFe PROPRIA", "FISCAL_SUBFRMNFe_PROPRIO_ENTRADA", {.record = 410201, .number = 41201, .direction = fiscalkeys::Direction::Entry}},
        // The receipt protocol also hands the incoming NF-e its number.
        {"55", "0", in, "RMR", "410002", "DETALHAR NFe PROPRIA", "FISCAL_SUBFRMNFe_PROPRIO_ENTRADA", {.record = 410201, .number = 41201, .direction = fiscalkeys::Direction::Entry}},
        {"3", "0", out, "NR NFA", "41401", "DETALHAR NFe PROPRIA", "FISCAL_SUBFRMNFe_PROPRIO_SAIDA", {.record = 410401, .direction = fiscalkeys::Direction::Exit}},
        {"3", "0", out, "NR FISCAL", "410401", "DETALHAR NFe PROPRIA", "FISCAL_SUBFRMNFe_PROPRIO_SAIDA", {.record = 410401, .direction = fiscalkeys::Direction::Exit}},
        {"55", "1", nullptr, "NR DF", "41502", "DETALHAR NFe TERCEIRO", "FISCAL_SUBFRMNFe_TERCEIRO", {.record = 410304, .model = 55}},
        {"55", "1", nullptr, "NR NFE", "41502", "DETALHAR NFe TERCEIRO", "FISCAL_SUBFRMNFe_TERCEIRO", {.record = 410304, .model = 55}},
        {"55", "1", nullptr, "NR FISCAL", "410302", "DETALHAR NFe TERCEIRO", "FISCAL_SUBFRMNFe_TERCEIRO", {.record = 410302, .model = 55}},
        {"55", "1", nullptr, "Chave Acesso", kKey41502, "DETALHAR NFe TERCEIRO", "FISCAL_SUBFRMNFe_TERCEIRO", {.record = 410304, .model = 55}},
        {"55", "1", nullptr, "RMR", "410003", "DETALHAR NFe TERCEIRO", "FISCAL_SUBFRMNFe_TERCEIRO", {.record = 410304, .model = 55}},
        {"99", "0", nullptr, "NR NFSe", "41601", "DETALHAR NFSe PROPRIA", "FISCAL_SUBFRMNFSe_PROPRIO_DETALHE", {.ownServiceNote = 410501}},
        {"99", "0", nullptr, "NR PRNFSE", "410501", "DETALHAR NFSe PROPRIA", "FISCAL_SUBFRMNFSe_PROPRIO_DETALHE", {.ownServiceNote = 410501}},
        {"99", "0", nullptr, "NR RECEITA", "410701", "DETALHAR NFSe PROPRIA", "FISCAL_SUBFRMNFSe_PROPRIO_DETALHE", {.ownServiceNote = 410501}},
        {"99", "1", nullptr, "NR NFSe", "41701", "DETALHAR NFSe TERCEIRO", "FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE", {.receivedServiceNote = 410601}},
        {"99", "1", nullptr, "NR LCDF", "410601", "DETALHAR NFSe TERCEIRO", "FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE", {.receivedServiceNote = 410601}},
        {"99", "1", nullptr, "NR DESPESA", "41801", "DETALHAR NFSe TERCEIRO", "FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE", {.receivedServiceNote = 410601}},
    };
    for (const Resolution& c : cases) {
        const QString what = QStringLiteral("%1/%2/%3 %4").arg(QLatin1String(c.model), QLatin1String(c.issuer), QLatin1String(c.kind), c.number);
        ui->clear();
        Search& f = open();
        const QString model = QLatin1String(c.model) == QLatin1String("55") ? kNfe : QLatin1String(c.model) == QLatin1String("3") ? kModel3 : kNfse;
        choose(f, model, QLatin1String(c.issuer) == QLatin1String("0") ? kOwn : kThird, c.direction ? QString::fromLatin1(c.direction) : QString());
        fiscalkeys::Document read;
        ui->onShow(QString::fromLatin1(c.viewer), [&](ui::Form* v) {
            read = handed(v);
            EXPECT_EQ(g::CONTEXTO_CHAMADOR, QString::fromLatin1(c.viewer).contains(QLatin1String("NFSe"))
                                                ? (QLatin1String(c.issuer) == QLatin1String("0") ? QStringLiteral("DETALHE NFe-NFSe PROPRIA") : QStringLiteral("DETALHE NFe-NFSe TERCEIRO"))
                                                : (QLatin1String(c.issuer) == QLatin1String("0") ? QStringLiteral("DETALHE NFe-NFe PROPRIA") : QStringLiteral("DETALHE NFe-NFe TERCEIRO")))
                << what.toStdString();
        });
        type(f, QString::fromLatin1(c.kind), c.number);
        EXPECT_TRUE(ui->messages.isEmpty()) << what.toStdString() << ": " << last().toStdString();
        EXPECT_EQ(f.state(), QString::fromLatin1(c.state)) << what.toStdString();
        EXPECT_EQ(ui->shownForms.last(), QString::fromLatin1(c.viewer)) << what.toStdString();
        EXPECT_EQ(read, c.handed) << what.toStdString();
        // The search hid itself; control goes back to the launcher's press, which has ended.
        EXPECT_TRUE(f.isHidden()) << what.toStdString();
    }
    EXPECT_EQ(writes(), writesBefore);
}

struct Refused {
    const char* model;
    const char* issuer;
    const char* kind;
    QString number;
    QString message;
    bool keepsNumber;
};

TEST_F(DocumentSearchTest, RefusalsSayWhyAndOpenNothingOnAnEarlierKey) {
    const QList<Refused> cases = {
        {"55", "0", "NR DF", "99999", QStringLiteral("Documento Fiscal Não Localizado nos Arquivos Fiscais "), true},
        {"55", "0", "NR FISCAL", "410304",
         QStringLiteral("Esta Prenota  (NR_FISCAL).: 410304  Refere se a NF de Emissão Terceiro,Por Favor Utilize a Opção Correta  de Seleção de Dados "), true},
        {"55", "0", "RMX", "999999",
         QStringLiteral("RMX NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR VERIFIQUE SE O PROTOCOLO DIGITADO ESTA CORRETO,OU SE O MESMO NÃO FOI EXCLUIDO "),
         false},
        {"55", "0", "RMX", "280006", QStringLiteral("NÃO FOI LOCALIZADO DOCUMENTO FISCAL PARA O PROTOCOLO RMX INFORMADO - POR FAVOR VERIFIQUE O NUMERO DIGITADO"), false},
        {"55", "1", "RMR", "410009", QStringLiteral("NÃO FOI LOCALIZADO DOCUMENTO FISCAL PARA O PROTOCOLO RMR INFORMADO - POR FAVOR VERIFIQUE O NUMERO DIGITADO"), false},
        {"55", "1", "Chave Acesso", kKey41101,
         QStringLiteral("Na Pesquisa Realizada,Não Foi Localizado Registro(s) Com o(s) Parametro(s) Informado(s) !!!!!"), false},
        {"99", "0", "NR NFSe", "99999", QStringLiteral("PRNFSE NÃO FOI LOCALIZADO NO ARQUIVO FISCAL DE SERVIÇO"), false},
        {"99", "1", "NR DESPESA", "99999", QStringLiteral("PRNFSE NÃO FOI LOCALIZADO NO ARQUIVO FISCAL DE SERVIÇO"), false},
        {"55", "0", "NR DF", "2147483648",
         QStringLiteral("O NUMERO INFORMADO E MAIOR QUE O PERMITIDO PARA UM DOCUMENTO FISCAL - POR FAVOR VERIFIQUE O NUMERO DIGITADO"), true},
    };
    Search& f = open();
    for (const Refused& c : cases) {
        const QString what = QString::fromLatin1(c.kind) + QLatin1Char(' ') + c.number;
        // An earlier search's key is never what a refused one leaves to a viewer.
        choose(f, kNfe, kOwn, QStringLiteral("1-Saida"));
        type(f, QStringLiteral("NR DF"), QStringLiteral("41101"));
        ASSERT_EQ(f.cap("LBLNR_FISCAL"), QStringLiteral("410101"));
        f.show();
        f.BTCANCELAR->click();
        ui->clear();
        const QString model = QLatin1String(c.model) == QLatin1String("55") ? kNfe : kNfse;
        choose(f, model, QLatin1String(c.issuer) == QLatin1String("0") ? kOwn : kThird);
        type(f, QString::fromLatin1(c.kind), c.number);
        ASSERT_EQ(ui->messages.size(), 1) << what.toStdString();
        EXPECT_EQ(last(), c.message) << what.toStdString();
        EXPECT_EQ(f.state(), QStringLiteral("SEL")) << what.toStdString();
        EXPECT_EQ(ui->shownForms, QStringList()) << what.toStdString();
        EXPECT_FALSE(f.isHidden()) << what.toStdString();
        EXPECT_NE(f.cap("LBLNR_FISCAL"), QStringLiteral("410101")) << what.toStdString();
        if (QLatin1String(c.kind) != QLatin1String("Chave Acesso"))
            EXPECT_EQ(f.TXTNUMERO->Text(), c.keepsNumber ? c.number : QString()) << what.toStdString();
        else
            EXPECT_TRUE(f.TXTCHAVE_PESQUISA->Text().isEmpty());
    }
    // Enter on an empty number does nothing; on an empty key it asks for one.
    ui->clear();
    f.BTCANCELAR->click();
    type(f, QStringLiteral("NR DF"), QString());
    EXPECT_TRUE(ui->messages.isEmpty());
    type(f, QStringLiteral("Chave Acesso"), QString());
    EXPECT_EQ(last(), QStringLiteral("INFORME A CHAVE DE ACESSO"));
    EXPECT_EQ(writes(), writesBefore);
}

// A folder an older version made keeps its own model rows, of the same names and not selectable,
// beside the ones the upgrade brought: the list offers what a fresh one offers, and a chosen
// model finds its documents.
TEST_F(DocumentSearchTest, AnUpgradedSitesOlderModelRowsOfTheSameNamesChangeNothingOfTheSearch) {
    sql(V, QStringLiteral("INSERT INTO FISCALZTR_MODELODOCFISCAL (IDmDF, mDF, MODELO_FISCAL, SIT_REG) VALUES"
                          " (1, 55, 'Nota Fiscal Eletrônica-Nfe', 'E'), (2, 65, 'Nota Fiscal Consumidor Eletrônica-NFCe', 'E')"));
    Search& f = open();
    EXPECT_EQ(items(f.CMBMODELOFISCAL), (QStringList{QStringLiteral("Conhecimento de Transporte Eletrônico-CTe"), kModel3,
                                                     QStringLiteral("Nota Fiscal Consumidor Eletrônica-NFCe"), kNfse, kNfe}));
    choose(f, kNfe, kOwn, QStringLiteral("1-Saida"));
    EXPECT_EQ(f.cap("LBLIDmDF"), QStringLiteral("55"));
    fiscalkeys::Document read;
    ui->onShow(QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_SAIDA"), [&](ui::Form* v) { read = handed(v); });
    type(f, QStringLiteral("NR DF"), QStringLiteral("41101"));
    EXPECT_TRUE(ui->messages.isEmpty()) << last().toStdString();
    EXPECT_EQ(read.record, 410101);
}

// A site an earlier version made, with the rows of its time, brought forward by today's steps.
class DocumentSearchOnAnUpgradedSiteTest : public DocumentSearchTest, public ::testing::WithParamInterface<const char*> {
protected:
    DocumentSearchOnAnUpgradedSiteTest() : DocumentSearchTest(Book{.demo = false, .upgradedFrom = GetParam()}) {}
    // What the search offers as it opens and for each model and issuer, and the document its NR DF
    // 123 hands the viewer of own outgoing NF-e; a box as it opens or on the number fails the test.
    std::pair<Lists, std::optional<qint64>> readSearch() {
        Search& f = open();
        EXPECT_TRUE(ui->messages.isEmpty()) << last().toStdString();
        Lists offered = listsOn(f);
        for (const QString& model : items(f.CMBMODELOFISCAL)) {
            f.CMBMODELOFISCAL->pick(model);
            for (const QString& issuer : items(f.CMBIDENTIFICAO_EMISSOR)) {
                f.CMBIDENTIFICAO_EMISSOR->pick(issuer);
                const Lists shown = listsOn(f);
                for (const char* list : {"CMBTIPO_NF", "CMBTIPODOC"})
                    offered.insert(model + QStringLiteral(" / ") + issuer + QStringLiteral(": ") + QLatin1String(list), shown.value(QLatin1String(list)));
            }
        }
        // An issuer lists the site's own parties of its kind, which the rows of its time may lack.
        ui->clear();
        m_read = {};
        ui->onShow(QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_SAIDA"), [this](ui::Form* v) { m_read = handed(v); });
        choose(f, kNfe, kOwn, QStringLiteral("1-Saida"));
        type(f, QStringLiteral("NR DF"), QStringLiteral("123"));
        EXPECT_TRUE(ui->messages.isEmpty()) << last().toStdString();
        return {offered, m_read.record};
    }
    fiscalkeys::Document m_read;
};

// The search offers every kind and model a fresh install offers, by each model and issuer, shows
// no box, and finds the site's own document by its number.
TEST_P(DocumentSearchOnAnUpgradedSiteTest, OffersWhatAFreshInstallOffersAndFindsTheSitesDocument) {
    const auto [upgraded, record] = readSearch();
    EXPECT_EQ(record, 1003);
    EXPECT_EQ(upgraded.value(QStringLiteral("CMBMODELOFISCAL")).size(), 5);
    const FreshInstallBeside fresh;
    ui->clear();
    const auto [offered, freshRecord] = readSearch();
    EXPECT_EQ(freshRecord, 1003);
    // The parties are the site's own.
    const QString differ = listDifferences(offered, upgraded, {QStringLiteral("CMBRAZAOSOCIAL")});
    EXPECT_TRUE(differ.isEmpty()) << "a fresh install's lists, then the upgraded site's:\n" << differ.toStdString();
}

INSTANTIATE_TEST_SUITE_P(States, DocumentSearchOnAnUpgradedSiteTest, ::testing::ValuesIn(kRecordedStates),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string("RowsOf_") + i.param; });

// A number refused as not found stays in its box to be read, but the next digits typed replace
// it, also after the issuer changed the kinds offered; the access key's box hides the number
// box with its caption.
TEST_F(DocumentSearchTest, ARefusedNumberIsReplacedByTheNextDigitsTypedAndTheKeyHidesTheNumbersCaption) {
    Search& f = open();
    auto* caption = f.control<ui::Label>(QStringLiteral("LBLMNUMERO"));
    choose(f, kNfe, kOwn, QStringLiteral("1-Saida"));
    type(f, QStringLiteral("NR DF"), QStringLiteral("9999"));
    EXPECT_EQ(last(), QStringLiteral("Documento Fiscal Não Localizado nos Arquivos Fiscais "));
    EXPECT_EQ(f.TXTNUMERO->Text(), QStringLiteral("9999"));
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("41101\r"));
    EXPECT_EQ(f.TXTNUMERO->Text(), QStringLiteral("41101"));
    EXPECT_EQ(f.cap("LBLNR_FISCAL"), QStringLiteral("410101"));
    EXPECT_EQ(ui->shownForms.last(), QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_SAIDA"));

    Search& again = open();
    ui->clear();
    choose(again, kNfe, kOwn, QStringLiteral("1-Saida"));
    type(again, QStringLiteral("NR DF"), QStringLiteral("9999"));
    again.CMBIDENTIFICAO_EMISSOR->pick(kThird);
    EXPECT_EQ(again.TXTNUMERO->Text(), QStringLiteral("9999"));
    ui::sendKeys(again.TXTNUMERO, QStringLiteral("777"));
    EXPECT_EQ(again.TXTNUMERO->Text(), QStringLiteral("777"));

    again.CMBTIPODOC->pick(QStringLiteral("Chave Acesso"));
    EXPECT_FALSE(again.TXTNUMERO->isVisibleTo(&again));
    EXPECT_FALSE(caption->isVisibleTo(&again));
    EXPECT_TRUE(again.TXTCHAVE_PESQUISA->isVisibleTo(&again));
    again.CMBTIPODOC->pick(QStringLiteral("NR DF"));
    EXPECT_TRUE(again.TXTNUMERO->isVisibleTo(&again));
    EXPECT_TRUE(caption->isVisibleTo(&again));
}

TEST_F(DocumentSearchTest, ADispatchThatOpensNoViewerLeavesTheSearchOnScreen) {
    Search& f = open();
    // The viewer is not part of this program yet: the search says so and stays.
    m_standIns.erase(m_standIns.begin());
    m_standIns.push_back(std::make_unique<ui::Forms::Replacement>(QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_SAIDA"), std::function<ui::Form*()>()));
    type(f, QStringLiteral("NR DF"), QStringLiteral("41101"));
    EXPECT_EQ(last(), QStringLiteral("TELA AINDA NÃO DISPONÍVEL - FISCAL_SUBFRMNFe_PROPRIO_SAIDA"));
    EXPECT_FALSE(f.isHidden());
    EXPECT_EQ(f.state(), QStringLiteral("INFORMAR"));
    EXPECT_TRUE(f.TABGERAL->TabVisible(0));
    EXPECT_TRUE(f.FRADADOS->isVisibleTo(&f));
    EXPECT_TRUE(ui->shownForms.isEmpty() || ui->shownForms.last() == QLatin1String("FISCAL_FRMDETALHE_DOCFISCAL"));
}

TEST_F(DocumentSearchTest, ANumberSeveralSuppliersIssuedListsItsDocumentsAndTheChosenOneOpens) {
    Search& f = open();
    choose(f, kNfe, kThird);
    ui->clear();
    type(f, QStringLiteral("NR DF"), QStringLiteral("41501"));
    EXPECT_TRUE(ui->messages.isEmpty()) << last().toStdString();
    EXPECT_EQ(f.state(), QStringLiteral("DETALHADO+1"));
    EXPECT_TRUE(ui->shownForms.isEmpty());
    // The annulled third document of the number is not among them.
    EXPECT_EQ(listed(f), (QStringList{"410301", "410302"}));
    EXPECT_EQ(f.GRIDDADOS->Rows(), 3);
    EXPECT_TRUE(f.TABGERAL->TabVisible(2));
    EXPECT_EQ(f.TABGERAL->Tab(), 2);
    EXPECT_EQ(f.LBLITENSELECIONADOS->Caption(), QStringLiteral("Foram Selecionados 2 Items"));
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(2, 3), QStringLiteral("GAMA PECAS E COMPONENTES LTDA"));
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(2, 4), QStringLiteral("000041501"));
    fiscalkeys::Document read;
    ui->onShow(QStringLiteral("FISCAL_SUBFRMNFe_TERCEIRO"), [&](ui::Form* v) { read = handed(v); });
    f.GRIDDADOS->clickCell(2, 0);
    EXPECT_EQ(ui->shownForms, QStringList{"FISCAL_SUBFRMNFe_TERCEIRO"});
    EXPECT_EQ(read, (fiscalkeys::Document{.record = 410302, .model = 55}));
    // A number whose only documents are annulled lists nothing.
    open();
    choose(f, kNfe, kThird);
    ui->clear();
    type(f, QStringLiteral("NR DF"), QStringLiteral("41503"));
    EXPECT_EQ(last(), QStringLiteral("Não ocorreu Seleção de Dados !"));
    EXPECT_EQ(ui->last().title, QStringLiteral("ATENÇÃO"));
    EXPECT_FALSE(f.TABGERAL->TabVisible(2));
    EXPECT_EQ(f.state(), QStringLiteral("DETALHADO+1"));
    EXPECT_EQ(writes(), writesBefore);
}

// The company numbers its NF-e per series: one number may name an outgoing document of series 2
// and an incoming one of series 1 (47612), or two incoming ones of series 1 and 3 (47613). The
// outgoing one comes first by every key.
const char* kOwnSeries = R"(
INSERT INTO FISCAL_ARQLF (NR_FISCAL, NR_DF, IDF_EM, tpNF, IDmDF, IDtRS, CRS, CMZ, IDcRS, IDsitdf, OFE, PRNF, CNOP, SPK, tpEmis, idDest,
  finNFe, serie, vTotProd, vTotNF, CUS, DT_EM, DT_NFE, SIT_REG) VALUES
 (476001, 47612, 0, 1, 55, 1, 2001, 2001, 3, 0, '5916', 1, 280001, 515, 1, 1, 1, 2, 10.00, 10.00, 1, CURDATE(), CURDATE(), 'E'),
 (476004, 47612, 0, 0, 55, 4, 3001, 3001, 3, 0, '20', 1, 1602, 550, 1, 1, 1, 1, 20.00, 20.00, 1, CURDATE(), CURDATE(), 'E'),
 (476007, 47613, 0, 0, 55, 4, 3001, 3001, 3, 0, '20', 1, 1602, 550, 1, 1, 1, 1, 30.00, 30.00, 1, CURDATE(), CURDATE(), 'E'),
 (476010, 47613, 0, 0, 55, 4, 3001, 3001, 3, 0, '20', 1, 1602, 550, 1, 1, 1, 3, 40.00, 40.00, 1, CURDATE(), CURDATE(), 'E');
INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF, DT_EM, SIT_REG) VALUES
 (476001, 47612, CURDATE(), CURDATE(), 'E'), (476004, 47612, CURDATE(), CURDATE(), 'E'),
 (476007, 47613, CURDATE(), CURDATE(), 'E'), (476010, 47613, CURDATE(), CURDATE(), 'E');
)";

TEST_F(DocumentSearchTest, AnOwnNumberOpensTheRecordOfTheDirectionChosenAndListsSeveral) {
    sql(V, QString::fromLatin1(kOwnSeries));
    writesBefore = writes();
    struct Case {
        const char* direction;
        const char* number;
        const char* viewer;
        qint64 record;
    };
    const Case cases[] = {
        {"0-Entrada", "47612", "FISCAL_SUBFRMNFe_PROPRIO_ENTRADA", 476004},
        {"1-Saida", "47612", "FISCAL_SUBFRMNFe_PROPRIO_SAIDA", 476001},
    };
    for (const Case& c : cases) {
        ui->clear();
        Search& f = open();
        choose(f, kNfe, kOwn, QString::fromLatin1(c.direction));
        fiscalkeys::Document read;
        ui->onShow(QString::fromLatin1(c.viewer), [&](ui::Form* v) { read = handed(v); });
        type(f, QStringLiteral("NR DF"), QString::fromLatin1(c.number));
        EXPECT_TRUE(ui->messages.isEmpty()) << c.direction << ": " << last().toStdString();
        ASSERT_EQ(ui->shownForms.last(), QString::fromLatin1(c.viewer)) << c.direction;
        EXPECT_EQ(read.record, c.record) << c.direction;
    }
    // Two incoming documents of the number: the list offers both, and the one picked opens.
    ui->clear();
    Search& f = open();
    choose(f, kNfe, kOwn, QStringLiteral("0-Entrada"));
    type(f, QStringLiteral("NR DF"), QStringLiteral("47613"));
    EXPECT_TRUE(ui->messages.isEmpty()) << last().toStdString();
    EXPECT_EQ(f.state(), QStringLiteral("DETALHADO+1"));
    EXPECT_FALSE(ui->shownForms.contains(QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_ENTRADA")));
    QStringList rows;
    for (int r = 1; r < f.GRIDDADOS->Rows(); ++r) rows << f.GRIDDADOS->TextMatrix(r, 0);
    EXPECT_EQ(rows, (QStringList{"476007", "476010"}));
    EXPECT_EQ(f.TABGERAL->Tab(), 2);
    EXPECT_EQ(f.LBLITENSELECIONADOS->Caption(), QStringLiteral("Foram Selecionados 2 Items"));
    fiscalkeys::Document read;
    ui->onShow(QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_ENTRADA"), [&](ui::Form* v) { read = handed(v); });
    f.GRIDDADOS->clickCell(2, 0);
    EXPECT_TRUE(ui->messages.isEmpty()) << last().toStdString();
    EXPECT_EQ(read, (fiscalkeys::Document{.record = 476010, .number = 47613, .direction = fiscalkeys::Direction::Entry}));
    EXPECT_EQ(writes(), writesBefore);
}

// The incoming viewer itself shows the incoming document of the number, its series and direction.
TEST_F(DocumentSearchTest, TheIncomingViewerShowsTheRecordTheSearchResolved) {
    sql(V, QString::fromLatin1(kOwnSeries));
    writesBefore = writes();
    // The real viewer in place of its stand-in.
    m_standIns.erase(m_standIns.begin() + kViewers.indexOf(QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_ENTRADA")));
    Search& f = open();
    choose(f, kNfe, kOwn, QStringLiteral("0-Entrada"));
    QMap<QString, QString> shown;
    ui->onShow(QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_ENTRADA"), [&](ui::Form* v) {
        for (const char* l : {"LBLNR_FISCAL", "LBLSERIE", "LBLTIPO_NF", "LBLNR_DF"}) shown.insert(QString::fromLatin1(l), v->memberText(QString::fromLatin1(l)));
        v->Unload();
    });
    type(f, QStringLiteral("NR DF"), QStringLiteral("47612"));
    EXPECT_EQ(shown, (QMap<QString, QString>{{"LBLNR_FISCAL", "476004"}, {"LBLSERIE", "1"}, {"LBLTIPO_NF", "0-Entrada"}, {"LBLNR_DF", "047612"}}));
    EXPECT_EQ(writes(), writesBefore);
}

// A viewer that speaks while it loads, before it is drawn.
class SpeakingViewer : public StandInViewer {
public:
    void Form_Load() override {
        trap(QStringLiteral("T-0000-00000"), QStringLiteral("Form_Load"), [] { ui::MsgBox(QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL")); });
    }
};

// What a viewer says while it loads stands over the search the user typed in, still on screen
// behind it; the search gives its place to the viewer only then.
TEST_F(DocumentSearchTest, WhatTheViewerSaysWhileItLoadsStandsOverTheSearch) {
    Search& f = open();
    ui::Forms::Replacement speaking(QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_SAIDA"), [] { return new SpeakingViewer(); });
    bool searchHidden = false;
    ui->onShow(QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_SAIDA"), [&](ui::Form*) { searchHidden = f.isHidden(); });
    type(f, QStringLiteral("NR DF"), QStringLiteral("41101"));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(last(), QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"));
    EXPECT_EQ(ui->last().owner, QStringLiteral("FISCAL_FRMDETALHE_DOCFISCAL"));
    EXPECT_TRUE(searchHidden) << "the viewer shows in the search's place";
    // A refusal of the search itself stands over it as well.
    open();
    ui->clear();
    type(f, QStringLiteral("NR DF"), QStringLiteral("99999"));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().owner, QStringLiteral("FISCAL_FRMDETALHE_DOCFISCAL"));
}

// The search's demo documents with the offsets of their issue and NF-e dates from today.
struct Doc {
    const char* nr;
    int issued, nfe;   // days back; -1 month as 1000; no NF-e date as -1
};
const Doc kDocs[] = {{"410101", 5, 5}, {"410102", 1000, 1000}, {"410301", 4, 6}, {"410302", 4, 5},
                     {"410304", 1, 2}, {"410401", 6, 6},       {"410501", 7, -1}, {"410601", 7, -1}, {"410602", 7, -1}};

QDate back(int days) {
    const QDate t = ui::ScriptedUi::today();
    return days == 1000 ? t.addMonths(-1) : t.addDays(-days);
}

QStringList docsWhere(const std::function<bool(const QDate&)>& pred, bool nfeDate) {
    QStringList out;
    for (const Doc& d : kDocs) {
        const int b = nfeDate ? d.nfe : d.issued;
        if (b >= 0 && pred(back(b))) out << QString::fromLatin1(d.nr);
    }
    return out;
}

TEST_F(DocumentSearchTest, TheFilteredListFollowsEachFilterPeriodModeAndOrdering) {
    Search& f = open();
    auto search = [&] {
        ui->clear();
        f.BTPESQUISAR_Click();
        return set(listed(f));
    };
    const QStringList all = docsWhere([](const QDate&) { return true; }, false);
    EXPECT_EQ(search(), set(all));
    EXPECT_TRUE(f.TABGERAL->TabVisible(2));
    EXPECT_EQ(f.TABGERAL->Tab(), 2);
    EXPECT_FALSE(f.BTPESQUISAR->isVisibleTo(&f));
    EXPECT_EQ(f.LBLAJUDA->Caption(), QStringLiteral("De Um Click No Item da GRID Que Deseja Que DETALHAR "));
    // A typed number or key narrows nothing here.
    type(f, QStringLiteral("NR DF"), QStringLiteral("99999"));
    EXPECT_EQ(search(), set(all));

    struct Pick {
        const char* combo;
        QString text;
        QStringList expected;
    };
    const QList<Pick> picks = {
        {"CMBDESTINO_OPERACAO", QStringLiteral("2-OPERAÇÃO INTERESTADUAL"), {"410102", "410302"}},
        {"CMBOPERACAO_ESPECIFICA", QStringLiteral("VENDA DE MERCADORIA"), {"410102", "410401"}},
        {"CMBSTATUS_VANTORIS", QStringLiteral("515-NOTA FISCAL EMITIDA"), {"410101", "410401"}},
        {"CMBNATUREZA_OPERACAO", QStringLiteral("RETORNO DE MERCADORIA REPARADA"), {"410101", "410501"}},
        {"CMBSITUACAO_DF", QStringLiteral("DOCUMENTO REGULAR"), all},
        {"CMBNOME_PRENOTA", QStringLiteral("PRENOTA DE SERVIÇO"), all},
        // A text no row names sets no filter.
        {"CMBDESTINO_OPERACAO", QStringLiteral("NENHUM DESTINO"), all},
    };
    for (const Pick& p : picks) {
        ui::ComboBox* c = f.codes->list(QString::fromLatin1(p.combo));
        c->pick(p.text);
        EXPECT_TRUE(f.BTPESQUISAR->isVisibleTo(&f)) << p.combo;
        EXPECT_EQ(search(), set(p.expected)) << p.combo;
        f.codes->marker(QString::fromLatin1(p.combo))->Click();
    }
    // The emission type starts on 1: cleared, the contingency document joins; the cancelled situation alone.
    f.codes->marker(QStringLiteral("CMBTIPODE_EMISSAONFe"))->Click();
    EXPECT_TRUE(search().contains(QStringLiteral("410103")));
    f.codes->list(QStringLiteral("CMBSITUACAO_DF"))->pick(QStringLiteral("DOCUMENTO CANCELADO"));
    EXPECT_EQ(search(), set({"410103"}));
    f.codes->marker(QStringLiteral("CMBSITUACAO_DF"))->Click();
    f.codes->list(QStringLiteral("CMBTIPODE_EMISSAONFe"))->pick(QStringLiteral("1-EMISSÃO NORMAL"));
    // The status caption clears without re-arming the search.
    f.codes->list(QStringLiteral("CMBSTATUS_VANTORIS"))->pick(QStringLiteral("515-NOTA FISCAL EMITIDA"));
    search();
    f.codes->marker(QStringLiteral("CMBSTATUS_VANTORIS"))->Click();
    EXPECT_FALSE(f.BTPESQUISAR->isVisibleTo(&f));
    // The incoming direction.
    f.CMBTIPO_NF->pick(QStringLiteral("0-Entrada"));
    EXPECT_EQ(search(), set({"410201"}));
    f.CMBTIPO_NF->pick(QStringLiteral("1-Saida"));

    // Each period mode on the issue date and the NF-e date.
    const QDate t = ui::ScriptedUi::today();
    struct Period {
        const char* field;
        const char* mode;
        QString value, end;
        std::function<bool(const QDate&)> pred;
    };
    const QDate d5 = back(5), d6 = back(6), d7 = back(7), d4 = back(4), m1 = back(1000);
    const QList<Period> periods = {
        {"Data Emissão", "DIA/MES/ANO", d5.toString(QStringLiteral("dd/MM/yyyy")), {}, [=](const QDate& d) { return d == d5; }},
        {"Data NFE", "DIA/MES/ANO", d6.toString(QStringLiteral("dd/MM/yyyy")), {}, [=](const QDate& d) { return d == d6; }},
        {"Data Emissão", "PERIODO", d7.toString(QStringLiteral("dd/MM/yyyy")), d4.toString(QStringLiteral("dd/MM/yyyy")),
         [=](const QDate& d) { return d >= d7 && d <= d4; }},
        {"Data Emissão", "MES/ANO", m1.toString(QStringLiteral("MM/yyyy")), {}, [=](const QDate& d) { return d.month() == m1.month() && d.year() == m1.year(); }},
        {"Data Emissão", "ANO", QString::number(t.year()), {}, [=](const QDate& d) { return d.year() == t.year(); }},
        {"Data NFE", "DIA/MES", d6.toString(QStringLiteral("dd/MM")), {}, [=](const QDate& d) { return d.day() == d6.day() && d.month() == d6.month(); }},
        {"Data Emissão", "DIA/ANO", d5.toString(QStringLiteral("dd/yyyy")), {}, [=](const QDate& d) { return d.day() == d5.day() && d.year() == d5.year(); }},
        // The due and payment dates add no condition.
        {"Data Vencto", "ANO", QStringLiteral("2015"), {}, [](const QDate&) { return true; }},
    };
    for (const Period& p : periods) {
        const QString what = QString::fromUtf8(p.field) + QLatin1Char(' ') + QString::fromLatin1(p.mode);
        f.period->CMBFILTRO->pick(QString::fromUtf8(p.field));
        f.period->CMBDATA->pick(QString::fromLatin1(p.mode));
        if (QLatin1String(p.mode) == QLatin1String("PERIODO")) {
            f.period->MSKDATAINICIO->setText(p.value);
            f.period->MSKDATAFIM->setText(p.end);
        } else {
            f.period->MSKDATA->setText(p.value);
        }
        EXPECT_EQ(search(), set(docsWhere(p.pred, QString::fromUtf8(p.field) == QLatin1String("Data NFE")))) << what.toStdString();
        EXPECT_TRUE(ui->messages.isEmpty() || ui->last().text == QStringLiteral("Não ocorreu Seleção de Dados !")) << what.toStdString();
    }
    // Refusals of the period check: nothing is listed.
    struct PeriodRefusal {
        const char* mode;
        QString value, end, message;
    };
    const QList<PeriodRefusal> refusals = {
        {"ANO", QString(), QString(), QStringLiteral("FAVOR INFORMAR O ANO DA PESQUISA")},
        {"DIA/MES/ANO", QString(), QString(), QStringLiteral("FAVOR INFORMAR A DATA A SER PESQUISADO")},
        {"DIA/MES", QString(), QString(), QStringLiteral("FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO")},
        {"DIA/ANO", QString(), QString(), QStringLiteral("FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO")},
        {"MES/ANO", QString(), QString(), QStringLiteral("FAVOR INFORMAR A DATA E O ANO A SER PESQUISADO")},
        {"PERIODO", QString(), QString(), QStringLiteral("FAVOR INFORMAR A DATA DE INICIO DO PERIODO PESQUISADO")},
        {"PERIODO", QStringLiteral("01/01/2026"), QString(), QStringLiteral("FAVOR INFORMAR A DATA DE TERMINO DO PERIODO PESQUISADO")},
    };
    f.period->CMBFILTRO->pick(QStringLiteral("Data Emissão"));
    for (const PeriodRefusal& r : refusals) {
        f.period->CMBDATA->pick(QString::fromLatin1(r.mode));
        if (!r.value.isEmpty()) f.period->MSKDATAINICIO->setText(r.value);
        f.GRIDDADOS->setRows(1);
        ui->clear();
        f.BTPESQUISAR_Click();
        EXPECT_EQ(last(), r.message) << r.mode;
        EXPECT_EQ(ui->last().title, QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA VANTORIS AO USUARIO")) << r.mode;
        EXPECT_EQ(f.GRIDDADOS->Rows(), 1) << r.mode;
    }
    // An end before the start is refused by the period check; an impossible date is refused and reset.
    f.period->CMBDATA->pick(QStringLiteral("PERIODO"));
    f.period->MSKDATAINICIO->setText(QStringLiteral("10/01/2026"));
    f.period->MSKDATAFIM->setText(QStringLiteral("01/01/2026"));
    ui->clear();
    f.BTPESQUISAR_Click();
    EXPECT_TRUE(f.lastCheck().refused());
    EXPECT_FALSE(ui->messages.isEmpty());
    f.period->MSKDATAINICIO->setText(QStringLiteral("31/04/2025"));
    ui->clear();
    f.period->MSKDATAINICIO_LostFocus();
    EXPECT_EQ(last(), QStringLiteral("POR FAVOR INFORME A DATA CORRETA"));
    EXPECT_EQ(f.period->MSKDATAINICIO->Text(), QStringLiteral("__/__/____"));
    f.period->LBLMFILTRAR_Click();

    // Orderings: by record, by the name shown, by NF-e number and date.
    f.CMBORDENAR->pick(QStringLiteral("Nr Fiscal"));
    search();
    QStringList byRecord = listed(f);
    QStringList sorted = byRecord;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(byRecord, sorted);
    f.CMBORDENAR->pick(QStringLiteral("Razão Social"));
    search();
    QStringList names;
    for (int r = 1; r < f.GRIDDADOS->Rows(); ++r) names << f.GRIDDADOS->TextMatrix(r, 3);
    QStringList sortedNames = names;
    std::sort(sortedNames.begin(), sortedNames.end(), [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
    EXPECT_EQ(names.first(), sortedNames.first());
    EXPECT_EQ(names.last(), sortedNames.last());
    f.CMBORDENAR->pick(QStringLiteral("Nr Nota Fiscal"));
    search();
    QStringList numbers;
    for (int r = 1; r < f.GRIDDADOS->Rows(); ++r) numbers << f.GRIDDADOS->TextMatrix(r, 4);
    QStringList sortedNumbers = numbers;
    std::sort(sortedNumbers.begin(), sortedNumbers.end());
    EXPECT_EQ(numbers, sortedNumbers);
    // "Ordenar Por" empties the ordering.
    f.LBLMORDENAR_Click();
    EXPECT_TRUE(f.CMBORDENAR->Text().isEmpty());
    EXPECT_EQ(search(), set(all));
    // "Cancelar" shows every list afresh, and no code of an earlier pick stays behind them.
    f.codes->list(QStringLiteral("CMBDESTINO_OPERACAO"))->pick(QStringLiteral("2-OPERAÇÃO INTERESTADUAL"));
    f.BTCANCELAR_Click();
    EXPECT_TRUE(f.cap("LBLidDest").isEmpty());
    EXPECT_EQ(f.cap("LBLtpEmis"), QStringLiteral("1"));
    EXPECT_EQ(search(), set(all));
    EXPECT_EQ(writes(), writesBefore);
}

TEST_F(DocumentSearchTest, TheGridShowsEachColumnAndTheModelsOwnColumns) {
    Search& f = open();
    f.CMBORDENAR->pick(QStringLiteral("Nr Fiscal"));
    f.BTPESQUISAR_Click();
    ASSERT_EQ(f.GRIDDADOS->Cols(), 15);
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(0, 14), QStringLiteral("TIPO EMISSAO DOCFISCAL"));
    EXPECT_EQ(f.GRIDDADOS->ColWidth(3), 4500);
    int row = 0;
    for (int r = 1; r < f.GRIDDADOS->Rows(); ++r)
        if (f.GRIDDADOS->TextMatrix(r, 0) == QLatin1String("410102")) row = r;
    ASSERT_GT(row, 0);
    const QStringList expected = {"410102", back(1000).toString(QStringLiteral("dd/MM/yyyy")), "CLIENTE", "ALFA COMERCIO DE EQUIPAMENTOS LTDA", "000041102",
                                  back(1000).toString(QStringLiteral("dd/MM/yyyy")), "VENDA DE MERCADORIA", "12.345,67", "12.999,99", "PRENOTA DE SERVIÇO",
                                  "VENDA DE MERCADORIA", "2-OPERAÇÃO INTERESTADUAL", "DOCUMENTO REGULAR", "1-NF-e NORMAL", "1-EMISSÃO NORMAL"};
    for (int c = 0; c < 15; ++c) EXPECT_EQ(f.GRIDDADOS->TextMatrix(row, c), expected.value(c)) << c;
    // Another model: the three NF-e columns have no header and the destination stays empty.
    choose(f, kNfse, kOwn);
    f.BTPESQUISAR_Click();
    EXPECT_TRUE(f.GRIDDADOS->TextMatrix(0, 12).isEmpty());
    for (int r = 1; r < f.GRIDDADOS->Rows(); ++r) EXPECT_TRUE(f.GRIDDADOS->TextMatrix(r, 11).isEmpty());
    // A row of the service-invoice model opens its viewer with its own key.
    int nfse = 0;
    for (int r = 1; r < f.GRIDDADOS->Rows(); ++r)
        if (f.GRIDDADOS->TextMatrix(r, 0) == QLatin1String("410501")) nfse = r;
    ASSERT_GT(nfse, 0);
    fiscalkeys::Document read;
    ui->clear();
    ui->onShow(QStringLiteral("FISCAL_SUBFRMNFSe_PROPRIO_DETALHE"), [&](ui::Form* v) { read = handed(v); });
    f.GRIDDADOS->clickCell(nfse, 0);
    EXPECT_TRUE(ui->messages.isEmpty()) << last().toStdString();
    EXPECT_EQ(read, (fiscalkeys::Document{.ownServiceNote = 410501}));
}

TEST_F(DocumentSearchTest, TheHeadOfficeThroughTheChooserNarrowsToItsBranches) {
    Search& f = open();
    ui->onShow(QStringLiteral("SIS_SUBFRMFILIAL"), [](ui::Form* c) {
        auto& chooser = *static_cast<SIS_SUBFRMFILIAL*>(c);
        chooser.OPTMATRIZFILIAL->click();
        chooser.BtConfirma->click();
    });
    f.party->CMBRAZAOSOCIAL->pick(QStringLiteral("ALFA COMERCIO DE EQUIPAMENTOS LTDA"));
    EXPECT_FALSE(f.party->FRAMOSTRARRS->isHidden());
    EXPECT_EQ(f.cap("LBLTIPOCST_RS"), QStringLiteral("MATRIZ + FILIAL"));
    f.BTPESQUISAR_Click();
    EXPECT_EQ(set(listed(f)), set({"410101", "410102"}));
    // Back to choosing: no party condition.
    f.party->LBLRAZAOSOCIAL_Click();
    f.BTPESQUISAR_Click();
    EXPECT_EQ(listed(f).size(), qsizetype(std::size(kDocs)));
    // A name with quotes, a percent sign or ten thousand characters is looked up as it is.
    for (const QString& name : {QStringLiteral("O'NEIL % _ LTDA"), QString(10240, QLatin1Char('A'))}) {
        ui->clear();
        f.party->CMBRAZAOSOCIAL->setText_(name);
        f.party->CMBRAZAOSOCIAL_Click();
        EXPECT_TRUE(f.cap("LBLCRS").isEmpty());
        EXPECT_FALSE(f.party->FRARAZAOSOCIAL->isHidden());
    }
    EXPECT_EQ(writes(), writesBefore);
}

// The kinds of the service invoices beyond customers and suppliers name their parties from the
// register their own name list reads: a provider picked narrows the list to its documents.
TEST_F(DocumentSearchTest, AServiceProviderPickedByNameNarrowsTheListToItsDocuments) {
    Search& f = open();
    choose(f, kNfse, kThird);
    ASSERT_EQ(f.party->CMBTIPORAZAO->Text(), QStringLiteral("PRESTADOR SERVICO"));
    EXPECT_EQ(items(f.party->CMBRAZAOSOCIAL), (QStringList{"EPSILON SERVICOS TECNICOS LTDA"}));
    f.party->CMBRAZAOSOCIAL->pick(QStringLiteral("EPSILON SERVICOS TECNICOS LTDA"));
    EXPECT_EQ(f.cap("LBLCRS"), QStringLiteral("410801"));
    EXPECT_EQ(f.cap("LBLIDtRS"), QStringLiteral("26"));
    EXPECT_FALSE(f.party->FRAMOSTRARRS->isHidden());
    f.BTPESQUISAR_Click();
    EXPECT_EQ(listed(f), (QStringList{"410602"}));
    // A supplier's name is not a provider's: nobody picked, no party condition left behind.
    f.party->LBLRAZAOSOCIAL_Click();
    f.party->CMBRAZAOSOCIAL->setText_(QStringLiteral("GAMA PECAS E COMPONENTES LTDA"));
    f.party->CMBRAZAOSOCIAL_Click();
    EXPECT_TRUE(f.cap("LBLCRS").isEmpty());
    EXPECT_EQ(writes(), writesBefore);
}

// 2500 outgoing documents besides the demo's: most with an NF-e row whose numbers are shared by
// runs of three and whose dates by runs of forty, some without a row, some rows without a number
// or date, now and then a record with two rows.
const char* kLongBook = R"(
INSERT INTO FISCAL_ARQLF (NR_FISCAL, NR_DF, IDF_EM, tpNF, IDmDF, IDtRS, CRS, CMZ, IDsitdf, OFE, PRNF, CNOP, SPK, tpEmis, idDest, finNFe,
  vTotProd, vTotNF, CUS, DT_EM, DT_NFE, SIT_REG)
  SELECT 5000000 + seq, seq, 0, 1, 55, 1, 2001, 2001, 0, '5916', 1, 280001, 515, 1, 1, 1, seq, seq, 1, CURDATE(), CURDATE(), 'E' FROM seq_1_to_2500;
INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF, DT_EM, SIT_REG)
  SELECT 5000000 + seq, IF(MOD(seq, 11) = 0, NULL, 90000 - seq DIV 3), IF(MOD(seq, 13) = 0, NULL, CURDATE() - INTERVAL MOD(seq, 40) DAY),
  CURDATE(), 'E' FROM seq_1_to_2500 WHERE MOD(seq, 5) <> 0;
INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF, DT_EM, SIT_REG)
  SELECT 5000000 + seq, 90000 - seq, CURDATE(), CURDATE(), 'E' FROM seq_1_to_2500 WHERE MOD(seq, 17) = 0;
)";

// Each list a screen at a time: the first screen from the list's start, its count said as more
// than the whole list's limit; scrolled to its end, every row of the whole list in its order and
// the exact count; a part deep in the list reads about as many rows as an early one.
TEST_F(DocumentSearchTest, ALongListComesAScreenAtATimeInItsOrder) {
    sql(V, QString::fromLatin1(kLongBook));
    writesBefore = writes();
    const auto expected = [&](const QString& order) {
        QStringList out;
        db::ConnectionScope conn(V);
        for (db::Recordset rs(QStringLiteral("SELECT A.NR_FISCAL, K.NR_DF FROM FISCAL_ARQLF A LEFT JOIN fiscal_arqlf_nfe_proprio K ON K.NR_FISCAL = A.NR_FISCAL"
                                             " WHERE A.SIT_REG = 'E' AND A.tpNF = 1 AND A.tpEmis = 1 ORDER BY ") + order);
             !rs.EOF_(); rs.MoveNext())
            out << rs[0].toString() + QLatin1Char('/') + (rs[1].isNull() ? QString() : QStringLiteral("%1").arg(rs[1].toLong(), 9, 10, QLatin1Char('0')));
        return out;
    };
    const auto shown = [](Search& f) {
        QStringList out;
        for (int r = 1; r < f.GRIDDADOS->Rows(); ++r) out << f.GRIDDADOS->TextMatrix(r, 0) + QLatin1Char('/') + f.GRIDDADOS->TextMatrix(r, 4);
        return out;
    };
    const struct {
        const char* choice;
        const char* order;
    } orders[] = {
        {"Nr Nota Fiscal", "K.NR_DF, A.NR_FISCAL, K.ID"},
        {"Data Nota Fiscal", "K.DT_DF, A.NR_FISCAL, K.ID"},
        {"Nr Fiscal", "A.NR_FISCAL, K.ID"},
        {"", "A.NR_FISCAL, K.ID"},
    };
    Search& f = open();
    for (const auto& o : orders) {
        const QStringList whole = expected(QString::fromLatin1(o.order));
        ASSERT_GT(whole.size(), 2500) << o.choice;
        if (*o.choice) f.CMBORDENAR->pick(QString::fromUtf8(o.choice));
        else f.LBLMORDENAR_Click();
        ui->clear();
        f.BTPESQUISAR_Click();
        EXPECT_TRUE(ui->messages.isEmpty()) << o.choice;
        // A screen of records: a record's NF-e rows all come with it.
        const QStringList first = shown(f);
        EXPECT_GE(first.size(), 100) << o.choice;
        EXPECT_LE(first.size(), 110) << o.choice;
        EXPECT_EQ(first, whole.mid(0, first.size())) << o.choice;
        EXPECT_EQ(f.LBLITENSELECIONADOS->Caption(), QStringLiteral("Foram Selecionados mais de 1000 Items")) << o.choice;
        QList<qint64> partReads;
        while (f.GRIDDADOS->hasMoreRows()) {
            const qint64 before = rowsRead(V);
            f.GRIDDADOS->fetchMoreRows();
            partReads << rowsRead(V) - before;
        }
        EXPECT_EQ(shown(f), whole) << o.choice;
        EXPECT_EQ(f.LBLITENSELECIONADOS->Caption(), QStringLiteral("Foram Selecionados %1 Items").arg(whole.size())) << o.choice;
        // The records picked from the list are handed over as any other.
        EXPECT_EQ(f.results->record(whole.size())->text(QStringLiteral("NR_FISCAL")), whole.last().section(QLatin1Char('/'), 0, 0)) << o.choice;
        // The rows a part reads do not grow with its depth: one near the end reads about what
        // one half-way read (both among the numbered rows).
        ASSERT_GT(partReads.size(), 20) << o.choice;
        const qint64 halfway = partReads[partReads.size() / 2], deep = partReads[partReads.size() - 2];
        EXPECT_LE(deep, halfway * 3 / 2 + 100) << o.choice << ": a part half-way read " << halfway;
    }
    // By name, whatever the list's length: the whole list at once, its count exact.
    f.CMBORDENAR->pick(QStringLiteral("Razão Social"));
    f.BTPESQUISAR_Click();
    EXPECT_FALSE(f.GRIDDADOS->hasMoreRows());
    EXPECT_EQ(f.GRIDDADOS->Rows() - 1, expected(QStringLiteral("A.NR_FISCAL")).size());
    EXPECT_EQ(writes(), writesBefore);
}

TEST_F(DocumentSearchTest, NumberFieldsTakeDigitsBackspaceAndEnterOnly) {
    Search& f = open();
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("4a1,1.0x1"));
    EXPECT_EQ(f.TXTNUMERO->Text(), QStringLiteral("41101"));
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("\b"));
    EXPECT_EQ(f.TXTNUMERO->Text(), QStringLiteral("4110"));
    f.CMBTIPODOC->pick(QStringLiteral("Chave Acesso"));
    ui::sendKeys(f.TXTCHAVE_PESQUISA, QStringLiteral("35'%2612ABC01"));
    EXPECT_EQ(f.TXTCHAVE_PESQUISA->Text(), QStringLiteral("35261201"));
    ui::sendKeys(f.CMBGRID, QStringLiteral("XYZ"));
    EXPECT_TRUE(f.CMBGRID->Text().isEmpty());
}

} // namespace
