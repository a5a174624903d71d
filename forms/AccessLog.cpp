#include "forms/AccessLog.h"
#include "common/Lookups.h"
#include "common/SharedAccess.h"
#include "db/Accounts.h"
#include "db/Sql.h"
#include "db/SqlError.h"
#include "platform/Ui.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kLog = QStringLiteral("VANTORIS_LOG");

QString timeText(const QDateTime& t) { return t.time().toString(QStringLiteral("HH:mm:ss")); }

// The blocking message of each log type; N is the row's user, C its computer.
QString blockMessage(const QString& type, const QString& user, const QString& computer) {
    if (type == QLatin1String("VANTORIS"))
        return QStringLiteral("POR MOTIVO DE SEGURANÇA SEU ACESSO AO SISTEMA  FOI BLOQUEADO,VOCE JA ESTA LOGADO EM OUTRO COMPUTADOR->>>>> ") + computer +
               QStringLiteral(" >>>>> FECHE O SEU ACESSO ,PARA PODER ABRIR OUTRO,OU A SUA MAQUINA TEVE QUEDA DE ENERGIA OU O SISTEMA REINICIOU ,PREENCHA A RCFI "
                              "PARA LIBERAR O SEU LOG,INFORMANDO CORRETAMENTE O QUE ACONTECEU,SE VOCE JA ESTA LOGADO EM OUTRO COMPUTADOR ,SAI DO MESMO OU "
                              "UTILIZE O ACESSO LOGADO ,O SISTEMA NÃO PERMITE O ACESSO SIMULTANEO DE USUARIO AO MESMO PC");
    static const QHash<QString, QString> heads = {
        {QStringLiteral("PRENOTA"), QStringLiteral("POR MOTIVO DE SEGURANÇA SEU ACESSO A PRENOTA FOI BLOQUEADO,EXISTE OUTRO USUARIO ->>>> ")},
        {QStringLiteral("FISCAL"), QStringLiteral("POR MOTIVO DE SEGURANÇA SEU ACESSO A NOTA FISCAL FOI BLOQUEADO,EXISTE OUTRO USUARIO ->>>> ")},
        {QStringLiteral("XML"), QStringLiteral("POR MOTIVO DE SEGURANÇA SEU ACESSO AO XML FOI BLOQUEADO,EXISTE OUTRO USUARIO ->>>> ")},
        {QStringLiteral("RDEREC"), QStringLiteral("POR MOTIVO DE SEGURANÇA SEU ACESSO AO RELATORIOS VIZOR FOI BLOQUEADO,EXISTE OUTRO USUARIO ->>>> ")},
        {QStringLiteral("RPECA"), QStringLiteral("POR MOTIVO DE SEGURANÇA SEU ACESSO AO RELATORIOS DE PEÇAS FOI BLOQUEADO,EXISTE OUTRO USUARIO ->>>> ")},
        {QStringLiteral("RSERVICO"), QStringLiteral("POR MOTIVO DE SEGURANÇA SEU ACESSO AO RELATORIOS DE SERVIÇO FOI BLOQUEADO,EXISTE OUTRO USUARIO ->>>> ")},
        {QStringLiteral("RTECNICO"), QStringLiteral("POR MOTIVO DE SEGURANÇA SEU ACESSO AO RELATORIOS TECNICO FOI BLOQUEADO,EXISTE OUTRO USUARIO ->>>> ")},
        {QStringLiteral("OS"), QStringLiteral("POR MOTIVO DE SEGURANÇA SEU ACESSO A REGISTRO DE SERVIÇO -GERAÇÃO DE OS  FOI BLOQUEADO INSTANTANEAMENTE PARA EVITAR "
                                              "DUPLICIDADE DE DADOS,AGUARDE UM INSTANTE E TENTE MAIS TARDE,EXISTE OUTRO USUARIO ->>>> ")},
    };
    auto it = heads.find(type);
    if (it == heads.end()) return QString();
    return *it + user + QStringLiteral(" >>> LOGADO NO COMPUTADOR->>>>> ") + computer + QStringLiteral(" >>>>> AGUARDE O USUARIO DESCONECTAR PARA PROSSEGUIR");
}

