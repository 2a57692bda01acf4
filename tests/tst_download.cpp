#include "datarows.h"
#include "heapmeter.h"
#include "rawserver.h"
#include "support.h"

#include "core/mrvpartialfile.h"
#include "download/mrvdownloadsilentinput.h"
#include "download/mrvdownloadurl.h"
#include "download/mrvdownloaduserinput.h"
#include "download/mrvredirectpolicy.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSslError>
#include <QTemporaryDir>

namespace {

// "3 ann:pass ssl" follows three redirects, knows a password and accepts SSL errors.
struct Handler : MRVDownloadUserInputAbstract
{
    explicit Handler(const QString &can = {})
        : words(can.split(' '))
        , redirects(words.at(0).toInt())
        , sslErrors(words.contains("ssl")            ? 9
                        : words.contains("ssl-once") ? 1
                                                     : 0)
    {
    }
    bool authenticate(const QString &realm, const QUrl &, QString *user, QString *password) override
    {
        asked("password");
        given = *user + ':' + *password;
        const QStringList pair = words.constLast().split(':');
        *user = pair.at(0);
        *password = pair.value(1);
        return realm == "Drafts" && pair.size() == 2;
    }
    bool redirectTo(const QUrl &) override
    {
        asked("redirect");
        return redirects-- > 0;
    }
    bool ignoreSslErrors(const QStringList &errors) override
    {
        return !errors.value(0).isEmpty() && sslErrors-- > 0;
    }

    QStringList words;
    int redirects;
    int sslErrors;
    QString given; // the last name and password that stood there when asked
    std::function<void(const QString &)> asked = [](const QString &) {};
};

// A downloader, and what it has said. Parts of it may be deleted at any time.
struct Download
{
    explicit Download(MRVDownloadUserInputAbstract *handler = nullptr)
    {
        url->setUserInputHandler(handler);
        url->setTransferTimeout(20000);
        QObject::connect(url, &MRVDownloadUrl::downloadError, receiver,
                         [this](const QString &text) {
                             error = text;
                             ++finals;
                             hook("final");
                         });
        QObject::connect(url, qOverload<QByteArray>(&MRVDownloadUrl::downloadSuccess), receiver,
                         [this](const QByteArray &bytes) {
                             data = bytes;
                             ++deliveries;
                             hook("data");
                         });
        QObject::connect(url, qOverload<QString>(&MRVDownloadUrl::downloadSuccess), receiver,
                         [this](const QString &path) {
                             file = path;
                             ++finals;
                             hook("final");
                         });
        QObject::connect(url, &MRVDownloadUrl::downloadProgress, receiver,
                         [this] { hook("progress"); });
    }
    ~Download()
    {
        delete url;
        delete receiver;
    }

    QPointer<MRVDownloadUrl> url = new MRVDownloadUrl;
    QPointer<QObject> receiver = new QObject;
    QByteArray data;
    QString file;
    QString error;
    int deliveries = 0;
    int finals = 0;
    std::function<void(const QString &)> hook = [](const QString &) {};
};

// A real web server with a configuration of tests/data, which runs as long as this lives.
class WebServer
{
public:
    WebServer(const QString &program, const QStringList &arguments, const QString &folder)
    {
        const QString path = folder + '/' + program + ".conf";
        QByteArray text = bytesOf(MRV_SOURCE_DIR "/tests/data/" + program + ".conf");
        for (int i = 0; i < 2; ++i) {
            QTcpServer free;
            free.listen(QHostAddress::LocalHost);
            m_ports[i] = free.serverPort();
        }
        text = QString::fromUtf8(text).toLatin1().replace("@DIR", folder.toUtf8());
        text.replace("@PORT", QByteArray::number(m_ports[0]));
        text.replace("@SECOND", QByteArray::number(m_ports[1]));
        writeBytes(path, text);
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        // So that no server outlives a test that was killed.
        m_process.start(programPath("setpriv"),
                        QStringList{"--pdeathsig", "KILL", programPath(program)} + arguments
                            + QStringList{path});
    }
    ~WebServer()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    bool isUp()
    {
        const auto answers = [this] {
            QTcpSocket socket;
            socket.connectToHost("127.0.0.1", m_ports[0]);
            return socket.waitForConnected(1000);
        };
        return m_process.waitForStarted() && QTest::qWaitFor(answers, 20000);
    }
    QUrl url(const QString &path) const { return address("http", 0, path); }
    QUrl secure(const QString &path) const { return address("https", 1, path); }

private:
    QUrl address(const QString &scheme, int port, const QString &path) const
    {
        return QUrl(QString("%1://127.0.0.1:%2%3").arg(scheme).arg(m_ports[port]).arg(path));
    }

