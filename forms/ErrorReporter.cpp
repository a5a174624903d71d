/*
 * Turns a program failure into register rows, messages and the end of the program, and a database
 * outage or a record in use into a notice after which work goes on. A static initializer installs
 * both paths: one handler stores the code and procedure name in globals and calls REGISTRAR_ERRO,
 * the other picks a notice and shows it through tellOutside. REGISTRAR_ERRO undoes open
 * transactions, collects who and where into a Context, writes the register on a fresh connection,
 * closes the connections, shows the messages and ends the program. The mensagem functions build
 * the texts and display nothing themselves.
 */
#include "forms/ErrorReporter.h"
#include "common/step/Step.h"
#include "common/step/Parse.h"
#include "forms/AccessLog.h"
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "common/Lookups.h"
#include "common/SharedAccess.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "db/SqlError.h"
#include "db/UnitOfWork.h"
#include "platform/Form.h"
#include "base/RuntimeError.h"
#include "platform/Ui.h"

#include <exception>
#include <optional>
#include <tuple>
#include <utility>

const QString kTituloErro = QStringLiteral("CIS->9999<- ATENÇÃO-ERRO DE SISTEMA VANTORIS");
const QString kTituloAjuda = QStringLiteral("CIS->0002<-ATENÇÃO - MENSAGEM DE AJUDA DO SISTEMA VANTORIS");
const QString kTituloSemResposta = QStringLiteral("ATENÇÃO - O BANCO DE DADOS NÃO RESPONDEU");
const QString kTituloConexaoPerdida = QStringLiteral("ATENÇÃO - A CONEXÃO COM O BANCO DE DADOS FOI PERDIDA");
const QString kTituloRegistroEmUso = QStringLiteral("ATENÇÃO - REGISTRO EM USO EM OUTRA ESTAÇÃO");