// Closes every open row of the user; the table as the current connection names it.
void releaseUser(const QString& table, qint64 cus) {
    const QDateTime now = ui::Now();
    db::Execute(QStringLiteral("UPDATE %1 SET DT_FECHA = ?, HR_FECHA = ?, SIT_REG = 'F' WHERE SIT_REG = 'E' AND CUS = ?").arg(table),
                {now.date(), timeText(now), cus});
}

// Each session this program opened holds a secret of its own in memory; its row keeps only the
// secret's hash. A session ended while the log did not answer writes the secret into its line, so
// a line closes a row only when the program that opened the row wrote it: a line typed, copied or
// cut short leaves the row, and so the lock, as it is.
QHash<qint64, QByteArray>& sessionSecrets() {
    static QHash<qint64, QByteArray> secrets;
    return secrets;
}

QByteArray newSecret() {
    quint32 words[8];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex();
}

QString hashOf(const QByteArray& secret) { return QString::fromLatin1(QCryptographicHash::hash(secret, QCryptographicHash::Sha256).toHex()); }

// The rows of sessions a program ended while the access-log database did not answer: one line
// each, "NR_LOG<tab>CUS<tab>COMPUTADOR<tab>yyyy-MM-dd<tab>HH:mm:ss<tab>secret" (when the session
// ended), in the settings folder, readable by its owner only. The folder may be shared by several
// computers (a network home): each program answers the lines of its own computer and keeps every
// other computer's line as it stands, for that computer's next start.
struct LeftRow {
    qint64 nrLog = 0;
    qint64 cus = 0;
    QString computer;
    QDateTime ended;
    QByteArray secret;
};

// What is read of the file, far above what a folder's computers ever leave waiting (a line is
// under 200 bytes; a computer leaves one per session open when the log stopped answering), and
// little enough that reading it and answering this computer's lines, a statement each, never
// keeps the sign-in dialog waiting. What passes either is dropped, closing nothing, and told.
constexpr qsizetype kMostBytes = 1 << 20;
constexpr int kMostLinesHere = 100;

QString leftRowsFile() { return db::settingsFolder() + QStringLiteral("/VANTORIS18_LOG_PENDENTE.txt"); }

bool anyLeftRows() {
    struct stat sb;
    return ::lstat(QFile::encodeName(leftRowsFile()).constData(), &sb) == 0 && sb.st_size > 0;
}

std::optional<LeftRow> parsedLine(const QByteArray& line) {
    const QList<QByteArray> f = line.split('\t');
    if (f.size() != 6) return std::nullopt;
    LeftRow r;
    r.nrLog = f[0].toLongLong();
    r.cus = f[1].toLongLong();
    r.computer = QString::fromUtf8(f[2]);
    r.ended = QDateTime(QDate::fromString(QString::fromLatin1(f[3]), QStringLiteral("yyyy-MM-dd")),
                        QTime::fromString(QString::fromLatin1(f[4]), QStringLiteral("HH:mm:ss")));
    r.secret = f[5];
    if (r.nrLog <= 0 || !r.ended.isValid()) return std::nullopt;
    return r;
}

QByteArray lineOf(const LeftRow& r) {
    return QByteArray::number(r.nrLog) + '\t' + QByteArray::number(r.cus) + '\t' + r.computer.toUtf8() + '\t' +
           r.ended.date().toString(QStringLiteral("yyyy-MM-dd")).toLatin1() + '\t' + timeText(r.ended).toLatin1() + '\t' + r.secret + '\n';
}

// The file is the program's own: a regular file of this user with no other name, never a path
// through a link. Anything else at its place (a symlink, a hard link to another file, a file of
// another user) is put aside, not written through, and a new file made in its stead.
bool ownFile(int fd) {
    struct stat sb;
    return ::fstat(fd, &sb) == 0 && S_ISREG(sb.st_mode) && sb.st_nlink == 1 && sb.st_uid == ::geteuid();
}