    QProcess m_process;
    quint16 m_ports[2];
};

// "." is any text, "=text" that one alone.
bool fits(const QString &error, const QString &expected)
{
    return expected == "."         ? !error.isEmpty()
        : expected.startsWith('=') ? error == expected.mid(1)
                                   : error.contains(expected);
}

const QByteArray Hello = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello";
const QByteArray Locked = "HTTP/1.1 401 No\r\nContent-Length: 0\r\n"
                          "WWW-Authenticate: Basic realm=\"Drafts\"\r\n\r\n";

constexpr qint64 BigSize = 200 * 1000 * 1000;

} // namespace

/** Downloads, from servers that do well and servers that do not. */
class tst_Download : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        const QString path = m_folder.path();
        QVERIFY(writeBytes(path + "/secret", "secret"));
        QVERIFY(writeBytes(path + "/empty", ""));
        QVERIFY(writeBytes(path + "/big", ""));
        QVERIFY(QFile::resize(path + "/big", BigSize));
        QVERIFY(writeBytes(path + "/basic", "ann:{PLAIN}pass\n"));
        const QByteArray digest =
            QCryptographicHash::hash("ann:Drafts:pass", QCryptographicHash::Md5).toHex();
        QVERIFY(writeBytes(path + "/digest", "ann:Drafts:" + digest + '\n'));
        const Ran ran = run("openssl",
                            {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=other",
                             "-keyout", path + "/key.pem", "-out", path + "/cert.pem"});
        QVERIFY2(ran.exitCode == 0, qPrintable(ran.errors));
        m_nginx = std::make_unique<WebServer>("nginx", QStringList{"-p", path, "-c"}, path);
        QVERIFY(m_nginx->isUp());
        m_lighttpd = std::make_unique<WebServer>("lighttpd", QStringList{"-D", "-f"}, path);
        QVERIFY(m_lighttpd->isUp());
    }

    void ends_data() { addRows("downloads.tsv"); }
    // Exactly one final signal, the file new when all came and the old one when not, and nothing
    // beside it.
    void ends()
    {
        QFETCH(QString, server);
        QFETCH(QString, answer);
        QFETCH(QString, end);
        QFETCH(QString, handler);
        QFETCH(QString, limit);
        QFETCH(QString, data);
        QFETCH(QString, error);
        QUrl url;
        if (server == "own") {
            const auto how = end == "close" ? RawServer::Close
                : end == "reset"            ? RawServer::Reset
                : end == "slow"             ? RawServer::Trickle
                                            : RawServer::Stall;
            url = m_own.answer("/ends", answer.toLatin1(), how);
        } else {
            url = address(server, answer);
        }

        QTemporaryDir folder;
        const QString file = folder.filePath("got");
        QVERIFY(writeBytes(file, "old"));
        Handler input(handler);
        Download download(handler.isEmpty() ? nullptr : &input);
        if ((error.startsWith("sent nothing") || error.startsWith("not answered"))) {
            download.url->setTransferTimeout(500);
        }
        if (end == "slow") {
            download.url->setTransferTimeout(1000);
        }
        if (!limit.isEmpty()) {
            download.url->setMaximumSize(limit.toInt());
        }
        connect(download.url->networkAccessManager(), &QNetworkAccessManager::sslErrors, this,
                [&](QNetworkReply *reply, const QList<QSslError> &errors) {
                    if (input.ignoreSslErrors({errors.constFirst().errorString()})) {
                        reply->ignoreSslErrors();
                    }
                });
        QByteArray before;
        download.hook = [&](const QString &now) {
            if (now == "data") {
                before = bytesOf(file);
            }
        };
        QVERIFY(download.url->downloadToFile(url, file));
        QCOMPARE(download.finals, 0);
        QTRY_COMPARE_WITH_TIMEOUT(download.finals, 1, 20000);
        QTest::qWait(1); // for what should not come

        QCOMPARE(download.finals, 1);
        QCOMPARE(download.deliveries, int(error.isEmpty()));
        QCOMPARE(before, error.isEmpty() ? QByteArray("old") : QByteArray());
        QCOMPARE(download.error.isEmpty(), error.isEmpty());
        QVERIFY2(fits(download.error, error), qPrintable(download.error));
        if (data.startsWith('*')) {
            QVERIFY(download.data.contains(data.remove('*').toUtf8()));
        } else {
            QCOMPARE(download.data, data == "-" ? QByteArray() : data.toUtf8());
        }
        QCOMPARE(bytesOf(file), download.error.isEmpty() ? download.data : QByteArray("old"));
        QCOMPARE(
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{"got"});

        // However it ended, the next request is a new one.
        QVERIFY(download.url->download(
            m_own.answer("/next", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok")));
        QTRY_COMPARE(download.finals, 2);
        QCOMPARE(download.data, QByteArray("ok"));
        QCOMPARE(bytesOf(file), download.data);
    }

    void interrupted_data()
    {
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("action");
        for (const char *stage : {"start", "refused", "progress", "password", "redirect",
                                  "certificate", "data", "final", "failed"}) {
            for (const char *action : {"cancel", "delete", "replace", "deaf", "offline"}) {
                QTest::addRow("%s, %s", stage, action) << stage << action;
            }
        }
        for (const char *stage : {"password", "redirect", "certificate"}) {
            QTest::addRow("%s, thought over", stage) << stage << "think";
        }
    }
    // Whatever is done at whatever moment, at most one final signal comes of each request.
    void interrupted()
    {
        QFETCH(QString, stage);
        QFETCH(QString, action);
        const QByteArray redirect =
            "HTTP/1.1 302 Found\r\nLocation: /next\r\nContent-Length: 0\r\n\r\n";
        m_own.answer("/next", Hello);
        const QUrl url =
            m_own.answer("/first",
                         stage == "redirect"       ? redirect
                             : stage == "password" ? Locked
                             : stage == "failed"   ? QByteArray("HTTP/1.1 404 No\r\n\r\n")
                                                   : Hello);
        Handler input("1 ann:pass");
        Download download(&input);
        bool isDone = false;
        const auto interrupt = [&](const QString &now) {
            if (isDone || (now != stage && !(stage == "failed" && now == "final"))) {
                return;
            }
            isDone = true;
            if (action == "cancel") {
                download.url->cancelDownload();
            } else if (action == "delete") {
                delete download.url;
            } else if (action == "replace") {
                QVERIFY(download.url->download(m_own.url("/next")));
            } else if (action == "deaf") {
                delete download.receiver;
            } else if (action == "offline") {
                QT_WARNING_PUSH
                QT_WARNING_DISABLE_DEPRECATED
                auto *manager = download.url->networkAccessManager();
                manager->setNetworkAccessible(QNetworkAccessManager::NotAccessible);
                QT_WARNING_POP
            }
            QEventLoop dialog;
            QTimer::singleShot(action == "think" ? 1200 : 20, &dialog, &QEventLoop::quit);
            dialog.exec();
        };
        download.hook = input.asked = interrupt;
        connect(download.url->networkAccessManager(), &QNetworkAccessManager::sslErrors, this,
                [&](QNetworkReply *reply) {
                    interrupt("certificate");
                    reply->ignoreSslErrors();
                });
        if (action == "think") {
            download.url->setTransferTimeout(1000);
        }
        QTemporaryDir folder;
        const QUrl first = stage == "refused" ? QUrl("file:///etc/hostname")
            : stage == "certificate"          ? m_nginx->secure("/hello")
                                              : url;
        QVERIFY(download.url->downloadToFile(first, folder.filePath("got")));
        interrupt(stage == "refused" ? "refused" : "start");
        const bool isOver = stage == "final" || stage == "failed";
        const bool isSilent = action == "delete" || action == "deaf";
        if (isSilent) {
            QTRY_VERIFY(isDone);
            QTest::qWait(50);
            QCOMPARE(download.finals, isOver ? 1 : 0);
            return;
        }
        // After the last signal of a request, only another request, or a network that goes away,
        // has one.
        const bool hasTwo = (isOver && action != "cancel")
            || (stage == "data" && (action == "replace" || action == "offline"));
        QTRY_COMPARE(download.finals, hasTwo ? 2 : 1);
        QTest::qWait(20);
        QCOMPARE(download.finals, hasTwo ? 2 : 1);
        if (action == "replace" || (action == "think" && stage != "password")) {
            QCOMPARE(download.data, QByteArray("hello"));
        }
        if (action == "cancel" && !isOver && stage != "data") {
            QCOMPARE(download.error, QString("Operation canceled"));
        }
        if (action == "think" && stage == "password") {
            QCOMPARE(download.error, QString("Host requires authentication"));
        }
        if (action == "offline" && stage != "data") {
            QCOMPARE(download.error, QString("Network not accessible"));
        }
    }

    void big_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("bytes") << "/big";
        QTest::newRow("text of a legacy charset") << "/bigtext";
    }
    void big()
    {
        QTemporaryDir folder;
        Download download;
        HeapMeter::start();
        download.url->downloadToFile(m_nginx->url(cell("path")), folder.filePath("got"));
        QTRY_COMPARE_WITH_TIMEOUT(download.finals, 1, 120000);
        QCOMPARE(download.error, QString());
        QCOMPARE(QFileInfo(folder.filePath("got")).size(), BigSize);
        const qint64 limit = (2 + CopiesWhileGrowing) * qint64(BigSize);
        QVERIFY2(HeapMeter::peak() <= limit, QByteArray::number(qlonglong(HeapMeter::peak())));
    }

    void bodies_data()
    {
        using Body = MRVDownloadUrl::Body;
        QTest::addColumn<Body>("body");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("isConverted");
        QTest::newRow("text") << Body::Text << QByteArray("; charset=latin1") << true;
        QTest::newRow("raw") << Body::Raw << QByteArray("; charset=latin1") << false;
        QTest::newRow("text all the same")
            << Body::RawUnlessText << QByteArray("; charset=latin1") << true;
        QTest::newRow("UTF-8") << Body::RawUnlessText << QByteArray("; charset=utf-8") << false;
        QTest::newRow("bytes") << Body::RawUnlessText << QByteArray("") << false;
    }
    // A raw file has the very bytes, which are delivered only where none is asked for.
    void bodies()
    {
        QFETCH(MRVDownloadUrl::Body, body);
        QFETCH(QByteArray, type);
        QFETCH(bool, isConverted);
        const QByteArray bytes = "a\xe9\xff";
        const QByteArray expected = isConverted ? QString::fromLatin1(bytes).toUtf8() : bytes;
        const QUrl url = m_own.answer(
            "/raw", "HTTP/1.1 200 OK\r\nContent-Type: a/b" + type + "\r\n\r\n" + bytes);
        QTemporaryDir folder;
        Download download;
        download.url->setBody(body);
        QVERIFY(download.url->download(url));
        QTRY_COMPARE(download.deliveries, 1);
        QCOMPARE(download.data, body == MRVDownloadUrl::Body::Raw ? bytes : expected);
        QVERIFY(download.url->downloadToFile(url, folder.filePath("got")));
        QTRY_COMPARE(download.finals, 1);
        QCOMPARE(download.error, QString());
        QCOMPARE(bytesOf(folder.filePath("got")), expected);
        QCOMPARE(download.deliveries, expected == bytes ? 1 : 2);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"got"});
    }

    void resumes_data() { addRows("download-resumes.tsv"); }
    // After an answer that breaks off after "hello", another request for the same file.
    void resumes()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath("got");
        QVERIFY(writeBytes(file, "old"));
        const QByteArray headers =
            "Date: Sun, 22 Nov 2026 10:00:00 GMT\r\n" + cell("headers").toUtf8();
        QUrl url = m_own.answer(
            "/part", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n" + headers + "\r\nhello");
        {
            Download download;
            download.url->setBody(MRVDownloadUrl::Body::Raw);
            download.url->setResumable(true);
            QVERIFY(download.url->downloadToFile(url, file));
            QTRY_COMPARE(download.finals, 1);
            QVERIFY(!download.error.isEmpty());
        }
        QCOMPARE(bytesOf(file), QByteArray("old"));
        const bool isKept = !cell("asked").isEmpty();
        QCOMPARE(QFile::exists(file + ".part"), isKept);
        QCOMPARE(bytesOf(file + ".part"), isKept ? QByteArray("hello") : QByteArray());

        const int before = m_own.requests().size();
        if (cell("other") == "yes") {
            url = m_own.url("/other");
        }
        m_own.answer(url.path(), cell("answer").toUtf8());
        Download download;
        download.url->setBody(MRVDownloadUrl::Body::Raw);
        download.url->setResumable(true);
        QVERIFY(download.url->downloadToFile(url, file));
        QTRY_COMPARE(download.finals, 1);
        const QByteArray request = m_own.requests().value(before);
        const QByteArray asked = cell("other") == "yes" ? QByteArray() : cell("asked").toUtf8();
        QVERIFY2(request.contains("Range: bytes=5-\r\nIf-Range: " + asked + "\r\n")
                     == !asked.isEmpty(),
                 request);
        QVERIFY2(fits(download.error, cell("error")), qPrintable(download.error));
        QCOMPARE(bytesOf(file),
                 cell("error").isEmpty() ? cell("data").toUtf8() : QByteArray("old"));
        if (cell("error").isEmpty()) {
            QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"got"});
        }
    }

    // There is nothing to go on with, and the server has no such part: it comes once more.
    void resumesWhole()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath("got");
        const QUrl url = m_nginx->url("/whole");
        MRVHttpAccess access;
        QNetworkReply *const head = access.head(QNetworkRequest(url));
        QTRY_VERIFY(head->isFinished());
        QVERIFY(!head->rawHeader("ETag").isEmpty() && head->readAll().isEmpty());
        {
            MRVPartialFile part(file);
            QVERIFY(part.open() && part.restart(url.toEncoded() + '\n' + head->rawHeader("ETag"))
                    && part.append("secret"));
        }
        QVERIFY(QFile::exists(file + ".part"));
        Download download;
        download.url->setBody(MRVDownloadUrl::Body::Raw);
        download.url->setResumable(true);
        QVERIFY(download.url->downloadToFile(url, file));
        QTRY_COMPARE(download.finals, 1);
        QCOMPARE(download.error, QString());
        QCOMPARE(bytesOf(file), QByteArray("secret"));
    }

    // What lies in the way of the part is not written into; another program's part is left alone.
    void partInTheWay()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath("got");
        const QString victim = folder.filePath("victim");
        QVERIFY(writeBytes(victim, "mine"));
        QVERIFY(QFile::link(victim, file + ".part"));
        QString error;
        {
            MRVPartialFile part(file);
            QVERIFY2(part.open(&error) && part.append("new", &error), qPrintable(error));
            MRVPartialFile other(file);
            QVERIFY(!other.open(&error));
            QVERIFY2(error.contains("another program"), qPrintable(error));
            QVERIFY(part.putInPlace(&error));
        }
        QCOMPARE(bytesOf(victim), QByteArray("mine"));
        QCOMPARE(bytesOf(file), QByteArray("new"));
        QVERIFY(
            QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
        {
            MRVPartialFile part(file);
            QVERIFY(part.open() && part.append("newer") && part.putInPlace());
        }
        QVERIFY(QFileInfo(file).permission(QFile::ReadOther)
                && !QFileInfo(file).permission(QFile::ReadGroup));
        // The user's own file of that name is nobody's part.
        QVERIFY(QFile::remove(file + ".part") && writeBytes(file + ".part", "a chapter"));
        {
            MRVPartialFile part(file);
            QVERIFY(part.open() && part.restart("from") && part.append("newest"));
            QVERIFY(part.putInPlace());
        }
        QCOMPARE(bytesOf(file + ".part"), QByteArray("a chapter"));
        QVERIFY(QFile::remove(file + ".part"));
        // After a fall of the machine the part may have holes.
        {
            MRVPartialFile part(file);
            QVERIFY(part.open() && part.restart("from") && part.append("hole"));
        }
        QCOMPARE(QFileInfo(file + ".part.origin").permissions()
                     & (QFile::ReadGroup | QFile::ReadOther),
                 QFile::Permissions());
        QVERIFY(writeBytes(file + ".part.origin", "part of a download, an earlier boot\nfrom"));
        MRVPartialFile part(file);
        QVERIFY(part.open());
        QCOMPARE(part.origin(), QByteArray());
    }

    void refusals_data() { addRows("download-refusals.tsv"); }
    void refusals()
    {
        QFETCH(QString, error);
        const QUrl lost = m_own.answer("/lost", "HTTP/1.1 404 No\r\nContent-Length: 0\r\n\r\n");
        const QUrl url(cell("url").replace("@lost", lost.authority() + lost.path()));
        Download download;
        QCOMPARE(download.url->download(url), !error.isEmpty());
        if (!error.isEmpty()) {
            QTRY_COMPARE(download.finals, 1);
        }
        QTest::qWait(20);
        QCOMPARE(download.finals, int(!error.isEmpty()));
        QVERIFY2(fits(download.error, error), qPrintable(download.error));
        QVERIFY2(!download.error.contains("pass"), qPrintable(download.error));
        QCOMPARE(int(download.url->lastError().kind), cell("kind").toInt());
    }

    void fileForUrl_data() { addRows("download-files.tsv"); }
    void fileForUrl()
    {
        QFETCH(QString, path);
        QFETCH(QString, file);
        const QUrl url("http://host.example" + path);
        QCOMPARE(MRVDownloadUrl::fileForUrl(QString(), url), file);
        const QString folder = m_folder.filePath("new/" + QString::number(qHash(path)));
        MRVDownloadUrl download;
        download.setDownloadFolder(folder);
        QCOMPARE(download.fileForUrl(url), folder + '/' + file);
        QVERIFY(QFileInfo(folder).isDir());
    }

    void convert_data() { addRows("textconversions.tsv"); }
    void convert()
    {
        const QByteArray result = cell("result").toLatin1();
        QCOMPARE(MRVDownloadUrl::convert(cell("bytes").toLatin1(), cell("from"), cell("to")),
                 result);
    }

    // So long that pieces end within characters.
    void convertLong()
    {
        const QString text = QString("€é😀").repeated(400000);
        for (const char *name : {"UTF-16", "GB18030"}) {
            const QByteArray bytes = QTextCodec::codecForName(name)->fromUnicode(text);
            QVERIFY(MRVDownloadUrl::convert(bytes, name, "UTF-8") == text.toUtf8());
            QVERIFY(MRVDownloadUrl::convert(text.toUtf8(), "'UTF-8' ", name) == bytes);
        }
    }

    void redirects_data() { addRows("redirects.tsv"); }
    void redirects()
    {
        const QStringList way = cell("way").split(' ');
        MRVRedirectPolicy policy;
        policy.start(QUrl(way.first()));
        bool isFollowed = true;
        for (const QString &url : way.mid(1)) {
            isFollowed = policy.redirectTo(QUrl(url));
        }
        QCOMPARE(isFollowed, cell("followed") == "yes");
        QCOMPARE(policy.hasRefused(), !isFollowed);
        QVERIFY(!policy.authenticate("", QUrl(), nullptr, nullptr));
        QVERIFY(!policy.ignoreSslErrors({"expired"}));
    }

    void nameInUrl()
    {
        QUrl url = m_own.answer("/locked", Locked);
        url.setUserInfo("bob:word");
        Handler input("stop");
        Download download(&input);
        QVERIFY(download.url->download(url));
        QTRY_COMPARE(download.error, QString("Download Aborted"));
        QCOMPARE(input.given, QString("bob:word"));
    }

    // A URL that is not valid ends the running request without a word; a file without a name leaves
    // it alone.
    void notStarted()
    {
        const QUrl url = m_own.answer("/hello", Hello);
        Download download;
        QVERIFY(download.url->download(url));
        QVERIFY(!download.url->download(QUrl()));
        QTest::qWait(50);
        QCOMPARE(download.finals + download.deliveries, 0);
        QVERIFY(download.url->download(url));
        QVERIFY(!download.url->downloadToFile(url, QString()));
        QTRY_COMPARE(download.data, QByteArray("hello"));
        download.url->setMaximumSize(MRVDownloadUrl::LargestSize + 1);
        QCOMPARE(download.url->maximumSize(), MRVDownloadUrl::LargestSize);
    }

    // The bytes are delivered all the same, and a later download writes the same file again.
    void unwritable()
    {
        QTemporaryDir folder;
        const QUrl url = m_own.answer("/hello", Hello);
        Download download;
        download.url->setDownloadFolder(folder.filePath("in"));
        QVERIFY(QDir(folder.path()).mkpath("in/hello.html"));
        QVERIFY(download.url->downloadToFile(url));
        QTRY_COMPARE(download.finals, 1);
        QCOMPARE(download.data, QByteArray("hello"));
        const QString file = folder.filePath("in/hello.html");
        QVERIFY2(download.error.startsWith("Cannot write to file: '" + file + "'\nError: "),
                 qPrintable(download.error));
        QVERIFY(QDir().rmdir(file));
        QVERIFY(download.url->download(url));
        QTRY_COMPARE(download.finals, 2);
        QCOMPARE(download.file, file);
        QCOMPARE(bytesOf(file), QByteArray("hello"));
    }

    void silentInput()
    {
        MRVDownloadSilentInput input(true, false, "ann", "pass");
        QString password;
        QVERIFY(input.authenticate("realm", QUrl(), nullptr, &password));
        QCOMPARE(password, QString("pass"));
        QVERIFY(input.ignoreSslErrors({}));
        QVERIFY(!input.redirectTo(QUrl()));
        QVERIFY(MRVDownloadSilentInput(false, true, "", "").redirectTo(QUrl()));
        QCOMPARE(MRVDownloadUrl::charset("text/html; charset= \"a\" ;b"), QString(" \"a\" "));
        QCOMPARE(MRVDownloadUrl::charset("text/html; Charset=a"), QString());
    }

    void dialogs_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("answer");
        QTest::newRow("password") << "password" << int(QDialogButtonBox::Ok) << true;
        QTest::newRow("no password") << "password" << int(QDialogButtonBox::Cancel) << false;
        QTest::newRow("redirect") << "redirect" << int(QMessageBox::Yes) << true;
        QTest::newRow("no redirect") << "redirect" << int(QMessageBox::No) << false;
        QTest::newRow("ignore") << "ssl" << int(QMessageBox::Ignore) << true;
        QTest::newRow("abort") << "ssl" << int(QMessageBox::Abort) << false;
        QTest::newRow("closed with its parent") << "password" << 0 << false;
        QTest::newRow("redirect, closed with its parent") << "redirect" << 0 << false;
        QTest::newRow("errors, closed with their parent") << "ssl" << 0 << false;
    }
    void dialogs()
    {
        QFETCH(QString, question);
        QFETCH(int, button);
        QPointer<QWidget> parent = new QWidget;
        const QPointer<MRVDownloadUserInput> input = new MRVDownloadUserInput(parent);
        QCOMPARE(input->widgetParent(), parent.data());
        QStringList seen;
        bool isPlain = true;
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            seen << dialog->windowTitle();
            if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                seen << box->text();
                isPlain = box->textFormat() == Qt::PlainText;
            } else {
                seen << dialog->findChild<QLabel *>("siteDescription")->text();
                for (const char *name : {"userEdit", "passwordEdit"}) {
                    auto *edit = dialog->findChild<QLineEdit *>(name);
                    seen << edit->text();
                    edit->end(false);
                    QTest::keyClicks(edit, "!");
                }
            }
            if (button == 0) {
                delete parent;
            } else {
                auto *box = dialog->findChild<QDialogButtonBox *>();
                QTest::mouseClick(box->button(QDialogButtonBox::StandardButton(button)),
                                  Qt::LeftButton);
            }
        });
        QString user = "ann";
        QString password = "pass";
        const QUrl url("http://ann:pass@host.example/a");
        const QString shown = "http://ann@host.example/a";
        const bool answer = question == "password"
            ? input->authenticate("<b>Realm %2</b>", url, &user, &password)
            : question == "redirect" ? input->redirectTo(url)
                                     : input->ignoreSslErrors({"one", "two"});
        QTEST(answer, "answer");
        QVERIFY(isPlain);
        QCOMPARE(user + password, answer && question == "password" ? "ann!pass!" : "annpass");
        QCOMPARE(
            seen,
            question == "password"
                ? QStringList(
                    {"Http authentication required", "<b>Realm %2</b> at " + shown, "ann", "pass"})
                : QStringList({"File Download",
                               question == "ssl" ? "One or more SSL errors has occurred: one, two"
                                                 : "Redirect to " + shown + " ?"}));
        delete parent;
    }

private:
    QUrl address(const QString &server, const QString &path) const
    {
        if (server == "lighttpd") {
            return m_lighttpd->url(path);
        }
        return server == "tls" ? m_nginx->secure(path) : m_nginx->url(path);
    }

    QTemporaryDir m_folder;
    RawServer m_own;
    std::unique_ptr<WebServer> m_nginx;
    std::unique_ptr<WebServer> m_lighttpd;
};

QTEST_MAIN(tst_Download)
#include "tst_download.moc"