namespace {

// Stands in for a failure that brought no code. OPEN_COD does not hold it, so each such failure
// opens a register row of its own instead of raising a count.
const QString kSemCodigo = QStringLiteral("999999");

// Who and where, collected before the register is written. The user code goes into both rows, the
// module into VANTORIS_ERRO, and the workstation, computer and user name into the occurrence row.
struct Context {
    qint64 cus = 0;
    QString usuario;
    qint64 cms = 0;
    qint64 cCUVNT = 0;
    QString computador;
};


// The user's name; a failing lookup keeps the fallback so the report still goes on.
QString userName(qint64 cus, const QString& fallback) {
    try {
        return OBTER_NOME_USUARIO(cus);
    } catch (const std::exception&) {
        return fallback;
    }
}

// Both tests are needed: the range picks the codes, and the length makes sure signInContext can
// cut the module from fixed positions. "99705" passes; "0099705" has a number in range but seven
// characters, so it fails. Text that is no number counts as 0 and fails too.
bool isSignInProcedure(const QString& prc) {
    const qint64 n = parse::whole(prc).value_or(0);
    return prc.trimmed().size() == 5 && n >= 99701 && n <= 99720;
}

// A failure while signing in: the user once the dialog has accepted one, the module
// from the procedure code; the access log is left alone.
Context signInContext(const QString& prc) {
    const LoginContext& who = login::context();
    Context c;
    if (who.signedIn()) {
        c.cus = who.userCode;
        c.usuario = userName(c.cus, QStringLiteral("SENHA-NAO ID"));
    } else {
        c.usuario = QStringLiteral("SENHA-NAO ID");
    }
    // The last two of the five digits are the module: "99705" gives "05" and so 5, "99720" gives
    // 20.
    c.cms = parse::whole(prc.trimmed().mid(3, 2)).value_or(0);
    c.cCUVNT = who.workstation;
    c.computador = who.computer;
    return c;
}

// Any other failure: the signed-in user, whose "VANTORIS" access-log rows are closed.
Context mainWindowContext() {
    // Does more than read: for a signed-in user it also closes the session's access-log rows,
    // because the program ends after this report.
    const LoginContext& who = login::context();
    Context c;
    if (who.signedIn()) {
        c.cus = who.userCode;
        c.usuario = userName(c.cus, QStringLiteral("USUARIO-NAO ID"));
    } else {
        c.usuario = QStringLiteral("USUARIO-NAO ID");
    }
    // The module comes from the login context here, not from the procedure code as in
    // signInContext.
    c.cms = who.module;
    c.cCUVNT = who.workstation;
    c.computador = who.computer.trimmed();
    if (c.computador.isEmpty()) c.computador = QStringLiteral("NÃO IDENTIFICADO");
    if (who.signedIn()) {
        try {
            // A log that does not answer keeps the session's row, closed once it answers again.
            closeEndingSession(c.cus, who.accessLogRow, who.computer);
        } catch (const std::exception&) {
            // The report matters more than the log row.
        }
    }
    return c;
}

// Counts the occurrence into the code's open register row, or opens one, and adds
// the occurrence row; both or neither. Returns the register number.
qint64 writeRegister(const Context& c, const QString& code, const QString& name, const QString& pke, const QString& prc) {
    // The clock is read once, so the register row and its occurrence row carry the same date and
    // time.
    const QDateTime now = ui::Now();
    const QString time = now.time().toString(QStringLiteral("HH:mm:ss"));
    // On a new connection: the failure being reported may have left the pooled one unusable.
    db::openFresh(QStringLiteral("VANTORIS_DOC"));
    // The outcome of the opening is read from this flag. Throwing here sends REGISTRAR_ERRO down
    // its path for a failure that could not be registered.
    if (!db::CONEXAO_ABERTA) throw ui::RuntimeError(QStringLiteral("Não foi possível abrir a conexão VANTORIS_DOC"));
    // A step on that fresh connection, at the isolation it opened with: the reporter sends no
    // statement it can do without (the step's isolation would be one more), and it decides on
    // no reading: the count is kept by the row's unique key.
    return step::run([&] {
        // An exception before the commit must not leave a raised count without its occurrence row,
        // hence one transaction for both. On a repeat the first occurrence's name, user and time
        // stay in VANTORIS_ERRO and QTDE alone grows; the occurrence row records who and when this
        // time. An empty pke or prc is stored as "1".
        db::Transaction tx(QStringLiteral("VANTORIS_DOC"));
        // OPEN_COD carries the code only while the row is open (975, 'E') and never for
        // "999999"; its unique key makes the repeat count atomic across workstations.
        db::Execute(QStringLiteral(
            "INSERT INTO VANTORIS_ERRO (COD_ERRO, PKE, PRC, CMS, ERRO, QTDE, CUS, DT_EM, HR_EM, SPK, SIT_REG) "
            "VALUES (?, ?, ?, ?, ?, 1, ?, ?, ?, 975, 'E') "
            "ON DUPLICATE KEY UPDATE QTDE = QTDE + 1, NR_ERRO = LAST_INSERT_ID(NR_ERRO)"),
            {code, pke.isEmpty() ? QStringLiteral("1") : pke, prc.isEmpty() ? QStringLiteral("1") : prc, c.cms, name, c.cus, now.date(), time});
        // For a new row this is the number just generated. For a repeat, LAST_INSERT_ID(NR_ERRO)
        // in the update has set it to the existing row: if row 40 goes from QTDE 2 to 3, nr is 40.
        // The value belongs to this connection, so other workstations cannot disturb it, but it
        // must be read before the next insert, which may change it.
        const qint64 nr = db::scalar(QStringLiteral("SELECT LAST_INSERT_ID()")).toLongLong();
        db::NewRow(QStringLiteral("VANTORIS_ERRO_RELDETALHE"))
            .set(QStringLiteral("NR_ERRO"), nr)
            .set(QStringLiteral("cCUVNT"), c.cCUVNT)
            .set(QStringLiteral("COMPUTADOR"), c.computador)
            .set(QStringLiteral("CUS"), c.cus)
            .set(QStringLiteral("USUARIO"), c.usuario)
            .set(QStringLiteral("DT_EM"), now.date())
            .set(QStringLiteral("HR_EM"), time)
            .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
            .Update();
        tx.commit();
        return nr;
    }).value();
}

// True while REGISTRAR_ERRO is at work, including while its message boxes are open.
bool g_reporting = false;

// The open transactions let go, then the box: for a failure that is no fault of the program.
void tellOutside(const QString& text, const QString& title);

const QString kBanner = QString(51, QLatin1Char('#')) + QStringLiteral(" ERRO DE SISTEMA ") + QString(46, QLatin1Char('#')) +
                        QString(10, QLatin1Char('!')) + QString(39, QLatin1Char('?')) + QLatin1Char('!');

// Every form's trap reaches the reporter; a server that did not answer, or a connection lost, is
// told, not reported.
const bool kInstalled = [] {
    // REGISTRAR_ERRO takes the code and name from the globals, so they are set before the call. A
    // failure without a form passes empty texts: these are not five characters long, so the main
    // window context is used, and both are registered as "1".
    ui::setErrorHandler([](ui::Form* form, const QString& code, const QString& name) {
        g::CODIGO_ERRO = code;
        g::NOME_PROCEDIMENTO_ERRO = name;
        REGISTRAR_ERRO(form ? form->trapPKE() : QString(), form ? form->trapPRC() : QString());
    });
    // The first function decides whether a failure lies outside the program, the second tells the
    // user. They have to change together: the last branch of the second takes whatever is neither
    // NoAnswer nor ConnectionLost for a record in use, so a new kind accepted by the first needs
    // its own branch.
    ui::setOutsideFailures({
        [](const std::exception& e) {
            if (dynamic_cast<const db::ConnectionLost*>(&e)) return true;
            const auto* sql = dynamic_cast<const db::SqlError*>(&e);
            // Among server errors the lock wait timeout is the one accepted here; for other codes,
            // and for exceptions of other types, the answer is false.
            return sql && sql->serverCode() == db::kLockWaitTimeout;
        },
        [](ui::Form*, const std::exception& e) {
            // NoAnswer is tested first, so an exception that is also a ConnectionLost gets the
            // text about the time limit.
            if (const auto* none = dynamic_cast<const db::NoAnswer*>(&e)) AVISAR_SEM_RESPOSTA(*none);
            else if (const auto* lost = dynamic_cast<const db::ConnectionLost*>(&e)) AVISAR_CONEXAO_PERDIDA(*lost);
            else tellOutside(mensagemRegistroEmUso(), kTituloRegistroEmUso);
        },
    });
    return true;
}();

} // namespace