// Whether the open file is still the one the path names (not replaced while its lock was awaited).
bool stillAtPath(int fd, const QByteArray& path) {
    struct stat held, named;
    return ::fstat(fd, &held) == 0 && ::lstat(path.constData(), &named) == 0 && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

int openLocked() {
    const QByteArray path = QFile::encodeName(leftRowsFile());
    for (int tries = 0; tries < 5; ++tries) {
        int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 && !ownFile(fd)) {
            ::close(fd);
            fd = -1;
            errno = ELOOP;
        }
        if (fd < 0) {
            if (errno != ELOOP) return -1;
            // Removing the name leaves whatever it pointed at whole.
            if (::unlink(path.constData()) != 0 && errno != ENOENT) return -1;
            fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd < 0) continue;   // another program made it meanwhile: it is opened as it is
        }
        ::flock(fd, LOCK_EX);
        // A program that wrote the file again while this one waited put a new file at the path.
        if (stillAtPath(fd, path)) {
            // Owner-only whoever made it and whatever the mask: the lines hold secrets.
            if (::fchmod(fd, 0600) == 0) return fd;
            ::close(fd);
            return -1;
        }
        ::close(fd);
    }
    return -1;
}

// What went wrong with the file in one use of it, told once its lock is let go (the other programs
// of the workstation never wait on a box). A text is told once in a run.
struct FileFaults {
    bool cut = false;     // the file held more than is read: the rest was dropped
    QString unwritten;    // why it could not be written again: it stands as it was

    void tell(bool sessionLost) const {
        const QString file = QDir::toNativeSeparators(leftRowsFile());
        if (cut)
            once(QStringLiteral("O ARQUIVO %1 PASSAVA DO LIMITE DE %2 SESSÕES DESTE COMPUTADOR OU DE %3 KB: O QUE PASSOU DO LIMITE FOI "
                                "DESCARTADO SEM FECHAR NENHUM REGISTRO DE ACESSO")
                     .arg(file)
                     .arg(kMostLinesHere)
                     .arg(kMostBytes / 1024));
        if (unwritten.isEmpty()) return;
        if (sessionLost)
            once(QStringLiteral("O BANCO DE DADOS DO REGISTRO DE ACESSO NÃO RESPONDEU E A SESSÃO QUE TERMINOU NÃO PÔDE SER GUARDADA NO ARQUIVO "
                                "%1 (%2), QUE FICOU COMO ESTAVA: O PRÓXIMO ACESSO DESTE USUÁRIO NESTE COMPUTADOR FICARÁ BLOQUEADO ATÉ "
                                "QUE A RCFI LIBERE O SEU LOG")
                     .arg(file, unwritten));
        else
            once(QStringLiteral("NÃO FOI POSSÍVEL GRAVAR O ARQUIVO %1 (%2): ELE FICOU COMO ESTAVA, E AS SESSÕES QUE JÁ FORAM FECHADAS "
                                "SERÃO CONFERIDAS DE NOVO NO PRÓXIMO ACESSO")
                     .arg(file, unwritten));
    }
    static void once(const QString& text) {
        static QSet<QString> told;
        if (told.contains(text)) return;
        told.insert(text);
        ui::MsgBox(text, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("ATENÇÃO"));
    }
};

