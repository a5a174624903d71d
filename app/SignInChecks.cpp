/*
 * Decides whether the program may start and who may use it. At start the connections and the
 * schema of each configured purpose are checked, and a failure ends the program or refuses access
 * with a message. Sign-in then looks up the name, verifies the password against an Argon2 hash and
 * tests the permission of the requested module, while failed attempts are counted by name and
 * computer to make further tries wait. Lookups for the computer, department and password date
 * complete it. Most refusals show their message here, so callers need only act on the result.
 */
#include "app/SignInChecks.h"
#include "common/SharedAccess.h"
#include "db/Connection.h"
#include "db/Migrations.h"
#include "db/Schema.h"
#include "db/Sql.h"
#include "db/SqlError.h"
#include "forms/ErrorReporter.h"
#include "base/RuntimeError.h"
#include "platform/Ui.h"

#include <sodium.h>

namespace signin {

const QString kConnectionFailed = QStringLiteral(
    "A Conexao Com o Banco de dados MYSQL , não foi aberta,INFORME AO SUPERVISOR DO SISTEMA VANTORIS 18");
const QString kAccessDenied = QStringLiteral("ACESSO NEGADO!!!!!!. CERTIFIQUE SE COM O SUPERVISOR O SEU ACESSO.  !");

// With three steps missing the text names the first and adds "(E MAIS 2)"; with one missing
// nothing is added. The three texts go in through a single arg call, so a percent sign inside a
// database name isn't taken for a placeholder.
QString schemaBehindMessage(const QString& database, const QString& firstMissing, int missing) {
    return QStringLiteral("O BANCO DE DADOS %1 ESTÁ EM UMA VERSÃO ANTERIOR À DESTE PROGRAMA: FALTA O PASSO %2%3. "
                          "O ACESSO NÃO FOI LIBERADO. INFORME AO SUPERVISOR DO SISTEMA: O COMANDO tesron-setup APLICA OS PASSOS "
                          "QUE FALTAM (NUM SERVIDOR DE PRODUÇÃO, tesron-setup --print-sql OS MOSTRA PARA O ADMINISTRADOR APLICAR).")
        .arg(database, firstMissing,
             missing > 1 ? QStringLiteral(" (E MAIS %1)").arg(missing - 1) : QString());
}

// A warning, not a refusal: VERIFICAR_ESQUEMA shows it and lets the start go on.
QString schemaAheadMessage(const QString& database, const QString& unknown) {
    return QStringLiteral("O BANCO DE DADOS %1 JÁ ESTÁ EM UMA VERSÃO POSTERIOR À DESTE PROGRAMA (PASSO %2, QUE ESTE PROGRAMA NÃO "
                          "CONHECE): UMA VERSÃO MAIS NOVA DO PROGRAMA JÁ O ATUALIZOU. ATUALIZE ESTE PROGRAMA; ATÉ LÁ, ALGUMA TELA PODE FALHAR.")
        .arg(database, unknown);
}

QString schemaAlteredMessage(const QString& database, const QString& step) {
    return QStringLiteral("O BANCO DE DADOS %1 REGISTRA O PASSO %2 APLICADO DE UM ARQUIVO DIFERENTE DO DESTE PROGRAMA: A ESTRUTURA "
                          "PODE NÃO SER A QUE ESTE PROGRAMA ESPERA. O ACESSO NÃO FOI LIBERADO. INFORME AO SUPERVISOR DO SISTEMA: "
                          "O COMANDO tesron-setup TAMBÉM RECUSA ESTE BANCO ATÉ QUE O PASSO SEJA CONFERIDO.")
        .arg(database, step);
}

// The text promises that nothing was saved, so it fits just those cases where no write is in
// doubt. The reason is joined on with +, which leaves a percent sign in it alone.
QString startRefusedMessage(const QString& reason) {
    return QStringLiteral("O SISTEMA VANTORIS NÃO PÔDE SER INICIADO: ") + reason +
           QStringLiteral(" O PROGRAMA SERÁ ENCERRADO; NADA FOI GRAVADO. INFORME AO SUPERVISOR DO SISTEMA VANTORIS SE NÃO PUDER VERIFICAR.");
}

// Each purpose is opened once as a trial. The failure is fetched before the connection is closed,
// and a purpose passes when the connection flag is set or no failure was noted. The first one that
// doesn't pass is reported and the program ends with the failure code.
void VERIFICAR_CONEXOES() {
    for (const QString& purpose : db::setupPurposes()) {
        db::ABRIR_CONEXAO(purpose);
        const db::OpenFailure* f = db::lastOpenFailure();
        db::FECHAR_CONEXAO();
        if (db::CONEXAO_ABERTA != 0 || !f) continue;
        ui::MsgBox(startRefusedMessage(mensagemConexaoNaoAberta(*f)), ui::vbOKOnly | ui::vbCritical, kTituloErro);
        ui::End(QStringLiteral("conexao"), ui::kExitFailure);
    }
}

void AVISAR_INICIO_SEM_RESPOSTA(const QString& purpose) {
    // A server that has stopped answering may fail the rollback as well. That error is swallowed
    // so the user still gets the message below.
    try {
        db::rollbackAll();
    } catch (const std::exception&) {
    }
    const db::ServerAddress a = db::serverAddressOf(purpose);
    // The first arg call fills the three texts %1 to %3 and the second the number %4, since the
    // form of arg that takes several values accepts strings only.
    ui::MsgBox(startRefusedMessage(QStringLiteral("O BANCO DE DADOS DA CONEXÃO %1 (ARQUIVO %2, SERVIDOR %3) NÃO RESPONDEU EM %4 SEGUNDOS. "
                                                  "VERIFIQUE SE O SERVIDOR DO BANCO DE DADOS ESTÁ LIGADO E RESPONDE, E INICIE O PROGRAMA "
                                                  "NOVAMENTE.")
                                       .arg(purpose, db::iniFileFor(purpose), a.shown())
                                       .arg(db::statementTimeout())),
               ui::vbOKOnly | ui::vbExclamation, kTituloSemResposta);
    ui::End(QStringLiteral("sem resposta"), ui::kExitFailure);
}

void AVISAR_INICIO_CONEXAO_PERDIDA(const db::ConnectionLost& e) {
    // NoAnswer is a special case of ConnectionLost with its own wording and time limit, so it is
    // picked out before the general message is built.
    if (dynamic_cast<const db::NoAnswer*>(&e)) AVISAR_INICIO_SEM_RESPOSTA(e.purpose());
    try {
        db::rollbackAll();
    } catch (const std::exception&) {
    }
    const db::ServerAddress a = db::serverAddressOf(e.purpose());
    // The engine's words are fitted into the middle of a sentence: trimmed, upper-cased and freed
    // of a closing full stop, because the text adds its own. "Connection lost." becomes
    // "CONNECTION LOST".
    QString said = QString::fromUtf8(e.what()).trimmed().toUpper();
    if (said.endsWith(QLatin1Char('.'))) said.chop(1);
    const QString reason = QStringLiteral("A CONEXÃO %1 (ARQUIVO %2, SERVIDOR %3): %4. VERIFIQUE SE O SERVIDOR DO BANCO DE DADOS ESTÁ NO AR "
                                          "E INICIE O PROGRAMA NOVAMENTE.")
                               .arg(e.purpose(), db::iniFileFor(e.purpose()), a.shown(), said);
    // A write that may have gone through is said so by the engine's words, never "nothing was saved".
    ui::MsgBox(e.unsure() ? QStringLiteral("O SISTEMA VANTORIS NÃO PÔDE SER INICIADO: ") + reason + QStringLiteral(" O PROGRAMA SERÁ ENCERRADO.")
                          : startRefusedMessage(reason),
               ui::vbOKOnly | ui::vbExclamation, kTituloConexaoPerdida);
    ui::End(QStringLiteral("conexao perdida"), ui::kExitFailure);
}

// False means that access must not be given: a step was applied from another file, or steps are
// missing. A database that is ahead brings a warning, and the loop goes on to the next purpose.
bool VERIFICAR_ESQUEMA() {
    for (const QString& purpose : db::setupPurposes()) {
        db::ABRIR_CONEXAO(purpose);
        // A purpose that didn't open is passed over here; reporting it is the work of
        // VERIFICAR_CONEXOES.
        if (db::CONEXAO_ABERTA == 0) continue;
        const QString database = db::CONEXAO_BANCO().databaseName();
        // Read as every statement of the program: a server that stops answering is told so, in time.
        const auto applied = db::appliedStepsHere(database);
        db::FECHAR_CONEXAO();
        // When no list of applied steps comes back, an empty one is compared, so the database
        // counts as having none of this program's steps. The connection is closed by now, which is
        // why its name was read earlier.
        const db::VersionGap gap = db::compareSteps(db::builtStepNames(purpose), applied.value_or(QVector<db::AppliedStep>()),
                                                    db::builtStepChecksums(purpose));
        // A step applied from another file may have made another structure: refused, as the set-up refuses it.
        if (!gap.altered.isEmpty()) {
            ui::MsgBox(schemaAlteredMessage(database, gap.altered), ui::vbCritical, QStringLiteral("ATENÇÃO"));
            return false;
        }
        if (gap.behind()) {
            ui::MsgBox(schemaBehindMessage(database, gap.firstMissing, gap.missing), ui::vbCritical, QStringLiteral("ATENÇÃO"));
            return false;
        }
        if (gap.ahead()) ui::MsgBox(schemaAheadMessage(database, gap.unknown), ui::vbExclamation, QStringLiteral("ATENÇÃO"));
    }
    return true;
}

namespace {

// sodium_init gives a negative value on failure and 0 or 1 otherwise. The static makes it run
// once; a failure is remembered, and each later call throws again.
void ensureSodium() {
    static const bool ok = sodium_init() >= 0;
    if (!ok) throw ui::RuntimeError(QStringLiteral("libsodium"));
}

// Works on a copy, as the called function changes its argument. Hashing and verifying both pass
// through here: if one side stopped trimming, a password typed with outer blanks would no longer
// match its hash.
QString trimmed(const QString& s) {
    QString t = s;
    db::EMBARALHAR_SENHA(t);   // trims like the scramble does
    return t;
}

// Ties a module number to the SISINI_ACESSO column that must hold 'S' and to the message shown
// when it doesn't.
struct ModuleRule {
    int module;
    const char* column;
    const char* message;
};

const char* kPainel = " ACESSO NÃO PERMITIDO AO MODULO DE PAINEL DE CONTROLE-VERIFIQUE O SEU MODELO DE ACESSO COM O SUPERVISOR DO SISTEMA";
const char* kFiscal = " ACESSO NÃO PERMITIDO AO MODULO FISCAL-VERIFIQUE O SEU MODELO DE ACESSO COM O SUPERVISOR DO SISTEMA";
const char* kMorvan = " ACESSO NÃO PERMITIDO AO MODULO MORVAN-VERIFIQUE O SEU MODELO DE ACESSO COM O SUPERVISOR DO SISTEMA";
const char* kVizor = " ACESSO NÃO PERMITIDO AO MODULO VIZOR-VERIFIQUE O SEU MODELO DE ACESSO COM O SUPERVISOR DO SISTEMA";
const char* kFerr = " ACESSO NÃO PERMITIDO AO MODULO FERRAMENTARIA-VERIFIQUE O SEU MODELO DE ACESSO COM O SUPERVISOR DO SISTEMA";

// Two modules may share a column: 7 and 15 both read P_MORVAN, 16 and 17 both P_FATLOG. A number
// without a row, such as 13, gets no permission test in VALIDAR_ACESSO.
const ModuleRule kModuleRules[] = {
    {1, "P_SIS", kPainel},     {2, "P_ESTQ", kFiscal},   {3, "P_FIN", kFiscal},     {4, "P_VDA", kFiscal},
    {5, "P_ADM", kFiscal},     {6, "P_FISCAL", kFiscal}, {7, "P_MORVAN", kMorvan},  {8, "P_SGI", kMorvan},
    {9, "P_CPRA", kMorvan},    {10, "P_DER", kVizor},    {11, "P_SERV", kVizor},    {12, "P_SPED", kVizor},
    {15, "P_MORVAN", kVizor},  {16, "P_FATLOG", kVizor}, {17, "P_FATLOG", kVizor},  {18, "P_CONTAB", kVizor},
    {19, "P_FERR", kFerr},     {20, "P_CHFABR", kVizor},
};

// The text libsodium makes for a password starts with this prefix. Anything else, an empty value
// included, doesn't count as a usable password.
bool isHash(const QString& stored) { return stored.startsWith(QLatin1String("$argon2")); }

// The salt and cost settings are read from the hash itself, so no other value has to be stored.
// The typed text must be turned into UTF-8 just as hashPassword does it, or accented passwords
// would fail.
bool verifyHash(const QString& hash, const QString& typed) {
    ensureSodium();
    const QByteArray h = hash.toLatin1();
    const QByteArray pw = trimmed(typed).toUtf8();
    return crypto_pwhash_str_verify(h.constData(), pw.constData(), quint64(pw.size())) == 0;
}

// Made as hashPassword makes a stored password, from a password nobody kept: verifying
// against it costs what verifying a real one costs, and nothing ever matches it.
const QString kDummyHash = QStringLiteral(
    "$argon2id$v=19$m=65536,t=2,p=1$UJms5qDCw5dSSEmcK/Seng$HxbvC688H0nkPbs7GhXMA5Z9Rz7hartI0pwtuUJDLTI");

const QString kLog = QStringLiteral("VANTORIS_LOG");
// Four failures cost nothing; the fifth starts the waiting.
const int kFreeFailures = 5;
const int kLongestWait = 30;   // seconds
const int kNameRoom = 255;     // VANTORIS_LOG_FALHA.USUARIO

QString timeText(const QDateTime& t) { return t.time().toString(QStringLiteral("HH:mm:ss")); }

// The name the failures are counted under: one count whatever the case it was typed in.
QString failureKey(const QString& login) { return upperKeys(login).left(kNameRoom); }

} // namespace

// Converts character by character, so the length never changes: "ß" stays one character, where
// QString's own toUpper would make "SS" of it.
QString upperKeys(const QString& s) {
    QString u = s;
    for (QChar& c : u) c = c.toUpper();
    return u;
}

// Each call draws a new random salt, so the same password gives a different text every time;
// compare through verifyPassword, never with ==. The call fails when the memory for the hash can't
// be had, and that is thrown rather than storing an unusable value.
QString hashPassword(const QString& password) {
    ensureSodium();
    const QByteArray pw = trimmed(password).toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, pw.constData(), quint64(pw.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw ui::RuntimeError(QStringLiteral("Memória insuficiente"));
    return QString::fromLatin1(out);
}

bool verifyPassword(const QString& stored, const QString& typed) {
    return isHash(stored) && verifyHash(stored, typed);
}

// Returns the user's CUS, or 0 when refused. Each refusal has shown its message by then, and a
// caller that passes why also learns the kind: connection, credentials or module.
int VALIDAR_ACESSO(const QString& login, const QString& password, int moduleCode, Refusal* why) {
    auto refuse = [why](Refusal r) {
        if (why) *why = r;
        return 0;
    };
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    if (db::CONEXAO_ABERTA == 0) {
        ui::MsgBox(kConnectionFailed, ui::vbOKOnly);
        return refuse(Refusal::Connection);
    }
    // The column's collation takes accents, full-width letters and trailing blanks as
    // equal: of the rows it finds, only the one spelt as typed counts, letter for letter
    // (the letters' case aside, as the dialog upper-cases every key).
    db::Recordset rs(QStringLiteral("SELECT * FROM SISINI_ACESSO WHERE SIT_REG = 'E' AND USUARIO = ?"), {login});
    while (!rs.EOF_() && upperKeys(rs[QStringLiteral("USUARIO")].toString()) != upperKeys(login)) rs.MoveNext();
    // A name that wasn't found gives an empty text, which isHash turns down below.
    const QString stored = rs.EOF_() ? QString() : rs[QStringLiteral("ACESSO")].toString();
    // A name without a usable row is checked against the dummy, so it takes as long to refuse.
    const bool matches = verifyHash(isHash(stored) ? stored : kDummyHash, password);
    // The hash test is repeated because the check may have run against the dummy: a row without a
    // usable hash is refused whatever that check returned. An unknown name and a wrong password
    // get the same message.
    if (!matches || !isHash(stored)) {
        ui::MsgBox(kAccessDenied, ui::vbExclamation, QStringLiteral("ATENÇÃO"));
        return refuse(Refusal::Credentials);
    }
    // Finds the row of the requested module and asks for 'S' in its column. For module 6 that is
    // P_FISCAL; any other value there refuses with the row's message. A code outside the table
    // falls through to the success path.
    for (const ModuleRule& r : kModuleRules) {
        if (r.module != moduleCode) continue;
        if (!db::eq(rs[QLatin1String(r.column)], QStringLiteral("S"))) {
            ui::MsgBox(QString::fromUtf8(r.message), ui::vbOKOnly);
            return refuse(Refusal::Module);
        }
        break;
    }
    const int cus = rs[QStringLiteral("CUS")].toInt();
    db::FECHAR_CONEXAO();
    if (why) *why = Refusal::None;
    return cus;
}

// Date and time go into separate columns in whole seconds, and retryAfter joins them again.
// SIT_REG 'E' makes the row count.
void recordFailure(const QString& login, const QString& computer, const QDateTime& at) {
    shared::ConnectionScope c(kLog);
    db::NewRow(QStringLiteral("VANTORIS_LOG_FALHA"))
        .set(QStringLiteral("USUARIO"), failureKey(login))
        .set(QStringLiteral("COMPUTADOR"), computer)
        .set(QStringLiteral("DT_EM"), at.date())
        .set(QStringLiteral("HR_EM"), timeText(at))
        .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
        .Update();
}

// The rows stay in the table; the changed mark takes them out of the count that retryAfter makes.
// Failures of the same name on another computer keep counting.
void clearFailures(const QString& login, const QString& computer) {
    shared::ConnectionScope c(kLog);
    db::Execute(QStringLiteral("UPDATE VANTORIS_LOG_FALHA SET SIT_REG = 'F' WHERE SIT_REG = 'E' AND USUARIO = ? AND COMPUTADOR = ?"),
                {failureKey(login), computer});
}

// Gives the moment from which another try is allowed, or nothing when one is allowed now. The wait
// doubles with each failure from the fifth on: 1, 2, 4, 8 and 16 seconds, then 30. Seven failures
// with the last at 10:00:00 give 10:00:04.
std::optional<QDateTime> retryAfter(const QString& login, const QString& computer, const QDateTime& now) {
    shared::ConnectionScope c(kLog);
    db::Recordset rs(QStringLiteral("SELECT COUNT(*) AS N, MAX(TIMESTAMP(DT_EM, HR_EM)) AS ULTIMA FROM VANTORIS_LOG_FALHA "
                                    "WHERE SIT_REG = 'E' AND USUARIO = ? AND COMPUTADOR = ?"),
                     {failureKey(login), computer});
    // An aggregate without GROUP BY returns one row even when nothing matches, with N as 0, so no
    // end-of-data test is needed.
    const qint64 failures = rs[QStringLiteral("N")].toLong();
    if (failures < kFreeFailures) return std::nullopt;
    const QDateTime last = rs[QStringLiteral("ULTIMA")].value().toDateTime();
    if (!last.isValid()) return std::nullopt;
    const qint64 doublings = failures - kFreeFailures;
    // From ten failures on the limit is taken directly, so the shift never grows past what an int
    // can hold, however many failures there are.
    const int wait = doublings >= 5 ? kLongestWait : std::min(kLongestWait, 1 << doublings);
    // Counted in whole seconds, as the failures are recorded.
    const QDateTime at = last.addSecs(wait);
    // The fraction is cut off because the failures are stored without one; both sides are then
    // compared in the same unit.
    const QDateTime second(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
    if (second >= at) return std::nullopt;
    return at;
}

QString waitMessage(const QDateTime& retryAt, const QDateTime& now) {
    const QDateTime second(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
    // Never less than 1, so the text doesn't announce zero seconds. At 10:00:01.7 with a retry at
    // 10:00:04 the second counts as 10:00:01 and the message says 3.
    const qint64 left = std::max<qint64>(1, second.secsTo(retryAt));
    return QStringLiteral("MUITAS TENTATIVAS DE ACESSO SEM SUCESSO COM ESTE USUARIO NESTE COMPUTADOR. "
                          "AGUARDE E TENTE NOVAMENTE A PARTIR DAS ") +
           retryAt.time().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(" (EM ") + QString::number(left) +
           (left == 1 ? QStringLiteral(" SEGUNDO)") : QStringLiteral(" SEGUNDOS)"));
}

// Tests whether this user may work on this computer. The computer's type picks the value that has
// to agree: the user, the department or the sector. An unknown computer is refused with a message.
bool VALIDAR_COMPUTADOR(int cus, int cCUVNT, int setor, int doe) {
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    db::Recordset rs(QStringLiteral(
        "SELECT C.cCUVNT, C.COMPUTADOR, C.IDtCUVNT, T.TIPO_USO, M.*, P.INCLUIR, P.EDITAR, P.EXCLUIR, P.CONSULTAR, P.ESTORNAR, "
        "PU.CUS AS PU_CUS, U.NOME AS PU_NOME, PD.DOE AS PD_DOE, D.NOME_DEPTO, PS.SETOR AS PS_SETOR, S.NOME_SETOR, "
        "S.DOE AS PS_DOE, Z.STATUS "
        "FROM VANTORIS_COMPUTADOR C "
        "LEFT JOIN vantoris_computador_idtipo T ON T.IDtCUVNT = C.IDtCUVNT "
        "LEFT JOIN VANTORIS_COMPUTADOR_MODULO M ON M.cCUVNT = C.cCUVNT "
        "LEFT JOIN VANTORIS_COMPUTADOR_PERMISSAO P ON P.cCUVNT = C.cCUVNT "
        "LEFT JOIN VANTORIS_COMPUTADOR_PERMISSAO_USUARIO PU ON PU.cCUVNT = C.cCUVNT "
        "LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = PU.CUS "
        "LEFT JOIN VANTORIS_COMPUTADOR_PERMISSAO_DEPTO PD ON PD.cCUVNT = C.cCUVNT "
        "LEFT JOIN sis_rs_empresa_diretoria_depto D ON D.DOE = PD.DOE "
        "LEFT JOIN VANTORIS_COMPUTADOR_PERMISSAO_DEPTO_SETOR PS ON PS.cCUVNT = C.cCUVNT "
        "LEFT JOIN sis_rs_empresa_diretoria_depto_setor S ON S.SETOR = PS.SETOR "
        "LEFT JOIN ztr_status Z ON Z.SPK = C.SPK "
        "WHERE C.SIT_REG = 'E' AND C.cCUVNT = ? LIMIT 1"), {cCUVNT});
    bool answer = false;
    if (rs.EOF_()) {
        ui::MsgBox(QStringLiteral("Este Computador Não Foi Localizado ,Pelo Sistema ,Verifique Com o Supervisor Do Sistema O Acesso Deste PC,CADADSTRO NÃO LOCALIZADO"));
    } else {
        const int type = int(rs[QStringLiteral("IDtCUVNT")].toLong());
        // A null column means that the left join found no matching permission, and that refuses.
        // Otherwise the stored number must equal the user's own.
        auto check = [&](const char* column, qint64 given, const char* who) {
            const db::Field f = rs[QLatin1String(column)];
            if (f.isNull()) return false;
            if (f.toLong() != given) {
                ui::MsgBox(QStringLiteral("POR MOTIVO DE SEGURANCA - CTRL PC - O SEU USUARIO , ") + QLatin1String(who) +
                           QStringLiteral(" NÃO ESTA HABILITADO A USAR ESTE PC ,VERIFIQUE A SUA CONFIGURAÇÃO DE SEGURANÇA PARA PODER ACESSAR ESTE PC"));
                return false;
            }
            return true;
        };
        // With type 2 and a stored department of 4, a user of department 4 passes and one of 5 is
        // told that the department isn't enabled. Types other than 1 to 3 set no such limit.
        switch (type) {
        case 1: answer = check("PU_CUS", cus, "-USUARIO-"); break;
        case 2: answer = check("PD_DOE", doe, "DEPTO DO USUARIO"); break;
        case 3: answer = check("PS_SETOR", setor, "SETOR DO USUARIO"); break;
        default: answer = true; break;
        }
    }
    db::FECHAR_CONEXAO();
    return answer;
}

// Answers 0 both when no active registration exists and when its cRSS is null.
int OBTER_CLIENTE_REGISTRADO(int) {
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    const QVariant v = db::scalar(QStringLiteral("SELECT cRSS FROM VANTORIS_REGCLI WHERE SIT_REG = 'E' LIMIT 1"));
    db::FECHAR_CONEXAO();
    return v.isNull() ? 0 : v.toInt();
}

// An active row without a date is answered with today's, so it reads as a password changed today.
// An empty text means that there is no active row or no connection.
QString OBTER_DATA_SENHA(int cus) {
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    if (db::CONEXAO_ABERTA == 0) {
        ui::MsgBox(kConnectionFailed, ui::vbOKOnly);
        return QString();
    }
    db::Recordset rs(QStringLiteral("SELECT DT_ATUA FROM SISINI_ACESSO WHERE SIT_REG = 'E' AND CUS = ? LIMIT 1"), {cus});
    QString r;
    if (!rs.EOF_()) {
        const db::Field f = rs[QStringLiteral("DT_ATUA")];
        r = f.isNull() ? ui::Date().toString(QStringLiteral("dd/MM/yyyy")) : f.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    }
    db::FECHAR_CONEXAO();
    return r;
}

// Goes in two steps: the user's cRS, taken where IDtRS is 3, then the sector stored for that cRS.
// A null or zero cRS skips the second query. Of several active sectors the one with the lowest ID
// counts, and 0 means none was found.
int OBTER_SETOR_USUARIO(int cus) {
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    const QVariant crs = db::scalar(QStringLiteral("SELECT cRS FROM SIS_SRS_USUARIO WHERE SIT_REG = 'E' AND CUS = ? AND IDtRS = 3 LIMIT 1"), {cus});
    int setor = 0;
    if (!crs.isNull() && crs.toLongLong() != 0) {
        const QVariant s = db::scalar(QStringLiteral("SELECT SETOR FROM SIS_RS_FUNCIONARIO_SETOR WHERE SIT_REG = 'E' AND cRS = ? ORDER BY ID LIMIT 1"), {crs});
        setor = s.isNull() ? 0 : s.toInt();
    }
    db::FECHAR_CONEXAO();
    return setor;
}

// Answers 0 when the sector has no active row or no department, the same "none" that
// OBTER_SETOR_USUARIO gives.
int OBTER_DEPTO_SETOR(int setor) {
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    const QVariant d = db::scalar(QStringLiteral("SELECT DOE FROM sis_rs_empresa_diretoria_depto_setor WHERE SIT_REG = 'E' AND SETOR = ? LIMIT 1"), {setor});
    db::FECHAR_CONEXAO();
    return d.isNull() ? 0 : d.toInt();
}

} // namespace signin