// With number 12, code 3021 and name X the text reads "-NR >> 12 CODIGO 3021 -X", with the banner
// directly after the name.
QString mensagemErro(qint64 nrErro, const QString& code, const QString& name) {
    return QStringLiteral("ERRO DE SISTEMA ATENÇÃO !! ANOTE O ERRO -NR >> ") + QString::number(nrErro) + QStringLiteral(" CODIGO ") + code +
           QStringLiteral(" -") + name + kBanner;
}

// The failure may be null, when the register failed for a reason other than opening its
// connection; the explanation is then left out and the rest still reads as one sentence.
QString mensagemErroSemRegistro(const QString& code, const QString& name, const db::OpenFailure* failure) {
    return QStringLiteral("ERRO DE SISTEMA ATENÇÃO !! ANOTE O ERRO CODIGO ") + code + QStringLiteral(" -") + name +
           QStringLiteral("- ESTE ERRO NÃO PÔDE SER REGISTRADO NO SISTEMA (O BANCO DE DADOS DA CONEXÃO VANTORIS_DOC NÃO O GRAVOU): ") +
           (failure ? mensagemConexaoNaoAberta(*failure) + QLatin1Char(' ') : QString()) +
           QStringLiteral("INFORME O CODIGO AO SUPERVISOR TECNICO DO SISTEMA VANTORIS OU RELATE O FATO NO FORMULARIO RCFI ") + kBanner;
}