// The file held locked against the other programs of the workstation while it lives: the lines of
// this computer to answer, the others' as they stand. Written again, when it changed, as a whole
// new file put in the old one's place, so a write that fails leaves every earlier line.
class LeftRows {
public:
    explicit LeftRows(FileFaults& faults) : m_faults(faults) {
        m_fd = openLocked();
        if (m_fd < 0) return;
        QByteArray all;
        char buf[16384];
        for (ssize_t n; all.size() <= kMostBytes && (n = ::read(m_fd, buf, sizeof buf)) > 0;) all.append(buf, n);
        if (all.size() > kMostBytes) {
            // Only whole lines within the limit are read.
            all.truncate(all.lastIndexOf('\n', kMostBytes - 1) + 1);
            cutShort();
        }
        const QString here = ui::computerName();
        for (const QByteArray& line : all.split('\n')) {
            const std::optional<LeftRow> r = parsedLine(line);
            // A line of no known shape is dropped when the file is written again.
            if (!r) {
                if (!line.trimmed().isEmpty()) m_changed = true;
            } else if (r->computer != here) {
                m_others << line + '\n';
            } else if (rows.size() < kMostLinesHere) {
                rows << *r;
            } else {
                cutShort();
            }
        }
    }
    ~LeftRows() {
        if (m_fd < 0) return;
        if (m_changed) {
            QByteArray all = m_others.join();
            for (const LeftRow& r : rows) all += lineOf(r);
            // Under the lock, which the old file holds until this program lets it go.
            m_faults.unwritten = db::tryWriteOwnerOnly(leftRowsFile(), all);
        }
        ::close(m_fd);   // lets the lock go
    }
    LeftRows(const LeftRows&) = delete;
    LeftRows& operator=(const LeftRows&) = delete;
    bool usable() const { return m_fd >= 0; }
    void changed() { m_changed = true; }
    QList<LeftRow> rows;   // this computer's
private:
    void cutShort() {
        m_faults.cut = true;
        m_changed = true;
    }
    FileFaults& m_faults;
    QList<QByteArray> m_others;
    int m_fd = -1;
    bool m_changed = false;
};

void keepLeftRow(qint64 nrLog, qint64 cus, const QString& computer, const QDateTime& ended) {
    const QByteArray secret = sessionSecrets().value(nrLog);
    if (nrLog <= 0 || secret.isEmpty()) return;   // no row of its own was opened
    FileFaults faults;
    {
        errno = 0;
        LeftRows left(faults);
        if (!left.usable()) {
            faults.unwritten = errno ? QString::fromLocal8Bit(std::strerror(errno)) : QStringLiteral("em uso por outro programa");
        } else if (std::none_of(left.rows.cbegin(), left.rows.cend(), [&](const LeftRow& r) { return r.nrLog == nrLog; })) {
            left.rows << LeftRow{nrLog, cus, computer, ended, secret};
            left.changed();
        }
    }
    faults.tell(true);
    if (faults.unwritten.isEmpty()) db::armAnswerHook(true);
}

// At the start of a statement, after one that succeeded: a server that answers again closes the
// rows left waiting for it.
void retryWhenAnswered(const QString& server) {
    if (!anyLeftRows()) {
        db::armAnswerHook(false);
        return;
    }
    if (server != db::serverOf(kLog)) return;   // another server answered; the log's may not
    if (closeLeftSessions()) db::armAnswerHook(false);
}

const bool kHooked = [] {
    db::setAnswerHook(&retryWhenAnswered);
    return true;
}();

} // namespace

bool closeLeftSessions() {
    (void)kHooked;
    // One call handles every line under the file's lock; the statements it sends never call the
    // answer hook (which would come back here and wait for the lock this call holds).
    static thread_local bool running = false;
    if (running) return false;
    if (!anyLeftRows()) return true;
    running = true;
    db::armAnswerHook(false);
    bool waiting = true;
    struct Done {
        bool& running;
        bool& waiting;
        ~Done() {
            db::armAnswerHook(waiting);
            running = false;
        }
    } done{running, waiting};
    FileFaults faults;
    try {
        LeftRows left(faults);
        if (!left.usable()) return false;
        const QString here = ui::computerName();
        while (!left.rows.isEmpty()) {
            const LeftRow& r = left.rows.front();
            // A line whose secret is not the row's closes nothing; it is dropped once the server
            // answered for it, as is a line once its row is closed. A line the server did not
            // answer for stays for the next try.
            if (!r.secret.isEmpty()) {
                shared::ConnectionScope c(kLog);
                db::Execute(QStringLiteral("UPDATE VANTORIS_LOG SET DT_FECHA = ?, HR_FECHA = ?, SIT_REG = 'F' "
                                           "WHERE NR_LOG = ? AND CUS = ? AND COMPUTADOR = ? AND TIPO_LOG = 'VANTORIS' AND SIT_REG = 'E' "
                                           "AND HASH_SESSAO = ?"),
                            {r.ended.date(), timeText(r.ended), r.nrLog, r.cus, here, hashOf(r.secret)});
            }
            left.rows.removeFirst();
            left.changed();
        }
    } catch (...) {
        faults.tell(false);
        throw;
    }
    faults.tell(false);
    waiting = false;
    return true;
}