namespace {

// A connection file's line the reader refused: which line (what is wrong with it), and how it is
// written instead.
std::pair<QString, QString> badLine(const db::OpenFailure& f) {
    using F = db::OpenFailure::LineFault;
    // The words from the file are filled in last, so a percent sign and digit in them are not
    // taken for a placeholder. Both texts of the pair are fragments: mensagemConexaoNaoAberta puts
    // the first after "NÃO FOI ABERTA: " and the second after "VERIFIQUE ", and adds the final
    // period itself.
    const QString line = QStringLiteral("A LINHA %1 DO ARQUIVO (\"%2\")").arg(f.lineNumber).arg(f.words);
    const QString copy = QStringLiteral("OU COPIE OS ARQUIVOS DE CONEXÃO DE UM COMPUTADOR QUE ENTRA NO SISTEMA");
    const QString example = QStringLiteral("A LINHA Servidor (POR EXEMPLO \"Servidor = 192.168.1.5\")");
    switch (f.fault) {
    case F::Unread:
        return {line + QStringLiteral(" NOMEIA A CONFIGURAÇÃO ") + f.line + QStringLiteral(", MAS NÃO COMO ELA É LIDA"),
                QStringLiteral("A LINHA: ESCREVA-A COMO \"") + f.line +
                    QStringLiteral(" = VALOR\" (O NOME NO INÍCIO DA LINHA, COMO AQUI, E DEPOIS DELE ESPAÇOS E UM \"=\"), ") + copy};
    case F::Empty:
        return {line + QStringLiteral(" NOMEIA A CONFIGURAÇÃO ") + f.line + QStringLiteral(" SEM VALOR"), QStringLiteral("A LINHA: DÊ-LHE O SEU VALOR, ") + copy};
    case F::Nul: return {line + QStringLiteral(" TRAZ UM CARACTERE NULO, QUE NENHUMA CONEXÃO LEVA"), QStringLiteral("A LINHA, ") + copy};
    case F::ByteOrderMark:
        return {QStringLiteral("O ARQUIVO COMEÇA COM A MARCA DE UTF-8 (BOM), QUE ESCONDE A CONFIGURAÇÃO DA SUA PRIMEIRA LINHA (\"") + f.words +
                    QStringLiteral("\")"),
                QStringLiteral("O ARQUIVO: GRAVE-O SEM ESSA MARCA (COMO ANSI), ") + copy};
    // This fault and WithoutServer are about a line that is absent, so their texts quote no line
    // number.
    case F::NoServer: return {QStringLiteral("O ARQUIVO NÃO NOMEIA O SERVIDOR (LINHA Servidor)"), example + QStringLiteral(", ") + copy};
    case F::WithoutServer:
        return {QStringLiteral("O ARQUIVO TEM A LINHA ") + f.line +
                    QStringLiteral(", MAS NÃO A LINHA Servidor: A PORTA E O CERTIFICADO SÃO DO SERVIDOR QUE O PRÓPRIO ARQUIVO NOMEIA"),
                example + QStringLiteral(" ANTES DELA, ") + copy};
    case F::NamesNoServer: break;
    }
    return {};
}

} // namespace

QString mensagemConexaoNaoAberta(const db::OpenFailure& f) {
    using R = db::OpenFailure::Reason;
    const QString server = QStringLiteral("O SERVIDOR ") + f.address.shown();
    QString why, check;
    // Each case sets why (what happened) and check (what to look at), and the return below frames
    // them. There is no default, so a Reason added without a case would leave both empty in the
    // message.
    switch (f.reason) {
    case R::NoFile:
        why = QStringLiteral("O ARQUIVO NÃO EXISTE OU NÃO PODE SER LIDO");
        check = QStringLiteral("SE ELE ESTÁ NA PASTA DE CONFIGURAÇÃO DESTE COMPUTADOR E PODE SER LIDO PELO SEU USUÁRIO; "
                               "SENÃO COPIE OS ARQUIVOS DE CONEXÃO DE UM COMPUTADOR QUE ENTRA NO SISTEMA");
        break;
    case R::Incomplete:
        // Any line other than "usuario" is told as a missing Banco. The server is named when the
        // file gave one.
        why = (f.line == QLatin1String("usuario") ? QStringLiteral("O ARQUIVO NÃO NOMEIA O USUÁRIO (LINHA usuario)")
                                                  : QStringLiteral("O ARQUIVO NÃO NOMEIA O BANCO DE DADOS (LINHA Banco)")) +
              (f.address.server.isEmpty() ? QString() : QStringLiteral(" DO SERVIDOR ") + f.address.shown());
        check = QStringLiteral("AS LINHAS DO ARQUIVO, OU COPIE OS ARQUIVOS DE CONEXÃO DE UM COMPUTADOR QUE ENTRA NO SISTEMA");
        break;
    case R::BadPort:
        why = QStringLiteral("A LINHA Porta DO ARQUIVO (\"") + f.words + QStringLiteral("\") NÃO TRAZ UMA PORTA DE 1 A 65535");
        check = QStringLiteral("A LINHA Porta (POR EXEMPLO \"Porta = 3306\"), OU RETIRE-A PARA A PORTA PADRÃO");
        break;
    case R::BadLine:
        // A numbered line, or a missing Servidor line, is explained by badLine. What remains
        // concerns a setting as a whole: a Servidor value that names no server, or otherwise a
        // null character in the setting named by f.line.
        if (f.lineNumber > 0 || f.fault == db::OpenFailure::LineFault::NoServer || f.fault == db::OpenFailure::LineFault::WithoutServer) {
            std::tie(why, check) = badLine(f);
        } else if (f.line == QLatin1String("Servidor")) {
            why = QStringLiteral("A LINHA Servidor DO ARQUIVO (\"") + f.words +
                  QStringLiteral("\") NÃO NOMEIA UM SERVIDOR: UM ENDEREÇO, O NOME DE UM COMPUTADOR OU O CAMINHO DE UM SOCKET");
            check = QStringLiteral("A LINHA Servidor (POR EXEMPLO \"Servidor = 192.168.1.5\"), OU COPIE OS ARQUIVOS DE CONEXÃO DE UM "
                                   "COMPUTADOR QUE ENTRA NO SISTEMA");
        } else {
            why = QStringLiteral("A LINHA ") + f.line + QStringLiteral(" DO ARQUIVO TRAZ UM CARACTERE NULO, QUE NENHUMA CONEXÃO LEVA");
            check = QStringLiteral("A LINHA ") + f.line + QStringLiteral(", OU COPIE OS ARQUIVOS DE CONEXÃO DE UM COMPUTADOR QUE ENTRA NO SISTEMA");
        }
        break;
    case R::Unreachable:
    case R::NoAnswer:
        // The two reasons share their advice and differ in the wording. A wait of 10 gives "NÃO
        // RESPONDEU EM 10 SEGUNDOS"; a wait of 0 leaves the figure out.
        why = server + (f.reason == R::Unreachable ? QStringLiteral(" NÃO FOI ALCANÇADO")
                        : f.waited > 0            ? QStringLiteral(" NÃO RESPONDEU EM %1 SEGUNDOS").arg(f.waited)
                                                  : QStringLiteral(" NÃO RESPONDEU"));
        check = QStringLiteral("SE O SERVIDOR DO BANCO DE DADOS ESTÁ LIGADO E ACEITA CONEXÕES NESSE ENDEREÇO E PORTA, "
                               "AS LINHAS Servidor E Porta DO ARQUIVO E A REDE ENTRE ESTE COMPUTADOR E O SERVIDOR");
        break;
    case R::HostNotAllowed:
        why = server + QStringLiteral(" NÃO ACEITA CONEXÕES DESTE COMPUTADOR");
        check = QStringLiteral("COM O ADMINISTRADOR DO SERVIDOR SE O USUÁRIO ") + f.user +
                QStringLiteral(" FOI CRIADO PARA O ENDEREÇO DESTE COMPUTADOR");
        break;
    case R::EncryptionRequired:
        why = server + QStringLiteral(" RECUSOU O USUÁRIO ") + f.user + QStringLiteral(" E NÃO OFERECE CONEXÃO CRIPTOGRAFADA");
        check = QStringLiteral("COM O ADMINISTRADOR DO SERVIDOR: SE ELE EXIGE CONEXÃO CRIPTOGRAFADA (require_secure_transport), "
                               "PRECISA DO SEU CERTIFICADO (ssl_cert E ssl_key) PARA OFERECÊ-LA; SENÃO, A SENHA DO ARQUIVO");
        break;
    case R::PlainRefused:
        // On an unencrypted connection the refusal may come from the password or from a server
        // that demands encryption, so the advice covers both. PasswordRefused speaks of the
        // password alone.
        why = server + QStringLiteral(" RECUSOU O USUÁRIO ") + f.user +
              QStringLiteral(" NA CONEXÃO SEM CRIPTOGRAFIA (O ARQUIVO NÃO TEM A LINHA Certificado)");
        check = QStringLiteral("COM O ADMINISTRADOR DO SERVIDOR SE ELE EXIGE CONEXÃO CRIPTOGRAFADA (require_secure_transport): ENTÃO "
                               "ACRESCENTE AO ARQUIVO A LINHA Certificado COM O CERTIFICADO DO SERVIDOR; SENÃO, SE OS ARQUIVOS DE CONEXÃO "
                               "SÃO OS DE UM COMPUTADOR QUE ENTRA NO SISTEMA: SENÃO COPIE OS DELE");
        break;
    case R::PasswordRefused:
        why = server + QStringLiteral(" RECUSOU O USUÁRIO ") + f.user + QStringLiteral(" COM A SENHA DO ARQUIVO");
        check = QStringLiteral("SE OS ARQUIVOS DE CONEXÃO SÃO OS DE UM COMPUTADOR QUE ENTRA NO SISTEMA: SENÃO COPIE OS DELE");
        break;
    case R::CertificateUnreadable:
        why = QStringLiteral("O ARQUIVO DA LINHA Certificado (") + f.address.certificate + QStringLiteral(") NÃO PODE SER LIDO");
        check = QStringLiteral("SE A LINHA Certificado NOMEIA UM ARQUIVO QUE O SEU USUÁRIO PODE LER: O CERTIFICADO DO SERVIDOR, "
                               "OU O DA AUTORIDADE QUE O ASSINOU");
        break;
    case R::CertificateRefused:
        // The advice names the host the certificate has to be issued for, since a certificate can
        // be well signed and still belong to another server.
        why = QStringLiteral("O CERTIFICADO DO SERVIDOR ") + f.address.shown() +
              QStringLiteral(" NÃO PASSOU NA VERIFICAÇÃO PELO ARQUIVO DA LINHA Certificado (") + f.address.certificate +
              QStringLiteral("): O USUÁRIO E A SENHA NÃO FORAM ENVIADOS");
        check = QStringLiteral("SE A LINHA Certificado NOMEIA O CERTIFICADO DO SERVIDOR, OU O DA AUTORIDADE QUE O ASSINOU, E SE O "
                               "CERTIFICADO DO SERVIDOR FOI FEITO PARA ") + f.address.host();
        break;
    case R::NotEncrypted:
        why = server + QStringLiteral(" NÃO OFERECE CONEXÃO CRIPTOGRAFADA, QUE A LINHA Certificado DO ARQUIVO EXIGE: O USUÁRIO E A SENHA "
                                      "NÃO FORAM ENVIADOS");
        check = QStringLiteral("COM O ADMINISTRADOR DO SERVIDOR SE ELE TEM O SEU CERTIFICADO (ssl_cert E ssl_key), E SE A LINHA "
                               "Servidor NOMEIA ESSE SERVIDOR");
        break;
    case R::UnsafeSignIn:
        why = server + QStringLiteral(" PEDIU UM MODO DE ENTRADA QUE ENVIARIA A SENHA SEM PROTEÇÃO (ESTE PROGRAMA SÓ ENTRA POR ") +
              QLatin1String(db::kClientSignIn) + QStringLiteral("): A SENHA NÃO FOI ENVIADA");
        check = QStringLiteral("SE A LINHA Servidor NOMEIA O SERVIDOR DO SISTEMA: UM SERVIDOR QUE PEDE ISSO PODE SER UM INTERMEDIÁRIO NA REDE; "
                               "E COM O ADMINISTRADOR DO SERVIDOR O MODO DE ENTRADA DO USUÁRIO ") + f.user;
        break;
    case R::Refused:
        why = server + QStringLiteral(" RECUSOU A CONEXÃO");
        check = QStringLiteral("AS LINHAS DO ARQUIVO, COM O ADMINISTRADOR DO SERVIDOR");
        break;
    }
    // The words are added as the server's message, except for BadPort and BadLine: there they
    // relate to the file's content, and the cases above quote them where they help.
    return QStringLiteral("A CONEXÃO ") + f.purpose + QStringLiteral(" (ARQUIVO ") + f.file + QStringLiteral(") NÃO FOI ABERTA: ") + why +
           (f.words.isEmpty() || f.reason == R::BadPort || f.reason == R::BadLine ? QString()
                                                                                   : QStringLiteral(" (MENSAGEM: ") + f.words + QLatin1Char(')')) +
           QStringLiteral(". VERIFIQUE ") + check + QLatin1Char('.');
}