bool closeEndingSession(qint64 cus, qint64 nrLog, const QString& computer) {
    const QDateTime ended = ui::Now();
    try {
        closeLeftSessions();
    } catch (const std::exception&) {
        // Still waiting: they are tried again with this one.
    }
    try {
        FECHAR_VANTORIS_LOG(QStringLiteral("VANTORIS"), cus);
        return true;
    } catch (const db::NoAnswer&) {
        keepLeftRow(nrLog, cus, computer, ended);
        return false;
    } catch (const std::exception&) {
        keepLeftRow(nrLog, cus, computer, ended);
        throw;
    }
}

qint64 ABRIR_VANTORIS_LOG(qint64 cus, qint64 cms, const QString& computer) {
    const QDateTime now = ui::Now();
    const QByteArray secret = newSecret();
    shared::ConnectionScope c(kLog);
    const qint64 nr = db::NewRow(QStringLiteral("VANTORIS_LOG"))
                          .set(QStringLiteral("CUS"), cus)
                          .set(QStringLiteral("CMS"), cms)
                          .set(QStringLiteral("COMPUTADOR"), computer)
                          .set(QStringLiteral("TIPO_LOG"), QStringLiteral("VANTORIS"))
                          .set(QStringLiteral("DT_ABRE"), now.date())
                          .set(QStringLiteral("HR_ABRE"), timeText(now))
                          .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
                          .set(QStringLiteral("HASH_SESSAO"), hashOf(secret))
                          .Update();
    if (nr > 0) sessionSecrets().insert(nr, secret);
    return nr;
}

void FECHAR_VANTORIS_LOG(const QString& logType, qint64 cus) {
    const QDateTime now = ui::Now();
    shared::ConnectionScope c(kLog);
    db::Execute(QStringLiteral("UPDATE VANTORIS_LOG SET DT_FECHA = ?, HR_FECHA = ?, SIT_REG = 'F' WHERE SIT_REG = 'E' AND TIPO_LOG = ? AND CUS = ?"),
                {now.date(), timeText(now), logType, cus});
}

void LIBERAR_VANTORIS_LOG(qint64 cus) {
    shared::ConnectionScope c(kLog);
    releaseUser(QStringLiteral("VANTORIS_LOG"), cus);
}

bool LIBERAR_VANTORIS_LOG_JUNTO(const QString& purpose, qint64 cus) {
    const QString table = shared::tableFrom(purpose, kLog, QStringLiteral("VANTORIS_LOG"));
    if (table.isEmpty()) return false;
    shared::openOrFail(purpose);
    releaseUser(table, cus);
    return true;
}

bool VERIFICAR_VANTORIS_LOG(const QString& logType, qint64 cus, const QString& computer, qint64 cms) {
    qint64 holder = 0;
    QString holderComputer;
    {
        shared::ConnectionScope c(kLog);
        QString sql = QStringLiteral("SELECT CUS, COMPUTADOR FROM VANTORIS_LOG WHERE SIT_REG = 'E' AND TIPO_LOG = ? AND COMPUTADOR = ? AND CMS = ?");
        QVariantList params{logType, computer, cms};
        if (logType == QLatin1String("VANTORIS")) {
            sql += QStringLiteral(" AND CUS = ?");
            params << cus;
        }
        db::Recordset rs(sql + QStringLiteral(" ORDER BY NR_LOG LIMIT 1"), params);
        if (rs.EOF_()) {
            // Nothing blocks: the user's stale rows everywhere are released.
            releaseUser(QStringLiteral("VANTORIS_LOG"), cus);
            return true;
        }
        holder = rs[QStringLiteral("CUS")].toLong();
        holderComputer = rs[QStringLiteral("COMPUTADOR")].toString();
    }
    const QString user = logType == QLatin1String("VANTORIS") ? QString() : OBTER_NOME_USUARIO(holder);
    const QString message = blockMessage(logType, user, holderComputer);
    if (!message.isEmpty()) ui::MsgBox(message, ui::vbOKOnly);
    return false;
}