// The flag must be true whenever a write may have taken effect: the user is then told to look at
// the record first, as repeating could store it twice. With false the text promises that nothing
// was written.
QString mensagemSemResposta(const QString& purpose, bool unsure) {
    // The limit is read when the text is built, so it shows the setting in force at that moment.
    const QString head = QStringLiteral("O BANCO DE DADOS DA CONEXÃO ") + purpose + QStringLiteral(" NÃO RESPONDEU (LIMITE DE ") +
                         QString::number(db::statementTimeout()) + QStringLiteral(" SEGUNDOS)");
    const QString what = unsure ? QStringLiteral(" ENQUANTO GRAVAVA: A GRAVAÇÃO PODE TER SIDO CONCLUIDA OU NÃO. CONFIRA O REGISTRO ANTES DE "
                                                 "REPETIR A OPERAÇÃO")
                                : QStringLiteral(". A OPERAÇÃO FOI INTERROMPIDA E NADA DELA FOI GRAVADO");
    return head + what +
           QStringLiteral(". O SISTEMA CONTINUA EM USO: AGUARDE UM INSTANTE E TENTE NOVAMENTE; SE O BANCO DE DADOS CONTINUAR SEM "
                          "RESPONDER, INFORME AO SUPERVISOR DO SISTEMA VANTORIS");
}

namespace {
// A failure that is no fault of the program: what the abandoned step left open is let go (the
// server rolled back what a lost connection held) before the user is told anything.
void tellOutside(const QString& text, const QString& title) {
    // The rollback comes before the box because the box waits for the user, and an open
    // transaction would keep its locks on other workstations' rows all that time. A failing
    // rollback is swallowed so that the notice still appears.
    try {
        db::rollbackAll();
    } catch (const std::exception&) {
    }
    ui::MsgBox(text, ui::vbOKOnly | ui::vbExclamation, title);
}
} // namespace

// Neither registers the failure nor ends the program; control returns once the box is closed.
void AVISAR_SEM_RESPOSTA(const db::NoAnswer& e) { tellOutside(mensagemSemResposta(e.purpose(), e.unsure()), kTituloSemResposta); }

QString mensagemConexaoPerdida(const QString& purpose, const QString& words, bool unsure) {
    // The text that follows begins with a period, so one at the end is cut: "Server gone." becomes
    // "SERVER GONE" and the sentence goes on with ". O SISTEMA CONTINUA".
    QString said = words.trimmed().toUpper();
    if (said.endsWith(QLatin1Char('.'))) said.chop(1);
    return QStringLiteral("CONEXÃO ") + purpose + QStringLiteral(": ") + said +
           (unsure ? QStringLiteral(". CONFIRA O REGISTRO ANTES DE REPETIR A OPERAÇÃO") : QString()) +
           QStringLiteral(". O SISTEMA CONTINUA EM USO: QUANDO O BANCO DE DADOS ESTIVER NO AR, "
                          "TENTE NOVAMENTE; SE A CONEXÃO CONTINUAR FALHANDO, INFORME AO SUPERVISOR DO SISTEMA VANTORIS");
}

void AVISAR_CONEXAO_PERDIDA(const db::ConnectionLost& e) {
    // The next step opens the connection again.
    tellOutside(mensagemConexaoPerdida(e.purpose(), QString::fromUtf8(e.what()), e.unsure()), kTituloConexaoPerdida);
}

// By default InnoDB undoes just the statement that timed out. The promise that nothing was written
// rests on the rollbackAll in tellOutside, so this text belongs with that call.
QString mensagemRegistroEmUso() {
    return QStringLiteral("O REGISTRO ESTÁ EM USO EM OUTRA ESTAÇÃO E O SERVIDOR NÃO ESPEROU MAIS POR ELE: NADA DESTA OPERAÇÃO FOI GRAVADO. "
                          "O SISTEMA CONTINUA EM USO: TENTE NOVAMENTE EM INSTANTES");
}

// States that the error is already registered, so it is shown after mensagemErro and when a
// register number exists.
QString mensagemAjuda(qint64 nrErro, const QString& code, const QString& name) {
    return QStringLiteral("O SISTEMA VANTORIS VAI VERIFICAR - FIQUE SOSSEGADO !! ANOTE O ERRO -NR >> ") + QString::number(nrErro) +
           QStringLiteral(" CODIGO ") + code + QStringLiteral(" -") + name +
           QStringLiteral("- ESTA INFORMAÇÃO JA FOI REGISTRADA NO SISTEMA ,DESEJANDO ACOMPANHAR A SITUAÇÃO DO PROCESSO ,ANOTE OS DADOS DO ERRO E "
                          "UTILIZE O FORMULARIO RCFI,PARA MAIORES DETALHES INFORME SE COM O SUPERVISOR TECNICO DO SISTEMA VANTORIS !");
}

void REGISTRAR_ERRO(QObject* lblPKE, QObject* lblPRC) { REGISTRAR_ERRO(ui::textOf(lblPKE), ui::textOf(lblPRC)); }

// A direct caller sets g::CODIGO_ERRO and g::NOME_PROCEDIMENTO_ERRO beforehand, as only the two
// process texts arrive as arguments.
void REGISTRAR_ERRO(const QString& pkeText, const QString& prcText) {
    (void)kInstalled;
    // A failure met while reporting (a message box, a lookup) never reports again.
    if (g_reporting) ui::End(QStringLiteral("erro"), ui::kExitFailure);
    // The destructor clears the flag however this function is left, an exception included.
    struct Reporting {
        Reporting() { g_reporting = true; }
        ~Reporting() { g_reporting = false; }
    } reporting;
    // The failed step's open transactions are undone; the register rows are written apart.
    try {
        db::rollbackAll();
    } catch (const std::exception&) {
    }
    // The choice matters beyond the texts: the sign-in branch leaves the access log alone, the
    // other one closes the session's rows.
    const Context c = isSignInProcedure(prcText) ? signInContext(prcText) : mainWindowContext();
    if (g::CODIGO_ERRO.isEmpty()) g::CODIGO_ERRO = kSemCodigo;
    // Copies are taken so that the register and the messages show the same code and name, even if
    // the globals change while the report is under way.
    const QString code = g::CODIGO_ERRO;
    const QString name = g::NOME_PROCEDIMENTO_ERRO;
    qint64 nr = 0;
    std::optional<db::OpenFailure> unopened;
    try {
        nr = writeRegister(c, code, name, pkeText, prcText);
    } catch (const std::exception&) {
        // The register's connection that could not be opened is told: at a start it is the reason
        // the program cannot go on.
        if (const db::OpenFailure* f = db::lastOpenFailure()) unopened = *f;
        // The register cannot be written: the user still gets the code to note down.
        nr = 0;
        try {
            db::rollbackAll();
        } catch (const std::exception&) {
        }
    }
    // Comes before the boxes, so no connection is held while the user reads and notes the code.
    db::FECHAR_CONEXAO();
    try {
        if (nr > 0) {
            ui::MsgBox(mensagemErro(nr, code, name), ui::vbOKOnly | ui::vbCritical, kTituloErro);
            ui::MsgBox(mensagemAjuda(nr, code, name), ui::vbOKOnly | ui::vbCritical, kTituloAjuda);
        } else {
            // Nothing was registered: the user is told so, and given the code to pass on.
            ui::MsgBox(mensagemErroSemRegistro(code, name, unopened ? &*unopened : nullptr), ui::vbOKOnly | ui::vbCritical, kTituloErro);
        }
    } catch (const std::exception&) {
    }
    // Reached even when a message box throws, since that exception is swallowed above; the exit
    // code tells the starting process that the program failed.
    ui::End(QStringLiteral("erro"), ui::kExitFailure);
}
